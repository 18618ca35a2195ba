/*
 * Checks that the schema bootstrap on SQLite or PostgreSQL creates the report indexes and drops
 * the ones they replace. The test confirms a fresh database already has exactly the new set,
 * rebuilds an older set by hand, rewinds the schema version, and runs bootstrapSchema again.
 */
#include "fixture.h"
#include "platform/db/database.h"

namespace {

class ReportIndexTest : public AppFixture {};

// The indexes the lists, reports and deletions read by.
const QStringList kReportIndexes{"inventory_itemdesc",   "mutasiakun_date_side", "saldoitem_item_balance",
                                 "sales_date_cover",     "sales_item_cover",     "sales_nofaktur_cover",
                                 "salesinfo_customer_invoice", "salesinfo_outlet_date"};
// What earlier builds made and the report indexes replace.
const QStringList kReplacedIndexes{"saldoitem_item_date", "sales_date",         "sales_item_date",
                                   "sales_nofaktur",      "sales_nofaktur_qty", "salesinfo_customer",
                                   "salesinfo_customer_cover"};

// Returns which of the given names exist as indexes, sorted by name. One placeholder is bound per
// name, and the engine decides whether pg_indexes in the current schema or sqlite_master is read.
QStringList indexesAmong(const QStringList &names)
{
    const QString marks = QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','));
    const QString sql = db::engine() == db::Engine::PostgreSQL
                            ? QStringLiteral("select indexname from pg_indexes where schemaname = current_schema() and "
                                             "indexname in (%1) order by indexname")
                            : QStringLiteral("select name from sqlite_master where type = 'index' and name in (%1) "
                                             "order by name");
    QStringList out;
    for (const auto &r : db::rows(sql.arg(marks), QVariantList(names.cbegin(), names.cend())))
        out << r.value(0).toString();
    return out;
}

// A shop database from before the report indexes gains them at its next
// start, and loses the indexes they make redundant.
TEST_F(ReportIndexTest, AnOlderDatabaseGainsTheReportIndexes)
{
    // kReportIndexes is written in sorted order, so equality with the sorted query result means
    // every report index exists.
    EXPECT_EQ(indexesAmong(kReportIndexes), kReportIndexes);
    EXPECT_EQ(indexesAmong(kReplacedIndexes), QStringList());
    // Drops every report index and recreates six of the replaced ones; sales_nofaktur_qty is not
    // among them.
    for (const QString &name : kReportIndexes) db::execute("drop index " + name);
    db::execute("create index saldoitem_item_date on saldoitem(itemid, transdate)");
    db::execute("create index sales_date on sales(transdate)");
    db::execute("create index sales_item_date on sales(itemid, transdate)");
    db::execute("create index sales_nofaktur on sales(nofaktur)");
    db::execute("create index salesinfo_customer on salesinfo(customerid)");
    db::execute("create index salesinfo_customer_cover on salesinfo(customerid, transdate, outletid, jenissales, "
                "totalsales, totalsalesx, total)");
    // Sets the recorded version back to 29 so the database looks older to bootstrapSchema.
    db::execute("update schemaversion set version = 29");
    db::bootstrapSchema();
    EXPECT_EQ(indexesAmong(kReportIndexes), kReportIndexes);
    EXPECT_EQ(indexesAmong(kReplacedIndexes), QStringList());
    // After the bootstrap the highest recorded version matches the program's.
    EXPECT_EQ(db::scalar("select max(version) from schemaversion").toInt(), db::programSchemaVersion());
}

}  // namespace
