/*
 * Drives the backup window and the backup-name helpers against the test database that AdminTest
 * sets up. Names are checked through the plain functions first. The window tests then click its
 * buttons with queued answers to its confirmation and read the files that land in
 * admin::backupFolder(). A finished SQLite copy is opened on a connection of its own, so the live
 * connection is untouched; on the server engine the copy is checked by its dump header instead.
 * Failures are injected with failNextBackup, or on the server by hiding the dump tool from PATH.
 */
#include "admin/backup.h"
#include "admin/setbackupdata.h"
#include "admintest.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace {

class BackupTest : public AdminTest {
protected:
    QString backupPath(const QString &name) { return QDir(admin::backupFolder()).filePath(name); }
    // The rows of a table in a backup: the copy opened as a database of its own.
    int rowsInCopy(const QString &file, const QString &table)
    {
        // Stays -1 when the copy cannot be opened or the count fails, a value no real row count
        // can equal.
        int n = -1;
        {
            // The inner block ends the copy and query handles before removeDatabase, because Qt
            // warns when a connection is removed while still in use.
            QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "backupcopy");
            copy.setDatabaseName(file);
            if (copy.open()) {
                QSqlQuery q(copy);
                if (q.exec("select count(*) from " + table) && q.next()) n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase("backupcopy");
        return n;
    }
};

TEST_F(BackupTest, NamesOfTheDayAndPlainNames)
{
    // The default name is the day without a leading zero, the three-letter month and a two-digit
    // year: 3 Feb 2015 gives 3Feb15.
    EXPECT_EQ(setbackupdata::defaultName(QDate(2015, 2, 3)), "DatabaseRIROREV_3Feb15");
    EXPECT_EQ(setbackupdata::defaultName(QDate(2015, 12, 25)), "DatabaseRIROREV_25Dec15");
    // A name is plain unless it is empty or holds a slash, a backslash, any ".." (also inside, as
    // in x..y) or a control character; a lone space passes.
    const struct { const char *name; bool plain; } names[] = {
        {"Jan", true}, {" ", true}, {"a.sqlite", true}, {"", false}, {"a/b", false}, {"a\\b", false},
        {"..", false}, {"x..y", false}, {"tab\there", false}, {"nl\n", false}};
    for (const auto &c : names) EXPECT_EQ(admin::plainBackupName(c.name), c.plain) << c.name;
}

// "Backup" refuses an empty or unsafe name, asks, then writes "ba" + name
// into the backup folder (made when missing) and closes; the copy is a
// database with the same rows.
TEST_F(BackupTest, BackupButtonWritesTheNamedCopy)
{
    auto *w = open<setbackupdata>("setbackupdata");
    // The default follows the fixed today of AdminTest, 15 Jun 2024.
    EXPECT_EQ(w->backupText->text(), "DatabaseRIROREV_15Jun24");
    // The folder is absent at first, so the backup itself must create it.
    EXPECT_FALSE(QDir(admin::backupFolder()).exists());
    const struct { const char *name; const char *message; } refused[] = {
        {"", "Nama file backup harus diisi!"},
        {"../luar", "Nama file backup tidak boleh memuat / \\ .. atau karakter kontrol!"}};
    for (const auto &c : refused) {
        messages->clear();
        w->backupText->setText(c.name);
        w->backupbtn->click();
        EXPECT_EQ(messages->texts(), QStringList{c.message});
    }
    w->backupText->setText("Jan");
    messages->clear();
    // The queued false declines the confirmation: nothing is written and the window stays loaded.
    messages->answers = {false};
    w->backupbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Yakin Backup Database?"});
    EXPECT_EQ(ui::loaded("setbackupdata"), w);

    // The row is added after the window opened, so a matching count proves the copy holds current
    // data.
    db::execute("insert into customers (custcode, custname) values ('B1', 'Backup')");
    messages->clear();
    // No answer is queued for this click, and the confirmation goes through.
    w->backupbtn->click();
    const QString file = backupPath("baJan" + admin::backupExtension());
    ASSERT_TRUE(QFile::exists(file)) << messages->texts().join("|").toStdString();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Backup Database?", "Backup Database telah dilakukan\nDatabase Path : " +
                                                                            QDir::toNativeSeparators(admin::backupFolder())}));
    EXPECT_EQ(ui::loaded("setbackupdata"), nullptr);
    // Exactly one file, hidden ones included, so no temporary or partial file stays beside the
    // copy.
    EXPECT_EQ(QDir(admin::backupFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // Readable by its owner only, in a folder only its owner enters.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The user bits are masked out because Qt reports them for the current user, who owns the
    // file; what is left must be owner read and write only.
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), owner);
    EXPECT_EQ(QFile::permissions(admin::backupFolder()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                             QFileDevice::ExeUser),
              owner | QFileDevice::ExeOwner);
    if (testsupport::onServer()) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A pg_dump custom-format archive begins with PGDMP.
        EXPECT_EQ(f.read(5), "PGDMP");
    } else {
        EXPECT_EQ(rowsInCopy(file, "customers"), count("customers"));
    }

    // The second button writes "db" and lists it.
    auto *again = open<setbackupdata>("setbackupdata");
    messages->clear();
    again->Command1->click();
    EXPECT_EQ(messages->texts(), (QStringList{"F", " Backup!"}));
    EXPECT_TRUE(QFile::exists(backupPath("db" + admin::backupExtension())));
    // Two entries: baJan from the first backup and the new db file.
    EXPECT_EQ(again->File1->count(), 2);
}

// A backup that fails keeps the earlier copy of the name and leaves no
// partial file; the window stays open with one message.
TEST_F(BackupTest, FailedBackupKeepsTheEarlierFile)
{
    // The folder and an earlier baX copy exist before the window opens, so File1 lists that one
    // file.
    QDir().mkpath(admin::backupFolder());
    const QString file = backupPath("baX" + admin::backupExtension());
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    auto *w = open<setbackupdata>("setbackupdata");
    EXPECT_EQ(w->File1->count(), 1);
    w->backupText->setText("X");
    // The injected text is shown as the only message after the confirmation.
    admin::failNextBackup("disk penuh");
    messages->clear();
    w->backupbtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Backup Database?", "disk penuh"}));
    EXPECT_EQ(ui::loaded("setbackupdata"), w);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "earlier");
    // Still one file: the failed attempt left neither a replacement nor a partial copy.
    EXPECT_EQ(QDir(admin::backupFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    if (testsupport::onServer()) {
        // Without the dump tool: one message, nothing written.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        messages->clear();
        w->backupbtn->click();
        // PATH is restored right after the click, before any ASSERT can return early and leave it
        // broken.
        qputenv("PATH", path);
        ASSERT_EQ(messages->texts().size(), 2);
        EXPECT_TRUE(messages->last().contains("pg_dump"));
        EXPECT_EQ(QDir(admin::backupFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

}  // namespace
