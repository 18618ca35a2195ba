/*
 * Lists the journal numbers with their dates from jurnal for a chosen period, newest first, and
 * opens the picked one in the detail window. A period filter maps six options to day counts, where
 * 0 means today only, or gives a typed from–to range. Each choice builds the statement from the
 * shared select and order parts around a date condition and binds the grid again. Detail fills the
 * number list of loadjurnaldetail, copies the picked journal into its slots and shows its grid.
 */
#include "journal/historyjurnal.h"

#include "core/moneytext.h"
#include "journal/loadjurnaldetail.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/periodfilter.h"
#include "platform/ui/registry.h"

#include <QStyledItemDelegate>

NORV_REGISTER_WINDOW(historyjurnal)
NORV_REGISTER_ENTRY("historyjurnalumumshort", [] { historyjurnal::openList(); })

namespace {

// Shows the date column as day, short month name and two-digit year in the US locale, whatever
// locale the view passes in.
class ShortDateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return core::usLocale().toString(db::toDate(value), QStringLiteral("d-MMM-yy"));
    }
};

// jurnal holds one row per line, so distinct leaves one row per journal number and date; callers
// put the date condition between this part and kOrder.
const char *const kList = "select distinct jurnalno as jurnalnos, transdate from jurnal where ";
const char *const kOrder = " order by transdate desc, jurnalnos desc";

}  // namespace

historyjurnal::historyjurnal(QWidget *parent) : Form(parent)
{
    setupUi(this);
    startdatehistoryjurnal->hide();
    enddatehistoryjurnal->hide();
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setItemDelegateForColumn(1, new ShortDateDelegate(DataGrid1));
    ui::PeriodFilter::Controls period;
    // Each option is paired with its day count back from today; Option6 with 0 lists today only.
    period.options = {{Option6, 0}, {Option1, 7}, {Option2, 14}, {Option3, 30}, {Option4, 90}, {Option5, 180}};
    period.start = startdatehistoryjurnal;
    period.end = enddatehistoryjurnal;
    period.startShown = startdatehistoryjurnalmask;
    period.endShown = enddatehistoryjurnalmask;
    period.filter = Filterbtn;
    period.clear = clearbtn;
    period.today = ledger::today;
    connect(new ui::PeriodFilter(period, this), &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        // A negative option means the typed start and end dates were chosen; both ends are
        // included.
        if (p.option >= 0) listPeriod(p.days);
        else
            DisplayGridHistoryJurnal(QLatin1String(kList) + QStringLiteral("transdate >= ? and transdate <= ?") +
                                         QLatin1String(kOrder),
                                     {db::date(p.from), db::date(p.to)});
    });
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdatehistoryjurnal, startdatehistoryjurnalmask); });
    onDo(edatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(enddatehistoryjurnal, enddatehistoryjurnalmask); });
    on(viewbtn, &QPushButton::clicked, &historyjurnal::viewbtn_Click);
    on(DataGrid1, &QTableView::doubleClicked, &historyjurnal::viewbtn_Click);
    on(recclosebtn, &QPushButton::clicked, &historyjurnal::recclosebtn_Click);
}

void historyjurnal::Form_Load()
{
    // If Option3 is already checked, checking it again changes nothing, so the 30-day list is
    // built directly.
    if (Option3->isChecked()) listPeriod(30);
    else Option3->setChecked(true);
}

void historyjurnal::openList()
{
    auto *w = ui::form<historyjurnal>(QStringLiteral("historyjurnal"));
    if (!w) return;
    // Choosing the option again lists afresh, as a click would.
    if (w->Option3->isChecked()) w->listPeriod(30);
    else w->Option3->setChecked(true);
    ui::showWindow(QStringLiteral("historyjurnal"));
}

void historyjurnal::listPeriod(int days)
{
    // Counts from ledger::today: with 7 the list holds transdate on or after today minus 7, which
    // is eight days including today.
    const QDate today = ledger::today();
    if (days == 0)
        DisplayGridHistoryJurnal(QLatin1String(kList) + QStringLiteral("transdate = ?") + QLatin1String(kOrder),
                                 {db::date(today)});
    else
        DisplayGridHistoryJurnal(QLatin1String(kList) + QStringLiteral("transdate >= ?") + QLatin1String(kOrder),
                                 {db::date(today.addDays(-days))});
}

void historyjurnal::DisplayGridHistoryJurnal(const QString &sql, const QVariantList &params)
{
    // The captions follow the select order: column 0 is the number, column 1 the date the delegate
    // formats.
    ui::bindGrid(DataGrid1, sql, params, {{"Nomor Jurnal", 2200}, {"Tanggal Jurnal", 1400}});
    // Date first, as the list shows it.
    DataGrid1->horizontalHeader()->moveSection(DataGrid1->horizontalHeader()->visualIndex(1), 0);
}

void historyjurnal::viewbtn_Click()
{
    // With no row, as on a double-click on an empty list, nothing opens.
    if (ui::currentRow(DataGrid1) < 0) return;
    const QString number = ui::currentValue(DataGrid1, "jurnalnos").toString();
    auto *detail = ui::form<loadjurnaldetail>(QStringLiteral("loadjurnaldetail"));
    if (!detail) return;
    // The number list is filled first, so the copy step can select the number in it.
    detail->fillNumbers();
    detail->fillDummySecondJurnal(number);
    detail->DisplayGridJurnalDetail();
    ui::showWindow(QStringLiteral("loadjurnaldetail"));
}

void historyjurnal::recclosebtn_Click() { hideForm(); }
