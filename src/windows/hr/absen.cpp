/*
 * Provides two attendance windows that share hr::loadAbsenWindow and hr::showChosenEmployee
 * through an AbsenControls bundle. absen stores category "Masuk" with arrival and leaving times.
 * It keeps the day's row id in saveid: "0" for a new row, or the id found when an employee or date
 * is picked. absentidakmasuk stores "Tidak Masuk" rows with a reason and notes only, and does no
 * lookup.
 */
#include "hr/absen.h"

#include "core/moneytext.h"
#include "hr/hrstore.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

NORV_REGISTER_WINDOW(absen)
NORV_REGISTER_WINDOW(absentidakmasuk)

absen::absen(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // Hidden boxes hold the chosen employee's id, the loaded row id, and the raw date behind the
    // visible mask.
    empid->hide();
    saveid->hide();
    startdate->hide();
    on(comboemployee, &QComboBox::activated, &absen::comboemployee_Click);
    on(ComboAlasan, &QComboBox::activated, &absen::ComboAlasan_Click);
    on(startdate, &QLineEdit::textChanged, &absen::startdate_Change);
    // The picker writes startdate, and its text change looks the day up again.
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    on(savebtn, &QPushButton::clicked, &absen::savebtn_Click);
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
}

hr::AbsenControls absen::controls()
{
    return {comboemployee, ComboAlasan, empid, address, city, startdate, startdatemask};
}

void absen::Form_Load()
{
    // The category string selects which attendance kind the shared loader prepares.
    hr::loadAbsenWindow(controls(), "Masuk");
    MaskTimeDatang->clear();
    MaskTimePulang->clear();
    saveid->setText("0");
}

void absen::comboemployee_Click()
{
    hr::showChosenEmployee(controls());
    // true resets the editor for the new employee even when nothing was loaded before.
    lookupDay(true);
}

void absen::ComboAlasan_Click() { MaskTimeDatang->setFocus(); }

void absen::startdate_Change()
{
    // A loaded row belongs to its day: another day is looked up afresh.
    if (empid->text().toLongLong() != 0) lookupDay(false);
}

void absen::lookupDay(bool resetNew)
{
    const qint64 emp = empid->text().toLongLong();
    const QDate day = core::parseDateValue(startdate->text());
    // No employee or an unparsable date gives no rows without querying. When a day has several
    // rows, the lowest id is loaded.
    const auto rows = emp == 0 || !day.isValid()
                          ? QList<QSqlRecord>()
                          : db::rows("select id, alasan, notes, jamdatang, jampulang from absen where empid = ? and "
                                     "transdate = ? and kategori = 'Masuk' order by id",
                                     {emp, db::date(day)});
    if (rows.isEmpty()) {
        // A date change with nothing loaded keeps what the user has typed. Example: saveid "0"
        // with times entered keeps them, while saveid "15" moved to an empty day clears
        // everything.
        if (!resetNew && saveid->text() == QLatin1String("0")) return;
        ComboAlasan->setEditText(QString());
        MaskTimeDatang->clear();
        MaskTimePulang->clear();
        keterangan->clear();
        saveid->setText("0");
        // The first reason is chosen as a pick would; without one the box stays empty.
        if (ComboAlasan->count() > 0) {
            ComboAlasan->setCurrentIndex(0);
            // Picking the first reason moves focus to the arrival time, as a real pick would.
            ComboAlasan_Click();
        }
        return;
    }
    const QSqlRecord &r = rows.first();
    MaskTimeDatang->setText(r.value("jamdatang").toString());
    MaskTimePulang->setText(r.value("jampulang").toString());
    saveid->setText(QString::number(r.value("id").toLongLong()));
    ComboAlasan->setEditText(r.value("alasan").toString());
    keterangan->setPlainText(r.value("notes").toString());
}

// The reason is checked first, then the employee; the date is not checked here.
void absen::savebtn_Click()
{
    if (ComboAlasan->currentText().isEmpty()) {
        ui::msgbox("Alasan tidak boleh kosong");
        return;
    }
    const qint64 emp = empid->text().toLongLong();
    if (emp == 0) {
        ui::msgbox("Pilih Karyawan");
        return;
    }
    hr::Attendance a;
    a.empid = emp;
    a.day = core::parseDateValue(startdate->text());
    a.alasan = ComboAlasan->currentText();
    a.notes = keterangan->toPlainText();
    a.jamdatang = MaskTimeDatang->displayText();
    a.jampulang = MaskTimePulang->displayText();
    // The day decides between a new row and a change, as the save will.
    const qint64 existing = hr::findAttendance(emp, a.day);
    // saveid shows the row the save will change, or 0 for a new one.
    saveid->setText(QString::number(existing));
    if (!ui::ask(existing == 0 ? "Yakin Simpan?" : "Yakin Rubah?")) return;
    // The message follows what saveAttendance reports, not which question was asked.
    const bool updated = hr::saveAttendance(a, comboemployee->currentText());
    ui::msgbox(updated ? "Data telah dirubah" : "Data telah ditambah");
    hideForm();
}

absentidakmasuk::absentidakmasuk(QWidget *parent) : Form(parent)
{
    setupUi(this);
    empid->hide();
    startdate->hide();
    on(comboemployee, &QComboBox::activated, &absentidakmasuk::comboemployee_Click);
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    on(savebtn, &QPushButton::clicked, &absentidakmasuk::savebtn_Click);
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
}

hr::AbsenControls absentidakmasuk::controls()
{
    return {comboemployee, ComboAlasan, empid, address, city, startdate, startdatemask};
}

void absentidakmasuk::Form_Load() { hr::loadAbsenWindow(controls(), "Tidak Masuk"); }

void absentidakmasuk::comboemployee_Click() { hr::showChosenEmployee(controls()); }

void absentidakmasuk::savebtn_Click()
{
    if (ComboAlasan->currentText().isEmpty()) {
        ui::msgbox("Alasan tidak boleh kosong");
        return;
    }
    const qint64 emp = empid->text().toLongLong();
    if (emp == 0) {
        ui::msgbox("Pilih Karyawan");
        return;
    }
    // Only asks "Yakin Simpan?", since this window never looks for an existing row.
    if (!ui::ask("Yakin Simpan?")) return;
    hr::Attendance a;
    a.empid = emp;
    a.day = core::parseDateValue(startdate->text());
    a.alasan = ComboAlasan->currentText();
    a.notes = keterangan->toPlainText();
    // No times are collected here; only reason and notes go with the day.
    hr::saveAbsence(a, comboemployee->currentText());
    ui::msgbox("Data telah ditambah");
    hideForm();
}
