/*
 * Item picker of the point of sale and of the item windows. It lists rows of dummyfindform for the
 * chosen group (kelompok), filtered by the chosen search column and sorted by the chosen order. A
 * pick goes either to the sale's cart or to the opener as an item id, depending on the flag box.
 * Form_Load sets the group from the BarangJasa property; each search rebinds the grid and
 * reapplies captions and visibility from m_captions, m_goods and m_supervisorShown. A supervisor
 * check unlocks the cost column and the typed cost, and clearSupervisor drops both on load and on
 * each show.
 */
#include "pickers/findForm.h"

#include "core/moneytext.h"
#include "core/passwords.h"
#include "core/session.h"
#include "core/settings.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QLocale>
#include "platform/ui/numbers.h"
#include <QSqlRecord>

NORV_REGISTER_WINDOW(findForm)

namespace {

// Search and sort columns by entry position; a negative position (text typed by hand or nothing
// chosen) falls back to itemname.
const char *const kColumnsByPosition[] = {"itemname", "itemdesc", "type", "jenis"};
// Design captions by grid column, copied into m_captions and then rewritten by the group and the
// BarangJasa setting.
const char *const kDesignCaptions[] = {"id",    "Kode Barang", "Nama Barang",     "Type",           "Kelompok",
                                       "  Qty", "Unit",        "       HPP (Rp)", "Harga Jual (Rp)", "comment"};
// Widths handed to fitColumn by column; the zeros belong to the id and comment columns, which
// applyColumns keeps hidden.
const int kDesignWidths[] = {0, 1700, 2800, 1100, 1200, 800, 800, 1400, 1500, 0};

// Reads a setting as a number in C notation; text that is no number counts 0, so "1" gives 1 and
// "abc" or "" gives 0.
double numberOf(const QString &text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? v : 0;
}

void setCategoryEntries(QComboBox *box, const QStringList &entries)
{
    box->clear();
    box->addItems(entries);
}

}  // namespace

findForm::findForm(QWidget *parent) : Form(parent)
{
    setupUi(this);
    setWindowFlag(Qt::Window);
    for (int c = 0; c < 10; ++c) m_captions[c] = QLatin1String(kDesignCaptions[c]);
    // No group is chosen until Form_Load, so the box shows the word kelompok as its text
    // meanwhile.
    kelompok->setCurrentIndex(-1);
    kelompok->setEditText(QStringLiteral("kelompok"));
    Category->setCurrentIndex(-1);
    ComboUrut->setCurrentIndex(-1);
    ui::acceptNumberKeys(hppnew);
    DataGrid1->setItemDelegateForColumn(5, new ui::CenterQuantityDelegate(DataGrid1));
    auto *money = new ui::RightMoneyDelegate(DataGrid1);
    DataGrid1->setItemDelegateForColumn(7, money);
    DataGrid1->setItemDelegateForColumn(8, money);
    // Each change of the search text runs the query again; Enter picks the current row.
    on(SearchText, &QLineEdit::textChanged, &findForm::searchNasabah);
    on(SearchText, &QLineEdit::returnPressed, &findForm::SearchText_KeyPress);
    on(Search, &QPushButton::clicked, &findForm::searchNasabah);
    onDo(ComboUrut, &QComboBox::activated, [this] { ComboUrut_Click(); });
    onDo(kelompok, &QComboBox::activated, [this] { kelompok_Click(); });
    on(Check1, &QCheckBox::clicked, &findForm::Check1_Click);
    on(chosebtn, &QPushButton::clicked, &findForm::chosebtn_Click);
    on(closebtn, &QPushButton::clicked, &findForm::closebtn_Click);
    on(DataGrid1, &QTableView::doubleClicked, &findForm::DataGrid1_DblClick);
    // A click on the row a search made current chooses it as well.
    on(DataGrid1, &QTableView::clicked, &findForm::DataGrid1_RowColChange);
    pickers::centreOnScreen(this);
}

void findForm::Form_Load()
{
    const QString kind = core::getDBProperty(QStringLiteral("BarangJasa"));
    // barangdanjasa preselects goods as barang does, but the group box stays enabled below, so the
    // user may switch to services.
    if (kind == QLatin1String("barang") || kind == QLatin1String("barangdanjasa")) {
        kelompok->setCurrentIndex(0);
        kelompok_Click();
    } else if (kind == QLatin1String("jasa")) {
        kelompok->setCurrentIndex(1);
        kelompok_Click();
    }
    if (kind == QLatin1String("barang")) {
        kelompok->setEnabled(false);
        setCategoryEntries(Category, {QStringLiteral("Kode Barang"), QStringLiteral("Nama Barang"),
                                      QStringLiteral("Tipe"), QStringLiteral("Kelompok")});
        // Written after kelompok_Click, which set caption 1 to Kode Barang; ComboUrut_Click below
        // reruns the search so applyColumns shows it. With Barcode System "1" numberOf gives 1 and
        // the caption becomes Barcode / Kode Barang.
        m_captions[1] = numberOf(core::getDBProperty(QStringLiteral("Barcode System"))) != 0
                            ? QStringLiteral("Barcode / Kode Barang")
                            : QStringLiteral("Kode Barang");
    } else if (kind == QLatin1String("jasa")) {
        kelompok->setEnabled(false);
        setCategoryEntries(Category, {QStringLiteral("Kode Jasa"), QStringLiteral("Nama Jasa"),
                                      QStringLiteral("Tipe"), QStringLiteral("Kelompok")});
    }
    Category->setCurrentIndex(0);
    ComboUrut->setCurrentIndex(0);
    ComboUrut_Click();
    itemname->clear();
    clearSupervisor();
}

void findForm::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    clearSupervisor();
}

void findForm::clearSupervisor()
{
    // With m_supervisor at 0 supervisorHolds refuses, so a later pick uses the listed cost until
    // Check1_Click verifies again.
    m_supervisor = 0;
    m_supervisorLogin.clear();
    m_supervisorShown = false;
    Check1->setChecked(false);
    passwdsu->clear();
    Frame2->setVisible(false);
    DataGrid1->setColumnHidden(7, true);
    // The typed cost goes; the box follows the current row again.
    hppnew->setText(ui::currentRow(DataGrid1) >= 0 && !itemname->text().isEmpty()
                        ? ui::numberBoxText(ui::currentValue(DataGrid1, QStringLiteral("cost")).toDouble())
                        : QStringLiteral("0"));
}

bool findForm::supervisorHolds() const
{
    // Ties the unlock to the login it was verified under: after another user logs in the stored
    // supervisor no longer counts, and the right itself is asked for again on each call.
    if (m_supervisor <= 0 || m_supervisorLogin != core::loginid()) return false;
    return core::employeeHolds(m_supervisor, "manageprivateinventory");
}

void findForm::ComboUrut_Click() { searchNasabah(); }

void findForm::kelompok_Click()
{
    searchNasabah();
    // Goods only when the first entry is chosen and its text was not edited by hand; any other
    // state counts as services and hides Qty and Unit. The search above ran with the old captions,
    // so applyColumns at the end reapplies them.
    m_goods = kelompok->currentIndex() == 0 && kelompok->currentText() == kelompok->itemText(0);
    m_captions[1] = m_goods ? QStringLiteral("Kode Barang") : QStringLiteral("Kode Jasa");
    m_captions[2] = m_goods ? QStringLiteral("Nama Barang") : QStringLiteral("Nama Jasa");
    m_captions[8] = m_goods ? QStringLiteral("Harga Jual") : QStringLiteral("Harga Jasa");
    setCategoryEntries(Category, {m_captions[1], m_captions[2], QStringLiteral("Tipe"), QStringLiteral("Kategori")});
    Category->setCurrentIndex(0);
    applyColumns();
}

void findForm::searchNasabah()
{
    const int field = pickers::chosenEntry(Category);
    const int sort = pickers::chosenEntry(ComboUrut);
    // With the alternative price set the price column shows retailx.
    const bool alternative = numberOf(core::getDBProperty(QStringLiteral("Setting"))) != 1;
    // Column names come from kColumnsByPosition and are pasted into the SQL; the group and the
    // search pattern are bound. Example: Category on entry 1 and ComboUrut on entry 0 filter on
    // itemdesc and sort by itemname, itemid, nomor, unit.
    ui::bindPagedGrid(DataGrid1,
                      QStringLiteral("select itemid, itemname, itemdesc, type, jenis, qty, unit, cost, %1 as retail, "
                                     "comment from dummyfindform where category = ? and %2 "
                                     "order by %3, itemid, nomor, unit")
                          .arg(alternative ? QStringLiteral("retailx") : QStringLiteral("retail"),
                               db::caselessLike(QLatin1String(kColumnsByPosition[field < 0 ? 0 : field])),
                               QLatin1String(kColumnsByPosition[sort < 0 ? 0 : sort])),
                      {kelompok->currentText(), pickers::containsPattern(SearchText->text())});
    // UniqueConnection keeps repeated searches from connecting the handler more than once to the
    // same selection model.
    connect(DataGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &findForm::DataGrid1_RowColChange, Qt::UniqueConnection);
    applyColumns();
}

void findForm::applyColumns()
{
    QAbstractItemModel *model = DataGrid1->model();
    if (!model) return;
    for (int c = 0; c < 10 && c < model->columnCount(); ++c) {
        model->setHeaderData(c, Qt::Horizontal, m_captions[c]);
        // Columns 0 and 9 (id, comment) stay hidden, 5 and 6 (Qty, Unit) show for goods only, 7
        // (cost) only after a supervisor check, and the rest are always shown.
        const bool shown = c == 0 || c == 9 ? false : c == 5 || c == 6 ? m_goods : c == 7 ? m_supervisorShown : true;
        DataGrid1->setColumnHidden(c, !shown);
        if (shown) ui::fitColumn(DataGrid1, c, kDesignWidths[c]);
    }
}

void findForm::DataGrid1_RowColChange()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    // Moving to a row overwrites a cost typed in hppnew with that row's cost.
    itemname->setText(ui::currentValue(DataGrid1, QStringLiteral("itemname")).toString());
    const double cost = ui::currentValue(DataGrid1, QStringLiteral("cost")).toDouble();
    hpp->setText(core::formatRupiah(cost));
    hppnew->setText(ui::numberBoxText(cost));
}

void findForm::Check1_Click()
{
    const QString user = userprivate->text().trimmed();
    const QString typed = passwdsu->text();
    // Each attempt starts from no supervisor, so a failed check also withdraws an earlier unlock.
    m_supervisor = 0;
    // A password with outer blanks never matched: the check compared it trimmed
    // and untrimmed alike.
    if (typed == typed.trimmed()) m_supervisor = core::findSupervisor(user, typed, "manageprivateinventory");
    m_supervisorShown = m_supervisor > 0;
    m_supervisorLogin = m_supervisorShown ? core::loginid() : QString();
    Check1->setChecked(m_supervisorShown);
    Frame2->setVisible(m_supervisorShown);
    DataGrid1->setColumnHidden(7, !m_supervisorShown);
    if (!m_supervisorShown) ui::msgbox(QStringLiteral("Anda Tidak Mempunyai Akses Finance"));
}

double findForm::manualCost() const
{
    // An empty box counts 0; a text that fits no amount is refused by name.
    return ui::requireNumber(hppnew->text(), QStringLiteral("HPP Secara Manual"));
}

void findForm::SearchText_KeyPress() { chosebtn_Click(); }

void findForm::DataGrid1_DblClick()
{
    if (ui::currentRow(DataGrid1) >= 0) chosebtn_Click();
}

void findForm::chosebtn_Click()
{
    // An empty itemname box means no row has been made current since the load or the last clear.
    if (itemname->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Pilih Data Inventory di tabel"));
        return;
    }
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox(QStringLiteral("Data Kosong"));
        return;
    }
    const qint64 id = ui::currentValue(DataGrid1, QStringLiteral("itemid")).toLongLong();
    const QString unit = ui::currentValue(DataGrid1, QStringLiteral("unit")).toString();
    // The flag holds the key the opener wrote through openFinder; only pos goes to the cart.
    if (flag->text() == QLatin1String("pos")) {
        addCartLine(id, unit);
        return;
    }
    // The row may have gone since the list was drawn; then nothing is handed over and the finder
    // stays open.
    if (!db::exists("select 1 from dummyfindform where itemid = ? and unit = ?", {id, unit})) return;
    chosen(id);
    hideForm();
}

void findForm::addCartLine(qint64 itemId, const QString &unit)
{
    const QString kind = kelompok->currentText();
    // Compared with the group text as shown; a group that is neither BARANG nor JASA adds nothing.
    const bool goods = kind == QLatin1String("BARANG");
    if (!goods && kind != QLatin1String("JASA")) return;
    if (goods && ui::currentValue(DataGrid1, QStringLiteral("qty")).toDouble() <= 0) {
        ui::msgbox(QStringList{QStringLiteral("Qty Inventory Kurang"), QStringLiteral("Tidak bisa dilanjutkan")});
        return;
    }
    // The row as the list holds it now: another workstation may have rebuilt it.
    const auto found = db::rows("select itemid, itemname, itemdesc, type, jenis, category, cost, retail, retailx "
                                "from dummyfindform where itemid = ? and unit = ? order by nomor",
                                {itemId, unit});
    // The row vanished: the sale still refreshes its cart, but the finder stays open.
    if (found.isEmpty()) {
        cartChanged();
        return;
    }
    const QSqlRecord &r = found.first();
    auto text = [&r](const char *f) { return r.value(f).isNull() ? QString() : r.value(f).toString(); };
    pickers::CartPick pick;
    pick.itemId = r.value("itemid").toLongLong();
    pick.itemname = text("itemname");
    pick.itemdesc = text("itemdesc");
    pick.type = text("type");
    pick.jenis = text("jenis");
    pick.category = text("category");
    pick.unit = unit;
    // A typed cost counts only while the supervisor who unlocked it still may.
    pick.cost = db::money(supervisorHolds() ? manualCost() : r.value("cost").toDouble());
    pick.retail = db::money(r.value("retail").toDouble());
    pick.retailx = db::money(r.value("retailx").toDouble());
    // A throw from manualCost above ends the pick before anything reaches the cart; the line is
    // added before the finder hides, and cartChanged runs last so the sale redraws with it.
    addToCart(pick);
    hideForm();
    cartChanged();
}

void findForm::closebtn_Click() { hideForm(); }
