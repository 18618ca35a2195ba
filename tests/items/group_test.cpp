/*
 * Drives the item group window through one test whose steps build on each other: two group names
 * are created, items A1 and B1 join GABUNG, its quantity is set, it is renamed BARU and
 * renumbered, and finally a member is removed and the group deleted. Each step checks the recorded
 * messages and the rows left in the database.
 */
#include "itemtest.h"
#include "items/addinvgroup.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"

namespace {

class GroupWindowTest : public ItemWindowTest {
protected:
    // Closes every window and lets pending events, such as deferred deletions, run before the base
    // fixture tears down.
    void TearDown() override
    {
        ui::unloadAll();
        testsupport::processEvents();
        ItemWindowTest::TearDown();
    }
    // Returns the new row's id; the quantities 4 and 6 are what the group total later adds up.
    qint64 addItem(const QString &code, double qty)
    {
        return db::insert("insert into inventory (itemname, category, qty, unit) values (?, 'BARANG', ?, 'PCS')",
                          {code, qty});
    }
    // setCurrentIndex never emits activated, so it is emitted by hand to run the window's handler
    // as a user's choice would.
    static void choose(QComboBox *box, const QString &text)
    {
        box->setCurrentIndex(box->findText(text));
        emit box->activated(box->currentIndex());
    }
    // Yields nullptr if the opened window is not an addinvgroup, which the assertion below
    // catches.
    addinvgroup *open() { return dynamic_cast<addinvgroup *>(ui::openWindow("addinvgroup")); }
};

TEST_F(GroupWindowTest, GroupActionsCheckInOrder)
{
    addItem("A1", 4);
    addItem("B1", 6);
    addinvgroup *w = open();
    ASSERT_NE(w, nullptr);

    // New group: empty name, a stored name typed with blanks, then stored as typed.
    w->add->click();
    EXPECT_EQ(messages->last(), "Nama belum diisi");
    w->itemnamegroup->setText("GABUNG");
    w->add->click();
    w->itemnamegroup->setText("  gabung ");
    messages->clear();
    w->add->click();
    // The blanks and lower case still match GABUNG, so the name counts as taken.
    EXPECT_EQ(messages->texts(), QStringList{"Nama Group Sudah Ada"});
    w->itemnamegroup->setText("LAIN");
    w->add->click();
    // Only GABUNG and LAIN were stored; the empty and duplicate names were refused.
    EXPECT_EQ(count("inventoryGroupName"), 2);

    // Members: checks in order; an item is in one group only.
    messages->clear();
    w->add2btn->click();
    choose(w->ComboInventoryGroupname, "GABUNG");
    w->add2btn->click();
    choose(w->ComboInventory, "A1");
    w->add2btn->click();
    choose(w->ComboInventory, "B1");
    w->add2btn->click();
    choose(w->ComboInventoryGroupname, "LAIN");
    w->add2btn->click();
    // The last click keeps B1 chosen but targets LAIN, and is refused because B1 already belongs
    // to GABUNG.
    EXPECT_EQ(messages->texts(), (QStringList{"Nama Inventory Gabungan belum dipilih", "Kode Barang harus dipilih",
                                              "Yakin Tambahkan?", "Data Sudah Disimpan", "Yakin Tambahkan?",
                                              "Data Sudah Disimpan",
                                              "Kode Barang Ini Suda Ada di Inventory Gabungan : LAIN"}));
    choose(w->ComboInventoryGroupname, "GABUNG");
    // 4 + 6 from A1 and B1.
    EXPECT_EQ(w->sumqty->text(), "10");
    EXPECT_EQ(w->DataGrid2->model()->rowCount(), 2);

    // Quantity: the box must hold a number.
    const struct { const char *typed; const char *message; } quantities[] = {
        {"", "Jumlah Barang Inventory Gabungan: belum diisi"},
        {"12x", "Jumlah Barang Inventory Gabungan harus angka"},
        {"-2,5", "Data Sudah Rubah"},
    };
    // "-2,5" is accepted with a comma as the decimal mark and stored as -2.5.
    for (const auto &q : quantities) {
        w->qty2->setText(q.typed);
        w->Command2->click();
        EXPECT_EQ(messages->last(), q.message);
    }
    EXPECT_EQ(db::scalar("select qty from inventoryGroupName where itemnamegroup = 'GABUNG'").toDouble(), -2.5);

    // Rename and renumber: nomor within 16 bits, empty gives 0.
    messages->clear();
    w->Command1->click();
    EXPECT_EQ(messages->last(), "Pilih Data di Tabel");
    // A stored value of -1 means the database is not checked; 40000 lies above the 16-bit range.
    const struct { const char *nomor; const char *message; int stored; } numbers[] = {
        {"40000", "Nomor Kertas Stok harus angka bulat antara -32768 dan 32767", -1},
        {"1a", "Nomor Kertas Stok harus angka bulat antara -32768 dan 32767", -1},
        {"", "Data Sudah Dirubah", 0},
        {"-32768", "Data Sudah Dirubah", -32768},
    };
    for (const auto &n : numbers) {
        // Each pass selects the first row again, which fills the id box read next.
        testsupport::clickCell(w->DataGrid1, 0, 2);
        const qint64 id = w->inventorygabungannameID->text().toLongLong();
        ASSERT_GT(id, 0);
        w->itemnamegroupEdit->setText("BARU");
        w->nomor->setText(n.nomor);
        w->Command1->click();
        EXPECT_EQ(messages->last(), n.message) << n.nomor;
        if (n.stored != -1)
            EXPECT_EQ(db::scalar("select nomor from inventoryGroupName where id = ?", {id}).toInt(), n.stored);
    }

    // Removing a member, then deleting a group with its members.
    choose(w->ComboInventoryGroupname, "BARU");
    const qint64 groupId = w->ComboInventoryGroupnameID->currentText().toLongLong();
    ASSERT_EQ(w->DataGrid2->model()->rowCount(), 2);
    messages->clear();
    w->Command3->click();
    EXPECT_EQ(messages->texts().last(), "Data Telah Dihapus");
    EXPECT_EQ(db::scalar("select count(*) from inventoryGroupitem where inventorygroupnameid = ?", {groupId}).toInt(), 1);
    // Finds the group's row by its id instead of assuming its position.
    for (int row = 0; row < w->DataGrid1->model()->rowCount(); ++row) {
        if (ui::rowValue(w->DataGrid1, row, "id").toLongLong() != groupId) continue;
        testsupport::clickCell(w->DataGrid1, row, 2);
    }
    w->delbtn->click();
    EXPECT_EQ(messages->last(), "Data Telah Dihapus");
    // LAIN never got members, so a total of zero shows the deleted group's remaining member went
    // with it.
    EXPECT_EQ(db::scalar("select count(*) from inventoryGroupitem").toInt(), 0);
    EXPECT_FALSE(db::exists("select id from inventoryGroupName where id = ?", {groupId}));
}

}  // namespace
