#include "core/bounds.h"
#include "fixture.h"
#include "platform/db/database.h"

#include <cmath>
#include <limits>

namespace {

TEST(Bounds, EachKindRefusesOutsideItsRangeByName)
{
    const QString amount = "X harus diisi angka 0 sampai 1.000.000.000.000";
    const QString signedAmount = "X harus diisi angka -1.000.000.000.000 sampai 1.000.000.000.000";
    const QString quantity = "X harus diisi angka lebih dari 0 sampai 1.000.000.000";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        QString amount, signedAmount, quantity;
    } cases[] = {
        {0, "", "", quantity},
        {0.01, "", "", ""},
        {-0.01, amount, "", quantity},
        {1e9, "", "", ""},
        {1e9 + 0.5, "", "", quantity},
        {1e12, "", "", quantity},
        {1e12 + 0.01, amount, signedAmount, quantity},
        {-1e12, amount, "", quantity},
        {-1e12 - 0.01, amount, signedAmount, quantity},
        {nan, amount, signedAmount, quantity},
        {INFINITY, amount, signedAmount, quantity},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(core::amountRefusal("X", c.value), c.amount);
        EXPECT_EQ(core::signedAmountRefusal("X", c.value), c.signedAmount);
        EXPECT_EQ(core::quantityRefusal("X", c.value), c.quantity);
    }
    EXPECT_THROW(core::requireQuantity("X", 0), db::Error);
    EXPECT_NO_THROW(core::requireAmount("X", 0));
}

TEST(Bounds, AStockRunsFromZeroToTheQuantityBound)
{
    const QString refused = "X harus diisi angka 0 sampai 1.000.000.000";
    const struct {
        double value;
        bool inRange;
    } cases[] = {{0, true},      {1e9, true},   {0.5, true},       {-0.01, false},
                 {1e9 + 0.5, false}, {1e15, false}, {std::nan(""), false}, {-INFINITY, false}};
    for (const auto &c : cases)
        EXPECT_EQ(core::stockRefusal("X", c.value), c.inRange ? QString() : refused) << c.value;
    EXPECT_THROW(core::requireStock("X", -5), db::Error);
}

TEST(Bounds, DocumentDatesRunFrom1900To2099)
{
    const QString refused = "Tanggal harus di antara 1/1/1900 dan 31/12/2099";
    const struct {
        QDate date;
        bool inRange;
    } cases[] = {{{1900, 1, 1}, true}, {{2099, 12, 31}, true},   {{1899, 12, 31}, false},
                 {{2100, 1, 1}, false}, {{2024, 2, 29}, true}, {QDate(), false}};
    for (const auto &c : cases)
        EXPECT_EQ(core::dateRefusal("Tanggal", c.date), c.inRange ? QString() : refused) << c.date.toString().toStdString();
}

}  // namespace
