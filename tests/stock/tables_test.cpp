/*
 * Checks the schema of a freshly created database. Each listed table must exist with exactly its
 * columns, in order. The per-slot work tables must copy their template's columns. New customer and
 * vendor rows must get a zero balance that is not null and, for vendors, cannot be set to null.
 * Columns are read from the record of an empty select, so the same check runs on either engine.
 */
#include "fixture.h"
#include "platform/db/database.h"

#include <QSqlRecord>

namespace {

// Pairs a table name with its expected column names, listed lower-case in the order the database
// reports them.
struct TableColumns {
    const char *table;
    QStringList columns;
};

// The tables the stock windows, the history builder and the partner windows
// write and read, with every column they name.
const TableColumns kTables[] = {
    {"inventorykoreksi",
     {"id", "unit", "itemid", "qty", "prevqty", "nowqty", "koreksitype", "koreksidesc", "actiondate", "employee"}},
    {"inventoryin",
     {"id", "transdate", "nobukti", "itemid", "qty", "unit", "vendorid", "notes", "empname", "ticketnumber", "tahun",
      "vendornamez"}},
    {"inventoryout",
     {"id", "transdate", "nobukti", "itemid", "qty", "unit", "customerid", "notes", "empname", "ticketnumber", "tahun",
      "custnamez"}},
    {"historypemakaianbarang",
     {"id", "nobukti", "ticketnumber", "tahun", "itemid", "itemname", "itemdesc", "qty", "unit", "cost", "costtotal",
      "transdate", "notes", "nofaktur", "nonota"}},
    {"dummyinoutitem",
     {"id", "nomor", "itemid", "itemname", "itemdesc", "type", "category", "qty", "received", "unit", "cost",
      "costtotal"}},
    {"dummyhistoryitem", {"id", "itemid", "transdate", "nobukti", "type", "qty", "unit", "customersupplier"}},
    {"dummyhistoryitemakumulasi",
     {"id", "itemid", "beli", "jual", "masuk", "keluar", "koreksiplus", "koreksiminus", "returbeli", "returjual"}},
    {"dummypemakaian", {"id", "itemid", "itemname", "itemdesc", "qty", "unit", "cost", "costtotal", "notes", "type"}},
    {"customers",
     {"id", "custcode", "custname", "address", "city", "phone", "hp", "notes", "status", "flagfranchise", "paketid",
      "deposit", "depositunit", "discount", "outletid", "statusmember", "firstdate", "credit", "lastdatetransaction",
      "lastdatepromo1", "lastdatepromo2", "flagagen", "agenid", "tgllahir"}},
    {"vendor",
     {"id", "vendorcode", "vendorname", "address", "city", "phone", "hp", "notes", "status", "statustitipbarang",
      "vendorcredit"}},
};

// The where 1=0 clause returns no rows but still gives the result's field record, so the columns
// are read without touching data. Names are lower-cased so a column declared in another case still
// matches the list.
QStringList columnsOf(const QString &table)
{
    // Only the fixed names above reach the statement text.
    const QSqlRecord r = db::exec(QStringLiteral("select * from %1 where 1=0").arg(table)).record();
    QStringList out;
    for (int i = 0; i < r.count(); ++i) out << r.fieldName(i).toLower();
    return out;
}

class TablesTest : public AppFixture {};

TEST_F(TablesTest, NewDatabaseHasEveryTableWithItsColumns)
{
    for (const auto &t : kTables) {
        SCOPED_TRACE(t.table);
        // The ASSERT ends the test at the first missing table. SCOPED_TRACE adds the table name to
        // every failure inside this pass.
        ASSERT_TRUE(db::tableExists(t.table));
        // QStringList equality depends on order, so a column that is reordered or inserted in the
        // middle fails just as a missing one does.
        EXPECT_EQ(columnsOf(t.table), t.columns);
    }
}

TEST_F(TablesTest, WorkTablesOfASlotCopyTheirTemplate)
{
    for (const char *base : {"dummyinoutitem", "dummyhistoryitem", "dummyhistoryitemakumulasi", "dummypemakaian"}) {
        SCOPED_TRACE(base);
        // The slot is appended to the template name, e.g. dummyinoutitem with slot 3 gives
        // dummyinoutitem3.
        const QString name = db::workTable(base, "3");
        EXPECT_EQ(name, QString::fromLatin1(base) + "3");
        // The copy must match its template's columns in the same order, not merely contain them.
        EXPECT_EQ(columnsOf(name), columnsOf(base));
    }
}

TEST_F(TablesTest, DepositBalancesStartAtZero)
{
    // Deposits add to and take from the stored balance, so a new partner must not start empty.
    const qint64 cust = db::insert("insert into customers (custcode, custname) values (?, ?)", {"C1", "Ani"});
    EXPECT_EQ(db::scalar("select credit from customers where id = ?", {cust}).toDouble(), 0.0);
    // The null check is separate because a null QVariant also converts to 0.0, so the equality
    // check alone would pass on a null column.
    EXPECT_FALSE(db::scalar("select credit from customers where id = ?", {cust}).isNull());
    const qint64 vend = db::insert("insert into vendor (vendorcode, vendorname) values (?, ?)", {"V1", "Budi"});
    EXPECT_FALSE(db::scalar("select vendorcredit from vendor where id = ?", {vend}).isNull());
    EXPECT_EQ(db::scalar("select vendorcredit from vendor where id = ?", {vend}).toDouble(), 0.0);
    // Writing null must fail at the database, which reaches the test as an exception from
    // db::execute.
    EXPECT_ANY_THROW(db::execute("update vendor set vendorcredit = null where id = ?", {vend}));
}

}  // namespace
