/*
 * Drives the sales invoice list window through its widgets and checks what it lists and totals.
 * Each test seeds invoices through the fixture's invoice helper and opens the window with a mode
 * and a period option. It then changes the outlet, category, dates, search text or scroll
 * position. It reads back invoice numbers by field name, the total label and which frames are
 * visible. The listed helper drains the model's incremental fetching first, so each comparison
 * sees every row and not just the first page.
 */
#include "records.h"
#include "core/settings.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "salesrecords/memo.h"

#include <QMdiArea>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlRecord>

using records::Invoice;

namespace {

class MemoTest : public records::RecordsTest {
protected:
    // Tests that pass no option start on the Option7 preset in sales mode.
    memo *open(const QString &mode = "sales", memo::PeriodOption option = &memo::Option7)
    {
        return memo::openList(mode, option);
    }
    static QStringList listed(memo *w)
    {
        QStringList out;
        QAbstractItemModel *m = w->DataGrid1->model();
        while (m->canFetchMore({})) m->fetchMore({});
        // Reading the "nofaktur" field by name keeps the helper independent of the grid's column
        // order.
        for (int r = 0; r < m->rowCount(); ++r) out << ui::rowValue(w->DataGrid1, r, "nofaktur").toString();
        return out;
    }
    // Used where the row order is not what is being tested.
    static QSet<QString> set(const QStringList &l) { return QSet<QString>(l.begin(), l.end()); }
    // If the text is not listed, findText gives -1 and the box ends up with no selection rather
    // than failing, so a misspelt category shows up as a wrong list.
    static void choose(QComboBox *box, const QString &text) { box->setCurrentIndex(box->findText(text)); }
};

TEST_F(MemoTest, PresetsCountBackFromTodayWithNoUpperBound)
{
    const int days[] = {-1, 0, 7, 8, 21, 30, 31, 90, 180, 360, 361};
    // The number is d + 1 padded to three digits, so day -1 becomes INV000, day 0 INV001, day 7
    // INV008 and day 360 INV361. INV000 is dated after today, and every preset lists it because
    // none has an upper bound.
    for (int d : days) invoice({QStringLiteral("INV%1").arg(d + 1, 3, 10, QChar('0')), d});
    struct Case {
        const char *name;
        memo::PeriodOption option;
        QStringList expected;
    } cases[] = {
        {"Option7", &memo::Option7, {"INV000", "INV001"}},
        {"Option1", &memo::Option1, {"INV000", "INV001", "INV008"}},
        {"Option8", &memo::Option8, {"INV000", "INV001", "INV008", "INV009", "INV022"}},
        {"Option3", &memo::Option3, {"INV000", "INV001", "INV008", "INV009", "INV022", "INV031"}},
        {"Option6", &memo::Option6, {"INV000", "INV001", "INV008", "INV009", "INV022", "INV031", "INV032", "INV091", "INV181", "INV361"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        memo *w = open("sales", c.option);
        EXPECT_EQ(listed(w), c.expected);
        // The expected total assumes 100000 per seeded invoice, so Option8's five invoices give
        // 500000.
        EXPECT_EQ(w->totalhargaLabel->text(), core::formatRupiah(100000.0 * c.expected.size()));
        EXPECT_TRUE(w->Framesales->isVisibleTo(w));
        EXPECT_FALSE(w->Framepiutang->isVisibleTo(w));
    }

    // A range: both bounds; the period option stays and the next filter
    // change lists from it again.
    memo *w = open("sales", &memo::Option7);
    // The dates are month/day/year text. Both bounds are inclusive here: they select the invoices
    // 7 to 31 days back, INV008 through INV032.
    w->startdate->setText("1/3/2015");
    w->enddate->setText("1/27/2015");
    testsupport::click(w->Filterbtn);
    EXPECT_EQ(listed(w), QStringList({"INV008", "INV009", "INV022", "INV031", "INV032"}));
    EXPECT_EQ(w->totalhargaLabel->text(), core::formatRupiah(500000.0));
    // Choosing a category queries again with no Filter click, and the result is Option7's two
    // invoices, not the typed range's.
    choose(w->ComboKategori, "UMUM");
    EXPECT_EQ(listed(w), QStringList({"INV000", "INV001"}));

    // Clear empties the boxes and keeps the list; a Filter then is refused.
    testsupport::click(w->clearbtn);
    // Clear empties the mask box as well as the text box.
    EXPECT_TRUE(w->startdate->text().isEmpty() && w->startdatemask->text().isEmpty());
    EXPECT_EQ(listed(w).size(), 2);
    testsupport::click(w->Filterbtn);
    // The refusal leaves the previous two rows in place.
    EXPECT_EQ(messages->last(), "Tanggal awal dan akhir tidak boleh kosong");
    EXPECT_EQ(listed(w).size(), 2);
}

// Scrolled to its end by keys, a period's list holds every invoice once in
// the statement's order: pages end inside a day, and one day is longer than
// a page.
TEST_F(MemoTest, ScrolledToTheEndTheListHoldsEveryInvoiceInOrder)
{
    {
        // One transaction covers all 700 inserts: 400 today, 150 a day back and 150 five days
        // back, with every third on outlet2. All of them fall inside Option1's seven days.
        db::Transaction t;
        for (int i = 0; i < 700; ++i)
            invoice({QStringLiteral("S%1").arg(i, 4, 10, QChar('0')), i < 400 ? 0 : i < 550 ? 1 : 5, 1000, 0,
                     i % 3 == 0 ? outlet2 : 0});
        t.commit();
    }
    // The frame gives the grid a real on-screen size for Ctrl+End to scroll through. The scope
    // guard closes the frame even when an ASSERT leaves the test early.
    QMdiArea *area = testsupport::openMdiFrame({1366, 768});
    const auto closeFrame = qScopeGuard([area] { testsupport::closeMdiFrame(area); });
    memo *w = open("sales", &memo::Option1);
    // Index 0 lists every outlet, so all 700 invoices qualify.
    w->ComboOutlet->setCurrentIndex(0);
    QAbstractItemModel *m = w->DataGrid1->model();
    // The first page must fall short of 700 rows, or the scrolling below would prove nothing.
    ASSERT_LT(m->rowCount(), 700);
    // The cap of 50 presses makes a model that never stops fetching fail the next check instead of
    // hanging the test.
    for (int presses = 0; presses < 50 && m->canFetchMore({}); ++presses)
        testsupport::pressKey(w->DataGrid1, Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(m->canFetchMore({}));
    QStringList expected;
    // The expected order comes from the same statement the window builds from w->filter(),
    // starting seven days back with an open end (a null QDate), and run without paging.
    const salesrecords::ListStatement list = salesrecords::memoList(w->filter(), records::kToday.addDays(-7), QDate());
    for (const QSqlRecord &r : db::rows(list.sql(), list.params)) expected << r.value("nofaktur").toString();
    ASSERT_EQ(expected.size(), 700);
    QStringList shown;
    for (int r = 0; r < m->rowCount(); ++r) shown << ui::rowValue(w->DataGrid1, r, "nofaktur").toString();
    // Exact equality catches any row repeated or skipped where a page ends inside the 400 invoices
    // of one day.
    EXPECT_EQ(shown, expected);
}

TEST_F(MemoTest, ModesOutletsSalesTypesAndTheAlternativeAmounts)
{
    // PAID is fully paid, and OPEN has 20000 paid of 50000.
    invoice({"PAID", 0, 100000, 100000});
    invoice({"OPEN", 0, 50000, 20000});
    invoice({"JASA1", 0, 30000, 0, 0, "JASA"});
    invoice({"CAB1", 0, 70000, 0, outlet2});
    // Another outlet of the same name: the filter goes by id.
    const qint64 twin = db::insert("insert into masteroutlet (mastername, defaultaktif) values ('Cabang', 0)");
    invoice({"TWIN", 0, 10000, 0, twin});

    memo *w = open("sales");
    // Index 0 is all outlets and index 1 the active one.
    EXPECT_EQ(w->ComboOutlet->currentIndex(), 1);  // the active outlet
    EXPECT_EQ(set(listed(w)), QSet<QString>({"PAID", "OPEN", "JASA1"}));
    // PAID, OPEN and JASA1 give 100000 + 50000 + 30000. CAB1 and TWIN sit on other outlets.
    EXPECT_EQ(w->totalhargaLabel->text(), core::formatRupiah(180000.0));
    EXPECT_FALSE(w->DataGrid1->isColumnHidden(16));
    // On the first row, sisa plus total equals totalsales.
    EXPECT_EQ(ui::rowValue(w->DataGrid1, 0, "sisa").toDouble() + ui::rowValue(w->DataGrid1, 0, "total").toDouble(),
              ui::rowValue(w->DataGrid1, 0, "totalsales").toDouble());

    w->ComboOutlet->setCurrentIndex(2);  // the first "Cabang"
    // The hidden id box follows the name box. This is how TWIN, with the same name, stays out of
    // the list.
    EXPECT_EQ(w->ComboOutletID->currentText(), QString::number(outlet2));
    EXPECT_EQ(listed(w), QStringList({"CAB1"}));
    w->ComboOutlet->setCurrentIndex(0);
    EXPECT_EQ(listed(w).size(), 5);
    choose(w->ComboKategori, "JASA");
    EXPECT_EQ(listed(w), QStringList({"JASA1"}));
    EXPECT_EQ(w->totalhargaLabel->text(), core::formatRupiah(30000.0));

    // Unpaid only: every mode but exactly "sales", also an empty one.
    for (const char *mode : {"piutang", ""}) {
        SCOPED_TRACE(mode);
        w = open(mode);
        EXPECT_EQ(set(listed(w)), QSet<QString>({"OPEN", "JASA1"}));
        // The unpaid total sums the whole invoice amounts, 50000 + 30000, not what is still owed.
        EXPECT_EQ(w->totalhargaLabel->text(), core::formatRupiah(80000.0));
        EXPECT_TRUE(w->Framepiutang->isVisibleTo(w));
        EXPECT_FALSE(w->Framesales->isVisibleTo(w));
    }
    // An upper-case mode lists three invoices, the same as "sales".
    w = open("SALES");
    EXPECT_EQ(listed(w).size(), 3);

    // An outlet without invoices: nothing, and a total of zero.
    w->ComboOutlet->setCurrentIndex(w->ComboOutlet->count() - 1);
    db::execute("delete from salesinfo where outletid = ?", {twin});
    w->ComboOutlet->setCurrentIndex(w->ComboOutlet->count() - 1);
    w->Option6->setChecked(true);
    EXPECT_TRUE(listed(w).isEmpty());
    EXPECT_EQ(w->totalhargaLabel->text(), "Rp.0,00");

    // The alternative amounts: their totals, the paid columns hidden, the
    // default sales type chosen.
    core::setDBProperty("Setting", "0");
    w = open("sales");
    EXPECT_EQ(w->ComboKategori->currentText(), "UMUM");
    EXPECT_EQ(w->totalhargaLabel->text(), core::formatRupiah(180000.0));
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(15));
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(16));
    EXPECT_DOUBLE_EQ(ui::rowValue(w->DataGrid1, 0, "totalsales").toDouble(), 90000);
    EXPECT_DOUBLE_EQ(ui::rowValue(w->DataGrid1, 0, "subtotal").toDouble(), 90000);
}

TEST_F(MemoTest, SearchColumnsPatternsAndFilters)
{
    // INV-0012 is 400 days old, outside every preset, yet searches below still find it. A search
    // ignores the period.
    invoice({"INV-0012", 400, 100000, 100000, 0, "UMUM", "Walk In", 0, "NOTA7"});
    invoice({"INV-0120", 10, 100000, 0, 0, "JASA", "O'Brien", customer2, "NOTA8", 0, "Dewi"});
    invoice({"INV-50%", 5, 100000, 0, 0, "UMUM", "A_B", 0, "NOTA9"});
    memo *w = open("sales");
    struct Case {
        const char *category;  // entry text, or a typed text
        bool allOutlets;
        const char *text;
        QStringList expected;
    } cases[] = {
        {"No Invoice", true, "0012", {"INV-0012"}},
        {"No Invoice", true, "inv-01", {"INV-0120"}},
        {"No Invoice", true, "", {"INV-50%", "INV-0120", "INV-0012"}},
        {"No Invoice", true, "50%", {"INV-50%"}},
        {"No Invoice", true, "0_2", {"INV-0120", "INV-0012"}},  // "_" is any one character
        {"No Nota", true, "nota8", {"INV-0120"}},
        {"Kode Cust", true, "C002", {"INV-0120"}},
        {"Nama Cust", true, "o'brien", {"INV-0120"}},
        {"Nama Cust", true, "Budi", {}},                          // the name on the invoice
        {"Nama Cust", false, "Budi", {"INV-50%", "INV-0012"}},   // the customer master's name
        {"Jenis Penjualan", false, "jasa", {"INV-0120"}},
        {"zzz", true, "0120", {"INV-0120"}},                      // typed category: the invoice number
        {"zzz", false, "dew", {"INV-0120"}},                      // ... or the employee, with an outlet
        {"No Invoice", true, "'", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.category) + " / " + c.text);
        w->ComboOutlet->setCurrentIndex(c.allOutlets ? 0 : 1);
        w->Category->setCurrentText(QString::fromUtf8(c.category));
        // QLineEdit signals only on a real change, so this keeps consecutive cases with equal text
        // from skipping the search.
        w->SearchText->setText(QStringLiteral("x"));  // a change each time
        w->SearchText->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(listed(w), c.expected);
        // Search results never show the total label.
        EXPECT_FALSE(w->totalhargaLabel->isVisibleTo(w));
        EXPECT_EQ(messages->texts(), QStringList());
    }
    // Unpaid only in the receivable mode; the next period lists and totals again.
    w = open("piutang");
    w->ComboOutlet->setCurrentIndex(0);
    w->SearchText->setText("INV");
    // INV-0012 is fully paid, so the receivable mode drops it even though it matches "INV".
    EXPECT_EQ(listed(w), QStringList({"INV-50%", "INV-0120"}));
    // Choosing a period ends the search, and the total label returns.
    w->Option6->setChecked(true);
    EXPECT_TRUE(w->totalhargaLabel->isVisibleTo(w));
}

// A shown column is as wide as its caption and as its widest value among the
// first rows, whichever is wider; laid out again for a period whose values
// are short, it goes back to its designed width.
TEST_F(MemoTest, ColumnsFitTheirCaptionAndTheirFirstRows)
{
    // Option3 covers 30 days, so it lists both WIDE (20 days back) and SHORT (today).
    invoice({"WIDE", 20, 123456789012.5, 0, 0, "UMUM", "Pembeli"});
    invoice({"SHORT", 0, 1, 0, 0, "UMUM", "Pembeli"});
    memo *w = open("sales", &memo::Option3);
    w->ComboOutlet->setCurrentIndex(0);
    QTableView *grid = w->DataGrid1;
    QAbstractItemModel *m = grid->model();
    // Columns are located by caption, and -1 for a missing caption fails the ASSERTs below.
    const auto columnOf = [m](const QString &caption) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == caption) return c;
        return -1;
    };
    const int total = columnOf("Grand Total"), kind = columnOf("Jenis Penjualan");
    ASSERT_GE(total, 0);
    ASSERT_GE(kind, 0);
    // This is the width of the total as the grid writes it, with thousands separators and two
    // decimals.
    const int wideText = grid->fontMetrics().horizontalAdvance(QStringLiteral("123,456,789,012.50"));
    for (QRadioButton *period : {w->Option6, w->Option3}) {
        SCOPED_TRACE(period->objectName().toStdString());
        testsupport::click(period);
        EXPECT_GE(grid->columnWidth(total), wideText);
        // The column may be at most 15 pixels wider than that text.
        EXPECT_LE(grid->columnWidth(total), wideText + 14 + 1);
        EXPECT_GE(grid->columnWidth(kind), grid->horizontalHeader()->sectionSizeHint(kind));
    }
    // Option7 leaves only SHORT, whose values are short. The widths fall back to 1035 / 15 = 69
    // and 915 / 15 = 61, or to the header's hint where that is larger.
    testsupport::click(w->Option7);
    ASSERT_EQ(listed(w), QStringList({"SHORT"}));
    for (const auto &[column, designed] : {std::pair{total, 1035 / 15}, std::pair{kind, 915 / 15}})
        EXPECT_EQ(grid->columnWidth(column), qMax(designed, grid->horizontalHeader()->sectionSizeHint(column)));
}

}  // namespace
