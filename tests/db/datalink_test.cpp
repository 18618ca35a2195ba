/*
 * Checks how the data link file conString.udl is read and how start-up failures are reported. Each
 * test rewrites the file with writeDataLink or damages the database, then calls startError or
 * db::getConString. The checks cover rereading a changed file, the wording and cleanliness of
 * error messages, a leftover half-written temporary file, four first starts at once on one folder,
 * and a broken SQLite file or folder.
 */
#include "core/startup.h"
#include "fixture.h"
#include "platform/db/database.h"
#include "startsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class DataLinkTest : public AppFixture {};

TEST_F(DataLinkTest, AChangedFileIsReadAgainAnUnchangedOneIsNot)
{
    // getConString returns the line that follows [oledb].
    const QString first = db::getConString();
    writeDataLink("[oledb]\nProvider=SQLite;Data Source=other.sqlite\n");
    EXPECT_EQ(db::getConString(), "Provider=SQLite;Data Source=other.sqlite");
    // Same size, new content: still seen.
    writeDataLink("[oledb]\nProvider=SQLite;Data Source=ather.sqlite\n");
    // Same byte count as the previous content with one letter changed, so a size check alone would
    // not show the change.
    EXPECT_EQ(db::getConString(), "Provider=SQLite;Data Source=ather.sqlite");
    EXPECT_NE(first, db::getConString());
}

TEST_F(DataLinkTest, BrokenDataLinksAreExplainedWithoutPasswordsOrGarbage)
{
    // Each case pairs file content with text the start error must contain; several carry
    // Password=Rahasia99, which must never appear in the message.
    const struct {
        QByteArray content;
        QString expectedPart;
    } cases[] = {
        {"", "baris terakhirnya kosong"},
        {"[oledb]\nProvider=SQLite;Data Source=x.sqlite\n\n", "baris terakhirnya kosong"},
        {QByteArray("\x00\x01\x02\xff\xfe\x00garbage", 14), "bukan teks"},
        {"Provider=Jet;Data Source=x.mdb;Password=Rahasia99", "tidak dikenal"},
        {"Provider=SQLite", "Data Source"},
        {"Provider=PostgreSQL;Data Source=db.local;User ID=kasir;Password=Rahasia99", "Initial Catalog"},
        {"Provider=PostgreSQL;Data Source=db.local:99999;Initial Catalog=toko;Password=Rahasia99", "port"},
        {"Provider=SQLite;Data Source=x.sqlite;Lock Timeout=lama;Password=Rahasia99", "Lock Timeout"},
        {"Provider=SQLite;Data Source=x.sqlite;Idle Transaction Timeout=0", "Idle Transaction Timeout"},
    };
    for (const auto &c : cases) {
        writeDataLink(c.content);
        const QString error = startError();
        EXPECT_TRUE(error.contains(c.expectedPart)) << error.toStdString();
        EXPECT_FALSE(error.contains("Rahasia99")) << error.toStdString();
        // Every character must be printable or space, so bytes from the binary case are not
        // echoed.
        for (QChar ch : error) EXPECT_TRUE(ch.isPrint() || ch.isSpace()) << error.toStdString();
    }
}

TEST_F(DataLinkTest, AWriteCutShortLeavesAProgramThatStarts)
{
    // A kill between writing and renaming leaves only the temporary file.
    QFile::remove(db::programPath("conString.udl"));
    // Only a half-written temporary file is left beside the removed link; start must ignore it and
    // use the default connection string.
    QFile stray(db::programPath("conString.udl.Ab12Cd"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write("[oledb]\nProvi");
    stray.close();
    // An empty string from startError means the start succeeded.
    EXPECT_EQ(startError(), QString());
    EXPECT_EQ(db::getConString(), db::defaultConString());
}

TEST_F(DataLinkTest, ProgramsStartingTogetherOnAnEmptyFolderAllStart)
{
    QTemporaryDir folder;
    QList<QProcess *> programs;
    // Four worker processes start at once on the same empty folder, and each must exit with 0.
    for (int i = 0; i < 4; ++i) {
        auto *p = new QProcess;
        p->start(QStringLiteral(NORV_WORKER), {folder.path(), QStringLiteral("start")});
        programs << p;
    }
    for (QProcess *p : programs) {
        // Waits up to 120 seconds for each process.
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        delete p;
    }
    // Points this process at that folder; one default outlet and one employee with id 1 show the
    // setup took effect once.
    db::setProgramFolder(folder.path());
    EXPECT_EQ(db::getConString(), db::defaultConString());
    EXPECT_EQ(db::scalar("select count(*) from masteroutlet where defaultaktif = -1").toInt(), 1);
    EXPECT_EQ(db::scalar("select count(*) from employee where id = 1").toInt(), 1);
}

TEST_F(DataLinkTest, StartUpFailuresSayTheCauseInWords)
{
    if (testsupport::onServer()) GTEST_SKIP() << "failures of a database file";
    const QString file = db::programPath("dbRIROREV.sqlite");
    db::closeConnection();
    // Not a database at all.
    {
        QFile::remove(file);
        QFile::remove(file + "-wal");
        QFile::remove(file + "-shm");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 8192 bytes of 'x' take the place of the database, after its -wal and -shm files are
        // removed.
        f.write(QByteArray(8192, 'x'));
    }
    QString error = startError();
    EXPECT_TRUE(error.contains("bukan file database")) << error.toStdString();
    EXPECT_FALSE(error.contains("PRAGMA"));
    // A folder that is not there.
    writeDataLink("[oledb]\nProvider=SQLite;Data Source=/nonexistent-folder/x/db.sqlite\n");
    error = startError();
    EXPECT_TRUE(error.contains("tidak bisa dibuka atau dibuat")) << error.toStdString();
}

}  // namespace
