/*
 * Checks that schema bootstrap recreates the five report indexes on a database marked as an older
 * schema. The helper reads those index names from the catalog of the engine in use (pg_indexes on
 * PostgreSQL, sqlite_master otherwise), sorted by name. The test drops the indexes, lowers the
 * stored version, reruns the bootstrap and compares the result again. It also checks that the
 * stored version ends at the program's version.
 */
#include "fixture.h"
#include "platform/db/database.h"

namespace {

class ReportIndexTest : public AppFixture {};

QStringList reportIndexes()
{
    // Both branches sort by name, so the result can be compared as a whole list with the expected
    // names.
    const QString sql = db::engine() == db::Engine::PostgreSQL
                            ? QStringLiteral("select indexname from pg_indexes where schemaname = current_schema() and "
                                             "indexname in (?, ?, ?, ?, ?) order by indexname")
                            : QStringLiteral("select name from sqlite_master where type = 'index' and name in "
                                             "(?, ?, ?, ?, ?) order by name");
    QStringList out;
    for (const auto &r : db::rows(sql, {"inventory_itemdesc", "sales_date_cover", "sales_item_cover",
                                        "salesinfo_customer_cover", "salesinfo_outlet_date"}))
        out << r.value(0).toString();
    return out;
}

// A shop database from before the report indexes gains them at its next start.
TEST_F(ReportIndexTest, AnOlderDatabaseGainsTheReportIndexes)
{
    // The names are written in name order to match the sorted query.
    const QStringList all{"inventory_itemdesc", "sales_date_cover", "sales_item_cover", "salesinfo_customer_cover",
                          "salesinfo_outlet_date"};
    EXPECT_EQ(reportIndexes(), all);
    for (const QString &name : all) db::execute("drop index " + name);
    // The indexes are gone and the stored version is lowered, so the second comparison passes only
    // if bootstrapSchema recreates them.
    db::execute("update schemaversion set version = 29");
    db::bootstrapSchema();
    EXPECT_EQ(reportIndexes(), all);
    EXPECT_EQ(db::scalar("select max(version) from schemaversion").toInt(), db::programSchemaVersion());
}

}  // namespace
