/*
 * Exercises the db helper layer against the connection AppFixture opens. It covers nested
 * Transaction units, bound values, work tables copied from a template per slot, bulk inserts, a
 * repeated start-up and list reads through eachCell and CellStore. Each test writes through
 * db::execute, insert or insertRows and reads back through scalar, rows, exists or eachCell, so a
 * failure shows which half of a round trip broke. The counts assume Log starts empty in each test,
 * as the first and fourth tests show.
 */
#include "core/startup.h"
#include "fixture.h"
#include "platform/db/cellstore.h"
#include "platform/db/database.h"

#include <cmath>
#include <limits>

#include <QFile>
#include <QSqlRecord>

namespace {

// Adds nothing to AppFixture; it only groups these tests under one name.
class DatabaseTest : public AppFixture {};

TEST_F(DatabaseTest, NestedTransactionsCommitOrRollBackAsOne)
{
    {
        // Only the outer commit makes the work durable: after both commits Log holds 'a' and 'b',
        // so the count is 2.
        db::Transaction outer;
        db::execute("insert into Log (notes) values ('a')");
        {
            db::Transaction inner;
            db::execute("insert into Log (notes) values ('b')");
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(db::scalar("select count(*) from Log").toInt(), 2);
    // An inner unit that fails takes the whole unit with it.
    {
        db::Transaction outer;
        db::execute("insert into Log (notes) values ('c')");
        { db::Transaction inner; db::execute("insert into Log (notes) values ('d')"); }
        // The inner unit left its scope without a commit, so the outer commit throws db::Error
        // instead of storing 'c' and 'd'; the later count is still 2.
        EXPECT_THROW(outer.commit(), db::Error);
    }
    // An error thrown through an open unit rolls it back.
    try {
        db::Transaction tx;
        db::execute("insert into Log (notes) values ('e')");
        // Fails on the missing table; the exception unwinds tx before its commit, so 'e' is rolled
        // back as well.
        db::execute("insert into nosuchtable values (1)");
        tx.commit();
    } catch (const db::Error &) {
    }
    // After the throw no unit is left open, so later statements in this test run outside any
    // transaction.
    EXPECT_FALSE(db::Transaction::active());
    EXPECT_EQ(db::scalar("select count(*) from Log").toInt(), 2);
}

TEST_F(DatabaseTest, ValuesAreBoundNeverPasted)
{
    // Text shaped to close a quoted literal and delete Log if it were spliced into the SQL; bound
    // through ? it is stored and matched verbatim.
    const QString nasty = "x'); delete from Log; --";
    db::execute("insert into Log (notes) values (?)", {nasty});
    EXPECT_EQ(db::scalar("select notes from Log where notes = ?", {nasty}).toString(), nasty);
    EXPECT_TRUE(db::exists("select 1 from dbproperties where field = ?", {"setting"}));  // letter case ignored
}

TEST_F(DatabaseTest, WorkTablesComeFromTheirTemplatePerSlot)
{
    // The NOCASE collation lets the lookup for 'ABC' below find 'Abc', which shows the copy keeps
    // the template's column definitions.
    db::execute("create table dummytest (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT COLLATE NOCASE)");
    // The slot is trimmed before it is appended, so " 3 " and "3" name the same table.
    EXPECT_EQ(db::workTable("dummytest", " 3 "), "dummytest3");
    db::execute("insert into dummytest3 (name) values ('Abc')");
    // A second request for the same slot returns the same name and keeps the row already inserted.
    EXPECT_EQ(db::workTable("dummytest", "3"), "dummytest3");
    EXPECT_TRUE(db::exists("select 1 from dummytest3 where name = 'ABC'"));
    // Rows written to the copy never reach the template, which stays at 0.
    EXPECT_EQ(db::scalar("select count(*) from dummytest").toInt(), 0);
    // A slot that is not a plain suffix is refused with db::Error rather than joined into the
    // table name.
    EXPECT_THROW(db::workTable("dummytest", "3; drop table Log"), db::Error);
}

// Rows written in bulk come back as given, in the order given, past the
// size of one insert, with texts the server's array form has to quote.
TEST_F(DatabaseTest, RowsWrittenInBulkKeepTheirValuesAndOrder)
{
    db::execute("create table bulktest (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT COLLATE NOCASE, amount REAL, "
                "day DATE)");
    // A null QString() and an empty "" must come back distinct, and the word NULL must stay text.
    const QStringList texts{"a \"quoted\", {braced}", "back\\slash\\", "NULL", "", QString(), "\u00dcn\u00efc\u00f6d\u00e9 \u2013 ok",
                            "'single'", "  spaced  "};
    // 1e15 + 0.5 and 2.0 / 3.0 check that no digits are lost; QVariant() is a null amount.
    const QVariantList amounts{0.1, -1234567.89, 1e15 + 0.5, QVariant(), 2.0 / 3.0};
    QList<QVariantList> rows;
    // Cycles of 8 texts, 5 amounts and 7 days vary the combinations over 250 rows; 2024-02-29 plus
    // up to 249 days crosses several month ends.
    for (int i = 0; i < 250; ++i)
        rows.append({texts.at(i % texts.size()), amounts.at(i % amounts.size()),
                     i % 7 == 3 ? QVariant() : QVariant(QDate(2024, 2, 29).addDays(i))});
    db::Transaction tx;
    // Column names and server type names are given as parallel lists, in the order of each row's
    // values.
    db::insertRows("bulktest", {"name", "amount", "day"}, {"text", "double precision", "date"}, rows);
    tx.commit();
    // Ordering by the autoincrement id gives back insertion order, which the per-row comparison
    // below relies on.
    const QList<QSqlRecord> back = db::rows("select name, amount, day from bulktest order by id");
    ASSERT_EQ(back.size(), rows.size());
    for (int i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(i);
        const QString name = texts.at(i % texts.size());
        // Nullness is checked on its own because a null text and an empty text both give an empty
        // toString().
        EXPECT_EQ(back[i].value(0).isNull(), name.isNull());
        EXPECT_EQ(back[i].value(0).toString(), name);
        const QVariant amount = amounts.at(i % amounts.size());
        EXPECT_EQ(back[i].value(1).isNull(), amount.isNull());
        // Exact equality: the REAL column must return the very double written; a null amount reads
        // as 0.0 on both sides.
        EXPECT_EQ(back[i].value(1).toDouble(), amount.toDouble());
        EXPECT_EQ(back[i].value(2).isNull(), i % 7 == 3);
        // Dates go through db::toDate so the check holds whatever form the engine returns the
        // column in.
        if (i % 7 != 3) EXPECT_EQ(db::toDate(back[i].value(2)), QDate(2024, 2, 29).addDays(i));
    }
}

TEST_F(DatabaseTest, StartingAgainAddsNothingTwice)
{
    const int settings = db::scalar("select count(*) from dbproperties").toInt();
    const int symbols = db::scalar("select count(*) from tblsymbol").toInt();
    // A stored setting is changed first; the last check shows the second start keeps it instead of
    // writing its default again.
    db::execute("update dbproperties set properties = '0' where field = 'Setting'");
    core::startDatabase();
    EXPECT_EQ(db::scalar("select count(*) from dbproperties").toInt(), settings);
    EXPECT_EQ(db::scalar("select count(*) from tblsymbol").toInt(), symbols);
    // Each of these stays at one after the second start, so seeding does not add another default
    // row on every start.
    EXPECT_EQ(db::scalar("select count(*) from masteroutlet where defaultaktif = -1").toInt(), 1);
    EXPECT_EQ(db::scalar("select count(*) from formatnota where flag <> 0").toInt(), 1);
    EXPECT_EQ(db::scalar("select count(*) from themes where status <> 0").toInt(), 1);
    EXPECT_EQ(db::scalar("select count(*) from ACcTproperties").toInt(), 7);
    EXPECT_EQ(db::scalar("select properties from dbproperties where field = 'Setting'").toString(), "0");
    // The SQLite file is only checked when the tests are not running against the server.
    if (!testsupport::onServer()) EXPECT_TRUE(QFile::exists(db::programPath("dbRIROREV.sqlite")));
}

}  // namespace

namespace {

TEST_F(DatabaseTest, AUnitEndsOnItsConnectionEvenWhenTheDataLinkFileIsGone)
{
    const QString link = db::programPath("conString.udl");
    QFile f(link);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    f.close();
    // Writes the saved bytes back so the statements after each unit find the file again.
    auto restore = [&] {
        QFile back(link);
        ASSERT_TRUE(back.open(QIODevice::WriteOnly));
        back.write(content);
    };
    {
        db::Transaction tx;
        db::execute("insert into Log (notes) values ('x')");
        // The link file is removed while the unit is still open.
        QFile::remove(db::programPath("conString.udl"));
        // Unwinding must roll back without reading the file (and without throwing).
    }
    EXPECT_FALSE(db::Transaction::active());
    restore();
    // 0: the unit was left without a commit, so 'x' was rolled back.
    EXPECT_EQ(db::scalar("select count(*) from Log").toInt(), 0);
    {
        db::Transaction tx;
        db::execute("insert into Log (notes) values ('y')");
        QFile::remove(db::programPath("conString.udl"));
        // The commit also has to work without the file, so 'y' is stored and the count is 1.
        tx.commit();
    }
    restore();
    EXPECT_EQ(db::scalar("select count(*) from Log").toInt(), 1);
}

}  // namespace

namespace {

TEST_F(DatabaseTest, AStatementWithTooFewValuesIsRefusedNotRunWithOldOnes)
{
    const QString sql = "select count(*) from dbproperties where field = ?";
    // With its one value bound the statement runs and finds the Setting row.
    EXPECT_EQ(db::scalar(sql, {"Setting"}).toInt(), 1);
    // Run again with no values it throws instead of reusing the value bound on the previous call.
    EXPECT_THROW(db::scalar(sql), db::Error);
    // Two placeholders with one value: refused before it runs.
    EXPECT_THROW(db::execute("update Log set notes = ? where id = ?", {"x"}), db::Error);
}

}  // namespace

namespace {

TEST_F(DatabaseTest, ValuesComeBackAsTheyWereBound)
{
    db::execute("create table typetest (id INTEGER PRIMARY KEY AUTOINCREMENT, t TEXT, n DOUBLE PRECISION, i BIGINT)");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a whole number that passed
    // through a double would come back changed.
    const struct {
        QVariant text, number, whole;
    } cases[] = {
        {QString(), QVariant(), QVariant()},                  // nulls
        {QString(""), 0.0, qint64(0)},                        // an empty text is not a null
        {QString("Kué 'x'"), 1234.56, qint64(9007199254740993)},
        {QStringLiteral("2025-01-15"), -0.01, int(-1)},       // a Yes/No
    };
    for (const auto &c : cases) {
        // db::insert returns the new row's id, used to read back just that row.
        const qint64 id = db::insert("insert into typetest (t, n, i) values (?, ?, ?)", {c.text, c.number, c.whole});
        const auto r = db::rows("select t, n, i from typetest where id = ?", {id});
        ASSERT_EQ(r.size(), 1);
        const QSqlRecord &row = r.first();
        // QSqlRecord looks field names up without regard to letter case, so "T" reaches column t.
        EXPECT_EQ(row.value("T").isNull(), c.text.toString().isNull()) << qPrintable(c.text.toString());
        EXPECT_EQ(row.value("t").toString(), c.text.toString());
        // A number bound as an invalid QVariant must come back null; 0.0 must not.
        EXPECT_EQ(row.value(1).isNull(), !c.number.isValid());
        EXPECT_DOUBLE_EQ(row.value("n").toDouble(), c.number.toDouble());
        EXPECT_EQ(row.value("i").toLongLong(), c.whole.toLongLong());
        // On SQLite a non-null BIGINT must come back as qint64, not as a double or an int.
        if (db::engine() == db::Engine::SQLite && !row.value("i").isNull())
            EXPECT_EQ(row.value("i").typeId(), QMetaType::LongLong);
    }
    // Only the first case bound a null text; the empty text in the second is stored as '' and does
    // not count.
    EXPECT_EQ(db::scalar("select count(*) from typetest where t is null").toInt(), 1);
    // With no matching row scalar returns an invalid QVariant.
    EXPECT_FALSE(db::scalar("select t from typetest where id = 0").isValid());  // no row
    // execute returns the number of rows it changed: the three rows with a non-null text.
    EXPECT_EQ(db::execute("update typetest set n = n + ? where t is not null", {1.0}), 3);
}

// A list keeps its rows packed; each value must come back as the engine gave
// it: kind, sign, every digit and byte, whatever size it was packed to.
TEST_F(DatabaseTest, ListRowsKeepEveryValueAsRead)
{
    db::execute("create table keptcells (id INTEGER PRIMARY KEY AUTOINCREMENT, t TEXT, n DOUBLE PRECISION, i BIGINT)");
    // Values on both sides of the 8-, 16- and 32-bit limits and both 64-bit ends, so each packed
    // width meets its edge.
    const QList<qint64> wholes{0, 1, -1, 127, 128, -128, -129, 32767, -32768, 65536, 2147483648LL, -2147483649LL,
                               9007199254740993LL, std::numeric_limits<qint64>::max(),
                               std::numeric_limits<qint64>::min()};
    // -0.0 must keep its sign bit; 8.9e15 and 9.1e15 lie on either side of 2^53.
    const QList<double> reals{0.0, -0.0, 150000.0, -2500.0, 1234.56, 0.1, 1e300, -1e-300, 8.9e15, 9.1e15, -255.0};
    // Texts of 0, 1, 30, 31 and over 300 characters, with a null kept apart from an empty one.
    const QList<QString> texts{QString(), QString(""), QStringLiteral("a"), QString(30, QChar('x')),
                               QString(31, QChar('y')), QString(300, QChar(0x00e9)) + QStringLiteral(" Kué")};
    // One row per whole number, 15 rows; the reals and texts repeat by index.
    const int rows = int(wholes.size());
    for (int r = 0; r < rows; ++r)
        db::execute("insert into keptcells (t, n, i) values (?, ?, ?)",
                    {texts[r % texts.size()], reals[r % reals.size()], wholes[r]});

    db::CellStore store;
    QList<QVariant> read;
    db::CellStore::Mark half;
    // The trailing null column gives every row a fourth cell that is always null.
    db::eachCell("select t, n, i, null from keptcells order by id", {}, [&](const db::Cells &row) {
        // Taken before the third row is appended, after 8 cells, so the store can later be cut
        // back to the first two rows.
        if (read.size() == 8) half = store.mark();
        for (int c = 0; c < 4; ++c) read << row.value(c);
        // append copies the row's 4 cells into the store; read keeps the same values as QVariants
        // for comparison.
        store.append(row, 4);
        return true;
    });
    // 15 rows of 4 cells make 60.
    ASSERT_EQ(store.size(), rows * 4);
    const auto same = [&](qsizetype cell) {
        const QVariant kept = store.value(cell), was = read.at(cell);
        EXPECT_EQ(kept.typeId(), was.typeId()) << cell;
        EXPECT_EQ(kept.isNull(), was.isNull()) << cell;
        EXPECT_EQ(kept, was) << cell << qPrintable(was.toString());
        // As doubles -0.0 equals 0.0, so the sign bit is compared on its own.
        if (was.typeId() == QMetaType::Double) EXPECT_EQ(std::signbit(kept.toDouble()), std::signbit(was.toDouble())) << cell;
    };
    for (qsizetype cell = 0; cell < store.size(); ++cell) same(cell);
    // A failed read drops what it appended; rows appended after it are whole.
    store.truncate(half);
    ASSERT_EQ(store.size(), 8);
    // Read in reverse id order; each row overwrites read at the store's next cells, so read and
    // store stay aligned.
    db::eachCell("select t, n, i, null from keptcells order by id desc", {}, [&](const db::Cells &row) {
        for (int c = 0; c < 4; ++c) read[store.size() + c] = row.value(c);
        store.append(row, 4);
        // Returns false once the store holds 16 cells, which stops the read after two more rows.
        return store.size() < 16;
    });
    for (qsizetype cell = 0; cell < store.size(); ++cell) same(cell);
}

// A list's rows are read while its reader runs other statements (a look-up,
// a write, another list): none of the rows is lost, on either engine, and a
// reader that stops early leaves the connection ready for the next one.
TEST_F(DatabaseTest, AListReadGoesOnWhileItsReaderRunsOtherStatements)
{
    db::execute("create table readrows (id INTEGER PRIMARY KEY AUTOINCREMENT, n INTEGER)");
    db::execute("create table readnotes (id INTEGER PRIMARY KEY AUTOINCREMENT, n INTEGER)");
    const int rows = 3000;
    {
        db::Transaction tx;
        for (int i = 1; i <= rows; ++i) db::execute("insert into readrows (n) values (?)", {i});
        tx.commit();
    }
    qint64 seen = 0, sum = 0, inner = 0;
    db::eachCell("select n from readrows order by n", {}, [&](const db::Cells &row) {
        ++seen;
        sum += row.value(0).toLongLong();
        // At the second row the callback runs a count, an insert and a nested list read on the
        // same connection.
        if (seen == 2) {
            EXPECT_EQ(db::scalar("select count(*) from readrows").toInt(), rows);
            db::execute("insert into readnotes (n) values (?)", {row.value(0)});
            db::eachCell("select n from readrows where n <= 5 order by n", {}, [&](const db::Cells &r) {
                inner += r.value(0).toLongLong();
                return true;
            });
        }
        return true;
    });
    EXPECT_EQ(seen, rows);
    // The sum of 1 to 3000 is 4500500; any lost or repeated row would change it.
    EXPECT_EQ(sum, qint64(rows) * (rows + 1) / 2);
    // 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_EQ(inner, 15);
    // The note holds the value of the row being read when it was written, 2.
    EXPECT_EQ(db::scalar("select n from readnotes").toInt(), 2);

    int first = 0;
    db::eachCell("select n from readrows order by n", {}, [&](const db::Cells &row) {
        first = row.value(0).toInt();
        // Returning false stops the read after the first row.
        return false;
    });
    EXPECT_EQ(first, 1);
    // A statement after the early stop still runs and sees every row.
    EXPECT_EQ(db::scalar("select max(n) from readrows").toInt(), rows);
}

TEST_F(DatabaseTest, AStoredDateReadsInEachFormItIsWrittenIn)
{
    // Date texts in plain, date-time, padded T and month/day/year forms give their day; impossible
    // days, bad digits and non-ASCII digits give an invalid QDate; QDate and QDateTime pass
    // through as their date.
    const struct {
        QVariant stored;
        QDate date;
    } cases[] = {
        {QStringLiteral("2026-12-14"), QDate(2026, 12, 14)},
        {QStringLiteral("2024-02-29 10:15:00"), QDate(2024, 2, 29)},
        {QStringLiteral(" 2026-01-05T00:00:00 "), QDate(2026, 1, 5)},
        {QStringLiteral("12/14/2026"), QDate(2026, 12, 14)},
        {QStringLiteral("2023-02-29"), QDate()},  // no such day
        {QStringLiteral("2026-13-01"), QDate()},
        {QStringLiteral("2026-1x-01"), QDate()},
        {QString::fromUtf8("\u0662\u0660\u0662\u0666-12-14"), QDate()},  // digits of another script
        {QString(), QDate()},
        {QDate(2025, 3, 1), QDate(2025, 3, 1)},
        {QDateTime(QDate(2025, 3, 1), QTime(23, 59)), QDate(2025, 3, 1)},
    };
    for (const auto &c : cases) EXPECT_EQ(db::toDate(c.stored), c.date) << qPrintable(c.stored.toString());
}

TEST_F(DatabaseTest, AWorkTableIsMadeAgainWhenItsCreationWasUndoneOrItWasDropped)
{
    db::execute("create table dummykept (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)");
    // Made inside a unit that is rolled back: the table is gone with the unit.
    try {
        db::Transaction tx;
        EXPECT_EQ(db::workTable("dummykept", "4"), "dummykept4");
        db::execute("insert into nosuchtable values (1)");
        tx.commit();
    } catch (const db::Error &) {
    }
    // Asked again after the rollback, workTable returns the name and the insert that follows finds
    // the table, so it was made again.
    EXPECT_EQ(db::workTable("dummykept", "4"), "dummykept4");
    db::execute("insert into " + db::workTable("dummykept", "4") + " (name) values ('a')");
    // Dropped behind the helpers' back (a typed statement): one failure, then it is made again.
    QSqlQuery(db::connection()).exec("drop table dummykept4");
    // workTable returns the name without making the table again, so this first insert fails with
    // db::Error.
    EXPECT_THROW(db::execute("insert into " + db::workTable("dummykept", "4") + " (name) values ('b')"), db::Error);
    // After that failure the next workTable call makes the table again; only 'c' is stored.
    db::execute("insert into " + db::workTable("dummykept", "4") + " (name) values ('c')");
    EXPECT_EQ(db::scalar("select name from dummykept4").toString(), "c");
}

}  // namespace
