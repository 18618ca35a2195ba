#pragma once
// The monthly stock balance (table saldoitem): one row per goods item and
// month, posted by every movement of the item's stock. It lives with the
// items because an item's own save opens it (the opening stock), and every
// document of stock, sales and purchasing posts to it.
#include <QDate>
#include <QString>

namespace items {

// Posts a movement of quantity (base units) to the item's row of the current
// month: side "d" is a receipt, any other side an issue. Services and unknown
// items are left alone. A missing month row is opened at the item's stock as
// read now, with gap rows for the months since its latest row; the movement is
// always posted (when no start month can be found, or the latest row lies
// after today, the current month alone is opened).
void updateSaldoItem(double quantity, qint64 itemId, const QString &side);
// The same for a given posting day (the day a caller considers "today").
void updateSaldoItem(double quantity, qint64 itemId, const QString &side, const QDate &today);

// The opening stock of a new goods item: its first month opens at 0 and
// closes at the quantity; no rows are made for months before the item.
void postOpeningStock(qint64 itemId, double quantity);
void postOpeningStock(qint64 itemId, double quantity, const QDate &today);

// Last day of the date's month.
QDate endOfMonth(const QDate &d);

}  // namespace items
