/*
 * Lists deleted invoices, each with its customer, for one of six preset periods. The period filter
 * turns a preset into a day count, and listDays builds the statement through presetSql.
 * DisplayGridDeleteTransaction then binds it to a paged grid with captions and widths.
 * openFromMenu opens the window on the shortest preset.
 */
#include "admin/historydeletetransaction.h"

#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/periodfilter.h"
#include "platform/ui/registry.h"
#include "stock/stockwindows.h"

// Also registers the menu entry "logdeltanssort", which opens the window through openFromMenu.
NORV_REGISTER_WINDOW(historydeletetransaction)
NORV_REGISTER_ENTRY("logdeltanssort", [] { historydeletetransaction::openFromMenu(); })

historydeletetransaction::historydeletetransaction(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // Dates in the regional short form, the total as the plain number it is.
    for (int c : {2, 7}) DataGrid1->setItemDelegateForColumn(c, new stock::DateDelegate(QStringLiteral("M/d/yyyy"), DataGrid1));
    // Presets only: this list has no range.
    ui::PeriodFilter::Controls period;
    // Each preset button stands for a day count: 7, 14, 30, 90, 180 or 360.
    period.options = {{Option1, 7}, {Option2, 14}, {Option3, 30}, {Option4, 90}, {Option5, 180}, {Option6, 360}};
    period.trigger = ui::PeriodFilter::Trigger::Clicked;
    // Periods are counted from the ledger's date, so they match the rest of the program.
    period.today = ledger::today;
    // Only the preset's day count is used. With no range, start and end dates play no part.
    connect(new ui::PeriodFilter(period, this), &ui::PeriodFilter::periodChosen, this,
            [this](const ui::Period &p) { listDays(p.days); });
    on(recclosebtn, &QPushButton::clicked, &historydeletetransaction::recclosebtn_Click);
}

void historydeletetransaction::openFromMenu()
{
    auto *w = dynamic_cast<historydeletetransaction *>(ui::openWindow(QStringLiteral("historydeletetransaction")));
    if (!w) return;
    // The preset is ticked and the list filled directly here, for the same seven days.
    w->Option1->setChecked(true);
    w->listDays(7);
}

QString historydeletetransaction::presetSql(const QDate &from, QVariantList &params)
{
    // Appends the single placeholder value, so the caller passes an empty list. With today on the
    // 20th and 7 days, from is the 13th, and deletions on the 13th itself are kept by ">=".
    params << db::date(from);
    // A deletion stays listed when its customer is gone: the audit row is what counts.
    return QStringLiteral(
        "select h.nonota, h.nofaktur, h.invoicedate, c.custcode, c.custname, c.address, h.totalsales, h.transdate, "
        "h.employee, h.id from historydeletetransaction h left join customers c on h.customerid = c.id "
        "where h.transdate >= ? order by h.transdate desc, h.id desc");
}

void historydeletetransaction::listDays(int days)
{
    QVariantList params;
    const QString sql = presetSql(ledger::today().addDays(-days), params);
    DisplayGridDeleteTransaction(sql, params);
}

void historydeletetransaction::DisplayGridDeleteTransaction(const QString &sql, const QVariantList &params)
{
    // The grid columns follow the select order. Columns 2 and 7 are the invoice and deletion
    // dates, which the constructor's date delegates format.
    ui::PagedQueryModel *m = ui::bindPagedGrid(DataGrid1, sql, params);
    const QList<ui::GridColumn> columns = {{"No. Nota", 1300},     {"No. Invoice", 1600}, {"Tgl Invoice", 1200},
                                           {"Kode Cust.", 1200},   {"Nama Cust.", 2000},  {"Alamat Cust.", 2500},
                                           {"Total Invoice", 1500}, {"Tgl Hapus", 1200},   {"Yg Menghapus", 1500}};
    // The nine captions cover the first nine selected columns.
    for (int c = 0; c < columns.size(); ++c) {
        m->setHeaderData(c, Qt::Horizontal, columns[c].caption);
        ui::fitColumn(DataGrid1, c, columns[c].widthTwips);
    }
    // Any further column is hidden. This includes h.id, which is selected only so rows with the
    // same time sort the same way every time.
    for (int c = columns.size(); c < m->columnCount(); ++c) DataGrid1->setColumnHidden(c, true);
}

void historydeletetransaction::recclosebtn_Click() { hideForm(); }
