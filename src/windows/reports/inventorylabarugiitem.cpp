/*
 * Lists the sales lines of one item in a paged grid with price, cost and profit, and writes the
 * item's sales, cost, profit and markup totals. The period filter drives it. A preset goes through
 * showPreset, which lists from the preset's start with no end and totals by the line's outlet. A
 * typed date pair goes through listRange, which bounds both ends and totals without an outlet. A
 * change of item, outlet or sales type relists the current preset and empties the date boxes. The
 * cost columns and the totals frame show only after the supervisor check on Check2 passes.
 */
#include "reports/inventorylabarugiitem.h"

#include "core/activitylog.h"
#include "core/moneytext.h"
#include "core/passwords.h"
#include "core/session.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "pickers/findForm.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/periodfilter.h"
#include "platform/ui/registry.h"
#include "reports/profit.h"
#include "reports/reportlists.h"
#include "stock/stockwindows.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QSqlRecord>

NORV_REGISTER_WINDOW(inventorylabarugiitem)
NORV_REGISTER_ENTRY("lalabarugiitemdrtransaksishort", [] {
    // Opens the window and clicks the one-month preset; nothing happens when the window cannot be
    // opened or is not this type.
    if (QWidget *w = ui::openWindow(QStringLiteral("inventorylabarugiitem")))
        if (auto *f = dynamic_cast<inventorylabarugiitem *>(w)) f->Option3->click();
})

namespace {

// Entry i captions and sizes column i of the select list in DisplayGridLabaRugiItem, with widths
// in twips, so the two lists must change together.
const ui::GridColumn kItemProfitColumns[] = {
    {"Tanggal", 795},          {"No. Invoice", 1335},  {"nonota", 885, false},  {"Kode Cust", 1050},
    {"Nama Cust.", 1380},      {"Jenis Penjualan", 780}, {"Kode Barang", 1410}, {"Nama Barang", 1740},
    {"Qty", 360},              {"Unit", 585},            {"Harga Satuan", 975},   {"Total Harga", 975},
    {"HPP per Satuan", 975},   {"Total HPP", 975},       {"Total Laba", 975},     {"Outlet", 1740},
};
// Per-unit cost, total cost and total profit, which stay hidden until Check2 passes.
const int kCostColumns[] = {12, 13, 14};

// The percentage as the screens show numbers, without trailing zeros ("12,5 %").
QString plainPercent(double value) { return ui::numberBoxText(value, 2) + QStringLiteral(" %"); }

}  // namespace

inventorylabarugiitem::inventorylabarugiitem(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // The order of this list fixes each preset's option index from 0 to 3, which showPreset uses
    // to pick its caption from names.
    auto period = ui::PeriodFilter::usualControls(this, {{Option6, 0}, {Option1, 7}, {Option3, 30}, {Option4, 90}});
    // A click on the preset already chosen lists it again.
    period.trigger = ui::PeriodFilter::Trigger::Clicked;
    // The presets count their days back from ledger::today.
    period.today = ledger::today;
    m_period = new ui::PeriodFilter(period, this);
    connect(m_period, &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        // A nonnegative option is a preset; a negative one is a typed date pair.
        if (p.option >= 0) Option_Click();
        else listRange(p);
    });
    // Clearing the dates resets the totals and caption but leaves the grid as it was.
    connect(m_period, &ui::PeriodFilter::cleared, this, &inventorylabarugiitem::clearTotals);
    on(ComboOutlet, &QComboBox::activated, &inventorylabarugiitem::ComboOutlet_Click);
    on(ComboKategori, &QComboBox::activated, &inventorylabarugiitem::ComboKategori_Click);
    on(itemid, &QLineEdit::textChanged, &inventorylabarugiitem::itemid_Change);
    on(Check2, &QCheckBox::clicked, &inventorylabarugiitem::Check2_Click);
    on(findbtn, &QPushButton::clicked, &inventorylabarugiitem::findbtn_Click);
    on(sdatebtn, &QPushButton::clicked, &inventorylabarugiitem::sdatebtn_Click);
    on(edatebtn, &QPushButton::clicked, &inventorylabarugiitem::edatebtn_Click);
    on(closebtn, &QPushButton::clicked, &inventorylabarugiitem::closebtn_Click);
    // These column indexes follow kItemProfitColumns: 0 is the date, 8 the quantity, and 10 to 14
    // the money columns.
    DataGrid1->setItemDelegateForColumn(0, new stock::DateDelegate(QStringLiteral("dd-MMM-yy"), DataGrid1));
    DataGrid1->setItemDelegateForColumn(8, new ui::CenterQuantityDelegate(DataGrid1));
    for (int c = 10; c <= 14; ++c) DataGrid1->setItemDelegateForColumn(c, new ui::RightMoneyDelegate(DataGrid1));
}

void inventorylabarugiitem::Form_Load()
{
    // The totals frame and cost columns start hidden; only Check2_Click shows them.
    FrameInfo->hide();
    showCostColumns(false);
    reports::fillOutletList(ComboOutlet, ComboOutletID);
    reports::fillSalesTypeList(ComboKategori, nullptr);
    // Without a main price set, the sales type choice is hidden, and the grid reads the x price
    // columns.
    if (!reports::mainPriceSet()) {
        ComboKategori->hide();
        Label5->hide();
    }
    // The item "0" lists nothing until an item is handed in or picked.
    DisplayGridLabaRugiItem(QString(), {});
}

std::optional<QString> inventorylabarugiitem::openForItem(qint64 id)
{
    // Returns none without touching anything when the window cannot be opened as this type.
    auto *w = dynamic_cast<inventorylabarugiitem *>(ui::openWindow(QStringLiteral("inventorylabarugiitem")));
    if (!w) return std::nullopt;
    const auto r = db::rows("select id, itemname, itemdesc from inventory where id = ?", {id});
    const QString code = r.isEmpty() ? QString() : r.first().value("itemname").toString();
    w->itemname->setText(code);
    w->itemdesc->setText(r.isEmpty() ? QString() : r.first().value("itemdesc").toString());
    // When the text changes, this fires itemid_Change, which reloads the item and lists the preset
    // without the sales type; the Option3 click then lists one month with it.
    w->itemid->setText(r.isEmpty() ? QStringLiteral("0") : r.first().value("id").toString());
    w->Option3->click();
    // The window stays open on item 0 even when no item is found.
    if (r.isEmpty()) return std::nullopt;
    return code;
}

void inventorylabarugiitem::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    ui::fillBelow(DataGrid1);
}

void inventorylabarugiitem::DisplayGridLabaRugiItem(const QString &where, const QVariantList &params)
{
    const bool normal = reports::mainPriceSet();
    // For example, with no main price set, the statement reads sales.itempricex and
    // sales.itemcostx, but the totals still read the normal columns.
    const QString price = normal ? QStringLiteral("itemprice") : QStringLiteral("itempricex");
    const QString cost = normal ? QStringLiteral("itemcost") : QStringLiteral("itemcostx");
    const QString sql =
        QStringLiteral("select salesinfo.transdate, salesinfo.nofaktur, salesinfo.nonota, customers.custcode, "
                       "customers.custname, salesinfo.jenissales, inventory.itemname, inventory.itemdesc, sales.qty, "
                       "sales.unit, sales.%1 as itemprice, (sales.qty * sales.%1) as totalharga, sales.%2 as itemcost, "
                       "(sales.qty * sales.%2) as totalcost, ((sales.qty * sales.%1) - (sales.qty * sales.%2)) as "
                       "totallaba, masteroutlet.mastername from salesinfo, customers, masteroutlet, inventory, sales "
                       "where salesinfo.customerid = customers.id and salesinfo.nofaktur = sales.nofaktur and "
                       "sales.itemid = inventory.id and salesinfo.outletid = masteroutlet.id")
            .arg(price, cost) +
        (where.isEmpty() ? QStringLiteral(" and 1 = 0") : where) +
        QStringLiteral(" order by salesinfo.transdate desc, sales.id desc");
    // The statement takes its parameters by position, so params must follow the order of the ?
    // marks in where.
    ui::bindPagedGrid(DataGrid1, sql, params);
    QAbstractItemModel *model = DataGrid1->model();
    // Stops at whichever is shorter, the caption list or the model's columns.
    for (int c = 0; c < int(std::size(kItemProfitColumns)) && c < model->columnCount(); ++c) {
        model->setHeaderData(c, Qt::Horizontal, kItemProfitColumns[c].caption);
        ui::fitColumn(DataGrid1, c, kItemProfitColumns[c].widthTwips);
    }
    DataGrid1->setColumnHidden(2, true);
    // Reapplies the cost column visibility from Check2 after every rebind.
    showCostColumns(Check2->isChecked());
}

void inventorylabarugiitem::listLines(const QDate &start, const QDate &end, bool withSalesType)
{
    QString where;
    QVariantList params;
    if (start.isValid()) {
        where += QStringLiteral(" and salesinfo.transdate >= ?");
        params << db::date(start);
    }
    if (end.isValid()) {
        where += QStringLiteral(" and salesinfo.transdate < ?");
        // The end bound is the day after, compared with <, so an end of 31 Jan takes every sale
        // dated 31 Jan at any time.
        params << db::date(end.addDays(1));
    }
    where += QStringLiteral(" and inventory.id = ?");
    // A non-numeric ID becomes 0 through toLongLong.
    params << itemid->text().trimmed().toLongLong();
    const qint64 outlet = reports::chosenOutletId(ComboOutlet, ComboOutletID);
    // Outlet 0 means no outlet filter.
    if (outlet != 0) {
        // The date pair follows the line's outlet, a preset the invoice's.
        where += end.isValid() ? QStringLiteral(" and sales.outletid = ?") : QStringLiteral(" and salesinfo.outletid = ?");
        params << outlet;
    }
    // itemid_Change passes false, so a change of item lists every sales type until the next
    // preset, outlet or type click.
    const QString type = withSalesType ? reports::chosenSalesType(ComboKategori) : QString();
    if (!type.isEmpty()) {
        where += QStringLiteral(" and salesinfo.jenissales = ?");
        params << type;
    }
    DisplayGridLabaRugiItem(where, params);
}

void inventorylabarugiitem::writeTotals(const QString &where, const QVariantList &params)
{
    // The totals always read the normal price columns of every sales type.
    const auto r = db::rows(QStringLiteral("select sum(sales.qty * sales.itemprice) as totalharga, "
                                           "sum(sales.qty * sales.itemcost) as totalhpp from salesinfo, masteroutlet, "
                                           "sales where salesinfo.nofaktur = sales.nofaktur and salesinfo.outletid = "
                                           "masteroutlet.id") +
                                where,
                            params);
    // An empty result gives 0 for both sums.
    const double sales = r.isEmpty() ? 0 : db::money(r.first().value("totalharga").toDouble());
    const double cost = r.isEmpty() ? 0 : db::money(r.first().value("totalhpp").toDouble());
    totalhargaLabel->setText(core::formatRupiah(sales));
    totalhpp->setText(core::formatRupiah(cost));
    // For example, sales of 150000 and cost of 120000 show a profit of 30000.
    totallabaLabel->setText(core::formatRupiah(db::money(sales - cost)));
    // The percentage of the amounts as shown.
    const double shownSales = core::unformatRupiah(totalhargaLabel->text()).toDouble();
    const double shownCost = core::unformatRupiah(totalhpp->text()).toDouble();
    prosentaselabel->setText(plainPercent(reports::profitPercentage(shownSales, shownCost)));
}

void inventorylabarugiitem::DisplayTotalLabaRugi(const QDate &start, const QDate &end)
{
    // Both ends are bound as in listLines, with the end day included; no outlet or sales type is
    // applied to these totals.
    writeTotals(QStringLiteral(" and salesinfo.transdate >= ? and salesinfo.transdate < ? and sales.itemid = ?"),
                {db::date(start), db::date(end.addDays(1)), itemid->text().trimmed().toLongLong()});
}

void inventorylabarugiitem::DisplayTotalLabaRugiOutlet(const QDate &start, qint64 outletId)
{
    QString where;
    QVariantList params;
    // An invalid start leaves the range open; there is no end bound, so the totals run to the
    // latest sale.
    if (start.isValid()) {
        where += QStringLiteral(" and salesinfo.transdate >= ?");
        params << db::date(start);
    }
    where += QStringLiteral(" and sales.itemid = ?");
    params << itemid->text().trimmed().toLongLong();
    // Filters by the line's outlet, matching the grid's statement only when both outlets agree.
    if (outletId != 0) {
        where += QStringLiteral(" and sales.outletid = ?");
        params << outletId;
    }
    writeTotals(where, params);
}

void inventorylabarugiitem::showPreset(bool withSalesType)
{
    const ui::Period preset = m_period->chosen();
    const QDate start = preset.from;
    // In the order the filter is given the options.
    static const char *const names[] = {"Hari Ini", "1 Minggu", "1 Bulan", "3 Bulan"};
    // A negative option leaves the caption as it was.
    if (preset.option >= 0) FrameInfo->setTitle(QStringLiteral("Jangka Waktu : ") + QLatin1String(names[preset.option]));
    // An invalid end lists from the preset's start with no upper bound and filters the outlet by
    // the invoice.
    listLines(start, QDate(), withSalesType);
    DisplayTotalLabaRugiOutlet(start, reports::chosenOutletId(ComboOutlet, ComboOutletID));
}

void inventorylabarugiitem::Option_Click() { showPreset(true); }

void inventorylabarugiitem::ComboOutlet_Click()
{
    reports::followOutlet(ComboOutlet, ComboOutletID);
    showPreset(true);
    // The typed dates are emptied because the grid now shows the preset, not the typed range.
    emptyDates();
}

void inventorylabarugiitem::ComboKategori_Click()
{
    showPreset(true);
    emptyDates();
}

void inventorylabarugiitem::itemid_Change()
{
    const auto r = db::rows("select id, itemname, itemdesc from inventory where id = ?",
                            {itemid->text().trimmed().toLongLong()});
    {
        // Writing the id back must not load the item a second time.
        const QSignalBlocker quiet(itemid);
        itemid->setText(r.isEmpty() ? QStringLiteral("0") : r.first().value("id").toString());
    }
    itemname->setText(r.isEmpty() ? QString() : r.first().value("itemname").toString());
    itemdesc->setText(r.isEmpty() ? QString() : r.first().value("itemdesc").toString());
    // The lines leave out the sales type; the totals never use it.
    showPreset(false);
    emptyDates();
}

void inventorylabarugiitem::listRange(const ui::Period &p)
{
    const QDate start = p.from, end = p.to;
    listLines(start, end, true);
    DisplayTotalLabaRugi(start, end);
    // The caption uses the mask boxes' text as it stands, not the parsed dates.
    FrameInfo->setTitle(QStringLiteral("Periode : ") + startdatemask->text() + QStringLiteral(" s/d ") +
                        enddatemask->text());
}

void inventorylabarugiitem::clearTotals()
{
    totalhargaLabel->setText(QStringLiteral("0"));
    totalhpp->setText(QStringLiteral("0"));
    totallabaLabel->setText(QStringLiteral("0"));
    FrameInfo->setTitle(QString());
}

void inventorylabarugiitem::Check2_Click()
{
    const QString typed = passwdsu2->text();
    // Passes when findSupervisor returns above 0 for the typed user and password with
    // manageprivateinventory.
    const bool passed = core::findSupervisor(userprivate->text().trimmed(), typed, "manageprivateinventory") > 0;
    // The check mark follows the result of the check, not the click, and the totals frame and cost
    // columns follow it too.
    Check2->setChecked(passed);
    FrameInfo->setVisible(passed);
    showCostColumns(passed);
    if (!passed) ui::msgbox(QStringLiteral("Anda Tidak Mempunyai Akses"));
}

void inventorylabarugiitem::showCostColumns(bool shown)
{
    for (int c : kCostColumns) DataGrid1->setColumnHidden(c, !shown);
}

void inventorylabarugiitem::emptyDates()
{
    startdate->clear();
    enddate->clear();
    startdatemask->clear();
    enddatemask->clear();
}

void inventorylabarugiitem::findbtn_Click()
{
    if (auto *f = pickers::openFinder<findForm>(QStringLiteral("inventorylabarugiitem"), -1))
        f->chosen = {this, [this](qint64 id) { itemid->setText(QString::number(id)); }};
}

void inventorylabarugiitem::sdatebtn_Click() { pickers::openDatePicker(startdate, startdatemask); }

void inventorylabarugiitem::edatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }

// Only hides the window, so the item and period stay for the next time it is shown.
void inventorylabarugiitem::closebtn_Click() { hideForm(); }
