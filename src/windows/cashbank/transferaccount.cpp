/*
 * Moves money between two cash or bank accounts. Form_Load fills each name combo and its hidden
 * list from one query, so row i of a combo and row i of its list belong to the same account; the
 * list holds the account's type, which the balance lookup and the transfer use. Picking a name
 * moves the matching list row and shows that account's balance. transferbtn_Click checks the
 * entry, passes one record to cashbank::transferKasBank, empties the inputs, hides the window and
 * can open the voucher print. clearTransferAccount works on the registered instance, which lets
 * the menu entry empty it before showing.
 */
#include "cashbank/transferaccount.h"

#include "cashbank/transferkas.h"
#include "cashbank/transfers.h"
#include "core/bounds.h"
#include "core/moneytext.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

#include "platform/ui/numbers.h"

NORV_REGISTER_WINDOW(transferaccount)
NORV_REGISTER_ENTRY("transferkasshort", [] { transferaccount::openKept(); })

transferaccount::transferaccount(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // transferbtn_Click still parses the text with readNumber and refuses what it can't read.
    ui::acceptNumberKeys(amount);
    on(combosaldofrom, &QComboBox::activated, &transferaccount::combosaldofrom_Click);
    on(Combosaldoto, &QComboBox::activated, &transferaccount::Combosaldoto_Click);
    // Every keystroke refreshes amountRp, which the confirmation at the save shows again.
    on(amount, &QLineEdit::textChanged, &transferaccount::amount_Change);
    onDo(orderdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(orderdate, orderdatemask); });
    on(transferbtn, &QPushButton::clicked, &transferaccount::transferbtn_Click);
    on(receivingreport, &QPushButton::clicked, &transferaccount::receivingreport_Click);
    onDo(recclosebtn, &QPushButton::clicked, [this] { hideForm(); });
}

void transferaccount::Form_Load()
{
    // Rows are added to all four widgets in the same order, so indexes line up even when two
    // accounts share a name.
    for (const QSqlRecord &r : db::rows("select name, type, code from assetlist where code = 100 or code = 101 "
                                        "order by code, type")) {
        combosaldofrom->addItem(r.value(0).toString());
        Combosaldoto->addItem(r.value(0).toString());
        Listsaldofrom->addItem(r.value(1).toString());
        Listsaldoto->addItem(r.value(1).toString());
    }
    // Both sides start with nothing chosen; the save refuses an empty side.
    combosaldofrom->setCurrentIndex(-1);
    Combosaldoto->setCurrentIndex(-1);
    const QString today = core::dateValueText(ledger::today());
    orderdate->setText(today);
    orderdatemask->setText(core::formatTanggalMask(today));
}

void clearTransferAccount()
{
    auto *w = ui::form<transferaccount>(QStringLiteral("transferaccount"));
    if (!w) return;
    w->fromsaldo->clear();
    w->tosaldo->clear();
    w->amount->clear();
    w->notes->clear();
    // The hidden lists keep their current row, but the save only reads a list while its combo has
    // an index, so an old row is never used.
    w->combosaldofrom->setCurrentIndex(-1);
    w->Combosaldoto->setCurrentIndex(-1);
}

transferaccount *transferaccount::openKept()
{
    clearTransferAccount();
    return dynamic_cast<transferaccount *>(ui::showWindow(QStringLiteral("transferaccount")));
}

namespace {
void showSide(QComboBox *names, QListWidget *accounts, QLabel *saldo)
{
    // An index of -1 leaves no current row; the balance label is then left as it was.
    accounts->setCurrentRow(names->currentIndex());
    if (!accounts->currentItem()) return;
    saldo->setText(core::formatRupiah(ledger::getSaldoAkhirAkun(accounts->currentItem()->text())));
}
}  // namespace

void transferaccount::combosaldofrom_Click() { showSide(combosaldofrom, Listsaldofrom, fromsaldo); }
void transferaccount::Combosaldoto_Click() { showSide(Combosaldoto, Listsaldoto, tosaldo); }

void transferaccount::amount_Change()
{
    // Text that can't be read shows as Rp 0.
    amountRp->setText(core::formatRupiah(ui::readNumber(amount->text()).value_or(0.0)));
}

void transferaccount::transferbtn_Click()
{
    const auto typed = ui::readNumber(amount->text());
    const bool ok = typed.has_value();
    const double value = typed.value_or(0.0);
    // An out-of-range value is refused before any other message.
    if (ok) core::requireAmount(QStringLiteral("Jumlah Pemindahan"), value);
    // A date that doesn't parse skips this check.
    if (const QDate d = core::parseDateValue(orderdate->text().trimmed()); d.isValid())
        core::requireDocumentDate(QStringLiteral("Tanggal"), d);
    // No chosen name or no list row gives an empty account, which the next checks refuse.
    const QString fromAccount = combosaldofrom->currentIndex() >= 0 && Listsaldofrom->currentItem()
                                    ? Listsaldofrom->currentItem()->text().trimmed()
                                    : QString();
    const QString toAccount = Combosaldoto->currentIndex() >= 0 && Listsaldoto->currentItem()
                                  ? Listsaldoto->currentItem()->text().trimmed()
                                  : QString();
    const double available = ledger::getSaldoAkhirAkun(fromAccount);
    if (combosaldofrom->currentText().isEmpty() || fromAccount.isEmpty() || Combosaldoto->currentText().isEmpty() ||
        toAccount.isEmpty())
        return ui::msgbox(QStringLiteral("Informasi Kas/Bank tidak boleh kosong!"));
    // A value that db::money turns into 0 counts as empty, like a blank box.
    if (amount->text().isEmpty() || (ok && db::money(value) == 0))
        return ui::msgbox(QStringLiteral("Jumlah Pemindahan tidak boleh kosong!"));
    if (!ok)
        return ui::msgbox(ui::onlyNumberKeys(amount->text()) ? ui::numberRefusal(QStringLiteral("Jumlah Pemindahan"))
                                                              : QStringLiteral("Jumlah Pemindahan harus berupa angka!"));
    // The check compares names, not types.
    if (Combosaldoto->currentText() == combosaldofrom->currentText())
        return ui::msgbox(QStringLiteral("Pemindahan tidak bisa dari Kas yg sama"));
    // Both sides are scaled to hundredths and rounded before comparing; 1000 available against
    // 1000 typed gives 100000 on each side and passes.
    if (qRound64(db::money(available) * 100) < qRound64(db::money(value) * 100))
        return ui::msgbox(QStringLiteral("Pemindahan Kas/Bank Tidak Bisa (Saldo Tidak Cukup)"));
    if (!ui::ask(QStringList{QStringLiteral("Yakin Transfer?"),
                             QStringLiteral("Dari ") + combosaldofrom->currentText() + QStringLiteral(" Ke ") +
                                 Combosaldoto->currentText(),
                             amountRp->text()}))
        return;
    cashbank::transferKasBank({orderdate->text(), combosaldofrom->currentText(), Combosaldoto->currentText(), fromAccount,
                               toAccount, value, notes->toPlainText()});
    // The window is cleared before it hides, so the next opening starts empty.
    clearTransferAccount();
    hideForm();
    ui::msgbox(QStringLiteral("Pemindahan antar Kas/Bank telah disimpan"));
    // The print window opens only after the success message.
    if (Check1->isChecked()) printing::showPrintWindow(QStringLiteral("crbuktitransferkasload"), true);
}

void transferaccount::receivingreport_Click() { transferkas::openKept(); }
