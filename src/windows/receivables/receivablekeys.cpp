// Report keys of receivables and customers, the event code of their layouts,
// and the menu entries that open a print or a preset window.
#include "core/identity.h"
#include "core/moneytext.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "receivables/historyAR.h"
#include "receivables/historyuangmuka.h"
#include "receivables/prepaidpayment.h"

#include <QSqlRecord>

namespace {

// Whole-number fields (row numbers and counts) show no decimals.
void wholeNumbers(report::FormatEvent &ev, const QString &section, const QStringList &fields)
{
    // Only the named section is touched; fieldSetting 0 on each named field shows it without
    // decimals.
    if (ev.section() != section) return;
    for (const QString &f : fields) ev.object(f).fieldSetting = 0;
}

// Runs once during static initialization, so the four receipt layouts have their handlers before
// any report is printed.
const bool kFormats = [] {
    report::registerFormatHandler(QStringLiteral("CRBayarPiutangReport"), [](report::FormatEvent &ev) {
        wholeNumbers(ev, QStringLiteral("DetailSection1"), {QStringLiteral("FieldNo")});
        wholeNumbers(ev, QStringLiteral("GroupHeaderSection1"), {QStringLiteral("FieldCountG")});
    });
    // The three table layouts only number their detail rows.
    for (const char *layout : {"CRBayarPiutangTblReport", "CRBayarPiutangTblGroupTanggalReport",
                               "CRBayarPiutangTblGroupEmployeeReport"})
        report::registerFormatHandler(QLatin1String(layout), [](report::FormatEvent &ev) {
            wholeNumbers(ev, QStringLiteral("DetailSection1"), {QStringLiteral("FieldNo")});
        });
    return true;
}();

report::Report &receiptOfInvoice()
{
    // The invoice of the current receipt, read by its field name.
    auto *w = ui::loadedForm<historyAR>(QStringLiteral("historyAR"));
    // With no historyAR window loaded the number is empty; otherwise it is the nofaktur of the
    // grid's current row.
    const QString number = w ? ui::currentValue(w->DataGrid1, QStringLiteral("nofaktur")).toString() : QString();
    // Every payment of that one invoice, joined to the invoice and its customer, in the order the
    // payments were recorded.
    return printing::bindLayout(
        QStringLiteral("CRBayarPiutangReport"),
        "select receivepayment.transdate, receivepayment.nobukti, receivepayment.nofaktur, salesinfo.nonota, "
        "customers.custcode, salesinfo.nama, salesinfo.totalsales, salesinfo.total, receivepayment.payment, "
        "receivepayment.kembali, receivepayment.cash, receivepayment.transfer, receivepayment.transferdate, "
        "receivepayment.dp from receivepayment, salesinfo, customers where salesinfo.customerid = customers.id "
        "and salesinfo.nofaktur = receivepayment.nofaktur and receivepayment.nofaktur = ? order by receivepayment.id",
        {number});
}

report::Report &receiptList(const char *layout, const char *title, bool grouped)
{
    auto *w = ui::loadedForm<historyAR>(QStringLiteral("historyAR"));
    ui::Period range;
    // The period comes from historyAR's filter; without that window, range keeps the defaults of
    // ui::Period.
    if (w) w->periodFilter()->range(&range);
    const QDate from = range.from, to = range.to;
    // Grouped layouts also take the invoice date as receivedate and the employee2 field.
    const QString columns =
        grouped ? QStringLiteral("salesinfo.tglfaktur as receivedate, customers.custcode, salesinfo.nama, salesinfo.alamat, "
                                 "salesinfo.notelp, salesinfo.totalsales, receivepayment.total, receivepayment.employee2, ")
                : QStringLiteral("customers.custcode, salesinfo.nama, salesinfo.alamat, salesinfo.notelp, "
                                 "salesinfo.totalsales, receivepayment.total, ");
    // The period's receipts first, each with its invoice: never every
    // invoice an outlet ever made.
    report::Report &r = printing::bindLayout(
        QLatin1String(layout),
        "select receivepayment.transdate, receivepayment.nobukti, receivepayment.nofaktur, salesinfo.nonota, " +
            columns +
            "masteroutlet.mastername, receivepayment.notespayment from receivepayment cross join salesinfo cross join "
            "customers cross join masteroutlet where salesinfo.customerid = customers.id and "
            "salesinfo.nofaktur = receivepayment.nofaktur "
            "and salesinfo.outletid = masteroutlet.id and receivepayment.transdate >= ? and receivepayment.transdate <= ? "
            "order by receivepayment.id",
        {db::date(from), db::date(to)});
    // Text1 holds the business name, Text2 the title and Text3 the period.
    r.setText(QStringLiteral("Text1"), core::getNamaUsaha());
    r.setText(QStringLiteral("Text2"), QLatin1String(title));
    r.setText(QStringLiteral("Text3"), "Periode : " + core::ddMmmYyyy(from) + " - " + core::ddMmmYyyy(to));
    // Grouped layouts show FieldNo without decimals, the flat one FieldCount.
    r.object(grouped ? QStringLiteral("FieldNo") : QStringLiteral("FieldCount")).fieldSetting = 0;
    return r;
}

report::Report &depositReceipt(qint64 id)
{
    // One deposit row joined with all of its customer's fields.
    const QString sql = QStringLiteral(
        "select customers.*, credithistory.* from customers, credithistory "
        "where customers.id = credithistory.customerid and credithistory.id = ?");
    report::Report &r = printing::bindLayout(QStringLiteral("CRPrepaidReport"), sql, {id});
    // Four outlet texts, empty by default, so the header texts print blank when the deposit or its
    // outlet is not found.
    QStringList texts(4);
    if (!r.data().isEmpty()) {
        // The outlet is the one named by the first bound row's outletid; its four columns fill
        // Text1 to Text4 in select order.
        const auto outlet = db::rows("select mastername, companyslogan, companyaddress, companyphone from masteroutlet "
                                     "where id = ?",
                                     {r.data().value(0, QStringLiteral("outletid"))});
        if (!outlet.isEmpty())
            for (int i = 0; i < 4; ++i) texts[i] = outlet.first().value(i).toString();
    }
    for (int i = 0; i < 4; ++i) r.setText(QStringLiteral("Text%1").arg(i + 1), texts[i]);
    return r;
}

report::Report &customerList(const char *layout, const char *title, const char *order)
{
    // The order clause is appended as given; both callers pass fixed column lists.
    report::Report &r = printing::bindLayout(
        QLatin1String(layout), QStringLiteral("select customers.*, masteroutlet.mastername from customers, masteroutlet "
                                              "where customers.outletid = masteroutlet.id order by ") +
                                   QLatin1String(order));
    r.setText(QStringLiteral("Text2"), QLatin1String(title));
    // Only the title is set; the other header texts are blanked.
    for (const char *t : {"Text1", "Text3", "Text4"}) r.setText(QLatin1String(t), QString());
    return r;
}

}  // namespace

NORV_REGISTER_REPORT_KEY("crbayarpiutang", []() -> report::Report & { return receiptOfInvoice(); })
NORV_REGISTER_REPORT_KEY("crhistoryarpayment", []() -> report::Report & {
    // Flat list of the period's receipts.
    return receiptList("CRBayarPiutangTblReport", "Laporan Pembayaran Piutang", false);
})
NORV_REGISTER_REPORT_KEY("crhistoryarpaymentgrouptanggal", []() -> report::Report & {
    // Same receipts in the grouped layout, with receivedate among the fields.
    return receiptList("CRBayarPiutangTblGroupTanggalReport", "Laporan Pembayaran Piutang Group Tanggal", true);
})
NORV_REGISTER_REPORT_KEY("crhistoryarpaymentgroupemployee", []() -> report::Report & {
    // Same receipts in the grouped layout, with employee2 among the fields.
    return receiptList("CRBayarPiutangTblGroupEmployeeReport", "Laporan Pembayaran Piutang Group Kasir", true);
})
// The deposit this workstation has just saved, not whatever row is newest.
NORV_REGISTER_REPORT_KEY("crprepaidload", []() -> report::Report & {
    // Before this process has saved any deposit, the id is 0.
    return depositReceipt(receivables::lastSavedDeposit());
})
NORV_REGISTER_REPORT_KEY("crprepaid", []() -> report::Report & {
    auto *w = ui::loadedForm<historyuangmuka>(QStringLiteral("historyuangmuka"));
    // The deposit selected in the historyuangmuka grid, or 0 when that window is not loaded.
    return depositReceipt(w ? ui::currentValue(w->DataGrid1, QStringLiteral("id")).toLongLong() : 0);
})
NORV_REGISTER_REPORT_KEY("crcustomer", []() -> report::Report & {
    // Customers ordered by code, then id.
    return customerList("CRCustomerReport", "Daftar Customer", "customers.custcode, customers.id");
})
NORV_REGISTER_REPORT_KEY("crcustomergroupoutlet", []() -> report::Report & {
    // Customers ordered by outlet name, customer name, then id.
    return customerList("CRCustomerOutletReport", "Daftar Customer Group Outlet",
                        "masteroutlet.mastername, customers.custname, customers.id");
})

NORV_REGISTER_ENTRY("lapcustomershort", [] { printing::showPrintWindow(QStringLiteral("crcustomer")); })
