/*
 * Lists purchases over a period, a date range or a text search, in one of two modes kept in the
 * viewmode box: "po" lists every purchase, and any other text lists only those with paymentstatus
 * 0. The menu entries open the window through openInMode. Period and range listings come from
 * listSql, while SearchText_Change binds its own statement; both end with tail, so the mode filter
 * and the order apply either way. bayarbtn_Click rereads the chosen purchase with its supplier,
 * fills a payment window and its item grid, and printfaturbtn_Click prints the purchase through
 * the crpo key.
 */
#include "purchasing/po.h"

#include "core/inoutlines.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "ledger/ledger.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "purchasing/payment.h"
#include "purchasing/polists.h"

#include <QSqlRecord>

NORV_REGISTER_WINDOW(po)

namespace {

// The row in the grid's column order; columns the row lacks stay empty.
const QString kPoRow = QStringLiteral(
    "select po.id, po.transdate, po.ponumber, po.transdatevendor, po.ponumbervendor, po.orderer, vendor.vendorcode, "
    "vendor.vendorname, vendor.vendorname as nama, po.subtotalpurchase, po.discount, po.shippingcost, "
    "po.totalpurchase, '' as payment, '' as kembali, po.total, (po.totalpurchase - po.total) as sisa, "
    "po.paymentstatus, po.notes, po.notes as outlet, po.notes as kategori");

}  // namespace

// Both menu entries open the same window and differ only in the mode text.
NORV_REGISTER_ENTRY("potabelshort", [] { po::openInMode(QStringLiteral("po")); })
NORV_REGISTER_ENTRY("hutangtableshort", [] { po::openInMode(QStringLiteral("hutang")); })

po::po(QWidget *parent) : PeriodListForm(parent)
{
    setupUi(this);
    Setup s;
    s.grid = DataGrid1;
    s.options = {Option1, Option2, Option3, Option4, Option5, Option6};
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
    // Columns with width 0 and false stay hidden but keep the positions of kPoRow's blank and
    // repeated fields.
    s.columns = {{"id", 0, false},           {"Tgl PO", 1000},          {"No PO", 1500},
                 {"Tgl Nota Supplier", 1300}, {"No. PO Supplier", 1400}, {"Orderer", 1000},
                 {"Kode Supplier", 1300},     {"Nama Supplier", 2000},   {"Nama", 0, false},
                 {"Sub Total", 1300},         {"Discount", 1100},        {"Ongkos Kirim", 1200},
                 {"Total Pembelian", 1400},   {"Bayar", 0, false},       {"Kembali", 0, false},
                 {"Dibayar", 1300},           {"Sisa", 1300},            {"Lunas ?", 1100},
                 {"Keterangan", 2000},        {"Outlet", 0, false},      {"Kategori", 0, false}};
    s.dateColumns = {1, 3};
    s.datePattern = QStringLiteral("dd MMM yy");
    // The indices follow kPoRow's order: subtotal, discount, shipping cost, total purchase, paid
    // and remaining.
    s.moneyColumns = {9, 10, 11, 12, 15, 16};
    setupList(s);
    // Column 17 is po.paymentstatus, shown as "Lunas" or "Belum Lunas" rather than as a number.
    DataGrid1->setItemDelegateForColumn(17, new purchasing::PaidDelegate(DataGrid1));
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
    on(SearchText, &QLineEdit::textChanged, &po::SearchText_Change);
    on(bayarbtn, &QPushButton::clicked, &po::bayarbtn_Click);
    on(printfaturbtn, &QPushButton::clicked, &po::printfaturbtn_Click);
}

void po::Form_Load() { Category->setCurrentIndex(0); }

po *po::openInMode(const QString &mode)
{
    // A null result or a window of another type gives nullptr, and nothing is set.
    auto *w = dynamic_cast<po *>(ui::openWindow(QStringLiteral("po")));
    if (!w) return nullptr;
    // The mode is set before Option3 is ticked, so any listing the tick starts already applies the
    // right filter.
    w->viewmode->setText(mode);
    w->Option3->setChecked(true);
    // Only "po" mode shows Framesales; every other mode shows Framepiutang instead.
    const bool purchases = mode == QLatin1String("po");
    w->Framesales->setVisible(purchases);
    w->Framepiutang->setVisible(!purchases);
    return w;
}

QString po::tail() const
{
    // Payables mode keeps only unpaid purchases. Both modes list the newest id first.
    return payablesMode() ? QStringLiteral(" and po.paymentstatus = 0 order by po.id desc")
                          : QStringLiteral(" order by po.id desc");
}

QString po::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    // The start date is always bound. The end date is bound only when valid, which leaves the
    // range open-ended.
    QString sql = kPoRow + purchasing::kPoFrom + " and po.transdate >= ?";
    params << db::date(from);
    if (to.isValid()) {
        sql += " and po.transdate <= ?";
        params << db::date(to);
    }
    return sql + tail();
}

void po::SearchText_Change()
{
    // The Category entry picks the searched column by position: entry 3 searches
    // vendor.vendorname, and no choice (-1) falls back to po.ponumber.
    static const char *const columns[] = {"po.ponumber", "po.nomemo", "vendor.vendorcode", "vendor.vendorname"};
    const int at = pickers::chosenEntry(Category);
    // A search ignores the date period and spans every purchase that the mode allows.
    bind(kPoRow + purchasing::kPoFrom + " and " + QLatin1String(columns[at < 0 ? 0 : at]) + " like ?" + tail(),
         {pickers::containsPattern(SearchText->text())});
}

void po::DisplayGridPOItems(const QString &poNumber)
{
    // The grid is filled only when a payment window is loaded; bayarbtn_Click opens one first.
    auto *w = ui::loadedForm<payment>(QStringLiteral("payment"));
    if (!w) return;
    ui::bindGrid(w->DataGrid2,
                 "select inventory.itemdesc, poitems.qty, poitems.unit, poitems.cost as itemprice, "
                 "(poitems.qty * poitems.cost) as totalharga, po.notes "
                 "from po, vendor, poitems, inventory where po.vendorid = vendor.id and po.ponumber = poitems.ponumber "
                 "and poitems.itemid = inventory.id and po.ponumber = ? order by poitems.id",
                 {poNumber.trimmed()},
                 {{"Nama Barang", 3600}, {"Qy", 600}, {"Unit", 800}, {"Harga", 1500}, {"Total Harga", 1600},
                  {"Keterangan", 0, false}});
    // One delegate, parented to the grid, serves both the price column and the line-total column.
    auto *money = new ui::RightMoneyDelegate(w->DataGrid2);
    w->DataGrid2->setItemDelegateForColumn(3, money);
    w->DataGrid2->setItemDelegateForColumn(4, money);
}

void po::bayarbtn_Click()
{
    // Refuses when no row is chosen, and also when the chosen purchase is already paid (status not
    // 0).
    if (ui::currentRow(DataGrid1) < 0) return ui::msgbox("Data Kosong");
    if (ui::currentValue(DataGrid1, "paymentstatus").toLongLong() != 0) return ui::msgbox("Piutang ini sudah LUNAS");
    const QString number = ui::currentValue(DataGrid1, "ponumber").toString().trimmed();
    // The purchase and its supplier are read again by number, so the payment window gets stored
    // totals rather than the grid's cells.
    const auto found = db::rows(
        "select po.transdate, po.ponumber, po.nomemo, po.vendorid, vendor.vendorcode, vendor.vendorname, "
        "vendor.address, vendor.phone, vendor.vendorcredit, po.subtotalpurchase, po.shippingcost, po.totalpurchase, "
        "po.total from po, vendor where po.vendorid = vendor.id and po.ponumber = ?",
        {number});
    if (found.isEmpty()) return;
    const QSqlRecord &r = found.first();
    auto *w = dynamic_cast<payment *>(ui::openWindow(QStringLiteral("payment")));
    if (!w) return;
    // A null field becomes empty text.
    auto text = [&r](const char *f) { return r.value(f).isNull() ? QString() : r.value(f).toString(); };
    const QString today = core::dateValueText(ledger::today());
    w->nobuktiBayar->setText(core::createNomorDokumen(QStringLiteral("payment"), today));
    w->nofaktur->setText(text("ponumber"));
    w->nonota->setText(text("nomemo"));
    w->orderdate->setText(core::formatTanggalMask(core::dateValueText(db::toDate(r.value("transdate")))));
    w->custid->setText(text("vendorid"));
    w->custcode->setText(text("vendorcode"));
    w->custname->setText(text("vendorname"));
    w->custaddress->setText(text("address"));
    w->custphone->setText(text("phone"));
    // A null or negative deposit shows as 0. A positive one ticks CheckDP and unticks Checkcash,
    // and each tick runs its handler only when the box's state actually changes.
    const double deposit = r.value("vendorcredit").isNull() ? 0.0 : r.value("vendorcredit").toDouble();
    w->saldodp->setText(core::formatRupiah(deposit > 0 ? deposit : 0.0));
    if (deposit > 0) {
        ui::msgbox("Ada Uang Muka Yang Sudah Diberikan Ke " + text("vendorcode") +
                   " Sebesar : " + core::formatRupiah(deposit));
        w->CheckDP->setChecked(true);
        w->Checkcash->setChecked(false);
    }
    const double grand = r.value("totalpurchase").toDouble();
    const double paid = r.value("total").toDouble();
    w->subtotal->setText(core::formatRupiah(r.value("subtotalpurchase").toDouble()));
    w->shippingcost->setText(core::formatRupiah(r.value("shippingcost").toDouble()));
    w->GrandTotal->setText(core::formatRupiah(grand));
    w->Total->setText(core::formatRupiah(paid));
    // sisa shows the remaining debt formatted; sisahidden keeps the same rounded value as a plain
    // number for the payment's checks. For example, 1,000,000 minus 400,000 gives 600000.
    w->sisa->setText(core::formatRupiah(db::money(grand - paid)));
    w->sisahidden->setText(core::numberText(db::money(grand - paid)));
    // Setting the payment date fires orderdatePay_Change, which rebuilds the voucher number from
    // that same date.
    w->orderdatePay->setText(today);
    w->orderdatePaymask->setText(core::formatTanggalMask(today));
    DisplayGridPOItems(number);
}

void po::printfaturbtn_Click()
{
    // Without a current row there is no purchase for crpo to print.
    if (ui::currentRow(DataGrid1) < 0) return ui::msgbox("Data Kosong!");
    printing::showPrintWindow(QStringLiteral("crpo"));
}
