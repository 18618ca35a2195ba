/*
 * Tests the customer and item rankings on the SalesData fixture. runRanking groups sales of a
 * period by customer or by item and orders them by amount, quantity or transaction count. It cuts
 * after the N-th value but keeps every group tied with it. Outlet and sales-type filters narrow
 * the lines, and the Setting property picks which grand totals customer amounts show. rankingCount
 * turns the count text into N. The two ranking windows check dates and then the count before
 * showing the chosen layout, and the last test checks that every table title fits its box.
 */
#include "reports/rankings.h"
#include "reports/reportwindow.h"
#include "reports/salesreports.h"
#include "salesdata.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QValidator>
#include <climits>

namespace {

using reports::ChartForm;
using reports::RankBasis;
using reports::RankSubject;

class RankingTest : public SalesData {
protected:
    // The whole of March, both ends included, with outlet and type left unset.
    reports::SalesFilter march() const
    {
        reports::SalesFilter f;
        f.first = QDate(2024, 3, 1);
        f.last = QDate(2024, 3, 31);
        return f;
    }
    qint64 customer(const QString &code)
    {
        // A customer with no outlet, named 'Nama ' plus its code.
        return db::insert("insert into customers (custcode, custname) values (?, ?)", {code, "Nama " + code});
    }
};

// The cut keeps every group tied with the N-th value.
TEST_F(RankingTest, TopNKeepsTiesAtTheCut)
{
    const qint64 c3 = customer("C003"), c4 = customer("C004");
    invoice("F1", {2024, 3, 1}, outletA, "UMUM", cust1, 500, 500);
    invoice("F2", {2024, 3, 2}, outletA, "UMUM", cust2, 300, 100);
    invoice("F3", {2024, 3, 31}, outletB, "UMUM", c3, 300, 0);  // the end day counts
    invoice("F4", {2024, 3, 3}, outletA, "UMUM", c4, 100, 0);
    invoice("F5", {2024, 4, 1}, outletA, "UMUM", c4, 900, 0);   // after the period
    // Amounts are C001 500, C002 and C003 300 each, and C004 100, since F5 falls in April. At n =
    // 2 the tie at 300 brings three rows, and n = 3 gives the same three. n = 50 stops at the four
    // customers that exist.
    const std::pair<int, QStringList> cases[] = {
        {1, {"C001"}}, {2, {"C001", "C002", "C003"}}, {3, {"C001", "C002", "C003"}},
        {4, {"C001", "C002", "C003", "C004"}}, {50, {"C001", "C002", "C003", "C004"}}};
    for (const auto &[n, codes] : cases) {
        const auto rows = reports::runRanking(RankSubject::Customers, RankBasis::Amount, ChartForm::Chart, n, march());
        EXPECT_EQ(column(rows, "custcode"), codes) << n;
    }
    // The table by amount carries what was paid.
    const auto table = reports::runRanking(RankSubject::Customers, RankBasis::Amount, ChartForm::Table, 2, march());
    // totalsales is the ranked amount; total carries each customer's other invoice column, 500,
    // 100 and 0.
    EXPECT_EQ(column(table, "totalsales"), QStringList({"500", "300", "300"}));
    EXPECT_EQ(column(table, "total"), QStringList({"500", "100", "0"}));
}

// Items too: ties at the cut stay, equal values go by name as letters read
// (whatever their case), and an item's lines of another outlet or day count
// in no group.
TEST_F(RankingTest, ItemsKeepTiesAtTheCutInNameOrder)
{
    // A lowercase name tests how tied groups are ordered.
    const qint64 lower = addItem("B003", "alat Tiga", "BARANG", "T1", "GA");
    invoice("F1", {2024, 3, 1}, outletA, "UMUM", cust1, 0, 0);
    line("F1", {2024, 3, 1}, item2, 5, 10, 5, outletA, "UMUM");
    line("F1", {2024, 3, 1}, item1, 3, 10, 5, outletA, "UMUM");
    line("F1", {2024, 3, 1}, lower, 3, 10, 5, outletA, "UMUM");
    line("F1", {2024, 3, 1}, item1, 9, 10, 5, outletB, "UMUM");   // another outlet
    line("F1", {2024, 2, 29}, lower, 9, 10, 5, outletA, "UMUM");  // before the period
    reports::SalesFilter f = march();
    f.outletId = outletA;
    // Quantities at outlet A are Barang Dua 5, alat Tiga 3 and Barang Satu 3. The two 3s tie, and
    // 'alat' sorts before 'Barang' when case is ignored.
    const std::pair<int, QStringList> cases[] = {
        {1, {"Barang Dua"}}, {2, {"Barang Dua", "alat Tiga", "Barang Satu"}}, {3, {"Barang Dua", "alat Tiga", "Barang Satu"}}};
    for (const auto &[n, names] : cases) {
        const auto rows = reports::runRanking(RankSubject::Items, RankBasis::Quantity, ChartForm::Table, n, f);
        EXPECT_EQ(column(rows, "itemdesc"), names) << n;
    }
    const auto rows = reports::runRanking(RankSubject::Items, RankBasis::Amount, ChartForm::Chart, 2, f);
    // Amounts are quantity times price: 5 * 10 = 50, then two ties at 3 * 10 = 30.
    EXPECT_EQ(column(rows, "totalsales"), QStringList({"50", "30", "30"}));
}

// Items whose names differ only in letter case are one group, on every
// basis: their lines add up as one item's would.
TEST_F(RankingTest, ItemsOfOneNameInAnyCaseAreOneGroup)
{
    const qint64 kue = addItem("B010", "Kué Lapis", "BARANG", "T1", "GA");
    const qint64 kueUpper = addItem("B011", "KUÉ LAPIS", "BARANG", "T1", "GA");
    invoice("F1", {2024, 3, 1}, outletA, "UMUM", cust1, 0, 0);
    invoice("F2", {2024, 3, 2}, outletA, "UMUM", cust1, 0, 0);
    line("F1", {2024, 3, 1}, kue, 2, 10.25, 5, outletA, "UMUM");
    line("F2", {2024, 3, 2}, kueUpper, 3, 10.25, 5, outletA, "UMUM");
    line("F1", {2024, 3, 1}, item1, 4, 10, 5, outletA, "UMUM");
    line("F2", {2024, 3, 2}, item2, 1, 51, 5, outletA, "UMUM");
    // The two spellings of Kué Lapis add up to 2 * 10.25 + 3 * 10.25 = 51.25, just above Barang
    // Dua's 51 and Barang Satu's 4 * 10 = 40. Quantities come to 5, 4 and 1, and transactions to
    // 2, 1 and 1.
    const struct {
        RankBasis basis;
        const char *value;
        QStringList values;
    } cases[] = {{RankBasis::Amount, "totalsales", {"51.25", "51", "40"}},
                 {RankBasis::Quantity, "totalqty", {"5", "4", "1"}},
                 {RankBasis::Transactions, "counttransaksi", {"2", "1", "1"}}};
    for (const auto &c : cases) {
        const auto rows = reports::runRanking(RankSubject::Items, c.basis, ChartForm::Table, 10, march());
        ASSERT_EQ(rows.count(), 3) << c.value;
        // The group may show either spelling, so the name is compared case-folded.
        EXPECT_EQ(rows.value(0, "itemdesc").toString().toCaseFolded(), QStringLiteral("kué lapis")) << c.value;
        EXPECT_EQ(column(rows, c.value), c.values);
    }
}

// Groups are staged a hundred at a time: none is lost at a boundary.
TEST_F(RankingTest, EveryGroupOfManyIsRanked)
{
    {
        // All 250 customers and invoices are inserted in one transaction and committed before any
        // run.
        db::Transaction t;
        for (int i = 1; i <= 250; ++i) {
            // Codes K001 to K250, each customer's amount equal to its number.
            const QString code = QStringLiteral("K%1").arg(i, 3, 10, QChar('0'));
            invoice("G" + code, {2024, 3, 1 + i % 28}, outletA, "UMUM", customer(code), i, 0);
        }
        t.commit();
    }
    const auto top = reports::runRanking(RankSubject::Customers, RankBasis::Amount, ChartForm::Chart, 3, march());
    EXPECT_EQ(column(top, "custcode"), QStringList({"K250", "K249", "K248"}));
    // 100 and 101 sit on either side of a hundred-group boundary. The last row is K151 for 100 and
    // K150 for 101, and it is K001 once n reaches 250.
    for (int n : {100, 101, 250, 300}) {
        const auto rows = reports::runRanking(RankSubject::Customers, RankBasis::Amount, ChartForm::Table, n, march());
        EXPECT_EQ(rows.count(), std::min(n, 250)) << n;
        EXPECT_EQ(rows.value(rows.count() - 1, "custcode").toString(),
                  QStringLiteral("K%1").arg(251 - std::min(n, 250), 3, 10, QChar('0')))
            << n;
    }
}

// Each basis's value, for customers and for items.
TEST_F(RankingTest, EachBasisRanksByItsValue)
{
    invoice("F1", {2024, 3, 1}, outletA, "UMUM", cust1, 100, 0);
    invoice("F2", {2024, 3, 2}, outletA, "GROSIR", cust1, 50, 0);
    invoice("F3", {2024, 3, 2}, outletB, "UMUM", cust2, 400, 0);
    invoice("F4", {2024, 3, 2}, outletA, "UMUM", cust2, 1, 0);  // no lines
    line("F1", {2024, 3, 1}, item1, 2, 10, 5, outletA, "UMUM");
    line("F1", {2024, 3, 1}, item1, 3, 10, 5, outletA, "UMUM");   // same item twice on one invoice
    line("F2", {2024, 3, 2}, item2, 1, 50, 5, outletA, "GROSIR");
    line("F3", {2024, 3, 2}, item2, 4, 100, 5, outletB, "UMUM");
    // Customer amounts add invoice totals across outlets: C002 has 400 + 1 = 401 and C001 has 100
    // + 50 = 150. For customer quantity the totalsales column holds line quantities, 2 + 3 + 1 = 6
    // and 4. F4 has no lines but still counts as C002's second transaction. Barang Satu's two
    // lines on F1 count as two transactions, and the tie of 5 in quantity is ordered by name.
    struct Case {
        RankSubject subject;
        RankBasis basis;
        const char *key, *value;
        QStringList keys, values;
    } cases[] = {
        {RankSubject::Customers, RankBasis::Amount, "custcode", "totalsales", {"C002", "C001"}, {"401", "150"}},
        {RankSubject::Customers, RankBasis::Quantity, "custcode", "totalsales", {"C001", "C002"}, {"6", "4"}},
        {RankSubject::Customers, RankBasis::Transactions, "custcode", "counttransaksi", {"C001", "C002"}, {"2", "2"}},
        {RankSubject::Items, RankBasis::Amount, "itemdesc", "totalsales", {"Barang Dua", "Barang Satu"}, {"450", "50"}},
        {RankSubject::Items, RankBasis::Quantity, "itemdesc", "totalqty", {"Barang Dua", "Barang Satu"}, {"5", "5"}},
        {RankSubject::Items, RankBasis::Transactions, "itemdesc", "counttransaksi", {"Barang Dua", "Barang Satu"},
         {"2", "2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(reports::rankingLayout(c.subject, c.basis, ChartForm::Table).toStdString());
        const auto rows = reports::runRanking(c.subject, c.basis, ChartForm::Table, 10, march());
        EXPECT_EQ(column(rows, c.key), c.keys);
        EXPECT_EQ(column(rows, c.value), c.values);
    }
    // Filters: one outlet and one type.
    reports::SalesFilter f = march();
    f.outletId = outletA;
    f.salesType = "UMUM";
    // Outlet A with type UMUM leaves only F1's lines: Barang Satu, 5 * 10 = 50.
    EXPECT_EQ(column(reports::runRanking(RankSubject::Items, RankBasis::Amount, ChartForm::Chart, 5, f), "totalsales"),
              QStringList{"50"});
    // The other price set ranks customers by the other grand totals.
    core::setDBProperty("Setting", "0");
    // With setting 0 the total column shows totalsalesx, doubled here: 401 * 2 = 802 and 150 * 2 =
    // 300.
    db::execute("update salesinfo set totalsalesx = totalsales * 2");
    EXPECT_EQ(column(reports::runRanking(RankSubject::Customers, RankBasis::Amount, ChartForm::Table, 5, march()),
                     "total"),
              QStringList({"802", "300"}));
}

TEST_F(RankingTest, CountMustBeAWholeNumberAboveZero)
{
    // Surrounding spaces are trimmed and a dot groups thousands, so '1.000' is 1000. A number too
    // large becomes INT_MAX. Decimals, a comma, letters, negatives, zero and empty text all give
    // 0.
    const std::pair<const char *, int> cases[] = {{"10", 10}, {" 3 ", 3}, {"0", 0}, {"2.5", 0}, {"abc", 0},
                                                  {"", 0},    {"-2", 0},  {"99999999999", INT_MAX},
                                                  {"1.000", 1000}, {"1,5", 0}};
    for (const auto &[text, n] : cases) EXPECT_EQ(reports::rankingCount(text), n) << text;
}

TEST_F(RankingTest, WindowsRefuseInOrderAndShowTheirTexts)
{
    invoice("F1", {2024, 3, 1}, outletA, "UMUM", cust1, 500, 0);
    line("F1", {2024, 3, 1}, item1, 2, 250, 5, outletA, "UMUM");
    openFrame();
    for (const char *name : {"laporangrafikcustomer", "laporantopinventory"}) {
        SCOPED_TRACE(name);
        const bool items = QLatin1String(name) == QLatin1String("laporantopinventory");
        QWidget *w = ui::openWindow(name);
        auto box = [&](const char *control) { return w->findChild<QLineEdit *>(control); };
        auto button = [&](const char *control) { return w->findChild<QAbstractButton *>(control); };
        messages->clear();
        // Only the count is set at first, so the first two prints are refused for the missing
        // start date and then the missing end date.
        box("countCustomer")->setText("5");
        button("printbtn")->click();
        box("startdate")->setText("3/1/2024");
        button("printbtn")->click();
        box("enddate")->setText("3/31/2024");
        const QString countMessage = items ? "Masukan LIMIT Jumlah Inventory yang akan ditampilkan"
                                           : "Masukan LIMIT Jumlah Customer yang akan ditampilkan";
        // Each of these counts is refused with the count message, and focus goes back to the count
        // box.
        for (const char *count : {"", "0", "2.5", "x"}) {
            box("countCustomer")->setText(count);
            button("printbtn")->click();
        }
        EXPECT_EQ(messages->texts(), QStringList({"Pilih Tanggal Awal", "Pilih Tanggal Akhir", countMessage,
                                                  countMessage, countMessage, countMessage}));
        EXPECT_EQ(w->focusWidget(), box("countCustomer"));
        // Only the customer window's count box refuses letters as they are typed.
        const QValidator *keys = box("countCustomer")->validator();
        EXPECT_EQ(keys == nullptr, items);
        if (keys) {
            QString typed = "1x";
            int pos = 2;
            EXPECT_EQ(keys->validate(typed, pos), QValidator::Invalid);
        }

        box("countCustomer")->setText("10");
        button("OptTabel")->click();
        button("printbtn")->click();
        auto *viewer = w->findChild<report::Viewer *>("CRViewer91");
        report::Document doc = viewer->document();
        EXPECT_EQ(doc.layout, items ? "CRTopInventoryReport" : "CRTopCustomerReport");
        // The first three texts are the title with its count, the period and the outlet name.
        EXPECT_EQ(doc.texts().mid(0, 3),
                  QStringList({items ? "Laporan TOP Inventory - Rupiah Terbanyak - Jumlah Inventory yang ditampilkan : 10"
                                     : "Laporan TOP Customer - Rupiah Terbanyak - Jumlah Customer yang ditampilkan : 10",
                               "Periode : 01 Mar 2024 - 31 Mar 2024", "Outlet : TOKO A"}));
        // The item table shows the amount without decimals, and the customer table shows it with
        // two.
        EXPECT_TRUE(doc.texts().contains(items ? "500" : "500,00")) << doc.texts().join('|').toStdString();

        button("OptGrafik")->click();
        button("OptTransaksi")->click();
        button("printbtn")->click();
        doc = viewer->document();
        EXPECT_EQ(doc.layout, items ? "CRGrafikInventoryTransaksiReport" : "CRGrafikCustomerTransaksiReport");
        // The chart layout's first text is empty, and its single chart has one category whose
        // value is one transaction.
        EXPECT_EQ(doc.texts()[0], "");
        const auto chart = doc.find("Chart");
        ASSERT_EQ(chart.size(), 1);
        EXPECT_EQ(chart[0]->categories, QStringList{items ? "Barang Satu" : "C001"});
        EXPECT_EQ(chart[0]->values, QList<double>{1});
    }
}

TEST_F(RankingTest, TableTitlesFitTheirBoxes)
{
    // The longest title, with a four-digit count, on every table layout.
    for (RankSubject subject : {RankSubject::Customers, RankSubject::Items})
        for (RankBasis basis : {RankBasis::Amount, RankBasis::Quantity, RankBasis::Transactions}) {
            const QString name = reports::rankingLayout(subject, basis, ChartForm::Table);
            SCOPED_TRACE(name.toStdString());
            // Each title carries a four-digit count, and each of the three texts must fit its
            // placed rectangle in both width and height.
            report::Report &r = reports::feed(name, reports::runRanking(subject, basis, ChartForm::Table, 10, march()),
                                              {reports::rankingTitle(subject, basis) + "1000",
                                               "Periode : 01 Mar 2024 - 31 Mar 2024", "Outlet : TOKO A"});
            const report::Document doc = r.format();
            for (const char *text : {"Text1", "Text2", "Text3"}) {
                const auto placed = doc.find(text);
                ASSERT_EQ(placed.size(), 1) << text;
                const QSize needs = report::textSize(*placed[0]);
                EXPECT_LE(needs.height(), placed[0]->rect.height()) << text;
                EXPECT_LE(needs.width(), placed[0]->rect.width()) << text;
            }
        }
}

}  // namespace
