#include "platform/db/dialect.h"

#include "platform/db/casefold.h"
#include "platform/db/database.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

namespace db {

namespace {
QString busyMessage()
{
    return QStringLiteral("Database sedang dipakai program lain terlalu lama. Coba lagi sebentar lagi.");
}

bool isPostgres(const ConnectionInfo &info) { return info.engine == ConnectionInfo::Engine::PostgreSQL; }

QString serverName(const ConnectionInfo &info)
{
    return info.port > 0 ? QStringLiteral("%1:%2").arg(info.dataSource).arg(info.port) : info.dataSource;
}

// A program waiting for the write lock asks again every 2 ms, up to the
// data link's lock wait. The engine's own wait asks ever more rarely (every
// 100 ms at last), and a program that saves document after document would
// take the lock back between two of those asks every time.
int busyWait(void *limitMs, int attempts)
{
    const int kStepMs = 2;
    if (attempts * kStepMs >= int(reinterpret_cast<qintptr>(limitMs))) return 0;
    sqlite3_sleep(kStepMs);
    return 1;
}

void installBusyWait(QSqlDatabase &db, const ConnectionInfo &info)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return;
    if (sqlite3 *h = *static_cast<sqlite3 *const *>(handle.constData()))
        sqlite3_busy_handler(h, busyWait, reinterpret_cast<void *>(qintptr(info.lockWaitSeconds) * 1000));
}

void pragma(QSqlDatabase &db, const ConnectionInfo &info, const QString &statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement)) {
        const QString friendly = describeError(q.lastError(), info);
        throw Error(!friendly.isEmpty() ? friendly
                                        : QStringLiteral("Database tidak bisa dibuka: ") + q.lastError().text());
    }
}
}  // namespace

QString forEngine(const QString &sql, ConnectionInfo::Engine engine)
{
    if (engine != ConnectionInfo::Engine::PostgreSQL) return sql;
    static const QRegularExpression definition(QStringLiteral("^\\s*(create|alter)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (!definition.match(sql).hasMatch()) return sql;
    static const QRegularExpression identity(QStringLiteral("\\bINTEGER\\s+PRIMARY\\s+KEY(\\s+AUTOINCREMENT)?\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nocaseText(QStringLiteral("\\bTEXT\\s+COLLATE\\s+NOCASE\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression real(QStringLiteral("\\bREAL\\b"), QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    out.replace(identity, QStringLiteral("BIGSERIAL PRIMARY KEY"));
    out.replace(nocaseText, QStringLiteral("CITEXT"));
    out.replace(real, QStringLiteral("DOUBLE PRECISION"));
    return out;
}

void prepareConnection(QSqlDatabase &db, const ConnectionInfo &info)
{
    if (isPostgres(info)) {
        // "Already exists, skipping" notices of every start are no news.
        pragma(db, info, QStringLiteral("SET client_min_messages = warning"));
        // A save waits for another one's write lock as long as on SQLite, then
        // says so; a session left inside a transaction (its workstation gone
        // mid-save) is ended, which frees its lock; and the server probes a
        // silent workstation, so one whose network or power went is noticed
        // even while the server was sending it rows. Unix sockets ignore the
        // probes.
        pragma(db, info, QStringLiteral("SET lock_timeout = %1").arg(qint64(info.lockWaitSeconds) * 1000));
        pragma(db, info,
               QStringLiteral("SET idle_in_transaction_session_timeout = %1")
                   .arg(qint64(info.idleTransactionSeconds) * 1000));
        pragma(db, info, QStringLiteral("SET tcp_keepalives_idle = %1").arg(kKeepaliveIdleSeconds));
        pragma(db, info, QStringLiteral("SET tcp_keepalives_interval = %1").arg(kKeepaliveIntervalSeconds));
        pragma(db, info, QStringLiteral("SET tcp_keepalives_count = %1").arg(kKeepaliveCount));
        pragma(db, info, QStringLiteral("SET tcp_user_timeout = %1").arg(kUnacknowledgedMs));
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SHOW server_encoding")) && q.next() &&
            q.value(0).toString().compare("UTF8", Qt::CaseInsensitive) != 0)
            throw Error(QStringLiteral("Database %1 di server harus memakai encoding UTF8 (sekarang %2). Buat "
                                       "database dengan ENCODING 'UTF8'.")
                            .arg(info.catalog, q.value(0).toString()));
        return;
    }
    installBusyWait(db, info);
    // The first statement is where a file that is no database shows itself.
    pragma(db, info, QStringLiteral("PRAGMA journal_mode=WAL"));
    pragma(db, info, QStringLiteral("PRAGMA foreign_keys=OFF"));
    // A year's report reads far more pages than the default 2 MB hold; 64 MB
    // keeps the indexes it walks in memory between two reads of one run.
    pragma(db, info, QStringLiteral("PRAGMA cache_size=-65536"));
    installCaseFolding(db);
}

QString beginStatement(ConnectionInfo::Engine engine)
{
    return engine == ConnectionInfo::Engine::PostgreSQL ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE");
}

QString describeError(const QSqlError &error, const ConnectionInfo &info)
{
    const QString code = error.nativeErrorCode();
    const QString text = error.text();
    if (!isPostgres(info)) {
        const QString file = info.dataSource;
        const QString folder = QFileInfo(file).absolutePath();
        switch (code.toInt()) {
        case 8:  // read-only
            return QStringLiteral("Database tidak bisa ditulis: file %1 atau foldernya hanya boleh dibaca. Beri izin "
                                  "tulis pada file itu dan foldernya (%2), lalu jalankan program lagi.")
                .arg(file, folder);
        case 14:  // can't open
            return QStringLiteral("File database %1 tidak bisa dibuka atau dibuat. Periksa bahwa folder %2 ada dan "
                                  "boleh ditulis.")
                .arg(file, folder);
        case 13:  // full
            return QStringLiteral("Disk penuh: data tidak bisa disimpan. Kosongkan ruang disk, lalu coba lagi.");
        case 26:  // not a database
            return QStringLiteral("File %1 bukan file database (atau isinya tersandi). Periksa Data Source di "
                                  "conString.udl.")
                .arg(file);
        case 11:  // damaged
            return QStringLiteral("File database %1 rusak. Pulihkan dari backup terakhir.").arg(file);
        case 10:  // disk input/output
            return QStringLiteral("Gagal membaca atau menulis file database %1 (kesalahan disk).").arg(file);
        case 5:  // busy past the wait
            return busyMessage();
        default:
            return QString();
        }
    }
    const QString server = serverName(info);
    if (code == "28P01" || text.contains("password authentication failed", Qt::CaseInsensitive) ||
        text.contains("no password supplied", Qt::CaseInsensitive))
        return QStringLiteral("Login ke server database %1 ditolak: user atau password salah.").arg(server);
    if (code == "3D000" || (text.contains("database", Qt::CaseInsensitive) &&
                            text.contains("does not exist", Qt::CaseInsensitive)))
        return QStringLiteral("Database \"%1\" tidak ada di server %2. Buat dahulu database kosong itu di server.")
            .arg(info.catalog, server);
    if (text.contains("role", Qt::CaseInsensitive) && text.contains("does not exist", Qt::CaseInsensitive))
        return QStringLiteral("User \"%1\" tidak dikenal oleh server database %2.").arg(info.user, server);
    if (code == "55P03")  // a lock not granted within lock_timeout
        return busyMessage();
    if (code == "53100")
        return QStringLiteral("Disk server database penuh: data tidak bisa disimpan.");
    if (connectionLost(error, info)) {
        if (error.type() == QSqlError::ConnectionError && !text.contains("closed", Qt::CaseInsensitive) &&
            !text.contains("terminat", Qt::CaseInsensitive))
            return QStringLiteral("Server database %1 tidak bisa dihubungi. Periksa jaringan dan bahwa server "
                                  "database berjalan.")
                .arg(server);
        return lostSaveMessage(info);
    }
    return QString();
}

QString lostSaveMessage(const ConnectionInfo &info)
{
    return QStringLiteral("Hubungan ke server database %1 terputus. Data yang sedang disimpan tidak tersimpan; "
                          "coba lagi.")
        .arg(serverName(info));
}

QString unknownSaveMessage(const ConnectionInfo &info)
{
    return QStringLiteral("Hubungan ke server database %1 terputus saat data disimpan, dan program tidak bisa "
                          "memastikan hasilnya: data itu mungkin sudah tersimpan, mungkin juga belum. Periksa dahulu "
                          "apakah data itu sudah ada sebelum mencoba lagi.")
        .arg(serverName(info));
}

bool connectionLost(const QSqlError &error, const ConnectionInfo &info)
{
    if (!isPostgres(info)) return false;
    const QString code = error.nativeErrorCode();
    if (code.startsWith("08") || code == "57P01" || code == "57P02" || code == "57P03") return true;
    static const char *const signs[] = {"could not connect", "connection refused", "server closed the connection",
                                        "no connection to the server", "terminating connection", "timeout expired",
                                        "could not translate host name", "network is unreachable", "no route to host",
                                        "connection to server", "could not send data", "could not receive data"};
    const QString text = error.text();
    for (const char *s : signs)
        if (text.contains(QLatin1String(s), Qt::CaseInsensitive)) return true;
    return error.type() == QSqlError::ConnectionError;
}

}  // namespace db
