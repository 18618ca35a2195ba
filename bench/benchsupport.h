#pragma once
// Shared by the benchmarks: the program folder and its data link, the size of
// a busy shop and its rows, the plain-statement helpers and the report lines.
//
// The database is reached through the program's data link only. The one line
// written there comes from NORV_BENCH_CONSTRING when set (a "%1" in it is
// replaced by "empty" or "busy", so a server engine gets two databases), else
// from the default SQLite string below.
#include "core/numbering.h"
#include "core/startup.h"
#include "ledger/ledger.h"
#include "fixture.h"
#include "platform/db/database.h"
#include "platform/db/dialect.h"
#include "platform/db/serverread.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVarLengthArray>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace bench {

inline QString conStringFor(const QString &label)
{
    const QByteArray custom = qgetenv("NORV_BENCH_CONSTRING");
    const QString pattern = custom.isEmpty() ? QStringLiteral("Provider=SQLite;Data Source=bench-%1.sqlite")
                                             : QString::fromLocal8Bit(custom);
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(label) : pattern;
}

inline int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariable(name).toInt(&ok);
    return ok && v >= 0 ? v : fallback;
}

// The size of a year of a busy shop; NORV_BENCH_ITEMS and NORV_BENCH_LINES
// make it smaller for a quick run.
inline int busyItems() { return envNumber("NORV_BENCH_ITEMS", 100000); }
inline int busyLines() { return envNumber("NORV_BENCH_LINES", 1000000); }

// NORV_BENCH_SMALL=1: the run inside the test suite, which checks that the
// benchmark still works (never its times); every benchmark shrinks its own
// counts through sized().
inline bool small() { return envNumber("NORV_BENCH_SMALL", 0) != 0; }
inline int sized(int full, int smallCount) { return small() ? smallCount : full; }

// Where a benchmark's database lies: an SQLite file on disk (NORV_BENCH_DIR,
// else the temporary folder) or in memory-backed storage (/dev/shm), where no
// flush hides overhead; and a database of its own on the test server when the
// benchmark runs under scripts/with-test-server.
struct Place {
    QString label;
    QString folder;
    bool server = false;
};

inline QList<Place> places()
{
    const QString dir = qEnvironmentVariable("NORV_BENCH_DIR");
    QList<Place> out{{QStringLiteral("SQLite, disk"), dir.isEmpty() ? QDir::tempPath() : dir},
                     {QStringLiteral("SQLite, memory"), QStringLiteral("/dev/shm")}};
    if (testsupport::onServer()) out.append({QStringLiteral("PostgreSQL"), QDir::tempPath(), true});
    // NORV_BENCH_PLACE=text: only the places whose name holds it (e.g. "Postgre").
    const QString only = qEnvironmentVariable("NORV_BENCH_PLACE");
    if (!only.isEmpty()) out.removeIf([&](const Place &p) { return !p.label.contains(only, Qt::CaseInsensitive); });
    return out;
}

// Whether a Program is open (its data link readable).
inline bool programOpen = false;

inline const char *plainLabel();

// A program folder with its data link and a new database.
class Program {
public:
    Program(const Place &place, const QString &label) : m_dir(QDir(place.folder).filePath("norvbench-XXXXXX"))
    {
        if (!m_dir.isValid()) fail("cannot make a program folder under " + place.folder);
        QFile link(QDir(m_dir.path()).filePath("conString.udl"));
        if (!link.open(QIODevice::WriteOnly)) fail("cannot write the data link");
        link.write("[oledb]\n; Everything after this line is an OLE DB initstring\n");
        link.write((place.server ? testsupport::newServerDatabase(&m_serverDatabase) : conStringFor(label)).toUtf8() +
                   "\n");
        link.close();
        db::setProgramFolder(m_dir.path());
        core::startDatabase();
        programOpen = true;
        plainLabel();  // remembered for the figures printed after the program closes
    }
    ~Program()
    {
        programOpen = false;
        db::closeConnection();
        db::setProgramFolder(QString());
        if (!m_serverDatabase.isEmpty()) testsupport::dropServerDatabase(m_serverDatabase);
    }
    QString folder() const { return m_dir.path(); }
    [[noreturn]] static void fail(const QString &why)
    {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        std::fflush(stdout);
        std::exit(1);
    }

private:
    QTemporaryDir m_dir;
    QString m_serverDatabase;
};

// The shop's next start after a busy fill: the connection closed and the
// program's start-up run again, with its maintenance. Statements prepared
// before (Raw, Plain) must not outlive it.
inline void reopen()
{
    // A server's autovacuum would have vacuumed and analysed a year written
    // day by day; a year written in one go gets the same state at once (its
    // statistics, and pages marked all-visible for index-only reads).
    if (db::connection().driverName() != QLatin1String("QSQLITE"))
        QSqlQuery(db::connection()).exec(QStringLiteral("VACUUM ANALYZE"));
    db::closeConnection();
    core::startDatabase();
}

// A statement prepared once on the program's connection.
class Plain {
public:
    explicit Plain(const QString &sql) : m_q(db::connection()), m_sql(sql)
    {
        m_q.setForwardOnly(true);
        if (!m_q.prepare(sql)) Program::fail(m_q.lastError().text() + "\n" + sql);
    }
    QSqlQuery &run(const QVariantList &values)
    {
        for (int i = 0; i < values.size(); ++i) m_q.bindValue(i, values.at(i));
        if (!m_q.exec()) Program::fail(m_q.lastError().text() + "\n" + m_sql);
        return m_q;
    }
    QVariant scalar(const QVariantList &values)
    {
        QSqlQuery &q = run(values);
        const QVariant v = q.next() ? q.value(0) : QVariant();
        q.finish();
        return v;
    }
    int changed(const QVariantList &values)
    {
        const int n = run(values).numRowsAffected();
        m_q.finish();
        return n;
    }

private:
    QSqlQuery m_q;
    QString m_sql;
};

// The program's SQLite handle, or null on a server engine.
inline sqlite3 *sqliteHandle()
{
    const QVariant handle = db::connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// The program's connection to the server's client library, or null on SQLite.
inline PGconn *serverHandle()
{
    const QVariant handle = db::connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "pg_conn*") != 0) return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

// What the plain side is: SQLite's own C API on the program's connection, or
// the server's client library (libpq) on the program's server connection.
// Between programs (no program folder) it is the answer of the last program.
inline const char *plainLabel()
{
    static const char *last = "raw SQLite (C API)";
    if (!programOpen) return last;
    return last = sqliteHandle() ? "raw SQLite (C API)" : "raw libpq (C API)";
}

// A statement prepared once through the engine's C API on the program's own
// connection (SQLite: same file, same transaction, same page cache; the
// server: the same session), so the plain side pays nothing of the program's
// layers. Its reading side mirrors QSqlQuery: run(values), next(), value(i).
class Raw {
public:
    explicit Raw(const QString &sql) : m_sql(sql), m_db(sqliteHandle())
    {
        if (!m_db) {
            m_pg = serverHandle();
            static int made = 0;
            m_name = "norvbench_" + QByteArray::number(++made);
            PGresult *r = PQprepare(m_pg, m_name.constData(), db::server::numbered(sql).constData(), 0, nullptr);
            const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
            const QString why = QString::fromUtf8(PQresultErrorMessage(r));
            PQclear(r);
            if (!ok) fail(why);
            return;
        }
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) !=
            SQLITE_OK)
            fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    ~Raw()
    {
        if (m_stmt) sqlite3_finalize(m_stmt);
        if (m_pg) {
            if (m_result) PQclear(m_result);
            PQclear(PQexec(m_pg, ("DEALLOCATE " + m_name).constData()));
        }
    }
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;

    Raw &run(const QVariantList &values)
    {
        if (m_pg) {
            QList<QByteArray> texts;
            QVarLengthArray<const char *, 8> pointers;
            for (const QVariant &v : values) {
                texts << (v.typeId() == QMetaType::Bool ? QByteArray(v.toBool() ? "true" : "false")
                          : v.typeId() == QMetaType::Double
                              ? QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest)
                              : v.toString().toUtf8());
                const bool null = v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
                pointers << (null ? nullptr : texts.last().constData());
            }
            if (m_result) PQclear(m_result);
            m_result = PQexecPrepared(m_pg, m_name.constData(), int(values.size()), pointers.constData(), nullptr,
                                      nullptr, 0);
            const ExecStatusType status = PQresultStatus(m_result);
            if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
                fail(QString::fromUtf8(PQresultErrorMessage(m_result)));
            m_row = -1;
            return *this;
        }
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        for (int i = 0; i < values.size(); ++i) bind(i + 1, values.at(i));
        // The first row is stepped at once, as an exec would: a write is done here.
        m_state = sqlite3_step(m_stmt);
        if (m_state != SQLITE_ROW && m_state != SQLITE_DONE) fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
        m_pending = m_state == SQLITE_ROW;
        m_changed = m_state == SQLITE_DONE ? sqlite3_changes(m_db) : 0;
        return *this;
    }
    bool next()
    {
        if (m_pg) return ++m_row < PQntuples(m_result);
        if (m_pending) {
            m_pending = false;
            return true;
        }
        if (m_state != SQLITE_ROW) return false;
        m_state = sqlite3_step(m_stmt);
        if (m_state != SQLITE_ROW && m_state != SQLITE_DONE) fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
        return m_state == SQLITE_ROW;
    }
    QVariant value(int column) const
    {
        if (m_pg) {
            if (PQgetisnull(m_result, m_row, column)) return QVariant();
            const char *v = PQgetvalue(m_result, m_row, column);
            switch (PQftype(m_result, column)) {
            case 20: case 21: case 23: return QVariant(integer(column));  // int8, int2, int4
            case 700: case 701: case 1700: return QVariant(number(column));  // float4, float8, numeric
            default: return QString::fromUtf8(v, PQgetlength(m_result, m_row, column));
            }
        }
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(m_stmt, column)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, column));
        case SQLITE_NULL: return QVariant();
        default:
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column)),
                                     sqlite3_column_bytes(m_stmt, column));
        }
    }
    // Every column of the current row read as its type (a text as its UTF-8
    // bytes), as a program that shows the rows must at least do.
    void readRow()
    {
        if (m_pg) {
            for (int c = 0, n = PQnfields(m_result); c < n; ++c) {
                switch (PQftype(m_result, c)) {
                case 20: case 21: case 23: m_sink += integer(c); break;
                case 700: case 701: case 1700: m_sink += qint64(number(c)); break;
                default: m_sink += PQgetlength(m_result, m_row, c) + (PQgetisnull(m_result, m_row, c) ? 0 : 1);
                }
            }
            return;
        }
        for (int c = 0, n = sqlite3_column_count(m_stmt); c < n; ++c) {
            switch (sqlite3_column_type(m_stmt, c)) {
            case SQLITE_INTEGER: m_sink += sqlite3_column_int64(m_stmt, c); break;
            case SQLITE_FLOAT: m_sink += qint64(sqlite3_column_double(m_stmt, c)); break;
            case SQLITE_NULL: break;
            default: m_sink += sqlite3_column_bytes(m_stmt, c) + (sqlite3_column_text(m_stmt, c) ? 1 : 0);
            }
        }
    }
    // Typed reads without a QVariant, for loops over many rows.
    double number(int column) const
    {
        if (!m_pg) return sqlite3_column_double(m_stmt, column);
        double v = 0;
        const char *text = PQgetvalue(m_result, m_row, column);
        std::from_chars(text, text + PQgetlength(m_result, m_row, column), v);
        return v;
    }
    qint64 integer(int column) const
    {
        if (!m_pg) return sqlite3_column_int64(m_stmt, column);
        qint64 v = 0;
        const char *text = PQgetvalue(m_result, m_row, column);
        std::from_chars(text, text + PQgetlength(m_result, m_row, column), v);
        return v;
    }
    void finish()
    {
        if (m_pg) {
            if (m_result) PQclear(m_result);
            m_result = nullptr;
            m_row = -1;
        } else {
            sqlite3_reset(m_stmt);
            m_state = SQLITE_DONE;
            m_pending = false;
        }
    }
    QVariant scalar(const QVariantList &values)
    {
        run(values);
        const QVariant v = next() ? value(0) : QVariant();
        finish();
        return v;
    }
    int changed(const QVariantList &values)
    {
        run(values);
        const int n = m_pg ? QByteArray(PQcmdTuples(m_result)).toInt() : m_changed;
        finish();
        return n;
    }
    qint64 lastInsertId() const
    {
        if (!m_pg) return sqlite3_last_insert_rowid(m_db);
        PGresult *r = PQexec(m_pg, "SELECT lastval()");
        const qint64 id = PQntuples(r) == 1 ? QByteArray(PQgetvalue(r, 0, 0)).toLongLong() : 0;
        PQclear(r);
        return id;
    }

private:
    [[noreturn]] void fail(const QString &why) const { Program::fail(why + "\n" + m_sql); }
    void bind(int index, const QVariant &v)
    {
        if (v.isNull()) {
            sqlite3_bind_null(m_stmt, index);
            return;
        }
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: sqlite3_bind_int64(m_stmt, index, v.toLongLong()); break;
        case QMetaType::Double:
        case QMetaType::Float: sqlite3_bind_double(m_stmt, index, v.toDouble()); break;
        default: {
            const QByteArray text = v.toString().toUtf8();
            sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }

    QString m_sql;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    PGconn *m_pg = nullptr;
    QByteArray m_name;            // the statement's name on the server
    PGresult *m_result = nullptr;  // the last run's rows, on the server
    int m_row = -1;
    int m_state = SQLITE_DONE;
    bool m_pending = false;
    int m_changed = 0;
    qint64 m_sink = 0;  // what readRow read, so the reads stay
};

// BEGIN and COMMIT as the program issues them: prepared once on SQLite; on
// the server as they are, the write lock taken after BEGIN.
class PlainControl {
public:
    // takesLock: the write lock after BEGIN; writesToken: the save's token
    // before COMMIT, as the program writes one on the server.
    explicit PlainControl(const QString &sql, bool takesLock = false, bool writesToken = false)
        : m_server(db::connection().driverName() != QLatin1String("QSQLITE")), m_sql(sql)
    {
        if (!m_server) m_prepared = std::make_unique<Plain>(sql);
        else if (takesLock) m_lock = std::make_unique<Plain>(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
        else if (writesToken)
            m_token = std::make_unique<Plain>(QStringLiteral("INSERT INTO savetoken (token, madeat) VALUES (?, ?)"));
    }
    int changed(const QVariantList &)
    {
        if (!m_server) return m_prepared->changed({});
        if (m_token) {
            quint32 bits[4];
            QRandomGenerator::system()->fillRange(bits);
            m_token->changed({QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bits), sizeof bits).toHex()),
                              QDateTime::currentSecsSinceEpoch()});
        }
        QSqlQuery q(db::connection());
        if (!q.exec(m_sql)) Program::fail(q.lastError().text() + "\n" + m_sql);
        if (m_lock) m_lock->scalar({db::kServerWriteLock});
        return 0;
    }

private:
    bool m_server;
    QString m_sql;
    std::unique_ptr<Plain> m_prepared, m_lock, m_token;
};

// BEGIN and COMMIT of the raw side: BEGIN IMMEDIATE and COMMIT prepared
// through SQLite's C API; on the server as the program issues them, the write
// lock taken after BEGIN.
class RawControl {
public:
    RawControl(const QString &sqliteSql, const QString &serverSql, bool takesLock = false, bool writesToken = false)
    {
        if (sqliteHandle()) m_raw = std::make_unique<Raw>(sqliteSql);
        else m_qt = std::make_unique<PlainControl>(serverSql, takesLock, writesToken);
    }
    void run()
    {
        if (m_raw) m_raw->changed({});
        else m_qt->changed({});
    }

private:
    std::unique_ptr<Raw> m_raw;
    std::unique_ptr<PlainControl> m_qt;
};

struct RawTransaction {
    RawControl begin{QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("BEGIN"), true};
    RawControl commit{QStringLiteral("COMMIT"), QStringLiteral("COMMIT"), false, true};
};

// Whether the ledger lines carry their year (the plain side then counts by it,
// as the engine does; an older engine counts by a date range).
inline bool yearColumn()
{
    QSqlQuery q(db::connection());
    return q.exec("select tahun from mutasiakun where id = 0");
}

// Money to the cent, as every amount is written (the plain side's own rounding).
inline double cents(double v) { return std::round(v * 100.0) / 100.0; }

inline QString dateText(const QDate &d)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return QString::fromLatin1(text);
}

// The plain side of two procedures the saves share, statement for statement
// as the engine runs them on a month whose rows are open.

// An item's stock movement: its month row (goods only), its stock, its group,
// then its row read back and its search rows written, one per unit.
class RawItemMove {
public:
    explicit RawItemMove(bool in)
        : m_month(QStringLiteral("update saldoitem set %1 = %1 + ?, saldoakhir = saldoakhir %2 ? where itemid = ? "
                                 "and transdate >= ? and transdate < ? and exists (select 1 from inventory where "
                                 "inventory.id = saldoitem.itemid and inventory.category || '' = 'BARANG')")
                      .arg(in ? QStringLiteral("mutasidebit") : QStringLiteral("mutasicredit"),
                           in ? QStringLiteral("+") : QStringLiteral("-"))),
          m_stock(QStringLiteral("update inventory set qty = qty %1 ? where id = ?").arg(in ? '+' : '-')),
          m_group(QStringLiteral("update inventoryGroupName set qty = qty %1 ? where id = (select "
                                 "inventorygroupnameid from inventoryGroupitem where itemid = ? order by id limit 1)")
                      .arg(in ? '+' : '-'))
    {
    }
    // `units`: each unit's name and its factor to the base unit.
    void run(qint64 item, double base, const QDate &month, const QList<QPair<QString, int>> &units)
    {
        const QDate first(month.year(), month.month(), 1);
        m_month.changed({base, base, item, dateText(first), dateText(first.addMonths(1))});
        m_stock.changed({base, item});
        m_group.changed({base, item});
        m_row.run({item});
        while (m_row.next()) m_row.readRow();
        m_row.finish();
        for (const auto &[unit, factor] : units)
            m_find.changed({1000.0 / factor, 1000.0 * factor, 1500.0 * factor, 0.0, 0.0, item, unit});
    }

private:
    Raw m_month, m_stock, m_group;
    Raw m_row{"select itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, costx, retailx, "
              "unitconversion from inventory where id = ?"};
    Raw m_find{"update dummyfindform set qty = ?, cost = ?, retail = ?, costx = ?, retailx = ? where itemid = ? "
               "and unit = ?"};
};

// A ledger line: its role when its account is one, the month balance, the
// book's counter and symbol, the line.
class RawPosting {
public:
    void post(const char *role, const QString &account, bool debit, double amount, double change, const QString &book,
              const QString &kind, const QDate &date)
    {
        if (role) roles.scalar({QLatin1String(role)});
        balance(account, debit, amount, change, date);
        const int ticket = counter.scalar({book, date.year()}).toInt() + 1;
        symbol.scalar({kind});
        line(ticket, account, debit, amount, book, date);
    }
    void balance(const QString &account, bool debit, double amount, double change, const QDate &date)
    {
        m_balance.changed({debit ? amount : 0.0, debit ? 0.0 : amount, change, account,
                           dateText(QDate(date.year(), date.month(), 1)),
                           dateText(QDate(date.year(), date.month(), date.daysInMonth()))});
    }
    void line(int ticket, const QString &account, bool debit, double amount, const QString &book, const QDate &date)
    {
        m_line.changed({ticket, dateText(date), date.year(), QStringLiteral("X%1").arg(++m_serial), "BENCH", account,
                        debit ? "d" : "k", amount, book});
    }
    Raw roles{"select (select properties from ACcTproperties where field = ? order by id limit 1)"};
    Raw counter{core::lastTicketStatement("mutasiakun", "jenis = ? and tahun = ?")};
    Raw symbol{"select symbol from tblsymbol where tableid = ? order by id"};

private:
    Raw m_balance{"update kasakun set mutasidebit = round(mutasidebit + ?, 2), mutasicredit = round(mutasicredit + "
                  "?, 2), saldoakhir = round(saldoakhir + ?, 2) where codeacct = ? and transdate >= ? and "
                  "transdate <= ?"};
    Raw m_line{"insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, dk, amount, "
               "dk2, jenis, flag) values (?, ?, ?, ?, ?, ?, ?, ?, '', ?, '')"};
    int m_serial = 0;
};

// The measured day lies inside the busy year, near its end: its counters,
// month rows and year filters are full, and the day itself already holds a
// busy day's rows.
const int kYear = 2024;
inline const QDate kPostingDay(kYear, 12, 14);
// The days of the busy fill: 1 January up to and including the measured day.
inline int busyDays() { return int(QDate(kYear, 1, 1).daysTo(kPostingDay)) + 1; }
inline QString monthFrom() { return dateText(QDate(kPostingDay.year(), kPostingDay.month(), 1)); }
inline QString monthTo() { return dateText(QDate(kPostingDay.year(), kPostingDay.month(), kPostingDay.daysInMonth())); }

// The ledger books, their symbols and their share of a busy year's lines.
struct BookShare {
    const char *book, *kind, *account;
    int percent;
};
inline const BookShare kBookShares[] = {
    {"Akun", "mutasiakun", "103.001", 60},       {"Kas Besar", "mutasibesar", "100.001", 20},
    {"Bank", "mutasibank", "101.001", 10},       {"Kas Kecil", "mutasikecil", "100.002", 5},
    {"Kas Sementara", "mutasisementara", "100.003", 5},
};

// A busy shop's year up to and including the measured day, written with raw
// prepared inserts in one transaction: items with their search rows and a
// stock month for every month so far, ledger lines spread over the days and
// the books with their counters, the month rows of every account and a log
// line per item.
inline double fillBusyYear(int items, int lines)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery(db::connection()).exec("BEGIN");
    {
        Raw item("insert into inventory (itemname, itemdesc, category, jenis, type, unit, unitconversion, qty, cost, "
                   "retail) values (?, ?, 'BARANG', '', '', 'PCS', 'PACK:6,BOX:24', ?, ?, ?)");
        Raw find("insert into dummyfindform (itemid, itemname, itemdesc, type, jenis, category, qty, unit, cost, "
                   "retail, costx, retailx, nomor) values (?, ?, ?, '', '', 'BARANG', ?, ?, ?, ?, 0, 0, ?)");
        Raw month("insert into saldoitem (itemid, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir) "
                    "values (?, ?, ?, 0, 0, ?)");
        Raw log("insert into Log (empcode, transdate, timez, notes) values ('ADMINISTRATOR', ?, '9:00:00 AM', ?)");
        const int days = busyDays();
        for (int i = 0; i < items; ++i) {
            const QString code = QStringLiteral("B%1").arg(i, 6, 10, QChar('0'));
            const double qty = 100 + i % 50, cost = 1000 + i % 900, retail = cost * 1.5;
            const qint64 id = item.run({code, QStringLiteral("Barang %1").arg(i), qty, cost, retail}).lastInsertId();
            const struct { const char *unit; double factor; } units[] = {{"PCS", 1}, {"PACK", 6}, {"BOX", 24}};
            int nomor = 0;
            for (const auto &u : units)
                find.run({id, code, QStringLiteral("Barang %1").arg(i), std::floor(qty / u.factor), QString::fromLatin1(u.unit),
                          cents(cost * u.factor), cents(retail * u.factor), ++nomor});
            for (int m = 1; m <= kPostingDay.month(); ++m) {
                const QDate first(kYear, m, 1);
                month.run({id, dateText(QDate(kYear, m, first.daysInMonth())), qty, qty});
            }
            log.run({dateText(QDate(kYear, 1, 1).addDays(i % days)), QStringLiteral("Input Inventory, Kode = ") + code});
        }
        // Ledger lines: day by day, each book numbering its own.
        const bool year = yearColumn();
        Raw line(QStringLiteral("insert into mutasiakun (ticketnumber, transdate, %1 nomutasi, keterangan, codeacct, "
                                  "dk, amount, dk2, jenis, flag) values (?, ?, %2 ?, 'BUSY', ?, ?, ?, '', ?, '')")
                       .arg(year ? "tahun," : "", year ? "?," : ""));
        int counters[5] = {0, 0, 0, 0, 0};
        for (int i = 0; i < lines; ++i) {
            const QDate day = QDate(kYear, 1, 1).addDays(qint64(i) * days / qMax(lines, 1));
            int pick = (i * 37) % 100, b = 0;
            while (pick >= kBookShares[b].percent) pick -= kBookShares[b++].percent;
            const BookShare &s = kBookShares[b];
            const int counter = ++counters[b];
            const QString number = QStringLiteral("XX") + day.toString("yyMMdd") + QString::number(counter).rightJustified(5, '0');
            QVariantList values{counter, dateText(day), number, QString::fromLatin1(s.account),
                                QString::fromLatin1(i % 2 ? "k" : "d"), 1000.0 + i % 97, QString::fromLatin1(s.book)};
            if (year) values.insert(2, kYear);
            line.run(values);
        }
        // Every account of the chart has its month rows for the year.
        Raw accountMonth("insert into kasakun (codeacct, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir, "
                           "jenis) values (?, ?, 0, 0, 0, 0, ?)");
        for (const char *table : {"assetlist", "liabilitylist", "modallist", "pendapatanlist", "expenselist"}) {
            QSqlQuery accounts(db::connection());
            accounts.exec(QStringLiteral("select type, code from %1").arg(table));
            QList<QPair<QString, int>> chart;
            while (accounts.next()) chart.append({accounts.value(0).toString().trimmed(), accounts.value(1).toInt()});
            for (const auto &a : chart) {
                QString book = QStringLiteral("Akun");
                for (const BookShare &s : kBookShares)
                    if (a.first == QLatin1String(s.account) && QLatin1String(s.book) != QLatin1String("Akun")) book = s.book;
                if (QLatin1String(table) == QLatin1String("assetlist") && a.second == 101) book = QStringLiteral("Bank");
                for (int m = 1; m <= kPostingDay.month(); ++m) accountMonth.run({a.first, dateText(QDate(kYear, m, 1)), book});
            }
        }
    }
    QSqlQuery(db::connection()).exec("COMMIT");
    return t.nsecsElapsed() / 1e9;
}

// A shop's sales from 1 January up to and including the measured day, written
// with raw prepared inserts in one transaction: `perDay` invoices a day of `linesPer` lines each over the given
// items (ids), outlets and sales types in turn, each invoice with one receipt
// of its total; the walk-in customer buys them all. Returns seconds.
struct SalesYear {
    int perDay = 300, linesPer = 8;
    QList<qint64> items, outlets;
    QStringList types{QStringLiteral("UMUM")};
    qint64 customer = 0;
};
inline double fillSalesYear(const SalesYear &y)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery(db::connection()).exec("BEGIN");
    {
        Raw head("insert into salesinfo (nofaktur, nonota, customerid, transdate, outletid, jenissales, totalsales, "
                   "totalsalesx, total, statuspaid, ticketnumber, tahun) values (?, ?, ?, ?, ?, ?, ?, ?, ?, -1, ?, ?)");
        Raw line("insert into sales (nofaktur, transdate, itemid, qty, unit, itemprice, itemcost, itempricex, itemcostx, "
                   "outletid, jenissales) values (?, ?, ?, ?, 'PCS', ?, ?, ?, ?, ?, ?)");
        Raw receipt("insert into receivepayment (transdate, nobukti, nofaktur, total, payment, cash, ticketnumber, tahun, "
                      "outletid, jenissales) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const int days = busyDays();
        int n = 0;
        qint64 l = 0;
        for (int d = 0; d < days; ++d) {
            const QDate day = QDate(kYear, 1, 1).addDays(d);
            const QString date = dateText(day);
            for (int i = 0; i < y.perDay; ++i, ++n) {
                const QString no = QStringLiteral("SI") + day.toString("yyMMdd") + QString::number(n + 1).rightJustified(6, '0');
                const qint64 outlet = y.outlets.isEmpty() ? 1 : y.outlets.at(n % y.outlets.size());
                const QString type = y.types.at(n % y.types.size());
                double total = 0;
                for (int k = 0; k < y.linesPer; ++k, ++l) {
                    const qint64 item = y.items.isEmpty() ? 0 : y.items.at(int((l * 7919) % y.items.size()));
                    const double qty = 1 + l % 3, cost = 1000 + l % 900, price = cents(cost * 1.3);
                    line.run({no, date, item, qty, price, cost, price, cost, outlet, type});
                    total += qty * price;
                }
                total = cents(total);
                head.run({no, no, y.customer, date, outlet, type, total, total, total, n + 1, kYear});
                receipt.run({date, QStringLiteral("PP") + no.mid(2), no, total, total, total, n + 1, kYear, outlet, type});
            }
        }
    }
    QSqlQuery(db::connection()).exec("COMMIT");
    return t.nsecsElapsed() / 1e9;
}

// Runs the engine and the plain side in alternating rounds, so neither gets
// the warmer or the fuller database: returns milliseconds per operation.
struct Pair {
    double engine = 0, plain = 0;
};
inline Pair alternate(int operations, int rounds, const std::function<void(int)> &engine,
                      const std::function<void(int)> &plain)
{
    // Warm-up: statements prepared, pages read, month rows opened.
    const int warm = qMax(1, operations / 10);
    for (int i = 0; i < warm; ++i) engine(-1 - i);
    for (int i = 0; i < warm; ++i) plain(-1 - i);
    qint64 e = 0, p = 0;
    const int per = qMax(1, operations / rounds);
    QElapsedTimer t;
    int next = 0;
    for (int r = 0; r < rounds; ++r) {
        t.start();
        for (int i = 0; i < per; ++i) engine(next + i);
        e += t.nsecsElapsed();
        t.start();
        for (int i = 0; i < per; ++i) plain(next + i);
        p += t.nsecsElapsed();
        next += per;
    }
    const double n = double(per) * rounds;
    return {e / 1e6 / n, p / 1e6 / n};
}

// The figures of one mode, empty beside busy.
inline void report(const char *mode, const Pair &empty, const Pair &busy)
{
    std::printf("\n%s\n", mode);
    std::printf("  %-22s %12s %12s %12s\n", "ms per operation", "empty", "busy", "busy/empty");
    std::printf("  %-22s %12.3f %12.3f %12.2f\n", "engine", empty.engine, busy.engine, busy.engine / empty.engine);
    std::printf("  %-22s %12.3f %12.3f %12.2f\n", plainLabel(), empty.plain, busy.plain, busy.plain / empty.plain);
    std::printf("  %-22s %12.2f %12.2f\n", "engine / plain", empty.engine / empty.plain, busy.engine / busy.plain);
    std::fflush(stdout);
}

inline void targets()
{
    std::printf("\ntargets: engine / plain within 2.00 (saves 1.50); busy / empty about 1.00 (flat with the size of "
                "the books)\n");
}

// One workload in one place: a new database (holding a busy year when asked,
// then started again as the shop's next start), then the engine and the plain
// side in turns; ms per operation.
template <class PlainSide>
Pair runWorkload(const Place &place, bool busy, int operations, void (*engine)(int), void (PlainSide::*plain)(int))
{
    Program program(place, busy ? "busy" : "empty");
    ledger::setToday(kPostingDay);
    if (busy) {
        const double s = fillBusyYear(busyItems(), busyLines());
        std::printf("  busy year written in %.1f s (%d items, %d ledger lines)\n", s, busyItems(), busyLines());
        reopen();
    }
    Pair p;
    {
        PlainSide side;
        p = alternate(operations, sized(10, 2), engine, [&](int i) { (side.*plain)(i); });
    }
    ledger::setToday(QDate());
    return p;
}

// Named figures of one run (empty or busy), in a fixed order.
using Figures = QList<QPair<QString, Pair>>;

// Runs a benchmark empty and busy in every place it runs in: prints each
// figure empty beside busy, then the server's figures beside those of the
// SQLite file on disk when the server is there.
inline void runEverywhere(const char *what, const std::function<Figures(const Place &, bool busy)> &run,
                          const QList<Place> &where = places())
{
    QList<QPair<Place, QPair<Figures, Figures>>> results;
    for (const Place &place : where) {
        std::printf("\n[%s: %s]\n", qPrintable(place.label), qPrintable(place.folder));
        std::fflush(stdout);
        const Figures empty = run(place, false);
        const Figures busy = run(place, true);
        if (empty.size() != busy.size()) Program::fail("the empty and busy runs gave different figures");
        for (int i = 0; i < empty.size(); ++i)
            report(qPrintable(QStringLiteral("%1: %2, %3").arg(QString::fromLatin1(what), empty.at(i).first, place.label)),
                   empty.at(i).second, busy.at(i).second);
        results.append({place, {empty, busy}});
    }
    targets();
    const auto server = std::find_if(results.cbegin(), results.cend(), [](const auto &r) { return r.first.server; });
    if (server == results.cend() || results.first().first.server) return;
    const auto &file = results.first().second;
    std::printf("\nPostgreSQL / SQLite (disk), ms per operation\n");
    std::printf("  %-40s %12s %12s %12s %12s\n", "", "engine empty", "engine busy", "plain empty", "plain busy");
    for (int i = 0; i < file.first.size(); ++i) {
        const Pair &fe = file.first.at(i).second, &fb = file.second.at(i).second;
        const Pair &se = server->second.first.at(i).second, &sb = server->second.second.at(i).second;
        std::printf("  %-40s %12.2f %12.2f %12.2f %12.2f\n", qPrintable(file.first.at(i).first), se.engine / fe.engine,
                    sb.engine / fb.engine, se.plain / fe.plain, sb.plain / fb.plain);
    }
}

// The same for a benchmark of one figure.
inline void runEverywhere(const char *what, const std::function<Pair(const Place &, bool busy)> &run)
{
    runEverywhere(what, [&](const Place &place, bool busy) {
        return Figures{{QStringLiteral("ms per operation"), run(place, busy)}};
    });
}

// A benchmark's main: runs the body, and any failure (a database error or
// another exception) ends the program with a message and exit status 1.
inline int guarded(const std::function<void()> &body)
{
    try {
        body();
    } catch (const std::exception &e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (...) {
        std::fflush(stdout);
        std::fprintf(stderr, "unknown exception\n");
        return 1;
    }
    return 0;
}

// The process's resident memory in MB: now (VmRSS) and at its peak (VmHWM).
// resetPeakMemory() makes the peak start again from now, so the peak of one
// step of a benchmark can be read after it.
inline QPair<double, double> memoryMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    double now = 0, peak = 0;
    if (!status.open(QIODevice::ReadOnly)) return {0, 0};
    for (const QByteArray &l : status.readAll().split('\n')) {
        const double mb = l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
        if (l.startsWith("VmRSS:")) now = mb;
        if (l.startsWith("VmHWM:")) peak = mb;
    }
    return {now, peak};
}
inline void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// Time SQLite spends in each statement (by its text) over `runs` runs of
// `work` on the program's SQLite connection, `prepare` running before each
// outside the profile; printed largest first, with the statements a run
// runs, and the pages it read from outside SQLite's cache and wrote. Nothing
// on a server engine.
struct StatementTime {
    qint64 ns = 0;
    int runs = 0;
};
inline QMap<QString, StatementTime> profiled;
inline bool profiling = false;
inline int profileStatement(unsigned, void *, void *stmt, void *ns)
{
    if (!profiling) return 0;
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(stmt));
    StatementTime &s = profiled[QString::fromUtf8(sql ? sql : "")];
    s.ns += *static_cast<const qint64 *>(ns);
    ++s.runs;
    return 0;
}
inline void printProfile(const char *what, int runs, const std::function<void(int)> &prepare,
                         const std::function<void()> &work)
{
    sqlite3 *handle = sqliteHandle();
    if (!handle) return;
    profiled.clear();
    sqlite3_trace_v2(handle, SQLITE_TRACE_PROFILE, profileStatement, nullptr);
    QElapsedTimer t;
    qint64 wall = 0;
    long long missed = 0, written = 0;
    for (int i = 0; i < runs; ++i) {
        prepare(i);
        int cur = 0, high = 0;
        sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &cur, &high, 1);
        sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_WRITE, &cur, &high, 1);
        profiling = true;
        t.start();
        work();
        wall += t.nsecsElapsed();
        profiling = false;
        sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &cur, &high, 0);
        missed += cur;
        sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_WRITE, &cur, &high, 0);
        written += cur;
    }
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    QList<QPair<qint64, QString>> order;
    qint64 total = 0;
    int statements = 0;
    for (auto it = profiled.cbegin(); it != profiled.cend(); ++it) {
        order.append({it->ns, it.key()});
        total += it->ns;
        statements += it->runs;
    }
    std::sort(order.begin(), order.end(), std::greater<>());
    std::printf("  %s: ms per run %.3f, of which in SQLite %.3f, %.1f statements, %.1f pages read, %.1f written\n",
                what, wall / 1e6 / runs, total / 1e6 / runs, double(statements) / runs, double(missed) / runs,
                double(written) / runs);
    const bool plans = envNumber("NORV_BENCH_PROFILE", 0) > 1;
    for (const auto &[ns, sql] : order) {
        std::printf("    %8.4f ms %5.1fx  %s\n", ns / 1e6 / runs, double(profiled[sql].runs) / runs,
                    qPrintable(sql.simplified().left(120)));
        // NORV_BENCH_PROFILE=2: each statement's plan too.
        sqlite3_stmt *plan = nullptr;
        const QByteArray text = "EXPLAIN QUERY PLAN " + sql.toUtf8();
        if (!plans || sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &plan, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(plan) == SQLITE_ROW)
            std::printf("               %s\n", reinterpret_cast<const char *>(sqlite3_column_text(plan, 3)));
        sqlite3_finalize(plan);
    }
    std::fflush(stdout);
}

}  // namespace bench
