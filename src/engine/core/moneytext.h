#pragma once
// Money and date texts of the screens and reports.
#include <QDate>
#include <QLocale>
#include <QString>

namespace core {

// "Rp.1.234,5" from an amount; an empty text counts as 0, and so does a text
// that is no finite number. Cents are exact for amounts of up to 15
// significant digits; larger amounts are written with every digit of the
// stored value. A value that is no amount (NaN, infinite) is refused:
// std::domain_error.
QString formatRupiah(const QString &amountText);
QString formatRupiah(double amount);
// Plain amount text ("-1234.5", ".5", "0") from a money text.
QString unformatRupiah(const QString &moneyText);
// The amount of a money text (or of a plain number text; blanks ignored).
double moneyValue(const QString &text);
// Plain amount text of a value rounded to two decimals (refused as above).
QString plainAmount(double value);
// "d/m/yyyy" display text of a "m/d/yyyy" value text.
QString formatTanggalMask(const QString &dateText);
QString getNamaBulan(int month);
// "m/1/yyyy" of the date's month.
QString getAwalBulan(const QDate &date);
QDate getAwalBulanBerikut(const QDate &date);

// The fixed English (United States) formats the screens use.
const QLocale &usLocale();
QString dateValueText(const QDate &d);          // m/d/yyyy
QDate parseDateValue(const QString &text);      // m/d/yyyy
QString longTimeText(const QTime &t);           // h:mm:ss AM
QString ddMmmYyyy(const QDate &d);              // 03 Feb 2015

}  // namespace core
