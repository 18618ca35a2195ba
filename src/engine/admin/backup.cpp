#include "admin/backup.h"

#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QStandardPaths>
#include <QUuid>
#include <cstdio>
#include <sqlite3.h>

namespace admin {

QString backupFolder() { return db::programPath(QStringLiteral("Backup")); }

QString backupExtension()
{
    return db::engine() == db::Engine::PostgreSQL ? QStringLiteral(".dump") : QStringLiteral(".sqlite");
}

bool plainBackupName(const QString &name)
{
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name.contains(QLatin1String(".."))) return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

QStringList listBackups()
{
    return QDir(backupFolder()).entryList({QStringLiteral("*") + backupExtension()}, QDir::Files, QDir::Name);
}

namespace {

QString g_failNext;

void sqliteBackup(const QString &target)
{
    const QVariant handle = db::connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw db::Error(QStringLiteral("Koneksi database tidak dapat dibackup"));
    sqlite3 *source = *static_cast<sqlite3 *const *>(handle.constData());
    sqlite3 *dest = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &dest,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString error;
    if (rc == SQLITE_OK) {
        sqlite3_backup *b = sqlite3_backup_init(dest, "main", source, "main");
        if (!b) {
            error = QString::fromUtf8(sqlite3_errmsg(dest));
        } else {
            // One step copies every page under one read snapshot: writers of
            // other programs go on, and the copy is the database of one moment.
            // A program holding the file locked is waited for as long as a
            // save waits for the write lock, then the backup gives up.
            for (int waited = 0;; waited += 20) {
                rc = sqlite3_backup_step(b, -1);
                if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited < 30000) {
                    sqlite3_sleep(20);
                    continue;
                }
                break;
            }
            sqlite3_backup_finish(b);
            if (rc != SQLITE_DONE) error = QString::fromUtf8(sqlite3_errstr(rc));
        }
    } else {
        error = QString::fromUtf8(dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc));
    }
    // The copy stands alone: no journal file of its own beside it.
    if (error.isEmpty() && sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        error = QString::fromUtf8(sqlite3_errmsg(dest));
    if (sqlite3_close(dest) != SQLITE_OK && error.isEmpty()) error = QStringLiteral("database backup tidak tertutup");
    if (!error.isEmpty()) throw db::Error(error);
}

void serverBackup(const QString &target)
{
    const db::ConnectionInfo info = db::parseConString(db::getConString());
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
    if (tool.isEmpty()) throw db::Error(QStringLiteral("Program pg_dump tidak ditemukan (paket postgresql-client)"));
    QStringList args{QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                     QStringLiteral("--file=") + target};
    if (!info.dataSource.isEmpty()) args << QStringLiteral("--host=") + info.dataSource;
    if (info.port > 0) args << QStringLiteral("--port=") + QString::number(info.port);
    if (!info.user.isEmpty()) args << QStringLiteral("--username=") + info.user;
    args << QStringLiteral("--dbname=") + info.catalog;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Never on the command line, where other users of the machine could read it.
    if (!info.password.isEmpty()) env.insert(QStringLiteral("PGPASSWORD"), info.password);
    p.setProcessEnvironment(env);
    p.start(tool, args);
    if (!p.waitForStarted()) throw db::Error(QStringLiteral("pg_dump tidak dapat dijalankan: ") + p.errorString());
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString why = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        throw db::Error(db::withoutPassword(QStringLiteral("pg_dump gagal: ") + why, info.password));
    }
}

}  // namespace

void failNextBackup(const QString &reason) { g_failNext = reason; }

void backupDatabase(const QString &fileName)
{
    if (!plainBackupName(fileName)) throw db::Error(QStringLiteral("Nama file backup tidak valid: ") + fileName);
    const QString folder = backupFolder();
    // A backup holds every record of the shop: only its owner reads it.
    const bool newFolder = !QDir(folder).exists();
    if (!QDir().mkpath(folder)) throw db::Error(QStringLiteral("Folder backup tidak dapat dibuat: ") + folder);
    if (newFolder) QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString target = QDir(folder).filePath(fileName);
    const QString temp = QDir(folder).filePath(
        QStringLiteral(".") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".part"));
    try {
        // Made empty and private first, so no byte is ever readable by others;
        // both writers keep an existing file's mode.
        QFile empty(temp);
        if (!empty.open(QIODevice::WriteOnly) ||
            !empty.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw db::Error(QStringLiteral("File backup tidak dapat ditulis: ") + temp);
        empty.close();
        if (db::engine() == db::Engine::PostgreSQL) serverBackup(temp);
        else sqliteBackup(temp);
        if (!g_failNext.isEmpty()) {
            const QString why = g_failNext;
            g_failNext.clear();
            throw db::Error(why);
        }
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    // rename() replaces an earlier backup of the name in one step.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temp);
        throw db::Error(QStringLiteral("File backup tidak dapat ditulis: ") + target);
    }
}

}  // namespace admin
