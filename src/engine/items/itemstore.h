#pragma once
// Writing items: the whole save of a new or changed item, the group movement
// of stock movements, and the deletion of an item.
#include <QString>
#include <QStringList>

namespace items {

// The values of an item as the editor holds them after its checks.
struct ItemValues {
    QString itemname, itemdesc, type, jenis, category, unit, comment, picture;
    double cost = 0, retail = 0, costx = 0, retailx = 0;
    double qty = 0, qtymin = 0, qtymax = 0;
    double bagipersensup = 0, bagihargasup = 0, bagipersenour = 0, bagihargaour = 0;
    QString unitconversion;  // "BOX:12,PACK:6"
};

inline const QString kEmptyCode = QStringLiteral("Kode Barang tidak boleh kosong!");
inline const QString kDuplicateCode =
    QStringLiteral("Kode Barang terdapat di dalam Database, Silahkan pilih Kode Barang yg lain ");

// Refuses (db::Error naming the value and its range) an item the stores
// must not write: an empty code (kEmptyCode), a cost or price outside 0 to
// the amount bound, or, for a new goods item (withStock), an opening stock
// outside 0 to the quantity bound or worth more than the amount bound. insertItem and updateItem run it inside
// their transaction.
void checkItemValues(const ItemValues &v, bool withStock);

// A new item with its opening stock, in one transaction: the row, its
// conversion list, the ledger pair of its stock value, its first stock month,
// its search rows and the log line. A service is stored with quantity 0.
// Returns the new id. Throws db::Error (kDuplicateCode when the code was
// taken meanwhile).
qint64 insertItem(const ItemValues &v, const QString &author);
// A changed item, in one transaction. The stock quantity is not rewritten:
// stock changes only through movements.
void updateItem(qint64 id, const ItemValues &v, const QString &author);
// Rewrites the item's conversion list whole.
void writeUnitConversion(qint64 id, const QString &list);

// The group movement: the item's combined-item group (first membership row)
// moves by the base quantity, up or down, in the database itself.
void moveGroupQty(qint64 itemId, double quantity, bool up);

// The documents that still refer to the item, named for a message
// ("Penjualan", "Pembelian", ...); empty when it may be deleted.
QStringList itemReferences(qint64 itemId);
// The refusal of deleting an item that documents use.
QStringList itemInUseLines(const QString &code, const QStringList &references);
// Deletes the item and its search rows (one transaction). Inside it the user
// must still hold the item right and the supervisor who unlocked deleting the
// deleting right, and the item's references are read again: a document saved
// meanwhile by another workstation keeps the item (db::Error with the
// refusal, nothing deleted).
void deleteItem(qint64 itemId, const QString &code, const QString &author, int supervisorId);
inline const QString kNoDeleteRight = QStringLiteral("Anda Tidak Mempunyai Akses Untuk Menghapus Inventory");

}  // namespace items
