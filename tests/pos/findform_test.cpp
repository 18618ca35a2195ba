/*
 * Checks the item finder opened by the point of sale's find button. It covers which kind and
 * columns the finder shows under each setting, how a chosen row becomes a cart line, which picks
 * are refused and with what message, and the supervisor check that reveals the cost and lets a
 * typed cost count. It also checks the finder answering another window with just an item id. SetUp
 * opens a new sale and fills dummyfindform with item 1 in PCS and PACK, item 2 with no stock and
 * item 3 as a service. It also adds a supervisor holding manageprivateinventory and a cashier
 * without it.
 */
#include "fixture.h"
#include "mainwindow/MDIForm1.h"
#include "core/moneytext.h"
#include "core/settings.h"
#include "pickers/findForm.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "pos/cartlines.h"
#include "pos/pointsale.h"
#include "reports/inventorylabarugiitem.h"

#include <QSqlRecord>

namespace {

class FindFormTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
        sale = pointsale::openNewSale(pointsale::Opener::Menu);
        // itemid, code, name, kind, qty, unit, cost, retail, retailx
        addRow(1, "SB-1", "Sabun 'Wangi'", "BARANG", 10, "PCS", 1000, 1500, 1400, 1);
        addRow(1, "SB-1", "Sabun 'Wangi'", "BARANG", 1, "PACK", 6000, 9000, 8400, 2);
        addRow(2, "GL_1", "Gula 50%", "BARANG", 0, "KG", 12000, 14000, 13000, 1);
        addRow(3, "JS-1", "Pijat", "JASA", 0, "JAM", 20000, 50000, 45000, 1);
        // The supervisor's id is kept so a later case can revoke the right.
        supervisor = testsupport::addEmployee("SPV", "spv", "Rahasia", {"manageprivateinventory"});
        testsupport::addEmployee("KASIR", "kasir", "Rahasia");
    }
    void TearDown() override
    {
        ui::unloadAll();
        AppFixture::TearDown();
    }
    // The code goes into itemname and the name into itemdesc; type and jenis are fixed.
    static void addRow(int id, const char *code, const QString &name, const char *kind, double qty, const char *unit,
                       double cost, double retail, double retailx, int nomor)
    {
        db::execute("insert into dummyfindform (itemid, itemname, itemdesc, type, jenis, category, qty, unit, cost, "
                    "retail, retailx, nomor) values (?, ?, ?, 'T', 'G', ?, ?, ?, ?, ?, ?, ?)",
                    {id, code, name, kind, qty, unit, cost, retail, retailx, nomor});
    }
    // Both settings are written before the button is clicked. The cases show that the kind entry
    // and the price column shown follow them.
    findForm *open(const char *kind = "barangdanjasa", const char *setting = "1")
    {
        core::setDBProperty("BarangJasa", kind);
        core::setDBProperty("Setting", setting);
        sale->findbtn->click();
        return ui::loadedForm<findForm>("findForm");
    }
    // Makes the row of the item and unit current, as a click would.
    static bool choose(findForm *f, int itemId, const QString &unit)
    {
        // Scans every row for the item and unit and clicks column 1 of the first match. It returns
        // false when there is none, so the callers' ASSERT stops the test.
        for (int r = 0; r < f->DataGrid1->model()->rowCount(); ++r)
            if (ui::rowValue(f->DataGrid1, r, "itemid").toInt() == itemId &&
                ui::rowValue(f->DataGrid1, r, "unit").toString() == unit) {
                testsupport::clickCell(f->DataGrid1, r, 1);
                return true;
            }
        return false;
    }
    // Cart rows in id order, so index 1 is the second pick.
    static QList<QSqlRecord> cart() { return db::rows("select * from " + pos::cartTable() + " order by id"); }
    void supervise(findForm *f, const QString &user, const QString &password)
    {
        f->userprivate->setText(user);
        f->passwdsu->setText(password);
        // Clicking Check1 runs the check with the name and password typed just before.
        f->Check1->click();
    }

    pointsale *sale = nullptr;
    int supervisor = 0;
};

TEST_F(FindFormTest, PicksGoodsUnitsAndServicesIntoTheCart)
{
    struct Case {
        const char *name, *kind, *setting;
        int kindEntry;  // chosen in kelompok
        int item;
        const char *unit;
        bool revising;
        double cost, price, pricex;
        const char *shownPrice;  // what the grid's price column shows
    };
    // With setting "0" the price column shows retailx (1400), yet the line still stores retail
    // 1500. The service is picked although its qty is 0. A revision (saveid 7) marks the line
    // "newedit".
    const Case cases[] = {
        {"goods base unit", "barang", "1", 0, 1, "PCS", false, 1000, 1500, 1400, "1500"},
        {"conversion unit", "barangdanjasa", "1", 0, 1, "PACK", false, 6000, 9000, 8400, "9000"},
        {"alternative prices shown", "barang", "0", 0, 1, "PCS", false, 1000, 1500, 1400, "1400"},
        {"service whatever its qty", "jasa", "1", 1, 3, "JAM", false, 20000, 50000, 45000, "50000"},
        {"added during a revision", "barang", "1", 0, 1, "PCS", true, 1000, 1500, 1400, "1500"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pos::clearDummySalesInv();
        // saveid "0" stands for a new sale in these cases and "7" for a revision.
        sale->saveid->setText(c.revising ? "7" : "0");
        // Shipping the sale adds again to each new subtotal.
        sale->shippingcost->setText("100");
        findForm *f = open(c.kind, c.setting);
        EXPECT_EQ(f->kelompok->currentIndex(), c.kindEntry);
        // Column 5 is hidden only when the services entry is chosen.
        EXPECT_EQ(f->DataGrid1->isColumnHidden(5), c.kindEntry == 1);  // Qty for goods only
        ASSERT_TRUE(choose(f, c.item, c.unit));
        EXPECT_EQ(ui::currentValue(f->DataGrid1, "retail").toString(), c.shownPrice);
        // The same item twice gives two lines.
        for (int n = 0; n < 2; ++n) {
            // The second pick reopens the finder, because choosing hides it; the duplicate must
            // become a second line with nomor 2.
            if (n) {
                f = open(c.kind, c.setting);
                ASSERT_TRUE(choose(f, c.item, c.unit));
            }
            f->chosebtn->click();
            EXPECT_FALSE(f->isVisible());
        }
        const auto lines = cart();
        ASSERT_EQ(lines.size(), 2);
        const QSqlRecord &l = lines[1];
        EXPECT_EQ(l.value("nomor").toInt(), 2);
        EXPECT_EQ(l.value("itemid").toInt(), c.item);
        EXPECT_EQ(l.value("unit").toString(), c.unit);
        EXPECT_EQ(l.value("qty").toDouble(), 1);
        EXPECT_EQ(l.value("cost").toDouble(), c.cost);
        EXPECT_EQ(l.value("itemprice").toDouble(), c.price);
        EXPECT_EQ(l.value("totalprice").toDouble(), c.price);
        EXPECT_EQ(l.value("itempricex").toDouble(), c.pricex);
        EXPECT_EQ(l.value("totalpricex").toDouble(), c.pricex);
        EXPECT_EQ(l.value("newedit").toString(), c.revising ? "newedit" : "");
        EXPECT_EQ(l.value("notes").toString(), "");
        // The point of sale shows the lines and re-applies its discount and shipping.
        EXPECT_EQ(sale->saveid->text(), c.revising ? "7" : "0");
        EXPECT_EQ(sale->qtytotal->text(), "2");
        // Two lines plus the shipping of 100, e.g. 2 × 1500 + 100 = 3100.
        EXPECT_EQ(sale->GrandTotal->text(), core::formatRupiah(2 * c.price + 100));
        EXPECT_EQ(sale->DataGrid1->model()->rowCount(), 2);
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
    }
    // Texts are stored as the list holds them.
    EXPECT_EQ(db::scalar("select itemdesc from " + pos::cartTable() + " order by id").toString(), "Sabun 'Wangi'");
}

TEST_F(FindFormTest, RefusedPicksLeaveTheCartAlone)
{
    findForm *f = open("barangdanjasa");
    // No row has become current since the window opened.
    f->chosebtn->click();
    // No row has been clicked since the finder opened, so the pick is refused with this message.
    EXPECT_EQ(messages->last(), "Pilih Data Inventory di tabel");

    // "%" and "_" keep their pattern meaning; an apostrophe is plain text.
    f->Category->setCurrentIndex(1);
    // Category 1 searches names. The apostrophes in "'wangi'" are matched literally and hit item
    // 1's two rows, while "50%" hits only "Gula 50%". Category 0 then searches codes, and "gl_"
    // finds GL_1.
    f->SearchText->setText("'wangi'");
    EXPECT_EQ(f->DataGrid1->model()->rowCount(), 2);
    f->SearchText->setText("50%");
    EXPECT_EQ(f->DataGrid1->model()->rowCount(), 1);
    f->Category->setCurrentIndex(0);
    f->SearchText->setText("gl_");
    ASSERT_TRUE(choose(f, 2, "KG"));

    // Goods without stock.
    messages->clear();
    // Item 2 has no stock, so the pick is refused and the finder stays open.
    f->chosebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Qty Inventory Kurang\nTidak bisa dilanjutkan"});
    EXPECT_TRUE(f->isVisible());

    // A search that finds nothing while the label still holds a code.
    messages->clear();
    // The search empties the grid, so the pick reports "Data Kosong" instead of picking.
    f->SearchText->setText("tidak ada");
    f->chosebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Data Kosong"});

    // The row went from the list after the search (another workstation rebuilt it).
    f->SearchText->setText("SB-1");
    ASSERT_TRUE(choose(f, 1, "PCS"));
    // The chosen row is deleted from the list after it was shown. The pick then fails silently and
    // the finder stays open.
    db::execute("delete from dummyfindform where itemid = 1 and unit = 'PCS'");
    messages->clear();
    f->chosebtn->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(messages->texts().isEmpty());

    // A typed kind lists nothing and picks nothing, also on a row listed before.
    ASSERT_TRUE(choose(f, 1, "PACK"));
    // A kind typed into kelompok lists nothing, and a pick on a row chosen earlier is refused too.
    // The cart stays empty.
    f->kelompok->setEditText("BARANG2");
    f->chosebtn->click();
    EXPECT_TRUE(f->isVisible());
    f->searchNasabah();
    EXPECT_EQ(f->DataGrid1->model()->rowCount(), 0);
    EXPECT_TRUE(cart().isEmpty());
}

TEST_F(FindFormTest, SupervisorCheckVerifiesThePasswordAndTheTypedCostCountsOnlyWhileItHolds)
{
    struct Case {
        const char *user, *password;
        bool passes;
    };
    // Names compare trimmed and without case, while the password must match exactly, case and
    // blanks included. kasir lacks the right, and empty credentials fail.
    const Case cases[] = {
        {"spv", "Rahasia", true},     {"  SPV ", "Rahasia", true},  // the name as the database compares it
        {"spv", "rahasia", false},    {"spv", " Rahasia", false},   {"spv", "Rahasia ", false},
        {"kasir", "Rahasia", false},  // no right
        {"", "", false},
    };
    findForm *f = open("barang");
    ASSERT_TRUE(choose(f, 1, "PCS"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        messages->clear();
        // Each case starts unticked. A pass shows Frame2 and the cost column 7; a failure shows
        // the access message.
        f->Check1->setChecked(false);
        supervise(f, c.user, c.password);
        EXPECT_EQ(f->Check1->isChecked(), c.passes);
        EXPECT_EQ(f->Frame2->isVisibleTo(f), c.passes);
        EXPECT_EQ(f->DataGrid1->isColumnHidden(7), !c.passes);
        EXPECT_EQ(messages->texts(), c.passes ? QStringList() : QStringList{"Anda Tidak Mempunyai Akses Finance"});
    }
    // Unticking while the credentials still pass leaves it ticked.
    supervise(f, "spv", "Rahasia");
    // The credentials still pass, so clicking again to untick leaves the box ticked. hppnew shows
    // the row's cost as "1.000".
    f->Check1->click();
    EXPECT_TRUE(f->Check1->isChecked());
    EXPECT_EQ(f->hppnew->text(), "1.000");

    // The typed cost, read the Indonesian way, goes into the line; empty counts 0.
    struct Typed {
        const char *text;
        double cost;
        bool revoke;
    };
    // "750,5" reads as 750.5, "" as 0 and "1.000,5" as 1000.5. In the last case the right is
    // revoked after the check passed, so the pick falls back to the row's cost of 1000.
    const Typed typed[] = {{"750,5", 750.5, false}, {"", 0, false}, {"1.000,5", 1000.5, false}, {"750", 1000, true}};
    for (const Typed &t : typed) {
        SCOPED_TRACE(t.text);
        pos::clearDummySalesInv();
        f = open("barang");
        ASSERT_TRUE(choose(f, 1, "PCS"));
        supervise(f, "spv", "Rahasia");
        f->hppnew->setText(t.text);
        if (t.revoke) db::execute("update employee set manageprivateinventory = 0 where id = ?", {supervisor});
        f->chosebtn->click();
        ASSERT_EQ(cart().size(), 1);
        EXPECT_EQ(cart()[0].value("cost").toDouble(), t.cost);
    }
    // Restores the right for the steps below.
    db::execute("update employee set manageprivateinventory = -1 where id = ?", {supervisor});

    // Every show clears the access and the typed cost, whoever shows it.
    f = open("barang");
    ASSERT_TRUE(choose(f, 1, "PCS"));
    supervise(f, "spv", "Rahasia");
    f->hppnew->setText("5");
    f->hide();
    // Showing the finder again through the registry resets the tick, the frame, the cost column,
    // hppnew and the password.
    ui::showWindow("findForm", true);
    EXPECT_FALSE(f->Check1->isChecked());
    EXPECT_FALSE(f->Frame2->isVisibleTo(f));
    EXPECT_TRUE(f->DataGrid1->isColumnHidden(7));
    EXPECT_EQ(f->hppnew->text(), "1.000");
    EXPECT_TRUE(f->passwdsu->text().isEmpty());

    // Another login does not inherit the access.
    supervise(f, "spv", "Rahasia");
    f->hppnew->setText("5");
    // A new login, even as the same supervisor, drops the granted access. The typed 5 is ignored
    // and the cost stays 1000.
    testsupport::loginAs(supervisor, 2);
    pos::clearDummySalesInv();
    f->chosebtn->click();
    EXPECT_EQ(cart()[0].value("cost").toDouble(), 1000);

    // Log-off takes the finder, and any access in it, away.
    f = open("barang");
    supervise(f, "spv", "Rahasia");
    // Logging off through the main window unloads the finder altogether.
    ui::form<MDIForm1>("MDIForm1")->logoffbtn_Click();
    EXPECT_EQ(ui::loaded("findForm"), nullptr);
    ui::unloadAll();
}

TEST_F(FindFormTest, OtherCallerGetsTheItemIdAndTheCartStaysEmpty)
{
    core::setDBProperty("BarangJasa", "barangdanjasa");
    auto *target = dynamic_cast<inventorylabarugiitem *>(ui::openWindow("inventorylabarugiitem"));
    ASSERT_NE(target, nullptr);
    QStringList writes;
    // Records every text written into the caller's itemid box, so the test can tell a single write
    // of "3" from anything more.
    QObject::connect(target->itemid, &QLineEdit::textChanged, target, [&writes](const QString &t) { writes << t; });
    target->findbtn->click();
    auto *f = ui::loadedForm<findForm>("findForm");
    ASSERT_NE(f, nullptr);
    // flag holds the name of the window that opened the finder.
    EXPECT_EQ(f->flag->text(), "inventorylabarugiitem");
    f->kelompok->setCurrentIndex(1);
    // Index 1 plus the click handler lists the services, so item 3 can be chosen.
    f->kelompok_Click();
    ASSERT_TRUE(choose(f, 3, "JAM"));
    // The key handler picks the row. The caller receives "3" once, the finder hides, and no cart
    // line is made.
    f->SearchText_KeyPress();
    EXPECT_EQ(writes, QStringList{"3"});
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(cart().isEmpty());
}

}  // namespace
