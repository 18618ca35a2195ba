/*
 * Records a payment out of a bank account. The bank list comes from asset list code 101, and
 * VoucherLines holds the expense lines, their grid and their total. Picking a bank fills the
 * document number, the balance and the 20 latest payments. Saving checks the lines, bank, number,
 * category and balance, then saves and closes the window.
 */
#include "cashbank/bankout.h"

#include "cashbank/voucherlines.h"
#include "cashbank/vouchers.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QLineEdit>

NORV_REGISTER_WINDOW(bankout)
NORV_REGISTER_ENTRY("bankoutshort", [] { bankout::openPreset(); })

bankout::bankout(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // VoucherLines takes over the category, line entry, grid and total controls.
    m_lines = new cashbank::VoucherLines(this, {Combocategory, Combo1, Listtypehidden, Listcodehidden, notes,
                                                totalexpense, Addexpbtn, deletebtn, DataGrid1, subtotal});
    // Typed text is never added as a new bank entry.
    combobank->setInsertPolicy(QComboBox::NoInsert);
    on(combobank, &QComboBox::activated, &bankout::combobank_Click);
    // A typed name chooses no bank: only a pick from the list does.
    onDo(combobank->lineEdit(), &QLineEdit::textEdited, [this] { listbank->setCurrentRow(-1); });
    on(add, &QPushButton::clicked, &bankout::add_Click);
    // Qualified because QWidget has its own close.
    onDo(Ui::bankout::close, &QPushButton::clicked, [this] { hideForm(); });
}

bankout *bankout::openPreset()
{
    auto *w = dynamic_cast<bankout *>(ui::openWindow(QStringLiteral("bankout")));
    if (!w) return nullptr;
    w->setWindowTitle(QStringLiteral("Pengeluaran Bank"));
    w->jeniskas->setText(QStringLiteral("PENGELUARAN BANK"));
    // Limits the line categories to these four.
    w->m_lines->preset({"Asset", "Liability", "Modal", "Biaya"});
    w->akunDKlabel->setText(QStringLiteral("Akun (Debit) : "));
    // Removes the placeholder expense rows before the grid is bound.
    cashbank::deleteDummyBiaya();
    DisplayGridBiayaBankOut();
    w->labelkas->setText(QStringLiteral("Keluar Dari Bank"));
    return w;
}

void DisplayGridBiayaBankOut()
{
    if (auto *w = ui::loadedForm<bankout>(QStringLiteral("bankout"))) w->lines()->bindGrid();
}

void bankout::Form_Load()
{
    combobank->clear();
    listbank->clear();
    // The combo shows the name and listbank keeps the type at the same index. The type is what
    // chosenBank returns.
    for (const QSqlRecord &r : db::rows("select name, type from assetlist where code = 101 order by name, type")) {
        combobank->addItem(r.value(0).toString());
        listbank->addItem(r.value(1).toString());
    }
    // No bank is chosen after loading.
    combobank->setCurrentIndex(-1);
    listbank->setCurrentRow(-1);
}

QString bankout::chosenBank() const
{
    const int i = listbank->currentRow();
    // Empty when no row is chosen, for example after a typed edit.
    return i >= 0 && listbank->item(i) ? listbank->item(i)->text().trimmed() : QString();
}

void bankout::combobank_Click()
{
    listbank->setCurrentRow(combobank->currentIndex());
    const QString bank = chosenBank();
    if (bank.isEmpty()) return;
    // A fresh "transferout" number for the ledger's date.
    notanumber->setText(core::createNomorDokumen(QStringLiteral("transferout"), core::dateValueText(ledger::today())));
    saldorek->setText(core::formatRupiah(ledger::getSaldoAkhirAkun(bank)));
    displayCashOut(bank);
    grid2caption->setText(QStringLiteral("Rekap 20 Pengeluaran ") + combobank->currentText() + QStringLiteral(" Terbaru"));
    grid2caption->show();
    DataGrid2->show();
}

void bankout::displayCashOut(const QString &account) { cashbank::bindLatestOut(DataGrid2, account); }

void bankout::add_Click()
{
    if (!m_lines->hasLines()) return ui::msgbox(QStringLiteral("Pengeluaran Bank Tidak Ada!"));
    const QString bank = chosenBank();
    if (bank.isEmpty()) return ui::msgbox(QStringLiteral("Bank tidak boleh kosong!"));
    if (notanumber->text().isEmpty()) return ui::msgbox(QStringLiteral("Nomor Nota tidak boleh kosong!"));
    const int c = m_lines->chosenSubCategory();
    if (c < 0) return ui::msgbox(QStringLiteral("Kategori Akun tidak boleh kosong!"));
    // Compared in whole cents: a total of 100000.004 and a balance of 100000.00 both give
    // 10000000, so the payment passes.
    if (qRound64(cashbank::totalBiaya() * 100) > qRound64(db::money(ledger::getSaldoAkhirAkun(bank)) * 100))
        return ui::msgbox(QStringLiteral("Saldo Bank ini tidak Cukup, Silahkan Pilih Bank yg lain!"));
    if (!ui::ask(QStringLiteral("Yakin Simpan?"))) return;
    cashbank::saveBankVoucher(bank, c);
    // Only a category whose rule has a closing message shows one.
    const QString message = cashbank::counterRule(c).closingMessage;
    if (!message.isEmpty()) ui::msgbox(message);
    m_lines->bindGrid();
    m_lines->DisplayTotalBiaya();
    // The lines are rebound and the total redisplayed before the window is hidden.
    hideForm();
}
