/*
 * Checks the window shown after a sale is saved. It must open with the sale window's totals and
 * hide that window. Its preview must print the invoice it was opened for, even when a newer one
 * exists. Its next-sale and close buttons must leave the expected windows shown. SetUp logs in,
 * opens a frame and a new sale with fixed total texts, and adds one item, one invoice with one
 * sales line, and one cart line. Each test then opens the after-sale window for that invoice id.
 */
#include "fixture.h"
#include "core/moneytext.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/report/viewer.h"
#include "platform/ui/registry.h"
#include "pos/cartlines.h"
#include "pos/pointsale.h"
#include "pos/pointsaleafter.h"
#include "printing/CRGENERALFORM.h"
#include "printing/invoices.h"

#include <QDate>
#include <QMdiArea>

namespace {

class AfterSaleTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
        area = testsupport::openMdiFrame({1366, 768});
        sale = pointsale::openNewSale(pointsale::Opener::Menu);
        // These four texts are what the after-sale window must copy: GrandTotal, displaytotalp
        // (shown as Total), kembali and qtytotal.
        sale->GrandTotal->setText("Rp.50.000,00");
        sale->displaytotalp->setText("Rp.60.000,00");
        sale->kembali->setText("Rp.10.000,00");
        sale->qtytotal->setText("3");
        item = db::insert("insert into inventory (itemname, itemdesc, unit) values ('S1', 'Sabun', 'PCS')");
        ours = addInvoice("INV-OURS");
        // A leftover cart line, so the next-sale test can see the cart emptied.
        db::execute("insert into " + pos::cartTable() + " (itemid, itemname, qty) values (1, 'A', 3)");
    }
    void TearDown() override
    {
        testsupport::closeMdiFrame(area);
        AppFixture::TearDown();
    }
    qint64 addInvoice(const QString &number)
    {
        // The header row's customer is looked up by the code 'UMUM', and both dates are fixed. The
        // new id is returned so tests can compare it with the invoice the print step chose.
        const qint64 id = db::insert(
            "insert into salesinfo (transdate, tglfaktur, nofaktur, nama, totalsales, total, outletid, customerid) "
            "values (?, ?, ?, 'UMUM', 50000, 50000, 1, (select id from customers where custcode = 'UMUM'))",
            {db::date(QDate(2015, 2, 3)), db::date(QDate(2015, 2, 3)), number});
        // One sales line per invoice, keyed by the invoice number and the fixture's item.
        db::execute("insert into sales (transdate, nofaktur, itemid, qty, unit, itemprice) values (?, ?, ?, 3, 'PCS', 1)",
                    {db::date(QDate(2015, 2, 3)), number, item});
        return id;
    }
    static void chooseLayout(const QString &layout)
    {
        // Every layout flag is reset to 0 first, then only rows whose selectnota equals the name
        // get -1. An empty name leaves no layout flagged.
        db::execute("update formatnota set flag = 0");
        if (!layout.isEmpty()) db::execute("update formatnota set flag = -1 where selectnota = ?", {layout});
    }
    // Gives null when no CRGENERALFORM is loaded, which the tests compare against.
    static CRGENERALFORM *printWindow() { return ui::loadedForm<CRGENERALFORM>("CRGENERALFORM"); }

    QMdiArea *area = nullptr;
    pointsale *sale = nullptr;
    qint64 ours = 0, item = 0;
};

TEST_F(AfterSaleTest, OpensWithTheSaleValuesAndPreviewPrintsTheInvoiceThisWorkstationSaved)
{
    pointsaleafter *w = pointsaleafter::openForInvoice(ours);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(sale->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->GrandTotal->text(), "Rp.50.000,00");
    EXPECT_EQ(w->Total->text(), "Rp.60.000,00");
    EXPECT_EQ(w->kembali->text(), "Rp.10.000,00");
    EXPECT_EQ(w->qtytotal->text(), "3");

    // Another workstation saves a newer invoice before "Preview".
    addInvoice("INV-OTHER");
    // "Format 2c" is expected to load the print window with the id text "crmemo2cload".
    chooseLayout("Format 2c");
    w->previewbtn->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(sale->isVisible());
    ASSERT_NE(printWindow(), nullptr);
    EXPECT_EQ(printWindow()->myid->text(), "crmemo2cload");
    // INV-OTHER was inserted later and has the higher id, yet the window's own invoice is the one
    // used.
    EXPECT_EQ(printing::notaInvoiceId(), ours);
    const QStringList texts = printWindow()->CRViewer91->document().texts();
    EXPECT_TRUE(texts.contains("INV-OURS")) << texts.join("|").toStdString();
    EXPECT_FALSE(texts.contains("INV-OTHER"));
}

TEST_F(AfterSaleTest, PreviewWithoutALayoutOnlyCloses)
{
    // Two cases: no layout flagged at all, and a flagged layout named "Format 7".
    for (const char *layout : {"", "Format 7"}) {
        SCOPED_TRACE(layout);
        chooseLayout("");
        // For the named case the 'Format 1a' row is renamed to the case's layout and flagged.
        if (*layout) db::execute("update formatnota set flag = -1, selectnota = ? where selectnota = 'Format 1a'", {layout});
        pointsaleafter *w = pointsaleafter::openForInvoice(ours);
        w->previewbtn->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(printWindow(), nullptr);
        // Puts the name back, matched by reportname, so each iteration starts from the same rows.
        db::execute("update formatnota set selectnota = 'Format 1a' where reportname = 'CRMemo1aReport'");
    }
    // Neither case may show a message.
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AfterSaleTest, NextSaleStartsEmptyOnTodayAndCloseHidesBoth)
{
    pointsaleafter *w = pointsaleafter::openForInvoice(ours);
    // The next sale opens afresh, as the invoice tool button does.
    w->newbtn->click();
    // The after-sale window hides, and a pointsale window is loaded and visible with the cart
    // emptied despite the fixture's line.
    EXPECT_FALSE(w->isVisible());
    auto *next = ui::loadedForm<pointsale>("pointsale");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(db::scalar("select count(*) from " + pos::cartTable()).toInt(), 0);
    const QString today = core::dateValueText(ledger::today());
    EXPECT_EQ(next->orderdate->text(), today);
    EXPECT_EQ(next->orderdatemask->text(), core::formatTanggalMask(today));
    EXPECT_FALSE(next->nofaktur->text().isEmpty());
    // nonota holds the whole invoice number here, as with the tool-button opener in the
    // point-of-sale tests.
    EXPECT_EQ(next->nonota->text(), next->nofaktur->text());  // the whole number

    // Opening the after-sale window again hides the next sale. Close then hides both windows while
    // pointsale stays loaded.
    w = pointsaleafter::openForInvoice(ours);
    EXPECT_FALSE(next->isVisible());
    next->show();
    w->closebtn->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(next->isVisible());
    EXPECT_NE(ui::loaded("pointsale"), nullptr);  // hidden, still loaded
}

}  // namespace
