/*
 * Records a deposit paid in advance to a supplier, split between a cash box, a bank transfer or
 * both. A change in custid looks up the supplier whose id lbl_custid holds and fills its details
 * and current credit. Ticking Cash or Transfer empties that side's boxes and recolours its frame.
 * Picking a cash box or bank shows that account's ledger balance, and the two amount boxes keep a
 * running total. Receivebtn_Click checks the entry, asks, posts through depositValues and prints
 * the saved deposit by the id the posting returns.
 */
#include "purchasing/vendorcreditfrm.h"

#include "ledger/bankaccounts.h"

#include "core/inoutlines.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/session.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "purchasing/polists.h"
#include "purchasing/printkeys.h"
#include "purchasing/purchasestore.h"

#include "platform/ui/numbers.h"
#include <QSqlRecord>
#include <cmath>

NORV_REGISTER_WINDOW(vendorcreditfrm)

namespace {
// Fill for a ticked payment frame; Form_Load and the two Click handlers pass it to colourFrame,
// with false to clear and with the checkbox state to set.
const QColor kTickedColour(192, 255, 192);  // &HC0FFC0
// Rounds to whole cents so that sums of amounts can be compared exactly, e.g. 1000000.50 and
// 499999.50 give 100000050 + 49999950 = 150000000, the same as 1500000.00.
qint64 depositCents(double v) { return std::llround(v * 100.0); }
}  // namespace

vendorcreditfrm::vendorcreditfrm(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // Starts with no cash box chosen, so a cash deposit is refused until one is picked (the index
    // < 0 check in Receivebtn_Click).
    Combo1->setCurrentIndex(-1);
    for (QLineEdit *box : {storecredit, cash, jmlTransfer}) ui::acceptNumberKeys(box);
    on(custid, &QLineEdit::textChanged, &vendorcreditfrm::custid_Change);
    on(Checkcash, &QCheckBox::toggled, &vendorcreditfrm::Checkcash_Click);
    on(CheckTransfer, &QCheckBox::toggled, &vendorcreditfrm::CheckTransfer_Click);
    // activated comes only from a user's pick, so the setCurrentIndex(-1) in Checkcash_Click does
    // not reread a balance; saldokas is cleared there instead.
    onDo(Combo1, &QComboBox::activated, [this] { Combo1_Click(); });
    onDo(combobank, &QComboBox::activated, [this] { combobank_Click(); });
    // Both amount boxes feed the one running total in amount_Change.
    on(cash, &QLineEdit::textChanged, &vendorcreditfrm::amount_Change);
    on(jmlTransfer, &QLineEdit::textChanged, &vendorcreditfrm::amount_Change);
    on(storecredit, &QLineEdit::textChanged, &vendorcreditfrm::storecredit_Change);
    on(tgltransfer, &QLineEdit::textChanged, &vendorcreditfrm::tgltransfer_Change);
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    onDo(transferdatebtn, &QPushButton::clicked,
         [this] { pickers::openDatePicker(tgltransfer, tgltransferMask); });
    on(Receivebtn, &QPushButton::clicked, &vendorcreditfrm::Receivebtn_Click);
    on(closebtn, &QPushButton::clicked, &vendorcreditfrm::closebtn_Click);
}

void vendorcreditfrm::Form_Load()
{
    ledger::loadBanks(combobank, listbank);
    // The receipt number starts from today's date; tgltransfer_Change renews it once a transfer
    // date is typed.
    nobukti->setText(core::createNomorDokumen(QStringLiteral("transferout"), core::dateValueText(ledger::today())));
    purchasing::colourFrame(FrameCash, false, kTickedColour);
    purchasing::colourFrame(FrameTransfer, false, kTickedColour);
}

void vendorcreditfrm::custid_Change()
{
    // An empty label becomes "0" and non-numeric text reads as 0, so the query always binds a
    // number; when no row comes back, every label and the credit are blanked.
    const QString id = lbl_custid->text().isEmpty() ? QStringLiteral("0") : lbl_custid->text();
    const auto found = db::rows("select * from vendor where id = ?", {id.trimmed().toLongLong()});
    // labels and fields are paired by position, so the two arrays must keep the same order and
    // length.
    QLabel *labels[] = {fnamelabel, addresslabel, citylabel, phonelabel};
    const char *fields[] = {"vendorname", "address", "city", "phone"};
    for (int i = 0; i < 4; ++i) {
        const QVariant v = found.isEmpty() ? QVariant() : found.first().value(fields[i]);
        labels[i]->setText(v.isNull() ? QString() : v.toString());
    }
    const QVariant credit = found.isEmpty() ? QVariant() : found.first().value("vendorcredit");
    strcreditlabel->setText(credit.isNull() ? QString() : core::formatRupiah(credit.toDouble()));
}

void vendorcreditfrm::Checkcash_Click()
{
    // Clearing cash fires amount_Change, so an untick never leaves a cash amount in the total.
    cash->clear();
    Combo1->setCurrentIndex(-1);
    saldokas->clear();
    Combo1->setEnabled(Checkcash->isChecked());
    purchasing::colourFrame(FrameCash, Checkcash->isChecked(), kTickedColour);
}

void vendorcreditfrm::CheckTransfer_Click()
{
    // Clearing jmlTransfer recomputes the total, and clearing tgltransfer fires
    // tgltransfer_Change, which renews nobukti from today's date.
    for (QLineEdit *b : {noTransfer, jmlTransfer, bankname, noAC, tgltransfer, tgltransferMask}) b->clear();
    purchasing::colourFrame(FrameTransfer, CheckTransfer->isChecked(), kTickedColour);
}

void vendorcreditfrm::Combo1_Click()
{
    const int at = Combo1->currentIndex();
    // ListKas and ListKasCode are kept at Combo1's index; the code at that index names the account
    // whose closing balance is shown, and 0 is shown when nothing is chosen.
    ListKas->setCurrentIndex(at);
    ListKasCode->setCurrentIndex(at);
    saldokas->setText(core::formatRupiah(at < 0 ? 0.0 : ledger::getSaldoAkhirAkun(ListKasCode->itemText(at).trimmed())));
}

void vendorcreditfrm::combobank_Click()
{
    const int at = combobank->currentIndex();
    // listbank follows combobank by index, and its text at that index is the account whose balance
    // fills jmlbalance.
    listbank->setCurrentIndex(at);
    jmlbalance->setText(core::formatRupiah(at < 0 ? 0.0 : ledger::getSaldoAkhirAkun(listbank->itemText(at).trimmed())));
}

void vendorcreditfrm::amount_Change()
{
    // A box that does not read counts 0, e.g. cash 1500000 and an empty transfer give a total of
    // 1500000.
    const double s = purchasing::amountOrZero(cash) + purchasing::amountOrZero(jmlTransfer);
    totPayment->setText(core::numberText(db::money(s)));
    displaytotalp->setText(core::formatRupiah(s));
}

void vendorcreditfrm::storecredit_Change()
{
    amountRp->setText(core::formatRupiah(purchasing::amountOrZero(storecredit)));
}

void vendorcreditfrm::tgltransfer_Change()
{
    // The number is built from the transfer date while one is typed, and from today's date once
    // the box is emptied.
    nobukti->setText(core::createNomorDokumen(
        QStringLiteral("transferout"),
        tgltransfer->text().isEmpty() ? core::dateValueText(ledger::today()) : tgltransfer->text()));
}

void vendorcreditfrm::Receivebtn_Click()
{
    // An out-of-range value is refused before any other message.
    purchasing::checkVendorDepositRanges(
        depositValues(lbl_custid->text().trimmed().toLongLong(), purchasing::amountOrZero(storecredit)));
    const bool byCash = Checkcash->isChecked(), byTransfer = CheckTransfer->isChecked();
    // At least one payment kind must be ticked before any amount is looked at.
    if (!byCash && !byTransfer) return ui::msgbox("Pilih Jenis Pembayaran!");
    if (storecredit->text().isEmpty()) {
        ui::msgbox("Jumlah Total Uang Muka Tidak Boleh Kosong!");
        storecredit->setFocus();
        return;
    }
    if (byCash && Combo1->currentIndex() < 0) return ui::msgbox("Informasi Kas Tidak Boleh Kosong!");
    if (byCash && cash->text().isEmpty()) {
        ui::msgbox("Jumlah Uang Muka Cash Tidak Boleh Kosong!");
        cash->setFocus();
        return;
    }
    if (byTransfer && jmlTransfer->text().isEmpty()) {
        ui::msgbox("Jumlah Uang Muka Transfer Tidak Boleh Kosong!");
        jmlTransfer->setFocus();
        return;
    }
    if (byTransfer && combobank->currentIndex() < 0) return ui::msgbox("Informasi Bank tidak boleh kosong!");
    if (byTransfer && nobukti->text().isEmpty()) {
        ui::msgbox("Nomor Bukti tidak boleh kosong!");
        nobukti->setFocus();
        return;
    }
    if (byTransfer && tgltransfer->text().isEmpty()) {
        ui::msgbox("Tanggal Transfer tidak boleh kosong!");
        transferdatebtn->setFocus();
        return;
    }
    // Amounts are parsed only after the emptiness checks, so a failed read here means text that
    // does not parse as an amount.
    double amount = 0, c = 0, x = 0;
    if (!purchasing::readAmount(storecredit, &amount))
        return ui::msgbox(purchasing::badAmountMessage("Jumlah Uang Muka", storecredit));
    if (byCash && !purchasing::readAmount(cash, &c)) return ui::msgbox(purchasing::badAmountMessage("Jumlah Cash", cash));
    if (byTransfer && !purchasing::readAmount(jmlTransfer, &x))
        return ui::msgbox(purchasing::badAmountMessage("Jumlah Transfer", jmlTransfer));
    // A transfer that rounds to 0 cents, e.g. 0.004, is refused like an empty one.
    if (byTransfer && depositCents(x) == 0) {
        ui::msgbox("Jumlah Transfer tidak boleh kosong!");
        jmlTransfer->setFocus();
        return;
    }
    // With one kind alone, that box's text must read exactly as the total box's text.
    if (byCash && !byTransfer && storecredit->text() != cash->text())
        return ui::msgbox("Jumlah Total Uang Muka tidak sama dengan Jumlah Cash!");
    if (byTransfer && !byCash && storecredit->text() != jmlTransfer->text()) {
        ui::msgbox("Jumlah Total Uang Muka tidak sama dengan Jumlah Transfer!");
        jmlTransfer->setFocus();
        return;
    }
    // With both kinds, the cash and transfer parts in cents must add up to the total in cents.
    if (byCash && byTransfer && depositCents(c) + depositCents(x) != depositCents(amount))
        return ui::msgbox("Jumlah Total Uang Muka tidak sama dengan Jumlah Cash dan Transfer!");
    purchasing::checkVendorDepositAmount(amount);
    // The 37 dashes separate the question from the supplier and amount lines.
    if (!ui::ask(QStringList{"Yakin Simpan Uang Muka / DP ?", QString(37, QLatin1Char('-')),
                             "Supplier : " + fnamelabel->text(), "Jumlah DP : " + amountRp->text()}))
        return;
    // Posting comes before the message and the close, and the returned id is what the printout is
    // looked up by.
    const qint64 id = updateStoreCredit(lbl_custid->text().trimmed().toLongLong(), amount);
    ui::msgbox("Uang Muka/DP Sejumlah: " + core::formatRupiah(amount) + " Telah Diterima");
    hideForm();
    purchasing::printSavedDeposit(id);
}

qint64 vendorcreditfrm::updateStoreCredit(qint64 vendorId, double amount)
{
    return purchasing::postVendorDeposit(depositValues(vendorId, amount));
}

// Reads every box as it stands: the bank account is listbank's text at combobank's index, or empty
// when no bank is chosen, and the log note carries displaytotalp, the cash-plus-transfer total
// rather than the amount argument.
purchasing::VendorDeposit vendorcreditfrm::depositValues(qint64 vendorId, double amount) const
{
    purchasing::VendorDeposit d;
    d.vendorId = vendorId;
    d.vendorCode = custid->text();
    d.vendorName = fnamelabel->text();
    d.amount = amount;
    d.date = core::parseDateValue(startdate->text().trimmed());
    d.notes = notes->toPlainText();
    d.cash = Checkcash->isChecked();
    d.cashBoxText = Combo1->currentText();
    d.cashAmount = purchasing::amountOrZero(cash);
    d.transfer = CheckTransfer->isChecked();
    const int bank = combobank->currentIndex();
    d.bank.account = bank < 0 ? QString() : listbank->itemText(bank);
    d.bank.date = core::parseDateValue(tgltransfer->text().trimmed());
    d.bank.bankname = bankname->text();
    d.bank.notransfer = noTransfer->text();
    d.bank.noac = noAC->text();
    d.bank.amount = purchasing::amountOrZero(jmlTransfer);
    d.author = core::writername();
    d.windowLogNote = "Input Data Uang Muka ke Supplier, Nama : " + fnamelabel->text() + " - " + displaytotalp->text();
    return d;
}

void vendorcreditfrm::closebtn_Click() { hideForm(); }
