/*
 * Builds a general journal in two stores kept by journal: the temporary lines and the batch of
 * balanced entries. The accounts come from five account tables chosen by category. Each added line
 * goes into the temporary lines, and their grid and running balance are drawn again. A move to the
 * batch works only when the lines balance and room is left, and entries can be deleted from the
 * batch by number. Rekam records the batch as one journal under the date field and hides the
 * window. Load clears both stores and binds both grids again.
 */
#include "journal/jurnalumum.h"

#include "core/moneytext.h"
#include "core/numbering.h"
#include "journal/journalstore.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QKeyEvent>
#include "platform/ui/numbers.h"

NORV_REGISTER_WINDOW(jurnalumum)
NORV_REGISTER_ENTRY("addjurnalumumshort", [] { jurnalumum::openNew(); })

namespace {
// kTables and kCategories pair by index: the category picked in Combocategory selects the table at
// the same position, so both arrays need the same order and the same five entries.
const char *const kTables[] = {"assetlist", "liabilitylist", "modallist", "pendapatanlist", "expenselist"};
const char *const kCategories[] = {"Asset", "Liability", "Modal", "Pendapatan", "Biaya"};
}  // namespace

jurnalumum::jurnalumum(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // orderdate holds the date value text that numbering and recording read, and orderdatemask
    // shows it to the user.
    orderdate->hide();
    Listtypehidden->hide();
    hiddenno->hide();
    Combocategory->setCurrentIndex(-1);
    ui::acceptNumberKeys(totalexpense);
    // These three get only the keys that eventFilter lets through.
    for (QWidget *w : {static_cast<QWidget *>(Combocategory), static_cast<QWidget *>(Combo1),
                       static_cast<QWidget *>(totalexpense)})
        w->installEventFilter(this);
    for (QTableView *g : {DataGrid1, DataGrid2}) g->setEditTriggers(QAbstractItemView::NoEditTriggers);

    on(orderdate, &QLineEdit::textChanged, &jurnalumum::orderdate_Change);
    on(orderdatebtn, &QPushButton::clicked, &jurnalumum::orderdatebtn_Click);
    // activated fires only on a user's choice, not on setCurrentIndex from code, so the resets to
    // -1 below do not reload the lists.
    on(Combocategory, &QComboBox::activated, &jurnalumum::Combocategory_Click);
    on(Combo1, &QComboBox::activated, &jurnalumum::Combo1_Click);
    on(Addexpbtn, &QPushButton::clicked, &jurnalumum::Addexpbtn_Click);
    on(deletebtn, &QPushButton::clicked, &jurnalumum::deletebtn_Click);
    on(Command1, &QPushButton::clicked, &jurnalumum::Command1_Click);
    on(Command2, &QPushButton::clicked, &jurnalumum::Command2_Click);
    on(add, &QPushButton::clicked, &jurnalumum::add_Click);
    on(Ui::jurnalumum::close, &QPushButton::clicked, &jurnalumum::close_Click);
}

void jurnalumum::Form_Load()
{
    deleteAllRowJurnal();
    deleteAllRowJurnal2();
    DisplayGridDummyJurnal();
    DisplayGridDummySecondJurnal();
    Option1->setChecked(true);
}

void jurnalumum::openNew()
{
    // A null result from the open leaves nothing to reset.
    auto *w = dynamic_cast<jurnalumum *>(ui::openWindow(QStringLiteral("jurnalumum")));
    if (!w) return;
    w->hiddenno->setText(QStringLiteral("0"));
    w->Combocategory->setFocus();
    w->Option1->setChecked(true);
    const QString today = core::dateValueText(ledger::today());
    w->orderdate->setText(today);
    w->orderdatemask->setText(core::formatTanggalMask(today));
    // setText emits textChanged only when the text differs, so the number is set here as well, for
    // a date that is already in the field.
    w->notanumber->setText(core::createNomorDokumen(QStringLiteral("jurnal"), today));
    w->notes->clear();
    w->Combo1->clear();
    w->Listtypehidden->clear();
    w->Combocategory->setCurrentIndex(-1);
    w->Combodeljurnal->clear();
}

bool jurnalumum::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress) return Form::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Every key with text is swallowed on both combos, so an account is chosen from the list and
    // never typed; keys without text, such as arrows, still reach them.
    if (watched == Combocategory || watched == Combo1) return !key->text().isEmpty();
    if (watched == totalexpense) {
        // Backspace and keys without text pass to the field.
        if (key->key() == Qt::Key_Backspace || key->text().isEmpty()) return false;
        const QChar c = key->text().at(0);
        if (c >= u'0' && c <= u'9') return false;
        // "." groups the thousands, one "," marks the cents.
        if (c == u'.' && !totalexpense->text().isEmpty()) return false;
        // A comma is let through only once and never as the first character: "1.250,5" is accepted
        // key by key, and a second comma is refused.
        if (c == u',' && !totalexpense->text().isEmpty() && !totalexpense->text().contains(u',')) return false;
        // Any other character is refused.
        return true;
    }
    return Form::eventFilter(watched, event);
}

void jurnalumum::orderdate_Change()
{
    // Each change of the date text makes a new document number from it.
    notanumber->setText(core::createNomorDokumen(QStringLiteral("jurnal"), orderdate->text()));
}

void jurnalumum::orderdatebtn_Click() { pickers::openDatePicker(orderdate, orderdatemask); }

void jurnalumum::Combocategory_Click()
{
    // Combo1 and Listtypehidden are parallel: row i of the hidden list holds the type of item i in
    // Combo1, so both are cleared and filled together.
    Listtypehidden->clear();
    Combo1->clear();
    const QString category = Combocategory->currentText();
    for (int i = 0; i < 5; ++i) {
        if (category != QLatin1String(kCategories[i])) continue;
        // Only accounts with fixed = 0 are offered. A category that matches no entry of
        // kCategories leaves both lists empty.
        for (const QSqlRecord &r : db::rows(QStringLiteral("select name, type, code from %1 where fixed = 0 "
                                                           "order by name")
                                                .arg(QLatin1String(kTables[i])))) {
            Combo1->addItem(r.value("name").toString());
            Listtypehidden->addItem(r.value("type").toString());
        }
    }
    // No account counts as picked until the user chooses one.
    Combo1->setCurrentIndex(-1);
}

// Keeps the hidden list's row in step with the account picked.
void jurnalumum::Combo1_Click() { Listtypehidden->setCurrentRow(Combo1->currentIndex()); }

void jurnalumum::Addexpbtn_Click()
{
    if (Combo1->count() == 0 || Combo1->currentIndex() < 0) {
        ui::msgbox(QStringLiteral("Jenis Akun tidak boleh kosong"));
        return;
    }
    if (totalexpense->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Jumlah Debit/Credit tidak boleh kosong"));
        return;
    }
    // The temporary journal holds at most ten lines; with ten present, another is refused.
    if (journal::lineCount() > 9) {
        ui::msgbox(QStringLiteral("JURNAL SEMENTARA Telah Penuh!"));
        return;
    }
    // readNumber gives an empty result for text it cannot read; the refusal message names the
    // field.
    const auto typed = ui::readNumber(totalexpense->text());
    if (!typed) {
        ui::msgbox(ui::numberRefusal(QStringLiteral("Jumlah Debit/Credit")));
        return;
    }
    journal::NewLine line;
    line.amount = *typed;
    line.accountName = Combo1->currentText();
    // The type is read at the combo's index in the parallel list; a missing row gives an empty
    // account.
    const QListWidgetItem *type = Listtypehidden->item(Combo1->currentIndex());
    line.account = type ? type->text().trimmed() : QString();
    line.note = notes->toPlainText();
    // Option1 marks the line as debit, anything else as credit.
    line.debit = Option1->isChecked();
    journal::addLine(line);
    ui::msgbox(QStringLiteral("Ditambah"));
    // The grid is bound before the balance is drawn, because the balance step moves the current
    // row within the new model.
    DisplayGridDummyJurnal();
    DisplayBalanceJurnal();
    totalexpense->clear();
    notes->clear();
}

void jurnalumum::deletebtn_Click()
{
    // The question comes before the row check, so without a current row a yes deletes nothing.
    if (!ui::ask(QStringLiteral("Hapus?"), QStringLiteral("Delete Item"))) return;
    const int index = ui::currentRow(DataGrid1);
    if (index < 0) return;
    // Freeing the slot and then shifting the later lines up keeps the lines packed from the top;
    // each step binds grid 1 again.
    deleteSelRowJurnal(index);
    shiftRowJurnal(index);
    DisplayBalanceJurnal();
}

void jurnalumum::DisplayGridDummyJurnal()
{
    // The captions follow the columns of the line table in order; id is hidden, and columns 3 and
    // 4 hold amounts drawn right-aligned as money.
    ui::bindGrid(DataGrid1, QStringLiteral("select * from %1 order by id").arg(journal::lineTable()), {},
                 {{"id", 500, false},
                  {"Nama Akun Debit", 2400},
                  {"Nama Akun Kredit", 2400},
                  {"Jumlah Debit", 1700},
                  {"Jumlah Kredit", 1700},
                  {"Keterangan", 3000},
                  {"Jenis", 1000}});
    DataGrid1->setItemDelegateForColumn(3, new ui::RightMoneyDelegate(DataGrid1));
    DataGrid1->setItemDelegateForColumn(4, new ui::RightMoneyDelegate(DataGrid1));
}

void jurnalumum::DisplayBalanceJurnal()
{
    // Without a current row in grid 1 the label and subtotal keep their text.
    if (ui::currentRow(DataGrid1) < 0) return;
    const journal::Totals t = journal::lineTotals();
    // Totals are in cents: a debit of 150000 and a credit of 50000 give d = 100000, shown as
    // Balance Debit with 1000.0 formatted.
    qint64 d = t.debitCents - t.creditCents;
    if (d > 0) {
        Label4->setText(QStringLiteral("Balance Debit: "));
    } else if (d < 0) {
        Label4->setText(QStringLiteral("Balance Credit: "));
        d = -d;
    } else {
        Label4->setText(QStringLiteral("Balance: "));
    }
    subtotal->setText(core::formatRupiah(double(d) / 100.0));
    // The walk leaves the current row on the first free slot.
    const int lines = journal::lineCount();
    // Lines fill from the top, so the first free slot is row lines; the row is moved only when the
    // table has such a row, and column 1 is the debit account name.
    if (auto *m = DataGrid1->model(); m && lines < m->rowCount())
        DataGrid1->setCurrentIndex(m->index(lines, 1));
}

void jurnalumum::deleteAllRowJurnal() { journal::clearLines(); }

void jurnalumum::deleteSelRowJurnal(int index)
{
    journal::freeLineSlot(index);
    DisplayGridDummyJurnal();
}

void jurnalumum::shiftRowJurnal(int index)
{
    journal::shiftLines(index);
    DisplayGridDummyJurnal();
}

void jurnalumum::Command1_Click()
{
    // Full, Unbalanced and Empty leave the batch and grids as they were; only Moved goes on.
    switch (journal::moveToBatch()) {
    case journal::MoveResult::Full: ui::msgbox(QStringLiteral("JURNAL Telah Penuh!")); return;
    case journal::MoveResult::Unbalanced: ui::msgbox(QStringLiteral("Jurnal tidak balance!")); return;
    case journal::MoveResult::Empty: return;
    case journal::MoveResult::Moved: break;
    }
    // Entry numbers 1 to n are listed again from the batch count so that Command2 can offer them.
    listEntries();
    DisplayGridDummyJurnal();
    ui::msgbox(QStringLiteral("Ditambah"));
    DisplayGridDummySecondJurnal();
}

void jurnalumum::listEntries()
{
    const int entries = journal::batchEntries();
    // hiddenno keeps the number of entries now in the batch.
    hiddenno->setText(QString::number(entries));
    Combodeljurnal->clear();
    for (int i = 1; i <= entries; ++i) Combodeljurnal->addItem(QString::number(i));
}

void jurnalumum::Command2_Click()
{
    const QString typed = Combodeljurnal->currentText().trimmed();
    // An empty combo text deletes nothing and asks nothing.
    if (typed.isEmpty()) return;
    if (!ui::ask(QStringLiteral("Hapus?"), QStringLiteral("Delete Item"))) return;
    // Only an entry number the list offers is deleted.
    if (Combodeljurnal->findText(typed, Qt::MatchExactly) < 0) return;
    // k is the 1-based entry number shown in the list.
    const int k = typed.toInt();
    deleteSelRowJurnal2(k);
    shiftRowJurnal2(k);
}

void jurnalumum::deleteAllRowJurnal2() { journal::clearBatch(); }

void jurnalumum::deleteSelRowJurnal2(int k)
{
    // Freed, renumbered and compacted in one save, so no half-deleted entry
    // can stay behind.
    journal::deleteEntry(k);
    DisplayGridDummySecondJurnal();
}

void jurnalumum::shiftRowJurnal2(int k)
{
    Q_UNUSED(k);
    // After deleteEntry has renumbered the batch, the entry list is built again from its new
    // count.
    listEntries();
    DisplayGridDummySecondJurnal();
}

void jurnalumum::DisplayGridDummySecondJurnal()
{
    // The captions follow the selected columns in order; id and jurnalid are hidden, and columns 4
    // and 5 are drawn right-aligned as money.
    ui::bindGrid(DataGrid2, QStringLiteral("select id, nomor, jenisdebit, jeniscredit, debit, credit, keterangan, type, "
                                           "jurnalid from %1 order by id")
                                .arg(journal::batchTable()),
                 {},
                 {{"id", 500, false},
                  {"No.", 500},
                  {"Nama Akun Debit", 2400},
                  {"Nama Akun Kredit", 2400},
                  {"Jumlah Debit", 1700},
                  {"Jumlah Kredit", 1700},
                  {"Keterangan", 3000},
                  {"Jenis", 1000},
                  {"jurnalid", 800, false}});
    DataGrid2->setItemDelegateForColumn(4, new ui::RightMoneyDelegate(DataGrid2));
    DataGrid2->setItemDelegateForColumn(5, new ui::RightMoneyDelegate(DataGrid2));
}

void jurnalumum::add_Click()
{
    // Without a current row in grid 1 the click does nothing, before any check.
    if (ui::currentRow(DataGrid1) < 0) return;
    // Both checks run before returning, so an empty batch and an empty number can each show their
    // message on one click.
    bool refused = false;
    const int row = ui::currentRow(DataGrid2);
    // A batch row with neither an entry number nor a debit account counts as an empty journal.
    if (row < 0 || (ui::currentValue(DataGrid2, "nomor").toString().isEmpty() &&
                    ui::currentValue(DataGrid2, "jenisdebit").toString().isEmpty())) {
        ui::msgbox(QStringLiteral("Jurnal tidak boleh kosong!"));
        refused = true;
    }
    if (notanumber->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Nomor Jurnal tidak boleh kosong!"));
        refused = true;
    }
    if (refused) return;
    const QDate date = core::parseDateValue(orderdate->text());
    // An empty result means nothing was recorded, and the window stays open with its fields as
    // they were.
    if (journal::recordJournal(date).isEmpty()) {
        ui::msgbox(QStringLiteral("Jurnal tidak boleh kosong!"));
        return;
    }
    // Only after recording are the fields cleared and the window hidden.
    totalexpense->clear();
    notanumber->clear();
    Combocategory->setCurrentIndex(-1);
    ui::msgbox(QStringLiteral("Jurnal telah dicatat"));
    hideForm();
}

void jurnalumum::close_Click() { hideForm(); }
