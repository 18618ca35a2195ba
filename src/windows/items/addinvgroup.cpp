/*
 * Manages combined-item groups: DataGrid1 lists the groups and DataGrid2 lists the members of the
 * group chosen in ComboInventoryGroupname. Each name combo has an ID combo filled in the same
 * order, so an index chosen in one box picks that row's id in the other. Every change goes through
 * the items group store, and afterwards the grids and combo lists are read again. Form_Load leaves
 * every combo with nothing chosen, so the add and quantity buttons refuse until a group and an
 * item are picked. A group's quantity is typed by hand and stored apart from the sum of its
 * members' stocks shown beside it.
 */
#include "items/addinvgroup.h"

#include "items/groupstore.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

#include <QSqlQueryModel>
#include <QSqlRecord>
#include <cmath>
#include <limits>

NORV_REGISTER_WINDOW(addinvgroup)

namespace {

// The stock of a combined item, as any stock, may stand below 0.
constexpr ui::NumberRule kGroupQty{ui::kQuantity.decimals, true};

// Binds one group id to the "?"; a member whose item row no longer exists drops out of the join,
// and the member id after the name keeps equal names in a fixed order.
const QString kMembers = QStringLiteral(
    "select inventorygroupitem.id, inventory.itemname, inventory.qty from inventory, inventorygroupitem, "
    "inventorygroupname where inventorygroupname.id = inventorygroupitem.inventorygroupnameid and "
    "inventorygroupitem.itemid = inventory.id and inventorygroupname.id = ? order by inventory.itemname, "
    "inventorygroupitem.id");

}  // namespace

addinvgroup::addinvgroup(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // The group quantity box takes the keys of kGroupQty, which lets a value go below zero.
    ui::acceptNumberKeys(qty2, kGroupQty);
    // A model must be set before the grid has a selection model to connect to further down.
    DataGrid1->setModel(new QSqlQueryModel(DataGrid1));
    on(add, &QPushButton::clicked, &addinvgroup::add_Click);
    on(add2btn, &QPushButton::clicked, &addinvgroup::add2btn_Click);
    on(ComboInventory, &QComboBox::activated, &addinvgroup::ComboInventory_Click);
    on(ComboInventoryGroupname, &QComboBox::activated, &addinvgroup::ComboInventoryGroupname_Click);
    on(Command1, &QPushButton::clicked, &addinvgroup::Command1_Click);
    on(Command2, &QPushButton::clicked, &addinvgroup::Command2_Click);
    on(Command3, &QPushButton::clicked, &addinvgroup::Command3_Click);
    on(DataGrid1->selectionModel(), &QItemSelectionModel::currentChanged, &addinvgroup::DataGrid1_RowColChange);
    // Clicking the row that is already current fires no currentChanged, so a click also refreshes
    // the edit fields.
    on(DataGrid1, &QTableView::clicked, &addinvgroup::DataGrid1_RowColChange);
    on(delbtn, &QPushButton::clicked, &addinvgroup::delbtn_Click);
    on(printbtn, &QPushButton::clicked, &addinvgroup::printbtn_Click);
    on(print2btn, &QPushButton::clicked, &addinvgroup::print2btn_Click);
    on(closebtn, &QPushButton::clicked, &addinvgroup::closebtn_Click);
}

void addinvgroup::Form_Load()
{
    DisplayGridInventoryGroupName();
    // Group id 0 is bound here so the member grid has its columns before any group is chosen.
    DisplayGridInventoryGroupItem(0);
    refillGroupLists();
    ComboInventory->clear();
    ComboInventoryID->clear();
    // Both item boxes grow in the same order, so index i of the name box and index i of the id box
    // describe one item.
    for (const QSqlRecord &r : db::rows("select id, itemname from inventory order by itemname, id")) {
        ComboInventory->addItem(db::text(r.value("itemname")));
        ComboInventoryID->addItem(db::text(r.value("id")));
    }
    ComboInventory->setCurrentIndex(-1);
    ComboInventoryID->setCurrentIndex(-1);
}

void addinvgroup::DisplayGridInventoryGroupName()
{
    ui::bindGrid(DataGrid1, "select id, nomor, itemnamegroup, qty from inventoryGroupName order by nomor, id", {},
                 {{"id", 0, false}, {"No.", 600}, {"Nama Inventory Gabungan", 3500}, {"Total Qty", 1200}});
}

void addinvgroup::DisplayGridInventoryGroupItem(qint64 groupId)
{
    // The member column is headed by the chosen group's name, or "Kode Barang" while no group is
    // chosen.
    const QString caption = chosenGroupId() > 0 ? ComboInventoryGroupname->currentText() : QStringLiteral("Kode Barang");
    ui::bindGrid(DataGrid2, kMembers, {groupId}, {{"id", 0, false}, {caption, 3000}, {"Qty", 1200}});
}

void addinvgroup::refillGroupLists()
{
    ComboInventoryGroupname->clear();
    ComboInventoryGroupnameID->clear();
    for (const QSqlRecord &r : db::rows("select id, itemnamegroup from inventoryGroupName order by itemnamegroup, id")) {
        ComboInventoryGroupname->addItem(db::text(r.value("itemnamegroup")));
        ComboInventoryGroupnameID->addItem(db::text(r.value("id")));
    }
    ComboInventoryGroupname->setCurrentIndex(-1);
    ComboInventoryGroupnameID->setCurrentIndex(-1);
}

qint64 addinvgroup::chosenGroupId() const
{
    // Gives 0 when no group is chosen; otherwise it trusts the ID box to share the name box's
    // index, which ComboInventoryGroupname_Click keeps in step.
    return ComboInventoryGroupname->currentIndex() < 0 ? 0 : ComboInventoryGroupnameID->currentText().toLongLong();
}

void addinvgroup::refreshMembers(qint64 groupId)
{
    DisplayGridInventoryGroupItem(groupId);
    // Sums the stock of the group's current members, for display only; the stored group quantity
    // is read separately below.
    const QVariant sum = db::scalar(
        "select sum(inventory.qty) from inventory, inventorygroupitem where inventorygroupitem.itemid = inventory.id "
        "and inventorygroupitem.inventorygroupnameid = ?",
        {groupId});
    sumqty->setText(db::text(sum));
    const QVariant qty = db::scalar("select qty from inventorygroupname where id = ?", {groupId});
    // A missing or null stored quantity leaves the box empty rather than showing 0.
    qty2->setText(qty.isValid() && !qty.isNull() ? ui::numberBoxText(qty.toDouble(), kGroupQty.decimals) : QString());
}

void addinvgroup::add_Click()
{
    if (itemnamegroup->text().isEmpty()) {
        ui::msgbox("Nama belum diisi");
        return;
    }
    // The taken-name check uses the trimmed text, so " Roti" counts as taken when "Roti" exists.
    if (items::groupNameTaken(itemnamegroup->text().trimmed())) {
        ui::msgbox("Nama Group Sudah Ada");
        return;
    }
    if (!ui::ask("Yakin Simpan?")) return;
    items::addGroup(itemnamegroup->text());
    ui::msgbox("Data Sudah Disimpan");
    itemnamegroup->clear();
    // Both the grid and the group combos are reread so the new group can be chosen at once.
    DisplayGridInventoryGroupName();
    refillGroupLists();
}

void addinvgroup::ComboInventoryGroupname_Click()
{
    // Brings the hidden ID box to the same index before chosenGroupId reads it.
    ComboInventoryGroupnameID->setCurrentIndex(ComboInventoryGroupname->currentIndex());
    refreshMembers(chosenGroupId());
}

void addinvgroup::ComboInventory_Click() { ComboInventoryID->setCurrentIndex(ComboInventory->currentIndex()); }

void addinvgroup::add2btn_Click()
{
    const qint64 group = chosenGroupId();
    if (group <= 0) {
        ui::msgbox("Nama Inventory Gabungan belum dipilih");
        return;
    }
    if (ComboInventory->currentIndex() < 0) {
        ui::msgbox("Kode Barang harus dipilih");
        return;
    }
    ComboInventoryID->setCurrentIndex(ComboInventory->currentIndex());
    const qint64 item = ComboInventoryID->currentText().toLongLong();
    const QString taken = "Kode Barang Ini Suda Ada di Inventory Gabungan : " + ComboInventoryGroupname->currentText();
    // An item may sit in only one group; the refusal names the chosen group even when the item
    // belongs to another one.
    if (items::itemInAnyGroup(item)) {
        ui::msgbox(taken);
        return;
    }
    if (!ui::ask("Yakin Tambahkan?")) return;
    // A refused insert after the earlier check gets the same message as an item already in a
    // group.
    if (!items::addGroupMember(group, item)) {
        ui::msgbox(taken);
        return;
    }
    ui::msgbox("Data Sudah Disimpan");
    refreshMembers(group);
}

void addinvgroup::DataGrid1_RowColChange()
{
    // With no current row, the id box is set to "0", which Command1_Click reads as nothing
    // selected.
    const int row = ui::currentRow(DataGrid1);
    if (row < 0) {
        Labelnama->setText("Nama Inventory Gabungan :");
        inventorygabungannameID->setText("0");
        nomor->clear();
        itemnamegroupEdit->clear();
        return;
    }
    const QString name = db::text(ui::rowValue(DataGrid1, row, "itemnamegroup"));
    Labelnama->setText("Nama Inventory Gabungan : " + name);
    inventorygabungannameID->setText(db::text(ui::rowValue(DataGrid1, row, "id")));
    nomor->setText(db::text(ui::rowValue(DataGrid1, row, "nomor")));
    itemnamegroupEdit->setText(name);
}

void addinvgroup::Command1_Click()
{
    const qint64 id = inventorygabungannameID->text().toLongLong();
    if (id == 0) {
        ui::msgbox("Pilih Data di Tabel");
        return;
    }
    if (itemnamegroupEdit->text().isEmpty()) {
        ui::msgbox("Isi Nama Inventory Gabungan yang mau di rubah");
        itemnamegroupEdit->setFocus();
        return;
    }
    // A blank sheet number is stored as 0.
    int number = 0;
    if (!nomor->text().trimmed().isEmpty()) {
        bool ok = false;
        const int n = nomor->text().trimmed().toInt(&ok);
        // The sheet number is a 16-bit number.
        if (!ok || n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max()) {
            ui::msgbox("Nomor Kertas Stok harus angka bulat antara -32768 dan 32767");
            nomor->setFocus();
            return;
        }
        number = n;
    }
    items::renameGroup(id, itemnamegroupEdit->text(), number);
    ui::msgbox("Data Sudah Dirubah");
    // Resetting the id to "0" makes a second click refuse until a row is chosen again.
    inventorygabungannameID->setText("0");
    itemnamegroupEdit->clear();
    DisplayGridInventoryGroupName();
    refillGroupLists();
}

void addinvgroup::Command2_Click()
{
    const qint64 group = chosenGroupId();
    if (group <= 0) {
        ui::msgbox("Inventory Group Name belum dipilih");
        return;
    }
    if (qty2->text().isEmpty()) {
        ui::msgbox("Jumlah Barang Inventory Gabungan: belum diisi");
        qty2->setFocus();
        return;
    }
    // readNumber gives no value when the text breaks the rule; text made only of allowed keys gets
    // the rule's own refusal, and any other text gets "harus angka".
    const auto typed = ui::readNumber(qty2->text(), kGroupQty);
    const double q = typed.value_or(0.0);
    if (!typed) {
        ui::msgbox(ui::onlyNumberKeys(qty2->text(), kGroupQty)
                       ? ui::numberRefusal(QStringLiteral("Jumlah Barang Inventory Gabungan"), kGroupQty)
                       : QStringLiteral("Jumlah Barang Inventory Gabungan harus angka"));
        qty2->setFocus();
        return;
    }
    if (!ui::ask("Yakin Rubah?")) return;
    // Only the stored group quantity changes; member stocks and the shown sum stay as they were.
    items::setGroupQty(group, q);
    ui::msgbox("Data Sudah Rubah");
}

void addinvgroup::Command3_Click()
{
    // Removes the member row by its own id, so the item itself stays in the inventory.
    const int row = ui::currentRow(DataGrid2);
    if (row < 0) {
        ui::msgbox("Data Kosong");
        return;
    }
    if (!ui::ask(QStringList{"Yakin Hapus?", "Kode Barang : " + db::text(ui::rowValue(DataGrid2, row, "itemname")),
                             "di Inventory Gabungan : " + ComboInventoryGroupname->currentText()}))
        return;
    items::removeGroupMember(ui::rowValue(DataGrid2, row, "id").toLongLong());
    ui::msgbox("Data Telah Dihapus");
    // Only the member grid is read again here.
    DisplayGridInventoryGroupItem(chosenGroupId());
}

void addinvgroup::delbtn_Click()
{
    const int row = ui::currentRow(DataGrid1);
    if (row < 0) {
        ui::msgbox("Data Kosong");
        return;
    }
    if (!ui::ask(QStringList{"Yakin Hapus?",
                             "Nama Inventory Gabungan : " + db::text(ui::rowValue(DataGrid1, row, "itemnamegroup"))}))
        return;
    // Removes the group by its id, then opens the window through the registry instead of
    // refreshing the grids in place.
    items::deleteGroup(ui::rowValue(DataGrid1, row, "id").toLongLong());
    ui::msgbox("Data Telah Dihapus");
    ui::openWindow("addinvgroup");
}

// The key names match the report keys registered for the combined-item groups.
void addinvgroup::printbtn_Click() { printing::showPrintWindow("crinventorygroup"); }
void addinvgroup::print2btn_Click() { printing::showPrintWindow("crinventorygroupdetail"); }
void addinvgroup::closebtn_Click() { hideForm(); }
