/*
 * Records a customer's deposit paid in cash, by transfer or both. Box edits refresh the customer
 * and outlet details, the running totals, the bank balance and the document number. The two check
 * boxes switch their payment frames on or off and clear them. Receivebtn_Click checks the boxes in
 * a fixed order, asks for confirmation, then posts through updateStoreCredit, which builds the
 * record with depositValues. The new deposit's id is stored in g_lastDeposit before the
 * "crprepaidload" receipt window opens, because that report reads it back through
 * lastSavedDeposit.
 */
#include "receivables/prepaidpayment.h"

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
#include "printing/reportkeys.h"
#include "receivables/rcvwidgets.h"
#include "receivables/receivablestore.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QSqlRecord>

NORV_REGISTER_WINDOW(prepaidpayment)

namespace {
// Id of the last deposit this process posted; it stays 0 until the first save succeeds, and only
// Receivebtn_Click writes it.
qint64 g_lastDeposit = 0;
}

namespace receivables {
qint64 lastSavedDeposit() { return g_lastDeposit; }
}  // namespace receivables

prepaidpayment::prepaidpayment(QWidget *parent) : Form(parent)
{
    setupUi(this);
    for (QLineEdit *box : {storecredit, cash, jmlTransfer}) ui::acceptNumberKeys(box);
    on(custid, &QLineEdit::textChanged, &prepaidpayment::custid_Change);
    on(ComboOutletID, &QComboBox::editTextChanged, &prepaidpayment::ComboOutletID_Change);
    // ComboOutlet and ComboOutletID are kept in parallel by index, so picking a name moves the id
    // combo to the same row, and its text change then runs ComboOutletID_Change.
    onDo(ComboOutlet, &QComboBox::activated, [this] { ComboOutletID->setCurrentIndex(ComboOutlet->currentIndex()); });
    on(storecredit, &QLineEdit::textChanged, &prepaidpayment::storecredit_Change);
    on(cash, &QLineEdit::textChanged, &prepaidpayment::amount_Change);
    on(jmlTransfer, &QLineEdit::textChanged, &prepaidpayment::amount_Change);
    on(Checkcash, &QCheckBox::toggled, &prepaidpayment::Checkcash_Click);
    on(CheckTransfer, &QCheckBox::toggled, &prepaidpayment::CheckTransfer_Click);
    on(combobank, &QComboBox::activated, &prepaidpayment::combobank_Click);
    on(tgltransfer, &QLineEdit::textChanged, &prepaidpayment::tgltransfer_Change);
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    onDo(transferdatebtn, &QPushButton::clicked,
         [this] { pickers::openDatePicker(tgltransfer, tgltransferMask); });
    on(Receivebtn, &QPushButton::clicked, &prepaidpayment::Receivebtn_Click);
    on(closebtn, &QPushButton::clicked, &prepaidpayment::closebtn_Click);
    // The cash box list starts with no entry and disabled; Checkcash_Click enables it when cash is
    // checked.
    Combo1->setCurrentIndex(-1);
    Combo1->setEnabled(false);
    // eventFilter swallows key presses into Combo1, so its entry changes only by picking.
    Combo1->installEventFilter(this);
    FrameCash->setEnabled(false);
    FrameTransfer->setEnabled(false);
    receivables::colourFrame(FrameCash, false);
    receivables::colourFrame(FrameTransfer, false);
}

// Fills the parallel bank name and account lists and numbers the document from today's date;
// tgltransfer_Change renumbers it once a transfer date is set.
void prepaidpayment::Form_Load()
{
    ledger::loadBanks(combobank, listbank);
    nobukti->setText(core::createNomorDokumen(QStringLiteral("transferin"), core::dateValueText(ledger::today())));
}

void prepaidpayment::custid_Change()
{
    // The customer is looked up by the number in lbl_custid, not by the typed code; a label
    // holding no number gives id 0 (see idOf), and no matching row clears every detail label.
    const auto rows = db::rows("select * from customers where id = ?", {receivables::idOf(lbl_custid->text())});
    if (rows.isEmpty()) {
        for (QLabel *l : {fnamelabel, addresslabel, citylabel, phonelabel, strcreditlabel}) l->clear();
        return;
    }
    const QSqlRecord &r = rows.first();
    fnamelabel->setText(r.value("custname").toString());
    addresslabel->setText(r.value("address").toString());
    citylabel->setText(r.value("city").toString());
    phonelabel->setText(r.value("phone").toString());
    strcreditlabel->setText(core::formatRupiah(r.value("credit").toDouble()));
}

void prepaidpayment::ComboOutletID_Change()
{
    const auto rows = db::rows("select id, mastername from masteroutlet where id = ?",
                               {receivables::idOf(ComboOutletID->currentText())});
    // The blocker stops the setEditText calls below from emitting editTextChanged and re-entering
    // this lookup.
    QSignalBlocker b(ComboOutletID);
    if (rows.isEmpty()) {
        // An id with no outlet is shown as "0" with an empty name.
        ComboOutletID->setEditText(QStringLiteral("0"));
        ComboOutlet->setEditText(QString());
        return;
    }
    ComboOutletID->setEditText(rows.first().value("id").toString());
    ComboOutlet->setEditText(rows.first().value("mastername").toString());
}

void prepaidpayment::storecredit_Change()
{
    // Text that fits no amount shows as 0 here rather than being refused.
    amountRp->setText(core::formatRupiah(receivables::typedAmount(storecredit).value_or(0)));
}

void prepaidpayment::amount_Change()
{
    // Each empty or unreadable box counts as 0; cash 60000 and transfer 40000 give 100000.
    const double total =
        receivables::typedAmount(cash).value_or(0) + receivables::typedAmount(jmlTransfer).value_or(0);
    totPayment->setText(core::plainAmount(total));
    // The formatted total is made from the plain text just written, so both always show the same
    // amount.
    displaytotalp->setText(core::formatRupiah(totPayment->text()));
}

void prepaidpayment::Checkcash_Click()
{
    // Every toggle, on or off, clears the cash amount and the cash box choice, so no hidden value
    // is kept.
    cash->clear();
    Combo1->setCurrentIndex(-1);
    const bool on = Checkcash->isChecked();
    Combo1->setEnabled(on);
    FrameCash->setEnabled(on);
    receivables::colourFrame(FrameCash, on);
}

void prepaidpayment::CheckTransfer_Click()
{
    // Unchecking the transfer also empties every transfer box, so depositValues never carries
    // stale transfer details.
    for (QLineEdit *box : {noTransfer, jmlTransfer, bankname, noAC, tgltransfer, tgltransferMask}) box->clear();
    const bool on = CheckTransfer->isChecked();
    FrameTransfer->setEnabled(on);
    receivables::colourFrame(FrameTransfer, on);
}

void prepaidpayment::combobank_Click()
{
    // combobank shows bank names and listbank the account codes at the same index; the balance is
    // read for the account code, and 0 is shown when no bank is picked.
    listbank->setCurrentIndex(combobank->currentIndex());
    jmlbalance->setText(core::formatRupiah(
        listbank->currentIndex() >= 0 ? ledger::getSaldoAkhirAkun(listbank->currentText().trimmed()) : 0.0));
}

void prepaidpayment::tgltransfer_Change()
{
    // The document number follows the transfer date.
    nobukti->setText(core::createNomorDokumen(QStringLiteral("transferin"), tgltransfer->text()));
}

void prepaidpayment::Receivebtn_Click()
{
    // An out-of-range value is refused before any other message.
    receivables::checkDepositRanges(depositValues(receivables::idOf(lbl_custid->text()),
                                                  receivables::typedAmount(storecredit).value_or(0)));
    // Shows the message, moves focus to the offending widget when one is given, and ends the save.
    auto refuse = [](const QString &text, QWidget *focus = nullptr) {
        ui::msgbox(text);
        if (focus) focus->setFocus();
    };
    const bool byCash = Checkcash->isChecked(), byTransfer = CheckTransfer->isChecked();
    // The first failed check stops the save, in this order: a payment type, a filled deposit box,
    // the cash box choice and amount, the transfer amount, then each used amount must read as a
    // number.
    if (!byCash && !byTransfer) return refuse(QStringLiteral("Pilih Jenis Pembayaran!"));
    if (storecredit->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Jumlah Total Uang Muka Tidak Boleh Kosong!"), storecredit);
    if (byCash && Combo1->currentIndex() < 0) return refuse(QStringLiteral("Informasi Kas Tidak Boleh Kosong!"));
    if (byCash && cash->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Jumlah Uang Muka Cash Tidak Boleh Kosong!"), cash);
    if (byTransfer && jmlTransfer->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Jumlah Uang Muka Transfer Tidak Boleh Kosong!"), jmlTransfer);
    // A box that holds no amount is refused by name, never read as 0.
    const std::tuple<QLineEdit *, bool, const char *> boxes[] = {
        {storecredit, true, "Jumlah Uang Muka"}, {cash, byCash, "Jumlah Cash"}, {jmlTransfer, byTransfer, "Jumlah Transfer"}};
    for (const auto &[box, used, name] : boxes)
        if (used && !receivables::typedAmount(box))
            return refuse(receivables::typedAmountRefusal(box, QString::fromUtf8(name)), box);
    // Dereferencing is sound here because the loop above refused any used box that reads as no
    // amount, and storecredit is always used.
    const double deposit = *receivables::typedAmount(storecredit);
    const double cashPart = byCash ? *receivables::typedAmount(cash) : 0.0;
    const double transferPart = byTransfer ? *receivables::typedAmount(jmlTransfer) : 0.0;
    if (byTransfer) {
        // The bank must come from the list: a current index, an edited text that matches an item,
        // and a matching account code row.
        if (combobank->currentIndex() < 0 || combobank->findText(combobank->currentText()) < 0 ||
            listbank->currentIndex() < 0)
            return refuse(QStringLiteral("Informasi Bank tidak boleh kosong!"));
        if (nobukti->text().isEmpty()) return refuse(QStringLiteral("Nomor Bukti tidak boleh kosong!"), nobukti);
        if (noTransfer->text().isEmpty())
            return refuse(QStringLiteral("Nomor No Transfer tidak boleh kosong!"), noTransfer);
        if (tgltransfer->text().isEmpty())
            return refuse(QStringLiteral("Tanggal Transfer tidak boleh kosong!"), transferdatebtn);
        // A transfer that rounds to zero cents is refused even though its box is filled.
        if (receivables::cents(transferPart) == 0)
            return refuse(QStringLiteral("Jumlah Transfer tidak boleh kosong!"), jmlTransfer);
    }
    // With a single method, its box must hold exactly the same text as the deposit box; they are
    // compared as typed, not as amounts.
    if (byCash && !byTransfer && storecredit->text() != cash->text())
        return refuse(QStringLiteral("Jumlah Total Uang Muka tidak sama dengan Jumlah Cash!"));
    if (byTransfer && !byCash && storecredit->text() != jmlTransfer->text())
        return refuse(QStringLiteral("Jumlah Total Uang Muka tidak sama dengan Jumlah Transfer!"), jmlTransfer);
    // With both methods, the parts are compared with the deposit in whole cents; cash 60000 plus
    // transfer 40000 passes for a deposit of 100000.
    if (byCash && byTransfer && receivables::cents(cashPart + transferPart) != receivables::cents(deposit))
        return refuse(QStringLiteral("Jumlah Total Uang Muka tidak sama dengan Jumlah Cash dan Transfer!"));
    receivables::checkDepositAmount(deposit);
    // The confirmation shows the customer name and the formatted deposit under a 37-dash rule;
    // declining leaves every box as typed.
    if (!ui::ask(QStringList{QStringLiteral("Yakin Simpan Uang Muka / DP ?"), QString(37, QLatin1Char('-')),
                             "Pelanggan : " + fnamelabel->text(), "Jumlah DP : " + amountRp->text()}))
        return;
    try {
        // If posting throws Refused, its lines are shown, the window stays open and g_lastDeposit
        // keeps its earlier value.
        g_lastDeposit = updateStoreCredit(receivables::idOf(lbl_custid->text()), deposit);
    } catch (const receivables::Refused &r) {
        ui::msgbox(r.lines());
        return;
    }
    ui::msgbox("Uang Muka/DP Sejumlah: " + core::formatRupiah(deposit) + " Telah Diterima");
    hideForm();
    // Opened only after g_lastDeposit is set, so "crprepaidload" binds the deposit just saved.
    printing::showPrintWindow(QStringLiteral("crprepaidload"), false);
}

// Rebuilds the record from the boxes with the given customer and amount, then posts it under the
// current writer name; the window hides only if postDeposit returns.
qint64 prepaidpayment::updateStoreCredit(qint64 customerId, double amount)
{
    const qint64 id = receivables::postDeposit(depositValues(customerId, amount), core::writername());
    hideForm();
    return id;
}

// Amounts go through plainTyped so the store reads plain number texts, and combo1 is empty when no
// cash box entry is picked.
receivables::DepositValues prepaidpayment::depositValues(qint64 customerId, double amount) const
{
    receivables::DepositValues v;
    v.customerId = customerId;
    v.custcode = custid->text();
    v.custname = fnamelabel->text();
    v.amount = amount;
    v.startdate = startdate->text();
    v.cash = receivables::plainTyped(cash);
    v.jmlTransfer = receivables::plainTyped(jmlTransfer);
    v.notes = notes->toPlainText();
    v.checkCash = Checkcash->isChecked();
    v.checkTransfer = CheckTransfer->isChecked();
    v.combo1 = Combo1->currentIndex() >= 0 ? Combo1->currentText() : QString();
    v.bankAccount = listbank->currentText();
    v.bankname = bankname->text();
    v.noTransfer = noTransfer->text();
    v.noAC = noAC->text();
    v.tgltransfer = tgltransfer->text();
    v.displaytotalp = displaytotalp->text();
    return v;
}

void prepaidpayment::closebtn_Click() { hideForm(); }

bool prepaidpayment::eventFilter(QObject *watched, QEvent *event)
{
    // Swallows every key press aimed at Combo1; all other events and widgets are handled by Form.
    if (watched == Combo1 && event->type() == QEvent::KeyPress) return true;
    return Form::eventFilter(watched, event);
}
