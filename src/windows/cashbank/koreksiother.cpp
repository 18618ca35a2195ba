/*
 * Corrects one account's balance: the category combo lists its sub-categories from codeacct, a
 * sub-category lists its accounts from the category's own table with their closing balances, and
 * clicking one fills the old code, name and amount. The balance to set is typed as a signed amount
 * and previewed in rupiah. openFor stores the supervisor and may preselect category and
 * sub-category; modifybtn re-checks that supervisor's managefinance right, asks, then posts the
 * correction through postCorrection. clearAccounts resets the three account lists and the old
 * fields whenever the choice above them changes.
 */
#include "cashbank/koreksiother.h"

#include "cashbank/accountbook.h"
#include "cashbank/chartstore.h"
#include "core/moneytext.h"
#include "core/passwords.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"

NORV_REGISTER_WINDOW(koreksiother)

koreksiother::koreksiother(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // No category is chosen at start.
    Combocategory->setCurrentIndex(-1);
    on(Combocategory, &QComboBox::activated, &koreksiother::Combocategory_Click);
    on(Combobiaya, &QComboBox::activated, &koreksiother::Combobiaya_Click);
    on(Listbiayacur, &QListWidget::itemClicked, &koreksiother::Listbiayacur_Click);
    // Signed money is accepted, so a balance can be corrected to a negative value.
    ui::acceptNumberKeys(newamount, ui::kSignedMoney);
    on(newamount, &QLineEdit::textChanged, &koreksiother::newamount_Change);
    on(modifybtn, &QPushButton::clicked, &koreksiother::modifybtn_Click);
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
}

koreksiother *koreksiother::openFor(int supervisor, const QString &letter, const QString &name)
{
    auto *w = dynamic_cast<koreksiother *>(ui::showWindow(QStringLiteral("koreksiother")));
    if (!w) return nullptr;
    w->m_supervisor = supervisor;
    w->Combocategory->setFocus();
    // Letter i is taken to be row i of Combocategory, so this list must follow the combo's item
    // order. An unknown letter leaves the window as it was, with only the supervisor set.
    static const QStringList letters = {"A", "L", "M", "P", "E"};
    const int i = letters.indexOf(letter.trimmed().toUpper());
    if (i < 0) return w;
    w->Combocategory->setCurrentIndex(i);
    w->Combocategory_Click();
    // Exact, case-sensitive match on the name from codeacct.
    const int j = w->Combobiaya->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (j < 0) return w;
    w->Combobiaya->setCurrentIndex(j);
    w->Combobiaya_Click();
    return w;
}

void koreksiother::clearAccounts()
{
    Listbiayacur->clear();
    listcodebiayacur->clear();
    listbiaya->clear();
    oldname->clear();
    oldamount->clear();
    oldcode->clear();
}

void koreksiother::Combocategory_Click()
{
    Combobiaya->clear();
    Listhiddenbiaya->clear();
    if (const cashbank::Category *c = cashbank::categoryByName(Combocategory->currentText())) {
        // Listhiddenbiaya holds the codes on the same rows as the names in Combobiaya.
        for (const QSqlRecord &r : db::rows("select code, name from codeacct where type = ? order by code", {c->letter})) {
            Listhiddenbiaya->addItem(r.value(0).toString());
            Combobiaya->addItem(r.value(1).toString());
        }
    }
    Combobiaya->setCurrentIndex(-1);
    // Clearing the old fields keeps an account of the previous sub-category from being corrected.
    clearAccounts();
}

void koreksiother::Combobiaya_Click()
{
    const cashbank::Category *c = cashbank::categoryByName(Combocategory->currentText());
    if (Combocategory->currentIndex() < 0 || Combobiaya->currentIndex() < 0 || !c) return;
    // Moves the hidden list to the chosen row so its current item is the chosen code.
    Listhiddenbiaya->setCurrentRow(Combobiaya->currentIndex());
    clearAccounts();
    const int code = Listhiddenbiaya->currentItem()->text().toInt();
    // The table name comes from the category. Three parallel lists are filled row by row: account
    // name, account number from the type column, and that account's closing balance.
    for (const QSqlRecord &r : db::rows(QStringLiteral("select name, type, amount from %1 where code = ? order by type").arg(c->table),
                                        {code})) {
        Listbiayacur->addItem(r.value(0).toString());
        listcodebiayacur->addItem(r.value(1).toString());
        // Kept as a plain amount so that Listbiayacur_Click can format it later.
        listbiaya->addItem(core::plainAmount(ledger::getSaldoAkhirAkun(r.value(1).toString())));
    }
}

void koreksiother::Listbiayacur_Click()
{
    // The same row index is used in all three parallel lists.
    const int i = Listbiayacur->currentRow();
    if (i < 0) return;
    listcodebiayacur->setCurrentRow(i);
    listbiaya->setCurrentRow(i);
    oldcode->setText(listcodebiayacur->item(i)->text());
    oldname->setText(Listbiayacur->item(i)->text());
    oldamount->setText(core::formatRupiah(listbiaya->item(i)->text()));
}

void koreksiother::newamount_Change()
{
    // Live preview; text that cannot be read shows as zero.
    newamountRp->setText(core::formatRupiah(ui::readNumber(newamount->text(), ui::kSignedMoney).value_or(0.0)));
}

void koreksiother::modifybtn_Click()
{
    if (oldamount->text().isEmpty()) return ui::msgbox(QStringLiteral("Silahkan Pilih Akun yg mau diganti!"));
    if (newamount->text().isEmpty()) return ui::msgbox(QStringLiteral("Nilai Akun tidak boleh kosong!"));
    const auto typed = ui::readNumber(newamount->text(), ui::kSignedMoney);
    // If only allowed keys were typed but the text still does not read as a number, numberRefusal
    // explains the expected form; otherwise the user is told it must be a number.
    if (!typed)
        return ui::msgbox(ui::onlyNumberKeys(newamount->text(), ui::kSignedMoney)
                              ? ui::numberRefusal(QStringLiteral("Nilai Sekarang"), ui::kSignedMoney)
                              : QStringLiteral("Nilai Sekarang harus berupa angka!"));
    const double value = *typed;
    // The right is checked again at save time; a supervisor of 0 means none was given.
    if (m_supervisor <= 0 || !core::employeeHolds(m_supervisor, "managefinance"))
        return ui::msgbox(cashbank::kNoFinanceRight);
    if (!ui::ask(QStringList{QStringLiteral("Yakin Koreksi Akun?"), QStringLiteral("Nama Akun : ") + oldname->text(),
                             QStringLiteral("Nilai Akun Sekarang : ") + newamountRp->text()}))
        return;
    // Posts against the account number held in oldcode, with the typed value, the notes and the
    // supervisor.
    cashbank::postCorrection(oldcode->text(), value, notes->text(), m_supervisor);
    ui::msgbox(QStringLiteral("Akun Telah di Koreksi"));
    // Clearing before hiding means the next opening starts with no account picked.
    newamount->clear();
    clearAccounts();
    hideForm();
}
