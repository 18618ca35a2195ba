#pragma once
// The ranges every amount, quantity and document date a user enters must lie
// in. One amount stays below 10^12 rupiah so that a year of sums of such
// amounts still holds every cent exactly in a double; a quantity has its own,
// smaller bound. Stores check their inputs with these inside the save, so no
// caller stores a value out of range; windows call the same checks first so
// the refusal is the first message of a save.
#include <QDate>
#include <QString>

namespace core {

inline constexpr double kMaxAmount = 1e12;
inline constexpr double kMaxQuantity = 1e9;
inline const QDate kFirstDocumentDate{1900, 1, 1};
inline const QDate kLastDocumentDate{2099, 12, 31};

// The refusal of a value named `name` (a box's or a column's name as the user
// sees it), or an empty text when the value is in range.
// An amount: 0 to kMaxAmount; a signed amount also down to -kMaxAmount.
QString amountRefusal(const QString &name, double value);
QString signedAmountRefusal(const QString &name, double value);
// A quantity: above 0, at most kMaxQuantity.
QString quantityRefusal(const QString &name, double value);
// A stock that may be none (an opening or a counted stock): 0 to
// kMaxQuantity.
QString stockRefusal(const QString &name, double value);
// An amount that must be some money (a deposit): above 0, at most kMaxAmount.
QString positiveAmountRefusal(const QString &name, double value);
// A document date: valid, 1/1/1900 to 31/12/2099.
QString dateRefusal(const QString &name, const QDate &date);

// The rule of a line grid's typed cell: the quantity column takes a quantity,
// every other number cell an amount; the message names the column.
QString lineCellRefusal(bool quantityColumn, const QString &caption, double value);

// The same checks, throwing db::Error with the refusal.
void requireAmount(const QString &name, double value);
void requireSignedAmount(const QString &name, double value);
void requireQuantity(const QString &name, double value);
void requireStock(const QString &name, double value);
void requirePositiveAmount(const QString &name, double value);
void requireDocumentDate(const QString &name, const QDate &date);

}  // namespace core
