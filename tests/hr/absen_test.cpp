/*
 * Tests the attendance and absence entry windows and the history and report windows that read the
 * absen table. AbsenTest drives each window through its widgets, and absenRows reads every stored
 * row back as one pipe-joined string, so a single comparison covers the employee, day, category,
 * reason, both times, notes and recording user. RecapTest seeds a fixed set of rows around 15
 * March 2024, the day the entry window opens on, and checks which rows each history view and
 * report takes. The messages double records every box in order, so the order of refusals and
 * confirmations is checked along with the data.
 */
#include "hrtest.h"

#include "hr/absen.h"
#include "hr/absenrecaps.h"
#include "platform/report/viewer.h"

#include <QRadioButton>

namespace {

class AbsenTest : public HrTest {
protected:
    // Setting the index alone does not emit activated, the signal for a pick made by the user, so
    // it is emitted by hand to run what the window does on a pick (filling empid and city, loading
    // the day's row). A name missing from the list, such as an inactive employee, records a fatal
    // failure and returns before the list is touched.
    void choose(QComboBox *list, const QString &name)
    {
        const int i = list->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        list->setCurrentIndex(i);
        emit list->activated(i);
    }
    // The window keeps a shown date and a masked date side by side, and both get the same text
    // here. Changing the date is what makes the window look up that day's row again, as the saveid
    // checks after each call show.
    void setDay(QLineEdit *value, QLineEdit *mask, const QString &day)
    {
        value->setText(day);
        mask->setText(day);
    }
    // Rows are ordered by id, so they come back in insertion order. The date goes through
    // db::toDate so the comparison does not depend on how the database returns dates.
    QStringList absenRows()
    {
        QStringList out;
        for (const QSqlRecord &r : db::rows("select empid, transdate, kategori, alasan, jamdatang, jampulang, notes, "
                                            "employee from absen order by id"))
            out << QStringList{r.value(0).toString(), db::toDate(r.value(1)).toString("yyyy-MM-dd"),
                               r.value(2).toString(), r.value(3).toString(), r.value(4).toString(),
                               r.value(5).toString(), r.value(6).toString(), r.value(7).toString()}
                       .join('|');
        return out;
    }
};

TEST_F(AbsenTest, AttendanceInsertsThenUpdatesTheDaysRowAndFollowsTheDate)
{
    const qint64 ani = addEmp("Ani", "Medan");
    addEmp("Lama", "Solo", false);  // inactive: not offered
    auto *w = open<absen>("absen");
    EXPECT_EQ(w->startdate->text(), "3/15/2024");
    EXPECT_EQ(w->startdatemask->text(), "15/3/2024");
    // Only the active employee is offered; the one added with false is left out of the list.
    EXPECT_EQ(w->comboemployee->count(), 1);
    EXPECT_EQ(w->ComboAlasan->itemText(0), "Hadir");

    // Refusals: no reason, then no employee.
    messages->clear();
    // Nothing is filled in, and the reason refusal comes first; the second click has a reason but
    // no employee, so the reason is checked before the employee.
    w->savebtn->click();
    w->ComboAlasan->setEditText("Hadir");
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Alasan tidak boleh kosong", "Pilih Karyawan"}));

    choose(w->comboemployee, "Ani");
    EXPECT_EQ(w->empid->text(), QString::number(ani));
    EXPECT_EQ(w->city->text(), "Medan");
    EXPECT_EQ(w->ComboAlasan->currentText(), "Hadir");
    // An unfilled time box shows the mask placeholder, and that placeholder is what gets stored
    // for the leave time, as the row below shows.
    EXPECT_EQ(w->MaskTimeDatang->displayText(), "__:__");
    w->MaskTimeDatang->setText("07:45");
    w->keterangan->setPlainText("pagi");
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan?", "Data telah ditambah"}));
    // The last column holds the logged-in user's name, not the employee's.
    EXPECT_EQ(absenRows(), QStringList{QString::number(ani) + "|2024-03-15|Masuk|Hadir|07:45|__:__|pagi|ADMINISTRATOR"});
    EXPECT_EQ(logLines("Simpan Data Absen Input Kehadiran Karyawan = Ani"), 1);

    // Opened again: the day's row is loaded with its reason and notes, and changed.
    w = open<absen>("absen");
    choose(w->comboemployee, "Ani");
    EXPECT_EQ(w->MaskTimeDatang->displayText(), "07:45");
    EXPECT_EQ(w->keterangan->toPlainText(), "pagi");
    EXPECT_EQ(w->ComboAlasan->currentText(), "Hadir");
    // A nonzero saveid marks a loaded row, so the next save updates it and asks "Yakin Rubah?"
    // instead of inserting.
    EXPECT_NE(w->saveid->text(), "0");
    // The trailing blank is kept in the stored reason, so the reason is not trimmed.
    w->ComboAlasan->setEditText("Lembur ");
    w->MaskTimePulang->setText("17:00");
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Rubah?", "Data telah dirubah"}));
    EXPECT_EQ(absenRows(), QStringList{QString::number(ani) + "|2024-03-15|Masuk|Lembur |07:45|17:00|pagi|ADMINISTRATOR"});
    EXPECT_EQ(logLines("Rubah Data Absen Input Kehadiran Karyawan = Ani"), 1);

    // Another date after loading: the loaded row stays on its day, a new one is added.
    w = open<absen>("absen");
    choose(w->comboemployee, "Ani");
    setDay(w->startdate, w->startdatemask, "3/16/2024");
    // Moving the date resets saveid to 0, so the save below adds a row for the 16th and leaves the
    // 15th's row untouched.
    EXPECT_EQ(w->saveid->text(), "0");
    EXPECT_EQ(w->MaskTimeDatang->displayText(), "__:__");
    w->MaskTimeDatang->setText("08:00");
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan?", "Data telah ditambah"}));
    ASSERT_EQ(absenRows().size(), 2);
    EXPECT_TRUE(absenRows()[0].startsWith(QString::number(ani) + "|2024-03-15|"));
    EXPECT_TRUE(absenRows()[1].startsWith(QString::number(ani) + "|2024-03-16|Masuk|Hadir|08:00"));

    // A day moved onto one that has a row: that row is changed, never a second one.
    w = open<absen>("absen");
    choose(w->comboemployee, "Ani");
    setDay(w->startdate, w->startdatemask, "3/16/2024");
    EXPECT_EQ(w->MaskTimeDatang->displayText(), "08:00");
    w->MaskTimeDatang->setText("09:00");
    messages->clear();
    // The first question is answered no, so nothing is written; the second click has no scripted
    // answer left, goes through and changes the same row.
    messages->answers = {false};
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Yakin Rubah?"});
    EXPECT_TRUE(absenRows()[1].contains("|08:00|"));
    w->savebtn->click();
    EXPECT_EQ(absenRows().size(), 2);
    EXPECT_TRUE(absenRows()[1].contains("|09:00|"));
}

TEST_F(AbsenTest, AbsenceAddsARowEverySave)
{
    const qint64 ani = addEmp("Ani");
    for (int i = 0; i < 2; ++i) {
        auto *w = open<absentidakmasuk>("absentidakmasuk");
        // Although the list starts with this entry, the reason box starts empty: the first two
        // clicks are both refused for the reason, even after an employee is chosen.
        EXPECT_EQ(w->ComboAlasan->itemText(0), "Alpa");
        messages->clear();
        w->savebtn->click();
        choose(w->comboemployee, "Ani");
        w->savebtn->click();
        choose(w->ComboAlasan, "Sakit");
        w->keterangan->setPlainText("demam");
        w->savebtn->click();
        EXPECT_EQ(messages->texts(),
                  (QStringList{"Alasan tidak boleh kosong", "Alasan tidak boleh kosong", "Yakin Simpan?", "Data telah ditambah"}));
    }
    // Absence rows store empty times, and the two saves made two identical rows instead of one
    // updated row.
    const QString row = QString::number(ani) + "|2024-03-15|Tidak Masuk|Sakit|||demam|ADMINISTRATOR";
    EXPECT_EQ(absenRows(), (QStringList{row, row}));
    EXPECT_EQ(logLines("Data Absen Input Ketidakhadiran Karyawan = Ani"), 2);
}

// An absence and an attendance are two rows of their own: attendance on a
// day recorded absent neither loads nor changes the absence.
TEST_F(AbsenTest, AttendanceOnADayRecordedAbsentAddsItsOwnRow)
{
    const qint64 ani = addEmp("Ani");
    auto *off = open<absentidakmasuk>("absentidakmasuk");
    choose(off->comboemployee, "Ani");
    choose(off->ComboAlasan, "Sakit");
    testsupport::typeText(off->keterangan, "demam");
    testsupport::click(off->savebtn);
    const QString absence = QString::number(ani) + "|2024-03-15|Tidak Masuk|Sakit|||demam|ADMINISTRATOR";
    ASSERT_EQ(absenRows(), QStringList{absence});

    auto *w = open<absen>("absen");
    choose(w->comboemployee, "Ani");
    // saveid 0 shows that the absence row on the same day was not loaded into the attendance
    // window.
    EXPECT_EQ(w->saveid->text(), "0");
    EXPECT_EQ(w->ComboAlasan->currentText(), "Hadir");
    EXPECT_EQ(w->keterangan->toPlainText(), "");
    // Real clicks and key presses are used here; Home puts the cursor at the start of the mask, so
    // the typed digits 1300 fill it as 13:00.
    testsupport::click(w->MaskTimeDatang);
    testsupport::pressKey(w->MaskTimeDatang, Qt::Key_Home);
    testsupport::typeText(w->MaskTimeDatang, "1300");
    messages->clear();
    testsupport::click(w->savebtn);
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan?", "Data telah ditambah"}));
    EXPECT_EQ(absenRows(),
              (QStringList{absence, QString::number(ani) + "|2024-03-15|Masuk|Hadir|13:00|__:__||ADMINISTRATOR"}));
}

// SetUp seeds attendance and absence rows straddling the six-month edge, a future day, an inactive
// employee and a row with no employee, and each recap test checks which of them a view takes.
class RecapTest : public AbsenTest {
protected:
    void SetUp() override
    {
        AbsenTest::SetUp();
        ani = addEmp("Ani");
        budi = addEmp("Budi", QString(), false);  // inactive: still reported
        add(budi, QDate(2024, 3, 15), "Masuk");
        add(ani, QDate(2024, 3, 15), "Masuk");
        add(ani, QDate(2024, 3, 20), "Masuk");    // after today
        add(ani, QDate(2023, 9, 17), "Masuk");    // 180 days back
        add(ani, QDate(2023, 9, 16), "Masuk");    // 181 days back
        add(0, QDate(2024, 3, 14), "Masuk");      // no employee
        add(ani, QDate(2024, 3, 1), "Tidak Masuk");
        add(budi, QDate(2024, 3, 2), "Tidak Masuk");
        add(ani, QDate(2024, 2, 1), "Tidak Masuk");
    }
    // The reason is always 'x'; the recap checks only look at employee, day and category.
    void add(qint64 emp, const QDate &d, const char *kategori)
    {
        db::insert("insert into absen (empid, transdate, kategori, alasan) values (?, ?, ?, 'x')",
                   {emp, db::date(d), QString::fromLatin1(kategori)});
    }
    // Each grid row becomes "name MM-dd" in grid order, so the expected lists also check the sort
    // order.
    QStringList listed(QTableView *grid)
    {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << ui::rowValue(grid, r, "empname").toString() + " " +
                       db::toDate(ui::rowValue(grid, r, "transdate")).toString("MM-dd");
        return out;
    }
    qint64 ani = 0, budi = 0;
};

TEST_F(RecapTest, MenuOpensSixMonthsAndTheFilterTakesBothDays)
{
    ASSERT_TRUE(ui::openRegisteredEntry("historyabsenshort"));
    auto *w = ui::loadedForm<historyAbsen>("historyAbsen");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Option5->isChecked());
    // The default six-month view lists newest first, takes the future day and the row 180 days
    // back, and leaves out the row 181 days back, the row with no employee and every absence.
    EXPECT_EQ(listed(w->DataGrid1), (QStringList{"Ani 03-20", "Ani 03-15", "Budi 03-15", "Ani 09-17"}));

    w->Option1->setChecked(true);
    // Option1 narrows the same list to the three March rows.
    EXPECT_EQ(listed(w->DataGrid1), (QStringList{"Ani 03-20", "Ani 03-15", "Budi 03-15"}));

    messages->clear();
    w->startdate->setText("9/16/2023");
    // With only the start date filled the filter is refused; with both, 9/16/2023 and 3/15/2024
    // are each taken inclusively and the 3/20 row drops out.
    w->Filterbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Tanggal awal dan akhir tidak boleh kosong"});
    w->enddate->setText("3/15/2024");
    w->Filterbtn->click();
    EXPECT_EQ(listed(w->DataGrid1), (QStringList{"Ani 03-15", "Budi 03-15", "Ani 09-17", "Ani 09-16"}));
    w->clearbtn->click();
    EXPECT_TRUE(w->startdate->text().isEmpty());
    // Clearing empties the dates and brings back the four rows of the six-month view.
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 4);

    ASSERT_TRUE(ui::openRegisteredEntry("historytidakmasukshort"));
    auto *t = ui::loadedForm<HistoryAbsenTidakHadir>("HistoryAbsenTidakHadir");
    // The absence history lists only Tidak Masuk rows, newest first, including the inactive
    // employee's.
    EXPECT_EQ(listed(t->DataGrid1), (QStringList{"Budi 03-02", "Ani 03-01", "Ani 02-01"}));
    t->Command1->click();
    EXPECT_TRUE(ui::loadedForm<LaporanAbsenTidakHadir>("LaporanAbsenTidakHadir"));
}

TEST_F(RecapTest, ReportsForEveryoneAndForOneEmployee)
{
    auto *h = open<LaporanAbsen>("LaporanAbsen");
    messages->clear();
    // Each click is refused until both dates are set, start date first, and the viewer stays
    // hidden until a report is made.
    h->printbtn->click();
    h->startdate->setText("3/1/2024");
    h->printbtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Pilih Tanggal Awal", "Pilih Tanggal Akhir"}));
    EXPECT_TRUE(h->CRViewer91->isHidden());
    h->enddate->setText("3/31/2024");
    h->printbtn->click();
    EXPECT_FALSE(h->CRViewer91->isHidden());
    report::Report *r = h->CRViewer91->reportSource();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->data().count(), 3);
    EXPECT_EQ(r->object("Text2").text, "Laporan Kehadiran Karyawan");
    EXPECT_EQ(r->object("Text3").text, "Periode : 01 Mar 2024 - 31 Mar 2024");
    EXPECT_TRUE(h->CRViewer91->document().texts().contains("Budi"));

    auto *t = open<LaporanAbsenTidakHadir>("LaporanAbsenTidakHadir");
    EXPECT_EQ(t->comboemployee->itemText(0), "<< SEMUA >>");
    // Three entries: the everyone entry, Ani and the inactive Budi.
    EXPECT_EQ(t->comboemployee->count(), 3);  // inactive too, never the built-in user
    t->startdate->setText("2/1/2024");
    t->enddate->setText("3/31/2024");
    t->printbtn->click();
    r = t->CRViewer91->reportSource();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name(), "CRRekapAbsenReport");
    EXPECT_EQ(r->data().count(), 3);
    EXPECT_EQ(r->object("Text3").text, "Periode : 01 Feb 2024 - 31 Mar 2024");
    // Picking one employee fills empid; Command1 then switches to the summary report, which holds
    // only Ani's two absences in the period.
    choose(t->comboemployee, "Ani");
    EXPECT_EQ(t->empid->text(), QString::number(ani));
    t->Command1->click();
    r = t->CRViewer91->reportSource();
    EXPECT_EQ(r->name(), "CRAbsenSummaryReport");
    EXPECT_EQ(r->data().count(), 2);
    // Printing again after the pick keeps the one-employee filter, still two rows.
    t->printbtn->click();
    EXPECT_EQ(t->CRViewer91->reportSource()->data().count(), 2);
}

}  // namespace
