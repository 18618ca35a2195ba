/*
 * Lists customer deposits from credithistory, joined to the customer, newest date first, through
 * DisplayGridHistoryUangMuka. The list can be bounded by dates and limited to one customer. OptAll
 * and OptperPelanggan choose the scope, and the custid box holds the chosen customer's id.
 * Changing custid loads that customer's details and balance, then lists again. Each period the
 * filter emits is listed with the scope shown at that moment.
 */
#include "receivables/historyuangmuka.h"

#include "core/moneytext.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "pickers/finder.h"
#include "pickers/partnerfinders.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "receivables/rcvwidgets.h"

#include <QSignalBlocker>
#include <QSqlRecord>

NORV_REGISTER_WINDOW(historyuangmuka)
NORV_REGISTER_ENTRY("historyuangmukashort", [] {
    auto *w = dynamic_cast<historyuangmuka *>(ui::openWindow(QStringLiteral("historyuangmuka")));
    if (!w) return;
    // All customers first, then the 30-day option, so the window opens on the last 30 days of
    // every customer.
    w->OptAll->setChecked(true);
    w->Option3->setChecked(true);
})

namespace {
// Matches the selected columns by position. Entry 1 is a date and entries 2, 4 and 5 are money.
const QList<ui::GridColumn> kDepositHistoryColumns{
    {"id", 0, false},          {"Tanggal", 1000},          {"Jumlah Uang Muka", 1700}, {"customerid", 0, false},
    {"Jumlah Cash", 1500},     {"Jumlah Transfer", 1500},  {"transferdate", 0, false}, {"status", 0, false},
    {"Catatan/Keterangan", 4200}, {"Kode Pelanggan", 1500}, {"Nama Pelanggan", 2200},
};
}  // namespace

historyuangmuka::historyuangmuka(QWidget *parent) : Form(parent)
{
    setupUi(this);
    receivables::dateColumns(DataGrid1, {1});
    receivables::moneyColumns(DataGrid1, {2, 4, 5});
    // toggled also fires on the button being unchecked. The test makes only the newly selected
    // option list.
    onDo(OptAll, &QRadioButton::toggled, [this] {
        if (OptAll->isChecked()) OptAll_Click();
    });
    onDo(OptperPelanggan, &QRadioButton::toggled, [this] {
        if (OptperPelanggan->isChecked()) OptperPelanggan_Click();
    });
    on(custid, &QLineEdit::textChanged, &historyuangmuka::custid_Change);
    // Days back from ledger::today for each option.
    auto period = ui::PeriodFilter::usualControls(
        this, {{Option1, 7}, {Option2, 14}, {Option3, 30}, {Option4, 90}, {Option5, 180}});
    period.today = ledger::today;
    m_period = new ui::PeriodFilter(period, this);
    connect(m_period, &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        DisplayGridHistoryUangMuka(p.from, p.to, OptperPelanggan->isChecked());
    });
    on(searchbtn, &QPushButton::clicked, &historyuangmuka::searchbtn_Click);
    on(Command1, &QPushButton::clicked, &historyuangmuka::Command1_Click);
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    onDo(edatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(enddate, enddatemask); });
    onDo(recclosebtn, &QPushButton::clicked, [this] { hideForm(); });
}

// Both bounds are inclusive, and an invalid date leaves that end open.
void historyuangmuka::DisplayGridHistoryUangMuka(const QDate &from, const QDate &to, bool oneCustomer)
{
    QString sql = QStringLiteral(
        "select credithistory.id, credithistory.creditdate, credithistory.creditamount, credithistory.customerid, "
        "credithistory.cash, credithistory.transfer, credithistory.transferdate, credithistory.status, "
        "credithistory.notescredit, customers.custcode, customers.custname from credithistory, customers "
        "where customers.id = credithistory.customerid");
    QVariantList params;
    if (from.isValid()) {
        sql += QStringLiteral(" and credithistory.creditdate >= ?");
        params << db::date(from);
    }
    if (to.isValid()) {
        sql += QStringLiteral(" and credithistory.creditdate <= ?");
        params << db::date(to);
    }
    if (oneCustomer) {
        sql += QStringLiteral(" and credithistory.customerid = ?");
        params << receivables::idOf(custid->text());
    }
    // The id settles the order within a day, so paging is stable.
    receivables::bindList(DataGrid1, sql + QStringLiteral(" order by credithistory.creditdate desc, credithistory.id"),
                          params, kDepositHistoryColumns);
}

// Lists every customer with no date bound. The blocker keeps the reset to "0" from running
// custid_Change, which would load and list one customer.
void historyuangmuka::OptAll_Click()
{
    DisplayGridHistoryUangMuka(QDate(), QDate(), false);
    QSignalBlocker b(custid);
    custid->setText(QStringLiteral("0"));
    for (QLineEdit *box : {custcode, custname, custaddress}) box->clear();
}

void historyuangmuka::OptperPelanggan_Click()
{
    // With a customer chosen, all of that customer's deposits, as a pick lists them.
    DisplayGridHistoryUangMuka(QDate(), QDate(), true);
}

void historyuangmuka::custid_Change()
{
    // The blocker covers the rewrite of custid below, so that rewrite does not call this method
    // again.
    const auto rows = db::rows("select * from customers where id = ?", {receivables::idOf(custid->text())});
    QSignalBlocker b(custid);
    if (rows.isEmpty()) {
        // An unknown id resets the box to "0", clears the details and shows a zero balance. The
        // grid keeps its last list.
        custid->setText(QStringLiteral("0"));
        for (QLineEdit *box : {custcode, custname, custaddress}) box->clear();
        saldodp->setText(core::formatRupiah(QStringLiteral("0")));
        return;
    }
    const QSqlRecord &r = rows.first();
    // The id is rewritten in the form stored in the table. The balance comes from the customer's
    // credit, and the list then shows all of this customer's deposits.
    custid->setText(r.value("id").toString());
    custcode->setText(r.value("custcode").toString());
    custname->setText(r.value("custname").toString());
    custaddress->setText(r.value("address").toString());
    saldodp->setText(core::formatRupiah(r.value("credit").toDouble()));
    DisplayGridHistoryUangMuka(QDate(), QDate(), true);
}

void historyuangmuka::searchbtn_Click()
{
    if (auto *f = pickers::openFinder<findcustomerinout>(QStringLiteral("historyuangmuka"), 0))
        f->chosen = {this, [this](const QString &id) {
                         OptperPelanggan->setChecked(true);
                         custid->setText(id);
                     }};
}

void historyuangmuka::Command1_Click()
{
    // Needs a selected deposit before printing.
    if (ui::currentRow(DataGrid1) < 0) return;
    printing::showPrintWindow(QStringLiteral("crprepaid"), false);
}
