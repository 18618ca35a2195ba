// Failures a workstation meets on the database server.
#include "commitcutter.h"
#include "core/startup.h"
#include "fixture.h"
#include "items/itemstore.h"
#include "platform/db/cellstore.h"
#include "platform/db/database.h"
#include "startsupport.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cmath>

namespace {

class ServerTest : public AppFixture {
protected:
    void SetUp() override
    {
        if (!testsupport::onServer()) GTEST_SKIP() << "needs the database server";
        AppFixture::SetUp();
    }
    QString link()
    {
        QFile f(db::programPath("conString.udl"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll()).trimmed().split('\n').last();
    }
    static void writeLink(const QString &line) { writeDataLink(("[oledb]\n" + line + "\n").toUtf8()); }
};

TEST_F(ServerTest, ConnectionFailuresAreExplainedWithoutThePassword)
{
    const QString good = link();
    QString host = good;
    host.replace(QRegularExpression("Data Source=[^;]*"), "Data Source=127.0.0.1:1");
    QString catalog = good;
    catalog.replace(QRegularExpression("Initial Catalog=[^;]*"), "Initial Catalog=nosuchshop");
    const struct {
        QString line;
        QString expectedPart;
    } cases[] = {
        {good + ";Password=Salah#Sekali", "user atau password salah"},
        {host + ";Password=Salah#Sekali", "tidak bisa dihubungi"},
        {catalog, "Buat dahulu database kosong"},
    };
    for (const auto &c : cases) {
        writeLink(c.line);
        const QString error = startError();
        EXPECT_TRUE(error.contains(c.expectedPart)) << error.toStdString();
        EXPECT_FALSE(error.contains("Salah#Sekali")) << error.toStdString();
    }
    writeLink(good);
    EXPECT_EQ(startError(), QString());
}

TEST_F(ServerTest, AConnectionLostInASaveLeavesNothingAndTheNextOperationReconnects)
{
    testsupport::loginAs(1);  // the item is saved by a user who holds the right
    const qint64 backend = db::scalar("select pg_backend_pid()").toLongLong();
    items::ItemValues v;
    v.itemname = "PUTUS";
    v.category = "BARANG";
    v.unit = "PCS";
    v.qty = 5;
    v.cost = 1000;
    QString error;
    try {
        db::Transaction tx;
        db::execute("insert into Log (notes) values ('sebelum putus')");
        // The server ends this workstation's connection in the middle of the save.
        QSqlDatabase admin = QSqlDatabase::database("norvtest-admin");
        QSqlQuery kill(admin);
        kill.prepare("select pg_terminate_backend(?)");
        kill.addBindValue(backend);
        ASSERT_TRUE(kill.exec());
        items::insertItem(v, "ADMIN");
        tx.commit();
    } catch (const db::Error &e) {
        error = e.text();
    }
    EXPECT_TRUE(error.contains("terputus")) << error.toStdString();
    EXPECT_FALSE(db::Transaction::active());
    EXPECT_EQ(db::scalar("select count(*) from Log where notes = 'sebelum putus'").toInt(), 0);
    EXPECT_EQ(db::scalar("select count(*) from inventory where itemname = 'PUTUS'").toInt(), 0);
    EXPECT_NE(db::scalar("select pg_backend_pid()").toLongLong(), backend);
    // The same save goes through on the new connection.
    EXPECT_GT(items::insertItem(v, "ADMIN"), 0);
}

// A save whose COMMIT answer is lost with the connection: the program says
// what became of it, and the row is there exactly as often as it says.
TEST_F(ServerTest, ASaveCutOffDuringItsCommitTellsWhetherItWasStored)
{
    using Cut = CommitCutter::Cut;
    const struct {
        const char *name;
        Cut cut;
        bool serverGone;     // no connection is taken after the cut
        const char *said;    // part of the error, none when the save goes on as stored
        int stored;
    } cases[] = {
        {"cut after the server took the commit", Cut::AfterCommit, false, nullptr, 1},
        {"cut before the commit reached the server", Cut::BeforeCommit, false, "tidak tersimpan; coba lagi", 0},
        {"server out of reach after the cut", Cut::AfterCommit, true, "mungkin sudah tersimpan", 1},
    };
    const QString direct = link();
    const QString socket =
        qEnvironmentVariable("NORV_TEST_PGHOST") + "/.s.PGSQL." + qEnvironmentVariable("NORV_TEST_PGPORT");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CommitCutter cutter(socket);
        QString relayed = direct;
        relayed.replace(QRegularExpression("Data Source=[^;]*"),
                        QStringLiteral("Data Source=127.0.0.1:%1").arg(cutter.port()));
        writeLink(relayed);
        // The connection goes through the relay before it is armed.
        ASSERT_EQ(db::scalar("select count(*) from Log where notes = ?", {QString(c.name)}).toInt(), 0);
        cutter.arm(c.cut, c.serverGone);
        QString error;
        try {
            db::Transaction tx;
            db::execute("insert into Log (notes) values (?)", {QString(c.name)});
            tx.commit();
        } catch (const db::Error &e) {
            error = e.text();
        }
        if (c.said)
            EXPECT_TRUE(error.contains(c.said)) << error.toStdString();
        else
            EXPECT_EQ(error, QString());
        if (c.stored) EXPECT_FALSE(error.contains("tidak tersimpan")) << error.toStdString();
        EXPECT_FALSE(db::Transaction::active());
        // A stored save goes on on the new connection, as after any save.
        if (!c.serverGone)
            EXPECT_EQ(db::scalar("select count(*) from Log where notes = ?", {QString(c.name)}).toInt(), c.stored);
        writeLink(direct);
        EXPECT_EQ(db::scalar("select count(*) from Log where notes = ?", {QString(c.name)}).toInt(), c.stored);
    }
}

// Each save leaves one token, nested units included; tokens older than two
// days go at a connection's first save.
TEST_F(ServerTest, EverySaveLeavesOneTokenAndOldOnesAreCleared)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    db::execute("delete from savetoken");
    db::execute("insert into savetoken (token, madeat) values ('lama', ?)", {now - 3 * 86400});
    db::execute("insert into savetoken (token, madeat) values ('kemarin', ?)", {now - 86400});
    db::closeConnection();
    {
        db::Transaction outer;
        {
            db::Transaction inner;
            db::execute("insert into Log (notes) values ('bertoken')");
            inner.commit();
        }
        outer.commit();
    }
    {
        db::Transaction tx;
        tx.commit();
    }
    EXPECT_FALSE(db::exists("select 1 from savetoken where token = 'lama'"));
    EXPECT_TRUE(db::exists("select 1 from savetoken where token = 'kemarin'"));
    EXPECT_EQ(db::scalar("select count(*) from savetoken where token <> 'kemarin'").toInt(), 2);
    // A unit that rolls back leaves none.
    { db::Transaction tx; }
    EXPECT_EQ(db::scalar("select count(*) from savetoken").toInt(), 3);
}

TEST_F(ServerTest, AmountsKeepTheirCentsExactly)
{
    const double amounts[] = {0.01, 0.1, 1.015, 123456789.99, 9999999999999.99, -0.07, 1e15};
    for (double a : amounts) {
        const qint64 id = db::insert("insert into kasakun (codeacct, saldoakhir) values ('X', ?)", {a});
        EXPECT_EQ(db::scalar("select saldoakhir from kasakun where id = ?", {id}).toDouble(), a);
    }
}

// A statement that rounds its sums may still be planned with the server's
// parallel workers: the rounding is marked safe for them.
TEST_F(ServerTest, RoundingLeavesTheServersParallelPlansOpen)
{
    EXPECT_EQ(db::scalar("select proparallel from pg_proc where proname = 'round' and pronargs = 2 and "
                         "prorettype = cast('float8' as regtype)")
                  .toString(),
              "s");
}

// A list reads the server's rows through its client library: each value
// comes back as the statement helpers give it (a 64-bit whole number as a
// signed one), and a failure in the middle of the rows is said and leaves
// the connection ready.
TEST_F(ServerTest, ListValuesComeBackAsTheStatementHelpersGiveThem)
{
    const QString sql = "select cast(7 as integer) as i4, cast(-3 as smallint) as i2, cast(5000000000 as bigint) as "
                        "i8, cast(-9 as bigint) as neg, true as yes, false as no, cast(12.50 as numeric) as num, "
                        "cast(0.1 as double precision) as dbl, cast('NaN' as double precision) as nan, "
                        "cast('2026-01-31' as date) as day, cast('2026-01-31 10:11:12.345' as timestamp) as moment, "
                        "cast('10:11:12' as time) as clock, cast('Kué ''x''?' as text) as txt, cast('' as text) as "
                        "empty, cast('ab' as bytea) as bytes, cast(null as date) as noday, cast(null as integer) as "
                        "noi4, cast(null as bigint) as noi8, cast(null as text) as notext, cast(? as text) as bound, "
                        "cast(? as integer) + 1 as boundnumber, cast(? as date) as boundday";
    const QVariantList params{QStringLiteral("a\\b 'c'"), 41, QDate(2026, 2, 28)};
    const QSqlRecord expected = db::rows(sql, params).value(0);
    ASSERT_EQ(expected.count(), 22);
    QList<QVariant> listed;
    db::CellStore store;
    db::eachCell(sql, params, [&](const db::Cells &row) {
        for (int c = 0; c < expected.count(); ++c) listed << row.value(c);
        store.append(row, expected.count());
        return true;
    });
    ASSERT_EQ(listed.size(), expected.count());
    for (int c = 0; c < expected.count(); ++c) {
        SCOPED_TRACE(expected.fieldName(c).toStdString());
        const QVariant want = expected.value(c);
        for (const QVariant &got : {listed.at(c), store.value(c)}) {
            EXPECT_EQ(got.isNull(), want.isNull());
            if (want.typeId() == QMetaType::ULongLong || want.typeId() == QMetaType::LongLong) {
                EXPECT_EQ(got.typeId(), QMetaType::LongLong);
                EXPECT_EQ(got.toLongLong(), want.toLongLong());
            } else if (want.typeId() == QMetaType::Double && std::isnan(want.toDouble())) {
                EXPECT_TRUE(std::isnan(got.toDouble()));
            } else {
                EXPECT_EQ(got.typeId(), want.typeId());
                EXPECT_EQ(got, want) << qPrintable(want.toString());
            }
        }
    }

    int seen = 0;
    QString error;
    try {
        db::eachCell("select 10 / (3 - g) from generate_series(1, 5) g", {}, [&](const db::Cells &) {
            ++seen;
            return true;
        });
    } catch (const db::Error &e) {
        error = e.text();
    }
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(error.contains("division by zero")) << error.toStdString();
    EXPECT_EQ(db::scalar("select count(*) from generate_series(1, 4)").toInt(), 4);
}

// The server ends the connection while a long list's rows come in: the list
// says the connection broke, and the next read connects afresh.
TEST_F(ServerTest, AConnectionLostWhileAListReadsIsSaidAndTheNextReadReconnects)
{
    const qint64 backend = db::scalar("select pg_backend_pid()").toLongLong();
    int seen = 0;
    QString error;
    try {
        db::eachCell("select g, repeat('x', 200) from generate_series(1, 200000) g", {}, [&](const db::Cells &) {
            if (++seen == 1) {
                QSqlQuery kill(QSqlDatabase::database("norvtest-admin"));
                kill.prepare("select pg_terminate_backend(?)");
                kill.addBindValue(backend);
                EXPECT_TRUE(kill.exec());
            }
            return true;
        });
    } catch (const db::Error &e) {
        error = e.text();
    }
    EXPECT_LT(seen, 200000);
    EXPECT_TRUE(error.contains("terputus")) << error.toStdString();
    EXPECT_NE(db::scalar("select pg_backend_pid()").toLongLong(), backend);
    EXPECT_EQ(db::scalar("select count(*) from generate_series(1, 3)").toInt(), 3);
}

}  // namespace

namespace {

// Rows that come with their own ids, and work tables sharing their template's
// counter, never make a later insert collide, start after start.
TEST_F(ServerTest, CountersStayPastEveryRowAcrossStarts)
{
    const QString work = db::workTable("dummyinoutitem", "4");
    for (int start = 0; start < 3; ++start) {
        db::insert("insert into " + work + " (itemid) values (1)");
        EXPECT_GT(db::insert("insert into employee (empname) values ('Baru')"), 1);
        EXPECT_EQ(startError(), QString());
    }
    EXPECT_EQ(db::scalar("select count(distinct id) from " + work).toInt(), 3);
}

}  // namespace
