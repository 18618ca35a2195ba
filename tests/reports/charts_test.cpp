/*
 * Checks the daily and monthly sales sums behind the sales chart and table reports. It then drives
 * the laporan2 window through its empty-field refusals, its column and line charts, and its yearly
 * and monthly tables. The fixture's shop() fills six invoices that the first and third tests
 * share. Each invoice's sixth argument is the total summed by default, and its last is the total
 * summed once the Setting property is "0". Report rows are read back as strings through column().
 */
#include "reports/laporan2.h"
#include "reports/salesreports.h"
#include "salesdata.h"

namespace {

class SalesChartTest : public SalesData {
protected:
    void shop()
    {
        // F1 and F2 share 2 March, so they sum into one day: 100.25 + 200 = 300.25, or 90 + 180 =
        // 270 under the other price set.
        invoice("F1", {2024, 3, 2}, outletA, "UMUM", cust1, 100.25, 0, 90);
        invoice("F2", {2024, 3, 2}, outletA, "UMUM", cust2, 200, 0, 180);
        invoice("F3", {2024, 3, 9}, outletB, "GROSIR", cust1, 400, 0, 360);
        invoice("F4", {2024, 11, 30}, outletA, "GROSIR", cust1, 800, 0, 720);
        invoice("F5", {2024, 1, 31}, outletA, "UMUM", cust1, 50, 0, 45);
        // F6 falls in 2023, so no 2024 query counts it.
        invoice("F6", {2023, 12, 31}, outletA, "UMUM", cust1, 7, 0, 7);
    }
};

TEST_F(SalesChartTest, MonthDaysAndTheYearsMonthsInOrder)
{
    shop();
    reports::SalesFilter all;
    const auto march = reports::salesPerDay(2024, 3, all);
    EXPECT_EQ(column(march, "transdate"), QStringList({"2024-03-02", "2024-03-09"}));
    EXPECT_EQ(column(march, "totalsales"), QStringList({"300.25", "400"}));
    const auto year = reports::salesPerMonth(2024, all);
    // Months come keyed as "MM yyyy" in the nofaktur column, in month order. March sums F1, F2 and
    // F3: 100.25 + 200 + 400 = 700.25.
    EXPECT_EQ(column(year, "nofaktur"), QStringList({"01 2024", "03 2024", "11 2024"}));
    EXPECT_EQ(column(year, "totalsales"), QStringList({"50", "700.25", "800"}));

    reports::SalesFilter one;
    one.outletId = outletA;
    one.salesType = "GROSIR";
    // Outlet A and GROSIR together match only F4, so only November remains.
    EXPECT_EQ(column(reports::salesPerMonth(2024, one), "nofaktur"), QStringList{"11 2024"});
    // A month without invoices gives no rows rather than a zero row.
    EXPECT_EQ(reports::salesPerDay(2024, 2, all).count(), 0);

    // The other price set sums the other grand totals.
    core::setDBProperty("Setting", "0");
    // 270 is 90 + 180 from F1 and F2, and 360 is F3's last argument.
    EXPECT_EQ(column(reports::salesPerDay(2024, 3, all), "totalsales"), QStringList({"270", "360"}));
}

// A range runs through its last day and stops before the next one.
TEST_F(SalesChartTest, SalesOfTheDayAfterTheRangeAreLeftOut)
{
    // Each amount is a distinct power of two, so every sum shows which invoices were counted:
    // March's 6 can only be 2 + 4.
    invoice("E1", {2024, 2, 29}, outletA, "UMUM", cust1, 1, 0);
    invoice("E2", {2024, 3, 1}, outletA, "UMUM", cust1, 2, 0);
    invoice("E3", {2024, 3, 31}, outletA, "UMUM", cust1, 4, 0);
    invoice("E4", {2024, 4, 1}, outletA, "UMUM", cust1, 8, 0);
    // E5 and E7 sit one day outside 2024 on either side, and no 2024 result may include them.
    invoice("E5", {2023, 12, 31}, outletA, "UMUM", cust1, 16, 0);
    invoice("E6", {2024, 12, 31}, outletA, "UMUM", cust1, 32, 0);
    invoice("E7", {2025, 1, 1}, outletA, "UMUM", cust1, 64, 0);
    reports::SalesFilter all;
    const auto march = reports::salesPerDay(2024, 3, all);
    EXPECT_EQ(column(march, "transdate"), QStringList({"2024-03-01", "2024-03-31"}));
    EXPECT_EQ(column(march, "totalsales"), QStringList({"2", "4"}));
    const auto december = reports::salesPerDay(2024, 12, all);
    EXPECT_EQ(column(december, "transdate"), QStringList{"2024-12-31"});
    const auto year = reports::salesPerMonth(2024, all);
    EXPECT_EQ(column(year, "nofaktur"), QStringList({"02 2024", "03 2024", "04 2024", "12 2024"}));
    EXPECT_EQ(column(year, "totalsales"), QStringList({"1", "6", "8", "32"}));
}

TEST_F(SalesChartTest, WindowChecksTextsAndTheChartsPoints)
{
    shop();
    openFrame();
    auto *w = dynamic_cast<laporan2 *>(ui::openWindow("laporan2"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->comboyear->count(), 2);  // 2023 and this year
    EXPECT_EQ(w->comboyear->currentText(), "2024");
    // No month is preselected, so the first print refuses with the month-and-year message.
    EXPECT_EQ(w->combomonth->currentIndex(), -1);
    EXPECT_FALSE(w->CRViewer91->isVisible());

    w->printbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Bulan dan Tahun Tidak Boleh Kosong!"});
    messages->clear();
    // The yearly option hides the month box, and the refusal then names only the year.
    w->OptYear->click();
    EXPECT_FALSE(w->combomonth->isVisible());
    w->comboyear->setCurrentIndex(-1);
    w->printbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Tahun Tidak Boleh Kosong!"});
    // Index 1 is 2024, the year every later print uses.
    w->comboyear->setCurrentIndex(1);

    // The monthly chart of every outlet: one bar per day.
    w->ComboOutlet->setCurrentIndex(0);
    w->OptMonth->click();
    // Index 2 is March, as the later period text confirms.
    w->combomonth->setCurrentIndex(2);
    w->printbtn->click();
    EXPECT_TRUE(w->CRViewer91->isVisible());
    report::Document doc = w->CRViewer91->document();
    EXPECT_EQ(doc.layout, "CRGrafikSalesReport");
    EXPECT_EQ(doc.texts().mid(0, 2), QStringList({"Outlet : << SEMUA >>", "TAHUN : 2024"}));
    auto chart = doc.find("Chart");
    ASSERT_EQ(chart.size(), 1);
    EXPECT_EQ(chart[0]->chart, "column");
    // Categories are the two-digit days of March with sales, and the values are the same day sums
    // that salesPerDay gave.
    EXPECT_EQ(chart[0]->categories, QStringList({"02", "09"}));
    EXPECT_EQ(chart[0]->values, QList<double>({300.25, 400}));

    // The yearly chart is a line over the days of the year.
    w->OptYear->click();
    w->printbtn->click();
    chart = w->CRViewer91->document().find("Chart");
    ASSERT_EQ(chart.size(), 1);
    EXPECT_EQ(chart[0]->chart, "line");
    // F1 and F2 share one point on 02 Mar, and F6 of 2023 is left out.
    EXPECT_EQ(chart[0]->categories, QStringList({"31 Jan", "02 Mar", "09 Mar", "30 Nov"}));

    // The tables with their titles and periods.
    w->OptTabel->click();
    w->printbtn->click();
    doc = w->CRViewer91->document();
    EXPECT_EQ(doc.layout, "CRTabelSalesYearReport");
    EXPECT_EQ(doc.texts().mid(0, 3),
              QStringList({"Outlet : << SEMUA >>", "Laporan Penjualan Tabel per Tahun", "TAHUN : 2024"}));
    EXPECT_TRUE(doc.texts().contains("03 2024"));
    w->OptMonth->click();
    // Outlet index 1 is outlet A, named TOKO A in the header.
    w->ComboOutlet->setCurrentIndex(1);
    w->printbtn->click();
    doc = w->CRViewer91->document();
    EXPECT_EQ(doc.layout, "CRTabelSalesReport");
    EXPECT_EQ(doc.texts().mid(0, 3),
              QStringList({"Outlet : TOKO A", "Laporan Penjualan Tabel per Bulan", "Periode MARET - 2024"}));
    // Only the year refusal sent after the clear remains, so none of the valid prints added a
    // message.
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_F(SalesChartTest, PeriodTextOfTheMonthlyTable)
{
    openFrame();
    auto *w = dynamic_cast<laporan2 *>(ui::openWindow("laporan2"));
    ASSERT_NE(w, nullptr);
    // An unselected month leaves just "Periode " with no month or year. Indexes 0 and 11 map to
    // January and December with the combo's default year.
    const std::pair<int, const char *> cases[] = {{-1, "Periode "}, {0, "Periode JANUARI - 2024"},
                                                  {11, "Periode DESEMBER - 2024"}};
    for (const auto &[index, text] : cases) {
        w->combomonth->setCurrentIndex(index);
        EXPECT_EQ(w->getPeriodeBulan(), text);
    }
}

}  // namespace
