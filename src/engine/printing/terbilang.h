#pragma once
// An amount of money in Indonesian words, for the amount-in-words lines.
#include <QString>

namespace printing {

// Words of a whole amount given as text ("12500", " 11110.5"); fractions are
// rounded to the nearest whole number, ties to even. Zero, negative amounts,
// amounts of ten or more digits and texts that are no number give "".
QString getTerbilang(const QString &amount);

// Word lookups; a key that is not in the table ("0" included) gives "".
QString terbilangSatuan(const QString &digit);      // "1".."9"
QString terbilangBelasan(const QString &twoDigits); // "10".."19"
QString terbilangRatusan(const QString &digit);     // "1".."9"
QString terbilangRibuan(const QString &digit);      // "1".."9"

}  // namespace printing
