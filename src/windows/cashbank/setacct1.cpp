/*
 * Sets up the chart in two halves. In the first, a category and sub-category decide where new
 * accounts go; these are staged in three parallel lists (name, sub-category code, opening amount)
 * and saved together, the saved names and numbers joining the lists of current accounts, which can
 * also be renamed. In the second, new sub-categories are staged with their category letter, saved
 * together and renamed by code. m_category, m_subCategory and m_category2 keep the index of a
 * picked entry and fall to -1 whenever text is typed, so staging needs a picked entry rather than
 * typed text.
 */
#include "cashbank/setacct1.h"

#include "cashbank/chartstore.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

#include <QEvent>
#include "platform/ui/numbers.h"

NORV_REGISTER_WINDOW(setacct1)

namespace {
void clearBoth(QListWidget *a, QListWidget *b)
{
    a->clear();
    b->clear();
}
void removeAt(std::initializer_list<QListWidget *> lists, int row)
{
    // takeItem hands the item over, so it is deleted here; removing the same row from each list
    // keeps the parallel lists aligned.
    for (QListWidget *l : lists) delete l->takeItem(row);
}
}  // namespace

setacct1::setacct1(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // NoInsert keeps typed text from becoming an item of these editable combos.
    for (QComboBox *box : {Combocategory, Combocategory2, Combobiaya}) {
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCurrentIndex(-1);
    }
    ui::acceptNumberKeys(amount, ui::kWhole);
    on(Combocategory, &QComboBox::activated, &setacct1::Combocategory_Click);
    // Typing goes to the _Edited handlers, which drop the picked entry.
    on(Combocategory->lineEdit(), &QLineEdit::textEdited, &setacct1::Combocategory_Edited);
    on(Combobiaya, &QComboBox::activated, &setacct1::Combobiaya_Click);
    on(Combobiaya->lineEdit(), &QLineEdit::textEdited, &setacct1::Combobiaya_Edited);
    on(InsertExp, &QPushButton::clicked, &setacct1::InsertExp_Click);
    on(deletebtn, &QPushButton::clicked, &setacct1::deletebtn_Click);
    on(clearbtn, &QPushButton::clicked, &setacct1::clearbtn_Click);
    on(Command1, &QPushButton::clicked, &setacct1::Command1_Click);
    on(Listbiayacur, &QListWidget::itemClicked, &setacct1::Listbiayacur_Click);
    modifname->installEventFilter(this);
    on(modifybtn, &QPushButton::clicked, &setacct1::modifybtn_Click);
    on(Combocategory2, &QComboBox::activated, &setacct1::Combocategory2_Click);
    on(Combocategory2->lineEdit(), &QLineEdit::textEdited, &setacct1::Combocategory2_Edited);
    on(insertSubBtn, &QPushButton::clicked, &setacct1::insertSubBtn_Click);
    on(delSubBtn, &QPushButton::clicked, &setacct1::delSubBtn_Click);
    on(ClearSubBtn, &QPushButton::clicked, &setacct1::ClearSubBtn_Click);
    on(saveSubBtn, &QPushButton::clicked, &setacct1::saveSubBtn_Click);
    on(ListsubDB, &QListWidget::itemClicked, &setacct1::ListsubDB_Click);
    on(modifsubbtn, &QPushButton::clicked, &setacct1::modifsubbtn_Click);
    on(acctbtn, &QPushButton::clicked, &setacct1::acctbtn_Click);
    onDo(recclosebtn, &QPushButton::clicked, [this] { hideForm(); });
}

bool setacct1::eventFilter(QObject *watched, QEvent *event)
{
    // A name typed from scratch belongs to no stored account.
    if (watched == modifname && event->type() == QEvent::KeyPress && modifname->text().isEmpty()) modifcode->clear();
    // Events are always passed on, so typing in modifname still works.
    return Form::eventFilter(watched, event);
}

void setacct1::Form_Load()
{
    // "Asset" is shown but not chosen: a new account needs a category picked.
    Combocategory->setCurrentIndex(-1);
    Combocategory->setEditText(QStringLiteral("Asset"));
    // setEditText does not emit activated, so the reset is called by hand; the sub-categories of
    // letter A are then loaded while m_category stays -1.
    Combocategory_Edited();
    loadSubCategories(QStringLiteral("A"));
    Combocategory2->setCurrentIndex(-1);
    Combocategory2->setEditText(QString());
}

void setacct1::clearPendingAccounts()
{
    // The three pending lists are cleared together so their rows stay aligned.
    listbiaya->clear();
    Listcodebiaya->clear();
    Listamount->clear();
}

void setacct1::clearCurrentAccounts()
{
    clearBoth(Listbiayacur, listcodebiayacur);
    modifname->clear();
    modifcode->clear();
}

void setacct1::loadSubCategories(const QString &letter)
{
    Combobiaya->clear();
    Listhiddenbiaya->clear();
    for (const QSqlRecord &r : db::rows("select code, name from codeacct where type = ? order by code", {letter})) {
        Listhiddenbiaya->addItem(r.value(0).toString());
        Combobiaya->addItem(r.value(1).toString());
    }
    Combobiaya->setCurrentIndex(-1);
    // Reloading sub-categories always drops the picked one.
    m_subCategory = -1;
}

void setacct1::Combocategory_Click()
{
    m_category = Combocategory->currentIndex();
    clearPendingAccounts();
    const cashbank::Category *c = cashbank::categoryByName(Combocategory->currentText());
    // A name that matches no category loads with an empty letter.
    loadSubCategories(c ? c->letter : QString());
    clearCurrentAccounts();
}

void setacct1::Combocategory_Edited()
{
    m_category = -1;
    clearPendingAccounts();
    Combobiaya->clear();
    Listhiddenbiaya->clear();
    m_subCategory = -1;
    clearCurrentAccounts();
}

void setacct1::loadCurrentAccounts()
{
    clearCurrentAccounts();
    const cashbank::Category *c = cashbank::categoryByName(Combocategory->currentText());
    // Needs both a category and a sub-category code row.
    const QListWidgetItem *code = Listhiddenbiaya->currentItem();
    if (!c || !code) return;
    for (const QSqlRecord &r : db::rows(QStringLiteral("select name, type from %1 where code = ? order by recid").arg(c->table),
                                        {code->text().toInt()})) {
        Listbiayacur->addItem(r.value(0).toString());
        listcodebiayacur->addItem(r.value(1).toString());
    }
}

void setacct1::Combobiaya_Click()
{
    m_subCategory = Combobiaya->currentIndex();
    // Moves the hidden code list to the picked row so loadCurrentAccounts reads its code.
    Listhiddenbiaya->setCurrentRow(m_subCategory);
    loadCurrentAccounts();
}

void setacct1::Combobiaya_Edited()
{
    m_subCategory = -1;
    clearCurrentAccounts();
}

void setacct1::InsertExp_Click()
{
    if (expense->text().trimmed().isEmpty()) return ui::msgbox(QStringLiteral("Nama Akun tidak boleh kosong"));
    // The stored index must still name a row of the hidden code list.
    if (m_subCategory < 0 || !Listhiddenbiaya->item(m_subCategory))
        return ui::msgbox(QStringLiteral("Sub-Kategori Akun tidak boleh kosong"));
    if (m_category < 0) return ui::msgbox(QStringLiteral("Kategori Akun tidak boleh kosong"));
    // Whole numbers only; text that cannot be read is refused before anything is staged.
    const auto value = ui::readNumber(amount->text(), ui::kWhole);
    if (!value) return ui::msgbox(ui::numberRefusal(QStringLiteral("Nilai Awal"), ui::kWhole));
    listbiaya->addItem(expense->text());
    Listcodebiaya->addItem(Listhiddenbiaya->item(m_subCategory)->text());
    // Written with 0 decimals so that Command1_Click can read it back as a whole number; an
    // unreadable entry becomes 0 there.
    Listamount->addItem(ui::numberBoxText(*value, 0));
    expense->clear();
    amount->clear();
}

void setacct1::deletebtn_Click()
{
    const int row = listbiaya->currentRow();
    if (row < 0) return;
    removeAt({Listcodebiaya, Listamount, listbiaya}, row);
}

void setacct1::clearbtn_Click() { clearPendingAccounts(); }

void setacct1::Command1_Click()
{
    // With nothing pending it returns without a message.
    if (listbiaya->count() == 0) return;
    // The table is found from the shown category text, not from m_category.
    const cashbank::Category *c = cashbank::categoryByName(Combocategory->currentText());
    if (!c) return ui::msgbox(QStringLiteral("Kategori Akun tidak boleh kosong"));
    QList<cashbank::NewAccount> rows;
    for (int i = 0; i < listbiaya->count(); ++i)
        rows.append({listbiaya->item(i)->text(), Listcodebiaya->item(i)->text().toInt(),
                     ui::readNumber(Listamount->item(i)->text(), ui::kWhole).value_or(0.0)});
    // Each saved account comes back with its number and joins the current-account lists.
    for (const cashbank::SavedAccount &a : cashbank::saveNewAccounts(c->table, rows)) {
        Listbiayacur->addItem(a.name);
        listcodebiayacur->addItem(a.number);
    }
    clearPendingAccounts();
    modifname->clear();
    modifcode->clear();
    ui::msgbox(QStringLiteral("Jenis Akun Baru telah dicatat"));
}

void setacct1::Listbiayacur_Click()
{
    const int row = Listbiayacur->currentRow();
    if (row < 0) return;
    modifname->setText(Listbiayacur->item(row)->text());
    listcodebiayacur->setCurrentRow(row);
    modifcode->setText(listcodebiayacur->item(row)->text());
}

void setacct1::modifybtn_Click()
{
    if (modifname->text().trimmed().isEmpty()) return ui::msgbox(QStringLiteral("Silahkan pilih Jenis Akun yg mau dirubah!"));
    if (const cashbank::Category *c = cashbank::categoryByName(Combocategory->currentText()))
        cashbank::updateAccountList(c->table, modifcode->text().trimmed(), modifname->text());
    loadCurrentAccounts();
}

void setacct1::loadStoredSubCategories()
{
    clearBoth(ListsubDB, ListsubcodeDB);
    const cashbank::Category *c = cashbank::categoryByName(Combocategory2->currentText());
    if (!c) return;
    // Names go to ListsubDB and codes to ListsubcodeDB on the same rows.
    for (const QSqlRecord &r : db::rows("select code, name from codeacct where type = ? order by code", {c->letter})) {
        ListsubDB->addItem(r.value(1).toString());
        ListsubcodeDB->addItem(r.value(0).toString());
    }
}

void setacct1::Combocategory2_Click()
{
    m_category2 = Combocategory2->currentIndex();
    loadStoredSubCategories();
    subcategory->clear();
    modifsubtext->clear();
    modifsubcode->clear();
}

void setacct1::Combocategory2_Edited()
{
    m_category2 = -1;
    clearBoth(ListsubDB, ListsubcodeDB);
    modifsubtext->clear();
    modifsubcode->clear();
}

void setacct1::insertSubBtn_Click()
{
    if (subcategory->text().trimmed().isEmpty())
        return ui::msgbox(QStringLiteral("Nama Sub-Kategory Akun tidak boleh kosong"));
    const cashbank::Category *c = cashbank::categoryByName(Combocategory2->currentText());
    if (m_category2 < 0 || !c) return ui::msgbox(QStringLiteral("Kategori Akun tidak boleh kosong"));
    Listsubcategory->addItem(subcategory->text());
    // The category letter is staged beside the name and saved with it.
    Listsubcode->addItem(c->letter);
    subcategory->clear();
}

void setacct1::delSubBtn_Click()
{
    const int row = Listsubcategory->currentRow();
    if (row < 0) return;
    removeAt({Listsubcode, Listsubcategory}, row);
}

void setacct1::ClearSubBtn_Click() { clearBoth(Listsubcategory, Listsubcode); }

void setacct1::saveSubBtn_Click()
{
    if (Listsubcategory->count() == 0) return;
    QList<cashbank::NewSubCategory> rows;
    for (int i = 0; i < Listsubcategory->count(); ++i)
        rows.append({Listsubcategory->item(i)->text(), Listsubcode->item(i)->text()});
    for (const cashbank::SavedSubCategory &s : cashbank::saveNewCodeAcct(rows)) {
        ListsubDB->addItem(s.name);
        // The stored code comes back as a number and is kept as text.
        ListsubcodeDB->addItem(QString::number(s.code));
    }
    clearBoth(Listsubcategory, Listsubcode);
    ui::msgbox(QStringLiteral("Sub-Rekening Akun Baru telah dicatat"));
}

void setacct1::ListsubDB_Click()
{
    const int row = ListsubDB->currentRow();
    if (row < 0) return;
    modifsubtext->setText(ListsubDB->item(row)->text());
    ListsubcodeDB->setCurrentRow(row);
    modifsubcode->setText(ListsubcodeDB->item(row)->text());
}

void setacct1::modifsubbtn_Click()
{
    bool ok = false;
    const int code = modifsubcode->text().trimmed().toInt(&ok);
    // Without a stored row picked there is no code to rename by.
    if (modifsubtext->text().trimmed().isEmpty() || !ok) {
        ui::msgbox(QStringLiteral("Silahkan pilih Sub-Kategori Akun yg mau dirubah!"));
    } else {
        // Renames by code, then reloads the stored list to show the new name.
        cashbank::updateCodeAcctName(code, modifsubtext->text());
        loadStoredSubCategories();
    }
    // Both fields are cleared whether or not the rename ran.
    modifsubtext->clear();
    modifsubcode->clear();
}

void setacct1::acctbtn_Click() { printing::showPrintWindow(QStringLiteral("crsetacc"), false); }
