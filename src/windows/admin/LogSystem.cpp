/*
 * Activity log viewer. The constructor hands the period options and date boxes to a
 * ui::PeriodFilter. Its periodChosen signal lists entries either from a number of days back or
 * over a chosen range, and every listing goes through bindLog. A period listing refills the
 * employee combo from the same start date, and picking an employee narrows the list. Loading the
 * window deletes entries older than 180 days, and the clear button opens the log print instead of
 * clearing.
 */
#include "admin/LogSystem.h"

#include "core/moneytext.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/periodfilter.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "stock/stockwindows.h"

NORV_REGISTER_WINDOW(LogSystem)

LogSystem::LogSystem(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // Only the mask boxes are shown; the hidden value boxes carry the dates read by the filter and
    // clearbtn_Click.
    startdate->hide();
    enddate->hide();
    // Column 1 is transdate in bindLog's select.
    DataGrid2->setItemDelegateForColumn(1, new stock::DateDelegate(QStringLiteral("d-MMM-yy"), DataGrid2));
    // Clear is the print of the range here: the filter has no Clear button.
    ui::PeriodFilter::Controls period;
    // Option5 lists today only (0 days); Option6, Option8 and Option1 go back 7, 14 and 30 days.
    period.options = {{Option5, 0}, {Option6, 7}, {Option8, 14}, {Option1, 30}};
    period.start = startdate;
    period.end = enddate;
    period.startShown = startdatemask;
    period.endShown = enddatemask;
    period.filter = Filterbtn;
    period.trigger = ui::PeriodFilter::Trigger::Clicked;
    // The filter, the lists and the purge all count from ledger::today.
    period.today = ledger::today;
    m_period = new ui::PeriodFilter(period, this);
    connect(m_period, &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        // A negative option means a range chosen with the filter button.
        if (p.option >= 0) listFrom(p.days);
        else listRange(p);
    });
    on(Combo1, &QComboBox::activated, &LogSystem::Combo1_Click);
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    onDo(edatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(enddate, enddatemask); });
    on(delbtn, &QPushButton::clicked, &LogSystem::delbtn_Click);
    on(clearbtn, &QPushButton::clicked, &LogSystem::clearbtn_Click);
    on(recclosebtn, &QPushButton::clicked, &LogSystem::recclosebtn_Click);
}

// Entries dated strictly before this day are deleted; the boundary day itself is kept.
QDate LogSystem::purgeBefore() { return ledger::today().addDays(-180); }

// Runs on every load, and the deleted entries cannot be brought back.
void LogSystem::Form_Load() { db::execute("delete from Log where transdate < ?", {db::date(purgeBefore())}); }

// where must begin with a space, and params must match its placeholders in order.
void LogSystem::bindLog(const QString &where, const QVariantList &params)
{
    // Newest first; the id is unique, so every page is read alike.
    ui::PagedQueryModel *m = ui::bindPagedGrid(
        DataGrid2, "select id, transdate, timez, empcode, notes from Log" + where + " order by id desc", params);
    // Captions and widths apply by position to the five selected columns.
    const QList<ui::GridColumn> columns = {
        {"ID", 700}, {"Tanggal", 1100}, {"Jam", 1200}, {"Kode Karyawan", 1700}, {"Keterangan", 7000}};
    for (int c = 0; c < columns.size(); ++c) {
        m->setHeaderData(c, Qt::Horizontal, columns[c].caption);
        ui::fitColumn(DataGrid2, c, columns[c].widthTwips);
    }
}

void LogSystem::fillComboEmpcode(const QDate &start)
{
    // Only employees with entries from start on are offered.
    const auto rows = db::rows("select distinct empcode from Log where transdate >= ? order by empcode",
                               {db::date(start)});
    Combo1->clear();
    for (const QSqlRecord &r : rows) Combo1->addItem(r.value(0).toString());
    // With no selection, Combo1_Click does nothing until the user picks an entry.
    Combo1->setCurrentIndex(-1);
}

void LogSystem::listFrom(int days)
{
    // listFrom(0) starts at today, so only today's entries are listed.
    const QDate start = ledger::today().addDays(-days);
    bindLog(" where transdate >= ?", {db::date(start)});
    fillComboEmpcode(start);
}

void LogSystem::Option5_Click() { listFrom(0); }
void LogSystem::Option6_Click() { listFrom(7); }
void LogSystem::Option8_Click() { listFrom(14); }
void LogSystem::Option1_Click() { listFrom(30); }

void LogSystem::Combo1_Click()
{
    // Guards against the cleared combo, which has no current entry.
    if (Combo1->currentIndex() < 0) return;
    const ui::Period p = m_period->chosen();
    const QString who = Combo1->currentText();
    // Without a period every entry of the employee counts.
    if (p.option < 0) bindLog(" where empcode = ?", {who});
    else bindLog(" where transdate >= ? and empcode = ?", {db::date(p.from), who});
}

void LogSystem::listRange(const ui::Period &p)
{
    bindLog(" where transdate >= ? and transdate <= ?", {db::date(p.from), db::date(p.to)});
    fillComboEmpcode(p.from);
}

void LogSystem::delbtn_Click()
{
    const QVariant id = ui::currentValue(DataGrid2, QStringLiteral("id"));
    // Nothing happens when no row is current or the row has no id.
    if (!id.isValid() || id.isNull()) return;
    if (!ui::ask(QStringLiteral("Yakin Hapus?"))) return;
    db::execute("delete from Log where id = ?", {id.toLongLong()});
    ui::msgbox(QStringLiteral("Data Telah Dihapus"));
    // setChecked does not emit clicked, and the filter triggers on clicks, so the list is
    // refreshed by the explicit call below.
    Option6->setChecked(true);
    Option6_Click();
}

void LogSystem::clearbtn_Click()
{
    // The hidden value boxes are the ones tested, and they are filled through the date pickers.
    if (startdate->text().isEmpty() || enddate->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Pilih Tanggal Awal dan Tanggal Akhir"));
        return;
    }
    printing::showPrintWindow(QStringLiteral("crlog"));
}

void LogSystem::recclosebtn_Click() { hideForm(); }
