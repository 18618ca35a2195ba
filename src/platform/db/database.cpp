#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <QHash>
#include <QMap>
#include <cstdlib>
#include <limits>

namespace db {

namespace {
QString g_programFolder;
QString g_openConString;
int g_txDepth = 0;
bool g_txFailed = false;
const char *kConnName = "norvpos";

QString dataSourceOf(const QString &conString, QString *provider)
{
    QString source;
    for (const QString &part : conString.split(';', Qt::SkipEmptyParts)) {
        const int eq = part.indexOf('=');
        if (eq < 0) continue;
        const QString key = part.left(eq).trimmed();
        const QString value = part.mid(eq + 1).trimmed();
        if (key.compare("Provider", Qt::CaseInsensitive) == 0) *provider = value;
        else if (key.compare("Data Source", Qt::CaseInsensitive) == 0) source = value;
    }
    return source;
}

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

// Runs a statement whose rows the caller reads at once; the caller finishes it.
QSqlQuery &runCached(const QString &sql, const QVariantList &params)
{
    QSqlDatabase conn = connection();
    QHash<QString, CachedStatement> &cache = statementCache();
    auto it = cache.find(sql);
    if (it == cache.end()) {
        QSqlQuery q(conn);
        q.setForwardOnly(true);
        if (!q.prepare(sql)) throw Error(q.lastError().text() + "\n" + sql);
        it = cache.insert(sql, {q, countMarks(sql)});
    }
    QSqlQuery &q = it->query;
    // A reused statement keeps its last values: every mark must get a new one.
    if (params.size() != it->marks)
        throw Error(QStringLiteral("Jumlah nilai tidak sesuai (%1 untuk %2 tanda ?)\n").arg(params.size()).arg(it->marks) +
                    sql);
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, params.at(i));
    if (!q.exec()) {
        const QString error = q.lastError().text();
        q.finish();
        throw Error(error + "\n" + sql);
    }
    return q;
}

// Resets a cached statement when its reader is done, even on an error.
struct Finish {
    QSqlQuery &q;
    ~Finish() { q.finish(); }
};

QSqlQuery prepare(const QString &sql, const QVariantList &params, bool forwardOnly = true)
{
    QSqlQuery q(connection());
    q.setForwardOnly(forwardOnly);
    if (!q.prepare(sql))
        throw Error(q.lastError().text() + "\n" + sql);
    for (const QVariant &p : params) q.addBindValue(p);
    if (!q.exec())
        throw Error(q.lastError().text() + "\n" + sql);
    return q;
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

QString defaultConString()
{
    return QStringLiteral("Provider=SQLite;Data Source=dbRIROREV.sqlite");
}

QString getConString()
{
    QFile f(programPath("conString.udl"));
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Tidak bisa membaca conString.udl: ") + f.errorString());
    const QByteArray bytes = f.readAll();
    QString text;
    // The data-link editor writes UTF-16 with a byte-order mark; plain files are 8-bit.
    if (bytes.startsWith("\xFF\xFE"))
        text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    else
        text = QString::fromLocal8Bit(bytes);
    // Each line read replaces the one before; a final line end adds no line.
    QString last;
    QTextStream in(&text);
    while (!in.atEnd()) last = in.readLine();
    return last;
}

void ensureDataLink()
{
    const QString path = programPath("conString.udl");
    if (QFileInfo::exists(path)) return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw Error(QStringLiteral("Tidak bisa menulis conString.udl: ") + f.errorString());
    f.write("[oledb]\n; Everything after this line is an OLE DB initstring\n");
    f.write(defaultConString().toUtf8());
    f.write("\n");
}

QSqlDatabase connection()
{
    // One transaction is one operation: its statements share the connection it began on.
    if (g_txDepth > 0 && QSqlDatabase::contains(kConnName)) return QSqlDatabase::database(kConnName, false);
    const QString conString = getConString();
    if (QSqlDatabase::contains(kConnName)) {
        QSqlDatabase db = QSqlDatabase::database(kConnName, false);
        if (conString == g_openConString && db.isOpen()) return db;
    }
    if (g_txDepth > 0)
        throw Error(QStringLiteral("Koneksi berubah di tengah transaksi"));
    closeConnection();
    QString provider;
    QString source = dataSourceOf(conString, &provider);
    if (provider.compare("SQLite", Qt::CaseInsensitive) != 0 || source.isEmpty())
        throw Error(QStringLiteral("Connection string tidak dikenal: ") + conString);
    if (QDir::isRelativePath(source)) source = programPath(source);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kConnName);
    db.setDatabaseName(source);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
    if (!db.open()) {
        const QString err = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnName);
        throw Error(QStringLiteral("Database tidak bisa dibuka: ") + err);
    }
    g_openConString = conString;
    QSqlQuery q(db);
    q.exec("PRAGMA journal_mode=WAL");
    q.exec("PRAGMA foreign_keys=OFF");
    return db;
}

void closeConnection()
{
    statementCache().clear();
    g_openConString.clear();
    g_txDepth = 0;
    g_txFailed = false;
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
    QSqlQuery &q = runCached(sql, params);
    Finish done{q};
    return q.next() ? q.value(0) : QVariant();
}

int execute(const QString &sql, const QVariantList &params)
{
    QSqlQuery &q = runCached(sql, params);
    Finish done{q};
    return q.numRowsAffected();
}

qint64 insert(const QString &sql, const QVariantList &params)
{
    QSqlQuery &q = runCached(sql, params);
    Finish done{q};
    return q.lastInsertId().toLongLong();
}

QList<QSqlRecord> rows(const QString &sql, const QVariantList &params)
{
    QSqlQuery &q = runCached(sql, params);
    Finish done{q};
    QList<QSqlRecord> out;
    while (q.next()) out.append(q.record());
    return out;
}

bool exists(const QString &sql, const QVariantList &params)
{
    QSqlQuery &q = runCached(sql, params);
    Finish done{q};
    return q.next();
}

bool tableExists(const QString &table)
{
    return exists("select name from sqlite_master where type='table' and name = ? collate nocase", {table});
}

Transaction::Transaction()
{
    if (g_txDepth == 0) {
        QSqlQuery q(connection());
        if (!q.exec("BEGIN IMMEDIATE"))
            throw Error(q.lastError().text());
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
        // The unit's own connection: a destructor must not read files or throw.
        QSqlQuery q(QSqlDatabase::database(kConnName, false));
        q.exec("ROLLBACK");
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
    // Ends the unit on the connection it began on.
    QSqlDatabase conn = QSqlDatabase::database(kConnName, false);
    QSqlQuery q(conn);
    if (g_txFailed) {
        q.exec("ROLLBACK");
        g_txFailed = false;
        throw Error(QStringLiteral("Transaksi dibatalkan"));
    }
    if (!q.exec("COMMIT")) {
        const QString err = q.lastError().text();
        QSqlQuery(conn).exec("ROLLBACK");
        throw Error(err);
    }
}

bool Transaction::active() { return g_txDepth > 0; }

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
    QDate d = QDate::fromString(s.left(10), "yyyy-MM-dd");
    if (!d.isValid()) d = QDate::fromString(s, "M/d/yyyy");
    return d;
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0.0) return value;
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

QString workTable(const QString &base, const QString &slot)
{
    bool ok = false;
    const int n = slot.trimmed().toInt(&ok);
    if (!ok || n < 0) throw Error(QStringLiteral("Login slot tidak valid: ") + slot);
    const QString name = base + QString::number(n);
    if (tableExists(name)) return name;
    const QVariant sql = scalar("select sql from sqlite_master where type='table' and name = ? collate nocase", {base});
    if (!sql.isValid()) throw Error(QStringLiteral("Tabel tidak ada: ") + base);
    // The template's own statement, renamed: same columns, types and collations.
    QString create = sql.toString();
    static const QRegularExpression head(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(IF\\s+NOT\\s+EXISTS\\s+)?[\"`\\[]?\\w+[\"`\\]]?"),
                                         QRegularExpression::CaseInsensitiveOption);
    create.replace(head, QStringLiteral("CREATE TABLE IF NOT EXISTS ") + name);
    execute(create);
    return name;
}

void runScript(const QString &script)
{
    // Strip "--" comments, then split on ";" outside quotes.
    QString statement;
    bool inQuote = false;
    auto flush = [&] {
        const QString s = statement.trimmed();
        if (!s.isEmpty()) execute(s);
        statement.clear();
    };
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (!inQuote && c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            while (i < script.size() && script[i] != '\n') ++i;
            statement += '\n';
            continue;
        }
        if (c == '\'') inQuote = !inQuote;
        if (c == ';' && !inQuote) { flush(); continue; }
        statement += c;
    }
    flush();
}

}  // namespace db

namespace db {

namespace {
// Tables are created subsystem by subsystem, in the order they build on each other.
const char *const kSubsystems[] = {"core", "mainwindow", "ledger", "items", "stock", "pickers", "pos",
                                   "printing", "salesrecords", "receivables", "purchasing", "cashbank",
                                   "journal", "hr", "reports", "admin"};

QString resourceText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

QList<std::function<void()>> &afterRowsHooks()
{
    static QList<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

QMap<int, std::function<void()>> &schemaSteps()
{
    static QMap<int, std::function<void()>> steps;
    return steps;
}

bool addSchemaStep(int version, std::function<void()> step)
{
    if (version <= 0 || schemaSteps().contains(version)) {
        std::fprintf(stderr, "schema step %d is registered twice or is not above 0\n", version);
        std::abort();
    }
    schemaSteps().insert(version, std::move(step));
    return true;
}

int programSchemaVersion() { return schemaSteps().isEmpty() ? 0 : schemaSteps().lastKey(); }

bool addBootstrapStep(std::function<void()> step)
{
    afterRowsHooks().append(std::move(step));
    return true;
}

void bootstrapSchema()
{
    Transaction tx;
    for (const char *sub : kSubsystems) {
        const QString schema = resourceText(QStringLiteral(":/sql/%1/schema.sql").arg(sub));
        if (!schema.isEmpty()) runScript(schema);
    }
    execute("CREATE TABLE IF NOT EXISTS schemaversion (version INTEGER NOT NULL)");
    const QVariant stored = scalar("select max(version) from schemaversion");
    const int current = stored.isNull() ? 0 : stored.toInt();
    if (current > programSchemaVersion())
        throw Error(QStringLiteral("Database ini dibuat oleh versi program yang lebih baru (versi skema %1, program ini "
                                   "mengenal sampai versi %2). Pakailah program yang terbaru.")
                        .arg(current)
                        .arg(programSchemaVersion()));
    for (auto it = schemaSteps().constBegin(); it != schemaSteps().constEnd(); ++it) {
        if (it.key() <= current) continue;
        it.value()();
    }
    if (programSchemaVersion() > current) {
        execute("DELETE FROM schemaversion");
        execute("INSERT INTO schemaversion (version) VALUES (?)", {programSchemaVersion()});
    }
    // Row scripts are written to add only what is missing, so they run at every start.
    for (const char *sub : kSubsystems) {
        const QString rowsSql = resourceText(QStringLiteral(":/sql/%1/rows.sql").arg(sub));
        if (!rowsSql.isEmpty()) runScript(rowsSql);
    }
    for (const auto &step : afterRowsHooks()) step();
    tx.commit();
}

}  // namespace db
