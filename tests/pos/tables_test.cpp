/*
 * Checks the tables a new point-of-sale database gets and the rows it starts with. Each listed
 * table must exist with exactly the listed columns in the same order, and each slot's cart work
 * table must copy its own template. Invoice numbers must be unique regardless of letter case, and
 * a payment's dp must start at a stored zero. A sales line must make its item count as in use, and
 * starting the database again must leave one default sales type and one walk-in customer.
 * columnsOf reads a table's columns through an empty select, so every check compares lowercase
 * names.
 */
#include "fixture.h"
#include "core/startup.h"
#include "items/itemstore.h"
#include "platform/db/database.h"

#include <QSqlRecord>

namespace {

// Pairs a table name with its expected columns; the QStringList comparison is order-sensitive, so
// the list must follow the table's own column order.
struct TableColumns {
    const char *table;
    QStringList columns;
};

// The tables of a sale, its payment and transfer, the sales types and the
// cart's work tables, with every column the windows and reports name.
const TableColumns kTables[] = {
    {"salesinfo",
     {"id", "transdate", "tglfaktur", "timereceive", "nofaktur", "nonota", "customerid", "nama", "alamat", "notelp",
      "subtotal", "disc", "jenisdisc", "discount", "shippingcost", "totalsales", "total", "realsales", "ticketnumber",
      "tahun", "notes", "outletid", "payment", "kembali", "terms", "paymentdue", "employee", "jenissales", "subtotalx",
      "totalsalesx", "realcost", "statuspaid"}},
    {"sales",
     {"id", "transdate", "nofaktur", "itemid", "qty", "unit", "itemprice", "itemcost", "outletid", "jenissales",
      "itempricex", "itemcostx", "bagipersensup", "bagihargasup", "bagipersenour", "bagihargaour", "notes"}},
    {"receivepayment",
     {"id", "transdate", "nobukti", "nofaktur", "total", "paymentnotes", "ticketnumber", "tahun", "payment", "kembali",
      "notespayment", "cash", "transfer", "dp", "transferdate", "outletid", "jenissales", "employee2"}},
    {"transferin",
     {"id", "codeacct", "custcode", "nobukti", "bankname", "notransfer", "noac", "jumlah", "transdate", "tgltransfer",
      "ticketnumber", "tahun"}},
    {"masterjenissales", {"id", "namajenissales", "defaultaktif"}},
    {"dummysalesinv",
     {"id", "nomor", "itemid", "itemname", "itemdesc", "type", "jenis", "category", "cost", "qty", "unit", "itemprice",
      "totalprice", "notes", "itempricex", "totalpricex", "newedit", "salesid"}},
    {"dummysalesinvx", {"id", "salesid", "itemid", "deleteornew"}},
    {"dummysales",
     {"id", "idmasterservice", "mastername", "qty", "unit", "itemprice", "totalprice", "notes", "itemcost"}},
};

// The "where 1=0" filter returns no rows, but the result's record still carries every field name,
// so no data is read.
QStringList columnsOf(const QString &table)
{
    // Only the fixed names above reach the statement text.
    const QSqlRecord r = db::exec(QStringLiteral("select * from %1 where 1=0").arg(table)).record();
    QStringList out;
    // Names are lowercased so the comparison holds even if the engine reports them in upper or
    // mixed case; the order is kept as the record gives it.
    for (int i = 0; i < r.count(); ++i) out << r.fieldName(i).toLower();
    return out;
}

class PosTablesTest : public AppFixture {};

TEST_F(PosTablesTest, NewDatabaseHasEveryTableWithItsColumns)
{
    for (const auto &t : kTables) {
        SCOPED_TRACE(t.table);
        // ASSERT ends the test at the first missing table, because columnsOf on a missing table
        // would fail its query; SCOPED_TRACE tags each failure with the table name.
        ASSERT_TRUE(db::tableExists(t.table));
        EXPECT_EQ(columnsOf(t.table), t.columns);
    }
}

TEST_F(PosTablesTest, CartTwinOfASlotIsMadeFromItsOwnTemplate)
{
    // workTable trims the slot, so " 3 " gives "dummysalesinv3"; a suffix goes after the slot, so
    // "3" with "x" gives "dummysalesinv3x".
    EXPECT_EQ(db::workTable("dummysalesinv", " 3 "), "dummysalesinv3");
    EXPECT_EQ(db::workTable("dummysalesinv", "3", "x"), "dummysalesinv3x");
    // The "x" twin must copy the columns of the dummysalesinvx template, not those of the plain
    // cart table.
    EXPECT_EQ(columnsOf("dummysalesinv3x"), columnsOf("dummysalesinvx"));
}

TEST_F(PosTablesTest, InvoiceNumberIsUniqueAndADepositPartStartsAtZero)
{
    db::execute("insert into salesinfo (nofaktur, outletid, tahun, ticketnumber) values (?, 1, 2015, 1)",
                {"NV15020300001"});
    // This row differs only in the case of "nv" and in its ticketnumber, so uniqueness of nofaktur
    // has to ignore letter case for db::Error to be thrown.
    EXPECT_THROW(db::execute("insert into salesinfo (nofaktur, outletid, tahun, ticketnumber) values (?, 1, 2015, 2)",
                             {"nv15020300001"}),
                 db::Error);
    const qint64 r = db::insert("insert into receivepayment (nobukti, nofaktur) values (?, ?)", {"PP1", "NV1"});
    // Both checks are needed: a null dp also converts to 0.0, so only the isNull check proves that
    // a real zero was stored by default.
    EXPECT_EQ(db::scalar("select dp from receivepayment where id = ?", {r}).toDouble(), 0.0);
    EXPECT_FALSE(db::scalar("select dp from receivepayment where id = ?", {r}).isNull());
}

TEST_F(PosTablesTest, AnItemOnASalesLineIsInUse)
{
    const qint64 item = db::insert("insert into inventory (itemname, itemdesc) values (?, ?)", {"B01", "Barang"});
    // itemReferences lists the places that use an item; it is empty for a new item and names
    // "Penjualan" once a sales line points at it.
    EXPECT_EQ(items::itemReferences(item), QStringList());
    db::execute("insert into sales (nofaktur, itemid, qty, unit) values (?, ?, 1, ?)", {"NV1", item, "PCS"});
    EXPECT_EQ(items::itemReferences(item), QStringList{"Penjualan"});
}

class PosRowsTest : public AppFixture {};

TEST_F(PosRowsTest, NewDatabaseHasOneDefaultSalesTypeAndTheWalkInCustomerOnce)
{
    // A second start adds nothing.
    core::startDatabase();
    // startDatabase has just run a second time on top of the fixture's own start, so exactly one
    // row here shows that the seeding does not repeat.
    const auto types = db::rows("select namajenissales, defaultaktif from masterjenissales");
    ASSERT_EQ(types.size(), 1);
    // A nonzero defaultaktif marks the default type; the code stores -1 as its true value
    // elsewhere, as in the customer's status.
    EXPECT_NE(types[0].value(1).toInt(), 0);

    const auto umum = db::rows("select custcode, custname, address, city, phone, hp, notes, status, flagfranchise, "
                               "paketid, deposit, depositunit, discount, outletid, statusmember, firstdate, credit "
                               "from customers where custcode = ?",
                               {"UMUM"});
    ASSERT_EQ(umum.size(), 1);
    const QSqlRecord &c = umum[0];
    EXPECT_EQ(c.value("custname").toString(), "UMUM");
    for (const char *empty : {"address", "city", "phone", "hp", "depositunit"})
        EXPECT_EQ(c.value(empty).toString(), "") << empty;
    EXPECT_EQ(c.value("notes").toString(), "Pelanggan Umum / Gabungan / Tanpa Nama");
    EXPECT_EQ(c.value("status").toInt(), -1);  // active: the finders list it
    // The walk-in customer belongs to the outlet flagged defaultaktif = -1.
    EXPECT_EQ(c.value("outletid").toInt(),
              db::scalar("select id from masteroutlet where defaultaktif = -1").toInt());
    // firstdate is written when the row is seeded, so on a database built for this test it equals
    // today.
    EXPECT_EQ(db::toDate(c.value("firstdate")), QDate::currentDate());
    EXPECT_EQ(c.value("credit").toDouble(), 0.0);
}

}  // namespace
