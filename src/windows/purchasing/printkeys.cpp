// Report keys of purchasing and payables: the purchase order (just saved or
// chosen in the list), the payment voucher of a purchase, the supplier
// deposit receipt (just saved or chosen in the recap) and the supplier table.
#include "purchasing/printkeys.h"

#include "core/identity.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "purchasing/historyAP.h"
#include "purchasing/historyuangmukavendor.h"
#include "purchasing/po.h"

#include <QSqlRecord>

namespace purchasing {

namespace {

// printSavedPurchase and printSavedDeposit set these before the print window opens. The load keys
// read them on every build, so a reprint shows the same row; both stay 0 until set.
qint64 g_purchaseId = 0;
qint64 g_depositId = 0;

// A field of the current row of a loaded list's grid; empty without one.
template <class List>
QString currentOf(const char *window, const char *field)
{
    // A window that is not loaded, or one without a current row, gives empty text.
    auto *w = ui::loadedForm<List>(QLatin1String(window));
    if (!w || ui::currentRow(w->DataGrid1) < 0) return QString();
    return ui::currentValue(w->DataGrid1, QLatin1String(field)).toString();
}

report::Report &purchaseOrder(const QString &number)
{
    // The report has one row per purchase line, in poitems order. The inner joins mean that a
    // purchase with no lines, or an empty number, gives no rows.
    return printing::bindLayout(
        "CRPOReport",
        "select po.transdate, po.ponumber, po.nomemo, po.orderer, po.notes, vendor.vendorcode, vendor.vendorname, "
        "po.subtotalpurchase, po.discount, po.shippingcost, po.totalpurchase, po.total, "
        "(po.totalpurchase - po.total) as sisa, po.paymentstatus, poitems.qty, poitems.cost, poitems.unit, "
        "inventory.itemname, inventory.itemdesc, inventory.type, inventory.jenis as category "
        "from po, vendor, poitems, inventory where po.vendorid = vendor.id and po.ponumber = poitems.ponumber "
        "and poitems.itemid = inventory.id and po.ponumber = ? order by poitems.id",
        {number.trimmed()});
}

report::Report &depositReceipt(qint64 id)
{
    report::Report &r = printing::bindLayout(
        "CRVendorCreditReport",
        "select vendor.*, vendorcredithistory.* from vendor, vendorcredithistory "
        "where vendor.id = vendorcredithistory.vendorid and vendorcredithistory.id = ?",
        {id});
    // The company header comes from the active masteroutlet row with the lowest id. With no such
    // row, Text1 to Text4 are left blank.
    const auto outlet = db::rows("select mastername, companyslogan, companyaddress, companyphone from masteroutlet "
                                 "where defaultaktif = -1 order by id");
    const char *fields[] = {"mastername", "companyslogan", "companyaddress", "companyphone"};
    // Each field fills the text object at the same position, Text1 to Text4.
    for (int i = 0; i < 4; ++i) {
        const QVariant v = outlet.isEmpty() ? QVariant() : outlet.first().value(fields[i]);
        r.setText(QStringLiteral("Text%1").arg(i + 1), v.isNull() ? QString() : v.toString());
    }
    return r;
}

// Whole rupiah on the fields the layouts' event code names.
void wholeRupiah(report::FormatEvent &ev, std::initializer_list<const char *> fields)
{
    for (const char *f : fields) ev.object(QLatin1String(f)).fieldSetting = 0;
}

}  // namespace

void printSavedPurchase(qint64 poId)
{
    g_purchaseId = poId;
    printing::showPrintWindow(QStringLiteral("crpoload"));
}
qint64 savedPurchaseId() { return g_purchaseId; }

void printSavedDeposit(qint64 depositId)
{
    g_depositId = depositId;
    printing::showPrintWindow(QStringLiteral("crvendorcreditload"), false);
}
qint64 savedDepositId() { return g_depositId; }

}  // namespace purchasing

NORV_REGISTER_REPORT_KEY("crpoload", []() -> report::Report & {
    // An id with no purchase gives an invalid value and an empty number, so the report has no
    // rows.
    const QVariant number = db::scalar("select ponumber from po where id = ?", {purchasing::savedPurchaseId()});
    return purchasing::purchaseOrder(number.isValid() ? number.toString() : QString());
})
NORV_REGISTER_REPORT_KEY("crpo", []() -> report::Report & {
    // Prints the purchase chosen in the po list window, whatever its mode.
    return purchasing::purchaseOrder(purchasing::currentOf<po>("po", "ponumber"));
})
NORV_REGISTER_REPORT_KEY("crbayarhutang", []() -> report::Report & {
    // Lists every payment of the purchase chosen in historyAP, in the order they were saved
    // (payment.id).
    return printing::bindLayout(
        "CRBayarHutangReport",
        "select po.transdate as podate, payment.transdate, payment.nobukti, payment.ponumber, vendor.vendorcode, "
        "vendor.vendorname, po.totalpurchase, payment.total, payment.cash, payment.transfer, payment.dp "
        "from payment, po, vendor where po.vendorid = vendor.id and po.ponumber = payment.ponumber "
        "and payment.ponumber = ? order by payment.id",
        {purchasing::currentOf<historyAP>("historyAP", "ponumber")});
})
NORV_REGISTER_REPORT_KEY("crvendorcreditload", []() -> report::Report & {
    return purchasing::depositReceipt(purchasing::savedDepositId());
})
NORV_REGISTER_REPORT_KEY("crvendorcredit", []() -> report::Report & {
    // Without a current row the empty id converts to 0.
    return purchasing::depositReceipt(
        purchasing::currentOf<historyuangmukavendor>("historyuangmukavendor", "id").toLongLong());
})
NORV_REGISTER_REPORT_KEY("crvendor", []() -> report::Report & {
    // The supplier table covers every supplier ordered by code; its third header line is left
    // blank.
    report::Report &r = printing::bindLayout("CRVendorReport", "select * from vendor order by vendorcode, id");
    r.setText("Text1", core::getNamaUsaha());
    r.setText("Text2", QStringLiteral("Daftar Supplier"));
    r.setText("Text3", QString());
    return r;
})
NORV_REGISTER_ENTRY("lapvendorshort", [] { printing::showPrintWindow(QStringLiteral("crvendor")); })

namespace {
// Registration runs during static initialisation; the bool is kept only so the call runs.
[[maybe_unused]] const bool g_poFooter = report::registerFormatHandler(
    QStringLiteral("CRPOReport"), [](report::FormatEvent &ev) {
        if (ev.section() == QLatin1String("ReportFooterSection1"))
            purchasing::wholeRupiah(ev, {"FieldSubTotal", "FieldDiscount", "FieldShipping", "FieldGrandTotal"});
    });
[[maybe_unused]] const bool g_poLine = report::registerFormula(
    QStringLiteral("CRPOReport"), QStringLiteral("lineTotal"), [](const report::Rows &rows, int row) {
        // For example, qty 3 at a cost of 12,500 gives 37,500 for the line.
        return QVariant(rows.value(row, "qty").toDouble() * rows.value(row, "cost").toDouble());
    });
[[maybe_unused]] const bool g_payment = report::registerFormatHandler(
    QStringLiteral("CRBayarHutangReport"), [](report::FormatEvent &ev) {
        // Detail rows and the group header each round their own payment and total fields to whole
        // rupiah.
        if (ev.section() == QLatin1String("DetailSection1"))
            purchasing::wholeRupiah(ev, {"FieldPay3", "FieldPay4", "FieldPay5"});
        else if (ev.section() == QLatin1String("GroupHeaderSection1"))
            purchasing::wholeRupiah(ev, {"FieldGrandTotal", "Field2"});
    });
}  // namespace
