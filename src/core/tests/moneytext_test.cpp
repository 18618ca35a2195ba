/*
 * Checks the rupiah money text, its reverse, and the month and date helpers against fixed
 * examples. Each failure prints the input it failed on.
 */
#include "core/moneytext.h"

#include <gtest/gtest.h>

namespace {

TEST(MoneyText, FormatRupiah)
{
    // Dots group thousands and a comma marks the decimals. Whole amounts get ,00, while a single
    // trailing decimal zero is dropped: 1234.50 gives Rp.1.234,5, and an empty or zero amount
    // gives Rp.0,00.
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
    // Parsing drops Rp., the group dots and blanks, turns the comma into a point and keeps no
    // leading zero: Rp.,5 gives .5, and Rp.-.123,00 gives -123.
    const struct { const char *text, *plain; } cases[] = {
        {"Rp.1.234,00", "1234"}, {"Rp.1.234,5", "1234.5"}, {"Rp.1.234,05", "1234.05"}, {"Rp. 0,00", "0"},
        {"Rp.0", "0"},           {"Rp.,5", ".5"},          {"Rp.-1.234,5", "-1234.5"}, {"Rp.-,5", "-.5"},
        {"Rp.-.123,00", "-123"},
    };
    for (const auto &c : cases) EXPECT_EQ(core::unformatRupiah(c.text), c.plain) << c.text;
}

TEST(MoneyText, RoundTrip)
{
    // The values cover cents, negatives and 1e12 + 0.25, which checks that the text keeps enough
    // digits for both parsers.
    for (double v : {0.0, 0.01, 1.0, 12.34, 999.99, 1000.0, 123456789.12, -0.5, -1.0, -98765.43, 1e12 + 0.25}) {
        EXPECT_DOUBLE_EQ(core::unformatRupiah(core::formatRupiah(v)).toDouble(), v) << v;
        EXPECT_DOUBLE_EQ(core::moneyValue(core::formatRupiah(v)), v) << v;
    }
}

TEST(MoneyText, Dates)
{
    EXPECT_EQ(core::formatTanggalMask("1/1/1900"), "1/1/1900");
    // Month/day/year input comes out as day/month/year.
    EXPECT_EQ(core::formatTanggalMask("2/3/2015"), "3/2/2015");
    EXPECT_EQ(core::formatTanggalMask("12/25/2015"), "25/12/2015");
    EXPECT_EQ(core::getNamaBulan(0), "");
    EXPECT_EQ(core::getNamaBulan(13), "");
    EXPECT_EQ(core::getNamaBulan(12), "DESEMBER");
    EXPECT_EQ(core::getNamaBulan(1), "JANUARI");
    // Every day of February 2016, the leap day included, maps to the first of the month.
    for (int day = 1; day <= 29; ++day) EXPECT_EQ(core::getAwalBulan(QDate(2016, 2, day)), "2/1/2016");
    EXPECT_EQ(core::getAwalBulan(QDate(2015, 12, 31)), "12/1/2015");
    EXPECT_EQ(core::getAwalBulanBerikut(QDate(2015, 12, 31)), QDate(2016, 1, 1));
    EXPECT_EQ(core::getAwalBulanBerikut(QDate(2015, 1, 31)), QDate(2015, 2, 1));
    EXPECT_EQ(core::ddMmmYyyy(QDate(2015, 2, 3)), "03 Feb 2015");
    EXPECT_EQ(core::dateValueText(QDate(2015, 2, 3)), "2/3/2015");
    EXPECT_EQ(core::longTimeText(QTime(13, 5, 9)), "1:05:09 PM");
}

}  // namespace
