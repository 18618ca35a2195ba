/*
 * Records a payment against the remaining debt of one purchase, split over cash, a bank transfer
 * and the supplier's deposit. The purchase list fills the header boxes, sisahidden (the remaining
 * debt as a plain number) and saldodp before the window is used. Each payment-way checkbox clears
 * its boxes and switches its frame, and every amount edit reruns the total and the paid or unpaid
 * label. savebtn_Click checks the ranges, then the choices, then the amounts against the deposit
 * and the debt, asks for confirmation, and saves a PayablePayment built from the boxes.
 */
#include "purchasing/payment.h"

#include "ledger/bankaccounts.h"

#include "core/inoutlines.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "purchasing/polists.h"
#include "purchasing/purchasestore.h"

#include <QSqlRecord>
#include <cmath>

NORV_REGISTER_WINDOW(payment)

namespace {
const QColor kOn(192, 255, 192);  // &HC0FFC0
// Amounts are compared as whole cents rounded to the nearest cent, so float noise cannot decide a
// check: 100.004 and 100.0 both give 10000.
qint64 cents(double v) { return std::llround(v * 100.0); }
}  // namespace

payment::payment(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // The grid is read-only; po::DisplayGridPOItems fills it with the purchase's lines.
    DataGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ComboKas->setCurrentIndex(-1);
    on(Checkcash, &QCheckBox::toggled, &payment::Checkcash_Click);
    on(CheckTransfer, &QCheckBox::toggled, &payment::CheckTransfer_Click);
    on(CheckDP, &QCheckBox::toggled, &payment::CheckDP_Click);
    // activated is emitted only when the user picks an item, so setting the index in code does not
    // reload a balance.
    onDo(ComboKas, &QComboBox::activated, [this] { ComboKas_Click(); });
    onDo(combobank, &QComboBox::activated, [this] { combobank_Click(); });
    for (QLineEdit *box : {cash, jmlTransfer, dp}) {
        ui::acceptNumberKeys(box);
        on(box, &QLineEdit::textChanged, &payment::amount_Change);
    }
    on(orderdatePay, &QLineEdit::textChanged, &payment::orderdatePay_Change);
    onDo(orderdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(orderdatePay, orderdatePaymask); });
    onDo(transferdatebtn, &QPushButton::clicked,
         [this] { pickers::openDatePicker(tgltransfer, tgltransferMask); });
    on(savebtn, &QPushButton::clicked, &payment::savebtn_Click);
    on(closebtn, &QPushButton::clicked, &payment::closebtn_Click);
}

void payment::Form_Load()
{
    // listbank is later read at combobank's index, so the two must hold their items in the same
    // order.
    ledger::loadBanks(combobank, listbank);
    // All three frames start disabled in the off colour; only ticking a checkbox enables one.
    for (QWidget *f : {static_cast<QWidget *>(FrameCash), static_cast<QWidget *>(FrameTransfer),
                       static_cast<QWidget *>(FrameDP)})
        purchasing::colourFrame(f, false, kOn);
}

void payment::Checkcash_Click()
{
    // Clearing the box emits textChanged, which reruns amount_Change, so the total drops this
    // way's amount.
    cash->clear();
    purchasing::colourFrame(FrameCash, Checkcash->isChecked(), kOn);
}

void payment::CheckTransfer_Click()
{
    // The date mask is cleared with the date box so no stale transfer date stays shown.
    for (QLineEdit *b : {jmlTransfer, bankname, tgltransfer, tgltransferMask}) b->clear();
    purchasing::colourFrame(FrameTransfer, CheckTransfer->isChecked(), kOn);
}

void payment::CheckDP_Click()
{
    dp->clear();
    purchasing::colourFrame(FrameDP, CheckDP->isChecked(), kOn);
    if (CheckDP->isChecked()) dp->setFocus();
}

void payment::ComboKas_Click()
{
    const int at = ComboKas->currentIndex();
    // ListKas and ListKasCode run parallel to ComboKas. The code at the same index names the
    // account whose closing balance is shown, and with no choice (-1) the balance shows 0.
    ListKas->setCurrentIndex(at);
    ListKasCode->setCurrentIndex(at);
    jmlbalancekas->setText(
        core::formatRupiah(at < 0 ? 0.0 : ledger::getSaldoAkhirAkun(ListKasCode->itemText(at).trimmed())));
}

void payment::combobank_Click()
{
    const int at = combobank->currentIndex();
    listbank->setCurrentIndex(at);
    jmlbalance->setText(core::formatRupiah(at < 0 ? 0.0 : ledger::getSaldoAkhirAkun(listbank->itemText(at).trimmed())));
}

void payment::amount_Change()
{
    // A box that does not read as a number counts 0, so a half-typed amount never stops the
    // running total.
    const double s = purchasing::amountOrZero(cash) + purchasing::amountOrZero(jmlTransfer) +
                     purchasing::amountOrZero(dp);
    displaytotalp->setText(core::formatRupiah(s));
    // totPayment keeps the rounded plain number that UpdateStatusLunasHutang and the status label
    // read back; displaytotalp is only for show.
    totPayment->setText(core::numberText(db::money(s)));
    UpdateStatusLunasHutang();
}

void payment::UpdateStatusLunasHutang()
{
    const double paid = core::moneyValue(totPayment->text());
    const double rest = core::moneyValue(sisahidden->text());
    // For example, with 600,000 remaining, a payment of 400,000 reads "BELUM LUNAS", while a
    // payment of 600,000 or more reads "L U N A S".
    statuspaid->setText(cents(rest) > cents(paid) ? QStringLiteral("BELUM LUNAS") : QStringLiteral("L U N A S"));
}

void payment::orderdatePay_Change()
{
    if (orderdatePay->text().trimmed().isEmpty()) return;
    // The voucher number is rebuilt from the payment date each time the date changes; a blank date
    // keeps the old number.
    nobuktiBayar->setText(core::createNomorDokumen(QStringLiteral("payment"), orderdatePay->text()));
}

void payment::savebtn_Click()
{
    const bool byCash = Checkcash->isChecked(), byTransfer = CheckTransfer->isChecked(), byDeposit = CheckDP->isChecked();
    // The payment as the boxes hold it (a box that does not read counts 0).
    const auto values = [&] {
        purchasing::PayablePayment p;
        p.poNumber = nofaktur->text();
        p.vendorId = custid->text().trimmed().toLongLong();
        p.vendorCode = custcode->text();
        p.vendorName = custname->text();
        p.date = core::parseDateValue(orderdatePay->text().trimmed());
        p.cash = byCash;
        if (byCash) p.cashBox = {ComboKas->currentText().trimmed(), ListKasCode->itemText(ComboKas->currentIndex())};
        p.cashAmount = byCash ? purchasing::amountOrZero(cash) : 0.0;
        p.transfer = byTransfer;
        if (byTransfer) {
            p.bank.account = listbank->itemText(combobank->currentIndex());
            p.bank.date = core::parseDateValue(tgltransfer->text().trimmed());
            p.bank.bankname = bankname->text();
            p.bank.noac = noAC->text();
            p.bank.amount = purchasing::amountOrZero(jmlTransfer);
        }
        p.deposit = byDeposit;
        p.depositAmount = byDeposit ? purchasing::amountOrZero(dp) : 0.0;
        return p;
    };
    // An out-of-range value is refused before any other message.
    purchasing::checkPayablePaymentRanges(values());
    if (!byCash && !byTransfer && !byDeposit) return ui::msgbox("Pilih Jenis Pembayaran");
    if (byCash && ComboKas->currentIndex() < 0) return ui::msgbox("Pilih Keluar dari Kas");
    if (byCash && cash->text().isEmpty()) {
        ui::msgbox("Isi Jumlah Pembayaran Cash");
        cash->setFocus();
        return;
    }
    const int bank = combobank->currentIndex();
    if (byTransfer && (bank < 0 || listbank->itemText(bank).isEmpty())) return ui::msgbox("Pilih Dari ke Bank");
    if (byTransfer && jmlTransfer->text().isEmpty()) return ui::msgbox("Isi Jumlah Pembayaran Transfer");
    if (byTransfer && tgltransfer->text().isEmpty()) return ui::msgbox("Pilih Tanggal Transfer");
    // Refuses the transfer when the combo's shown text is not the text of the item at its current
    // index.
    if (byTransfer && combobank->currentText() != combobank->itemText(bank)) return ui::msgbox("Pilih Masuk ke Bank");
    double c = 0, x = 0, d = 0;
    if (byCash && !purchasing::readAmount(cash, &c)) return ui::msgbox(purchasing::badAmountMessage("Bayar Cash", cash));
    if (byTransfer && !purchasing::readAmount(jmlTransfer, &x))
        return ui::msgbox(purchasing::badAmountMessage("Jumlah Transfer", jmlTransfer));
    if (byDeposit && !purchasing::readAmount(dp, &d)) return ui::msgbox(purchasing::badAmountMessage("Jumlah DP", dp));
    // The deposit used may not exceed the supplier's deposit balance in saldodp, compared in
    // cents.
    if (byDeposit && cents(d) > cents(core::moneyValue(saldodp->text()))) return ui::msgbox(purchasing::kDepositShort);
    // Unticked ways add 0. For example, with 500,000 remaining, cash 300,000 plus transfer 250,000
    // makes 550,000, which is refused.
    if (cents(c + x + d) > cents(core::moneyValue(sisahidden->text()))) return ui::msgbox(purchasing::kOverpaid);
    if (!ui::ask("Yakin Simpan Pembayaran?")) return;

    // After the save this window hides, and so does the purchase list window if it is loaded.
    purchasing::savePayablePayment(values());  // the boxes read as checked above
    ui::msgbox("Pembayaran Penjualan Inventory telah disimpan");
    hideForm();
    if (auto *list = dynamic_cast<Form *>(ui::loaded(QStringLiteral("po")))) list->hideForm();
}

void payment::closebtn_Click() { hideForm(); }
