#include "admin/LogSystem.h"
#include "admintest.h"
#include "platform/report/viewer.h"
#include "printing/CRGENERALFORM.h"
#include "printing/reportkeys.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class LogViewerTest : public AdminTest {
protected:
    qint64 entry(int daysBack, const QString &who, const QString &note = QStringLiteral("catatan"))
    {
        return db::insert("insert into Log (empcode, transdate, timez, notes) values (?, ?, '10:00:00 AM', ?)",
                          {who, db::date(today.addDays(-daysBack)), note});
    }
    QList<qint64> shown(LogSystem *w)
    {
        QList<qint64> ids;
        QAbstractItemModel *m = w->DataGrid2->model();
        while (m->canFetchMore({})) m->fetchMore({});
        for (int r = 0; r < m->rowCount(); ++r) ids << m->index(r, 0).data().toLongLong();
        return ids;
    }
    QStringList employees(LogSystem *w)
    {
        QStringList out;
        for (int i = 0; i < w->Combo1->count(); ++i) out << w->Combo1->itemText(i);
        return out;
    }
    LogSystem *openFromMenu() { return dynamic_cast<LogSystem *>(ui::showWindow("LogSystem")); }
    void setRange(LogSystem *w, const QDate &from, const QDate &to)
    {
        w->startdate->setText(from.isValid() ? from.toString("M/d/yyyy") : QString());
        w->enddate->setText(to.isValid() ? to.toString("M/d/yyyy") : QString());
    }
};

// Loading purges what is older than 180 days (the 180th day stays); showing
// the hidden window again keeps it as it was left and purges nothing.
TEST_F(LogViewerTest, PurgesOnceWhenLoaded)
{
    db::execute("delete from Log");
    const qint64 old = entry(181, "Ani");
    const qint64 kept = entry(180, "Ani");
    LogSystem *w = openFromMenu();
    EXPECT_FALSE(db::exists("select id from Log where id = ?", {old}));
    EXPECT_TRUE(db::exists("select id from Log where id = ?", {kept}));
    EXPECT_EQ(w->DataGrid2->model(), nullptr);

    w->Option6->click();
    w->recclosebtn->click();
    const qint64 olderStill = entry(200, "Budi");
    LogSystem *again = openFromMenu();
    EXPECT_EQ(again, w);
    EXPECT_TRUE(again->Option6->isChecked());
    EXPECT_TRUE(db::exists("select id from Log where id = ?", {olderStill}));

    ui::unload("LogSystem");
    testsupport::processEvents();
    openFromMenu();
    EXPECT_FALSE(db::exists("select id from Log where id = ?", {olderStill}));
}

// Each period lists from its first day on, newest first, with no upper
// bound, and fills the employee list from the same day.
TEST_F(LogViewerTest, PeriodOptionsListFromTheirFirstDay)
{
    db::execute("delete from Log");
    const qint64 future = entry(-1, "Cici");
    const qint64 d0 = entry(0, "Ani"), d7 = entry(7, "Budi"), d8 = entry(8, "Ani"), d14 = entry(14, "Dodi"),
                 d15 = entry(15, "Ani"), d30 = entry(30, "Eko"), d31 = entry(31, "Fani");
    LogSystem *w = openFromMenu();
    const struct { QRadioButton *option; QList<qint64> ids; QStringList names; } cases[] = {
        {w->Option5, {d0, future}, {"Ani", "Cici"}},
        {w->Option6, {d7, d0, future}, {"Ani", "Budi", "Cici"}},
        {w->Option8, {d14, d8, d7, d0, future}, {"Ani", "Budi", "Cici", "Dodi"}},
        {w->Option1, {d30, d15, d14, d8, d7, d0, future}, {"Ani", "Budi", "Cici", "Dodi", "Eko"}},
    };
    for (const auto &c : cases) {
        c.option->click();
        QList<qint64> want = c.ids;
        std::sort(want.begin(), want.end(), std::greater<qint64>());
        EXPECT_EQ(shown(w), want) << c.option->text().toStdString();
        EXPECT_EQ(employees(w), c.names) << c.option->text().toStdString();
    }
    Q_UNUSED(d31);
}

// An employee pick lists that employee's entries from the chosen period, or
// all of them without one; "Filter" lists an inclusive date range and
// refills the list, and never changes the period used by a pick.
TEST_F(LogViewerTest, EmployeePickAndFilter)
{
    db::execute("delete from Log");
    const qint64 a0 = entry(0, "Ani"), a10 = entry(10, "Ani"), a100 = entry(100, "Ani"), b3 = entry(3, "Budi"),
                 b10 = entry(10, "Budi");
    LogSystem *w = openFromMenu();

    w->Filterbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Tanggal awal dan akhir tidak boleh kosong"});
    setRange(w, today.addDays(-10), today.addDays(-10));
    w->Filterbtn->click();
    EXPECT_EQ(shown(w), (QList<qint64>{b10, a10}));
    EXPECT_EQ(employees(w), (QStringList{"Ani", "Budi"}));

    // No period was ever chosen: every entry of the employee.
    w->Combo1->setCurrentIndex(0);
    w->Combo1_Click();
    EXPECT_EQ(shown(w), (QList<qint64>{a100, a10, a0}));

    w->Option6->click();
    setRange(w, today.addDays(-100), today);
    w->Filterbtn->click();
    EXPECT_TRUE(w->Option6->isChecked());
    w->Combo1->setCurrentIndex(w->Combo1->findText("Budi"));
    w->Combo1_Click();
    EXPECT_EQ(shown(w), (QList<qint64>{b3}));
}

// "Hapus" asks first; on Yes the entry goes and the last week is shown with
// "1 Minggu" chosen, whatever was shown before.
TEST_F(LogViewerTest, DeleteAsksThenShowsTheLastWeek)
{
    db::execute("delete from Log");
    const qint64 recent = entry(2, "Ani");
    const qint64 older = entry(20, "Budi");
    LogSystem *w = openFromMenu();
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{});

    w->Option1->click();
    ASSERT_EQ(shown(w), (QList<qint64>{older, recent}));
    w->DataGrid2->setCurrentIndex(w->DataGrid2->model()->index(0, 0));
    messages->answers = {false};
    w->delbtn->click();
    EXPECT_EQ(count("Log"), 2);
    messages->clear();
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Hapus?", "Data Telah Dihapus"}));
    EXPECT_FALSE(db::exists("select id from Log where id = ?", {older}));
    EXPECT_TRUE(w->Option6->isChecked());
    EXPECT_EQ(shown(w), QList<qint64>{recent});
}

// "Preview" needs both dates; then the print window shows the range's
// entries newest first under the business name and its title, and the
// report exports to PDF.
TEST_F(LogViewerTest, PreviewPrintsTheRange)
{
    db::execute("delete from Log");
    entry(1, "Ani", "pertama");
    entry(3, "Ani", "di luar");
    entry(1, "Budi", "kedua");
    LogSystem *w = openFromMenu();
    setRange(w, today.addDays(-1), QDate());
    w->clearbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Pilih Tanggal Awal dan Tanggal Akhir"});
    EXPECT_EQ(ui::loaded("CRGENERALFORM"), nullptr);

    setRange(w, today.addDays(-1), today.addDays(-1));
    messages->clear();
    w->clearbtn->click();
    auto *print = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(messages->texts(), QStringList{});
    const QStringList texts = print->CRViewer91->document().texts();
    EXPECT_TRUE(texts.contains("Tabel Log System"));
    EXPECT_TRUE(texts.contains("kedua"));
    EXPECT_FALSE(texts.contains("di luar"));
    EXPECT_LT(texts.indexOf("kedua"), texts.indexOf("pertama"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("log.pdf");
    print->CRViewer91->exportPdf(pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

}  // namespace
