/*
 * Saves, changes and deletes inventory items. insertItem and updateItem check the user's own right
 * inside one db::Transaction, run checkItemValues, then write the row, its search rows and the log
 * line; insertItem also books the opening stock value to the ledger and opens the item's stock
 * month. writeUnitConversion and moveGroupQty are single statements with no transaction or right
 * check of their own. deleteItem refuses while itemReferences finds any document that uses the
 * item.
 */
#include "items/itemstore.h"

#include "core/activitylog.h"
#include "core/bounds.h"
#include "core/moneytext.h"
#include "core/passwords.h"
#include "ledger/ledger.h"
#include "items/finditems.h"
#include "platform/db/database.h"
#include "items/stockbalance.h"

namespace items {

namespace {
// The match is exact after trimming, so "jasa" or any other spelling is not a service here.
bool isService(const ItemValues &v) { return v.category.trimmed() == QLatin1String("JASA"); }
}  // namespace

void checkItemValues(const ItemValues &v, bool withStock)
{
    // The code is checked after trimming, so a code of blanks only is refused as empty.
    if (v.itemname.trimmed().isEmpty()) throw db::Error(kEmptyCode);
    // A service keeps no stock: whatever its box held is stored as 0.
    if (withStock && !isService(v)) core::requireStock(QStringLiteral("Jumlah Barang"), v.qty);
    // Each price is checked under its own label, and every one must lie in the amount range.
    const struct {
        const char *name;
        double value;
    } prices[] = {
        {"Harga Beli", v.cost},
        {"Harga Jual", v.retail},
        {"Harga Beli X", v.costx},
        {"Harga Jual X", v.retailx},
        {"Bagi Hasil Supplier", v.bagihargasup},
        {"Bagi Hasil Sendiri", v.bagihargaour},
    };
    for (const auto &p : prices) core::requireAmount(QLatin1String(p.name), p.value);
    // The opening stock's value is booked as one amount.
    if (withStock && !isService(v))
        core::requireAmount(QStringLiteral("Nilai Persediaan (Jumlah Barang x Harga Beli)"), v.qty * v.cost);
}

qint64 insertItem(const ItemValues &v, const QString &author)
{
    db::Transaction tx;
    core::requireOwnRight("manageinventory");
    checkItemValues(v, true);
    const QString code = v.itemname.trimmed();
    // The duplicate check uses the trimmed code and runs inside the transaction, so a code that
    // another workstation took since the editor's check is still refused.
    if (db::exists("select id from inventory where itemname = ?", {code})) throw db::Error(kDuplicateCode);
    const bool service = isService(v);
    // A service's typed quantity is dropped here, so its row, its ledger value and its stock month
    // all carry 0.
    const double qty = service ? 0.0 : v.qty;
    // stored holds exactly what goes into inventory (trimmed texts, prices rounded by db::money),
    // so insertFindFormRows builds the search rows from the same values without reading the row
    // back.
    items::FindFormItem stored;
    stored.itemname = code;
    stored.itemdesc = v.itemdesc.trimmed();
    stored.type = v.type.trimmed();
    stored.jenis = v.jenis;
    stored.category = v.category.trimmed();
    stored.unit = v.unit.trimmed();
    stored.unitconversion = v.unitconversion;
    stored.qty = qty;
    stored.cost = db::money(v.cost);
    stored.retail = db::money(v.retail);
    stored.costx = db::money(v.costx);
    stored.retailx = db::money(v.retailx);
    // flagtitipan and vendorid are always written as 0; jenis and the conversion list are stored
    // untrimmed.
    const qint64 id = db::insert(
        "insert into inventory (itemname, unit, itemdesc, category, jenis, cost, qty, qtymin, qtymax, comment, type, "
        "retail, flagtitipan, vendorid, costx, retailx, bagipersensup, bagihargasup, bagipersenour, bagihargaour, "
        "picture, unitconversion) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?)",
        {stored.itemname, stored.unit, stored.itemdesc, stored.category, stored.jenis, stored.cost, qty, v.qtymin,
         v.qtymax, v.comment.trimmed(), stored.type, stored.retail, stored.costx, stored.retailx, v.bagipersensup,
         db::money(v.bagihargasup), v.bagipersenour, db::money(v.bagihargaour), v.picture.trimmed(),
         stored.unitconversion});
    // The opening stock value: capital credited first, then the stock account.
    const double value = db::money(qty * v.cost);
    // The accounts are used by position: accounts[0] is the capital account and accounts[1] the
    // stock account.
    const QStringList accounts =
        ledger::getAcctProperties({QStringLiteral("Modal"), QStringLiteral("Persediaan Barang")});
    // Example: 10 units at cost 2500 credit 25000 to capital ("k") and debit 25000 to stock ("d");
    // a service posts the pair with 0.
    ledger::postLines(QStringLiteral("INPUT INVENTORY BARU"),
                      {{accounts[0], QStringLiteral("k"), value}, {accounts[1], QStringLiteral("d"), value}},
                      QStringLiteral("Akun"), ledger::today());
    // The stock month opens at 0 and closes at qty, in base units as stored.
    items::postOpeningStock(id, qty);
    items::insertFindFormRows(id, stored);
    core::insertToLog(author, QStringLiteral("Input Inventory, Kode = ") + v.itemname);
    tx.commit();
    return id;
}

void updateItem(qint64 id, const ItemValues &v, const QString &author)
{
    db::Transaction tx;
    core::requireOwnRight("manageinventory");
    // withStock is false because an update never writes the quantity, so only the code and the
    // prices are checked.
    checkItemValues(v, false);
    // The statement leaves qty out and resets flagtitipan and vendorid to 0; changed counts the
    // rows updated, so 0 means the id matched nothing.
    const int changed = db::execute("update inventory set itemname = ?, category = ?, jenis = ?, unit = ?, itemdesc = ?, cost = ?, "
                "comment = ?, qtymin = ?, qtymax = ?, type = ?, retail = ?, flagtitipan = 0, vendorid = 0, "
                "costx = ?, retailx = ?, bagipersensup = ?, bagihargasup = ?, bagipersenour = ?, bagihargaour = ?, "
                "picture = ?, unitconversion = ? where id = ?",
                {v.itemname.trimmed(), v.category.trimmed(), v.jenis, v.unit.trimmed(), v.itemdesc.trimmed(),
                 db::money(v.cost), v.comment.trimmed(), v.qtymin, v.qtymax, v.type.trimmed(), db::money(v.retail),
                 db::money(v.costx), db::money(v.retailx), v.bagipersensup, db::money(v.bagihargasup),
                 v.bagipersenour, db::money(v.bagihargaour), v.picture.trimmed(), v.unitconversion, id});
    // Another workstation may have deleted the item meanwhile: no success to report.
    if (changed == 0) throw db::Error(QStringLiteral("Data Persediaan Barang tidak ditemukan, mungkin sudah dihapus"));
    // The search rows are rebuilt whole from the stored item.
    items::insertFindFormItem(QString::number(id));
    core::insertToLog(author, QStringLiteral("Rubah Inventory, Kode = ") + v.itemname);
    tx.commit();
}

void writeUnitConversion(qint64 id, const QString &list)
{
    // The list is written as given, with no check of its entries.
    db::execute("update inventory set unitconversion = ? where id = ?", {list, id});
}

void moveGroupQty(qint64 itemId, double quantity, bool up)
{
    // One statement: the group of the item's first membership row, when that
    // group still exists, moves in the database itself.
    static const QString raise = QStringLiteral(
        "update inventoryGroupName set qty = qty + ? where id = "
        "(select inventorygroupnameid from inventoryGroupitem where itemid = ? order by id limit 1)");
    static const QString lower = QStringLiteral(
        "update inventoryGroupName set qty = qty - ? where id = "
        "(select inventorygroupnameid from inventoryGroupitem where itemid = ? order by id limit 1)");
    // Both statements are built once. When the item has no membership, or its first membership
    // points at a deleted group, the subquery finds no group and nothing changes. Example: moving
    // 12 down from a group at 30 leaves 18.
    db::execute(up ? raise : lower, {quantity, itemId});
}

QStringList itemReferences(qint64 itemId)
{
    // Each table is paired with the document name shown in the refusal; found keeps this order.
    static const struct { const char *table, *name; } documents[] = {
        {"sales", "Penjualan"},
        {"poitems", "Pembelian"},
        {"inventoryin", "Penerimaan Barang"},
        {"inventoryout", "Pengeluaran Barang"},
        {"inventorykoreksi", "Koreksi Qty"},
        {"historypemakaianbarang", "Pemakaian Barang"},
    };
    QStringList found;
    for (const auto &d : documents) {
        const QString table = QString::fromLatin1(d.table);
        // Tables of subsystems not installed yet hold no documents.
        if (!db::tableExists(table)) continue;
        // The table name comes from the fixed list above, never from input.
        if (db::exists(QStringLiteral("select itemid from %1 where itemid = ?").arg(table), {itemId}))
            found << QString::fromLatin1(d.name);
    }
    return found;
}

QStringList itemInUseLines(const QString &code, const QStringList &references)
{
    // Example: code A01 used by sales and purchases gives "Inventory Kode Barang : A01 tidak dapat
    // dihapus" and "karena sudah dipakai di transaksi (Penjualan, Pembelian)".
    return {QStringLiteral("Inventory Kode Barang : ") + code + QStringLiteral(" tidak dapat dihapus"),
            QStringLiteral("karena sudah dipakai di transaksi (") + references.join(QStringLiteral(", ")) +
                QStringLiteral(")")};
}

void deleteItem(qint64 itemId, const QString &code, const QString &author, int supervisorId)
{
    db::Transaction tx;
    // Both right checks refuse with the same message, kNoDeleteRight, whichever right is missing.
    core::requireOwnRight("manageinventory", kNoDeleteRight);
    core::requireRight(supervisorId, "managedeleteinventory", kNoDeleteRight);
    const QStringList refs = itemReferences(itemId);
    // The two refusal lines are joined by a newline into one error, and the throw leaves before
    // any delete runs.
    if (!refs.isEmpty()) throw db::Error(itemInUseLines(code, refs).join(QLatin1Char('\n')));
    db::execute("delete from inventory where id = ?", {itemId});
    // The search rows are deleted by item id in the same transaction.
    db::execute("delete from dummyfindform where itemid = ?", {itemId});
    core::insertToLog(author, QStringLiteral("Hapus Data Inventory - Kode Barang : ") + code);
    tx.commit();
}

}  // namespace items
