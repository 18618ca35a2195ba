/*
 * Holds the voucher line logic that the cash and bank voucher windows share. VoucherLines gets one
 * window's widgets as a LineControls and wires them. Choosing a category fills the account combo
 * and two hidden lists row for row. Adding and deleting a line go through addVoucherLine and
 * deleteVoucherLine, and each is followed by a grid rebind from the dummyBiaya() table and a new
 * total. bindLatestOut is a separate helper that lists an account's recent credit movements.
 */
#include "cashbank/voucherlines.h"

#include "cashbank/chartstore.h"
#include "cashbank/vouchers.h"
#include "core/moneytext.h"
#include "platform/db/database.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "stock/stockwindows.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include "platform/ui/numbers.h"
#include <QTableView>

namespace cashbank {

namespace {

// "Rp " before the money pattern.
class RupiahDelegate : public ui::MoneyDelegate {
public:
    using MoneyDelegate::MoneyDelegate;
    // Used for column 3, jumlah.
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return QStringLiteral("Rp ") + MoneyDelegate::displayText(value, locale);
    }
};

}  // namespace

void bindLatestOut(QTableView *grid, const QString &account)
{
    // At most the 25 newest rows with dk 'k' are listed; coalesce makes a null flag count as
    // different from the left-aside transfer flag.
    ui::bindGrid(grid,
                 "select id, transdate, nomutasi, keterangan, dk, amount from mutasiakun where dk = 'k' and codeacct = ? "
                 "and coalesce(flag, '') <> 'TRANSFER KE NON BIAYA' order by transdate desc, id desc limit 25",
                 {account.trimmed()},
                 {{"id", 600, false}, {"Tanggal", 1100}, {"No Mutasi", 1500, false}, {"Keterangan", 4200},
                  {"    D / K", 600, false}, {"            Jumlah", 1800}});
    // A grid property marks that the delegates are set, so a later rebind doesn't add another set
    // parented to the grid.
    if (!grid->property("latestOutDelegates").toBool()) {
        grid->setItemDelegateForColumn(1, new stock::DateDelegate(QStringLiteral("dd MMM yy"), grid));
        grid->setItemDelegateForColumn(5, new ui::RightMoneyDelegate(grid));
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setProperty("latestOutDelegates", true);
    }
}

// The window is the parent, so this object lives as long as that window; c keeps copies of the
// widget pointers.
VoucherLines::VoucherLines(Form *window, const LineControls &controls) : QObject(window), c(controls)
{
    c.Combocategory->setCurrentIndex(-1);
    // The save still checks the number.
    ui::acceptNumberKeys(c.totalexpense);
    c.DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c.DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    c.DataGrid1->setItemDelegateForColumn(3, new RupiahDelegate(c.DataGrid1));
    auto guarded = [this](void (VoucherLines::*h)()) { return [this, h] { ui::guard([&] { (this->*h)(); }); }; };
    connect(c.Combocategory, &QComboBox::activated, this, guarded(&VoucherLines::Combocategory_Click));
    connect(c.Combo1, &QComboBox::activated, this, guarded(&VoucherLines::Combo1_Click));
    connect(c.Addexpbtn, &QPushButton::clicked, this, guarded(&VoucherLines::Addexpbtn_Click));
    connect(c.deletebtn, &QPushButton::clicked, this, guarded(&VoucherLines::deletebtn_Click));
}

void VoucherLines::preset(const QStringList &categories)
{
    c.Combocategory->clear();
    c.Combocategory->addItems(categories);
    // No category is chosen until the user picks one.
    c.Combocategory->setCurrentIndex(-1);
}

void VoucherLines::bindGrid()
{
    // Lines come in nobiaya order, and codeacct is bound but hidden.
    QSqlQueryModel *m = ui::bindGrid(c.DataGrid1, QStringLiteral("select nobiaya, jenis, keterangan, jumlah, codeacct from %1 "
                                                                 "order by nobiaya")
                                                      .arg(dummyBiaya()),
                                     {}, {{"No", 600, false}, {"Jenis Akun", 2200}, {"Keterangan", 2600}, {"Jumlah", 1800},
                                          {"codeacct", 800, false}});
    m->setHeaderData(3, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
}

void VoucherLines::DisplayTotalBiaya() { c.subtotal->setText(core::formatRupiah(totalBiaya())); }

void VoucherLines::Combocategory_Click()
{
    c.Listtypehidden->clear();
    c.Listcodehidden->clear();
    c.Combo1->clear();
    // A new category discards every pending line, and the grid and total are refreshed to match.
    deleteDummyBiaya();
    bindGrid();
    DisplayTotalBiaya();
    const Category *cat = categoryByName(c.Combocategory->currentText());
    // An unknown category name leaves the combo and lists empty.
    if (!cat) return;
    // Only accounts with fixed = 0 are offered, and name, type and code go into three widgets in
    // one order so their indexes match.
    for (const QSqlRecord &r : db::rows(QStringLiteral("select name, type, code from %1 where fixed = 0 order by name, type")
                                            .arg(cat->table))) {
        c.Combo1->addItem(r.value(0).toString());
        c.Listtypehidden->addItem(r.value(1).toString());
        c.Listcodehidden->addItem(r.value(2).toString());
    }
    c.Combo1->setCurrentIndex(-1);
}

void VoucherLines::Combo1_Click()
{
    // Keeps both hidden lists on the combo's row, so the type and code read later belong to the
    // shown name.
    c.Listtypehidden->setCurrentRow(c.Combo1->currentIndex());
    c.Listcodehidden->setCurrentRow(c.Combo1->currentIndex());
}

void VoucherLines::Addexpbtn_Click()
{
    const int i = c.Combo1->currentIndex();
    if (c.Combo1->currentText().isEmpty() || i < 0) {
        ui::msgbox(QStringLiteral("Jenis Akun tidak boleh kosong!"));
        return;
    }
    const QString amountText = c.totalexpense->text();
    if (amountText.isEmpty()) {
        ui::msgbox(QStringLiteral("Jumlah tidak boleh kosong!"));
        return;
    }
    const auto typed = ui::readNumber(amountText);
    if (!typed) {
        ui::msgbox(ui::onlyNumberKeys(amountText) ? ui::numberRefusal(QStringLiteral("Jumlah"))
                                                  : QStringLiteral("Jumlah harus berupa angka!"));
        return;
    }
    const double amount = *typed;
    // The line stores the shown name as jenis and takes its type from the hidden list at the same
    // index.
    addVoucherLine(c.Combo1->currentText(), c.notes->toPlainText(), amount, c.Listtypehidden->item(i)->text());
    ui::msgbox(QStringLiteral("Data telah tambah"));
    bindGrid();
    DisplayTotalBiaya();
    c.totalexpense->clear();
    c.notes->clear();
}

void VoucherLines::deletebtn_Click()
{
    const QVariant id = ui::currentValue(c.DataGrid1, QStringLiteral("nobiaya"));
    // With no current row the id is invalid and nothing happens.
    if (!id.isValid()) return;
    if (!ui::ask(QStringLiteral("Hapus?"), QStringLiteral("Delete Item"))) return;
    deleteVoucherLine(id.toLongLong());
    bindGrid();
    DisplayTotalBiaya();
}

int VoucherLines::chosenSubCategory() const
{
    const int i = c.Combo1->currentIndex();
    // An index outside the hidden list gives -1; a code that isn't a number reads as 0 through
    // toInt.
    if (c.Combo1->currentText().isEmpty() || i < 0 || i >= c.Listcodehidden->count()) return -1;
    c.Listcodehidden->setCurrentRow(i);
    return c.Listcodehidden->item(i)->text().trimmed().toInt();
}

// A grid with a current row is taken as having lines.
bool VoucherLines::hasLines() const { return ui::currentRow(c.DataGrid1) >= 0; }

}  // namespace cashbank
