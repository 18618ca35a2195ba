/*
 * Tests the amount-to-words function and the general print window. The Terbilang cases cover
 * rounding, range, bad input and the special word forms, and then the helper functions alone.
 * kTestKeys defines a one-field layout at static initialisation and registers two report keys:
 * "testcount" counts its runs and records the cursor, and "testbroken" queries a table that does
 * not exist. PrintWindowTest opens an MDI frame and resets the run counters. Its tests check when
 * the window reruns its key, how unknown and failing keys behave, and the chart of accounts with
 * its PDF export.
 */
#include "fixture.h"
#include "platform/db/database.h"
#include "platform/report/viewer.h"
#include "platform/ui/registry.h"
#include "printing/CRGENERALFORM.h"
#include "printing/reportkeys.h"
#include "printing/terbilang.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace {

TEST(Terbilang, WordsOfAnAmount)
{
    // Amounts round half to even: 0.5 → 0 and empty, 1.5 → 2, 2.5 → 2, 12500.5 → 12500, 12501.5 →
    // 12502. Leading zeros and a leading blank are accepted. Results from 1000000000 up, including
    // 999999999.5 once rounded, negatives, letters and non-Latin digits give empty. One hundred
    // and one thousand are "Seratus" and "Seribu", but one million is "Satu Juta".
    const struct { const char *amount, *words; } cases[] = {
        {"", ""}, {"0", ""}, {"0.4", ""}, {"0.5", ""}, {"0.6", "Satu"}, {"007", "Tujuh"},
        {"10", "Sepuluh"}, {"11", "Sebelas"}, {"19", "Sembilan Belas"}, {"20", "Dua Puluh"},
        {"100", "Seratus"}, {"101", "Seratus Satu"}, {"110", "Seratus Sepuluh"},
        {"1000", "Seribu"}, {"1001", "Seribu Satu"}, {"1010", "Seribu Sepuluh"}, {"2000", "Dua Ribu"},
        {"10000", "Sepuluh Ribu"}, {"11000", "Sebelas Ribu"}, {"21000", "Dua Puluh Satu Ribu"},
        {"100000", "Seratus Ribu"}, {"101000", "Seratus Satu Ribu"}, {"150000", "Seratus Lima Puluh Ribu"},
        {"1000000", "Satu Juta"}, {"1001000", "Satu Juta Seribu"}, {" 1500000", "Satu Juta Lima Ratus Ribu"},
        {"1234567", "Satu Juta Dua Ratus Tiga Puluh Empat Ribu Lima Ratus Enam Puluh Tujuh"},
        {"10000001", "Sepuluh Juta Satu"}, {"100100100", "Seratus Juta Seratus Ribu Seratus"},
        {"123456789", "Seratus Dua Puluh Tiga Juta Empat Ratus Lima Puluh Enam Ribu Tujuh Ratus Delapan Puluh Sembilan"},
        {"999999999", "Sembilan Ratus Sembilan Puluh Sembilan Juta Sembilan Ratus Sembilan Puluh Sembilan Ribu "
                      "Sembilan Ratus Sembilan Puluh Sembilan"},
        {"1000000000", ""}, {"25000000000", ""}, {"999999999.5", ""},
        {"12500.5", "Dua Belas Ribu Lima Ratus"}, {"12501.5", "Dua Belas Ribu Lima Ratus Dua"},
        {"1.5", "Dua"}, {"2.5", "Dua"}, {"11110.5", "Sebelas Ribu Seratus Sepuluh"},
        {"-100", ""}, {"12a", ""}, {"\u0661\u0662", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(printing::getTerbilang(c.amount), c.words) << '"' << c.amount << '"';
    // The helpers reject what is outside their own range: terbilangSatuan gives nothing for "0",
    // terbilangBelasan only takes 10–19, and a digit from another script is refused.
    EXPECT_EQ(printing::terbilangSatuan("0"), "");
    EXPECT_EQ(printing::terbilangBelasan("20"), "");
    EXPECT_EQ(printing::terbilangBelasan(QString::fromUtf8("1\u0663")), "");  // a digit of another script
    EXPECT_EQ(printing::terbilangRibuan("7"), "Tujuh Ribu");
}

// Runs of the test keys, counted, with the pointer each run saw.
int g_runs = 0;
// The cursor shape is stored as an int, with -1 when no override cursor is set.
QList<int> g_cursors;

// The lambda runs once during static initialisation, before any test; the bool only anchors it.
// The layout has one detail section whose field Name prints the column "name".
const bool kTestKeys = [] {
    report::defineLayout("TestPrintList", R"({
      "sections": [{"name": "DetailSection1", "kind": "detail", "height": 300, "objects": [
        {"name": "Name", "type": "field", "column": "name", "width": 3000, "height": 300}]}]})");
    printing::registerReportKey("testcount", []() -> report::Report & {
        ++g_runs;
        g_cursors << (QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
        // "id > 0" lists every outlet, and the rows are read at each run, so a rename made after
        // one run shows on the next.
        return printing::bindLayout("TestPrintList", "select mastername as name from masteroutlet where id > ?", {0});
    });
    printing::registerReportKey("testbroken", []() -> report::Report & {
        // Binding a query on a missing table fails, which drives the window's error path.
        return printing::bindLayout("TestPrintList", "select name from nosuchtable");
    });
    return true;
}();

class PrintWindowTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The counters are globals shared by every test, so each test starts them at zero.
        g_runs = 0;
        g_cursors.clear();
        area = testsupport::openMdiFrame({1000, 700});
    }
    void TearDown() override
    {
        testsupport::closeMdiFrame(area);
        AppFixture::TearDown();
    }
    CRGENERALFORM *printWindow() { return ui::loadedForm<CRGENERALFORM>("CRGENERALFORM"); }
    // The form's parent is the QMdiSubWindow that wraps it; qobject_cast gives null if it is shown
    // outside an MDI area.
    QMdiSubWindow *subOf(QWidget *w) { return qobject_cast<QMdiSubWindow *>(w->parentWidget()); }

    QMdiArea *area = nullptr;
};

TEST_F(PrintWindowTest, RunsItsKeyWhenItBecomesTheActiveChildOnly)
{
    printing::showPrintWindow("testcount");
    CRGENERALFORM *w = printWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g_runs, 1);
    EXPECT_EQ(w->windowTitle(), "Cetak");
    // When opened with a key, the key box and the run button are hidden.
    EXPECT_FALSE(w->myid->isVisible());
    EXPECT_FALSE(w->cmdREPORT->isVisible());
    EXPECT_EQ(w->CRViewer91->pageCount(), 1);
    // The key ran exactly once, under the wait cursor, and the override was removed afterwards.
    EXPECT_EQ(g_cursors, QList<int>{Qt::WaitCursor});  // the hourglass during the run
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Coming back from a dialog or another program: the same child, no run.
    QMdiSubWindow *sub = subOf(w);
    ASSERT_NE(sub, nullptr);
    // Clearing the active window and then re-activating the same child stands for a return from a
    // dialog; the key must not rerun.
    area->setActiveSubWindow(nullptr);
    area->setActiveSubWindow(sub);
    testsupport::processEvents();
    EXPECT_EQ(g_runs, 1);

    // Coming back from another child window reruns the key and reads anew.
    db::execute("update masteroutlet set mastername = ?", {"TOKO BARU"});
    QMdiSubWindow *other = area->addSubWindow(new QWidget);
    other->show();
    // Activating another child and then coming back counts as a new visit, so the key reruns and
    // reads the renamed outlet.
    area->setActiveSubWindow(other);
    area->setActiveSubWindow(sub);
    testsupport::processEvents();
    EXPECT_EQ(g_runs, 2);
    EXPECT_TRUE(w->CRViewer91->document().texts().contains("TOKO BARU"));

    // The viewer keeps filling the window.
    sub->showNormal();
    sub->resize(500, 400);
    testsupport::processEvents();
    EXPECT_EQ(w->CRViewer91->geometry(), QRect(0, 0, w->width(), w->height()));

    // A new key replaces the window and its report.
    printing::showPrintWindow("testcount", false);
    testsupport::processEvents();
    EXPECT_NE(printWindow(), w);
    // The two children are the new print window and the plain widget; the old print window is
    // gone.
    EXPECT_EQ(area->subWindowList().size(), 2);
    EXPECT_EQ(g_runs, 3);
}

TEST_F(PrintWindowTest, UnknownKeyShowsNothingAndAFailedRunSaysSo)
{
    // Keys are matched exactly: "CRSETACC" is unknown while "crsetacc" prints below. Each unknown
    // key leaves an empty viewer, shows no message and leaves no cursor behind.
    for (const char *key : {"0", "CRSETACC", "nosuchkey"}) {
        printing::showPrintWindow(key);
        EXPECT_EQ(printWindow()->CRViewer91->pageCount(), 0) << key;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << key;
    }
    EXPECT_TRUE(messages->texts().isEmpty());

    // A failing key gives exactly one message starting "Laporan tidak dapat ditampilkan." and
    // still restores the cursor.
    printing::showPrintWindow("testbroken");
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->last().startsWith("Laporan tidak dapat ditampilkan.")) << messages->last().toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(printWindow()->CRViewer91->pageCount(), 0);

    // The window stays usable.
    printWindow()->myid->setText("testcount");
    printWindow()->cmdREPORT->click();
    EXPECT_EQ(printWindow()->CRViewer91->pageCount(), 1);
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_F(PrintWindowTest, ChartOfAccountsListExportsToPdf)
{
    // One more sub-category is added, so the list must show it among the 15 rows checked below.
    db::execute("insert into codeacct (code, name, type) values (?, ?, ?)", {105, "PIUTANG KARYAWAN", "A"});
    printing::showPrintWindow("crsetacc", false);
    // Not maximised, the window keeps its designed size, the viewer filling it.
    EXPECT_EQ(printWindow()->size(), QSize(800, 600));
    EXPECT_EQ(printWindow()->CRViewer91->geometry(), QRect(0, 0, 800, 600));
    report::Viewer *viewer = printWindow()->CRViewer91;
    ASSERT_EQ(viewer->pageCount(), 1);
    const QStringList texts = viewer->document().texts();

    QStringList names;
    for (const QSqlRecord &r : db::rows("select name from codeacct order by code")) names << r.value(0).toString();
    ASSERT_EQ(names.size(), 15);
    QStringList printed;
    for (const report::Placed *p : viewer->document().find("Field2")) printed << p->text;
    EXPECT_EQ(printed, names);  // every sub-category, by code
    EXPECT_TRUE(texts.contains("PIUTANG KARYAWAN"));
    // Field4 prints the row count, 15.
    EXPECT_EQ(viewer->document().find("Field4")[0]->text, "15");
    EXPECT_TRUE(texts.contains("Halaman 1 dari 1"));

    QTemporaryDir dir;
    const QString path = dir.filePath("akun.pdf");
    viewer->exportPdf(path);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);
    // Each of the three separators after "/Type /Page" is counted so that "/Type /Pages" is not;
    // the sum must show exactly one page object.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    EXPECT_TRUE(bytes.contains("DejaVu"));  // the text is set in the packaged font
}

}  // namespace
