/*
 * Builds document and sales invoice numbers from a symbol, the document date and a yearly counter,
 * and reads the counter back out of a number. nextTicketNumber reads the year's highest
 * ticketnumber with lastTicketStatement and adds one. createNomorDokumen and createNomorFaktur
 * resolve the date, draw the counter, look up the symbol and lay the parts out with
 * nomorDokumenText or nomorFakturText. The cash and bank kinds share table mutasiakun and are
 * counted per book.
 */
#include "core/numbering.h"

#include "core/moneytext.h"
#include "platform/db/database.h"

#include <QRegularExpression>

namespace core {

namespace {

// Ledger kinds map to the book name that their lines carry in mutasiakun's jenis column. Any other
// kind gives an empty text and is counted in its own table.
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
    // An empty or unreadable date text numbers the document for today.
    if (dateText.trimmed().isEmpty()) return QDate::currentDate();
    const QDate d = parseDateValue(dateText);
    return d.isValid() ? d : QDate::currentDate();
}

QString datePart(const QDate &d) { return d.toString("yyMMdd"); }

// Pads to five digits only: counter 12 gives "00012", and 123456 stays "123456".
QString counterText(int counter) { return QString::number(counter).rightJustified(5, '0'); }

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString symbolOrXX(const QVariant &v) { return v.isValid() && !v.isNull() ? v.toString() : QStringLiteral("XX"); }
}  // namespace

int nextTicketNumber(const QString &kind, const QDate &date, int outletId)
{
    QVariant max;
    const QString book = bookOf(kind);
    const int year = date.year();
    if (kind == "salesinfo") {
        if (db::tableExists("salesinfo"))
            max = db::scalar(
                lastTicketStatement(QStringLiteral("salesinfo"), QStringLiteral("outletid = ? and tahun = ?")),
                {outletId, year});
    } else if (!book.isEmpty()) {
        max = db::scalar(lastTicketStatement(QStringLiteral("mutasiakun"), QStringLiteral("jenis = ? and tahun = ?")),
                         {book, year});
    } else {
        // The kind names the counted table; only a plain name may reach the SQL text.
        static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!plainName.match(kind).hasMatch()) throw db::Error(QStringLiteral("Jenis dokumen tidak valid: ") + kind);
        if (db::tableExists(kind))
            max = db::scalar(lastTicketStatement(kind, QStringLiteral("tahun = ?")), {year});
    }
    // A year with no counted row yet, or a table that does not exist, starts at 1. Otherwise the
    // result is the highest plus one, so 41 gives 42.
    return (max.isValid() && !max.isNull()) ? max.toInt() + 1 : 1;
}

QString lastTicketStatement(const QString &table, const QString &where)
{
    return QStringLiteral("select ticketnumber from %1 where %2 and ticketnumber is not null order by ticketnumber "
                          "desc limit 1")
        .arg(table, where);
}

QString documentSymbol(const QString &kind)
{
    return symbolOrXX(db::scalar("select symbol from tblsymbol where tableid = ? order by id", {kind}));
}

QString nomorDokumenText(const QString &symbol, const QDate &date, int counter)
{
    return symbol + datePart(date) + counterText(counter);
}

QString createNomorDokumen(const QString &kind, const QString &dateText, int *counter)
{
    const QDate date = documentDate(dateText);
    const int drawn = nextTicketNumber(kind, date);
    if (counter) *counter = drawn;
    return nomorDokumenText(documentSymbol(kind), date, drawn);
}

QString createNomorFaktur(int outletId, const QString &dateText, int *counter)
{
    const QDate date = documentDate(dateText);
    const int drawn = nextTicketNumber("salesinfo", date, outletId);
    if (counter) *counter = drawn;
    const QString symbol = symbolOrXX(db::scalar("select symbol from masteroutlet where id = ?", {outletId}));
    const auto active = db::rows("select pilih1 from masteroutlet where defaultaktif = -1 order by id");
    if (active.isEmpty()) return QString();
    return nomorFakturText(symbol, date, drawn, db::isYes(active.first().value("pilih1")));
}

QString nomorFakturText(const QString &symbol, const QDate &date, int counter, bool style1)
{
    if (style1) return symbol + datePart(date) + counterText(counter);
    // Style 2 puts the padded counter first: counter 12 with symbol "KM" gives "00012/KM/"
    // followed by the four-digit year.
    return counterText(counter) + "/" + symbol + "/" + QString::number(date.year());
}

int counterOfNumber(const QString &number, const QString &symbol)
{
    // Date and counter make a final run of at least 11 digits.
    const int kDateAndCounter = 11;
    int run = 0;
    while (run < number.size() && isAsciiDigit(number.at(number.size() - 1 - run))) ++run;
    if (run < kDateAndCounter) return number.right(5).toInt();
    if (!symbol.isEmpty() && number.startsWith(symbol, Qt::CaseInsensitive)) {
        const QString rest = number.mid(symbol.size());
        // The check rest.size() <= run keeps the rest inside the final run of digits, so it is all
        // date and counter. For symbol "K2", the number "K2" + six date digits + "00012" has a run
        // of 12 digits. Dropping the symbol leaves 11, and mid(6) reads 12.
        if (rest.size() >= kDateAndCounter && rest.size() <= run) return rest.mid(6).toInt();
    }
    // Without a matching symbol the whole run is taken. A symbol's trailing digit then joins the
    // date digits and shifts which digits are read as the counter.
    return number.right(run).mid(6).toInt();
}

}  // namespace core
