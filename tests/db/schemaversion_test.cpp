/*
 * Checks schema versioning at start-up. A new database records the program's version; an old
 * database with no version rows is brought to the same tables, columns and indexes; a newer one is
 * refused. After bulk inserts, refreshStatistics brings SQLite's statistics up to the new row
 * count. shape() lists the schema as the engine's catalogue reports it, sorted, so two databases
 * can be compared as plain lists.
 */
#include "core/startup.h"
#include "fixture.h"
#include "platform/db/database.h"

namespace {

class SchemaVersionTest : public AppFixture {
protected:
    // Every table with its columns and indexes, as the engine describes them.
    static QStringList shape()
    {
        QStringList out;
        // PostgreSQL: columns from information_schema and indexes from pg_indexes, limited to the
        // current schema.
        if (db::engine() == db::Engine::PostgreSQL) {
            for (const auto &r : db::rows("select table_name, column_name, data_type from information_schema.columns "
                                          "where table_schema = current_schema() order by table_name, column_name"))
                out << r.value(0).toString() + "." + r.value(1).toString() + " " + r.value(2).toString();
            for (const auto &r : db::rows("select indexname from pg_indexes where schemaname = current_schema() "
                                          "order by indexname"))
                out << r.value(0).toString();
            return out;
        }
        for (const auto &t : db::rows("select name from sqlite_master where type = 'table' order by name")) {
            const QString table = t.value(0).toString();
            for (const auto &c : db::rows("select name, type from pragma_table_info(?) order by name", {table}))
                out << table + "." + c.value(0).toString() + " " + c.value(1).toString();
        }
        for (const auto &r : db::rows("select name from sqlite_master where type = 'index' order by name"))
            out << r.value(0).toString();
        return out;
    }
};

TEST_F(SchemaVersionTest, ANewDatabaseStandsAtTheProgramsVersion)
{
    EXPECT_EQ(db::scalar("select max(version) from schemaversion").toInt(), db::programSchemaVersion());
    // One row in schemaversion when the version is above 0, none otherwise.
    EXPECT_EQ(db::scalar("select count(*) from schemaversion").toInt(), db::programSchemaVersion() > 0 ? 1 : 0);
}

TEST_F(SchemaVersionTest, AnOldDatabaseIsUpgradedToTheSameShapeAsANewOne)
{
    const QStringList fresh = shape();
    // A database as the build before versions left it: the tables only.
    testsupport::TempProgram old(0);
    // No version rows before the start confirms the old database was made at version 0.
    EXPECT_EQ(db::scalar("select count(*) from schemaversion").toInt(), 0);
    core::startDatabase();
    // The upgraded shape must equal the fresh one entry for entry.
    EXPECT_EQ(shape(), fresh);
    EXPECT_EQ(db::scalar("select max(version) from schemaversion").toInt(), db::programSchemaVersion());
    // Starting again runs no step twice.
    core::startDatabase();
    // A second start leaves the shape unchanged.
    EXPECT_EQ(shape(), fresh);
}

TEST_F(SchemaVersionTest, ADatabaseNewerThanTheProgramIsRefusedClearly)
{
    db::execute("delete from schemaversion");
    // Stores a version 5 above the program's own.
    db::execute("insert into schemaversion (version) values (?)", {db::programSchemaVersion() + 5});
    try {
        core::startDatabase();
        FAIL() << "a newer database was opened";
    } catch (const db::Error &e) {
        // The refusal is a db::Error whose text names the cause.
        EXPECT_TRUE(e.text().contains("versi program yang lebih baru")) << e.text().toStdString();
    }
    // Nothing of the refused start stays.
    EXPECT_EQ(db::scalar("select max(version) from schemaversion").toInt(), db::programSchemaVersion() + 5);
}

// A new shop's statistics are taken at its first start, with its tables
// nearly empty; the program brings them up to the rows added since.
TEST_F(SchemaVersionTest, TheStatisticsFollowTheRowsAddedSinceTheStart)
{
    db::Transaction tx;
    for (int c = 0; c < 300; ++c)
        db::execute("insert into customers (custcode, custname) values (?, ?)",
                    {QStringLiteral("S%1").arg(c, 4, 10, QChar('0')), QStringLiteral("Pelanggan %1").arg(c)});
    tx.commit();
    // Counts every row, including any that were there before the 300 added here.
    const qint64 rows = db::scalar("select count(*) from customers").toLongLong();
    db::refreshStatistics();
    // Past this point only SQLite's statistics are checked.
    if (db::engine() != db::Engine::SQLite) return;  // the server's autovacuum keeps its own
    const QString stat = db::scalar("select stat from sqlite_stat1 where idx = 'customers_code'").toString();
    // The first number in a sqlite_stat1 stat entry is the row count, which must match the count
    // taken above.
    EXPECT_EQ(stat.section(QLatin1Char(' '), 0, 0).toLongLong(), rows) << qPrintable(stat);
}

}  // namespace
