/*
 * A goods finder for the purchase entry. It searches the goods rows of dummyfindform page by page,
 * on the column picked in Category. A pick inserts the row into the purchase work table unless
 * that item is already there, then renumbers the lines and refreshes any loaded addeditpo.
 */
#include "purchasing/findPOForm.h"

#include "core/moneytext.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "purchasing/addeditpo.h"
#include "purchasing/polines.h"

#include <QSqlRecord>

NORV_REGISTER_WINDOW(findPOForm)

namespace {

// Indexed by the Category entry; with no entry chosen, the search uses itemname.
const char *const kPoSearchColumns[] = {"itemname", "itemdesc", "type", "jenis"};
// The ten entries pair with the ten selected columns by position; itemid and comment stay hidden.
const ui::GridColumn kPoColumns[] = {
    {"id", 0, false},        {"Kode Barang", 1740}, {"Nama Barang", 2625},     {"Tipe", 1230},
    {"Kelompok", 1230},      {" Qty", 765},         {" Unit", 810},            {"Harga Beli (Rp)", 1400},
    {"Harga Jual (Rp)", 1400}, {"comment", 0, false},
};

}  // namespace

findPOForm::findPOForm(QWidget *parent) : Form(parent)
{
    setupUi(this);
    setWindowFlag(Qt::Window);
    auto *money = new ui::RightMoneyDelegate(DataGrid1);
    DataGrid1->setItemDelegateForColumn(7, money);
    DataGrid1->setItemDelegateForColumn(8, money);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The search reruns on every keystroke, and Enter picks the current row.
    on(SearchText, &QLineEdit::textChanged, &findPOForm::searchNasabah);
    on(SearchText, &QLineEdit::returnPressed, &findPOForm::chosebtn_Click);
    on(Search, &QPushButton::clicked, &findPOForm::searchNasabah);
    on(chosebtn, &QPushButton::clicked, &findPOForm::chosebtn_Click);
    on(closebtn, &QPushButton::clicked, &findPOForm::closebtn_Click);
    on(DataGrid1, &QTableView::doubleClicked, &findPOForm::DataGrid1_DblClick);
    pickers::centreOnScreen(this);
}

void findPOForm::Form_Load()
{
    Category->setCurrentIndex(0);
    searchNasabah();
}

void findPOForm::searchNasabah()
{
    const int at = pickers::chosenEntry(Category);
    const QString column = QLatin1String(kPoSearchColumns[at < 0 ? 0 : at]);
    // Read a page at a time: every page needs a complete order.
    ui::bindPagedGrid(DataGrid1,
                      QStringLiteral("select itemid, itemname, itemdesc, type, jenis, qty, unit, cost, retail, comment "
                                     "from dummyfindform where category = ? and %1 "
                                     "order by %2, itemid, nomor, unit")
                          .arg(db::caselessLike(column), column),
                      {QStringLiteral("barang"), pickers::containsPattern(SearchText->text())});
    auto *model = DataGrid1->model();
    for (int c = 0; c < 10 && c < model->columnCount(); ++c) {
        model->setHeaderData(c, Qt::Horizontal, kPoColumns[c].caption);
        DataGrid1->setColumnHidden(c, !kPoColumns[c].shown);
        if (kPoColumns[c].shown) ui::fitColumn(DataGrid1, c, kPoColumns[c].widthTwips);
    }
}

void findPOForm::DataGrid1_DblClick()
{
    // A double-click with no current row does nothing, instead of showing the "Data Kosong"
    // message.
    if (ui::currentRow(DataGrid1) >= 0) chosebtn_Click();
}

void findPOForm::chosebtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return ui::msgbox("Data Kosong");
    const qint64 id = ui::currentValue(DataGrid1, "itemid").toLongLong();
    const QString unit = ui::currentValue(DataGrid1, "unit").toString();
    const QString table = purchasing::poLinesTable();
    // One line per item, whatever its unit.
    if (db::exists("select 1 from " + table + " where itemid = ?", {id})) {
        ui::msgbox("Data sudah ada, silahkan edit cell Qty Beli untuk merubah jumlah barang yang akan dibeli");
        hideForm();
        return;
    }
    // The row as the list holds it now: another workstation may have rebuilt it.
    const auto found = db::rows(
        "select itemid, itemname, itemdesc, type, jenis, cost from dummyfindform where itemid = ? and unit = ?",
        {id, unit});
    // If the row has vanished, nothing is inserted and the form stays open, but the lines are
    // still renumbered and refreshed.
    if (!found.isEmpty()) {
        const QSqlRecord &r = found.first();
        auto text = [&r](const char *f) { return r.value(f).isNull() ? QString() : r.value(f).toString(); };
        // New lines start with quantity 1, received 1 and price 0.
        db::execute("insert into " + table + " (itemid, itemname, itemdesc, type, category, qty, received, unit, cost, "
                    "costtotal) values (?, ?, ?, ?, ?, 1, 1, ?, 0, 0)",
                    {id, text("itemname"), text("itemdesc"), text("type"), text("jenis"), unit});
        hideForm();
        // The inventory cost is only shown as a hint; it is not written to the line.
        ui::msgbox(QStringList{"Data ditambah", "Silahan ubah QTY dan HARGA SATUAN", QString(),
                               "Catatan: Harga beli sesuai data Inventory = " +
                                   core::formatRupiah(r.value("cost").toDouble())});
    }
    purchasing::renumberDummyPOItems();
    // Refreshing happens only when the purchase window is loaded.
    if (auto *po = ui::loadedForm<addeditpo>(QStringLiteral("addeditpo"))) {
        po->bindLines();
        po->DisplayTotalPOItems();
    }
}

void findPOForm::closebtn_Click() { hideForm(); }
