/*
 * Reads and writes numbers that use "." between thousands and "," before decimals. readNumber
 * trims the text and splits it at its first comma. It checks the whole part with wholePartFits and
 * the fraction against the rule, then removes the group dots and parses the plain digits.
 * formatNumber goes the other way: it rounds with db::roundHalfEven, prints fixed-point digits and
 * puts a dot before every three digits from the right. The NumberKeys validator only filters
 * keystrokes.
 */
#include "platform/ui/numbers.h"

#include "platform/db/database.h"

#include <QLineEdit>
#include <QValidator>
#include <cmath>

namespace ui {

namespace {

bool allDigits(QStringView s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The whole part: digits alone, or groups of three after a first of 1 to 3.
bool wholePartFits(QStringView whole)
{
    if (whole.isEmpty()) return false;
    if (!whole.contains(u'.')) return allDigits(whole);
    const auto groups = whole.split(u'.');
    // The first group takes 1 to 3 digits and every later group exactly 3, so "12.345" passes
    // while "2.5", "1.00" and "1234.567" fail.
    if (groups.first().isEmpty() || groups.first().size() > 3 || !allDigits(groups.first())) return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3 || !allDigits(groups[i])) return false;
    return true;
}

class NumberKeys : public QValidator {
public:
    NumberKeys(NumberRule rule, QObject *parent) : QValidator(parent), m_rule(rule) {}
    // A text made only of number keys, such as "1.2.", is Acceptable here; it is refused only when
    // readNumber reads it.
    State validate(QString &input, int &) const override { return onlyNumberKeys(input, m_rule) ? Acceptable : Invalid; }

private:
    NumberRule m_rule;
};

}  // namespace

bool onlyNumberKeys(const QString &text, NumberRule rule)
{
    const QStringView t = QStringView(text).trimmed();
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // A comma counts as a key only for rules with decimals. A minus counts only at the first
        // position of the trimmed text, and only when the rule allows negatives.
        const bool fits = (c >= u'0' && c <= u'9') || c == u'.' || (c == u',' && rule.decimals > 0) ||
                          (c == u'-' && rule.negative && i == 0);
        if (!fits) return false;
    }
    return true;
}

std::optional<double> readNumber(const QString &text, NumberRule rule)
{
    QStringView t = QStringView(text).trimmed();
    if (t.isEmpty()) return 0.0;
    bool negative = false;
    if (t.startsWith(u'-')) {
        if (!rule.negative) return std::nullopt;
        negative = true;
        t = t.mid(1);
    }
    // Only the first comma splits the text. A second comma lands in the fraction and fails
    // allDigits, which is how "1,2,3" is refused.
    const qsizetype comma = t.indexOf(u',');
    const QStringView whole = comma < 0 ? t : t.left(comma);
    const QStringView fraction = comma < 0 ? QStringView() : t.mid(comma + 1);
    if (!wholePartFits(whole)) return std::nullopt;
    if (comma >= 0 && (fraction.isEmpty() || fraction.size() > rule.decimals || !allDigits(fraction)))
        return std::nullopt;
    // The digits as one plain number text, so the value is the nearest double.
    QString plain = whole.toString();
    plain.remove(u'.');
    if (!fraction.isEmpty()) plain += u'.' + fraction.toString();
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    // "-0,00" reads as plain 0, not as negative zero.
    return negative && v != 0 ? -v : v;
}

QString numberRefusal(const QString &name, NumberRule rule)
{
    if (rule.decimals == 0)
        return QStringLiteral("%1 harus diisi angka bulat dengan titik pemisah ribuan, contoh 1.250.000").arg(name);
    return QStringLiteral("%1 harus diisi angka dengan titik pemisah ribuan dan koma desimal, paling banyak %2 "
                          "angka di belakang koma, contoh 1.250.000,50")
        .arg(name)
        .arg(rule.decimals);
}

double requireNumber(const QString &text, const QString &name, NumberRule rule)
{
    const auto v = readNumber(text, rule);
    if (!v) throw db::Error(numberRefusal(name, rule));
    return *v;
}

QString formatNumber(double value, int decimals)
{
    if (!std::isfinite(value)) return QString();
    const double rounded = db::roundHalfEven(value, decimals);
    // Every digit of the amount, however large: no whole-number type to overflow.
    const QString digits = QString::number(std::fabs(rounded), 'f', decimals);
    const qsizetype dot = digits.indexOf(u'.');
    QString whole = dot < 0 ? digits : digits.left(dot);
    QString grouped;
    while (whole.size() > 3) {
        // For 1250000 the whole part goes "1250000" → ".000" → ".250.000", and the "1" left over
        // is prepended, giving "1.250.000".
        grouped.prepend(u'.' + whole.right(3));
        whole.chop(3);
    }
    grouped.prepend(whole);
    if (dot >= 0) grouped += u',' + digits.mid(dot + 1);
    // The sign follows the rounded value, so -0.004 at two decimals prints "0,00" with no minus.
    const bool zero = rounded == 0;
    return (rounded < 0 && !zero ? QStringLiteral("-") : QString()) + grouped;
}

QString numberBoxText(double value, int decimals)
{
    QString text = formatNumber(value, decimals);
    if (text.contains(u',')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u',')) text.chop(1);
    }
    return text;
}

QString plainNumberText(double value)
{
    // The 1e15 bound keeps the value well inside the qint64 range before the cast.
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
    QString text = QString::number(value, 'g', 15);
    // An exponent form such as "1e+20" is left exactly as QString printed it.
    if (!text.contains(u'e')) text.replace(u'.', u',');
    return text;
}

void acceptNumberKeys(QLineEdit *box, NumberRule rule) { box->setValidator(new NumberKeys(rule, box)); }

}  // namespace ui
