/*
 * Lists one customer's sales invoices for a period back from today or for a typed date range. A
 * customer arrives through custid, typed or picked in the finder; custid_Change fills the labels
 * and ticks the 30-day option anew, and the period filter's choice then calls bindInvoices.
 * Form_Load reads the price setting once into m_normal. That value picks the normal or the "x"
 * subtotal and grand-total columns and decides whether the paid and left-to-pay columns show.
 */
#include "receivables/CustomerDetail.h"

#include "core/settings.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "pickers/finder.h"
#include "pickers/partnerfinders.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "receivables/rcvwidgets.h"

#include <QSignalBlocker>
#include <QSqlRecord>
#include <QStyledItemDelegate>

NORV_REGISTER_WINDOW(CustomerDetail)

namespace {

// The 21 entries line up by position with the first 21 columns bindInvoices selects.
const QList<ui::GridColumn> kCustomerDetailColumns{
    {"id", 0, false},        {"Tgl Invoice", 960},  {"No Invoice", 1500}, {"No Nota", 1100},
    {"Kode Customer", 1300}, {"Nama Customer", 1800}, {"Alamat", 15},     {"Nama", 15},
    {"Nama", 1500},          {"Sub Total", 1300},   {"Discount", 1100},   {"Ongkos Kirim", 1100},
    {"Grand Total", 1300},   {"Bayar", 1300},       {"Kembali", 1100},    {"Dibayar", 1300},
    {"Sisa", 1300},          {"Lunas ?", 1000},     {"Karyawan", 1200},   {"Outlet", 1400},
    {"Jenis Penjualan", 1400},
};

class PaidDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Any value db::isYes accepts reads "Lunas" and everything else reads "Belum Lunas"; the
    // locale is not used.
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return db::isYes(value) ? QStringLiteral("Lunas") : QStringLiteral("Belum Lunas");
    }
};

// Only a property that reads as the number 1 counts as normal; an empty or non-numeric value reads
// 0 and picks the "x" columns.
bool normalSetting() { return core::getDBProperty(QStringLiteral("Setting")).trimmed().toDouble() == 1; }

}  // namespace

CustomerDetail::CustomerDetail(QWidget *parent) : Form(parent)
{
    setupUi(this);
    receivables::dateColumns(DataGrid1, {1});
    receivables::moneyColumns(DataGrid1, {9, 10, 11, 12, 13, 14, 15, 16});
    DataGrid1->setItemDelegateForColumn(17, new PaidDelegate(DataGrid1));
    on(custid, &QLineEdit::textChanged, &CustomerDetail::custid_Change);
    auto period = ui::PeriodFilter::usualControls(
        this, {{Option6, 0}, {Option1, 7}, {Option2, 14}, {Option3, 30}, {Option4, 90}, {Option5, 180},
                  {Option7, 360}});
    period.today = ledger::today;
    m_period = new ui::PeriodFilter(period, this);
    // An option lists from its day on, the range between its dates.
    connect(m_period, &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        // m_normal is read when the period is chosen, not when this is connected, so the value
        // loaded in Form_Load applies.
        bindInvoices(p.from, p.to, QStringLiteral(" order by salesinfo.transdate desc"), m_normal);
    });
    on(searchbtn, &QPushButton::clicked, &CustomerDetail::searchbtn_Click);
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    onDo(edatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(enddate, enddatemask); });
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
}

void CustomerDetail::Form_Load()
{
    m_normal = normalSetting();
}

void CustomerDetail::bindInvoices(const QDate &from, const QDate &to, const QString &order, bool normalPrices)
{
    // Only the subtotal and grand total switch columns; left to pay is always totalsales minus
    // total.
    const QString sub = normalPrices ? QStringLiteral("salesinfo.subtotal") : QStringLiteral("salesinfo.subtotalx");
    const QString grand = normalPrices ? QStringLiteral("salesinfo.totalsales") : QStringLiteral("salesinfo.totalsalesx");
    QString sql = "select salesinfo.id, salesinfo.transdate, salesinfo.nofaktur, salesinfo.nonota, customers.custcode, "
                  "customers.custname, customers.address, salesinfo.nama as nama1, salesinfo.nama, " +
                  sub + " as subtotal, salesinfo.discount, salesinfo.shippingcost, " + grand +
                  " as totalsales, salesinfo.payment, salesinfo.kembali, salesinfo.total, "
                  "(salesinfo.totalsales - salesinfo.total) as sisa, salesinfo.statuspaid, salesinfo.employee, "
                  "masteroutlet.mastername, salesinfo.jenissales, customers.city, salesinfo.alamat, salesinfo.notelp, "
                  "salesinfo.customerid from salesinfo, customers, masteroutlet "
                  "where salesinfo.customerid = customers.id and salesinfo.outletid = masteroutlet.id "
                  "and salesinfo.transdate >= ?";
    QVariantList params{db::date(from)};
    if (to.isValid()) {
        sql += QStringLiteral(" and salesinfo.transdate <= ?");
        params << db::date(to);
    }
    // The order text is followed by ", salesinfo.id desc", so it must be an order by clause ending
    // in a column.
    sql += QStringLiteral(" and salesinfo.customerid = ?") + order + QStringLiteral(", salesinfo.id desc");
    params << receivables::idOf(custid->text());
    receivables::bindList(DataGrid1, sql, params, kCustomerDetailColumns);
    // Hiding follows the member m_normal, not the normalPrices argument.
    DataGrid1->setColumnHidden(15, !m_normal);
    DataGrid1->setColumnHidden(16, !m_normal);
}

void CustomerDetail::custid_Change()
{
    const auto rows = db::rows("select * from customers where id = ?", {receivables::idOf(custid->text())});
    if (rows.isEmpty()) {
        // The blocker keeps the reset to "0" from running this handler again.
        QSignalBlocker b(custid);
        custid->setText(QStringLiteral("0"));
        for (QLabel *l : {custcode, custname, custaddress, custphone, custhp}) l->clear();
        return;
    }
    const QSqlRecord &r = rows.first();
    {
        QSignalBlocker b(custid);
        // The id is written back as the database holds it, e.g. typed " 12" becomes "12", without
        // re-entering this handler.
        custid->setText(r.value("id").toString());
    }
    custcode->setText(r.value("custcode").toString());
    custname->setText(r.value("custname").toString());
    custaddress->setText(r.value("address").toString());
    custphone->setText(r.value("phone").toString());
    custhp->setText(r.value("hp").toString());
    // Chosen afresh, so the last 30 days are listed even when "1 Bulan" already was.
    {
        // An auto-exclusive radio button cannot be unticked by setChecked(false), so exclusivity
        // is dropped for the untick, with signals blocked, and the setChecked(true) below then
        // emits a real change.
        QSignalBlocker b(Option3);
        Option3->setAutoExclusive(false);
        Option3->setChecked(false);
        Option3->setAutoExclusive(true);
    }
    Option3->setChecked(true);
}

void CustomerDetail::searchbtn_Click()
{
    auto *f = pickers::openFinder<findcustomer>(QStringLiteral("customerdetail"), 1);
    // A null finder leaves the window as it was.
    if (!f) return;
    f->chosen = {this, [this](const QString &id) {
                     custid->setText(id);
                     // Setting custid already runs custid_Change; the date boxes are then emptied,
                     // and the 30-day option is ticked.
                     for (QLineEdit *box : {startdate, startdatemask, enddate, enddatemask}) box->setText(QString());
                     Option3->setChecked(true);
                 }};
    f->DataGrid1->setWindowTitle(QString());
    // The finder's outlet line: every outlet's customers are offered here.
    f->Label3->hide();
    f->mastername->hide();
}
