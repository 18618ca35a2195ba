/*
 * Purchase order lines are listed with their vendor, item, cost and outlet, filtered by a period,
 * a search text or an outlet. The PeriodListForm base drives the period options and date range and
 * asks listSql for the statement. A chosen period also refreshes the sum label through
 * DisplayTotalPoDetail. The search text and the outlet combo rebind the grid with statements of
 * their own. Outlet names and ids sit in two parallel combos whose indexes match.
 */
#include "purchasing/PoDetail.h"

#include "core/moneytext.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QSqlRecord>

NORV_REGISTER_WINDOW(PoDetail)
NORV_REGISTER_ENTRY("potabeldetailshort", [] {
    // Opens the window with Option3 checked, the third entry of the days below (30).
    if (auto *w = dynamic_cast<PoDetail *>(ui::openWindow(QStringLiteral("PoDetail")))) w->Option3->setChecked(true);
})

namespace {

// cost is repeated as cost2 to cost4 and vendorcode as kategori, so the select gives exactly the
// sixteen grid columns set up below.
const QString kRow = QStringLiteral(
    "select po.transdate, po.ponumber, po.nomemo, vendor.vendorcode, vendor.vendorname, "
    "vendor.vendorcode as kategori, inventory.itemname, inventory.itemdesc, poitems.qty, poitems.unit, poitems.cost, "
    "(poitems.qty * poitems.cost) as totalharga, poitems.cost as cost2, poitems.cost as cost3, "
    "poitems.cost as cost4, masteroutlet.mastername "
    "from po, vendor, masteroutlet, inventory, poitems where po.vendorid = vendor.id "
    "and po.ponumber = poitems.ponumber and poitems.itemid = inventory.id and po.outletid = masteroutlet.id");
const QString kPoDetailOrder = QStringLiteral(" order by po.transdate desc, poitems.id desc");

}  // namespace

PoDetail::PoDetail(QWidget *parent) : PeriodListForm(parent)
{
    setupUi(this);
    Setup s;
    s.grid = DataGrid1;
    s.options = {Option1, Option2, Option3, Option4, Option5, Option6};
    // Parallel to the options: Option1 is 7 days and Option6 is 360.
    s.days = {7, 14, 30, 90, 180, 360};
    s.start = startdate;
    s.end = enddate;
    s.startMask = startdatemask;
    s.endMask = enddatemask;
    s.sdatebtn = sdatebtn;
    s.edatebtn = edatebtn;
    s.filterbtn = Filterbtn;
    s.clearbtn = clearbtn;
    s.closebtn = recclosebtn;
    // One entry per selected column of kRow, in order; width 0 with false hides a column.
    s.columns = {{"Tanggal", 1000},     {"No. PO", 1500},     {"nomemo", 0, false}, {"Kode Supplier", 1300},
                 {"Nama Cust.", 1800},  {"Kategori", 0, false}, {"Kode Barang", 1400}, {"Nama Barang", 2400},
                 {"Qty", 600},          {"Unit", 700},        {"Harga Satuan", 1400}, {"Total Harga", 1500},
                 {"cost", 0, false},    {"cost", 0, false},   {"cost", 0, false},   {"Outlet", 0, false}};
    s.dateColumns = {0};
    s.datePattern = QStringLiteral("dd-MMM-yy");
    // Unit cost and line total.
    s.moneyColumns = {10, 11};
    setupList(s);
    // An option or a range lists and totals the same dates.
    connect(periodFilter(), &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        DisplayTotalPoDetail(p.from, p.to);
        totalhargaLabel->show();
    });
    on(SearchText, &QLineEdit::textChanged, &PoDetail::SearchText_Change);
    onDo(ComboOutlet, &QComboBox::currentIndexChanged, [this] { ComboOutlet_Click(); });
}

void PoDetail::Form_Load()
{
    Category->setCurrentIndex(0);
    // Blocks signals until the end of the load, so neither filling nor preselecting triggers
    // ComboOutlet_Click.
    const QSignalBlocker block(ComboOutlet);
    // Index 0 means all outlets, with id -1; the outlets follow from index 1 in id order, and both
    // combos stay in step.
    ComboOutlet->addItem(QStringLiteral("<< SEMUA >>"));
    ComboOutletID->addItem(QStringLiteral("-1"));
    for (const QSqlRecord &r : db::rows("select id, mastername from masteroutlet order by id")) {
        ComboOutlet->addItem(r.value("mastername").toString());
        ComboOutletID->addItem(r.value("id").toString());
    }
    const auto active = db::rows("select id, mastername from masteroutlet where defaultaktif = -1 order by id");
    if (!active.isEmpty()) {
        ComboOutlet->setCurrentIndex(ComboOutlet->findText(active.first().value("mastername").toString()));
        ComboOutletID->setCurrentIndex(ComboOutletID->findText(active.first().value("id").toString()));
    }
}

QString PoDetail::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    // The start is always bound; the end only when valid, which leaves the range open above.
    QString sql = kRow + " and po.transdate >= ?";
    params << db::date(from);
    if (to.isValid()) {
        sql += " and po.transdate <= ?";
        params << db::date(to);
    }
    return sql + kPoDetailOrder;
}

void PoDetail::DisplayTotalPoDetail(const QDate &start, const QDate &end)
{
    // Like the period list, the sum has no outlet condition.
    QString sql = QStringLiteral("select sum(poitems.qty * poitems.cost) as totalharga from po, masteroutlet, poitems "
                                 "where po.ponumber = poitems.ponumber and po.outletid = masteroutlet.id "
                                 "and po.transdate >= ?");
    QVariantList params{db::date(start)};
    if (end.isValid()) {
        sql += " and po.transdate <= ?";
        params << db::date(end);
    }
    const QVariant sum = db::scalar(sql, params);
    // A period without lines gives a NULL sum, which is shown as 0.
    totalhargaLabel->setText(core::formatRupiah(sum.isValid() && !sum.isNull() ? sum.toDouble() : 0.0));
}

void PoDetail::SearchText_Change()
{
    static const char *const columns[] = {"po.ponumber", "vendor.vendorcode", "vendor.vendorname",
                                          "inventory.itemname"};
    // The category index picks the searched column; with no choice (-1) it falls back to the PO
    // number. The search ignores the period and the outlet.
    const int at = pickers::chosenEntry(Category);
    bind(kRow + " and " + QLatin1String(columns[at < 0 ? 0 : at]) + " like ?" + kPoDetailOrder,
         {pickers::containsPattern(SearchText->text())});
    // The period's total no longer matches the list.
    totalhargaLabel->hide();
}

void PoDetail::ComboOutlet_Click()
{
    const int at = ComboOutlet->currentIndex();
    // Keeps the id combo on the same index as the name combo.
    ComboOutletID->setCurrentIndex(at);
    QVariantList params;
    QString sql = kRow;
    // Only the chosen period's start bounds this list.
    if (const QDate from = periodFilter()->chosen().from; from.isValid()) {
        sql += " and po.transdate >= ?";
        params << db::date(from);
    }
    // Index 0 is all outlets, so no outlet condition is added.
    if (at > 0) {
        sql += " and po.outletid = ?";
        params << ComboOutletID->itemText(at).toLongLong();
    }
    bind(sql + kPoDetailOrder, params);
}
