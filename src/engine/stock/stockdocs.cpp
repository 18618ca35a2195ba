/*
 * Saves three kinds of stock document: a quantity correction, a goods in or out document built
 * from the slot's dummyinoutitem lines, and a usage batch built from dummypemakaian. The
 * correction and the in/out save share moveStock, which changes the inventory quantity, monthly
 * balance, group quantity and search rows. They also share postValue, which writes one side of a
 * ledger pair between the Modal and Persediaan Barang accounts. Each save opens a db::Transaction
 * before its checks and its numbering, and commits last, so a throw leaves nothing written. The
 * usage batch lowers the inventory quantity directly and posts no ledger lines.
 */
#include "stock/stockdocs.h"

#include "core/activitylog.h"
#include "core/bounds.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/passwords.h"
#include "core/session.h"
#include "items/itemstore.h"
#include "items/unitconversion.h"
#include "ledger/ledger.h"
#include "items/finditems.h"
#include "platform/db/database.h"
#include "items/stockbalance.h"

#include <QSqlRecord>

namespace stock {

namespace {

const QString kAkun = QStringLiteral("Akun");
const QString kGone = QStringLiteral("Data Persediaan Barang tidak ditemukan, mungkin sudah dihapus");
const QString kNoDate = QStringLiteral("Pilih Tanggal");

// One ledger line of a stock value posting, with its own movement number.
void postValue(const QString &role, const QString &side, double amount, const QString &text, const QDate &date)
{
    // The role name is turned into an account. The account's balance is then moved on the given
    // side ("d" or "k"), and a movement line is written. Each call draws a fresh mutasiakun number
    // for the date, so the two sides of a pair get different numbers.
    const QString account = ledger::getAcctProperty(role);
    ledger::updateKasAkun(amount, account, side, kAkun);
    const QString dateText = core::dateValueText(date);
    const QString number = core::createNomorDokumen(QStringLiteral("mutasiakun"), dateText);
    ledger::insertMutasiAkun(text, amount, side, number, account, kAkun, dateText);
}

// Stock, monthly balance (posted first, so a month it opens starts from the
// stock before the movement), group quantity and search rows of one item.
// False when the item is gone.
bool moveStock(qint64 itemId, double base, bool up)
{
    items::updateSaldoItem(base, itemId, up ? QStringLiteral("d") : QStringLiteral("k"));
    const int changed = db::execute(up ? "update inventory set qty = qty + ? where id = ?"
                                       : "update inventory set qty = qty - ? where id = ?",
                                    {base, itemId});
    // With no inventory row, this returns before the group and search updates. The balance change
    // already made is discarded by the caller's throw, which rolls back the transaction.
    if (changed == 0) return false;
    items::moveGroupQty(itemId, base, up);
    items::updateFindFormItem(itemId);
    return true;
}

}  // namespace

void saveKoreksi(const Correction &c)
{
    // With prev 12 and now 9, the correction lowers by 3 as KOREKSI (-). With prev 5 and now 8, it
    // raises by 3 as KOREKSI (+). When prev equals now, diff is 0, the kind is KOREKSI (+), and
    // the save still runs with a zero amount.
    const bool lowering = c.prev > c.now;
    const double diff = lowering ? c.prev - c.now : c.now - c.prev;
    const QString kind = lowering ? QStringLiteral("KOREKSI (-)") : QStringLiteral("KOREKSI (+)");
    // Trimming removes the trailing space that an empty note would leave after "=".
    const QString text = (kind + QStringLiteral(" BARANG: ") + c.code + QStringLiteral(" = ") + c.note).trimmed();
    // The value of what the correction moves, whichever box gave the figure.
    const double amount = diff * c.costPerUnit;
    const QDate today = ledger::today();

    db::Transaction tx;
    // The item editor that opens the correction is behind the inventory menu.
    core::requireOwnRight("manageinventory");
    core::requireStock(QStringLiteral("Jml Sebenarnya"), c.now);
    core::requireAmount(QStringLiteral("Harga Pokok"), c.costPerUnit);
    core::requireAmount(QStringLiteral("Nilai Koreksi"), amount);
    // A missing item is refused before any ledger line is written.
    if (!moveStock(c.itemId, diff, !lowering)) throw db::Error(kGone);
    // Lowering debits Modal and credits Persediaan Barang; raising does the reverse. Both sides
    // use the same amount and text, and both are dated today.
    postValue(QStringLiteral("Modal"), lowering ? "d" : "k", amount, text, today);
    postValue(QStringLiteral("Persediaan Barang"), lowering ? "k" : "d", amount, text, today);
    core::insertToLog(c.author, QStringLiteral("Koreksi Inventory, Kode = ") + c.code);
    // qty stores the difference, which is never negative, while prevqty and nowqty keep both
    // counts. The history list reads koreksitype and qty from this table.
    db::execute("insert into inventorykoreksi (unit, itemid, qty, prevqty, nowqty, koreksitype, koreksidesc, "
                "actiondate, employee) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {c.unit, c.itemId, diff, c.prev, c.now, kind, c.note, db::date(today), c.author});
    tx.commit();
}

void checkInOutRanges(const InOutDocument &d)
{
    // An invalid date is skipped here. The work-table quantities are checked in id order, and the
    // first one out of range throws.
    if (d.date.isValid()) core::requireDocumentDate(QStringLiteral("Tanggal"), d.date);
    for (const QSqlRecord &line :
         db::rows("select qty from " + core::workTable(QStringLiteral("dummyinoutitem")) + " order by id"))
        core::requireQuantity(QStringLiteral("Kolom QTY"), line.value("qty").toDouble());
}

QString saveInOut(const InOutDocument &d)
{
    // The table name also serves as the numbering kind and the document symbol.
    const QString kind = d.goodsIn ? QStringLiteral("inventoryin") : QStringLiteral("inventoryout");
    const QString dateText = core::dateValueText(d.date);
    const QString insertRow =
        d.goodsIn ? QStringLiteral("insert into inventoryin (transdate, nobukti, itemid, qty, unit, vendorid, notes, "
                                   "empname, ticketnumber, tahun, vendornamez) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  : QStringLiteral("insert into inventoryout (transdate, nobukti, itemid, qty, unit, customerid, "
                                   "notes, empname, ticketnumber, tahun, custnamez) "
                                   "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

    db::Transaction tx;
    core::requireOwnRight("manageinoutinventory");
    // The window asks for a date before it saves; a document without one
    // would be filed under the empty date.
    if (!d.date.isValid()) throw db::Error(kNoDate);
    checkInOutRanges(d);
    // The number is read from the table inside this save, so no other
    // workstation can draw the same one.
    const QString number = core::createNomorDokumen(kind, dateText);
    // The ticket is the counter part of the number, stored with each row.
    const int ticket = core::counterOfNumber(number, core::documentSymbol(kind));
    double amount = 0;
    const QString lines = core::workTable(QStringLiteral("dummyinoutitem"));
    for (const QSqlRecord &line : db::rows("select itemid, itemname, qty, unit from " + lines + " order by id")) {
        const qint64 itemId = line.value("itemid").toLongLong();
        const double qty = line.value("qty").toDouble();
        const QString unit = line.value("unit").toString();
        const auto item = db::rows("select cost, unitconversion from inventory where id = ?", {itemId});
        if (item.isEmpty()) throw db::Error(kItemGone.arg(line.value("itemname").toString()));
        const QString list = item.first().value("unitconversion").toString();
        // The factor converts the line's unit to base units and prices the line. The stock, by
        // contrast, moves by baseQuantity. Example: cost 1000 per base unit, a unit with factor
        // 12, and qty 2 add 24000.
        const double factor = items::unitFactor(list, unit);
        const double base = items::baseQuantity(list, qty, unit);
        amount += item.first().value("cost").toDouble() * factor * qty;
        // The row keeps the quantity in the line's own unit, unlike the stock change below.
        db::execute(insertRow, {db::date(d.date), number, itemId, qty, unit, d.partnerId, d.notes, d.author, ticket,
                                d.date.year(), d.partnerName});
        if (!moveStock(itemId, base, d.goodsIn)) throw db::Error(kItemGone.arg(line.value("itemname").toString()));
    }
    // Rounding is applied once to the whole sum, not line by line.
    amount = db::money(amount);
    const QString text = d.goodsIn ? QStringLiteral("MASUK BARANG Dari Penerimaan Barang Tanpa Pembelian")
                                   : QStringLiteral("KELUAR BARANG Dari Pengeluaran Barang Tanpa Pembelian");
    // Goods in debit Persediaan Barang and credit Modal; goods out do the reverse. Both lines are
    // posted on the document date.
    postValue(QStringLiteral("Modal"), d.goodsIn ? "k" : "d", amount, text, d.date);
    postValue(QStringLiteral("Persediaan Barang"), d.goodsIn ? "d" : "k", amount, text, d.date);
    core::insertToLog(d.author, (d.goodsIn ? QStringLiteral("Input Masuk Barang - No. Bukti:")
                                           : QStringLiteral("Input Keluar Barang - No. Bukti:")) +
                                    number +
                                    (d.goodsIn ? QStringLiteral(" - Kode Supplier : ")
                                               : QStringLiteral(" - Kode Pelanggan : ")) +
                                    d.partnerCode);
    tx.commit();
    return number;
}

// This save takes no date and checks no right. The number is drawn for today before any line is
// read, so a batch with no line above 0 still uses up a number and commits with no rows.
QString savePemakaian()
{
    const QDate today = ledger::today();
    const QString kind = QStringLiteral("historypemakaianbarang");
    db::Transaction tx;
    const QString number = core::createNomorDokumen(kind, core::dateValueText(today));
    const int ticket = core::counterOfNumber(number, core::documentSymbol(kind));
    const QString lines = core::workTable(QStringLiteral("dummypemakaian"));
    for (const QSqlRecord &r : db::rows("select * from " + lines + " order by id")) {
        const double qty = r.value("qty").toDouble();
        // Written as a negated ">" so that a quantity of 0, a negative one or a NaN is skipped
        // without a message.
        if (!(qty > 0)) continue;
        core::requireQuantity(QStringLiteral("Kolom QTY"), qty);
        const qint64 itemId = r.value("itemid").toLongLong();
        db::execute("insert into historypemakaianbarang (nobukti, ticketnumber, tahun, itemid, itemname, itemdesc, "
                    "qty, unit, cost, costtotal, transdate, notes, nofaktur, nonota) "
                    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '')",
                    {number, ticket, today.year(), itemId, r.value("itemname").toString(),
                     r.value("itemdesc").toString(), qty, r.value("unit").toString(), r.value("cost").toDouble(),
                     r.value("costtotal").toDouble(), db::date(today),
                     r.value("notes").isNull() ? QString() : r.value("notes").toString()});
        // The quantity is subtracted as stored in the line, without unit conversion. The monthly
        // balance and group quantity are not touched here.
        if (db::execute("update inventory set qty = qty - ? where id = ?", {qty, itemId}) == 0)
            throw db::Error(kItemGone.arg(r.value("itemname").toString()));
        items::updateFindFormItem(itemId);
    }
    tx.commit();
    return number;
}

}  // namespace stock
