/*
 * Tests the text forms of money and dates. formatRupiah writes "Rp.", the whole part with dots
 * between thousands, then a comma and the cents. It takes either a text, which counts as 0 when
 * unreadable, or a double, which must be finite. unformatRupiah and moneyValue read that text
 * back, and both are checked to reproduce the amount. Rounding is half-even on the amount as
 * written, through db::roundHalfEven and db::money. The date helpers take month/day/year text and
 * write day/month or M/D/YYYY forms.
 */
#include "core/moneytext.h"

#include "platform/db/database.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

TEST(MoneyText, FormatRupiah)
{
    // Cents keep up to two digits and drop a trailing zero, so 1234.50 gives ",5", while a whole
    // amount gets ",00". An amount below 1 with cents has no whole digits ("Rp.,5"), yet 0 and
    // empty text give "Rp.0,00". An input such as "1,234.5", with commas between thousands, is
    // read as 1234.5.
    const struct { const char *amount, *text; } cases[] = {
        {"1234", "Rp.1.234,00"},       {"1234.5", "Rp.1.234,5"},  {"1234.50", "Rp.1.234,5"},
        {"1234.05", "Rp.1.234,05"},    {"1234567.891", "Rp.1.234.567,89"},
        {"999", "Rp.999,00"},          {"1000", "Rp.1.000,00"},   {"0", "Rp.0,00"},
        {"", "Rp.0,00"},               {"0.5", "Rp.,5"},          {"-1234", "Rp.-1.234,00"},
        // The sign stands before the digits, never inside a group.
        {"-123", "Rp.-123,00"},        {"-123456", "Rp.-123.456,00"}, {"-1234.5", "Rp.-1.234,5"},
        // A tie goes to the even cent.
        {"2.125", "Rp.2,12"},          {"2.375", "Rp.2,38"},      {"1,234.5", "Rp.1.234,5"},
    };
    for (const auto &c : cases) EXPECT_EQ(core::formatRupiah(QString(c.amount)), c.text) << c.amount;
}

TEST(MoneyText, UnformatRupiah)
{
    // Reading back drops "Rp.", the group dots and a ",00" and turns the decimal comma into a
    // point. A missing whole part stays missing (".5"), and a dot right after the sign
    // ("-.123,00") reads as -123.
    const struct { const char *text, *plain; } cases[] = {
        {"Rp.1.234,00", "1234"}, {"Rp.1.234,5", "1234.5"}, {"Rp.1.234,05", "1234.05"}, {"Rp. 0,00", "0"},
        {"Rp.0", "0"},           {"Rp.,5", ".5"},          {"Rp.-1.234,5", "-1234.5"}, {"Rp.-,5", "-.5"},
        {"Rp.-.123,00", "-123"},
    };
    for (const auto &c : cases) EXPECT_EQ(core::unformatRupiah(c.text), c.plain) << c.text;
}

TEST(MoneyText, RoundTrip)
{
    // Each value has to survive both readers, across zero, negatives, cents and an amount near
    // 1e12.
    for (double v : {0.0, 0.01, 1.0, 12.34, 999.99, 1000.0, 123456789.12, -0.5, -1.0, -98765.43, 1e12 + 0.25}) {
        EXPECT_DOUBLE_EQ(core::unformatRupiah(core::formatRupiah(v)).toDouble(), v) << v;
        EXPECT_DOUBLE_EQ(core::moneyValue(core::formatRupiah(v)), v) << v;
    }
}

// Every cent of an amount of up to 15 significant digits, and every digit of
// a larger one, whatever its size; the text reads back to the same amount.
TEST(MoneyText, LargeAmountsKeepEveryDigit)
{
    // Negative amounts that round to zero lose their sign: -0.005 gives "Rp.0,00". Exact-looking
    // ties go to the even cent: 0.015 and 0.025 both give ",02", and 0.045 gives ",04".
    const struct { double amount; const char *text; } cases[] = {
        {9999999999999.99, "Rp.9.999.999.999.999,99"},
        {-9999999999999.99, "Rp.-9.999.999.999.999,99"},
        {123456789012.34, "Rp.123.456.789.012,34"},
        {1234567890123.45, "Rp.1.234.567.890.123,45"},
        {999999999999.995, "Rp.1.000.000.000.000,00"},  // a tie, odd cent: up
        {4503599627370.49, "Rp.4.503.599.627.370,49"},
        {12345678901234.56, "Rp.12.345.678.901.234,56"},
        {-0.5, "Rp.-,5"},
        {0.005, "Rp.0,00"},
        {-0.005, "Rp.0,00"},
        {0.015, "Rp.,02"},
        {0.025, "Rp.,02"},
        {0.045, "Rp.,04"},
        {1e15, "Rp.1.000.000.000.000.000,00"},
        {1e20, "Rp.100.000.000.000.000.000.000,00"},
        {-1e20, "Rp.-100.000.000.000.000.000.000,00"},
        {1152921504606846976.0, "Rp.1.152.921.504.606.846.976,00"},
    };
    for (const auto &c : cases) {
        const QString text = core::formatRupiah(c.amount);
        EXPECT_EQ(text, c.text) << c.amount;
        // plainAmount gives the same plain text that unformatRupiah reads out of the formatted
        // amount.
        EXPECT_EQ(core::unformatRupiah(text), core::plainAmount(c.amount)) << c.amount;
        EXPECT_EQ(core::moneyValue(text), db::money(c.amount)) << c.amount;
    }
    const QString huge = core::formatRupiah(1e300);
    EXPECT_TRUE(huge.startsWith("Rp.1.000.000.")) << huge.toStdString();
    // 1e300 has 301 digits and so 100 group dots: (301 - 1) / 3 = 100. The rest is 3 characters
    // for "Rp." and 3 for ",00".
    EXPECT_EQ(huge.size(), 3 + 301 + 100 + 3);  // digits, group dots, ",00"
    EXPECT_EQ(core::moneyValue(huge), 1e300);

    // Not amounts: a text counts as 0 like any unreadable text; a value is refused.
    for (const char *text : {"nan", "inf", "-inf", "1e400"}) EXPECT_EQ(core::formatRupiah(QString(text)), "Rp.0,00") << text;
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()})
        EXPECT_THROW(core::formatRupiah(v), std::domain_error) << v;
}

// Ties round to the even cent as the amount is written, also where its binary
// value lies just below or above the tie; arithmetic noise is no tie breaker.
TEST(MoneyText, HalfEvenAsWritten)
{
    // 1.015 and 2.675 round up as written, although their binary values lie just below the tie.
    // 1.005 and 2.125 are ties that go down to the even cent. 0.1 + 0.2 must round to 0.3 and not
    // be treated as lying off 0.30. 1.0049999 is no tie and goes down.
    const struct { double amount, rounded; const char *text; } cases[] = {
        {1.015, 1.02, "Rp.1,02"},   {-1.015, -1.02, "Rp.-1,02"}, {2.675, 2.68, "Rp.2,68"},
        {1.005, 1.00, "Rp.1,00"},   {2.125, 2.12, "Rp.2,12"},    {-2.125, -2.12, "Rp.-2,12"},
        {0.285, 0.28, "Rp.,28"},    {1.115, 1.12, "Rp.1,12"},    {1234.565, 1234.56, "Rp.1.234,56"},
        {0.1 + 0.2, 0.3, "Rp.,3"},  {1.1 * 3, 3.3, "Rp.3,3"},    {1.0049999, 1.0, "Rp.1,00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(db::roundHalfEven(c.amount, 2), c.rounded) << c.amount;
        EXPECT_EQ(db::money(c.amount), c.rounded) << c.amount;
        EXPECT_EQ(core::formatRupiah(c.amount), c.text) << c.amount;
    }
    // With no decimals the same rule holds on whole numbers: 2.5 goes down to 2 and 3.5 goes up to
    // 4.
    EXPECT_EQ(db::roundHalfEven(2.5, 0), 2.0);
    EXPECT_EQ(db::roundHalfEven(3.5, 0), 4.0);
    EXPECT_EQ(db::roundHalfEven(0.0001, 2), 0.0);
}

TEST(MoneyText, Dates)
{
    // Month/day/year text comes back as day/month/year with no zero padding, so "2/3/2015" becomes
    // "3/2/2015".
    EXPECT_EQ(core::formatTanggalMask("1/1/1900"), "1/1/1900");
    EXPECT_EQ(core::formatTanggalMask("2/3/2015"), "3/2/2015");
    EXPECT_EQ(core::formatTanggalMask("12/25/2015"), "25/12/2015");
    // Only months 1 to 12 have a name; 0 and 13 give empty text.
    EXPECT_EQ(core::getNamaBulan(0), "");
    EXPECT_EQ(core::getNamaBulan(13), "");
    EXPECT_EQ(core::getNamaBulan(12), "DESEMBER");
    EXPECT_EQ(core::getNamaBulan(1), "JANUARI");
    // Every day of a month, 29 February of a leap year included, gives that month's first day as
    // M/D/YYYY text.
    for (int day = 1; day <= 29; ++day) EXPECT_EQ(core::getAwalBulan(QDate(2016, 2, day)), "2/1/2016");
    EXPECT_EQ(core::getAwalBulan(QDate(2015, 12, 31)), "12/1/2015");
    // The next month's first day rolls over into the next year after December.
    EXPECT_EQ(core::getAwalBulanBerikut(QDate(2015, 12, 31)), QDate(2016, 1, 1));
    EXPECT_EQ(core::getAwalBulanBerikut(QDate(2015, 1, 31)), QDate(2015, 2, 1));
    EXPECT_EQ(core::ddMmmYyyy(QDate(2015, 2, 3)), "03 Feb 2015");
    EXPECT_EQ(core::dateValueText(QDate(2015, 2, 3)), "2/3/2015");
    EXPECT_EQ(core::longTimeText(QTime(13, 5, 9)), "1:05:09 PM");
}

}  // namespace
