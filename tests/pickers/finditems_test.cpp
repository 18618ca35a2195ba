/*
 * Checks how items::insertFindFormItem and items::updateFindFormItem fill dummyfindform. Each item
 * gets one row for its base unit plus one per valid entry of its unitconversion text, whose
 * entries are UNIT:factor separated by commas. A conversion row's quantity is the stock divided by
 * the factor, rounded down, and its four prices are the base prices times the factor.
 * findFormRowsDue counts the rows a complete list should hold.
 */
#include "fixture.h"
#include "items/finditems.h"
#include "platform/db/database.h"

#include <QSqlRecord>

namespace {

class FindItemsTest : public AppFixture {
protected:
    // Every item gets code K01 and the same prices, so the tests tell items apart only by the
    // returned id.
    qint64 addItem(const QString &category, double qty, const QVariant &conversion, const QString &unit = "PCS")
    {
        return db::insert("insert into inventory (itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, "
                          "costx, retailx, unitconversion) values ('K01', 'Kopi', 'T1', 'Minuman', ?, ?, ?, 1000, "
                          "1500, 900, 1400, ?)",
                          {category, qty, unit, conversion});
    }
    // unit, qty, cost, retail, costx, retailx, nomor of each row in writing order
    QStringList rowsOf(qint64 item)
    {
        QStringList out;
        // Rows are read in nomor order, the numbering the list writes them in, starting at 1.
        for (const QSqlRecord &r : db::rows("select * from dummyfindform where itemid = ? order by nomor", {item}))
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 #%7")
                       .arg(r.value("unit").toString(), r.value("qty").toString(), r.value("cost").toString(),
                            r.value("retail").toString(), r.value("costx").toString(), r.value("retailx").toString(),
                            r.value("nomor").toString());
        return out;
    }
};

TEST_F(FindItemsTest, WritesTheBaseRowAndOneRowPerConversionUnitPricedPerUnit)
{
    const qint64 item = addItem("BARANG", 100, "LUSIN:12,KODI:20");
    // The id is passed as text; a leading space still finds the item.
    items::insertFindFormItem(" " + QString::number(item));
    // LUSIN:12 gives 100 / 12 = 8.33, rounded down to 8, with prices 1000 × 12 = 12000, 1500 × 12
    // = 18000, 900 × 12 = 10800 and 1400 × 12 = 16800. KODI:20 gives 5 with 20000, 30000, 18000
    // and 28000.
    EXPECT_EQ(rowsOf(item), (QStringList{"PCS 100 1000 1500 900 1400 #1", "LUSIN 8 12000 18000 10800 16800 #2",
                                         "KODI 5 20000 30000 18000 28000 #3"}));
    const auto r = db::rows("select * from dummyfindform where itemid = ? and unit = 'KODI'", {item}).first();
    EXPECT_EQ(r.value("itemname").toString(), "K01");
    EXPECT_EQ(r.value("itemdesc").toString(), "Kopi");
    EXPECT_EQ(r.value("type").toString(), "T1");
    EXPECT_EQ(r.value("jenis").toString(), "Minuman");
    EXPECT_EQ(r.value("category").toString(), "BARANG");
}

TEST_F(FindItemsTest, UnitQuantitiesRoundDownAndBadEntriesAreSkipped)
{
    // Quantities round downward, not toward zero: 5 / 12 gives 0 but -5 / 12 gives -1. A null or
    // empty list gives the base row alone. Entries with a zero, negative or non-numeric factor or
    // no colon are skipped, so only PAK:6 adds 24 / 6 = 4.
    const struct { double qty; QVariant conversion; QStringList units; } cases[] = {
        {5, "LUSIN:12", {"PCS 5", "LUSIN 0"}},
        {-5, "LUSIN:12", {"PCS -5", "LUSIN -1"}},
        {2.5, QVariant(), {"PCS 2.5"}},
        {2.5, "", {"PCS 2.5"}},
        {24, "LUSIN:0,BAD,DUS:x,BOX:-2,PAK:6", {"PCS 24", "PAK 4"}},
    };
    for (const auto &c : cases) {
        const qint64 item = addItem("BARANG", c.qty, c.conversion);
        items::insertFindFormItem(QString::number(item));
        QStringList got;
        // Keeps only the unit and quantity of each row.
        for (const QString &row : rowsOf(item)) got << row.section(' ', 0, 1);
        EXPECT_EQ(got, c.units) << c.conversion.toString().toStdString();
    }
}

TEST_F(FindItemsTest, ServicesGetTheirRowsAndUpdateChangesOnlyExistingRows)
{
    const qint64 service = addItem("JASA", 0, "", "JAM");
    // The stale OLD row must be replaced, not kept, when the item is inserted.
    db::execute("insert into dummyfindform (itemid, unit, qty) values (?, 'OLD', 1)", {service});
    items::insertFindFormItem(QString::number(service));
    EXPECT_EQ(rowsOf(service), (QStringList{"JAM 0 1000 1500 900 1400 #1"}));
    db::execute("update inventory set retail = 2500 where id = ?", {service});
    // Update rewrites the prices of rows the item already has, so the new retail 2500 shows on its
    // single row.
    items::updateFindFormItem(service);
    EXPECT_EQ(rowsOf(service), (QStringList{"JAM 0 1000 2500 900 1400 #1"}));
    items::insertFindFormItem("12345");  // no such item: nothing happens

    const qint64 item = addItem("BARANG", 100, "LUSIN:12");
    // An item with no rows yet gets none from update.
    items::updateFindFormItem(item);
    EXPECT_TRUE(rowsOf(item).isEmpty());
    items::insertFindFormItem(QString::number(item));
    db::execute("update inventory set qty = 30, cost = 2000, unitconversion = 'LUSIN:12,DUS:24' where id = ?", {item});
    items::updateFindFormItem(item);
    // Stock 30 now gives LUSIN 30 / 12 = 2 and cost 2000 × 12 = 24000. The new DUS:24 entry adds
    // no row, because update changes only rows that exist.
    EXPECT_EQ(rowsOf(item), (QStringList{"PCS 30 2000 1500 900 1400 #1", "LUSIN 2 24000 18000 10800 16800 #2"}));
}

TEST_F(FindItemsTest, RowsDueCountEveryUnitThatGivesARow)
{
    EXPECT_EQ(items::findFormRowsDue(), 0);
    // Lists shared by several items, letter case apart, and entries no row is written for.
    for (const QVariant &list : {QVariant("LUSIN:12,KODI:20"), QVariant("LUSIN:12,KODI:20"), QVariant("lusin:12,kodi:20"),
                                 QVariant("LUSIN:0,BAD,DUS:x,PAK:6"), QVariant(""), QVariant()})
        items::insertFindFormItem(QString::number(addItem("BARANG", 10, list)));
    items::insertFindFormItem(QString::number(addItem("JASA", 0, "")));
    // Seven base rows come from the seven items. Three two-entry lists, lower case counted like
    // upper, add 3 × 2. The mixed list adds only PAK, and the empty and null lists add none.
    EXPECT_EQ(items::findFormRowsDue(), 7 + 3 * 2 + 1);
    EXPECT_EQ(db::scalar("select count(*) from dummyfindform").toLongLong(), items::findFormRowsDue());
}

}  // namespace
