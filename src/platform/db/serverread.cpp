/*
 * Runs statements on the server connection through libpq directly and turns their results into Qt
 * values. A statement's "?" marks become $1, $2 and so on, values are sent as text (bytes in
 * binary), and rows come back one at a time in single-row mode, each cell typed as Qt's driver
 * would type it. The one global g_pending names the Run whose results are still on the connection.
 * Any new prepare or Run first calls settlePending, which moves those results into that run's own
 * queue so the older run can still read them. Failures become a QSqlError whose native code is the
 * SQLSTATE and whose type is ConnectionError once the connection has gone bad.
 */
#include "platform/db/serverread.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlField>
#include <QTime>
#include <QVarLengthArray>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace db::server {

namespace {

// The server's fixed numbers of the built-in types a select gives back.
enum : Oid {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kRegproc = 24, kOidType = 26, kXid = 28, kCid = 29,
    kFloat4 = 700, kFloat8 = 701, kAbstime = 702, kReltime = 703, kDate = 1082, kTime = 1083, kTimestamp = 1114,
    kTimestampTz = 1184, kTimeTz = 1266, kNumeric = 1700
};

// The type Qt's driver gives a column of the server's type.
QMetaType typeOf(Oid type)
{
    // Numeric columns come back as doubles, just as float columns do; any type not listed here
    // comes back as a QString.
    switch (type) {
    case kBool: return QMetaType::fromType<bool>();
    case kInt8: return QMetaType::fromType<qlonglong>();
    case kInt2: case kInt4: case kOidType: case kRegproc: case kXid: case kCid: return QMetaType::fromType<int>();
    case kNumeric: case kFloat4: case kFloat8: return QMetaType::fromType<double>();
    case kAbstime: case kReltime: case kDate: return QMetaType::fromType<QDate>();
    case kTime: case kTimeTz: return QMetaType::fromType<QTime>();
    case kTimestamp: case kTimestampTz: return QMetaType::fromType<QDateTime>();
    case kBytea: return QMetaType::fromType<QByteArray>();
    default: return QMetaType::fromType<QString>();
    }
}

// The server writes "NaN", "Infinity" and "-Infinity", which the number
// reader takes in any letters.
double toDouble(const char *text, int size)
{
    double v = 0;
    // Only a parse that uses the whole text counts: "1.5" gives 1.5, while "1.5x" or empty text
    // gives NaN rather than a partial number.
    const auto [end, ec] = std::from_chars(text, text + size, v);
    if (ec == std::errc() && end == text + size) return v;
    if (ec == std::errc::result_out_of_range) return 0;  // a denormal's neighbour; the server writes none
    return std::numeric_limits<double>::quiet_NaN();
}

qint64 toInteger(const char *text, int size)
{
    // On empty, non-numeric or overflowing text v stays 0, and parsing stops at the first
    // non-digit, so "12.5" gives 12.
    qint64 v = 0;
    std::from_chars(text, text + size, v);
    return v;
}

// Values go as text the server reads in the type it infers for their mark,
// as Qt's driver writes them into a statement; bytes go as they are.
struct Values {
    // held owns each value's bytes and pointers points into them, so a Values object must outlive
    // the send that reads it. Every array holds one entry per parameter; format 0 is text and 1 is
    // binary. A null value gets a null pointer, which the server takes as NULL.
    explicit Values(const QVariantList &params)
    {
        const qsizetype n = params.size();
        held.resize(n);
        pointers.resize(n);
        lengths.resize(n);
        formats.resize(n);
        for (qsizetype i = 0; i < n; ++i) {
            const QVariant &v = params.at(i);
            formats[i] = 0;
            if (isNullValue(v)) {
                pointers[i] = nullptr;
                lengths[i] = 0;
                continue;
            }
            QByteArray &b = held[i];
            switch (v.typeId()) {
            case QMetaType::Bool: b = v.toBool() ? "true" : "false"; break;
            case QMetaType::Int:
            case QMetaType::LongLong: b = QByteArray::number(v.toLongLong()); break;
            case QMetaType::UInt:
            case QMetaType::ULongLong: b = QByteArray::number(v.toULongLong()); break;
            case QMetaType::Float:
            case QMetaType::Double: {
                const double d = v.toDouble();
                if (std::isnan(d)) b = "NaN";
                else if (std::isinf(d)) b = d < 0 ? "-Infinity" : "Infinity";
                else b = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
                break;
            }
            case QMetaType::QDate: b = v.toDate().toString(Qt::ISODate).toLatin1(); break;
            // The C locale keeps the digits and separators fixed whatever the user's locale is,
            // for example "09:05:03.120".
            case QMetaType::QTime: b = QLocale::c().toString(v.toTime(), u"hh:mm:ss.zzz").toLatin1(); break;
            case QMetaType::QDateTime: {
                const QDateTime dt = v.toDateTime();
                // Re-expressing the moment at its own fixed offset makes the text carry an
                // explicit offset such as "+07:00", so the server does not apply a zone of its
                // own.
                b = dt.toOffsetFromUtc(dt.offsetFromUtc()).toString(Qt::ISODateWithMs).toLatin1();
                break;
            }
            case QMetaType::QByteArray:
                b = v.toByteArray();
                formats[i] = 1;
                break;
            case QMetaType::QString: b = static_cast<const QString *>(v.constData())->toUtf8(); break;
            default: b = v.toString().toUtf8(); break;
            }
            pointers[i] = b.constData();
            lengths[i] = int(b.size());
        }
    }
    QList<QByteArray> held;
    QVarLengthArray<const char *, 8> pointers;
    QVarLengthArray<int, 8> lengths, formats;
};

// Takes the result's message, or the connection's if there is no result or its message is empty.
// Any SQLSTATE is appended as "(code)" and also kept as the native code, which describeError and
// connectionLost compare.
QSqlError makeError(PGconn *conn, const PGresult *result)
{
    QString text = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(conn)).trimmed();
    if (text.isEmpty()) text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const QString code = state ? QString::fromLatin1(state) : QString();
    if (!code.isEmpty()) text += QStringLiteral("(%1)").arg(code);
    const bool lost = PQstatus(conn) == CONNECTION_BAD;
    return QSqlError(QStringLiteral("QPSQL: Unable to create query"), text,
                     lost ? QSqlError::ConnectionError : QSqlError::StatementError, code);
}

// A single pointer for the whole process: it is set once a Run has sent its statement and is
// cleared by drain or settlePending.
Run *g_pending = nullptr;  // the run whose rows the server is still sending

}  // namespace

QSqlError resultError(PGconn *conn, const PGresult *result) { return makeError(conn, result); }

// Works on UTF-8 bytes, and no multi-byte character contains an ASCII quote or "?". For example,
// "a = ? and b = '?'" becomes "a = $1 and b = '?'". A doubled quote inside a string closes it and
// reopens it, which leaves the quote state unchanged.
QByteArray numbered(const QString &sql)
{
    QByteArray out;
    out.reserve(sql.size() + 16);
    const QByteArray utf8 = sql.toUtf8();
    char quote = 0;
    int mark = 0;
    for (const char c : utf8) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            out += '$';
            out += QByteArray::number(++mark);
            continue;
        }
        out += c;
    }
    return out;
}

namespace {
// Qt's driver leaves the end of its last statement's results on the
// connection until its next one; they are dropped as it would drop them.
void takeConnection(PGconn *conn)
{
    // Settling comes first so that a pending run's unread rows are queued for it, not dropped; the
    // loop then clears whatever is left.
    Run::settlePending();
    while (PGresult *r = PQgetResult(conn)) PQclear(r);
}
}  // namespace

// Creates a named statement on the server. An empty QSqlError means success.
QSqlError prepare(PGconn *conn, const QByteArray &name, const QString &sql)
{
    takeConnection(conn);
    PGresult *r = PQprepare(conn, name.constData(), numbered(sql).constData(), 0, nullptr);
    const QSqlError error = PQresultStatus(r) == PGRES_COMMAND_OK ? QSqlError() : makeError(conn, r);
    PQclear(r);
    return error;
}

// A statement with values but no prepared name is sent with its marks numbered. The first result
// is kept as m_described, which columns() and changed() read.
Run::Run(PGconn *conn, const QString &sql, const QVariantList &params, const QByteArray &prepared) : m_conn(conn)
{
    takeConnection(conn);
    const Values values(params);
    // A statement without values goes as one plain query message.
    const int sent =
        prepared.isEmpty() && params.isEmpty()
            ? PQsendQuery(conn, sql.toUtf8().constData())
        : prepared.isEmpty()
            ? PQsendQueryParams(conn, numbered(sql).constData(), int(params.size()), nullptr,
                                values.pointers.constData(), values.lengths.constData(), values.formats.constData(), 0)
            : PQsendQueryPrepared(conn, prepared.constData(), int(params.size()), values.pointers.constData(),
                                  values.lengths.constData(), values.formats.constData(), 0);
    if (!sent) {
        m_error = makeError(conn, nullptr);
        m_done = true;
        return;
    }
    // libpq accepts this only right after a send and before any result is read; its return value
    // is not checked.
    PQsetSingleRowMode(conn);
    g_pending = this;
    // The first result is one of three things: SINGLE_TUPLE is the first row and also describes
    // the columns, TUPLES_OK means a select with no rows, and COMMAND_OK means a statement that
    // returns no rows.
    m_described = take();
    if (!m_described) {
        m_error = makeError(conn, nullptr);
        m_done = true;
        return;
    }
    switch (PQresultStatus(m_described)) {
    // The first row doubles as the description, so next() and the destructor free m_current only
    // when it is a different result.
    case PGRES_SINGLE_TUPLE: m_current = m_described; break;
    case PGRES_TUPLES_OK:
    // With no rows to read, the connection is emptied at once so the next statement can use it.
    case PGRES_COMMAND_OK: m_done = true; drain(); break;
    default: fail(m_described); break;
    }
}

Run::~Run()
{
    drain();
    if (m_current && m_current != m_described) PQclear(m_current);
    PQclear(m_described);
    for (PGresult *r : m_queued) PQclear(r);
}

// Results queued by settlePending come first. Only the pending run reads from the connection; any
// other run gets nullptr.
PGresult *Run::take()
{
    if (!m_queued.empty()) {
        PGresult *r = m_queued.front();
        m_queued.pop_front();
        return r;
    }
    return g_pending == this ? PQgetResult(m_conn) : nullptr;
}

// The rest of the results are read off the connection and dropped, so it can
// take the next statement.
void Run::drain()
{
    // The guard keeps one run from throwing away results that belong to another run's statement.
    if (g_pending != this) return;
    while (PGresult *r = PQgetResult(m_conn)) PQclear(r);
    g_pending = nullptr;
}

void Run::fail(PGresult *result)
{
    m_error = makeError(m_conn, result);
    m_done = true;
    drain();
}

// PQgetResult waits until the server has sent everything, so the rest of the old run's rows are
// buffered in memory.
void Run::settlePending()
{
    Run *run = g_pending;
    if (!run) return;
    g_pending = nullptr;
    while (PGresult *r = PQgetResult(run->m_conn)) run->m_queued.push_back(r);
}

// PQcmdTuples is empty for statements that report no count, and atoi turns that into 0.
int Run::changed() const
{
    return m_described ? std::atoi(PQcmdTuples(m_described)) : 0;
}

QSqlRecord Run::columns() const
{
    QSqlRecord record;
    if (!m_described) return record;
    for (int c = 0, n = PQnfields(m_described); c < n; ++c)
        record.append(QSqlField(QString::fromUtf8(PQfname(m_described, c)), typeOf(PQftype(m_described, c))));
    return record;
}

// For a two-row select, the first call returns the row taken in the constructor and the second
// takes row two. The third call meets TUPLES_OK, returns false and marks the run done.
bool Run::next()
{
    if (m_first) {
        m_first = false;
        return m_current != nullptr;
    }
    if (m_current && m_current != m_described) PQclear(m_current);
    m_current = nullptr;
    if (m_done) return false;
    PGresult *r = take();
    if (!r) {
        // The end of the rows never came: another statement took the connection.
        m_error = QSqlError(QStringLiteral("QPSQL: Unable to get result"),
                            QStringLiteral("the rows of the statement were lost"), QSqlError::StatementError);
        m_done = true;
        return false;
    }
    switch (PQresultStatus(r)) {
    case PGRES_SINGLE_TUPLE: m_current = r; return true;
    case PGRES_TUPLES_OK:
        PQclear(r);
        m_done = true;
        drain();
        return false;
    default:
        // fail copies the message into m_error and does not keep r, so r is freed here.
        fail(r);
        PQclear(r);
        return false;
    }
}

// Single-row results hold just row 0. Only int8 columns count as Integer, since int4 maps to int.
// A null number is Other, while null text is Null.
Cells::Kind kind(const PGresult *row, int column)
{
    switch (typeOf(PQftype(row, column)).id()) {
    case QMetaType::LongLong: return PQgetisnull(row, 0, column) ? Cells::Other : Cells::Integer;
    case QMetaType::Double: return PQgetisnull(row, 0, column) ? Cells::Other : Cells::Real;
    case QMetaType::QString: return PQgetisnull(row, 0, column) ? Cells::Null : Cells::Text;
    default: return Cells::Other;
    }
}

qint64 integer(const PGresult *row, int column)
{
    return toInteger(PQgetvalue(row, 0, column), PQgetlength(row, 0, column));
}

double real(const PGresult *row, int column)
{
    return toDouble(PQgetvalue(row, 0, column), PQgetlength(row, 0, column));
}

QByteArrayView text(const PGresult *row, int column)
{
    return QByteArrayView(PQgetvalue(row, 0, column), PQgetlength(row, 0, column));
}

QVariant value(const PGresult *row, int column)
{
    const QMetaType type = typeOf(PQftype(row, column));
    // A null cell keeps its column's type, as a null QVariant of that type.
    if (PQgetisnull(row, 0, column)) return QVariant(type, nullptr);
    const char *v = PQgetvalue(row, 0, column);
    const int size = PQgetlength(row, 0, column);
    switch (type.id()) {
    case QMetaType::Bool: return QVariant(v[0] == 't');
    case QMetaType::QString: return QString::fromUtf8(v, size);
    case QMetaType::LongLong: return QVariant(toInteger(v, size));
    case QMetaType::Int: return QVariant(int(toInteger(v, size)));
    case QMetaType::Double: return QVariant(toDouble(v, size));
    case QMetaType::QDate: return QVariant(QDate::fromString(QLatin1StringView(v, size), Qt::ISODate));
    case QMetaType::QTime: return QVariant(QTime::fromString(QLatin1StringView(v, size), Qt::ISODate));
    case QMetaType::QDateTime: {
        // A time without its zone is the server's UTC.
        const QLatin1StringView text(v, size);
        // The zone is looked for only after the date and its separator, which take eleven
        // characters, so the date's own hyphens are not read as an offset. A time without an
        // offset gets "Z" and is read as UTC.
        const QLatin1StringView time = text.size() > 11 ? text.sliced(11) : QLatin1StringView();
        if (time.contains(u'-') || time.contains(u'+') || time.endsWith(u'Z'))
            return QDateTime::fromString(text, Qt::ISODate);
        return QVariant(QDateTime::fromString(QString(text) + u'Z', Qt::ISODate));
    }
    case QMetaType::QByteArray: {
        size_t length = 0;
        // PQunescapeBytea returns its own allocation; it is copied into the QByteArray and then
        // freed with PQfreemem.
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(v), &length);
        const QByteArray out(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return out;
    }
    default: return QVariant();
    }
}

}  // namespace db::server

namespace db {

// QVariant(QString()) counts as null here, but QVariant(QString("")) does not, so the first is
// sent as NULL and the second as empty text.
bool isNullValue(const QVariant &v)
{
    if (v.isNull()) return true;
    switch (v.typeId()) {
    case QMetaType::QString: return static_cast<const QString *>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray *>(v.constData())->isNull();
    case QMetaType::QDate: return static_cast<const QDate *>(v.constData())->isNull();
    case QMetaType::QTime: return static_cast<const QTime *>(v.constData())->isNull();
    case QMetaType::QDateTime: return static_cast<const QDateTime *>(v.constData())->isNull();
    default: return false;
    }
}

}  // namespace db
