/*
 * Takes a payment for one unpaid invoice, split over cash, transfer and the customer's deposit.
 * openForInvoice fills the window from the invoice and its customer, computes the open balance and
 * binds the invoice lines. The three check boxes switch their frames and clear their amounts, and
 * every amount edit updates the total and the paid status. savebtn_Click gathers the boxes into
 * one PaymentValues record, runs the range and payment checks, and hands the record to
 * savePayment. It then hides this window and the "memo" window.
 */
#include "receivables/receiveable2.h"

#include "ledger/bankaccounts.h"

#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/session.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "receivables/rcvwidgets.h"
#include "receivables/receivablestore.h"

#include <QSqlRecord>

NORV_REGISTER_WINDOW(receiveable2)

namespace {
// Captions and widths in twips of the six fields DisplayGridMasterService2 selects, in that order.
const QList<ui::GridColumn> kLines{
    {"Nama Barang", 2600}, {"Qy", 500}, {"Unit", 700}, {"Harga", 1500}, {"Total Harga", 1600}, {"Keterangan", 2000},
};
}  // namespace

receiveable2::receiveable2(QWidget *parent) : Form(parent)
{
    setupUi(this);
    for (QLineEdit *box : {cash, jmlTransfer, dp}) ui::acceptNumberKeys(box);
    on(Checkcash, &QCheckBox::toggled, &receiveable2::Checkcash_Click);
    on(CheckTransfer, &QCheckBox::toggled, &receiveable2::CheckTransfer_Click);
    on(CheckDP, &QCheckBox::toggled, &receiveable2::CheckDP_Click);
    on(ComboKas, &QComboBox::currentIndexChanged, &receiveable2::ComboKas_Click);
    on(combobank, &QComboBox::activated, &receiveable2::combobank_Click);
    // All three amount boxes share one handler, so the total and the status follow any of them.
    for (QLineEdit *box : {cash, jmlTransfer, dp}) on(box, &QLineEdit::textChanged, &receiveable2::amount_Change);
    on(orderdateRec, &QLineEdit::textChanged, &receiveable2::orderdateRec_Change);
    onDo(orderdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(orderdateRec, orderdateRecmask); });
    onDo(transferdatebtn, &QPushButton::clicked,
         [this] { pickers::openDatePicker(tgltransfer, tgltransferMask); });
    on(savebtn, &QPushButton::clicked, &receiveable2::savebtn_Click);
    on(closebtn, &QPushButton::clicked, &receiveable2::closebtn_Click);
    // The price and line total columns get money delegates.
    receivables::moneyColumns(DataGrid2, {3, 4});
    for (QWidget *f : {FrameCash, FrameTransfer, FrameDP}) receivables::colourFrame(f, false);
}

void receiveable2::Form_Load()
{
    // Every frame and the DP box start disabled; the check boxes turn them on.
    for (QWidget *w : {static_cast<QWidget *>(FrameCash), static_cast<QWidget *>(FrameTransfer),
                       static_cast<QWidget *>(FrameDP), static_cast<QWidget *>(dp)})
        w->setEnabled(false);
    ledger::loadBanks(combobank, listbank);
    orderdateRec->setText(core::dateValueText(ledger::today()));
    orderdateRecmask->setText(core::formatTanggalMask(orderdateRec->text()));
    // A new payment starts as cash into "Kas Kecil".
    Checkcash->setChecked(true);
    // This runs after any Checkcash_Click the line above triggers, which picks entry 0, so entry 1
    // is the one that stays.
    ComboKas->setCurrentIndex(1);
}

void receiveable2::Checkcash_Click()
{
    // Every toggle clears the cash amount.
    cash->clear();
    const bool on = Checkcash->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(cash), static_cast<QWidget *>(ComboKas), static_cast<QWidget *>(FrameCash)})
        w->setEnabled(on);
    receivables::colourFrame(FrameCash, on);
    // setCurrentIndex(0) emits no change when entry 0 is already current, so ComboKas_Click is
    // called directly in that case; either way the cash balance is refreshed.
    if (on) {
        if (ComboKas->currentIndex() == 0) ComboKas_Click();
        else ComboKas->setCurrentIndex(0);
    }
}

void receiveable2::CheckTransfer_Click()
{
    // Every toggle clears these transfer details; noAC is left as it is.
    for (QLineEdit *box : {jmlTransfer, bankname, tgltransfer, tgltransferMask}) box->clear();
    FrameTransfer->setEnabled(CheckTransfer->isChecked());
    receivables::colourFrame(FrameTransfer, CheckTransfer->isChecked());
}

void receiveable2::CheckDP_Click()
{
    dp->clear();
    const bool on = CheckDP->isChecked();
    FrameDP->setEnabled(on);
    dp->setEnabled(on);
    receivables::colourFrame(FrameDP, on);
    // Focus goes to the DP amount so it can be typed at once.
    if (on) dp->setFocus();
}

void receiveable2::ComboKas_Click()
{
    // ComboKas and ListKasCode are parallel by index; the balance is read for the account code,
    // and 0 is shown with no entry.
    ListKasCode->setCurrentIndex(ComboKas->currentIndex());
    jmlbalancekas->setText(core::formatRupiah(
        ComboKas->currentIndex() >= 0 ? ledger::getSaldoAkhirAkun(ListKasCode->currentText().trimmed()) : 0.0));
}

// Keeps the account code list on the picked bank's row.
void receiveable2::combobank_Click() { listbank->setCurrentIndex(combobank->currentIndex()); }

void receiveable2::amount_Change()
{
    double sum = 0;
    // An empty or unreadable box counts as 0; cash 100000 plus DP 50000 gives 150000.
    for (QLineEdit *box : {cash, jmlTransfer, dp}) sum += receivables::typedAmount(box).value_or(0);
    displaytotalp->setText(core::formatRupiah(sum));
    totPayment->setText(core::plainAmount(sum));
    UpdateStatusLunas();
}

void receiveable2::UpdateStatusLunas()
{
    const double paid = receivables::amountOf(totPayment->text()).value_or(0);
    const double open = receivables::amountOf(sisahidden->text()).value_or(0);
    // Compared in whole cents: an open balance of 140000 reads LUNAS against 150000 paid and BELUM
    // LUNAS against 100000.
    statuspaid->setText(receivables::cents(open) > receivables::cents(paid) ? QStringLiteral("BELUM LUNAS")
                                                                           : QStringLiteral("L U N A S"));
}

void receiveable2::orderdateRec_Change()
{
    // The payment document number follows the payment date.
    nobuktiBayar->setText(core::createNomorDokumen(QStringLiteral("receivepayment"), orderdateRec->text()));
}

void receiveable2::savebtn_Click()
{
    receivables::PaymentValues v;
    v.checkCash = Checkcash->isChecked();
    v.checkTransfer = CheckTransfer->isChecked();
    v.checkDP = CheckDP->isChecked();
    // A typed amount that fits none is refused by name before anything else.
    const std::tuple<QLineEdit *, bool, const char *> boxes[] = {{cash, v.checkCash, "Jumlah Cash"},
                                                                 {jmlTransfer, v.checkTransfer, "Jumlah Transfer"},
                                                                 {dp, v.checkDP, "Jumlah DP"}};
    // Only boxes whose method is checked are read here.
    for (const auto &[box, used, name] : boxes) {
        if (used && !receivables::typedAmount(box)) {
            ui::msgbox(receivables::typedAmountRefusal(box, QString::fromUtf8(name)));
            box->setFocus();
            return;
        }
    }
    v.cash = receivables::plainTyped(cash);
    v.jmlTransfer = receivables::plainTyped(jmlTransfer);
    v.dp = receivables::plainTyped(dp);
    v.totPayment = totPayment->text();
    v.comboKas = ComboKas->currentText();
    v.kasAccount = ListKasCode->currentText();
    // bankChosen means an account code row is current; bankPicked means the name combo has a row
    // and its text matches an item.
    v.bankChosen = listbank->currentIndex() >= 0;
    v.bankPicked = combobank->currentIndex() >= 0 && combobank->findText(combobank->currentText()) >= 0;
    v.bankAccount = listbank->currentText();
    v.bankname = bankname->text();
    v.noAC = noAC->text();
    v.tgltransfer = tgltransfer->text();
    v.orderdateRec = orderdateRec->text();
    v.nofaktur = nofaktur->text();
    v.custcode = custcode->text();
    v.custname = custname->text();
    v.custid = receivables::idOf(custid->text());
    v.sisahidden = sisahidden->text();
    v.saldodp = saldodp->text();
    receivables::checkPaymentRanges(v);  // an out-of-range value is refused before any other message
    // The result carries every refusal line and the object name of the box to focus.
    const receivables::Check c = receivables::checkPayment(v);
    if (!c.passed()) {
        ui::msgbox(c.lines);
        // findChild with an empty name matches any QLineEdit, hence the check that a box is named.
        if (QLineEdit *box = findChild<QLineEdit *>(c.focus); box && !c.focus.isEmpty()) box->setFocus();
        return;
    }
    if (!ui::ask(QStringLiteral("Yakin Simpan Pembayaran?"))) return;
    try {
        // A Refused from the store shows its lines and keeps the window open with every box as
        // typed.
        receivables::savePayment(v, core::writername());
    } catch (const receivables::Refused &r) {
        ui::msgbox(r.lines());
        return;
    }
    ui::msgbox(QStringLiteral("Pembayaran Penjualan Inventory telah disimpan"));
    hideForm();
    // The "memo" window is hidden too when it is loaded as a Form.
    if (auto *list = dynamic_cast<Form *>(ui::loaded(QStringLiteral("memo")))) list->hideForm();
}

void receiveable2::closebtn_Click() { hideForm(); }

// Returns nullptr when no invoice has that trimmed number or the window cannot be opened;
// otherwise it returns the filled window.
receiveable2 *receiveable2::openForInvoice(const QString &number)
{
    const auto rows = db::rows(
        "select salesinfo.transdate, salesinfo.tglfaktur, salesinfo.nofaktur, salesinfo.nonota, customers.custcode, "
        "customers.custname, customers.address, customers.phone, customers.credit, salesinfo.nama, salesinfo.alamat, "
        "salesinfo.notelp, salesinfo.subtotal, salesinfo.discount, salesinfo.shippingcost, salesinfo.totalsales, "
        "salesinfo.payment, salesinfo.total, salesinfo.kembali, salesinfo.statuspaid, salesinfo.customerid "
        "from salesinfo, customers where salesinfo.customerid = customers.id and salesinfo.nofaktur = ?",
        {number.trimmed()});
    if (rows.isEmpty()) return nullptr;
    const QSqlRecord r = rows.first();
    auto *w = dynamic_cast<receiveable2 *>(ui::openWindow(QStringLiteral("receiveable2")));
    if (!w) return nullptr;
    w->nobuktiBayar->setText(
        core::createNomorDokumen(QStringLiteral("receivepayment"), core::dateValueText(ledger::today())));
    w->nofaktur->setText(r.value("nofaktur").toString());
    w->orderdate->setText(core::formatTanggalMask(core::dateValueText(db::toDate(r.value("tglfaktur")))));
    w->custcode->setText(r.value("custcode").toString());
    w->custname->setText(r.value("nama").toString());
    w->custid->setText(r.value("customerid").toString());
    w->custaddress->setText(r.value("address").toString());
    w->custphone->setText(r.value("phone").toString());
    const double credit = r.value("credit").toDouble();
    // A deposit of at least one cent is announced, and the payment is switched from cash to DP.
    if (receivables::cents(credit) > 0) {
        w->saldodp->setText(core::formatRupiah(credit));
        ui::msgbox(r.value("custcode").toString() + " Ada Uang Muka Yang Sudah Diterima Sebesar : " +
                   core::formatRupiah(credit));
        w->CheckDP->setChecked(true);
        w->Checkcash->setChecked(false);
    } else {
        w->saldodp->setText(core::formatRupiah(0.0));
    }
    const double subtotal = r.value("subtotal").toDouble(), discount = r.value("discount").toDouble(),
                 shipping = r.value("shippingcost").toDouble(), paid = r.value("total").toDouble();
    w->subtotal->setText(core::formatRupiah(subtotal));
    w->discount->setText(core::formatRupiah(discount));
    w->shippingcost->setText(core::formatRupiah(shipping));
    w->Total->setText(core::formatRupiah(paid));
    // The grand total is subtotal less discount plus shipping, and the open balance is that less
    // what was paid: subtotal 200000, discount 20000, shipping 10000 and paid 50000 give 190000
    // and 140000.
    w->GrandTotal->setText(core::formatRupiah(subtotal - discount + shipping));
    w->sisa->setText(core::formatRupiah(subtotal - discount + shipping - paid));
    // UpdateStatusLunas reads this plain copy.
    w->sisahidden->setText(core::plainAmount(subtotal - discount + shipping - paid));
    w->UpdateStatusLunas();
    // The number is passed untrimmed; the function trims it.
    receivables::DisplayGridMasterService2(number);
    return w;
}

namespace receivables {

void DisplayGridMasterService2(const QString &nofaktur)
{
    // The window is found by name; nothing is bound when it is not loaded.
    auto *w = ui::form<receiveable2>(QStringLiteral("receiveable2"));
    if (!w) return;
    ui::bindGrid(w->DataGrid2,
                 "select inventory.itemdesc, sales.qty, sales.unit, sales.itemprice, (sales.qty * sales.itemprice) as "
                 "totalharga, sales.notes from sales, inventory where sales.itemid = inventory.id and sales.nofaktur = ? "
                 "order by sales.id",
                 {nofaktur.trimmed()}, kLines);
}

}  // namespace receivables
