/*
 * Three payroll windows. masterpayroll sets an employee's basic salary, one payroll row per
 * employee, and lists active employees who still have none. payroll writes a monthly slip into
 * payroll2 from that basic salary plus a typed bonus, and refuses a second slip for the same
 * employee and period text. historypayroll lists the slips with a date filter and opens the slip
 * print keys, which read this window's current row or chosen period. In the first two windows,
 * picking a grid row fills hidden boxes that the save reads, and a successful save reopens the
 * window, which unloads the current instance.
 */
#include "hr/payrollwindows.h"

#include "core/moneytext.h"
#include "core/session.h"
#include "core/settings.h"
#include "hr/hrstore.h"
#include "hr/hrwindows.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/periodfilter.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "printing/terbilang.h"
#include "stock/stockwindows.h"

#include <QItemSelectionModel>
#include <cmath>

NORV_REGISTER_WINDOW(masterpayroll)
NORV_REGISTER_WINDOW(payroll)
NORV_REGISTER_WINDOW(historypayroll)

namespace {

// Shared by both masterpayroll grids: a hidden id column, then name and title.
const QList<ui::GridColumn> kPayrollEmployeeColumns = {{"id", 0, false}, {"Nama", 3000}, {"Bagian", 2400}};

// Money cells as "Rp.1,234.00" in the recap.
class RupiahDelegate : public ui::MoneyDelegate {
public:
    using MoneyDelegate::MoneyDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return "Rp." + MoneyDelegate::displayText(value, locale);
    }
};

}  // namespace

// ---------------------------------------------------------------- masterpayroll

masterpayroll::masterpayroll(QWidget *parent) : Form(parent)
{
    setupUi(this);
    saveid->hide();
    idpayroll->hide();
    ui::acceptNumberKeys(gajipokok);
    // Both grids are read-only and select whole rows, so the current row stands for one employee.
    for (QTableView *g : {DataGrid1, DataGrid2}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    on(gajipokok, &QLineEdit::textChanged, &masterpayroll::gajipokok_Change);
    on(add, &QPushButton::clicked, &masterpayroll::add_Click);
    // Qualified with the Ui class to reach the button named close rather than QWidget::close.
    onDo(Ui::masterpayroll::close, &QPushButton::clicked, [this] { hideForm(); });
}

void masterpayroll::Form_Load()
{
    ui::bindGrid(DataGrid1, "select id, empname, title from employee where aktif <> 0 order by empname, id", {},
                 kPayrollEmployeeColumns);
    // The row-change handler is connected after bindGrid, to the selection model of the bound
    // grid.
    on(DataGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, &masterpayroll::DataGrid1_RowColChange);
    // The first row is marked without being picked: a click on it picks it.
    onDo(DataGrid1, &QTableView::clicked, [this] {
        // Without the m_pickedRow test, a click on a row already picked through a row change would
        // reload it and repeat the "not set" message.
        if (ui::currentRow(DataGrid1) != m_pickedRow) DataGrid1_RowColChange();
    });
    DisplayEmployeesWithoutPayroll();
}

void masterpayroll::DisplayEmployeesWithoutPayroll()
{
    // Active employees above id 1 with no payroll row, that is, still waiting for a basic salary.
    DisplayGridEmployeeNoPayroll(
        "select employee.id, employee.empname, employee.title from employee where employee.id > 1 and "
        "employee.aktif <> 0 and not exists (select 1 from payroll where payroll.empid = employee.id) "
        "order by employee.empname, employee.id");
}

void masterpayroll::DisplayGridEmployeeNoPayroll(const QString &sql)
{
    ui::bindGrid(DataGrid2, sql, {}, kPayrollEmployeeColumns);
}

void masterpayroll::DataGrid1_RowColChange()
{
    const int row = ui::currentRow(DataGrid1);
    // No current row, as on an empty grid, leaves the boxes unchanged.
    if (row < 0) return;
    m_pickedRow = row;
    const qint64 id = ui::currentValue(DataGrid1, "id").toLongLong();
    const QString name = ui::currentValue(DataGrid1, "empname").toString();
    saveid->setText(QString::number(id));
    nama->setText(name);
    const auto rows = db::rows("select payroll.id, payroll.gajipokok, payroll.note from employee, payroll "
                               "where employee.id = payroll.empid and employee.id = ?",
                               {id});
    // Without a salary row, the form is reset for a new one and idpayroll gets -1.
    if (rows.isEmpty()) {
        ui::msgbox(QStringList{"Gaji " + name + " Belum Diset", "Silahkan Isi Gaji " + name});
        gajipokok->setText("0");
        notes->clear();
        idpayroll->setText("-1");
        return;
    }
    const QSqlRecord &r = rows.first();
    idpayroll->setText(QString::number(r.value("id").toLongLong()));
    gajipokok->setText(ui::numberBoxText(r.value("gajipokok").toDouble()));
    notes->setPlainText(r.value("note").isNull() ? QString() : r.value("note").toString());
}

void masterpayroll::gajipokok_Change()
{
    // Shows the typed salary as Rupiah on each change; text that reads as no number shows as 0.
    infogaji->setText(core::formatRupiah(ui::readNumber(gajipokok->text()).value_or(0.0)));
}

void masterpayroll::add_Click()
{
    if (nama->text().isEmpty()) {
        ui::msgbox("Pilih Karyawan");
        return;
    }
    // An empty box is refused here because readAmount would take it as 0.
    if (gajipokok->text().isEmpty()) {
        ui::msgbox("Gaji Pokok Tidak Boleh Kosong");
        gajipokok->setFocus();
        return;
    }
    double amount = 0;
    if (!hr::readAmount(gajipokok, "Gaji Pokok", &amount)) {
        gajipokok->setFocus();
        return;
    }
    // saveid holds the id set by the last row pick.
    const qint64 emp = saveid->text().toLongLong();
    // Whether the employee has a salary row is asked afresh: the save decides by the table.
    const qint64 row = hr::salaryRowId(emp);
    idpayroll->setText(row ? QString::number(row) : QStringLiteral("-1"));
    if (!ui::ask(row ? "Yakin Rubah?" : "Yakin Simpan?")) return;
    // saveSalary reports whether an existing row was changed. The message follows that result, not
    // the question asked above.
    const bool updated = hr::saveSalary(emp, amount, notes->toPlainText(), nama->text());
    ui::msgbox(updated ? "Gaji Karyawan Telah Dirubah" : "Gaji Karyawan Telah Ditambah");
    ui::openWindow("masterpayroll");  // this instance is unloaded: nothing after this
}

// ---------------------------------------------------------------- payroll

payroll::payroll(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // The hidden boxes hold plain amounts for arithmetic and the save; gajipokok2, bonus2 and
    // totalgaji2 show the same amounts as Rupiah.
    empid->hide();
    gajipokok->hide();
    totalgaji->hide();
    ui::acceptNumberKeys(bonus);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // activated fires only for a user's choice, so the index changes made in Form_Load don't set
    // the period.
    on(combomonth, &QComboBox::activated, &payroll::combomonth_Click);
    on(comboyear, &QComboBox::activated, &payroll::combomonth_Click);
    on(bonus, &QLineEdit::textChanged, &payroll::bonus_Change);
    on(savebtn, &QPushButton::clicked, &payroll::savebtn_Click);
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
}

void payroll::Form_Load()
{
    const int thisYear = ledger::today().year();
    const QDate start = core::parseDateValue(core::getDBProperty("DBStart").trimmed());
    // A start that can't be read or lies ahead still offers this year.
    const int first = start.isValid() && start.year() <= thisYear ? start.year() : thisYear;
    comboyear->clear();
    for (int y = first; y <= thisYear; ++y) comboyear->addItem(QString::number(y));
    comboyear->setCurrentIndex(comboyear->count() - 1);
    // No month is chosen at first, and savebtn_Click refuses until one is.
    combomonth->setCurrentIndex(-1);
    periode->clear();
    empid->setText("0");
    ui::bindGrid(DataGrid1, "select id, empname, title from employee where aktif <> 0 order by empname, id", {},
                 {{"id", 0, false}, {"Nama", 3000}, {"Jabatan", 2400}});
    on(DataGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, &payroll::DataGrid1_RowColChange);
    onDo(DataGrid1, &QTableView::clicked, [this] {
        if (ui::currentRow(DataGrid1) != m_pickedRow) DataGrid1_RowColChange();
    });
    dibuatoleh->setText(core::writername());
}

void payroll::combomonth_Click()
{
    // Both checks guard the period text; the month entry's text is read as the month number.
    if (combomonth->currentText().isEmpty() || combomonth->currentIndex() < 0) return;
    periode->setText(hr::periodText(combomonth->currentText().toInt(), comboyear->currentText().trimmed().toInt()));
}

void payroll::DataGrid1_RowColChange()
{
    const int row = ui::currentRow(DataGrid1);
    if (row < 0) return;
    m_pickedRow = row;
    const qint64 id = ui::currentValue(DataGrid1, "id").toLongLong();
    const auto emp = db::rows("select id, empname from employee where id = ?", {id});
    // A row that vanished since binding leaves the boxes as they were.
    if (emp.isEmpty()) return;
    const QString name = emp.first().value("empname").toString();
    empid->setText(QString::number(id));
    nama->setText(name);
    diterimaoleh->setText(name);
    const QVariant basic = db::scalar("select gajipokok from payroll where empid = ?", {id});
    // An invalid scalar means no payroll row. The employee boxes a save would read are cleared,
    // and empid 0 blocks saving.
    if (!basic.isValid()) {
        ui::msgbox(QStringList{"Nama : " + ui::currentValue(DataGrid1, "empname").toString(),
                               "Karyawan ini belum di set master gaji", "Tidak bisa dilanjutkan"});
        empid->setText("0");
        nama->clear();
        diterimaoleh->clear();
        gajipokok->clear();
        gajipokok2->clear();
        return;
    }
    gajipokok->setText(core::plainAmount(basic.toDouble()));
    gajipokok2->setText(core::formatRupiah(basic.toDouble()));
    // The total is only recomputed when a bonus is already typed; otherwise it waits for the
    // bonus.
    if (!bonus->text().isEmpty()) bonus_Change();
}

void payroll::bonus_Change()
{
    const double b = ui::readNumber(bonus->text()).value_or(0.0);
    bonus2->setText(core::formatRupiah(b));
    // Each part and the sum go through db::money. A basic of 1,500,000 and a bonus of 250,000 give
    // 1,750,000, whose words are written with " Rupiah" added.
    const double total = db::money(db::money(gajipokok->text().toDouble()) + db::money(b));
    totalgaji->setText(core::plainAmount(total));
    totalgaji2->setText(core::formatRupiah(total));
    terbilang->setPlainText(printing::getTerbilang(totalgaji->text()) + " Rupiah");
}

void payroll::savebtn_Click()
{
    const qint64 emp = empid->text().toLongLong();
    if (emp == 0) {
        ui::msgbox("Pilih Karyawan");
        return;
    }
    if (combomonth->currentIndex() < 0) {
        ui::msgbox("Pilih Bulan");
        return;
    }
    // An empty bonus is refused here because readAmount would take it as 0, so a slip without a
    // bonus needs an explicit 0.
    if (bonus->text().isEmpty()) {
        ui::msgbox("Masukan Bonus");
        bonus->setFocus();
        return;
    }
    hr::Slip s;
    if (!hr::readAmount(bonus, "Bonus", &s.bonus)) {
        bonus->setFocus();
        return;
    }
    const int month = combomonth->currentText().toInt(), year = comboyear->currentText().trimmed().toInt();
    s.empid = emp;
    s.transdate = ledger::today();
    // The period date comes from the month and year, while the period text is taken from the box
    // set by combomonth_Click.
    s.periodedate = hr::periodDate(month, year);
    s.periode = periode->text().trimmed();
    // The basic salary comes from the hidden box filled at the row pick, not from a fresh read.
    s.gajipokok = gajipokok->text().toDouble();
    s.notes = notes->toPlainText();
    s.terbilang = terbilang->toPlainText();
    s.dibuatoleh = dibuatoleh->text();
    s.diterimaoleh = diterimaoleh->text();
    const QStringList duplicate{"Nama :" + nama->text(),
                                "Gaji Periode : " + periode->text() + " sudah disimpan sebelumnya",
                                "Silahkan lihat di Rekap Payroll"};
    // The duplicate test matches the employee and the exact period text.
    if (db::exists("select 1 from payroll2 where empid = ? and periode = ?", {emp, s.periode})) {
        ui::msgbox(duplicate);
        return;
    }
    if (!ui::ask("Yakin Simpan?")) return;
    // The test is repeated inside the save: another workstation may have saved meanwhile.
    if (!hr::saveSlip(s, nama->text())) {
        ui::msgbox(duplicate);
        return;
    }
    ui::msgbox("Gaji Karyawan telah disimpan");
    ui::openWindow("payroll");  // this instance is unloaded: nothing after this
}

// ---------------------------------------------------------------- historypayroll

historypayroll::historypayroll(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // The date value boxes stay hidden, and the masks show the chosen dates.
    startdate->hide();
    enddate->hide();
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Delegates are set by column position in DisplayGridHistoryPayroll's statement. Columns 5 and
    // 6 are transdate and periodedate, and 8 to 10 are the three amounts, so reordering the fields
    // must move these numbers.
    DataGrid1->setItemDelegateForColumn(5, new stock::DateDelegate("M/d/yyyy", DataGrid1));
    DataGrid1->setItemDelegateForColumn(6, new stock::DateDelegate("M/d/yyyy", DataGrid1));
    for (int c : {8, 9, 10}) DataGrid1->setItemDelegateForColumn(c, new RupiahDelegate(DataGrid1));
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    onDo(edatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(enddate, enddatemask); });
    ui::PeriodFilter::Controls period;
    period.start = startdate;
    period.end = enddate;
    period.startShown = startdatemask;
    period.endShown = enddatemask;
    period.filter = filterbtn;
    period.clear = clearbtn;
    // A chosen period rebinds the grid on periodedate, with both bounds included.
    connect(new ui::PeriodFilter(period, this), &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        DisplayGridHistoryPayroll(" and payroll2.periodedate >= ? and payroll2.periodedate <= ?",
                                  {db::date(p.from), db::date(p.to)});
    });
    on(printpayrollbtn, &QPushButton::clicked, &historypayroll::printpayrollbtn_Click);
    on(printpayrollallbtn, &QPushButton::clicked, &historypayroll::printpayrollallbtn_Click);
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
}

void historypayroll::Form_Load()
{
    DisplayGridHistoryPayroll();
    Combo1->clear();
    // One entry per distinct pair of period text and period date, newest date first; the same text
    // with two dates appears twice.
    for (const QSqlRecord &r :
         db::rows("select distinct periode, periodedate from payroll2 order by periodedate desc, periode"))
        Combo1->addItem(r.value("periode").toString());
    // No period starts chosen, so the combined slip print asks for one first.
    Combo1->setCurrentIndex(-1);
}

void historypayroll::DisplayGridHistoryPayroll(const QString &where, const QVariantList &params)
{
    // The where fragment is appended to the join condition, so it must start with " and".
    ui::bindGrid(DataGrid1,
                 "select employee.id as employeeid, employee.empname, employee.title, payroll2.id, payroll2.empid, "
                 "payroll2.transdate, payroll2.periodedate, payroll2.periode, payroll2.gajipokok, payroll2.bonus, "
                 "payroll2.totalgaji from employee, payroll2 where employee.id = payroll2.empid" +
                     where + " order by payroll2.periodedate desc, employee.empname, payroll2.id",
                 params,
                 {{"employeeid", 0, false},
                  {"Nama", 2600},
                  {"Bagian", 1800},
                  {"id", 0, false},
                  {"empid", 0, false},
                  {"Tanggal", 1300},
                  {"Periode", 1300},
                  {"Periode", 1800},
                  {"Gaji Pokok", 1900},
                  {"Bonus", 1700},
                  {"Total Gaji", 1900}});
}

void historypayroll::printpayrollbtn_Click()
{
    // The per-employee print key reads empid from this grid's current row, so a row must exist.
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox("Data Kosong!");
        return;
    }
    printing::showPrintWindow("crpayrollslip");
}

void historypayroll::printpayrollallbtn_Click()
{
    if (Combo1->currentIndex() < 0) {
        ui::msgbox("Jika Slip Gabungan maka Pilih Periode");
        return;
    }
    // The combined key prints every slip whose period equals Combo1's trimmed text.
    printing::showPrintWindow("crpayrollslipall");
}
