/*
 * Edits settings kept in dbproperties in two ways. The list edits one listed key at a time: List1
 * shows "field = value" and List2 the row's name, side by side. The switch panel holds five check
 * boxes and the goods/services choice, loaded in Form_Load and saved together through the admin
 * store.
 */
#include "admin/setdbproperties.h"

#include "admin/adminstore.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

NORV_REGISTER_WINDOW(setdbproperties)

namespace {
// Row keys of the switches, in the same order as the box arrays in Form_Load and updatebtn_Click.
// Reordering one without the other pairs boxes with the wrong keys.
const char *const kSwitches[] = {"Default Cetak Nota", "Jenis Sales", "Lock Grid Itemprice Transaction Form",
                                 "Lock Qty Edit Inventory", "Barcode System"};
}

setdbproperties::setdbproperties(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // The box is hidden but still loaded and saved, so its stored value survives.
    Checklockqtyeditinventory->hide();
    on(List1, &QListWidget::itemClicked, &setdbproperties::List1_Click);
    on(List2, &QListWidget::itemClicked, &setdbproperties::List2_Click);
    on(rekambtn, &QPushButton::clicked, &setdbproperties::rekambtn_Click);
    on(updatebtn, &QPushButton::clicked, &setdbproperties::updatebtn_Click);
    on(keluarbtn, &QPushButton::clicked, &setdbproperties::keluarbtn_Click);
}

void setdbproperties::Form_Load()
{
    displayList();
    QCheckBox *boxes[] = {Checkcetak, Checkjenissales, Checklockitemprice, Checklockqtyeditinventory,
                          Checkbarcodesystem};
    for (int i = 0; i < 5; ++i) {
        // An invalid value means no row for that key, and the box then keeps its designer state.
        const QVariant v = db::scalar("select properties from dbproperties where field = ?", {QLatin1String(kSwitches[i])});
        if (v.isValid()) boxes[i]->setChecked(admin::switchTicked(v.toString()));
    }
    // The stored word selects its option only in exactly this spelling.
    const QString word = core::getDBProperty(QStringLiteral("BarangJasa"));
    if (word == QLatin1String("barang")) OptBarang->setChecked(true);
    else if (word == QLatin1String("jasa")) OptJasa->setChecked(true);
    else if (word == QLatin1String("barangdanjasa")) OptBarangJasa->setChecked(true);
}

void setdbproperties::displayList()
{
    List1->clear();
    List2->clear();
    // Only rows flagged '0' are listed. Both lists are filled in the same loop, so row i of each
    // is the same record.
    const auto rows = db::rows("select field, properties, name from dbproperties where flag = '0' order by id");
    for (const QSqlRecord &r : rows) {
        List1->addItem(r.value("field").toString() + " = " + r.value("properties").toString());
        // A null name still adds an empty row, which keeps the two lists aligned.
        List2->addItem(r.value("name").isNull() ? QString() : r.value("name").toString());
    }
}

void setdbproperties::List1_Click()
{
    const int row = List1->currentRow();
    if (row < 0) return;
    List2->setCurrentRow(row);
    // The entries are built as "field = value", so the split gives two pieces only when neither
    // part holds "=".
    const QStringList pieces = List1->item(row)->text().split('=');
    // A key or value holding "=" can't be told apart: the boxes keep what they held.
    if (pieces.size() != 2) return;
    fieldname->setText(pieces.at(0).trimmed());
    fieldval->setPlainText(pieces.at(1).trimmed());
}

void setdbproperties::List2_Click()
{
    const int row = List2->currentRow();
    // Guards against a List2 row without a partner in List1.
    if (row < 0 || row >= List1->count()) return;
    List1->setCurrentRow(row);
    List1_Click();
}

void setdbproperties::rekambtn_Click()
{
    // Nothing chosen yet: there is no key to store under.
    if (fieldname->text().isEmpty()) return;
    // Stores the key and value shown, then relists so the new value appears.
    core::setDBProperty(fieldname->text(), fieldval->toPlainText());
    displayList();
}

void setdbproperties::updatebtn_Click()
{
    QCheckBox *boxes[] = {Checkcetak, Checkjenissales, Checklockitemprice, Checklockqtyeditinventory,
                          Checkbarcodesystem};
    QList<QPair<QString, bool>> switches;
    for (int i = 0; i < 5; ++i) switches.append({QLatin1String(kSwitches[i]), boxes[i]->isChecked()});
    QString word;
    // With no option ticked, the word stays empty.
    if (OptBarang->isChecked()) word = QStringLiteral("barang");
    else if (OptJasa->isChecked()) word = QStringLiteral("jasa");
    else if (OptBarangJasa->isChecked()) word = QStringLiteral("barangdanjasa");
    // The writer's name goes along with the settings.
    admin::saveOptionPanel(switches, word, core::writername());
    ui::msgbox(QStringLiteral("Pengaturan telah dirubah"));
}

void setdbproperties::keluarbtn_Click() { ui::unload(QStringLiteral("setdbproperties")); }
