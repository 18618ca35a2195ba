/*
 * Tests the invoice line window: the margin helpers, period and outlet filters with their sales
 * and profit totals, the caption change for service sales, a search over seven columns, and the
 * supervisor check that reveals cost and profit. Each test seeds items, invoices and lines through
 * fixture helpers and opens the window with openToday. It then drives the window's widgets and
 * reads the grid by field name, after listed has drained incremental fetching.
 */
#include "records.h"
#include "core/settings.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "salesrecords/memoDetail.h"
#include "salesrecords/salesrecords.h"

#include <QMdiArea>
#include <QScopeGuard>

using records::Invoice;

namespace {

class MemoDetailTest : public records::RecordsTest {
protected:
    // The field defaults to the item name; tests pass "nofaktur" to read invoice numbers instead.
    static QStringList listed(memoDetail *w, const char *field = "itemname")
    {
        QStringList out;
        QAbstractItemModel *m = w->DataGrid1->model();
        while (m->canFetchMore({})) m->fetchMore({});
        for (int r = 0; r < m->rowCount(); ++r) out << ui::rowValue(w->DataGrid1, r, field).toString();
        return out;
    }
    // Used to follow the renaming of the item columns 6 and 7.
    static QString caption(memoDetail *w, int c)
    {
        return w->DataGrid1->model()->headerData(c, Qt::Horizontal).toString();
    }
};

TEST_F(MemoDetailTest, MarginIsProfitOverCost)
{
    struct Case {
        double sales, profit, margin;
        const char *text;
    } cases[] = {
        {500, 100, 25, "25 %"},     {0, 0, 0, "0 %"},          {300, 100, 50, "50 %"},
        {100, 100, 0, "0 %"},       {400, 500, -500, "-500 %"}, {1000, -200, -16.67, "-16,67 %"},
        {400, 100, 33.33, "33,33 %"}, {0, 50, 0, "0 %"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(salesrecords::marginOf(c.sales, c.profit), c.margin);
        EXPECT_EQ(salesrecords::marginText(salesrecords::marginOf(c.sales, c.profit)), c.text);
    }
}

TEST_F(MemoDetailTest, PeriodsFiltersTotalsAndCaptions)
{
    const qint64 a = item("A1"), b = item("B1"), gone = item("GONE");
    invoice({"T0", 0});
    invoice({"T21", 21, 0, 0, outlet2});
    invoice({"J1", 3, 0, 0, 0, "JASA"});
    invoice({"OLD", 40});
    // A line holds invoice, item, quantity, unit price and unit cost, followed by a unit and the
    // alternative price and cost.
    line("T0", a, 2, 5000, 3000, "PCS", 4000, 2500);
    line("T0", b, 1, 10000, 10000);
    line("T21", a, 1, 7000, 1000);
    line("J1", b, 1, 3000, 1000);
    line("OLD", a, 1, 1000, 500);
    line("old", b, 1, 500, 0);  // the number in other letters still names its invoice
    line("T0", gone, 1, 999, 0);
    // Deleting the item leaves its line saved under T0.
    db::execute("delete from inventory where id = ?", {gone});

    QMdiArea *area = testsupport::openMdiFrame({1366, 768});
    const auto closeFrame = qScopeGuard([area] { testsupport::closeMdiFrame(area); });
    memoDetail *w = memoDetail::openToday();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Option7->isChecked());
    EXPECT_EQ(listed(w), QStringList({"B1", "A1"}));  // the line saved last first
    // The totals count the line whose item is gone.
    EXPECT_EQ(w->totalhargaLabel->text(), core::formatRupiah(20999.0));
    EXPECT_EQ(w->totallabaLabel->text(), core::formatRupiah(4999.0));
    // Profit and the columns 12 and 14 stay hidden until the supervisor check passes.
    EXPECT_FALSE(w->totallabaLabel->isVisibleTo(w));
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(12) && w->DataGrid1->isColumnHidden(14));

    w->ComboOutlet->setCurrentIndex(0);
    testsupport::click(w->Option8);
    // Option8 reaches 21 days back across all outlets, so OLD, at 40 days, is out.
    EXPECT_EQ(listed(w, "nofaktur"), QStringList({"T0", "T0", "J1", "T21"}));
    w->ComboOutlet->setCurrentIndex(2);
    EXPECT_EQ(listed(w, "nofaktur"), QStringList({"T21"}));
    EXPECT_EQ(w->totalhargaLabel->text(), core::formatRupiah(7000.0));
    // T21 earns 6000 on a cost of 1000, which is a margin of 600 %.
    EXPECT_EQ(w->Labelprosen->text(), "600 %");

    // "JASA" names the item columns services; the outlet box leaves them.
    w->ComboOutlet->setCurrentIndex(0);
    w->ComboKategori->setCurrentIndex(w->ComboKategori->findText("JASA"));
    EXPECT_EQ(listed(w, "nofaktur"), QStringList({"J1"}));
    EXPECT_EQ(caption(w, 6), "Kode Jasa");
    EXPECT_EQ(caption(w, 7), "Nama Jasa");
    w->ComboOutlet->setCurrentIndex(1);
    EXPECT_EQ(caption(w, 6), "Kode Jasa");
    w->ComboKategori->setCurrentIndex(0);
    EXPECT_EQ(caption(w, 6), "Kode Barang");

    // A range, and the refusal of an empty one; the option clears the boxes.
    w->ComboOutlet->setCurrentIndex(0);
    w->startdate->setText("12/1/2014");
    w->enddate->setText("1/31/2015");
    testsupport::click(w->Filterbtn);
    // The totals are 3000 + 7000 + 1000 + 500 = 11500 in sales, and 2000 + 6000 + 500 + 500 = 9000
    // in profit.
    EXPECT_EQ(listed(w, "nofaktur"), QStringList({"J1", "T21", "OLD", "OLD"}));
    EXPECT_EQ(w->totalhargaLabel->text(), core::formatRupiah(11500.0));
    EXPECT_EQ(w->totallabaLabel->text(), core::formatRupiah(9000.0));
    // A start after the end lists nothing, and the totals and margin read zero.
    w->startdate->setText("2/1/2015");
    w->enddate->setText("1/1/2015");
    testsupport::click(w->Filterbtn);
    EXPECT_TRUE(listed(w).isEmpty());
    EXPECT_EQ(w->totalhargaLabel->text(), "Rp.0,00");
    EXPECT_EQ(w->Labelprosen->text(), "0 %");
    testsupport::click(w->Option7);
    EXPECT_TRUE(w->startdate->text().isEmpty());
    testsupport::click(w->Filterbtn);
    EXPECT_EQ(messages->last(), "Tanggal awal dan akhir tidak boleh kosong");

    // The alternative prices, and the default sales type at opening.
    core::setDBProperty("Setting", "0");
    w = memoDetail::openToday();
    EXPECT_EQ(w->ComboKategori->currentText(), "UMUM");
    // The alternative amounts come only from A1's line: 2 × 4000 in sales and 2 × (4000 - 2500) in
    // profit. Row 1 is A1.
    EXPECT_EQ(w->totalhargaLabel->text(), core::formatRupiah(8000.0));
    EXPECT_EQ(w->totallabaLabel->text(), core::formatRupiah(3000.0));
    EXPECT_DOUBLE_EQ(ui::rowValue(w->DataGrid1, 1, "itemprice").toDouble(), 4000);
}

TEST_F(MemoDetailTest, SearchOverSevenColumnsWithoutTotals)
{
    // These codes put a LIKE wildcard and a quote into the searched values.
    const qint64 a = item("AB_1"), b = item("XY'Z");
    invoice({"INV-0012", 100, 0, 0, 0, "UMUM", "Walk In", 0, "NOTA1"});
    invoice({"INV-0120", 3, 0, 0, outlet2, "JASA", "O'Brien", customer2, "NOTA2"});
    line("INV-0012", a, 1, 1000, 500);
    line("INV-0120", b, 1, 2000, 500);
    memoDetail *w = memoDetail::openToday();
    w->ComboOutlet->setCurrentIndex(0);
    struct Case {
        const char *category;
        const char *text;
        QStringList expected;  // invoice numbers
    } cases[] = {
        {"No Invoice", "0012", {"INV-0012"}},   {"No Nota", "nota2", {"INV-0120"}},
        {"Kode Cust", "C002", {"INV-0120"}},    {"Nama Cust", "o'brien", {"INV-0120"}},
        {"Nama Cust", "Budi", {}},              {"Jenis Penjualan", "JASA", {"INV-0120"}},
        {"Kode Barang", "b_1", {"INV-0012"}},   {"Nama Barang", "y'z", {"INV-0120"}},
        {"Kode Barang", "%", {"INV-0120", "INV-0012"}}, {"typed", "0120", {"INV-0120"}},
        {"No Invoice", "", {"INV-0120", "INV-0012"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.category) + " / " + c.text);
        // The check at the end of the loop confirms each search empties this date box.
        w->startdate->setText("1/1/2015");
        w->Category->setCurrentText(QString::fromUtf8(c.category));
        // Setting "?" first makes the next text always count as a change.
        w->SearchText->setText("?");
        w->SearchText->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(listed(w, "nofaktur"), c.expected);
        EXPECT_FALSE(w->totalhargaLabel->isVisibleTo(w));
        EXPECT_TRUE(w->startdate->text().isEmpty());
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(MemoDetailTest, SupervisorCheckShowsCostAndProfit)
{
    // Only the first employee holds the right that the check accepts.
    testsupport::addEmployee("Super", "Boss", "Rahasia1", {"managerekaptransaksiedit"});
    testsupport::addEmployee("Hapus", "hapus", "Rahasia1", {"managerekaptransaksihapus"});
    invoice({"T0", 0});
    line("T0", item("A1"), 1, 500, 400);
    memoDetail *w = memoDetail::openToday();
    struct Case {
        const char *user, *pass;
        bool passes;
    } cases[] = {{" boss", "Rahasia1", true}, {"Boss", "Rahasia1 ", false}, {"hapus", "Rahasia1", false},
                 {"Boss", "Rahasia1", true},  {"' or 1=1 --", "x", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        // The second round clicks a box that may already be checked. The result must come out the
        // same, so each click checks the credentials afresh.
        for (int round = 0; round < 2; ++round) {
            messages->clear();
            w->userprivate->setText(c.user);
            w->passwdsu2->setText(c.pass);
            w->Check2->click();
            EXPECT_EQ(w->Check2->isChecked(), c.passes);
            EXPECT_EQ(messages->texts(), c.passes ? QStringList() : QStringList({"Anda Tidak Mempunyai Akses"}));
            for (int col : {12, 13, 14}) EXPECT_EQ(w->DataGrid1->isColumnHidden(col), !c.passes);
            EXPECT_EQ(w->totallabaLabel->isVisibleTo(w), c.passes);
            EXPECT_EQ(w->Labelprosen->isVisibleTo(w), c.passes);
        }
    }
    // A search has no totals: a passing check leaves the profit labels hidden.
    w->SearchText->setText("T0");
    w->userprivate->setText("Boss");
    w->passwdsu2->setText("Rahasia1");
    w->Check2->click();
    EXPECT_FALSE(w->DataGrid1->isColumnHidden(13));
    EXPECT_FALSE(w->Labelprosen->isVisibleTo(w));
    // A new list keeps the state of the check.
    w->Option1->setChecked(true);
    EXPECT_FALSE(w->DataGrid1->isColumnHidden(13));
    EXPECT_TRUE(w->Labelprosen->isVisibleTo(w));
    // T0 sells at 500 against a cost of 400: 100 / 400 gives 25 %.
    EXPECT_EQ(w->Labelprosen->text(), "25 %");
}

}  // namespace
