/*
 * Provides two history lists and two report windows over attendance rows. All of them start from
 * kColumns, which joins absen to employee and filters by category and an inclusive date range.
 * hr::absenRecapSql adds the parameters and a newest-first order for both lists and for
 * LaporanAbsen. LaporanAbsenTidakHadir builds its own query with an optional employee filter and
 * oldest-first order. Two menu entries open the lists with Option5 checked.
 */
#include "hr/absenrecaps.h"

#include "core/identity.h"
#include "core/moneytext.h"
#include "hr/hrwindows.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QAbstractButton>

NORV_REGISTER_WINDOW(historyAbsen)
NORV_REGISTER_WINDOW(HistoryAbsenTidakHadir)
NORV_REGISTER_WINDOW(LaporanAbsen)
NORV_REGISTER_WINDOW(LaporanAbsenTidakHadir)

namespace {

// The main menu opens each recap on its six months.
template <class Recap>
void openRecap(const char *window)
{
    // When the window is missing or of another type, dynamic_cast gives null and nothing is
    // checked.
    if (auto *w = dynamic_cast<Recap *>(ui::openWindow(QLatin1String(window)))) w->Option5->setChecked(true);
}

// The three placeholders take category, start and end in that order; callers append the order by
// clause.
const char *const kColumns =
    "select absen.id, employee.empname, employee.address, absen.transdate, absen.jamdatang, absen.jampulang, "
    "absen.alasan, absen.notes from absen, employee where absen.empid = employee.id and absen.kategori = ? "
    "and absen.transdate >= ? and absen.transdate <= ?";

// Shared by both lists; only the caption of the reason column differs between them.
stock::PeriodListForm::Setup recapSetup(QTableView *grid, const QList<QAbstractButton *> &options, QLineEdit *start,
                                        QLineEdit *end, QLineEdit *startMask, QLineEdit *endMask,
                                        QAbstractButton *sdate, QAbstractButton *edate, QAbstractButton *filter,
                                        QAbstractButton *clear, QAbstractButton *close,
                                        const QString &reasonCaption)
{
    stock::PeriodListForm::Setup s;
    s.grid = grid;
    s.options = options;
    // Six periods for the six option buttons each list passes.
    s.days = {7, 14, 30, 90, 180, 360};
    s.start = start;
    s.end = end;
    s.startMask = startMask;
    s.endMask = endMask;
    s.sdatebtn = sdate;
    s.edatebtn = edate;
    s.filterbtn = filter;
    s.clearbtn = clear;
    s.closebtn = close;
    s.columns = {{"id", 0, false},      {"Nama Karyawan", 2800}, {"address", 0, false}, {"Tanggal", 1200},
                 {"Jam Datang", 1100},  {"Jam Pulang", 1100},    {reasonCaption, 2000}, {"Keterangan", 4000}};
    // Index 3 is absen.transdate in kColumns, shown with the pattern below.
    s.dateColumns = {3};
    s.datePattern = QStringLiteral("dd MMM yy");
    return s;
}

// The two dates of a report window, checked in order; false after a message.
bool reportRange(QLineEdit *start, QLineEdit *end, QDate *from, QDate *to)
{
    // A blank start date is reported before a blank end date.
    if (start->text().trimmed().isEmpty()) {
        ui::msgbox("Pilih Tanggal Awal");
        return false;
    }
    if (end->text().trimmed().isEmpty()) {
        ui::msgbox("Pilih Tanggal Akhir");
        return false;
    }
    *from = core::parseDateValue(start->text());
    *to = core::parseDateValue(end->text());
    // An unparsable date returns false without any message.
    return from->isValid() && to->isValid();
}

QString periodLine(const QDate &from, const QDate &to)
{
    return "Periode : " + core::ddMmmYyyy(from) + " - " + core::ddMmmYyyy(to);
}

}  // namespace

// The names are the menu entries the main menu looks up.
NORV_REGISTER_ENTRY("historyabsenshort", [] { openRecap<historyAbsen>("historyAbsen"); })
NORV_REGISTER_ENTRY("historytidakmasukshort", [] { openRecap<HistoryAbsenTidakHadir>("HistoryAbsenTidakHadir"); })

namespace hr {

QString absenRecapSql(const QString &kategori, const QDate &from, const QDate &to, QVariantList &params)
{
    // Parameters follow placeholder order. An invalid end becomes 9999-12-31, so an open end date
    // includes every later row.
    params << kategori << db::date(from) << db::date(to.isValid() ? to : QDate(9999, 12, 31));
    // The row id last makes the order complete, so every page is read alike.
    return QString::fromLatin1(kColumns) + QStringLiteral(" order by absen.transdate desc, employee.empname, absen.id");
}

}  // namespace hr

historyAbsen::historyAbsen(QWidget *parent) : PeriodListForm(parent)
{
    setupUi(this);
    setupList(recapSetup(DataGrid1, {Option1, Option2, Option3, Option4, Option5, Option6}, startdate, enddate,
                         startdatemask, enddatemask, sdatebtn, edatebtn, Filterbtn, clearbtn, recclosebtn,
                         "alasan"));
    // Command1 opens the printable report for the same category.
    onDo(Command1, &QPushButton::clicked, [] { ui::openWindow("LaporanAbsen"); });
}

QString historyAbsen::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    return hr::absenRecapSql("Masuk", from, to, params);
}

HistoryAbsenTidakHadir::HistoryAbsenTidakHadir(QWidget *parent) : PeriodListForm(parent)
{
    setupUi(this);
    setupList(recapSetup(DataGrid1, {Option1, Option2, Option3, Option4, Option5, Option6}, startdate, enddate,
                         startdatemask, enddatemask, sdatebtn, edatebtn, Filterbtn, clearbtn, recclosebtn,
                         "Alasan"));
    onDo(Command1, &QPushButton::clicked, [] { ui::openWindow("LaporanAbsenTidakHadir"); });
}

QString HistoryAbsenTidakHadir::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    return hr::absenRecapSql("Tidak Masuk", from, to, params);
}

LaporanAbsen::LaporanAbsen(QWidget *parent) : Form(parent)
{
    setupUi(this);
    startdate->hide();
    enddate->hide();
    // The viewer stays hidden until the first successful print.
    CRViewer91->hide();
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    onDo(edatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(enddate, enddatemask); });
    on(printbtn, &QPushButton::clicked, &LaporanAbsen::printbtn_Click);
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
}

void LaporanAbsen::printbtn_Click()
{
    QDate from, to;
    if (!reportRange(startdate, enddate, &from, &to)) return;
    QVariantList params;
    const QString sql = hr::absenRecapSql("Masuk", from, to, params);
    // The earlier report is closed before the shared layout gets fresh data, and that data comes
    // from the query below.
    CRViewer91->closeReport();
    report::Report &r = report::layout("CRRekapAbsenHadirReport");
    r.discardSavedData();
    r.setDataSource(report::query(sql, params));
    r.setText("Text1", core::getNamaUsaha());
    r.setText("Text2", "Laporan Kehadiran Karyawan");
    r.setText("Text3", periodLine(from, to));
    CRViewer91->show();
    CRViewer91->setReportSource(&r);
    CRViewer91->viewReport();
}

LaporanAbsenTidakHadir::LaporanAbsenTidakHadir(QWidget *parent) : Form(parent)
{
    setupUi(this);
    startdate->hide();
    enddate->hide();
    empid->hide();
    CRViewer91->hide();
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    onDo(edatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(enddate, enddatemask); });
    on(comboemployee, &QComboBox::activated, &LaporanAbsenTidakHadir::comboemployee_Click);
    on(printbtn, &QPushButton::clicked, &LaporanAbsenTidakHadir::printbtn_Click);
    on(Command1, &QPushButton::clicked, &LaporanAbsenTidakHadir::Command1_Click);
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
}

void LaporanAbsenTidakHadir::Form_Load()
{
    // Only employees with id above 1 are listed. The all-employees entry at index 0 carries the
    // value 0.
    hr::fillEmployees(comboemployee, "select id, empname from employee where id > 1 order by empname, id");
    comboemployee->insertItem(0, "<< SEMUA >>", qint64(0));
    comboemployee->setCurrentIndex(0);
    comboemployee_Click();
}

void LaporanAbsenTidakHadir::comboemployee_Click()
{
    empid->setText(QString::number(hr::chosenEmployee(comboemployee)));
}

void LaporanAbsenTidakHadir::preview(const QString &layout)
{
    QDate from, to;
    if (!reportRange(startdate, enddate, &from, &to)) return;
    // No end-date substitute is needed here, because reportRange has already refused any invalid
    // date.
    QVariantList params{"Tidak Masuk", db::date(from), db::date(to)};
    QString sql = QString::fromLatin1(kColumns);
    const qint64 emp = comboemployee->currentIndex() > 0 ? empid->text().toLongLong() : 0;
    // Index 0 is the all-employees entry, so the employee filter is added only for a named
    // employee.
    if (comboemployee->currentIndex() > 0) {
        sql += " and absen.empid = ?";
        params << emp;
    }
    // Oldest first here, while the history lists show the newest first.
    sql += " order by absen.transdate, absen.id";
    CRViewer91->closeReport();
    report::Report &r = report::layout(layout);
    r.discardSavedData();
    r.setDataSource(report::query(sql, params));
    // Only the period line is set on these layouts.
    r.setText("Text3", periodLine(from, to));
    CRViewer91->show();
    CRViewer91->setReportSource(&r);
    CRViewer91->viewReport();
}

void LaporanAbsenTidakHadir::printbtn_Click() { preview("CRRekapAbsenReport"); }
// Both buttons preview the same rows through different layouts.
void LaporanAbsenTidakHadir::Command1_Click() { preview("CRAbsenSummaryReport"); }
