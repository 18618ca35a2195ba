/*
 * Replaces SQLite's NOCASE collation, its two- and three-argument like(), lower() and upper() on a
 * connection with versions that fold case through Qt's full Unicode lowercasing. Each has an ASCII
 * fast path. nocase compares bytes with A to Z folded until it meets a non-ASCII byte. like() uses
 * the byte matcher asciiLikeMatches when the pattern, the text and the escape are all ASCII.
 * Otherwise both convert to QString and fold whole strings. installCaseFolding must run on each
 * open SQLite connection before queries rely on these, and it throws if any registration fails.
 */
#include "platform/db/casefold.h"

#include "platform/db/database.h"

#include <QSqlDriver>
#include <QVarLengthArray>
#include <QVariant>
#include <sqlite3.h>

namespace db {

namespace {
QString fold(const QString &s) { return s.toLower(); }

QString textOf(sqlite3_value *v)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(v));
    // The byte count is read after sqlite3_value_text, as SQLite requires, so it is the length of
    // the UTF-8 form; a null pointer gives a null string.
    return bytes ? QString::fromUtf8(bytes, sqlite3_value_bytes(v)) : QString();
}

QByteArrayView bytesOf(sqlite3_value *v)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return bytes ? QByteArrayView(bytes, sqlite3_value_bytes(v)) : QByteArrayView();
}

bool isAscii(QByteArrayView s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// ASCII runs compare byte by byte, folding A to Z, which is the order the
// engine's own NOCASE gives; anything beyond ASCII compares folded as a whole.
int nocase(void *, int lenA, const void *a, int lenB, const void *b)
{
    const auto *pa = static_cast<const unsigned char *>(a);
    const auto *pb = static_cast<const unsigned char *>(b);
    const int n = lenA < lenB ? lenA : lenB;
    for (int i = 0; i < n; ++i) {
        unsigned char ca = pa[i], cb = pb[i];
        // The bytes before i were equal after folding, so restarting on the whole strings gives
        // the same order as continuing would.
        if (ca >= 0x80 || cb >= 0x80) {
            return compareIgnoringCase(QString::fromUtf8(reinterpret_cast<const char *>(pa), lenA),
                                       QString::fromUtf8(reinterpret_cast<const char *>(pb), lenB));
        }
        if (ca >= 'A' && ca <= 'Z') ca += 32;
        if (cb >= 'A' && cb <= 'Z') cb += 32;
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // The shorter may still hold non-ASCII bytes only in the longer's tail: a prefix sorts first.
    return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
}

void likeFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // SQLite calls like(X, Y) for Y LIKE X, so argv[0] is the pattern and argv[1] the text; a NULL
    // in either gives NULL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QString e = textOf(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0);
    }
    const QByteArrayView pattern = bytesOf(argv[0]), text = bytesOf(argv[1]);
    if (escape.unicode() < 0x80 && isAscii(pattern) && isAscii(text)) {
        sqlite3_result_int(ctx, asciiLikeMatches(pattern, text, char(escape.unicode())) ? 1 : 0);
        return;
    }
    sqlite3_result_int(ctx, likeMatches(textOf(argv[0]), textOf(argv[1]), escape) ? 1 : 0);
}

void caseFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Only upper is registered with user data (&upperTag), and that is what tells the two apart.
    const bool upper = sqlite3_user_data(ctx) != nullptr;
    const QByteArray out = (upper ? textOf(argv[0]).toUpper() : textOf(argv[0]).toLower()).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since out is freed on return.
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

bool matchFrom(const QString &p, int pi, const QString &t, int ti, QChar escape)
{
    while (pi < p.size()) {
        const QChar c = p.at(pi);
        // An escape as the last pattern character is not an escape, and it is matched as itself
        // below.
        if (!escape.isNull() && c == escape && pi + 1 < p.size()) {
            if (ti >= t.size() || t.at(ti) != p.at(pi + 1)) return false;
            pi += 2;
            ++ti;
            continue;
        }
        if (c == u'%') {
            while (pi < p.size() && p.at(pi) == u'%') ++pi;
            if (pi == p.size()) return true;
            // Each split point is tried in turn, the empty one first; e.g. a%c against abbc tries
            // k = 1 and 2 before k = 3 lets c match.
            for (int k = ti; k <= t.size(); ++k)
                if (matchFrom(p, pi, t, k, escape)) return true;
            return false;
        }
        if (ti >= t.size()) return false;
        if (c != u'_' && c != t.at(ti)) return false;
        ++pi;
        ++ti;
    }
    return ti == t.size();
}
}  // namespace

int compareIgnoringCase(const QString &a, const QString &b)
{
    const int c = QString::compare(fold(a), fold(b), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool likeMatches(const QString &pattern, const QString &text, QChar escape)
{
    // The escape is folded like the pattern, so an escape of X still finds x in the folded
    // pattern.
    return matchFrom(fold(pattern), 0, fold(text), 0, escape.isNull() ? escape : fold(QString(escape)).at(0));
}

bool asciiLikeMatches(QByteArrayView pattern, QByteArrayView text, char escape)
{
    // The pattern as its parts: a letter to match (folded), one of any, or
    // any run; an escape before a last character is the character itself.
    enum : short { One = -1, Run = -2 };
    // Literals are stored as their folded byte value (0 to 127), so they never collide with One or
    // Run, which are negative; adjacent % signs collapse into one Run.
    QVarLengthArray<short, 64> parts;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (escape && c == escape && i + 1 < pattern.size()) {
            parts.append(short(static_cast<unsigned char>(foldAscii(pattern[++i]))));
        } else if (c == '%') {
            if (parts.isEmpty() || parts.last() != Run) parts.append(Run);
        } else if (c == '_') {
            parts.append(One);
        } else {
            parts.append(short(static_cast<unsigned char>(foldAscii(c))));
        }
    }
    // Greedy, going back only to the last run seen: a run matched longer
    // never stops a later part from matching what a shorter one would.
    qsizetype p = 0, t = 0, runAt = -1, runText = 0;
    // E.g. parts [Run, b] against abb: the run first matches nothing and a fails, so the run takes
    // a and b matches at 1; with text still left, the run grows again and b matches at 2.
    while (t < text.size()) {
        if (p < parts.size() && parts[p] != Run &&
            (parts[p] == One || parts[p] == short(static_cast<unsigned char>(foldAscii(text[t]))))) {
            ++p;
            ++t;
        } else if (p < parts.size() && parts[p] == Run) {
            runAt = p++;
            runText = t;
        } else if (runAt >= 0) {
            p = runAt + 1;
            t = ++runText;
        } else {
            return false;
        }
    }
    while (p < parts.size() && parts[p] == Run) ++p;
    return p == parts.size();
}

void installCaseFolding(QSqlDatabase &connection)
{
    const QVariant handle = connection.driver()->handle();
    // A connection that is not SQLite is left as it is.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return;
    sqlite3 *h = *static_cast<sqlite3 *const *>(handle.constData());
    if (!h) return;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_collation(h, "NOCASE", SQLITE_UTF8, nullptr, nocase);
    rc |= sqlite3_create_function(h, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    rc |= sqlite3_create_function(h, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr);
    // Static so the pointer stays valid for the connection's life; only its address is used, as a
    // flag.
    static int upperTag = 1;
    rc |= sqlite3_create_function(h, "lower", 1, flags, nullptr, caseFunction, nullptr, nullptr);
    rc |= sqlite3_create_function(h, "upper", 1, flags, &upperTag, caseFunction, nullptr, nullptr);
    if (rc != SQLITE_OK) throw Error(QStringLiteral("Database tidak bisa disiapkan (perbandingan huruf)"));
}

}  // namespace db
