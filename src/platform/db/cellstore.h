#pragma once
// Rows kept as they were read: each value in its engine's form, a text as its
// UTF-8 bytes, so holding many rows makes no QVariant and no string per value.
// A value becomes a QVariant, the same one the statement helpers give, only
// when it is asked for (a cell on screen, a row a window reads).
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <functional>

struct sqlite3_stmt;
struct pg_result;

namespace db {

// One row of a select as eachCell reads it: each column's kind and its value
// in that form, a text as its UTF-8 bytes (valid until the next row), so a
// reader that keeps many rows makes no QVariant per value. value() is the
// column as exec() gives it.
class Cells {
public:
    // Null: a null text (the null of SQLite's columns); Integer: a 64-bit
    // integer; Real: a double; Text: a text; Other: anything else, as value().
    enum Kind { Null, Integer, Real, Text, Other };
    Kind kind(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    QByteArrayView text(int column) const;
    QVariant value(int column) const;

private:
    friend QSqlRecord eachCell(const QString &, const QVariantList &, const std::function<bool(const Cells &)> &,
                               const std::function<void(const QSqlRecord &)> &);
    Cells() = default;
    sqlite3_stmt *m_stmt = nullptr;   // a row on SQLite
    const pg_result *m_pg = nullptr;  // else the server's row, through its client library
};
// Calls `row` for each row of a select until it returns false (`columnsFirst`
// gets the columns' names before the first row); returns those names. On
// SQLite the values are read straight from its own interface, no copy between.
QSqlRecord eachCell(const QString &sql, const QVariantList &params, const std::function<bool(const Cells &row)> &row,
                    const std::function<void(const QSqlRecord &names)> &columnsFirst = {});
// The first row's values (none without a row), the statement planned for its
// own values every time: on the server a statement kept prepared is planned
// for any values after a few runs, and a total over a period the user picks
// (a day or a year) wants its period's plan.
QVariantList firstRowPlanned(const QString &sql, const QVariantList &params);

// Rows as they were read, each row one run of bytes: per value a tag with its
// kind and size, then the value in as few bytes as it needs (a whole amount
// in money columns takes two or three), so a list of a year's rows holds a
// fraction of the memory one slot per value would, and fills it faster.
class CellStore {
public:
    // Appends the first `columns` values of a row being read; every row of a
    // store has the same number of values.
    void append(const Cells &row, int columns);
    // Values stored, row after row.
    qsizetype size() const { return m_rowAt.size() * m_columns; }
    QVariant value(qsizetype cell) const;

    // How much is stored, to drop what a failed read appended after it.
    struct Mark {
        qsizetype rows = 0, bytes = 0, others = 0;
    };
    Mark mark() const { return {m_rowAt.size(), m_used, m_others.size()}; }
    void truncate(const Mark &m);

private:
    char *room(qsizetype bytes);

    int m_columns = 0;
    QList<qsizetype> m_rowAt;  // where each row's bytes start
    QByteArray m_bytes;        // its size is the room reserved; m_used of it is written
    qsizetype m_used = 0;
    QList<QVariant> m_others;
};

}  // namespace db
