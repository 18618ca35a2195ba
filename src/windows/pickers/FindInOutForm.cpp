/*
 * Item search used by the stock windows. Each search rebinds the grid to a paged query over the
 * goods rows ("BARANG") of dummyfindform, filtered on the column chosen in Category with a
 * caseless contains pattern and ordered by the column chosen in ComboUrut, then captions, hides
 * and sizes the columns from kInOutColumns. A pick branches on the opener's key in flag: the
 * in/out keys add a line to this workstation's work table and raise linesChanged, the history keys
 * hand the item id to chosen and hide. Enter in the search box and a double-click on a row both
 * act as the choose button.
 */
#include "pickers/FindInOutForm.h"

#include "core/session.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QStyledItemDelegate>

NORV_REGISTER_WINDOW(FindInOutForm)

namespace {

// Indexed by the Category and ComboUrut entries; the fourth search column is "jenis" while the
// fourth sort column is "category".
const char *const kSearchColumns[] = {"itemname", "itemdesc", "type", "jenis"};
const char *const kSortColumns[] = {"itemname", "itemdesc", "type", "category"};
// caption, width in twips, shown
const ui::GridColumn kInOutColumns[] = {
    {"id", 915, false},          {"Kode Barang", 1740},     {"Nama Barang", 2625}, {"Tipe", 1230},
    {"Kelompok", 1230},          {"Qty Inventory", 765},    {"Unit", 810},         {"Harga Beli", 1110, false},
    {"Harga Jual", 1065, false}, {"comment", 1740, false},
};

}  // namespace

FindInOutForm::FindInOutForm(QWidget *parent) : Form(parent)
{
    setupUi(this);
    setWindowFlag(Qt::Window);
    Category->setCurrentIndex(-1);
    ComboUrut->setCurrentIndex(-1);
    // Indexes follow the select list: 5 is qty, 7 cost and 8 retail; one money delegate, owned by
    // the grid, serves both.
    DataGrid1->setItemDelegateForColumn(5, new ui::CenterQuantityDelegate(DataGrid1));
    auto *money = new ui::RightMoneyDelegate(DataGrid1);
    DataGrid1->setItemDelegateForColumn(7, money);
    DataGrid1->setItemDelegateForColumn(8, money);
    // Every change of the text reruns the search; Enter chooses the current row instead.
    on(SearchText, &QLineEdit::textChanged, &FindInOutForm::searchNasabah);
    on(SearchText, &QLineEdit::returnPressed, &FindInOutForm::SearchText_KeyPress);
    on(Search, &QPushButton::clicked, &FindInOutForm::searchNasabah);
    onDo(ComboUrut, &QComboBox::activated, [this] { ComboUrut_Click(); });
    on(chosebtn, &QPushButton::clicked, &FindInOutForm::chosebtn_Click);
    on(closebtn, &QPushButton::clicked, &FindInOutForm::closebtn_Click);
    on(DataGrid1, &QTableView::doubleClicked, &FindInOutForm::DataGrid1_DblClick);
    pickers::centreOnScreen(this);
}

void FindInOutForm::Form_Load()
{
    // The first list is already the search's: goods only, by item code.
    Category->setCurrentIndex(0);
    ComboUrut->setCurrentIndex(0);
    ComboUrut_Click();
}

void FindInOutForm::ComboUrut_Click() { searchNasabah(); }

void FindInOutForm::searchNasabah()
{
    const int field = pickers::chosenEntry(Category);
    const int sort = pickers::chosenEntry(ComboUrut);
    // The column names are spliced into the SQL text, not bound; an index of -1 (nothing chosen)
    // falls back to the first entry.
    const QString column = QLatin1String(kSearchColumns[field < 0 ? 0 : field]);
    // The list is long: it is read a page at a time, so every page needs a
    // complete order.
    ui::bindPagedGrid(DataGrid1,
                      QStringLiteral("select itemid, itemname, itemdesc, type, jenis, qty, unit, cost, retail, comment "
                                     "from dummyfindform where category = ? and %1 "
                                     "order by %2, itemid, nomor, unit")
                          .arg(db::caselessLike(column), QLatin1String(kSortColumns[sort < 0 ? 0 : sort])),
                      {QStringLiteral("BARANG"), pickers::containsPattern(SearchText->text())});
    // Stops at ten or at the model's column count, whichever is less, matching the ten selected
    // columns.
    auto *model = DataGrid1->model();
    for (int c = 0; c < 10 && c < model->columnCount(); ++c) {
        model->setHeaderData(c, Qt::Horizontal, kInOutColumns[c].caption);
        DataGrid1->setColumnHidden(c, !kInOutColumns[c].shown);
        if (kInOutColumns[c].shown) ui::fitColumn(DataGrid1, c, kInOutColumns[c].widthTwips);
    }
}

void FindInOutForm::SearchText_KeyPress() { chosebtn_Click(); }

void FindInOutForm::DataGrid1_DblClick()
{
    // With no current row a double-click does nothing, where the button would say "Data Kosong".
    if (ui::currentRow(DataGrid1) >= 0) chosebtn_Click();
}

void FindInOutForm::chosebtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox(QStringLiteral("Data Kosong"));
        return;
    }
    const QString itemId = ui::currentValue(DataGrid1, QStringLiteral("itemid")).toString();
    const QString key = flag->text();
    // Any other key does nothing and the finder stays open.
    if (key == QLatin1String("masukbarang") || key == QLatin1String("keluarbarang")) {
        addInOutLine(itemId, ui::currentValue(DataGrid1, QStringLiteral("unit")).toString());
    } else if (key == QLatin1String("mutasiitem") || key == QLatin1String("saldoitem")) {
        chosen(itemId);
        hideForm();
    }
}

void FindInOutForm::addInOutLine(const QString &itemId, const QString &unit)
{
    const QString table = core::workTable(QStringLiteral("dummyinoutitem"));
    // A non-numeric id converts to 0.
    const qint64 id = itemId.toLongLong();
    // One line per item, whatever its unit.
    if (db::exists(QStringLiteral("select 1 from %1 where itemid = ?").arg(table), {id})) {
        ui::msgbox(QStringLiteral("Data sudah ada, silahkan edit cell Qty  untuk merubah jumlah barang"));
        hideForm();
        return;
    }
    // The row as the list holds it now: another workstation may have rebuilt it.
    const auto found = db::rows(
        "select itemid, itemname, itemdesc, type, jenis, cost from dummyfindform where itemid = ? and unit = ?",
        {id, unit});
    // If the row is gone from the list nothing is inserted and the finder stays open, yet
    // linesChanged still fires.
    if (!found.isEmpty()) {
        const QSqlRecord &r = found.first();
        // Null fields are written as null strings rather than empty text.
        auto text = [&r](const char *f) { return r.value(f).isNull() ? QString() : r.value(f).toString(); };
        // The line starts at qty and received 1, so costtotal equals the rounded cost.
        const double cost = db::money(r.value("cost").toDouble());
        db::execute(QStringLiteral("insert into %1 (itemid, itemname, itemdesc, type, category, qty, received, unit, "
                                   "cost, costtotal) values (?, ?, ?, ?, ?, 1, 1, ?, ?, ?)")
                        .arg(table),
                    {r.value("itemid").toLongLong(), text("itemname"), text("itemdesc"), text("type"), text("jenis"),
                     unit, cost, cost});
        hideForm();
    }
    linesChanged();
}

void FindInOutForm::closebtn_Click() { hideForm(); }
