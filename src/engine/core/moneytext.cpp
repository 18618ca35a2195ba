#include "core/moneytext.h"

#include "platform/db/database.h"
#include "platform/ui/numbers.h"
#include "platform/ui/periodfilter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace core {

const QLocale &usLocale()
{
    static const QLocale us(QLocale::English, QLocale::UnitedStates);
    return us;
}

QString plainAmount(double value)
{
    // No money text for a value that is no amount: it would read as one.
    if (!std::isfinite(value)) throw std::domain_error("Jumlah uang tidak valid");
    const double rounded = db::roundHalfEven(value, 2);
    // Every digit of the rounded amount, however large: no conversion to a
    // whole-number type that a large amount would overflow.
    QString digits = QString::number(std::fabs(rounded), 'f', 2);
    const qsizetype dot = digits.indexOf('.');
    QString whole = digits.left(dot);
    QString frac = digits.mid(dot + 1);
    if (frac.endsWith('0')) frac.chop(1);
    if (frac == QLatin1String("0")) frac.clear();
    const bool zero = whole == QLatin1String("0") && frac.isEmpty();
    QString out = (rounded < 0 && !zero) ? QStringLiteral("-") : QString();
    if (whole != QLatin1String("0") || frac.isEmpty()) out += whole;
    if (!frac.isEmpty()) out += '.' + frac;
    return out;
}

QString formatRupiah(double amount)
{
    // No money text for a value that is no amount: it would read as one.
    if (!std::isfinite(amount)) throw std::domain_error("Jumlah uang tidak valid");
    QString text = ui::formatNumber(amount, 2);
    // The totals have always dropped a last cent digit of 0 unless both are
    // ("Rp.125,5", "Rp.125,05", "Rp.125,00"), and the 0 before cents alone ("Rp.,5").
    if (!text.endsWith(QLatin1String(",00"))) {
        if (text.endsWith(u'0')) text.chop(1);
        const qsizetype digits = text.startsWith(u'-') ? 1 : 0;
        if (text.mid(digits).startsWith(QLatin1String("0,"))) text.remove(digits, 1);
    }
    return QStringLiteral("Rp.") + text;
}

QString formatRupiah(const QString &amountText)
{
    QString t = amountText.trimmed();
    if (t.isEmpty()) return formatRupiah(0.0);
    t.remove(',');
    bool ok = false;
    const double v = t.toDouble(&ok);
    // "nan", "inf" and overflowing texts are no amount, like any unreadable text.
    return formatRupiah(ok && std::isfinite(v) ? v : 0.0);
}

QString unformatRupiah(const QString &moneyText)
{
    QString t = moneyText;
    const int rp = t.lastIndexOf("Rp.");
    if (rp >= 0) t = t.mid(rp + 3);
    t = t.trimmed();
    t.remove('.');
    const int comma = t.indexOf(',');
    QString integerText = (comma < 0 ? t : t.left(comma)).trimmed();
    bool negative = integerText.startsWith('-');
    if (negative) integerText = integerText.mid(1).trimmed();
    const double integer = integerText.isEmpty() ? 0.0 : integerText.toDouble();
    double fraction = 0.0;
    QString fractionDigits;
    const int lastComma = t.lastIndexOf(',');
    if (lastComma >= 0) {
        const QString digits = t.mid(lastComma + 1, 2).trimmed();
        if (!digits.isEmpty()) fraction = digits.toDouble() / std::pow(10.0, digits.size());
        fractionDigits = digits;
    }
    // Digits as written are read as one number, so a large amount keeps its
    // cents (a sum of the two parts would round twice).
    const auto allDigits = [](const QString &s) {
        return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    double value = integer + fraction;
    if (allDigits(integerText) && allDigits(fractionDigits))
        value = QString((integerText.isEmpty() ? QStringLiteral("0") : integerText) + '.' +
                        (fractionDigits.isEmpty() ? QStringLiteral("0") : fractionDigits))
                    .toDouble();
    return plainAmount(negative ? -value : value);
}

double moneyValue(const QString &text)
{
    const QString t = text.trimmed();
    if (t.contains("Rp.")) return unformatRupiah(t).toDouble();
    QString plain = t;
    plain.remove(',');
    return plain.toDouble();
}

QString formatTanggalMask(const QString &dateText)
{
    const QStringList parts = dateText.split('/');
    if (parts.size() < 3) return dateText;
    return parts[1].trimmed() + "/" + parts[0].trimmed() + "/" + parts[2].trimmed();
}

QString getNamaBulan(int month)
{
    static const char *const names[] = {"JANUARI", "FEBRUARI", "MARET",     "APRIL",   "MEI",      "JUNI",
                                        "JULI",    "AGUSTUS",  "SEPTEMBER", "OKTOBER", "NOVEMBER", "DESEMBER"};
    if (month < 1 || month > 12) return QString();
    return QString::fromLatin1(names[month - 1]);
}

QString getAwalBulan(const QDate &date)
{
    return QString::number(date.month()) + "/1/" + QString::number(date.year());
}

QDate getAwalBulanBerikut(const QDate &date)
{
    return date.month() == 12 ? QDate(date.year() + 1, 1, 1) : QDate(date.year(), date.month() + 1, 1);
}

QString dateValueText(const QDate &d) { return d.isValid() ? d.toString("M/d/yyyy") : QStringLiteral("1/1/1900"); }

// One reader of the date value boxes, shared with the period strip.
QDate parseDateValue(const QString &text) { return ui::readDateValue(text); }

QString longTimeText(const QTime &t) { return usLocale().toString(t, "h:mm:ss AP"); }

QString ddMmmYyyy(const QDate &d) { return usLocale().toString(d, "dd MMM yyyy"); }

}  // namespace core
