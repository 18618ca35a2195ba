#include "platform/db/database.h"

#include "platform/db/casefold.h"
#include "platform/db/cellstore.h"
#include "platform/db/datalink.h"
#include "platform/db/dialect.h"
#include "platform/db/serverread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QTime>
#include <charconv>
#include <algorithm>
#include <sqlite3.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace db {

namespace {
QString g_programFolder;
QString g_openConString;
ConnectionInfo g_info;
bool g_reconnect = false;
int g_txDepth = 0;
bool g_txFailed = false;
qint64 g_tokensClearedAt = 0;  // seconds since the epoch; 0: not yet on this connection
const char *kConnName = "norvpos";

// Statements kept prepared for the open connection: a save runs the same few
// statements row after row, and preparing them is most of their cost.
struct CachedStatement {
    QSqlQuery query;
    int marks = 0;  // "?" placeholders outside quotes
};

int countMarks(const QString &sql)
{
    int marks = 0;
    bool quoted = false;
    for (QChar c : sql) {
        if (c == u'\'') quoted = !quoted;
        else if (c == u'?' && !quoted) ++marks;
    }
    return marks;
}

// Tables seen to exist on the open connection. Work tables are looked up by
// every save that uses one; a table, once there, stays (the program drops
// none), so only a definition run, a unit rolled back (which may undo a
// creation) or a failed statement makes the list forget.
QSet<QString> g_knownTables;

QHash<QString, CachedStatement> &statementCache()
{
    static QHash<QString, CachedStatement> *cache = [] {
        auto *c = new QHash<QString, CachedStatement>;
        // Dropped while the database driver still exists.
        qAddPostRoutine([] { closeConnection(); });
        return c;
    }();
    return *cache;
}

// On SQLite the helpers below run their statements through SQLite's own
// interface, each prepared once per connection: Qt's layer copies every value
// list and describes the columns again at every run, which costs a save of a
// few dozen short statements as much as the statements themselves. Values
// are bound and read back as Qt's SQLite driver does, so callers see the same
// types (a NULL is a null text, a whole number a 64-bit integer).
sqlite3 *g_sqlite = nullptr;  // the open connection's handle on SQLite
// On the server, its client library's connection: a select's rows are read
// through it (eachCell), the rest goes through Qt's driver.
PGconn *g_pg = nullptr;

struct RawStatement {
    sqlite3_stmt *stmt = nullptr;
    int marks = 0;
    QSqlRecord columns;  // names of the result columns, made at the first read
    bool described = false;
};

QHash<QString, RawStatement> &rawCache()
{
    static QHash<QString, RawStatement> cache;
    return cache;
}

void dropRawStatements()
{
    for (RawStatement &r : rawCache()) sqlite3_finalize(r.stmt);
    rawCache().clear();
}

// A failed statement: the cause in words for the user, the statement for the
// developer. A lost server connection is dropped so the next operation
// connects afresh.
[[noreturn]] void fail(const QSqlError &error, const QString &sql)
{
    // A table remembered may be gone (dropped by a typed statement or by
    // another workstation): look again next time.
    g_knownTables.clear();
    const QString friendly = describeError(error, g_info);
    if (connectionLost(error, g_info)) g_reconnect = true;
    if (!friendly.isEmpty()) throw Error(friendly);
    throw Error(withoutPassword(error.text(), g_info.password) + "\n" + sql);
}

[[noreturn]] void failRaw(int code, const char *driverText, const QString &sql,
                          const QString &message = QString())
{
    fail(QSqlError(QString::fromLatin1(driverText),
                   message.isNull() ? QString::fromUtf8(sqlite3_errmsg(g_sqlite)) : message,
                   QSqlError::StatementError, QString::number(code)),
         sql);
}

int bindText(sqlite3_stmt *stmt, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

int bindValue(sqlite3_stmt *stmt, int index, const QVariant &v)
{
    if (isNullValue(v)) return sqlite3_bind_null(stmt, index);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray *b = static_cast<const QByteArray *>(v.constData());
        return sqlite3_bind_blob(stmt, index, b->constData(), int(b->size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(stmt, index, v.toInt());
    case QMetaType::Double: return sqlite3_bind_double(stmt, index, v.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(stmt, index, v.toLongLong());
    case QMetaType::QDateTime: return bindText(stmt, index, v.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime: return bindText(stmt, index, v.toTime().toString(u"hh:mm:ss.zzz"));
    case QMetaType::QString: return bindText(stmt, index, *static_cast<const QString *>(v.constData()));
    default: return bindText(stmt, index, v.toString());
    }
}

QVariant columnValue(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)), sqlite3_column_bytes(stmt, column));
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                                 sqlite3_column_bytes(stmt, column));
    }
}

// A statement run on SQLite with its values bound; read its rows with
// next(), then it is reset as it goes out of scope, even on an error.
class RawRun {
public:
    RawRun(const QString &sql, const QVariantList &params) : m_sql(sql)
    {
        QHash<QString, RawStatement> &cache = rawCache();
        auto it = cache.find(sql);
        if (it == cache.end()) {
            const QByteArray text = forEngine(sql, g_info.engine).toUtf8();
            sqlite3_stmt *stmt = nullptr;
            const char *tail = nullptr;
            const int rc = sqlite3_prepare_v3(g_sqlite, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                              &stmt, &tail);
            if (rc != SQLITE_OK) {
                sqlite3_finalize(stmt);
                failRaw(rc, "Unable to execute statement", sql);
            }
            if (tail && !QByteArray(tail).trimmed().isEmpty()) {
                sqlite3_finalize(stmt);
                fail(QSqlError(QStringLiteral("Unable to execute multiple statements at a time"), QString(),
                               QSqlError::StatementError, QString::number(SQLITE_MISUSE)),
                     sql);
            }
            if (!stmt) {  // only blanks or a comment: nothing to run
                fail(QSqlError(QStringLiteral("Unable to execute statement"), QStringLiteral("empty statement"),
                               QSqlError::StatementError),
                     sql);
            }
            it = cache.insert(sql, RawStatement{stmt, countMarks(sql), QSqlRecord(), false});
        }
        m_entry = &*it;
        m_stmt = it->stmt;
        // A reused statement keeps its last values: every mark must get a new one.
        if (params.size() != it->marks)
            throw Error(QStringLiteral("Jumlah nilai tidak sesuai (%1 untuk %2 tanda ?)\n")
                            .arg(params.size())
                            .arg(it->marks) +
                        sql);
        for (int i = 0; i < params.size(); ++i) {
            const int rc = bindValue(m_stmt, i + 1, params.at(i));
            if (rc != SQLITE_OK) failRaw(rc, "Unable to bind parameters", sql);
        }
        m_state = step();
    }
    ~RawRun() { sqlite3_reset(m_stmt); }
    RawRun(const RawRun &) = delete;
    RawRun &operator=(const RawRun &) = delete;

    bool next()
    {
        if (m_first) {
            m_first = false;
            return m_state == SQLITE_ROW;
        }
        if (m_state != SQLITE_ROW) return false;
        m_state = step();
        return m_state == SQLITE_ROW;
    }
    QVariant value(int column) const { return columnValue(m_stmt, column); }
    QSqlRecord record()
    {
        QSqlRecord r = columns();
        for (int i = 0; i < r.count(); ++i) r.setValue(i, columnValue(m_stmt, i));
        return r;
    }
    // The names of the columns, without values (valid before the first row).
    QSqlRecord columns()
    {
        const int n = sqlite3_column_count(m_stmt);
        if (!m_entry->described || m_entry->columns.count() != n) {
            QSqlRecord columns;
            for (int i = 0; i < n; ++i) {
                const char *name = sqlite3_column_name(m_stmt, i);
                columns.append(QSqlField(QString::fromUtf8(name ? name : "")));
            }
            m_entry->columns = columns;
            m_entry->described = true;
        }
        return m_entry->columns;
    }
    int changes() const { return sqlite3_changes(g_sqlite); }
    sqlite3_stmt *statement() const { return m_stmt; }
    qint64 lastInsertId() const { return sqlite3_last_insert_rowid(g_sqlite); }

private:
    int step()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc;
        // The statement is reset before the error leaves, so it can run again.
        const QString message = QString::fromUtf8(sqlite3_errmsg(g_sqlite));
        const int reset = sqlite3_reset(m_stmt);
        failRaw(rc == SQLITE_ERROR || rc == SQLITE_CONSTRAINT ? reset : rc, "Unable to fetch row", m_sql, message);
    }

    const QString &m_sql;
    RawStatement *m_entry = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    int m_state = SQLITE_DONE;
    bool m_first = true;
};

// Whether the helpers take SQLite's own interface (the connection is opened first).
bool raw()
{
    // A unit's statements share the connection it began on: no look-up of
    // the connection by name and no read of the connection file for each.
    if (g_txDepth > 0 && g_sqlite) return true;
    connection();
    return g_sqlite != nullptr;
}

// On the server the helpers' statements go through its client library too,
// each prepared once per connection under a name: Qt's driver writes every
// value into the text of an EXECUTE and matches every placeholder's name,
// which cost a sale's save of 70 short statements twice as long as its
// statements.
QHash<QString, QByteArray> &serverStatements()
{
    static QHash<QString, QByteArray> names;
    return names;
}

// Runs a helper's statement on the server; a failure is thrown.
class ServerRun : public server::Run {
public:
    ServerRun(const QString &sql, const QVariantList &params) : ServerRun(connectionHandle(), sql, params) {}
    bool next(const QString &sql)
    {
        const bool row = server::Run::next();
        if (error().isValid()) db::fail(error(), sql);
        return row;
    }
    QVariant value(int column) const { return server::value(row(), column); }
    QSqlRecord record() const
    {
        QSqlRecord r = columns();
        for (int c = 0; c < r.count(); ++c) r.setValue(c, value(c));
        return r;
    }

private:
    ServerRun(PGconn *conn, const QString &sql, const QVariantList &params)
        : server::Run(conn, QString(), params, preparedName(conn, sql))
    {
        if (error().isValid()) db::fail(error(), sql);
    }
    static PGconn *connectionHandle()
    {
        if (g_txDepth > 0 && g_pg) {
            server::Run::settlePending();
            return g_pg;
        }
        connection();
        if (!g_pg) throw Error(QStringLiteral("Driver database tidak memberi koneksinya ke server."));
        return g_pg;
    }
    static QByteArray preparedName(PGconn *conn, const QString &sql)
    {
        auto it = serverStatements().constFind(sql);
        if (it != serverStatements().constEnd()) return *it;
        const QByteArray name = "norv_" + QByteArray::number(serverStatements().size() + 1);
        const QSqlError error = server::prepare(conn, name, forEngine(sql, g_info.engine));
        if (error.isValid()) db::fail(error, sql);
        serverStatements().insert(sql, name);
        return name;
    }
};

QSqlQuery prepare(const QString &sql, const QVariantList &params, bool forwardOnly = true)
{
    QSqlQuery q(connection());
    q.setForwardOnly(forwardOnly);
    if (!q.prepare(forEngine(sql, g_info.engine))) fail(q.lastError(), sql);
    for (const QVariant &p : params) q.addBindValue(p);
    if (!q.exec()) fail(q.lastError(), sql);
    return q;
}

// Statements the server can't prepare (table definitions) run as they are.
bool isDefinition(const QString &sql)
{
    static const QRegularExpression head(QStringLiteral("^\\s*(create|drop|alter|reindex)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return head.match(sql).hasMatch();
}

void runDefinition(const QString &sql)
{
    g_knownTables.clear();
    // A changed table may change the columns a kept statement gives.
    for (RawStatement &r : rawCache()) r.described = false;
    QSqlQuery q(connection());
    if (!q.exec(forEngine(sql, g_info.engine))) fail(q.lastError(), sql);
}

// Begins and ends a unit of work on the connection it began on: no file is
// read and nothing is thrown, so it is safe while unwinding. SQLite keeps
// these prepared; the server takes them as they are, through the client
// library as the unit's other statements.
bool runControl(const QString &statement, QSqlError *error = nullptr)
{
    QSqlDatabase conn = QSqlDatabase::database(kConnName, false);
    if (!conn.isOpen()) return false;
    server::Run::settlePending();
    if (g_info.engine == ConnectionInfo::Engine::PostgreSQL) {
        if (!g_pg) return false;
        server::Run r(g_pg, statement, {});
        if (!r.error().isValid()) return true;
        if (error) *error = r.error();
        return false;
    }
    auto it = statementCache().find(statement);
    if (it == statementCache().end()) {
        QSqlQuery q(conn);
        if (!q.prepare(statement)) {
            if (error) *error = q.lastError();
            return false;
        }
        it = statementCache().emplace(statement, CachedStatement{std::move(q), 0});
    }
    const bool ok = it->query.exec();
    if (!ok && error) *error = it->query.lastError();
    it->query.finish();
    return ok;
}

QSqlDatabase open(const QString &conString)
{
    const ConnectionInfo info = parseConString(conString);
    QSqlDatabase db;
    if (info.engine == ConnectionInfo::Engine::SQLite) {
        db = QSqlDatabase::addDatabase("QSQLITE", kConnName);
        db.setDatabaseName(info.dataSource);
    } else {
        if (!QSqlDatabase::isDriverAvailable("QPSQL")) {
            QSqlDatabase::removeDatabase(kConnName);
            throw Error(QStringLiteral("Driver PostgreSQL untuk Qt (paket libqt6sql6-psql) belum terpasang."));
        }
        db = QSqlDatabase::addDatabase("QPSQL", kConnName);
        db.setHostName(info.dataSource);
        if (info.port > 0) db.setPort(info.port);
        db.setDatabaseName(info.catalog);
        db.setUserName(info.user);
        if (!info.password.isEmpty()) db.setPassword(info.password);
        // The client probes a silent server too, so a save on a network that
        // went down ends with a message instead of waiting for hours.
        db.setConnectOptions(QStringLiteral("connect_timeout=10;keepalives=1;keepalives_idle=%1;"
                                            "keepalives_interval=%2;keepalives_count=%3;tcp_user_timeout=%4")
                                 .arg(kKeepaliveIdleSeconds)
                                 .arg(kKeepaliveIntervalSeconds)
                                 .arg(kKeepaliveCount)
                                 .arg(kUnacknowledgedMs));
        // Sums and averages come back as numbers, not as text.
        db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    }
    g_info = info;
    if (!db.open()) {
        const QSqlError err = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnName);
        const QString friendly = describeError(err, info);
        throw Error(!friendly.isEmpty() ? friendly
                                        : QStringLiteral("Database tidak bisa dibuka: ") +
                                              withoutPassword(err.text(), info.password));
    }
    try {
        prepareConnection(db, info);
        const QVariant handle = db.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            g_sqlite = *static_cast<sqlite3 *const *>(handle.constData());
        if (handle.isValid() && qstrcmp(handle.typeName(), "pg_conn*") == 0)
            g_pg = *static_cast<PGconn *const *>(handle.constData());
    } catch (...) {
        g_sqlite = nullptr;
        g_pg = nullptr;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnName);
        throw;
    }
    return db;
}

// The proof a unit of work leaves on the server, written with its rows: when
// the connection breaks while the server takes the COMMIT, the answer is
// lost, and the token tells afterwards whether the unit landed. SQLite needs
// none: the engine runs inside this program, so a COMMIT always answers with
// its outcome (or the program is gone with it). Returns the token, or an
// empty text on SQLite.
QString storeSaveToken()
{
    if (g_info.engine != ConnectionInfo::Engine::PostgreSQL) return QString();
    // Written as the unit's last statement, on its own connection, whatever
    // the data-link file says by now.
    ++g_txDepth;
    struct Leave {
        ~Leave() { --g_txDepth; }
    } leave;
    quint32 bits[4];
    QRandomGenerator::system()->fillRange(bits);
    const QString token = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bits), sizeof bits).toHex());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    execute(QStringLiteral("INSERT INTO savetoken (token, madeat) VALUES (?, ?)"), {token, now});
    // A token is asked for only seconds after its unit. Old ones go at the
    // first save of a connection and hourly after it; two days leave room for
    // workstation clocks a day apart.
    if (now - g_tokensClearedAt >= 3600) {
        execute(QStringLiteral("DELETE FROM savetoken WHERE madeat < ?"), {now - 2 * 86400});
        g_tokensClearedAt = now;
    }
    return token;
}

// The connection broke while the server took the COMMIT of the unit that
// wrote the token. A new connection (same data link) takes the write lock,
// which the old unit holds until the server has ended it either way, then
// looks the token up. Returns when the unit is stored; throws the plain
// "not stored" when it is not, and "unknown" when the server can't tell in time.
void settleLostCommit(const QString &conString, const QString &token)
{
    const ConnectionInfo info = g_info;
    bool stored = false;
    try {
        closeConnection();
        open(conString);
        g_openConString = conString;
        if (!runControl(beginStatement(info.engine))) throw Error(QString());
        // Its statements stay on this connection, whatever the data-link file says now.
        g_txDepth = 1;
        scalar(QStringLiteral("SELECT set_config('lock_timeout', ?, true)"), {QStringLiteral("10s")});
        scalar(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kServerWriteLock});
        stored = exists(QStringLiteral("SELECT 1 FROM savetoken WHERE token = ?"), {token});
    } catch (const Error &) {
        g_txDepth = 0;
        runControl(QStringLiteral("ROLLBACK"));
        throw Error(unknownSaveMessage(info));
    }
    g_txDepth = 0;
    runControl(QStringLiteral("ROLLBACK"));
    if (!stored) throw Error(lostSaveMessage(info));
}
}  // namespace

QString programFolder()
{
    if (!g_programFolder.isEmpty()) return g_programFolder;
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString &folder)
{
    g_programFolder = folder;
    closeConnection();
}

QString programPath(const QString &fileName)
{
    return QDir(programFolder()).filePath(fileName);
}

QSqlDatabase connection()
{
    // Every statement asks for the connection first: rows still coming for a
    // select read through the client library are taken off it before.
    server::Run::settlePending();
    // One transaction is one operation: its statements share the connection it began on.
    if (g_txDepth > 0 && QSqlDatabase::contains(kConnName)) return QSqlDatabase::database(kConnName, false);
    const QString conString = getConString();
    if (QSqlDatabase::contains(kConnName) && !g_reconnect) {
        QSqlDatabase db = QSqlDatabase::database(kConnName, false);
        if (conString == g_openConString && db.isOpen()) return db;
    }
    if (g_txDepth > 0)
        throw Error(QStringLiteral("Koneksi berubah di tengah transaksi"));
    closeConnection();
    QSqlDatabase db = open(conString);
    g_openConString = conString;
    return db;
}

Engine engine()
{
    connection();
    return g_info.engine == ConnectionInfo::Engine::PostgreSQL ? Engine::PostgreSQL : Engine::SQLite;
}

void closeConnection()
{
    statementCache().clear();
    serverStatements().clear();
    dropRawStatements();
    server::Run::settlePending();
    g_sqlite = nullptr;
    g_pg = nullptr;
    g_knownTables.clear();
    g_openConString.clear();
    g_reconnect = false;
    g_txDepth = 0;
    g_txFailed = false;
    g_tokensClearedAt = 0;
    if (QSqlDatabase::contains(kConnName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(kConnName, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(kConnName);
    }
}

QSqlQuery exec(const QString &sql, const QVariantList &params) { return prepare(sql, params); }

QSqlQuery execScrollable(const QString &sql, const QVariantList &params) { return prepare(sql, params, false); }

QVariant scalar(const QString &sql, const QVariantList &params)
{
    if (raw()) {
        RawRun r(sql, params);
        return r.next() ? r.value(0) : QVariant();
    }
    ServerRun r(sql, params);
    return r.next(sql) ? r.value(0) : QVariant();
}

int execute(const QString &sql, const QVariantList &params)
{
    if (params.isEmpty() && isDefinition(sql)) {
        runDefinition(sql);
        return 0;
    }
    if (raw()) {
        RawRun r(sql, params);
        return r.changes();
    }
    return ServerRun(sql, params).changed();
}

qint64 insert(const QString &sql, const QVariantList &params)
{
    if (raw()) {
        RawRun r(sql, params);
        return r.lastInsertId();
    }
    ServerRun(sql, params);
    // The newest value a sequence gave on this connection, as Qt's driver
    // reads it; none when the insert took no number from a sequence.
    server::Run last(g_pg, QStringLiteral("SELECT lastval()"), {});
    return !last.error().isValid() && last.next() ? server::integer(last.row(), 0) : 0;
}

QList<QSqlRecord> rows(const QString &sql, const QVariantList &params)
{
    if (raw()) {
        RawRun r(sql, params);
        QList<QSqlRecord> out;
        while (r.next()) out.append(r.record());
        return out;
    }
    ServerRun r(sql, params);
    QList<QSqlRecord> out;
    while (r.next(sql)) out.append(r.record());
    return out;
}

QSqlRecord eachRow(const QString &sql, const QVariantList &params, const RowVisitor &row,
                   const std::function<void(const QSqlRecord &names)> &columnsFirst)
{
    return eachCell(
        sql, params,
        [&](const Cells &cells) { return row([&cells](int column) { return cells.value(column); }); }, columnsFirst);
}

QSqlRecord eachCell(const QString &sql, const QVariantList &params, const std::function<bool(const Cells &row)> &row,
                    const std::function<void(const QSqlRecord &names)> &columnsFirst)
{
    Cells cells;
    if (raw()) {
        RawRun r(sql, params);
        const QSqlRecord fields = r.columns();
        if (columnsFirst) columnsFirst(fields);
        cells.m_stmt = r.statement();
        while (r.next())
            if (!row(cells)) break;
        return fields;
    }
    if (!g_pg) throw Error(QStringLiteral("Driver database tidak memberi koneksinya ke server."));
    server::Run r(g_pg, forEngine(sql, g_info.engine), params);
    if (r.error().isValid()) fail(r.error(), sql);
    const QSqlRecord fields = r.columns();
    if (columnsFirst) columnsFirst(fields);
    while (r.next()) {
        cells.m_pg = r.row();
        if (!row(cells)) break;
    }
    cells.m_pg = nullptr;
    if (r.error().isValid()) fail(r.error(), sql);
    return fields;
}

QVariantList firstRowPlanned(const QString &sql, const QVariantList &params)
{
    // eachCell keeps no statement prepared on the server.
    QVariantList out;
    int columns = 0;
    eachCell(
        sql, params,
        [&](const Cells &row) {
            for (int c = 0; c < columns; ++c) out << row.value(c);
            return false;
        },
        [&](const QSqlRecord &names) { columns = names.count(); });
    return out;
}

Cells::Kind Cells::kind(int column) const
{
    if (m_stmt) {
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_INTEGER: return Integer;
        case SQLITE_FLOAT: return Real;
        case SQLITE_NULL: return Null;
        case SQLITE_BLOB: return Other;
        default: return Text;
        }
    }
    return server::kind(m_pg, column);
}

qint64 Cells::integer(int column) const
{
    return m_stmt ? sqlite3_column_int64(m_stmt, column) : server::integer(m_pg, column);
}

double Cells::real(int column) const
{
    return m_stmt ? sqlite3_column_double(m_stmt, column) : server::real(m_pg, column);
}

QByteArrayView Cells::text(int column) const
{
    if (!m_stmt) return server::text(m_pg, column);
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return QByteArrayView(text, sqlite3_column_bytes(m_stmt, column));
}

QVariant Cells::value(int column) const
{
    return m_stmt ? columnValue(m_stmt, column) : server::value(m_pg, column);
}

bool exists(const QString &sql, const QVariantList &params)
{
    if (raw()) {
        RawRun r(sql, params);
        return r.next();
    }
    ServerRun r(sql, params);
    return r.next(sql);
}

Transaction::Transaction()
{
    if (g_txDepth == 0) {
        connection();
        // A write unit takes the one write lock as it begins, on either engine,
        // so two workstations never interleave a "check, then write".
        QSqlError error;
        if (!runControl(beginStatement(g_info.engine), &error)) fail(error, beginStatement(g_info.engine));
        if (g_info.engine == ConnectionInfo::Engine::PostgreSQL) {
            // Waited for no longer than the lock wait: the unit ends unstarted.
            try {
                scalar(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kServerWriteLock});
            } catch (...) {
                runControl(QStringLiteral("ROLLBACK"));
                throw;
            }
        }
        g_txFailed = false;
    }
    ++g_txDepth;
}

Transaction::~Transaction()
{
    if (m_done) return;
    // Unwinding or an early return: nothing of the unit may stay.
    --g_txDepth;
    if (g_txDepth == 0) {
        runControl(QStringLiteral("ROLLBACK"));
        g_knownTables.clear();
        g_txFailed = false;
    } else {
        g_txFailed = true;
    }
}

void Transaction::commit()
{
    if (m_done) return;
    m_done = true;
    --g_txDepth;
    if (g_txDepth > 0) return;
    if (g_txFailed) {
        runControl(QStringLiteral("ROLLBACK"));
        g_knownTables.clear();
        g_txFailed = false;
        throw Error(QStringLiteral("Transaksi dibatalkan"));
    }
    QString token;
    try {
        token = storeSaveToken();
    } catch (...) {
        runControl(QStringLiteral("ROLLBACK"));
        g_knownTables.clear();
        throw;
    }
    const QString conString = g_openConString;
    QSqlError error;
    if (runControl(QStringLiteral("COMMIT"), &error)) return;
    // Whatever the outcome, a table this unit made may be gone.
    g_knownTables.clear();
    if (!token.isEmpty() && connectionLost(error, g_info)) {
        settleLostCommit(conString, token);
        return;
    }
    runControl(QStringLiteral("ROLLBACK"));
    fail(error, QStringLiteral("COMMIT"));
}

bool Transaction::active() { return g_txDepth > 0; }

namespace {
// The free query's text as SQLite reads it.
struct FreeStatement {
    sqlite3_stmt *stmt = nullptr;  // null: blanks or comments only
    bool pragma = false;           // a setting of the connection, read or changed
    FreeStatement() = default;
    FreeStatement(const FreeStatement &) = delete;
    FreeStatement &operator=(const FreeStatement &) = delete;
    ~FreeStatement() { sqlite3_finalize(stmt); }
};

// A pragma takes effect as it is prepared, before any answer to "continue?":
// while a text is only being looked at, each is noted and made a no-op.
int withholdPragma(void *seen, int action, const char *, const char *, const char *, const char *)
{
    if (action != SQLITE_PRAGMA) return SQLITE_OK;
    *static_cast<bool *>(seen) = true;
    return SQLITE_IGNORE;
}

[[noreturn]] void failFree(int code, const QString &sql, const QString &message)
{
    fail(QSqlError(QStringLiteral("Unable to execute statement"), message, QSqlError::StatementError,
                   QString::number(code)),
         sql);
}

// Prepares the text's one statement; throws when SQLite finds a fault in it
// or a second statement in what it leaves unread (only blanks, comments and
// ";" may follow). `looking`: pragmas are withheld, as above.
void prepareFree(const QString &sql, FreeStatement &out, bool looking)
{
    connection();
    if (!g_sqlite) throw Error(QStringLiteral("Driver database tidak memberi koneksinya ke SQLite."));
    const QByteArray text = sql.toUtf8();
    const char *const end = text.constData() + text.size();
    struct Unwatch {
        ~Unwatch() { sqlite3_set_authorizer(g_sqlite, nullptr, nullptr); }
    } unwatch;
    bool ignored = false;
    if (looking) sqlite3_set_authorizer(g_sqlite, withholdPragma, &out.pragma);
    const char *tail = nullptr;
    int rc = sqlite3_prepare_v2(g_sqlite, text.constData(), int(text.size()), &out.stmt, &tail);
    if (rc != SQLITE_OK) failFree(rc, sql, QString::fromUtf8(sqlite3_errmsg(g_sqlite)));
    // The rest is read with pragmas withheld in any case.
    sqlite3_set_authorizer(g_sqlite, withholdPragma, &ignored);
    while (tail && tail < end) {
        sqlite3_stmt *next = nullptr;
        const char *from = tail;
        rc = sqlite3_prepare_v2(g_sqlite, from, int(end - from), &next, &tail);
        sqlite3_finalize(next);
        if (rc != SQLITE_OK || next || tail == from)
            failFree(SQLITE_MISUSE, sql, QStringLiteral("Unable to execute multiple statements at a time"));
    }
}

// The server's unnamed statement prepared from the text (the extended
// protocol refuses several commands in one) and run; each row to `row`.
// Returns the failure it ran into (invalid when none); `empty` tells that
// the text held no command.
QSqlError runOnServer(const QString &sql, bool *empty, const std::function<void(const QSqlRecord &)> &columns,
                      const std::function<void(const QVariantList &)> &row)
{
    connection();
    if (!g_pg) throw Error(QStringLiteral("Driver database tidak memberi koneksinya ke server."));
    PGconn *conn = g_pg;
    server::Run::settlePending();
    while (PGresult *r = PQgetResult(conn)) PQclear(r);
    PGresult *prepared = PQprepare(conn, "", sql.toUtf8().constData(), 0, nullptr);
    const bool ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
    const QSqlError refused = ok ? QSqlError() : server::resultError(conn, prepared);
    PQclear(prepared);
    if (!ok) return refused;
    if (!PQsendQueryPrepared(conn, "", 0, nullptr, nullptr, nullptr, 0)) return server::resultError(conn, nullptr);
    PQsetSingleRowMode(conn);
    QSqlError error;
    bool described = false;
    const auto describe = [&](const PGresult *r) {
        if (described) return;
        described = true;
        QSqlRecord record;
        for (int c = 0, n = PQnfields(r); c < n; ++c) record.append(QSqlField(QString::fromUtf8(PQfname(r, c))));
        columns(record);
    };
    try {
        while (PGresult *r = PQgetResult(conn)) {
            struct Clear {
                PGresult *r;
                ~Clear() { PQclear(r); }
            } clear{r};
            switch (PQresultStatus(r)) {
            case PGRES_SINGLE_TUPLE: {
                describe(r);
                QVariantList values;
                for (int c = 0, n = PQnfields(r); c < n; ++c) values << server::value(r, c);
                if (!error.isValid()) row(values);
                break;
            }
            case PGRES_TUPLES_OK: describe(r); break;
            case PGRES_COMMAND_OK: break;
            case PGRES_EMPTY_QUERY: *empty = true; break;
            case PGRES_COPY_OUT: {
                // A copy to the program has no grid to go to: its data is read off and dropped.
                char *data = nullptr;
                while (PQgetCopyData(conn, &data, 0) > 0) PQfreemem(data);
                error = QSqlError(QStringLiteral("COPY"), QStringLiteral("COPY tidak didukung di sini"),
                                  QSqlError::StatementError);
                break;
            }
            case PGRES_COPY_IN: PQputCopyEnd(conn, "COPY tidak didukung di sini"); break;
            default:
                if (!error.isValid()) error = server::resultError(conn, r);
                // A connection that broke gives no end of results.
                if (PQstatus(conn) == CONNECTION_BAD) return error;
                break;
            }
        }
    } catch (...) {
        while (PGresult *r = PQgetResult(conn)) PQclear(r);
        throw;
    }
    return error;
}
}  // namespace

FreeRead runFreeRead(const QString &sql, const std::function<void(const QSqlRecord &)> &columns,
                     const std::function<void(const QVariantList &)> &row)
{
    if (Transaction::active()) throw Error(QStringLiteral("Query bebas tidak bisa berjalan di tengah transaksi"));
    if (engine() == Engine::PostgreSQL) {
        QSqlError error;
        if (!runControl(QStringLiteral("BEGIN READ ONLY"), &error)) fail(error, QStringLiteral("BEGIN READ ONLY"));
        // A session's own advisory lock outlives the transaction: the read leaves none behind.
        struct End {
            ~End()
            {
                runControl(QStringLiteral("ROLLBACK"));
                runControl(QStringLiteral("SELECT pg_advisory_unlock_all()"));
            }
        } end;
        bool empty = false;
        error = runOnServer(sql, &empty, columns, row);
        if (error.nativeErrorCode() == QLatin1String("25006")) return FreeRead::Writes;  // a write refused
        if (error.isValid()) fail(error, sql);
        return empty ? FreeRead::Nothing : FreeRead::Done;
    }
    FreeStatement text;
    prepareFree(sql, text, true);
    if (!text.stmt) return FreeRead::Nothing;
    // SQLite calls a pragma "read-only" even where it changes the connection.
    if (text.pragma || !sqlite3_stmt_readonly(text.stmt)) return FreeRead::Writes;
    QSqlError error;
    if (!runControl(QStringLiteral("BEGIN"), &error)) fail(error, QStringLiteral("BEGIN"));
    struct End {
        ~End() { runControl(QStringLiteral("ROLLBACK")); }
    } end;
    QSqlRecord names;
    for (int c = 0, n = sqlite3_column_count(text.stmt); c < n; ++c) {
        const char *name = sqlite3_column_name(text.stmt, c);
        names.append(QSqlField(QString::fromUtf8(name ? name : "")));
    }
    columns(names);
    for (;;) {
        const int rc = sqlite3_step(text.stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) failFree(rc, sql, QString::fromUtf8(sqlite3_errmsg(g_sqlite)));
        QVariantList values;
        for (int c = 0; c < names.count(); ++c) values << columnValue(text.stmt, c);
        row(values);
    }
    return FreeRead::Done;
}

void runFreeWrite(const QString &sql)
{
    if (!Transaction::active()) throw Error(QStringLiteral("Query bebas yang menulis harus berjalan dalam transaksi"));
    // Tables may come and go, and their columns change.
    g_knownTables.clear();
    for (RawStatement &r : rawCache()) r.described = false;
    if (engine() == Engine::PostgreSQL) {
        bool empty = false;
        const QSqlError error = runOnServer(sql, &empty, [](const QSqlRecord &) {}, [](const QVariantList &) {});
        if (error.isValid()) fail(error, sql);
        return;
    }
    {
        FreeStatement look;  // one statement, seen before anything of it takes effect
        prepareFree(sql, look, true);
    }
    FreeStatement text;
    prepareFree(sql, text, false);
    if (!text.stmt) return;
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(text.stmt);
    if (rc != SQLITE_DONE) failFree(rc, sql, QString::fromUtf8(sqlite3_errmsg(g_sqlite)));
}

bool tableExists(const QString &table)
{
    const QString key = table.toLower();
    if (g_knownTables.contains(key)) return true;
    const bool found =
        engine() == Engine::PostgreSQL
            ? exists("select 1 from information_schema.tables where table_schema = current_schema() and "
                     "lower(table_name) = lower(?)",
                     {table})
            : exists("select name from sqlite_master where type='table' and name = ? collate nocase", {table});
    if (found) g_knownTables.insert(key);
    return found;
}

QDate emptyDate() { return QDate(1900, 1, 1); }

QVariant date(const QDate &d)
{
    const QDate v = d.isValid() && d.year() >= 1 && d.year() <= 9999 ? d : emptyDate();
    // Written by hand: this runs for every dated value and the locale-aware formatter is slow.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", v.year(), v.month(), v.day());
    return QString::fromLatin1(text);
}

QDate toDate(const QVariant &v)
{
    if (!v.isValid() || v.isNull()) return QDate();
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    // The form the database writes, read without a format parser (a list
    // shows a date in every row).
    const auto digit = [&s](int at) {
        const char16_t c = s.at(at).unicode();
        return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
    };
    if (s.size() >= 10 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-')) {
        int number[8], n = 0;
        for (int at : {0, 1, 2, 3, 5, 6, 8, 9}) number[n++] = digit(at);
        if (std::all_of(number, number + 8, [](int x) { return x >= 0; })) {
            const QDate quick(number[0] * 1000 + number[1] * 100 + number[2] * 10 + number[3], number[4] * 10 + number[5],
                              number[6] * 10 + number[7]);
            if (quick.isValid()) return quick;
        }
    }
    QDate d = QDate::fromString(s.left(10), "yyyy-MM-dd");
    if (!d.isValid()) d = QDate::fromString(s, "M/d/yyyy");
    return d;
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0.0) return value;
    // A whole amount is already rounded at any number of decimals.
    if (decimals >= 0 && std::fabs(value) < 1e15 && value == std::trunc(value)) return value;
    if (decimals < 0 || decimals > 15) {
        const double factor = std::pow(10.0, decimals);
        return std::nearbyint(value * factor) / factor;
    }
    // An amount is rounded as it is written, not as its nearest binary value
    // (1.015 is 1.01499999... in binary and still a tie): its first 15
    // significant digits, which every double carries exactly, are rounded in
    // decimal, a tie going to the even digit.
    const QString text = QString::number(std::fabs(value), 'e', 14);  // d.dddddddddddddde+XX
    const int exponent = text.mid(17).toInt();
    const int keep = exponent + 1 + decimals;  // digits up to the last place kept
    if (keep > 15) {
        // The last place lies beyond 15 digits: round the stored value itself.
        const double whole = std::trunc(value);
        const double factor = std::pow(10.0, decimals);
        return whole + std::nearbyint((value - whole) * factor) / factor;
    }
    const QString digits = text.left(1) + text.mid(2, 14);
    long long kept = 0;
    for (int i = 0; i < keep; ++i) kept = kept * 10 + (digits.at(i).unicode() - u'0');
    if (keep >= 0 && keep < 15) {
        const QChar next = digits.at(keep);
        bool beyond = false;
        for (int i = keep + 1; i < 15; ++i) beyond = beyond || digits.at(i) != u'0';
        if (next > u'5' || (next == u'5' && (beyond || kept % 2 != 0))) ++kept;
    }
    if (kept == 0) return 0.0;
    const double rounded = double(kept) / std::pow(10.0, decimals);
    return value < 0 ? -rounded : rounded;
}

double money(double amount) { return roundHalfEven(amount, 2); }

QString text(const QVariant &value) { return value.isNull() ? QString() : value.toString(); }

QString text(const QSqlRecord &row, const char *column) { return text(row.value(column)); }

namespace {
// Appends one element of a server array's text form: a number as it is, any
// other value quoted, a null as NULL (a null text too, as the driver binds it).
void appendArrayElement(QString &out, const QVariant &v)
{
    if (!v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull())) {
        out += QLatin1String("NULL");
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Double: {
        // The shortest digits that read back as the same double.
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, v.toDouble()).ptr;
        out += QLatin1String(digits, end - digits);
        return;
    }
    case QMetaType::Int:
    case QMetaType::LongLong: out += QString::number(v.toLongLong()); return;
    case QMetaType::QDate: out += v.toDate().toString(Qt::ISODate); return;
    default: break;
    }
    const QString text = v.toString();
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('"');
}
}  // namespace

void insertRows(const QString &table, const QStringList &columns, const QStringList &types,
                const QList<QVariantList> &rows)
{
    if (rows.isEmpty()) return;
    const QString into = QStringLiteral("insert into %1 (%2) ").arg(table, columns.join(QStringLiteral(", ")));
    if (engine() == Engine::PostgreSQL) {
        QVariantList arrays;
        QStringList unnest;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            QString array;
            array.reserve(rows.size() * 16);
            array += QLatin1Char('{');
            for (qsizetype r = 0; r < rows.size(); ++r) {
                if (r > 0) array += QLatin1Char(',');
                appendArrayElement(array, rows.at(r).value(c));
            }
            array += QLatin1Char('}');
            arrays << array;
            unnest << QStringLiteral("cast(? as %1[])").arg(types.value(c));
        }
        // In the arrays' order, so the rows take their ids in the order given.
        const QString names = columns.join(QStringLiteral(", "));
        execute(into + QStringLiteral("select %1 from unnest(%2) with ordinality as given(%1, place) order by place")
                           .arg(names, unnest.join(QStringLiteral(", "))),
                arrays);
        return;
    }
    const QString one = QLatin1Char('(') + QStringLiteral("?, ").repeated(columns.size() - 1) + QStringLiteral("?)");
    for (qsizetype at = 0; at < rows.size(); at += 100) {
        const qsizetype count = std::min<qsizetype>(100, rows.size() - at);
        QVariantList values;
        values.reserve(count * columns.size());
        for (qsizetype r = at; r < at + count; ++r) values += rows.at(r);
        execute(into + QStringLiteral("values ") + one + (QStringLiteral(", ") + one).repeated(count - 1), values);
    }
}

QString likeLiteral(const QString &text)
{
    QString t = text;
    return t.replace(QLatin1Char('!'), QLatin1String("!!"))
        .replace(QLatin1Char('%'), QLatin1String("!%"))
        .replace(QLatin1Char('_'), QLatin1String("!_"));
}

QString caselessLike(const QString &column)
{
    return engine() == Engine::PostgreSQL ? QStringLiteral("lower(%1::text) like lower(?)").arg(column)
                                          : column + QStringLiteral(" like ?");
}

}  // namespace db
