/*
 * Builds document numbers from the highest ticketnumber already stored in the date's calendar
 * year. nextTicketNumber picks what to count by kind: salesinfo per outlet, the five cash and bank
 * books inside mutasiakun by their jenis, or any other plain table name directly.
 * createNomorDokumen and createNomorFaktur then join a symbol (or XX), the yyMMdd date and the
 * zero-padded counter.
 */
#include "core/numbering.h"

#include "core/moneytext.h"
#include "platform/db/database.h"

#include <QRegularExpression>

namespace core {

namespace {
// Five digits: counterText pads to five, and nextTicketNumber refuses any counter above this.
const int kMaxCounter = 99999;

// Maps a mutation kind to its jenis value in mutasiakun; an empty result sends the kind down the
// table-name path.
QString bookOf(const QString &kind)
{
    if (kind == "mutasibesar") return QStringLiteral("Kas Besar");
    if (kind == "mutasikecil") return QStringLiteral("Kas Kecil");
    if (kind == "mutasisementara") return QStringLiteral("Kas Sementara");
    if (kind == "mutasibank") return QStringLiteral("Bank");
    if (kind == "mutasiakun") return QStringLiteral("Akun");
    return QString();
}

QDate documentDate(const QString &dateText)
{
    // Blank or unreadable text falls back to today's date instead of failing.
    if (dateText.trimmed().isEmpty()) return QDate::currentDate();
    const QDate d = parseDateValue(dateText);
    return d.isValid() ? d : QDate::currentDate();
}

QVariantList yearRange(const QDate &d)
{
    // Both bounds are inclusive. For example, 2015-06-10 counts numbers dated 2015-01-01 through
    // 2015-12-31, so the counter starts again at 1 each year.
    return {db::date(QDate(d.year(), 1, 1)), db::date(QDate(d.year(), 12, 31))};
}

QString datePart(const QDate &d) { return d.toString("yyMMdd"); }

// For example, 42 gives 00042. rightJustified never cuts a longer number.
QString counterText(int counter) { return QString::number(counter).rightJustified(5, '0'); }

// A null or missing lookup (no symbol row) gives the literal prefix XX.
QString symbolOrXX(const QVariant &v) { return v.isValid() && !v.isNull() ? v.toString() : QStringLiteral("XX"); }
}  // namespace

int nextTicketNumber(const QString &kind, const QDate &date, int outletId)
{
    QVariant max;
    const QString book = bookOf(kind);
    const QVariantList range = yearRange(date);
    if (kind == "salesinfo") {
        if (db::tableExists("salesinfo"))
            max = db::scalar("select max(ticketnumber) from salesinfo where outletid = ? and transdate >= ? "
                             "and transdate <= ?",
                             {outletId, range[0], range[1]});
    } else if (!book.isEmpty()) {
        max = db::scalar("select max(ticketnumber) from mutasiakun where transdate >= ? and transdate <= ? "
                         "and jenis = ?",
                         {range[0], range[1], book});
    } else {
        // The kind names the counted table; only a plain name may reach the SQL text.
        static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        // Rejects names such as a.b or names with spaces before the name is pasted into the SQL
        // text; the error message carries the rejected kind.
        if (!plainName.match(kind).hasMatch()) throw db::Error(QStringLiteral("Jenis dokumen tidak valid: ") + kind);
        // A missing table counts as having no numbers yet, so the counter starts at 1.
        if (db::tableExists(kind))
            max = db::scalar(QStringLiteral("select max(ticketnumber) from %1 where transdate >= ? and transdate <= ?")
                                 .arg(kind),
                             range);
    }
    // For example, a stored max of 41 gives 42; a year with no rows gives a NULL max and so 1.
    const int counter = (max.isValid() && !max.isNull()) ? max.toInt() + 1 : 1;
    if (counter > kMaxCounter)
        throw db::Error(QStringLiteral("Nomor dokumen %1 tahun %2 sudah habis (lebih dari 99999)")
                            .arg(kind)
                            .arg(date.year()));
    return counter;
}

QString createNomorDokumen(const QString &kind, const QString &dateText)
{
    const QDate date = documentDate(dateText);
    const int counter = nextTicketNumber(kind, date);
    // Rows are ordered by id, so the kind's symbol row with the lowest id comes first.
    const QString symbol = symbolOrXX(db::scalar("select symbol from tblsymbol where tableid = ? order by id", {kind}));
    return symbol + datePart(date) + counterText(counter);
}

QString createNomorFaktur(int outletId, const QString &dateText)
{
    const QDate date = documentDate(dateText);
    const int counter = nextTicketNumber("salesinfo", date, outletId);
    const QString symbol = symbolOrXX(db::scalar("select symbol from masteroutlet where id = ?", {outletId}));
    // The style flag comes from the active outlet (defaultaktif -1, lowest id), not from outletId.
    // Without an active outlet the result is empty even though a counter was drawn.
    const auto active = db::rows("select pilih1 from masteroutlet where defaultaktif = -1 order by id");
    if (active.isEmpty()) return QString();
    // For example, symbol AB, date 2015-03-02 and counter 7 give AB15030200007 in style 1 and
    // 00007/AB/2015 otherwise.
    if (db::isYes(active.first().value("pilih1"))) return symbol + datePart(date) + counterText(counter);
    return counterText(counter) + "/" + symbol + "/" + QString::number(date.year());
}

// Lays out the same two styles as createNomorFaktur from values already known, without reading the
// database.
QString nomorFakturText(const QString &symbol, const QDate &date, int counter, bool style1)
{
    if (style1) return symbol + datePart(date) + counterText(counter);
    return counterText(counter) + "/" + symbol + "/" + QString::number(date.year());
}

}  // namespace core
