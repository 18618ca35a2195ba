/*
 * A window that lists distinct journal numbers with their dates, newest first. The period comes
 * either from a preset chosen by radio button or from a typed date range, and the chosen journal
 * opens in the detail window. Option toggles go through listPeriod and the filter button builds
 * its own range query; both fill the grid through DisplayGridHistoryJurnal, which also puts the
 * date column first. Form_Load and openList both start on the 30-day option.
 */
#include "journal/historyjurnal.h"

#include "core/moneytext.h"
#include "journal/loadjurnaldetail.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QStyledItemDelegate>

// Also registers the entry "historyjurnalumumshort", which opens this list.
NORV_REGISTER_WINDOW(historyjurnal)
NORV_REGISTER_ENTRY("historyjurnalumumshort", [] { historyjurnal::openList(); })

namespace {

class ShortDateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        // Shows the day, the short month name and a two-digit year.
        return core::usLocale().toString(db::toDate(value), QStringLiteral("d-MMM-yy"));
    }
};

// With distinct, a journal number that spans several lines appears once per date.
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
    // Days per option: Option6 lists today only; Option1 to Option5 reach back 7, 14, 30, 90 and
    // 180 days.
    const QList<QPair<QRadioButton *, int>> options = {{Option6, 0},  {Option1, 7},  {Option2, 14},
                                                      {Option3, 30}, {Option4, 90}, {Option5, 180}};
    for (const auto &o : options) {
        QRadioButton *b = o.first;
        const int days = o.second;
        // toggled also fires on the button being unchecked, so only the newly checked one lists.
        onDo(b, &QRadioButton::toggled, [this, b, days] {
            if (b->isChecked()) listPeriod(days);
        });
    }
    on(Filterbtn, &QPushButton::clicked, &historyjurnal::Filterbtn_Click);
    on(clearbtn, &QPushButton::clicked, &historyjurnal::clearbtn_Click);
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdatehistoryjurnal, startdatehistoryjurnalmask); });
    onDo(edatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(enddatehistoryjurnal, enddatehistoryjurnalmask); });
    on(viewbtn, &QPushButton::clicked, &historyjurnal::viewbtn_Click);
    on(DataGrid1, &QTableView::doubleClicked, &historyjurnal::viewbtn_Click);
    on(recclosebtn, &QPushButton::clicked, &historyjurnal::recclosebtn_Click);
}

void historyjurnal::Form_Load()
{
    // Checking an option that is already checked emits no toggle, so that case lists directly.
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
    const QDate today = ledger::today();
    // Zero days matches today exactly. Other values have no upper bound: for 30, every journal
    // dated on or after today minus 30 days is listed.
    if (days == 0)
        DisplayGridHistoryJurnal(QLatin1String(kList) + QStringLiteral("transdate = ?") + QLatin1String(kOrder),
                                 {db::date(today)});
    else
        DisplayGridHistoryJurnal(QLatin1String(kList) + QStringLiteral("transdate >= ?") + QLatin1String(kOrder),
                                 {db::date(today.addDays(-days))});
}

void historyjurnal::DisplayGridHistoryJurnal(const QString &sql, const QVariantList &params)
{
    ui::bindGrid(DataGrid1, sql, params, {{"Nomor Jurnal", 2200}, {"Tanggal Jurnal", 1400}});
    // Date first, as the list shows it.
    DataGrid1->horizontalHeader()->moveSection(DataGrid1->horizontalHeader()->visualIndex(1), 0);
}

void historyjurnal::Filterbtn_Click()
{
    // Both boxes must be filled and parse to dates. The range then includes both end days.
    const QDate from = core::parseDateValue(startdatehistoryjurnal->text());
    const QDate to = core::parseDateValue(enddatehistoryjurnal->text());
    if (startdatehistoryjurnal->text().isEmpty() || enddatehistoryjurnal->text().isEmpty() || !from.isValid() ||
        !to.isValid()) {
        ui::msgbox(QStringLiteral("Tanggal awal dan akhir tidak boleh kosong"));
        return;
    }
    DisplayGridHistoryJurnal(QLatin1String(kList) + QStringLiteral("transdate >= ? and transdate <= ?") +
                                 QLatin1String(kOrder),
                             {db::date(from), db::date(to)});
}

void historyjurnal::clearbtn_Click()
{
    // The hidden date boxes and their mask boxes are cleared together. The grid is left as it is.
    for (QLineEdit *box : {startdatehistoryjurnal, enddatehistoryjurnal, startdatehistoryjurnalmask,
                           enddatehistoryjurnalmask})
        box->clear();
}

void historyjurnal::viewbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    const QString number = ui::currentValue(DataGrid1, "jurnalnos").toString();
    auto *detail = ui::form<loadjurnaldetail>(QStringLiteral("loadjurnaldetail"));
    if (!detail) return;
    // The order matters: the numbers are filled first, then the detail table for this journal,
    // then the detail grid is shown.
    detail->fillNumbers();
    detail->fillDummySecondJurnal(number);
    detail->DisplayGridJurnalDetail();
    ui::showWindow(QStringLiteral("loadjurnaldetail"));
}

void historyjurnal::recclosebtn_Click() { hideForm(); }
