/*
 * Checks that items::insertItem and items::updateItem refuse out-of-range codes, prices and
 * opening stock by throwing a db::Error whose text names the field, and that values exactly at
 * their bounds are stored. The fixture builds one valid item with goods and takes a snapshot with
 * state. Each refusal case changes one field, tries an insert and then an edit of a stored item,
 * and compares snapshots taken before and after. A stock-only case is accepted on an edit because
 * an edit leaves the stock alone, so the stored item is put back before the next case.
 */
#include "itemtest.h"

#include "items/itemstore.h"

#include <QSqlRecord>
#include <functional>
#include <limits>

namespace {

using items::ItemValues;

class ItemStoreTest : public ItemWindowTest {
protected:
    // A valid baseline, so a refusal can only come from the one field a case changes: 5 pieces at
    // cost 1000 books an opening value of 5000, well inside every bound.
    static ItemValues goods(const QString &code)
    {
        ItemValues v;
        v.itemname = code;
        v.itemdesc = "Kopi";
        v.category = "BARANG";
        v.unit = "PCS";
        v.qty = 5;
        v.cost = 1000;
        v.retail = 1500;
        return v;
    }
    // What a save may write: items, their search rows, stock months, the
    // books, the log, and the stored values of one item.
    static QVariantList state(qint64 item)
    {
        QVariantList out;
        // Each figure is read as a double, so the list compares equal across snapshots. The
        // coalesce turns a sum over an empty kasakun into 0 rather than null.
        for (const char *sql : {"select count(*) from inventory", "select count(*) from dummyfindform",
                                "select count(*) from saldoitem", "select count(*) from mutasiakun",
                                "select coalesce(sum(saldoakhir), 0) from kasakun", "select count(*) from Log"})
            out << db::scalar(QString::fromLatin1(sql)).toDouble();
        // first() expects the item to exist. Its fields are kept as strings, so any change to a
        // stored price or stock shows as a difference.
        const QSqlRecord r = db::rows("select itemname, qty, cost, retail, costx, retailx, bagihargasup, bagihargaour "
                                      "from inventory where id = ?",
                                      {item})
                                 .first();
        for (int i = 0; i < r.count(); ++i) out << r.value(i).toString();
        return out;
    }
};

// The store is the last line: whatever reaches it out of range is refused by
// name, on a new item and on an edit alike, and nothing is written.
TEST_F(ItemStoreTest, CodesPricesAndOpeningStockOutOfRangeAreRefusedByName)
{
    const qint64 stored = items::insertItem(goods("ADA"), "admin");
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Each price field is refused with its label followed by this shared suffix.
    const QString amount = " harus diisi angka 0 sampai 1.000.000.000.000";
    const QString stock = "Jumlah Barang harus diisi angka 0 sampai 1.000.000.000";
    const struct {
        const char *name;
        std::function<void(ItemValues &)> change;
        QString refusal;    // on a new item
        QString onAnEdit;   // on an edit of the stored item
    } cases[] = {
        {"empty code", [](ItemValues &v) { v.itemname = ""; }, items::kEmptyCode, items::kEmptyCode},
        {"code of blanks", [](ItemValues &v) { v.itemname = "   "; }, items::kEmptyCode, items::kEmptyCode},
        // An edit never rewrites the stock, whatever the box held.
        {"opening stock -5", [](ItemValues &v) { v.qty = -5; }, stock, ""},
        {"opening stock past the bound", [](ItemValues &v) { v.qty = 1e9 + 1; }, stock, ""},
        {"opening stock not a number", [](ItemValues &v) { v.qty = nan; }, stock, ""},
        {"cost 10^15", [](ItemValues &v) { v.cost = 1e15; }, "Harga Beli" + amount, "Harga Beli" + amount},
        {"cost -1", [](ItemValues &v) { v.cost = -1; }, "Harga Beli" + amount, "Harga Beli" + amount},
        {"retail price -1", [](ItemValues &v) { v.retail = -1; }, "Harga Jual" + amount, "Harga Jual" + amount},
        {"second cost infinite", [](ItemValues &v) { v.costx = INFINITY; }, "Harga Beli X" + amount,
         "Harga Beli X" + amount},
        {"second price 10^13", [](ItemValues &v) { v.retailx = 1e13; }, "Harga Jual X" + amount,
         "Harga Jual X" + amount},
        {"supplier's share -1", [](ItemValues &v) { v.bagihargasup = -1; }, "Bagi Hasil Supplier" + amount,
         "Bagi Hasil Supplier" + amount},
        {"own share not a number", [](ItemValues &v) { v.bagihargaour = nan; }, "Bagi Hasil Sendiri" + amount,
         "Bagi Hasil Sendiri" + amount},
        // Each within its bound, but the opening stock is booked as one amount.
        {"opening value 10^13",
         [](ItemValues &v) {
             // 1e6 pieces × 1e7 cost = 1e13, which is over the 1e12 amount bound even though each
             // factor alone is within its own bound. On an edit it is accepted because the stock
             // is not rebooked.
             v.qty = 1e6;
             v.cost = 1e7;
         },
         "Nilai Persediaan (Jumlah Barang x Harga Beli)" + amount, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken again for each case, so log rows written by an accepted edit and its restore in
        // the case before do not count against this one.
        const QVariantList before = state(stored);
        ItemValues v = goods("BARU");
        c.change(v);
        try {
            items::insertItem(v, "admin");
            // Only reached when the insert did not throw.
            ADD_FAILURE() << "saved";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), c.refusal);
        }
        EXPECT_EQ(state(stored), before);

        // Retail is moved to 1700 so an edit that was written would show in the snapshot even when
        // the changed field is equal to the stored one.
        ItemValues edit = goods("ADA");
        edit.retail = 1700;
        c.change(edit);
        try {
            items::updateItem(stored, edit, "admin");
            // Only the stock cases expect the edit to go through. Every other case must throw.
            EXPECT_TRUE(c.onAnEdit.isEmpty()) << "saved";
            // Put back for the next case.
            items::updateItem(stored, goods("ADA"), "admin");
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), c.onAnEdit);
            // Compared with the snapshot from before the insert attempt, so neither the insert nor
            // the edit left anything behind.
            EXPECT_EQ(state(stored), before);
        }
    }
}

TEST_F(ItemStoreTest, ValuesAtTheEdgesOfTheirRangesAreStored)
{
    const struct {
        const char *name;
        std::function<void(ItemValues &)> change;
        double qty;  // as stored
    } cases[] = {
        {"no stock, free", [](ItemValues &v) { v.qty = v.cost = v.retail = 0; }, 0},
        {"stock and value at their bounds",
         [](ItemValues &v) {
             v.qty = 1e9;
             v.cost = 1000;
             // 1e9 pieces × 1000 = 1e12, exactly the amount bound. Prices of 1e12 are accepted
             // too, so both bounds include their end value.
             v.retail = v.costx = v.retailx = v.bagihargasup = v.bagihargaour = 1e12;
         },
         1e9},
        // A service keeps no stock, whatever its box held.
        {"service with a stock typed",
         [](ItemValues &v) {
             // The same -5 is refused for goods in the refusal test. For the JASA category it is
             // stored as 0 instead.
             v.category = "JASA";
             v.qty = -5;
         },
         0},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // K1, K2, K3: each case inserts under its own code, so the inserts cannot clash with each
        // other.
        ItemValues v = goods(QString("K%1").arg(++n));
        c.change(v);
        const qint64 id = items::insertItem(v, "admin");
        EXPECT_EQ(db::scalar("select qty from inventory where id = ?", {id}).toDouble(), c.qty);
    }
}

}  // namespace
