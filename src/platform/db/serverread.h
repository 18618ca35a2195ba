#pragma once
// Statements run on the server through its client library, one round trip
// each (Qt's driver prepares, runs and drops a statement in three). A list's
// statement is planned for its own values every time, and each value is
// handed out as the server's own bytes, so a long list makes no QVariant per
// value; the short statements of saves are prepared once under a name.
#include <QByteArray>
#include <QByteArrayView>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>
#include <deque>
#include <libpq-fe.h>

#include "platform/db/cellstore.h"

namespace db {
// Whether a value is a null of any kind (a null text, date or bytes as well).
bool isNullValue(const QVariant &v);
}  // namespace db

namespace db::server {

// The statement with its "?" marks outside quotes made the server's numbered ones.
QByteArray numbered(const QString &sql);

// Prepares the statement under the name on the connection; an invalid error
// when it is prepared. `sql` has "?" marks.
QSqlError prepare(PGconn *conn, const QByteArray &name, const QString &sql);

// The failure a result (or, without one, the connection) reports, with its
// SQLSTATE as the native code.
QSqlError resultError(PGconn *conn, const PGresult *result);

class Run {
public:
    // Sends the statement and takes its first result. `sql` has "?" marks;
    // with a name, the statement prepared under it runs instead.
    Run(PGconn *conn, const QString &sql, const QVariantList &params, const QByteArray &prepared = {});
    ~Run();
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    // The statement's failure, if it failed (after the constructor or next()).
    const QSqlError &error() const { return m_error; }
    // The columns' names and types, without values.
    QSqlRecord columns() const;
    // The rows a write changed.
    int changed() const;
    // Moves to the next row; false at the end or on a failure.
    bool next();
    // The current row (a result of one row).
    const PGresult *row() const { return m_current; }

    // Another statement is about to run on the connection: the rows of the
    // run still reading are taken off it first, to be read from memory.
    static void settlePending();

private:
    PGresult *take();
    void fail(PGresult *result);
    void drain();

    PGconn *m_conn = nullptr;
    PGresult *m_current = nullptr;
    PGresult *m_described = nullptr;  // the first result, for the columns
    std::deque<PGresult *> m_queued;  // rows taken off the connection early
    bool m_first = true, m_done = false;
    QSqlError m_error;
};

// A value of the current row, as Qt's driver gives it (a whole number of 64
// bits as a signed one, as on SQLite).
Cells::Kind kind(const PGresult *row, int column);
qint64 integer(const PGresult *row, int column);
double real(const PGresult *row, int column);
QByteArrayView text(const PGresult *row, int column);
QVariant value(const PGresult *row, int column);

}  // namespace db::server
