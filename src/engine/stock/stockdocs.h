#pragma once
// Saving the stock documents: a quantity correction, a goods in or out
// document and a goods usage batch. Each save is one transaction: its rows,
// the stock, the monthly balance, the group quantity, the item search rows,
// the ledger pair, the log line and its number land together or not at all.
// A refusal or a database failure throws db::Error with the message to show
// and leaves nothing written.
#include <QDate>
#include <QString>

namespace stock {

struct Correction {
    qint64 itemId = 0;
    QString code, unit, note, author;
    double prev = 0;         // stock before, as the window showed it
    double now = 0;          // counted stock
    double costPerUnit = 0;  // cost per base unit
};
// The stock moves by now - prev (base units); the value booked is that
// difference times the cost per base unit. Posted on ledger::today().
// Refused unless the user still holds the inventory right, the counted stock
// lies from 0 to the quantity bound, and the cost and the value booked lie
// within the amount bound.
void saveKoreksi(const Correction &c);

inline const QString kItemGone =
    QStringLiteral("Barang %1 sudah tidak ada di Database (mungkin sudah dihapus). Hapus baris barang ini dari daftar.");

struct InOutDocument {
    bool goodsIn = true;  // false: goods out
    qint64 partnerId = 0;
    QString partnerCode, partnerName, notes, author;
    QDate date;
};
// The lines of the workstation's dummyinoutitem become one document under one
// number (drawn here, for the document date). Each line moves stock by its
// base quantity; the ledger pair carries, per line, the item's cost x the
// unit's factor x the quantity. A line whose item no longer exists refuses
// the whole document (kItemGone). Refused without the goods in and out right
// or without a date ("Pilih Tanggal"). Returns the number.
QString saveInOut(const InOutDocument &d);
// Refuses (db::Error naming the box or column and its rule) a date out of
// range or a line quantity not above 0 or above the bound. A missing date
// passes here, so the window can first say what else is missing; saveInOut
// runs it after refusing a missing date.
void checkInOutRanges(const InOutDocument &d);

// The lines of the workstation's dummypemakaian with a quantity above 0
// become historypemakaianbarang rows under one number, lowering the stock.
// Its window is behind no right. Returns the number.
QString savePemakaian();

}  // namespace stock
