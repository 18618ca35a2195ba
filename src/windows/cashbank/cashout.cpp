/*
 * Runs the cash voucher window in one of two modes, picked by the two registered entries through
 * openAs, which sets the title, labels and the category list handed to VoucherLines. VoucherLines
 * owns the line-entry widgets and the line grid; this window only asks it for lines, the chosen
 * sub-category and rebinding. Picking a cash box in Combo2 fills the document number, the box's
 * closing balance and its latest entries, and a date change refreshes the number and balance.
 * add_Click checks the input, and in payment mode the balance, then asks, saves through
 * saveCashVoucher and hides the window.
 */
#include "cashbank/cashout.h"

#include "cashbank/voucherlines.h"
#include "cashbank/vouchers.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

NORV_REGISTER_WINDOW(cashout)
NORV_REGISTER_ENTRY("cashinshort", [] { cashout::openAs(true); })
NORV_REGISTER_ENTRY("cashoutshort", [] { cashout::openAs(false); })

namespace {
// Marks payment mode: add_Click compares the jeniskas label with this constant, so openAs must set
// that label from this same constant.
const QString kPayment = QStringLiteral("PENGELUARAN KAS");
}  // namespace

cashout::cashout(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // These widgets are handed to VoucherLines, which drives them from then on.
    m_lines = new cashbank::VoucherLines(this, {Combocategory, Combo1, Listtypehidden, Listcodehidden, notes,
                                                totalexpense, Addexpbtn, deletebtn, DataGrid1, subtotal});
    // No box chosen at start, so chosenBox returns null until the user picks one.
    Combo2->setCurrentIndex(-1);
    on(Combo2, &QComboBox::activated, &cashout::Combo2_Click);
    on(orderdate, &QLineEdit::textChanged, &cashout::orderdate_Change);
    onDo(orderdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(orderdate, orderdatemask); });
    on(add, &QPushButton::clicked, &cashout::add_Click);
    onDo(Ui::cashout::close, &QPushButton::clicked, [this] { hideForm(); });
}

cashout *cashout::openAs(bool receipt)
{
    auto *w = dynamic_cast<cashout *>(ui::openWindow(QStringLiteral("cashout")));
    if (!w) return nullptr;
    w->setWindowTitle(receipt ? QStringLiteral("Penerimaan Kas") : QStringLiteral("Pengeluaran Kas"));
    w->jeniskas->setText(receipt ? QStringLiteral("PENERIMAAN KAS") : kPayment);
    w->m_lines->preset(receipt ? QStringList{"Asset", "Liability", "Modal", "Pendapatan"}
                               : QStringList{"Asset", "Liability", "Modal", "Biaya"});
    w->akunDKlabel->setText(receipt ? QStringLiteral("Akun (Kredit) : ") : QStringLiteral("Akun (Debit) : "));
    // The dummy lines are deleted before the grid is rebound, so the new voucher opens with an
    // empty grid.
    cashbank::deleteDummyBiaya();
    // This finds the window again by name among the loaded forms rather than using w.
    DisplayGridBiayaCashOut();
    w->labelkas->setText(receipt ? QStringLiteral("Terima Ke Kas") : QStringLiteral("Keluar Dari Kas"));
    return w;
}

void DisplayGridBiayaCashOut()
{
    // Does nothing when no cash voucher window is loaded.
    if (auto *w = ui::loadedForm<cashout>(QStringLiteral("cashout"))) w->lines()->bindGrid();
}

void cashout::Form_Load()
{
    const QString today = core::dateValueText(ledger::today());
    orderdate->setText(today);
    orderdatemask->setText(core::formatTanggalMask(today));
}

const cashbank::CashBox *cashout::chosenBox() const
{
    // Index -1 means nothing is picked; the name lookup may still give null, which every caller
    // tests.
    if (Combo2->currentIndex() < 0) return nullptr;
    return cashbank::cashBoxByName(Combo2->currentText());
}

void cashout::Combo2_Click()
{
    // Keeps ListKasCode on the same row as Combo2.
    ListKasCode->setCurrentRow(Combo2->currentIndex());
    const cashbank::CashBox *box = chosenBox();
    if (!box) return;
    notanumber->setText(core::createNomorDokumen(box->kind, orderdate->text()));
    saldorek->setText(core::formatRupiah(ledger::getSaldoAkhirAkun(box->account)));
    displayCashOut(box->account);
    grid2caption->setText(QStringLiteral("Rekap Pengeluaran ") + Combo2->currentText() + QStringLiteral(" Terbaru"));
    grid2caption->show();
    DataGrid2->show();
}

void cashout::orderdate_Change()
{
    const cashbank::CashBox *box = chosenBox();
    // While the date is half typed and does not parse, the last document number is kept.
    if (box && core::parseDateValue(orderdate->text()).isValid())
        notanumber->setText(core::createNomorDokumen(box->kind, orderdate->text()));
    // With no box the balance shows as zero.
    saldorek->setText(core::formatRupiah(box ? ledger::getSaldoAkhirAkun(box->account) : 0.0));
}

void cashout::displayCashOut(const QString &account) { cashbank::bindLatestOut(DataGrid2, account); }

void cashout::add_Click()
{
    // Non-empty only in payment mode; its emptiness then selects the balance check and the flag
    // passed to saveCashVoucher.
    const QString payment = jeniskas->text() == kPayment ? kPayment : QString();
    if (!m_lines->hasLines()) return ui::msgbox(QStringLiteral("Pengeluaran Kas Tidak Ada!"));
    const cashbank::CashBox *box = chosenBox();
    if (Combo2->currentText().isEmpty() || !box) return ui::msgbox(QStringLiteral("Kas tidak boleh kosong!"));
    if (notanumber->text().isEmpty()) return ui::msgbox(QStringLiteral("Nomor Nota tidak boleh kosong!"));
    const int c = m_lines->chosenSubCategory();
    if (c < 0) return ui::msgbox(QStringLiteral("Kategori Akun tidak boleh kosong!"));
    // Both sides are compared in whole cents, so float noise cannot refuse an exact payout: a
    // total of 150000.004 and a balance of 150000.00 both round to 15000000 and pass. Receipt mode
    // skips this check.
    if (!payment.isEmpty() &&
        qRound64(cashbank::totalBiaya() * 100) > qRound64(db::money(ledger::getSaldoAkhirAkun(box->account)) * 100))
        return ui::msgbox(QStringLiteral("Saldo Kas ini tidak Cukup, Silahkan Pilih Kas yg lain!"));
    if (!ui::ask(QStringLiteral("Yakin Simpan?"))) return;
    cashbank::saveCashVoucher(!payment.isEmpty(), *box, orderdate->text(), c);
    // The closing message is shown only when the counter rule for the sub-category has one.
    const QString message = cashbank::counterRule(c).closingMessage;
    if (!message.isEmpty()) ui::msgbox(message);
    // The grid and total are refreshed before hiding, so the window shows the state after saving
    // when it is next shown.
    m_lines->bindGrid();
    m_lines->DisplayTotalBiaya();
    hideForm();
}
