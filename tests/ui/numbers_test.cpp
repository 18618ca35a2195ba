/*
 * Tests how ui reads typed numbers under each NumberRule, formats values for grids and boxes, and
 * filters keys in a QLineEdit. Reading is the link between the two halves: every text that
 * formatNumber or numberBoxText produces must read back to the same value.
 */
#include "platform/ui/numbers.h"

#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// One reading case: the text as typed, the rule it is read under, and the value it must give.
struct Typed {
    const char *text;
    ui::NumberRule rule;
    std::optional<double> value;  // nothing: refused
};

// Typed texts as the Indonesian way reads them: "." groups thousands in threes,
// "," marks the decimals the rule takes; digits alone read as they always did.
TEST(Numbers, ReadsTheIndonesianWayAndRefusesEverythingElse)
{
    // The rule sets the decimals: kMoney takes up to two ("1,234" is refused) and kQuantity up to
    // three. kWhole takes none. Only kSignedMoney takes a single leading minus. A point must be
    // followed by exactly three digits, and the digits before the first point form a group of at
    // most three, so "1000.000" is refused.
    const Typed cases[] = {
        {"", ui::kMoney, 0},
        {"  ", ui::kMoney, 0},
        {"1500", ui::kMoney, 1500},
        {" 1500 ", ui::kMoney, 1500},
        {"0", ui::kMoney, 0},
        {"007", ui::kMoney, 7},
        {"100.000", ui::kMoney, 100000},
        {"1.000", ui::kMoney, 1000},
        {"12.345.678", ui::kMoney, 12345678},
        {"1.000,5", ui::kMoney, 1000.5},
        {"1000,5", ui::kMoney, 1000.5},
        {"1.234.567,89", ui::kMoney, 1234567.89},
        {"0,05", ui::kMoney, 0.05},
        {"999.999.999.999,99", ui::kMoney, 999999999999.99},
        {"-1.500,25", ui::kSignedMoney, -1500.25},
        {"-0", ui::kSignedMoney, 0},
        {"1,125", ui::kQuantity, 1.125},
        {"2", ui::kWhole, 2},
        {"2.500", ui::kWhole, 2500},
        // refused
        {"2.5", ui::kMoney, std::nullopt},
        {"1.00", ui::kMoney, std::nullopt},
        {"12.3456", ui::kMoney, std::nullopt},
        {"1,2,3", ui::kMoney, std::nullopt},
        {"1.000.00", ui::kMoney, std::nullopt},
        {"1000.000", ui::kMoney, std::nullopt},
        {".500", ui::kMoney, std::nullopt},
        {"1..000", ui::kMoney, std::nullopt},
        {"1.000.", ui::kMoney, std::nullopt},
        {"1.000,", ui::kMoney, std::nullopt},
        {",5", ui::kMoney, std::nullopt},
        {"1,234", ui::kMoney, std::nullopt},
        {"1,2345", ui::kQuantity, std::nullopt},
        {"1,5", ui::kWhole, std::nullopt},
        {"-5", ui::kMoney, std::nullopt},
        {"--5", ui::kSignedMoney, std::nullopt},
        {"-", ui::kSignedMoney, std::nullopt},
        {"5-", ui::kSignedMoney, std::nullopt},
        {"1 000", ui::kMoney, std::nullopt},
        {"1,000.50", ui::kMoney, std::nullopt},
        {"1e3", ui::kMoney, std::nullopt},
        {"+5", ui::kMoney, std::nullopt},
        {"\u0661", ui::kMoney, std::nullopt},
        {"abc", ui::kMoney, std::nullopt},
    };
    for (const Typed &c : cases) {
        const auto v = ui::readNumber(QString::fromUtf8(c.text), c.rule);
        // Refusal is checked first, so a wrongly refused or wrongly accepted text fails on its own
        // line before any value is compared.
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        // The comparison is exact, so "1.234.567,89" must read to the same double as the literal
        // 1234567.89.
        if (v && c.value) EXPECT_EQ(*v, *c.value) << c.text;
    }
}

// What is shown reads back as the same value, for boxes and grids alike.
TEST(Numbers, FormatsTheIndonesianWayAndReadsBack)
{
    // Each case gives a value, the grid text formatNumber must give (always two decimals), and the
    // box text numberBoxText must give (trailing zero decimals dropped).
    const struct {
        double value;
        const char *shown, *box;
    } cases[] = {
        {70000, "70.000,00", "70.000"},
        {3500, "3.500,00", "3.500"},
        {1000.5, "1.000,50", "1.000,5"},
        {0.05, "0,05", "0,05"},
        {0, "0,00", "0"},
        {-0.001, "0,00", "0"},
        {-1234567.89, "-1.234.567,89", "-1.234.567,89"},
        {999, "999,00", "999"},
        {999999999999.99, "999.999.999.999,99", "999.999.999.999,99"},
        {2.125, "2,12", "2,12"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ui::formatNumber(c.value), QString::fromUtf8(c.shown)) << c.value;
        EXPECT_EQ(ui::numberBoxText(c.value), QString::fromUtf8(c.box)) << c.value;
        // Both texts are read with kSignedMoney because some values here are negative. Reading
        // must agree, for example "70.000,00" and "70.000" both read as 70000.
        EXPECT_EQ(ui::readNumber(ui::formatNumber(c.value), ui::kSignedMoney),
                  ui::readNumber(ui::numberBoxText(c.value), ui::kSignedMoney))
            << c.value;
    }
    // With three decimals, 1234.5678 rounds up to ",568". With zero decimals, the comma goes.
    EXPECT_EQ(ui::formatNumber(1234.5678, 3), QStringLiteral("1.234,568"));
    EXPECT_EQ(ui::formatNumber(1234567, 0), QStringLiteral("1.234.567"));
    // Only the first 36 characters are compared: the label followed by the fixed start of the
    // message.
    EXPECT_EQ(ui::numberRefusal(QStringLiteral("Jumlah Cash")).left(36),
              QStringLiteral("Jumlah Cash harus diisi angka dengan"));
}

// A box takes the keys of the Indonesian way and nothing else; what it lets
// through is for the reader to judge.
TEST(Numbers, BoxesTakeDigitsPointsAndCommas)
{
    QLineEdit money, whole, signedBox;
    ui::acceptNumberKeys(&money);
    ui::acceptNumberKeys(&whole, ui::kWhole);
    ui::acceptNumberKeys(&signedBox, ui::kSignedMoney);
    // Money drops the minus and letters but keeps points and commas. Whole drops the comma, so
    // "1.000,5" becomes "1.0005". Signed keeps only the leading minus. Any text that gets through
    // is still judged by the reader.
    QTest::keyClicks(&money, "-1a.000,5x");
    QTest::keyClicks(&whole, "1.000,5");
    QTest::keyClicks(&signedBox, "-1.0-00,5");
    EXPECT_EQ(money.text(), QStringLiteral("1.000,5"));
    EXPECT_EQ(whole.text(), QStringLiteral("1.0005"));
    EXPECT_EQ(signedBox.text(), QStringLiteral("-1.000,5"));
}

}  // namespace
