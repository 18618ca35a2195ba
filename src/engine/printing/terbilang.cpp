/*
 * Spells whole amounts from 1 to 999,999,999 in Indonesian words. getTerbilang rounds the text's
 * number, splits it into millions, thousands and a last group of three digits, and spells each
 * group with spellGroup, which uses the single-digit and teen lookups. One to nine thousand goes
 * through terbilangRibuan, so 1000 gives "Seribu" rather than "Satu Ribu". For example 12500 gives
 * thousands 12 ("Dua Belas Ribu") and last 500 ("Lima Ratus"), joined as "Dua Belas Ribu Lima
 * Ratus".
 */
#include "printing/terbilang.h"

#include <QStringList>
#include <cmath>

namespace printing {

namespace {
const char *const kSatuan[] = {"Satu", "Dua", "Tiga", "Empat", "Lima", "Enam", "Tujuh", "Delapan", "Sembilan"};
const char *const kBelasan[] = {"Sepuluh",     "Sebelas",     "Dua Belas",     "Tiga Belas",   "Empat Belas",
                                "Lima Belas",  "Enam Belas",  "Tujuh Belas",   "Delapan Belas", "Sembilan Belas"};

int digitKey(const QString &key)
{
    // Only a single character '1' to '9' is a key; "0", "10" or a blank give 0, which each caller
    // turns into "".
    if (key.size() != 1 || key[0] < '1' || key[0] > '9') return 0;
    return key[0].unicode() - '0';
}

// Words of a group of 1 to 999.
void spellGroup(int value, QStringList &words)
{
    const int hundreds = value / 100;
    const int rest = value % 100;
    // A hundreds digit of 1 gives "Seratus", not "Satu Ratus".
    if (hundreds > 0) words << terbilangRatusan(QString::number(hundreds));
    if (rest >= 10 && rest <= 19) {
        words << terbilangBelasan(QString::number(rest));
    } else if (rest >= 20) {
        // Tens and units are separate words: 45 gives "Empat Puluh Lima", and 40 stops at "Empat
        // Puluh".
        words << terbilangSatuan(QString::number(rest / 10)) << QStringLiteral("Puluh");
        if (rest % 10 != 0) words << terbilangSatuan(QString::number(rest % 10));
    } else if (rest > 0) {
        words << terbilangSatuan(QString::number(rest));
    }
}
}  // namespace

QString terbilangSatuan(const QString &digit)
{
    const int d = digitKey(digit);
    return d ? QString::fromLatin1(kSatuan[d - 1]) : QString();
}

QString terbilangBelasan(const QString &twoDigits)
{
    // ASCII digits only: another script's digit would index past the table.
    if (twoDigits.size() != 2 || twoDigits[0] != '1' || twoDigits[1] < '0' || twoDigits[1] > '9') return QString();
    return QString::fromLatin1(kBelasan[twoDigits[1].unicode() - '0']);
}

QString terbilangRatusan(const QString &digit)
{
    const int d = digitKey(digit);
    if (!d) return QString();
    return d == 1 ? QStringLiteral("Seratus") : terbilangSatuan(digit) + QStringLiteral(" Ratus");
}

QString terbilangRibuan(const QString &digit)
{
    const int d = digitKey(digit);
    if (!d) return QString();
    return d == 1 ? QStringLiteral("Seribu") : terbilangSatuan(digit) + QStringLiteral(" Ribu");
}

QString getTerbilang(const QString &amount)
{
    QString text = amount.trimmed();
    if (text.isEmpty()) text = QStringLiteral("0");
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A blank text counts as "0" and then fails the range check below, so it gives "" like any
    // non-number, infinity or negative.
    if (!ok || !std::isfinite(value) || value < 0) return QString();
    // Round to nearest, a tie to the even neighbour (the default rounding mode).
    const double whole = std::nearbyint(value);
    // After rounding: "0.4" and "0.5" both become 0 and give "", while "11110.5" becomes 11110,
    // "Sebelas Ribu Seratus Sepuluh".
    if (whole < 1 || whole >= 1e9) return QString();
    const long long n = static_cast<long long>(whole);

    QStringList words;
    const int millions = int(n / 1000000);
    const int thousands = int(n / 1000 % 1000);
    const int last = int(n % 1000);
    if (millions > 0) {
        spellGroup(millions, words);
        words << QStringLiteral("Juta");
    }
    // Ten or more thousands are spelled as a group first: 100000 gives "Seratus Ribu".
    if (thousands >= 1 && thousands <= 9) {
        words << terbilangRibuan(QString::number(thousands));
    } else if (thousands >= 10) {
        spellGroup(thousands, words);
        words << QStringLiteral("Ribu");
    }
    if (last > 0) spellGroup(last, words);
    return words.join(' ');
}

}  // namespace printing
