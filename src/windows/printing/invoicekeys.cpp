// Report keys of the sales invoices: for each of the fifteen layouts a key of
// the invoice list's current row and a key of the invoice just saved.
#include "core/identity.h"
#include "core/moneytext.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "printing/invoices.h"
#include "printing/reportkeys.h"
#include "printing/terbilang.h"


namespace printing {

namespace {

// The id printNota was last given; while it is 0, savedInvoiceNumber yields an empty number.
qint64 g_invoiceId = 0;

// %1 and %2 take the payment columns only for the receipts 5 and 6 outside preview, and are
// otherwise replaced by nothing; the lines come in the order they were stored.
const char *const kLines =
    "select salesinfo.transdate, %1salesinfo.nofaktur, inventory.itemdesc, sales.qty, sales.unit, "
    "sales.itemprice, (sales.qty * sales.itemprice) as totalharga, salesinfo.subtotal, salesinfo.discount, "
    "salesinfo.shippingcost, salesinfo.totalsales, %2salesinfo.statuspaid, salesinfo.notes, "
    "salesinfo.employee, customers.custcode, salesinfo.nama, salesinfo.outletid "
    "from salesinfo, sales, inventory, customers where salesinfo.nofaktur = sales.nofaktur and "
    "sales.itemid = inventory.id and salesinfo.customerid = customers.id and salesinfo.nofaktur = ? "
    "order by sales.id";

// Gives an empty string for an invalid or null value.
QString text(const QVariant &v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

ListInvoiceSource &listInvoiceSource()
{
    // A function-local static exists on first use, whatever order the registrations of other files
    // run in.
    static ListInvoiceSource source;
    return source;
}

// The invoice number of the invoice list's current row, read at every run;
// empty while no list gives one.
QString listInvoiceNumber()
{
    const ListInvoiceSource &source = listInvoiceSource();
    return source ? source() : QString();
}

QString savedInvoiceNumber()
{
    if (g_invoiceId == 0) return {};
    return text(db::scalar("select nofaktur from salesinfo where id = ?", {g_invoiceId}));
}

}  // namespace

bool setListInvoiceSource(ListInvoiceSource source)
{
    // Replaces any source set before; the return value lets a caller register it as a static
    // initialiser.
    listInvoiceSource() = std::move(source);
    return true;
}

const QStringList &notaLayouts()
{
    static const QStringList names = {"Format 1a", "Format 1b", "Format 1c", "Format 1d", "Format 2a",
                                      "Format 2b", "Format 2c", "Format 2d", "Format 3a", "Format 3b",
                                      "Format 3c", "Format 3d", "Format 4",  "Format 5",  "Format 6"};
    return names;
}

QString notaReport(const QString &layoutName)
{
    if (!notaLayouts().contains(layoutName)) return {};
    // mid(7) drops "Format " (seven characters): "Format 1a" gives "CRMemo1aReport".
    return QStringLiteral("CRMemo%1Report").arg(layoutName.mid(7));
}

QString notaKey(const QString &layoutName, bool saved)
{
    if (!notaLayouts().contains(layoutName)) return {};
    // "Format 4" gives "crmemo4" for the list's row and "crmemo4load" for the saved invoice.
    return QStringLiteral("crmemo") + layoutName.mid(7) + (saved ? QStringLiteral("load") : QString());
}

void printNota(qint64 invoiceId, const QString &key)
{
    // Checks the configured layout rather than the key's; when the setting names none of the
    // fifteen, nothing prints and the kept id is left as it was.
    if (!notaLayouts().contains(core::getSelectNota())) return;
    // Set before the window opens, because the key's run reads it only when the print window
    // becomes active.
    g_invoiceId = invoiceId;
    showPrintWindow(key);
}

qint64 notaInvoiceId() { return g_invoiceId; }

report::Report &runNota(const QString &layoutName, const QString &nofaktur, bool preview)
{
    const QString suffix = layoutName.mid(7);
    const bool receipt = suffix == QLatin1String("5") || suffix == QLatin1String("6");
    // In preview (the layout window's sample), the receipts leave out the payment columns and the
    // city.
    const bool withPayment = receipt && !preview;
    const QString sql = QString::fromLatin1(kLines)
                            .arg(withPayment ? QStringLiteral("salesinfo.timereceive, ") : QString(),
                                 withPayment ? QStringLiteral("salesinfo.payment, salesinfo.kembali, ") : QString());
    report::Report &r = bindLayout(notaReport(layoutName), sql, {nofaktur});
    const report::Rows &rows = r.data();
    // Layouts 3a to 3d carry the total in words, formatted with two decimals: a total of 150000 is
    // passed as "150000.00".
    if (suffix.startsWith('3')) {
        // No invoice, no amount: an empty line rather than another invoice's words.
        r.setText("TextTerbilang",
                  rows.isEmpty() ? QString()
                                 : QStringLiteral("( ") +
                                       getTerbilang(QString::number(rows.value(0, "totalsales").toDouble(), 'f', 2)) +
                                       QStringLiteral(" Rupiah )"));
    } else if (suffix == QLatin1String("4")) {
        // With no rows, outlet 0 and today's date are used.
        const qint64 outlet = rows.isEmpty() ? 0 : rows.value(0, "outletid").toLongLong();
        const QDate date = rows.isEmpty() ? QDate::currentDate() : db::toDate(rows.value(0, "transdate"));
        const QString city = text(db::scalar("select companycity from masteroutlet where id = ?", {outlet}));
        r.setText("TextPlaceDate", city + QStringLiteral(", ") + core::ddMmmYyyy(date));
    } else if (receipt) {
        // Receipts take the cashier's name from the first line's employee, or a blank one when
        // there are no rows.
        const QString employee = rows.isEmpty() ? QString() : text(rows.value(0, "employee"));
        r.setText("TextName", core::getCompanyInfo("compname"));
        r.setText("TextSlogan", core::getCompanyInfo("compslogan"));
        r.setText("TextAddress", core::getCompanyInfo("compaddress"));
        r.setText("TextPhone", core::getCompanyInfo("compphone"));
        if (!preview) r.setText("TextCity", core::getCompanyInfo("compcity"));
        r.setText("TextInfo", core::getDBProperty("Info Faktur"));
        r.setText("TextCashier", core::getDBProperty("Employee Invoice Caption") + QStringLiteral(": ") + employee);
    }
    return r;
}

}  // namespace printing

// Thirty keys, two per layout.
namespace {
// Runs during static initialisation; each run captures its layout name by value and reads the
// invoice number when the key is run, not when it is registered.
const bool kInvoiceKeys = [] {
    for (const QString &name : printing::notaLayouts()) {
        printing::registerReportKey(printing::notaKey(name, false), [name]() -> report::Report & {
            return printing::runNota(name, printing::listInvoiceNumber());
        });
        printing::registerReportKey(printing::notaKey(name, true), [name]() -> report::Report & {
            return printing::runNota(name, printing::savedInvoiceNumber());
        });
    }
    return true;
}();
}  // namespace
