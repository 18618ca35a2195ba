/*
 * A payment history list of supplier payments, joined to their purchase and supplier, over a
 * chosen period or date range. The period list base does the grid, options and filtering, asking
 * listSql for the query. Choosing a period option also sums the cash, transfer, down-payment and
 * total columns of the payment table from that option's start through today.
 */
#include "purchasing/historyAP.h"

#include "core/moneytext.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

#include <QSqlRecord>

NORV_REGISTER_WINDOW(historyAP)
NORV_REGISTER_ENTRY("historyapshort", [] {
    // This entry opens the list on the third option, which is 30 days in the days list below.
    if (auto *w = dynamic_cast<historyAP *>(ui::openWindow(QStringLiteral("historyAP")))) w->Option3->setChecked(true);
})

historyAP::historyAP(QWidget *parent) : PeriodListForm(parent)
{
    setupUi(this);
    Setup s;
    s.grid = DataGrid1;
    s.options = {Option1, Option2, Option3, Option4, Option5, Option6};
    // Each day count pairs by position with the option above it.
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
    s.columns = {{"Tgl Pembayaran", 1100}, {"No Bukti", 1500},         {"No PO", 1500},   {"Tanggal PO", 1100},
                 {"nonota", 0, false},     {"nonota", 0, false},       {"nonota", 0, false}, {"nonota", 0, false},
                 {"Kode Supplier", 1300},  {"Nama Supplier", 2000},    {"Grand Total PO", 1400}, {"Cash", 1300},
                 {"Jml Transfer", 1300},   {"Uang Muka Yg Sudah Diberikan", 2300}};
    s.dateColumns = {0, 3};
    s.datePattern = QStringLiteral("dd MMM yy");
    s.moneyColumns = {10, 11, 12, 13};
    setupList(s);
    // The totals run from the option's start date through today, not through the period's end.
    connect(periodFilter(), &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        if (p.option < 0) return;  // a range keeps the totals shown
        periode->setText(QStringLiteral("Periode : ") + m_list.options[p.option]->text());
        DisplayTotalHistoryAP(p.from, ledger::today());
    });
    on(printbtn, &QPushButton::clicked, &historyAP::printbtn_Click);
}

QString historyAP::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    QString sql = QStringLiteral(
        "select payment.transdate, payment.nobukti, payment.ponumber, po.transdate as podate, '' as nomemo, "
        "'' as nomemo2, '' as nomemo3, '' as nomemo4, vendor.vendorcode, vendor.vendorname, po.totalpurchase, "
        "payment.cash, payment.transfer, payment.dp, payment.total "
        "from payment, po, vendor where po.vendorid = vendor.id and po.ponumber = payment.ponumber");
    // The start date is always bound. With an end date, the range is inclusive on both ends;
    // without one, only payments strictly after the start are listed.
    params << db::date(from);
    if (to.isValid()) {
        sql += " and payment.transdate >= ? and payment.transdate <= ?";
        params << db::date(to);
    } else {
        sql += " and payment.transdate > ?";
    }
    return sql + " order by payment.id desc";
}

void historyAP::DisplayTotalHistoryAP(const QDate &start, const QDate &end)
{
    // The sums read the payment table alone, over an inclusive range. A sum over no rows is null
    // and shows as 0.
    const auto sums = db::rows("select sum(cash) as cash, sum(transfer) as transfer, sum(dp) as dp, "
                               "sum(total) as payment from payment where transdate >= ? and transdate <= ?",
                               {db::date(start), db::date(end)});
    auto sum = [&sums](const char *f) {
        return sums.isEmpty() || sums.first().value(f).isNull() ? 0.0 : sums.first().value(f).toDouble();
    };
    cash->setText(core::formatRupiah(sum("cash")));
    transfer->setText(core::formatRupiah(sum("transfer")));
    dp->setText(core::formatRupiah(sum("dp")));
    Total->setText(core::formatRupiah(sum("payment")));
}

void historyAP::printbtn_Click()
{
    // Printing needs a current row in the list.
    if (ui::currentRow(DataGrid1) < 0) return ui::msgbox("Data Kosong!");
    printing::showPrintWindow(QStringLiteral("crbayarhutang"));
}
