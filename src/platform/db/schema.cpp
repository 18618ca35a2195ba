#include "platform/db/database.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <cstdio>
#include <algorithm>
#include <climits>
#include <cstdlib>

namespace db {

QString workTable(const QString &base, const QString &slot, const QString &suffix)
{
    bool ok = false;
    const int n = slot.trimmed().toInt(&ok);
    if (!ok || n < 0) throw Error(QStringLiteral("Login slot tidak valid: ") + slot);
    // Only the program's own table names reach the statement text.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z_]*$"));
    if (!plainName.match(base).hasMatch() || !plainSuffix.match(suffix).hasMatch())
        throw Error(QStringLiteral("Nama tabel tidak valid: ") + base + suffix);
    const QString name = base + QString::number(n) + suffix;
    if (tableExists(name)) return name;
    const QString templ = base + suffix;
    if (!tableExists(templ)) throw Error(QStringLiteral("Tabel tidak ada: ") + templ);
    if (engine() == Engine::PostgreSQL) {
        execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (LIKE %2 INCLUDING DEFAULTS INCLUDING CONSTRAINTS "
                               "INCLUDING INDEXES)")
                    .arg(name, templ));
        return name;
    }
    const QVariant sql = scalar("select sql from sqlite_master where type='table' and name = ? collate nocase", {templ});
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
// Tables are created subsystem by subsystem, in the order they build on each
// other; the platform's own tables come first.
const char *const kSubsystems[] = {"platform", "core", "ledger", "items", "stock", "pos",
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

void rebuildCaseFoldedIndexes()
{
    if (engine() == Engine::SQLite) execute("REINDEX nocase");
}

void bootstrapSchema(int upToVersion)
{
    Transaction tx;
    // Case-insensitive text on the server; a trusted extension the database owner may add.
    if (engine() == Engine::PostgreSQL) {
        execute("CREATE EXTENSION IF NOT EXISTS citext");
        // round(x, digits) on a double, as SQLite has it (half away from zero).
        // Parallel safe: a statement calling a function not marked so is
        // planned without the server's parallel workers (a year's sums take
        // three times as long).
        execute("CREATE OR REPLACE FUNCTION round(double precision, integer) RETURNS double precision AS "
                "'SELECT round($1::numeric, $2)::double precision' LANGUAGE sql IMMUTABLE PARALLEL SAFE");
    }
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
    const int target = std::min(upToVersion, programSchemaVersion());
    for (auto it = schemaSteps().constBegin(); it != schemaSteps().constEnd(); ++it) {
        if (it.key() <= current || it.key() > target) continue;
        it.value()();
    }
    if (target > current) {
        execute("DELETE FROM schemaversion");
        execute("INSERT INTO schemaversion (version) VALUES (?)", {target});
    }
    // A database left at an earlier version (tests) gets no rows of this build.
    if (target < programSchemaVersion()) {
        tx.commit();
        return;
    }
    // Row scripts are written to add only what is missing, so they run at every start.
    for (const char *sub : kSubsystems) {
        const QString rowsSql = resourceText(QStringLiteral(":/sql/%1/rows.sql").arg(sub));
        if (!rowsSql.isEmpty()) runScript(rowsSql);
    }
    for (const auto &step : afterRowsHooks()) step();
    // Rows written with their own ids leave the server's counters behind:
    // move each counter past its table's highest id, never back (work tables
    // share their template's counter).
    if (engine() == Engine::PostgreSQL) {
        static const QRegularExpression plainName(QStringLiteral("^[a-z_][a-z0-9_]*$"));
        static const QRegularExpression sequenceName(QStringLiteral("^[a-z_][a-z0-9_]*\\.[a-z_][a-z0-9_]*$"));
        for (const auto &r : rows("select table_name, pg_get_serial_sequence(table_name, 'id') from "
                                  "information_schema.columns where table_schema = current_schema() and "
                                  "column_name = 'id' and column_default like 'nextval%'")) {
            const QString table = r.value(0).toString();
            const QString sequence = r.value(1).toString();
            if (!plainName.match(table).hasMatch() || !sequenceName.match(sequence).hasMatch()) continue;
            const qint64 highest = scalar(QStringLiteral("select coalesce(max(id), 0) from %1").arg(table)).toLongLong();
            const auto counter = rows(QStringLiteral("select last_value, is_called from %1").arg(sequence));
            if (counter.isEmpty()) continue;
            const qint64 next = counter.first().value(0).toLongLong() + (counter.first().value(1).toBool() ? 1 : 0);
            if (highest >= next) scalar("select setval(?, ?)", {sequence, highest});
        }
    }
    refreshStatistics();
    tx.commit();
}

void refreshStatistics()
{
    if (engine() != Engine::SQLite) return;
    // Sampled, so a year's database is measured in a few milliseconds, but
    // widely enough that a column with few values (the outlet) is seen to
    // hold many rows for each: a sample smaller than one value's rows makes
    // the outlet look as narrow as a day, and the planner then reads every
    // invoice an outlet ever made to find a day's.
    execute("PRAGMA analysis_limit=10000");
    execute("ANALYZE");
}

}  // namespace db
