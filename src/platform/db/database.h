#pragma once
// The one database of the program: data-link file, connection, transactions,
// bound-parameter statements and the value conventions (Yes/No, dates, money).
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <climits>
#include <functional>
#include <stdexcept>

#include "platform/db/datalink.h"

namespace db {

// A database failure. It ends the operation; the UI guard shows it once.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The folder of the program: the executable's folder unless a test moved it.
QString programFolder();
void setProgramFolder(const QString &folder);
QString programPath(const QString &fileName);

// The open connection for the current connection string; reopened when the
// string changes. Throws Error when it can't be opened.
QSqlDatabase connection();
// Drops the cached connection (tests switch program folders).
void closeConnection();
// The engine of the open connection (opening it when needed).
enum class Engine { SQLite, PostgreSQL };
Engine engine();

// Runs a statement with its values bound in order to its "?" marks.
QSqlQuery exec(const QString &sql, const QVariantList &params = {});
// The same, for a model that moves back and forth (grids).
QSqlQuery execScrollable(const QString &sql, const QVariantList &params = {});
// First column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QString &sql, const QVariantList &params = {});
// Number of rows changed.
int execute(const QString &sql, const QVariantList &params = {});
// Id of the inserted row.
qint64 insert(const QString &sql, const QVariantList &params = {});
// Every row, as records.
QList<QSqlRecord> rows(const QString &sql, const QVariantList &params = {});
// Calls `row` with a reader of the columns for each row of a select until it
// returns false (`columnsFirst` gets the columns' names before the first
// row); returns those names. A list's pages are read this way: on SQLite
// straight from its own interface, no copy between.
using RowVisitor = std::function<bool(const std::function<QVariant(int)> &value)>;
QSqlRecord eachRow(const QString &sql, const QVariantList &params, const RowVisitor &row,
                   const std::function<void(const QSqlRecord &names)> &columnsFirst = {});
bool exists(const QString &sql, const QVariantList &params = {});
bool tableExists(const QString &table);
// Writes rows (one value per column each) in a few statements: a hundred rows
// to an insert on SQLite, and on the server one insert reading each column
// from an array, in one round trip. `types` names each column's type on the
// server ("text", "date", "double precision", "bigint").
void insertRows(const QString &table, const QStringList &columns, const QStringList &types,
                const QList<QVariantList> &rows);

// A statement a user typed (the free query). The engine in use decides
// whether the text is one statement and whether it writes; nothing here
// scans the text.
enum class FreeRead {
    Done,     // a read: its columns, then its rows, were handed over
    Writes,   // the statement writes: nothing of it stays; ask, then runFreeWrite
    Nothing,  // blanks or comments only
};
// Runs the text as a read without the write lock, so other workstations
// save meanwhile: in a transaction that cannot write and is rolled back (a
// deferred one on SQLite, READ ONLY on the server). Throws Error when the
// engine refuses the text: more than one statement, a fault in it, a failure
// as it runs. On the server a read that turns out to write is found as it
// runs and undone.
FreeRead runFreeRead(const QString &sql, const std::function<void(const QSqlRecord &columns)> &columns,
                     const std::function<void(const QVariantList &values)> &row);
// Runs the text as a write inside the caller's Transaction (which holds the
// write lock); rows it gives back are dropped. Throws Error as above.
void runFreeWrite(const QString &sql);

// All-or-nothing unit of work. The outermost guard begins (BEGIN IMMEDIATE)
// and commits; inner guards join it. A guard destroyed without commit() rolls
// the whole unit back.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();
    static bool active();

private:
    bool m_done = false;
};

// Yes/No columns hold -1 or 0.
inline int yesNo(bool v) { return v ? -1 : 0; }
inline bool isYes(const QVariant &v) { return v.isValid() && !v.isNull() && v.toLongLong() != 0; }

// Dates are stored as "yyyy-MM-dd"; the empty date is 1900-01-01.
QDate emptyDate();
QVariant date(const QDate &d);
QDate toDate(const QVariant &v);

// Rounding to even on a tie, the rounding of every amount the program writes.
double roundHalfEven(double value, int decimals);
// Money is rounded to two decimals whenever it is written.
double money(double amount);
// A column read as text, a null as the empty text.
QString text(const QVariant &value);
QString text(const QSqlRecord &row, const char *column);
// A text matched literally inside a LIKE pattern written with "escape '!'".
QString likeLiteral(const QString &text);
// "column like ?" for a case-insensitive text column. The server's own
// case-insensitive match lowers the pattern again at every row; the column's
// lowered text against the lowered pattern is the same match, faster, and
// can be looked up in an index of lowered texts.
QString caselessLike(const QString &column);

// Work tables: base name + login slot (+ suffix), created from the template
// table base + suffix ("dummysalesinv", "2", "x" is dummysalesinv2x, made
// from dummysalesinvx).
QString workTable(const QString &base, const QString &slot, const QString &suffix = QString());

// Creates every table and the configuration rows that are missing, and runs
// the schema steps the database has not run yet. Tests stop at an earlier
// version to make a database as an earlier build left it (tables only).
void bootstrapSchema(int upToVersion = INT_MAX);
// Brings the planner's statistics up to the data: at every start, and from
// time to time while the program runs (a new shop's tables are measured
// nearly empty at its first start). Sampled, so a year's database takes
// milliseconds. The server keeps its own (autovacuum): nothing there.
void refreshStatistics();
// Registers a step run after the row scripts at every start (rows whose
// values are computed, such as today's date). Returns true for static use.
bool addBootstrapStep(std::function<void()> step);
// Ordered change steps of landed tables. The database records the newest step
// it ran (table schemaversion); at every start the steps above it run once, in
// order, inside the bootstrap transaction: after the tables of schema.sql exist
// and before the row scripts. A new database runs every step too, so a new and
// an upgraded database end up the same. A schema.sql never changes a table it
// has landed: it only gains new tables; a new column or index of a landed table
// is a step. Numbers are unique across the program; the program's steps are
// listed in one ordered table (engine/schema/steps.cpp). Returns true for
// static use.
bool addSchemaStep(int version, std::function<void()> step);
// The newest step this program knows.
int programSchemaVersion();
// The first step: the engine's own NOCASE is replaced by one that folds every
// letter, so indexes made under the old one are rebuilt once.
void rebuildCaseFoldedIndexes();
// Runs a script of ";"-separated statements (comments with "--").
void runScript(const QString &script);

}  // namespace db
