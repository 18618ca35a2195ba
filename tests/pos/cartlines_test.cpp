/*
 * Checks the cart helpers in pos. It covers table names taken from the login slot, renumbering of
 * lines, the totals written into the sale window's labels, emptying the cart with or without its
 * twin table, blanking of older work-table lines, and sums computed without a window. SetUp logs
 * in and unloads pointsale before asking for the form, so each test gets a fresh window, which it
 * wraps in SaleView. addLine inserts one cart row with both itemprice and totalprice set to the
 * given total.
 */
#include "fixture.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"
#include "pos/cartlines.h"
#include "pos/pointsale.h"

#include <QLabel>
#include <QSqlRecord>
#include <QTableView>

namespace {

// The point-of-sale window as the cart procedures see it: its total labels and line grid.
struct SaleView {
    // The wrapped window; it stays null until SetUp fills it.
    pointsale *w;
    // Finds a child label by its object name and returns its text.
    QString label(const char *n) const { return w->findChild<QLabel *>(QLatin1String(n))->text(); }
    QTableView *grid() const { return w->findChild<QTableView *>("DataGrid1"); }
    QString objectName() const { return w->objectName(); }
};

class CartTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
        ui::unload("pointsale");
        view = SaleView{ui::form<pointsale>("pointsale")};
        // sale points at view so the tests can write sale->w and sale->label().
        sale = &view;
    }
    void TearDown() override
    {
        ui::unload("pointsale");
        AppFixture::TearDown();
    }
    qint64 addLine(const QVariant &qty, const QVariant &total, const QVariant &totalx = 0)
    {
        // itemprice and totalprice both get total; totalpricex defaults to 0.
        return db::insert("insert into " + pos::cartTable() +
                              " (itemid, itemname, qty, itemprice, totalprice, totalpricex) values (1, 'A', ?, ?, ?, ?)",
                          {qty, total, total, totalx});
    }
    SaleView view{nullptr};
    SaleView *sale = nullptr;
};

TEST_F(CartTest, SlotCaptionWithBlanksNamesTheTables)
{
    // The slot value " 3 " is trimmed, giving "dummysalesinv3" and its twin "dummysalesinv3x".
    core::loginValues().logintableid = " 3 ";
    EXPECT_EQ(pos::cartTable(), "dummysalesinv3");
    EXPECT_EQ(pos::cartTwinTable(), "dummysalesinv3x");
}

TEST_F(CartTest, RenumberingFollowsIdOrderWhateverTheGaps)
{
    const qint64 a = addLine(1, 10);
    const qint64 b = addLine(1, 10);
    const qint64 c = addLine(1, 10);
    // Deleting the middle id leaves a gap; renumbering must still give nomor 1 and 2 in id order.
    db::execute("delete from " + pos::cartTable() + " where id = ?", {b});
    pos::renumberDummySalesInv();
    const auto lines = db::rows("select id, nomor from " + pos::cartTable() + " order by id");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value(0).toLongLong(), a);
    EXPECT_EQ(lines[0].value(1).toInt(), 1);
    EXPECT_EQ(lines[1].value(0).toLongLong(), c);
    EXPECT_EQ(lines[1].value(1).toInt(), 2);

    sale->w->DisplayGridDummySalesInv();
    ASSERT_EQ(sale->grid()->model()->rowCount(), 2);
    // The grid's positions: 0 id, 2 No., 11 line amount.
    EXPECT_EQ(sale->grid()->model()->index(1, 0).data().toLongLong(), c);
    EXPECT_EQ(sale->grid()->model()->index(1, 2).data().toInt(), 2);
    // The grid has 13 columns even with only these two rows.
    EXPECT_EQ(sale->grid()->model()->columnCount(), 13);
}

TEST_F(CartTest, TotalsOfTheCart)
{
    struct Case {
        const char *name;
        QList<QVariantList> lines;  // qty, totalprice, totalpricex
        QString subtotal, hidden, qty, x;
    };
    // Expected texts per case, e.g. 1234.5 shows as "Rp.1.234,5" with hidden " 1234.5", and 0.5 as
    // "Rp.,5" with " .5". Null amounts are left out of the sums but their quantity still counts,
    // so 2+1 gives "3".
    const Case cases[] = {
        {"empty", {}, "Rp.0,00", " 0", "0", "0"},
        {"one line", {{1.5, 1234.5, 1300}}, "Rp.1.234,5", " 1234.5", "1.5", "1300"},
        {"below one", {{1, 0.5, 0.25}}, "Rp.,5", " .5", "1", "0.25"},
        {"null amounts left out", {{2, QVariant(), QVariant()}, {1, 100, 90}}, "Rp.100,00", " 100", "3", "90"},
        {"every amount null", {{2, QVariant(), QVariant()}}, "Rp.0,00", " 0", "2", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cart is emptied before each case so the cases don't add up.
        pos::deleteDummySalesInv();
        for (const QVariantList &l : c.lines) addLine(l[0], l[1], l[2]);
        // Reads the cart and writes every label, in both its shown form and its hidden form.
        sale->w->DisplayTotalPointSale();
        EXPECT_EQ(sale->label("subtotal"), c.subtotal);
        EXPECT_EQ(sale->label("GrandTotal"), c.subtotal);
        EXPECT_EQ(sale->label("subtotalhidden"), c.hidden);
        EXPECT_EQ(sale->label("grandtotalhidden"), c.hidden);
        EXPECT_EQ(sale->label("qtytotal"), c.qty);
        EXPECT_EQ(sale->label("subtotalx"), c.x);
        EXPECT_EQ(sale->label("grandtotalx"), c.x);
    }
}

TEST_F(CartTest, EmptyingTheCartAloneOrWithItsTwin)
{
    addLine(1, 10);
    db::execute("insert into " + pos::cartTwinTable() + " (salesid, itemid) values (7, 1)");
    // deleteDummySalesInv empties only the cart and leaves the twin's row. clearDummySalesInv,
    // below, empties both.
    pos::deleteDummySalesInv();
    EXPECT_EQ(db::scalar("select count(*) from " + pos::cartTable()).toInt(), 0);
    EXPECT_EQ(db::scalar("select count(*) from " + pos::cartTwinTable()).toInt(), 1);
    addLine(1, 10);
    pos::clearDummySalesInv();
    EXPECT_EQ(db::scalar("select count(*) from " + pos::cartTable()).toInt(), 0);
    EXPECT_EQ(db::scalar("select count(*) from " + pos::cartTwinTable()).toInt(), 0);
}

TEST_F(CartTest, OlderLinesAreBlankedNotDeleted)
{
    // The session's own dummysales table, named through workTable.
    const QString table = core::workTable("dummysales");
    db::execute("insert into " + table +
                " (idmasterservice, mastername, qty, unit, itemprice, totalprice, notes, itemcost) "
                "values (1, 'x', 2, 'PCS', 3, 6, 'n', 1)");
    // The row must survive with every listed column set to null.
    pos::clearDummySales();
    const auto r = db::rows("select * from " + table);
    ASSERT_EQ(r.size(), 1);
    for (const char *c : {"idmasterservice", "mastername", "qty", "unit", "itemprice", "totalprice", "notes", "itemcost"})
        EXPECT_TRUE(r[0].value(c).isNull()) << c;
}

TEST_F(CartTest, TheSumsNeedNoWindow)
{
    // With no window loaded, cartTotals still sums: 10+5 = 15, qty 2+1 = 3, x 9+4 = 13.
    ui::unload("pointsale");
    addLine(2, 10, 9);
    addLine(1, 5, 4);
    const pos::CartTotals t = pos::cartTotals();
    EXPECT_EQ(t.subtotal, 15);
    EXPECT_EQ(t.qty, 3);
    EXPECT_EQ(t.subtotalx, 13);
}

}  // namespace
