/*
 * Covers the setunit window (adding and renaming inventory units), the items::baseQuantity
 * conversion rule, items::moveGroupQty on item groups, and the units a new shop is seeded with.
 * The window tests work through the widgets and check two things: the texts recorded by the
 * fixture's messages object and the rows in unitinv. The fixture supplies the answers given to
 * confirmations.
 */
#include "core/startup.h"
#include "items/itemstore.h"
#include "items/setunit.h"
#include "items/unitconversion.h"
#include "itemtest.h"
#include "platform/ui/registry.h"

#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {

class UnitsTest : public ItemWindowTest {
protected:
    // Read in id order, so the last entry is the one added most recently.
    QStringList units()
    {
        QStringList out;
        for (const QSqlRecord &r : db::rows("select unit from unitinv order by id")) out << r.value(0).toString();
        return out;
    }
    // Moves the grid's current index to column 1 of the row holding that unit. If several rows
    // match, the last one stays current. If none match, the selection is left as it was.
    void pick(setunit *w, const QString &unit)
    {
        auto *m = qobject_cast<QSqlQueryModel *>(w->DataGrid2->model());
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->record(r).value("unit").toString() == unit) w->DataGrid2->setCurrentIndex(m->index(r, 1));
    }
};

TEST_F(UnitsTest, AddsUpperCaseUnitsOnce)
{
    auto *w = dynamic_cast<setunit *>(ui::openWindow("setunit"));
    EXPECT_EQ(w->saveid->text(), "0");
    EXPECT_EQ(w->DataGrid2Caption->text(), "Daftar Unit Inventory");
    // The order matters. An empty name is refused first. "pcs" clashes with the stored PCS even
    // though it is typed in lower case. "kg" is then saved.
    const struct { QString typed, message; } cases[] = {
        {"", "Nama Master Unit Inventory tidak boleh kosong"},
        {"pcs", "Unit sudah ada, masukan unit yang lain"},
        {"kg", "Unit telah disimpan"},
    };
    for (const auto &c : cases) {
        w->mastername2->setText(c.typed);
        messages->clear();
        w->add2btn->click();
        EXPECT_EQ(messages->texts(), QStringList{c.message});
    }
    // Stored in upper case.
    EXPECT_EQ(units().last(), "KG");
    EXPECT_TRUE(w->mastername2->text().isEmpty());
    // The five units the fixture starts with, plus KG.
    EXPECT_EQ(w->DataGrid2->model()->rowCount(), 6);
}

TEST_F(UnitsTest, RenamesThePickedUnit)
{
    auto *w = dynamic_cast<setunit *>(ui::openWindow("setunit"));
    w->updatebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Pilih Data di tabel"});

    pick(w, "DUS");
    EXPECT_EQ(w->masternameedit->text(), "DUS");
    w->masternameedit->setText("box");  // a taken name is not checked
    messages->clear();
    // The first confirmation is declined, so nothing is renamed and no log row is written.
    messages->answers = {false};
    w->updatebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Yakin Rubah?"});
    EXPECT_EQ(db::scalar("select count(*) from Log").toInt(), 0);

    messages->clear();
    // With no scripted answer left, the confirmation goes ahead and the rename is stored in upper
    // case next to the existing BOX.
    w->updatebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Rubah?", "Unit telah disimpan"}));
    EXPECT_EQ(units(), (QStringList{"BOX", "BOX", "LUSIN", "PACK", "PCS"}));
    EXPECT_EQ(db::scalar("select notes from Log").toString(), "Rubah Data Nama Unit = BOX");
    // The pick is cleared after a save, so another update asks for a row again.
    EXPECT_EQ(w->saveid->text(), "0");
    messages->clear();
    w->updatebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Pilih Data di tabel"});

    // The refreshed list marks its first row; a click on that very row picks it.
    const int marked = w->DataGrid2->currentIndex().row();
    ASSERT_GE(marked, 0);
    // The current index does not change here, so the row is loaded by the click itself.
    testsupport::clickCell(w->DataGrid2, marked, 1);
    EXPECT_NE(w->saveid->text(), "0");
    EXPECT_EQ(w->masternameedit->text(), w->DataGrid2->model()->index(marked, 1).data().toString());

    pick(w, "PCS");
    w->masternameedit->clear();
    messages->clear();
    w->updatebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Isi Nama Unit"});
}

TEST(UnitConversion, BaseQuantityRule)
{
    // A list holds NAME:factor pairs separated by commas. When the unit matches a name, qty is
    // multiplied by that factor, otherwise qty is returned unchanged. For example, PACK:6 with qty
    // 3 gives 18, and BOX:1.5 with qty 2 gives 3.
    const struct { QString list, unit; double qty, base; } cases[] = {
        {"", "BOX", 2, 2},
        {"BOX:12", "BOX", 2, 24},
        {"BOX:12", "PCS", 2, 2},
        {" BOX :12,PACK:6", "BOX ", 2, 24},  // blanks around names ignored
        {"BOX:12", "box", 2, 2},             // letter case counts
        {"PACK:6,BOX:12", "PACK", 3, 18},
        {"BOX:1.5", "BOX", 2, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(items::baseQuantity(c.list, c.qty, c.unit), c.base) << c.list.toStdString() << c.unit.toStdString();
}

class GroupMoveTest : public ItemWindowTest {};

TEST_F(GroupMoveTest, MovesTheGroupOfTheItemInTheDatabase)
{
    // The group starts at 10. Taking 24 out for item 1 gives -14, and adding 1.5 for item 2 gives
    // -12.5. Items 3 and 4 leave it unchanged.
    const qint64 group = db::insert("insert into inventoryGroupName (itemnamegroup, qty) values ('G', 10)");
    db::execute("insert into inventoryGroupitem (inventorygroupnameid, itemid) values (?, 1), (?, 2)", {group, group});
    db::execute("insert into inventoryGroupitem (inventorygroupnameid, itemid) values (999, 3)");
    items::moveGroupQty(1, 24, false);
    items::moveGroupQty(2, 1.5, true);
    items::moveGroupQty(3, 5, true);   // its group is gone
    items::moveGroupQty(4, 5, true);   // no group
    EXPECT_EQ(db::scalar("select qty from inventoryGroupName where id = ?", {group}).toDouble(), -12.5);
    // A new group starts at 0, so movements count from the start.
    const qint64 fresh = db::insert("insert into inventoryGroupName (itemnamegroup) values ('H')");
    db::execute("insert into inventoryGroupitem (inventorygroupnameid, itemid) values (?, 5)", {fresh});
    items::moveGroupQty(5, 2, true);
    EXPECT_EQ(db::scalar("select qty from inventoryGroupName where id = ?", {fresh}).toDouble(), 2);
}

}  // namespace

namespace {

// AppFixture rather than ItemWindowTest, so the units are the ones startup seeds and not the
// window fixture's.
class NewShopUnitsTest : public AppFixture {};

TEST_F(NewShopUnitsTest, ANewShopStartsWithItsUnitsOnceAndKeepsItsOwnChanges)
{
    const auto units = [] {
        QStringList out;
        for (const QSqlRecord &r : db::rows("select unit from unitinv order by id")) out << r.value(0).toString();
        return out;
    };
    EXPECT_EQ(units(), (QStringList{"PCS", "BOX", "LUSIN", "PAK", "KG", "LITER"}));
    db::execute("update unitinv set unit = 'BIJI' where unit = 'PCS'");
    // Running startup again neither adds the seeded units a second time nor undoes the rename.
    core::startDatabase();
    EXPECT_EQ(units(), (QStringList{"BIJI", "BOX", "LUSIN", "PAK", "KG", "LITER"}));
}

}  // namespace
