#pragma once
// The movement history of one item over a period, built into this
// workstation's work tables dummyhistoryitem + slot (one row per document
// line) and dummyhistoryitemakumulasi + slot (the totals of each kind).
#include <QDate>
#include <QString>

namespace stock {

// Movement kinds, as stored in the list's type column.
inline const QString kBeli = QStringLiteral("BELI");
inline const QString kJual = QStringLiteral("JUAL");
inline const QString kMasuk = QStringLiteral("MASUK");
inline const QString kKeluar = QStringLiteral("KELUAR");
inline const QString kKoreksiPlus = QStringLiteral("KOREKSI (+)");
inline const QString kKoreksiMinus = QStringLiteral("KOREKSI (-)");

// Replaces both work tables of the logged-in slot in one transaction, so a
// reader sees the former build or the new one, never a part. Both days are
// included. Purchase and sales lines are read only once their tables exist;
// a partner or invoice header that is gone gives an empty code. Quantities
// are copied as stored, in their line's unit. Throws db::Error.
void createHistoryItem(qint64 itemId, const QDate &first, const QDate &last);

}  // namespace stock
