/*
 * Checks the point-of-sale window from opening to saving. It covers how each opener leaves a new
 * sale, which login opens it, how settings change captions and the price lock, and code entry into
 * the cart. It also covers grid edits and their refusals, discount, shipping, change and payment
 * boxes, the order of save checks and the summary, and what a saved sale stores. Revision,
 * view-only opening, themes, deposits, and Indonesian number and date reading follow.
 * PointSaleTest fixes ledger's today at 3 Feb 2015 and clears it afterwards. SavedSaleTest adds
 * saving through the window and a balance check on kasakun.
 */
#include "fixture.h"
#include "mainwindow/loginsequence.h"
#include "core/settings.h"
#include "items/addeditinv.h"
#include "mainwindow/MDIForm1.h"
#include "ledger/ledger.h"
#include "items/finditems.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "pos/cartlines.h"
#include "pos/pointsale.h"
#include "pos/pointsaleafter.h"

#include <QSqlRecord>
#include <QTimer>
#include <QValidator>

namespace {

// Shown as "2/3/2015" (month first) in orderdate and as "3/2/2015" (day first) in the mask box.
const QDate kDay(2015, 2, 3);

class PointSaleTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
        ledger::setToday(kDay);
    }
    void TearDown() override
    {
        // An invalid date clears the fixed day for the following tests.
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    // Only the retail price varies per call; stock is 100, cost 1500, costx 1400 and retailx 1900.
    // insertFindFormItem lists the item in dummyfindform, which code lookup searches.
    qint64 item(const QString &code, double retail = 2000, const QString &category = "BARANG")
    {
        const qint64 id = db::insert("insert into inventory (itemname, itemdesc, category, unit, qty, cost, retail, "
                                     "costx, retailx) values (?, ?, ?, 'BOX', 100, 1500, ?, 1400, 1900)",
                                     {code, code + " desc", category, retail});
        items::insertFindFormItem(QString::number(id));
        return id;
    }
    pointsale *open() { return pointsale::openNewSale(pointsale::Opener::ToolButton); }
    static int cartLines() { return db::scalar("select count(*) from " + pos::cartTable()).toInt(); }
    static double num(const QString &sql, const QVariantList &p = {})
    {
        const QVariant v = db::scalar(sql, p);
        // Null counts as 0, so a sum or count over no rows compares as 0.
        return v.isNull() ? 0.0 : v.toDouble();
    }
    void scan(pointsale *w, const QString &code)
    {
        w->itemname->setText(code);
        // setText can already add the line and clear the box (see CodeEntry), so Enter is pressed
        // only when text remains.
        if (!w->itemname->text().isEmpty()) w->itemname_KeyPress_Enter();
    }
};

TEST_F(PointSaleTest, OpenersLeaveANewSale)
{
    // A leftover line that every opener must remove.
    db::execute("insert into " + pos::cartTable() + " (itemid, qty) values (1, 1)");
    struct Case {
        pointsale::Opener opener;
        bool wholeNote;
    } cases[] = {{pointsale::Opener::ToolButton, true}, {pointsale::Opener::Menu, false}, {pointsale::Opener::Login, false}};
    for (const Case &c : cases) {
        pointsale *w = pointsale::openNewSale(c.opener);
        ASSERT_TRUE(w);
        EXPECT_EQ(cartLines(), 0);
        EXPECT_EQ(w->orderdate->text(), "2/3/2015");
        EXPECT_EQ(w->orderdatemask->text(), "3/2/2015");
        EXPECT_FALSE(w->nofaktur->text().isEmpty());
        EXPECT_EQ(w->nonota->text(), c.wholeNote ? w->nofaktur->text() : w->nofaktur->text().right(5));
        EXPECT_EQ(w->custcode->text(), "UMUM");
        EXPECT_NE(w->custid->text(), "0");
        EXPECT_EQ(w->saveid->text(), "0");
        EXPECT_TRUE(w->Checkcash->isChecked());
        EXPECT_TRUE(w->FrameCash->isEnabled());
        EXPECT_FALSE(w->FrameTransfer->isEnabled());
        EXPECT_EQ(w->ComboKas->currentText(), "Kas Kecil");
        EXPECT_EQ(w->ListKasCode->currentText(), "100.002");
        // The outlet combo must show the id of the outlet marked active.
        const QString active =
            db::scalar("select id from masteroutlet where defaultaktif = ?", {db::yesNo(true)}).toString();
        EXPECT_EQ(w->ComboOutletID->currentText(), active);
    }
}

TEST_F(PointSaleTest, LoginOfACashierOpensTheSale)
{
    // Only the cashier holds managetransaksi, and only that login opens the sale window.
    const int cashier = testsupport::addEmployee("Kasir", "kasir", "pw", {"managetransaksi"});
    const int clerk = testsupport::addEmployee("Gudang", "gudang", "pw", {});
    for (auto [id, opened] : {std::pair{cashier, true}, std::pair{clerk, false}}) {
        ui::unload("pointsale");
        testsupport::loginAs(id, 2);
        auto *main = ui::form<MDIForm1>("MDIForm1");
        main->Timer1->stop();
        // Runs the first-window step directly with the employee's row, after the timer was
        // stopped.
        core::openFirstWindows(main, db::rows("select * from employee where id = ?", {id}).first());
        EXPECT_EQ(ui::loaded("pointsale") != nullptr, opened) << id;
    }
}

TEST_F(PointSaleTest, SettingsSwitchCodeBoxCaptionsAndPriceLock)
{
    struct Case {
        const char *kind, *barcode, *lock;
        bool boxShown;
        const char *label, *col3, *col4;
        bool locked;
    } cases[] = {
        {"barang", "0", "0", false, "Kode Barang", "Kode Barang", "Nama Barang", false},
        {"barang", "1", "1", true, "Barcode", "Barcode / Kode Barang", "Nama Barang", true},
        {"jasa", "1", "", true, "Kode Barang :", "Kode Jasa", "Nama Jasa", true},
        {"barangdanjasa", "1", "0", true, "Barcode/Kode Jasa", "Barcode/Kode Jasa", "Nama Barang/Nama Jasa", false},
        {"barangdanjasa", "0", "0", false, "Kode Barang/Jasa", "Kode Barang/Jasa", "Nama Barang/Jasa", false},
    };
    // Barcode "1" shows the code box. The kind and barcode together choose the captions. The lock
    // follows its setting, and in the cases shown the empty setting under "jasa" counts as locked.
    for (const Case &c : cases) {
        core::setDBProperty("BarangJasa", c.kind);
        core::setDBProperty("Barcode System", c.barcode);
        core::setDBProperty("Lock Grid Itemprice Transaction Form", c.lock);
        pointsale *w = open();
        EXPECT_EQ(!w->itemname->isHidden(), c.boxShown) << c.kind << c.barcode;
        EXPECT_EQ(w->Label20->text(), c.label) << c.kind << c.barcode;
        EXPECT_EQ(w->columnCaption(3), c.col3);
        EXPECT_EQ(w->columnCaption(4), c.col4);
        EXPECT_EQ(w->priceLocked(), c.locked);
    }
}

TEST_F(PointSaleTest, CodeEntry)
{
    // "12" and "123" test waiting on a prefix; the "77" row is given unit BOX; "5%" tests a
    // literal percent sign.
    item("12", 1000);
    item("123", 3000);
    const qint64 boxed = item("77", 5000);
    db::execute("update dummyfindform set unit = 'BOX' where itemid = ?", {boxed});
    item("5%", 700);
    struct Case {
        const char *typed;
        bool enter;
        int lines;        // cart lines after
        double subtotal;  // after
        const char *left;  // text left in the box
    } cases[] = {
        {"1", false, 0, 0, "1"},          // no such code
        {"12", false, 0, 0, "12"},        // exact, but "123" begins with it: wait
        {"12", true, 1, 1000, ""},        // Enter adds it
        {"123", false, 2, 4000, ""},      // nothing longer: added at once
        {"  77 ", false, 3, 9000, ""},    // blanks around the code
        {"5", false, 3, 9000, "5"},       // "%" is no wildcard: "5" is no code
        {"5%", false, 4, 9700, ""},
    };
    // One window for all cases. The box is cleared after each case but the cart keeps growing:
    // 1000 + 3000 + 5000 + 700 = 9700.
    pointsale *w = open();
    for (const Case &c : cases) {
        w->itemname->setText(c.typed);
        if (c.enter) w->itemname_KeyPress_Enter();
        EXPECT_EQ(cartLines(), c.lines) << c.typed;
        EXPECT_DOUBLE_EQ(w->subtotalhidden->text().toDouble(), c.subtotal) << c.typed;
        EXPECT_EQ(w->itemname->text(), c.left) << c.typed;
        w->itemname->clear();
    }
    // The line carries the unit of the row found.
    EXPECT_EQ(db::scalar("select unit from " + pos::cartTable() + " where itemid = ?", {boxed}).toString(), "BOX");
    // Four lines give nomor 1 to 4.
    EXPECT_EQ(db::scalar("select max(nomor) from " + pos::cartTable()).toInt(), 4);
}

TEST_F(PointSaleTest, AServiceSavedInTheItemEditorSellsAtOnceAtItsLatestPrice)
{
    core::setDBProperty("BarangJasa", "barangdanjasa");
    core::setDBProperty("Barcode System", "1");
    addeditinv *e = addeditinv::openForNewItem();
    // Down moves the new item's kelompok to JASA.
    testsupport::pressKey(e->kelompok, Qt::Key_Down);
    ASSERT_EQ(e->kelompok->currentText(), "JASA");
    testsupport::typeText(e->iname, "SRV-1");
    testsupport::typeText(e->idesc, "Pasang AC");
    testsupport::typeText(e->cost, "10000");
    testsupport::typeText(e->retail, "25000");
    testsupport::click(e->add);
    // The editor hides only when the save passed; otherwise its messages are printed.
    ASSERT_TRUE(e->isHidden()) << messages->texts().join(" | ").toStdString();
    const qint64 id = db::scalar("select id from inventory where itemname = 'SRV-1'").toLongLong();

    pointsale *w = open();
    // Typing the code alone adds the service at its retail of 25000.
    testsupport::typeText(w->itemname, "SRV-1");
    ASSERT_EQ(cartLines(), 1);
    EXPECT_EQ(db::scalar("select itemid from " + pos::cartTable()).toLongLong(), id);
    EXPECT_DOUBLE_EQ(w->subtotalhidden->text().toDouble(), 25000);

    // A new price is what the next line is sold at.
    e = addeditinv::openForEdit(id);
    // Ctrl+A selects the old price so the typed text replaces it.
    testsupport::pressKey(e->retail, Qt::Key_A, Qt::ControlModifier);
    testsupport::typeText(e->retail, "30000");
    testsupport::click(e->add);
    ASSERT_TRUE(e->isHidden()) << messages->texts().join(" | ").toStdString();
    w = open();
    // The code matches in lower case. The new window emptied the cart, so there is one line at the
    // edited price of 30000, and dummyfindform still has a single row for the item.
    testsupport::typeText(w->itemname, "srv-1");
    EXPECT_EQ(cartLines(), 1);
    EXPECT_DOUBLE_EQ(w->subtotalhidden->text().toDouble(), 30000);
    EXPECT_EQ(db::scalar("select count(*) from dummyfindform where itemid = ?", {id}).toInt(), 1);
}

TEST_F(PointSaleTest, GridEditsAndDeletion)
{
    item("A", 15000);
    item("B", 1000);
    item("C", 2000);
    pointsale *w = open();
    // Each code is exact and no prefix of another, so setText alone adds each line.
    for (const char *code : {"A", "B", "C"}) w->itemname->setText(code);
    using testsupport::CellEdit;
    // Each way a person starts an edit works after every refresh of the cart.
    ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 0, 8, "3", CellEdit::DoubleClick));
    EXPECT_DOUBLE_EQ(ui::rowValue(w->DataGrid1, 0, "totalprice").toDouble(), 45000);
    EXPECT_DOUBLE_EQ(num("select totalpricex from " + pos::cartTable() + " where itemname = 'A'"), 5700);
    ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 2, 10, "2500", CellEdit::Typing));
    // 45000 + 1000 + 2500 = 48500.
    EXPECT_DOUBLE_EQ(w->subtotalhidden->text().toDouble(), 45000 + 1000 + 2500);
    ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 1, 8, "6", CellEdit::F2));
    // Qty 3 + 6 + 1 = 10.
    EXPECT_DOUBLE_EQ(w->qtytotal->text().toDouble(), 3 + 6 + 1);
    // An empty price makes the line total 0 without a message.
    ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 1, 10, "", CellEdit::DoubleClick));
    EXPECT_DOUBLE_EQ(ui::rowValue(w->DataGrid1, 1, "totalprice").toDouble(), 0);
    // Only the quantity and the price open an editor.
    for (int column : {3, 4, 9, 11})
        EXPECT_FALSE(testsupport::editCell(w->DataGrid1, 0, column, "9", CellEdit::F2)) << column;
    // Neither the accepted edits nor the refused columns 3, 4, 9 and 11 produce a message.
    EXPECT_EQ(messages->texts(), QStringList());
    testsupport::clickCell(w->DataGrid1, 1, 3);
    // Deleting the clicked second row leaves A and C, and C is renumbered to 2.
    w->delbtn->click();
    EXPECT_EQ(cartLines(), 2);
    EXPECT_EQ(ui::rowValue(w->DataGrid1, 1, "nomor").toInt(), 2);
    EXPECT_EQ(ui::rowValue(w->DataGrid1, 1, "itemname").toString(), "C");
}

TEST_F(PointSaleTest, CellOutOfRangeOrGivenNoNumberLeavesTheLine)
{
    item("A", 15000);
    pointsale *w = open();
    w->itemname->setText("A");
    // The refusal texts for a text that is no number of the kind, built the same way the window
    // builds them.
    const QString qtyText = ui::numberRefusal("Kolom QTY", ui::kQuantity);
    const QString priceText = ui::numberRefusal("Kolom Harga Satuan (Rp)", ui::kMoney);
    const struct { int column; const char *typed; QString message; } cases[] = {
        {8, "-2", qtyText},
        {8, "dua", qtyText},
        {8, "2.5", qtyText},
        {8, "0", "Kolom QTY harus diisi angka lebih dari 0 sampai 1.000.000.000"},
        {8, "", "Kolom QTY harus diisi angka lebih dari 0 sampai 1.000.000.000"},
        {8, "1000000001", "Kolom QTY harus diisi angka lebih dari 0 sampai 1.000.000.000"},
        {8, "1.000.000.001", "Kolom QTY harus diisi angka lebih dari 0 sampai 1.000.000.000"},
        {10, "-5", priceText},
        {10, "12a", priceText},
        {10, "1,234", priceText},
        {10, "1000000000000.01", priceText},
        {10, "1.000.000.000.000,01", "Kolom Harga Satuan (Rp) harus diisi angka 0 sampai 1.000.000.000.000"},
    };
    for (const auto &c : cases) {
        messages->clear();
        // Each refused edit must leave qty 1, line total 15000 and the subtotal unchanged.
        ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 0, c.column, c.typed)) << c.typed;
        EXPECT_EQ(messages->texts(), QStringList{c.message}) << c.typed;
        EXPECT_EQ(num("select qty from " + pos::cartTable()), 1) << c.typed;
        EXPECT_EQ(num("select totalprice from " + pos::cartTable()), 15000) << c.typed;
        EXPECT_DOUBLE_EQ(w->subtotalhidden->text().toDouble(), 15000) << c.typed;
    }
    // The locked price stays shut to a person.
    core::setDBProperty("Lock Grid Itemprice Transaction Form", "1");
    w = open();
    w->itemname->setText("A");
    EXPECT_FALSE(testsupport::editCell(w->DataGrid1, 0, 10, "1"));
    EXPECT_TRUE(testsupport::editCell(w->DataGrid1, 0, 8, "1,5"));
    EXPECT_EQ(num("select totalprice from " + pos::cartTable()), 22500);
}

TEST_F(PointSaleTest, DiscountAndShippingFollowEveryCartChange)
{
    item("A", 100000);
    pointsale *w = open();
    w->itemname->setText("A");
    // Two lines make a subtotal of 200000. Then 10% gives a discount of 20000 and a grand total of
    // 200000 − 20000 + 10000 = 190000, while the x total is 2 × 1900 − 20000 + 10000.
    w->itemname->setText("A");
    w->shippingcost->setText("10000");
    w->disc->setText("10");
    EXPECT_EQ(w->discount->text(), "20.000");
    EXPECT_TRUE(w->OptProsen->isChecked());
    EXPECT_DOUBLE_EQ(w->grandtotalhidden->text().toDouble(), 190000);
    EXPECT_EQ(w->GrandTotal->text(), "Rp.190.000,00");
    EXPECT_DOUBLE_EQ(w->grandtotalx->text().toDouble(), 3800 - 20000 + 10000);
    // A third line: the percent is taken from the new subtotal.
    w->itemname->setText("A");
    // 300000 × 10% = 30000, so the grand total is 300000 − 30000 + 10000 = 280000.
    EXPECT_EQ(w->discount->text(), "30.000");
    EXPECT_DOUBLE_EQ(w->grandtotalhidden->text().toDouble(), 280000);
    // An amount typed stays an amount across cart changes.
    w->discount->setText("5000");
    // Typing an amount switches to OptRp. Qty 2 on row 0 makes a subtotal of 400000, and the fixed
    // 5000 is kept.
    EXPECT_TRUE(w->OptRp->isChecked());
    ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 0, 8, "2"));
    EXPECT_DOUBLE_EQ(w->grandtotalhidden->text().toDouble(), 400000 - 5000 + 10000);
    // No discount zeroes both boxes, giving 400000 + 10000 = 410000.
    w->OptTanpaDisc->click();
    EXPECT_EQ(w->disc->text(), "0");
    EXPECT_EQ(w->discount->text(), "0");
    EXPECT_TRUE(w->OptTanpaDisc->isChecked());
    EXPECT_DOUBLE_EQ(w->grandtotalhidden->text().toDouble(), 410000);
    // The change answers every grand total.
    w->cash->setText("500000");
    // 500000 − 410000 = 90000. One more line lifts the grand total above the cash, and the change
    // then shows "Rp.0,00".
    EXPECT_EQ(w->kembalihidden->text(), "90000");
    w->itemname->setText("A");
    EXPECT_EQ(w->kembali->text(), "Rp.0,00");
}

TEST_F(PointSaleTest, PaymentCascades)
{
    pointsale *w = open();
    w->cash->setText("100000");
    w->jmlTransfer->setText("50000");
    // Cash and transfer are summed: 100000 + 50000 = 150000.
    EXPECT_EQ(w->displaytotalp->text(), "Rp.150.000,00");
    EXPECT_EQ(w->bayar->text(), "150000");
    w->bankname->setText("BNI");
    // Ticking transfer clears bankname, keeps cash ticked and enables the transfer frame.
    w->CheckTransfer->setChecked(true);
    EXPECT_TRUE(w->bankname->text().isEmpty());
    EXPECT_TRUE(w->Checkcash->isChecked());
    EXPECT_TRUE(w->FrameTransfer->isEnabled());
    // Credit unticks both other boxes and disables both frames. The paid total shows "Rp.0" while
    // the cash text stays.
    w->CheckPiutang->setChecked(true);
    EXPECT_FALSE(w->Checkcash->isChecked());
    EXPECT_FALSE(w->CheckTransfer->isChecked());
    EXPECT_FALSE(w->FrameCash->isEnabled());
    EXPECT_FALSE(w->FrameTransfer->isEnabled());
    EXPECT_EQ(w->displaytotalp->text(), "Rp.0");
    EXPECT_EQ(w->cash->text(), "100000");
    w->CheckTransfer->setChecked(true);
    EXPECT_FALSE(w->CheckPiutang->isChecked());
    EXPECT_TRUE(w->FrameTransfer->isEnabled());
    EXPECT_FALSE(w->FrameCash->isEnabled());
    // Keys: digits, "." and ","; the reader judges the whole text on saving.
    for (auto [text, taken] : {std::pair{"1.000,5", true}, std::pair{"1.5.", true}, std::pair{"1a", false},
                               std::pair{"-1", false}, std::pair{"12,", true}}) {
        // The validator checks only the characters, so "1.5." and "12," pass while a letter or a
        // minus sign fails.
        QString t = text;
        int at = t.size();
        EXPECT_EQ(w->cash->validator()->validate(t, at) == QValidator::Acceptable, taken) << text;
    }
    w->ComboKas->setCurrentIndex(0);
    // The first cash entry maps to account code "100.001".
    EXPECT_EQ(w->ListKasCode->currentText(), "100.001");
}

TEST_F(PointSaleTest, ChecksInOrderThenSummary)
{
    item("A", 85000);
    pointsale *w = open();
    w->custid->setText("0");
    w->orderdate->clear();
    // Both the customer and the date are bad, yet only "Pilih Customer" appears.
    w->savebtn_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Pilih Customer"});
    w->custcode->setText("UMUM");
    w->custid->setText(db::scalar("select id from customers where custcode = 'UMUM'").toString());
    w->orderdate->setText("2/3/2015");
    messages->clear();
    // Transfer is ticked with its fields empty, so three messages come in this order, and focus
    // goes to jmlTransfer when the window is active.
    w->CheckTransfer->setChecked(true);
    w->itemname->setText("A");
    w->cash->setText("100000");
    w->savebtn_Click();
    EXPECT_EQ(messages->texts(),
              (QStringList{"Jumlah Transfer Masih Kosong", "Tanggal Transfer Masih Kosong", "Pilih Masuk ke Bank"}));
    EXPECT_TRUE(w->jmlTransfer->hasFocus() || !w->isActiveWindow());
    w->CheckTransfer->setChecked(false);
    messages->clear();
    // The confirmation is answered with no, so its ten '\r'-separated lines are checked and
    // nothing is saved.
    messages->answers = {false};
    w->savebtn_Click();
    ASSERT_EQ(messages->messages.size(), 1);
    const QStringList lines = messages->last().split('\r');
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "Yakin Simpan Invoice?");
    EXPECT_EQ(lines[1], "No Invoice: " + w->nofaktur->text());
    EXPECT_EQ(lines[2], "Tgl Invoice : 3/2/2015");
    EXPECT_EQ(lines[3], "Customer : UMUM");
    EXPECT_EQ(lines[4], "Grand Total : Rp.85.000,00");
    // The last line appears because the cash of 100000 exceeds the 85000 total.
    EXPECT_EQ(lines[9], "ADA SISA KEMBALI UANG");
    EXPECT_EQ(num("select count(*) from salesinfo"), 0);
}

class SavedSaleTest : public PointSaleTest {
protected:
    // Clears messages, saves, and returns the highest salesinfo id, which is 0 when there is no
    // row.
    qint64 saveThroughWindow(pointsale *w)
    {
        messages->clear();
        w->savebtn_Click();
        return db::scalar("select max(id) from salesinfo").toLongLong();
    }
    static void expectBalanced()
    {
        // The kasakun debits and credits must sum to the same amount.
        EXPECT_DOUBLE_EQ(num("select sum(mutasidebit) from kasakun"), num("select sum(mutasicredit) from kasakun"));
    }
};

TEST_F(SavedSaleTest, CashAndCreditSalesStoreRowsAndBalancedLines)
{
    const qint64 a = item("A", 60000);
    struct Case {
        bool credit;
        const char *cash;
        double paid, change;
        bool statuspaid;
    } cases[] = {{false, "150000", 120000 + 0, 30000, true}, {true, "", 0, 0, false}};
    // Cash of 150000 against two lines of 60000 leaves 30000 change and a paid status. Credit
    // leaves no change and an unpaid status.
    for (const Case &c : cases) {
        pointsale *w = open();
        w->itemname->setText("A");
        w->itemname->setText("A");
        // The note carries quotes and a percent sign, which must be stored as typed.
        w->notes->setText("kirim 'besok' 100%");
        if (c.credit) w->CheckPiutang->setChecked(true);
        else w->cash->setText(c.cash);
        EXPECT_EQ(w->kembalihidden->text(), QString::number(c.change));
        const qint64 id = saveThroughWindow(w);
        ASSERT_GT(id, 0) << messages->texts().join('|').toStdString();
        EXPECT_TRUE(w->isHidden());
        // The after-sale window comes after the commit with this sale's totals.
        auto *after = ui::loadedForm<pointsaleafter>("pointsaleafter");
        // The after-sale window is loaded and shown with the saved sale's grand total.
        ASSERT_NE(after, nullptr);
        EXPECT_FALSE(after->isHidden());
        EXPECT_EQ(after->GrandTotal->text(), w->GrandTotal->text());
        const QSqlRecord info = db::rows("select * from salesinfo where id = ?", {id}).first();
        EXPECT_DOUBLE_EQ(info.value("totalsales").toDouble(), 120000);
        EXPECT_EQ(db::isYes(info.value("statuspaid")), c.statuspaid);
        EXPECT_EQ(info.value("notes").toString(), "kirim 'besok' 100%");
        EXPECT_EQ(num("select count(*) from sales where nofaktur = ?", {info.value("nofaktur")}), 2);
        expectBalanced();
    }
    // Two cases × two lines each take the stock from 100 to 96.
    EXPECT_DOUBLE_EQ(num("select qty from inventory where id = ?", {a}), 96);
}

TEST_F(SavedSaleTest, FailingSaveLeavesTheWindowUsable)
{
    item("A", 60000);
    pointsale *w = open();
    w->itemname->setText("A");
    w->cash->setText("60000");
    // Updates of customers fail with "gagal". Nothing may be stored, the cart and the save button
    // remain, and no after-sale window loads.
    testsupport::refuseUpdates("customers", "gagal");
    w->savebtn->click();
    EXPECT_EQ(num("select count(*) from salesinfo"), 0);
    EXPECT_FALSE(messages->texts().isEmpty());
    EXPECT_EQ(cartLines(), 1);
    EXPECT_TRUE(w->savebtn->isEnabled());
    EXPECT_EQ(ui::loaded("pointsaleafter"), nullptr);
}

TEST_F(SavedSaleTest, RevisionThroughTheEntry)
{
    item("A", 60000);
    item("B", 10000);
    pointsale *w = open();
    w->itemname->setText("A");
    w->CheckPiutang->setChecked(true);
    const qint64 id = saveThroughWindow(w);
    ASSERT_GT(id, 0);
    const QString number = db::scalar("select nofaktur from salesinfo where id = ?", {id}).toString();

    // An unknown id opens nothing.
    EXPECT_EQ(pointsale::openForRevision(id + 100, 1), nullptr);
    w = pointsale::openForRevision(id, 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->saveid->text(), QString::number(id));
    EXPECT_EQ(w->nofaktur->text(), number);
    EXPECT_TRUE(w->Checkcash->isHidden());
    EXPECT_EQ(cartLines(), 1);
    EXPECT_EQ(w->GrandTotal->text(), "Rp.60.000,00");
    w->itemname->setText("B");
    // A line added during a revision is marked "newedit".
    EXPECT_EQ(db::scalar("select newedit from " + pos::cartTable() + " where itemname = 'B'").toString(), "newedit");
    messages->clear();
    w->savebtn_Click();
    // The update asks for confirmation, then reports the change. The total becomes 60000 + 10000 =
    // 70000.
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Update Nota?", "Transaksi Penjualan telah dirubah"}));
    EXPECT_DOUBLE_EQ(num("select totalsales from salesinfo where id = ?", {id}), 70000);
    expectBalanced();
}

}  // namespace

namespace {

TEST_F(PointSaleTest, ThemeColoursTheTotalsAndTheCashFrame)
{
    struct Case {
        const char *theme;
        QColor total;
        bool frame, change;
    } cases[] = {
        {"Valentine", {255, 128, 128}, true, true},
        {"Signs", {128, 255, 128}, false, false},
        {"Trek", {255, 128, 255}, true, false},
        {"Lain", {255, 224, 192}, false, false},
    };
    // Valentine colours the grand total, the change and the cash frame. Trek colours only the
    // total and the frame, and the other two themes colour only the total. The expected colours
    // are the ones these cases list.
    for (const Case &c : cases) {
        // All themes are switched off, then the case's theme is inserted or updated as the active
        // one.
        db::execute("update themes set status = 0");
        db::execute("insert into themes (themesname, status) values (?, -1) on conflict (themesname) do update set "
                    "status = -1",
                    {QString(c.theme)});
        pointsale *w = open();
        EXPECT_EQ(w->themelabel->text(), c.theme);
        EXPECT_EQ(w->GrandTotal->palette().color(QPalette::Window), c.total) << c.theme;
        EXPECT_EQ(w->kembali->palette().color(QPalette::Window) == c.total, c.change) << c.theme;
        // An enabled cash frame takes the theme's frame colour.
        const QColor frame = w->FrameCash->palette().color(QPalette::Window);
        EXPECT_EQ(frame == c.total, c.frame) << c.theme;
    }
}

TEST_F(PointSaleTest, CustomerWithADepositIsSoldOnCredit)
{
    const qint64 outlet = db::scalar("select id from masteroutlet order by id").toLongLong();
    // A customer with a credit of 50000 and status -1, in the first outlet.
    db::execute("insert into customers (custcode, custname, outletid, status, credit) values ('DP1', 'Ani', ?, -1, 50000)",
                {outlet});
    pointsale *w = open();
    messages->clear();
    // Typing the code fills the name and shows one message with the amount on its second line. It
    // also switches the sale to credit.
    w->custcode->setText("DP1");
    EXPECT_EQ(w->custname->text(), "Ani");
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->last().split('\r').value(1), "Sebesar : Rp.50.000,00");
    EXPECT_TRUE(w->CheckPiutang->isChecked());
    EXPECT_FALSE(w->Checkcash->isChecked());
    // An unknown code resets custid to "0".
    w->custcode->setText("TIDAKADA");
    EXPECT_EQ(w->custid->text(), "0");
}

// Amounts are typed the Indonesian way: "100.000" is a hundred thousand, and a
// text that fits no amount is refused naming its box before anything is saved.
TEST_F(SavedSaleTest, TypedAmountsReadTheIndonesianWayOrAreRefusedNamingTheirBox)
{
    item("A", 70000);
    const struct {
        const char *cash, *shipping;
        double paidIn, grand;
        const char *refusedBox;
    } cases[] = {
        {"100.000", "", 100000, 70000, nullptr},
        {"80.000,5", "1.500", 80000.5, 71500, nullptr},
        {"100000", "2500", 100000, 72500, nullptr},
        {"2.5", "", -1, -1, "Jumlah Cash"},
        {"100.000", "1.00", -1, -1, "Ongkos Kirim"},
        {"1,2,3", "", -1, -1, "Jumlah Cash"},
    };
    // "100.000" reads as 100000 and "80.000,5" as 80000.5. Shipping "1.500" adds 1500, giving a
    // grand total of 71500 and a change of 80000.5 − 71500. "2.5", "1.00" and "1,2,3" are refused,
    // naming the cash or shipping box.
    for (const auto &c : cases) {
        pointsale *w = open();
        w->itemname->setText("A");
        testsupport::typeText(w->cash, c.cash);
        testsupport::typeText(w->shippingcost, c.shipping);
        if (!c.refusedBox) EXPECT_DOUBLE_EQ(w->kembalihidden->text().toDouble(), c.paidIn - c.grand) << c.cash;
        messages->clear();
        // Counted before the click so a refused save can be shown to add no row.
        const double saved = num("select count(*) from salesinfo");
        testsupport::click(w->savebtn);
        if (c.refusedBox) {
            EXPECT_EQ(messages->texts(), QStringList{ui::numberRefusal(c.refusedBox)}) << c.cash;
            EXPECT_EQ(num("select count(*) from salesinfo"), saved) << c.cash;
            continue;
        }
        const QVariant id = db::scalar("select max(id) from salesinfo");
        ASSERT_FALSE(id.isNull()) << c.cash << messages->texts().join('|').toStdString();
        // totalsales and total both equal the grand total including shipping.
        EXPECT_DOUBLE_EQ(num("select totalsales from salesinfo where id = ?", {id}), c.grand) << c.cash;
        EXPECT_DOUBLE_EQ(num("select total from salesinfo where id = ?", {id}), c.grand) << c.cash;
    }
}

// The cart shows its amounts the Indonesian way, and a cell typed that way
// reads back as the value it shows.
TEST_F(PointSaleTest, CartShowsAndReadsNumbersTheIndonesianWay)
{
    item("A", 70000);
    pointsale *w = open();
    w->itemname->setText("A");
    QAbstractItemModel *m = w->DataGrid1->model();
    // Both the unit price and the line amount show as "70.000,00".
    EXPECT_EQ(m->index(0, 10).data().toString(), "70.000,00");
    EXPECT_EQ(m->index(0, 11).data().toString(), "70.000,00");
    ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 0, 10, "1.000,5"));
    // Price 1000.5 × qty 1200 = 1200600, shown as "1.200.600,00".
    ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 0, 8, "1.200"));
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_DOUBLE_EQ(num("select itemprice from " + pos::cartTable()), 1000.5);
    EXPECT_DOUBLE_EQ(num("select qty from " + pos::cartTable()), 1200);
    EXPECT_EQ(m->index(0, 8).data().toString(), "1.200");
    EXPECT_EQ(m->index(0, 11).data().toString(), "1.200.600,00");
    EXPECT_EQ(w->subtotal->text(), "Rp.1.200.600,00");
    // What the editor offers is what was shown, and it reads back unchanged.
    ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 0, 10, m->index(0, 10).data(Qt::EditRole).toString()));
    EXPECT_DOUBLE_EQ(num("select itemprice from " + pos::cartTable()), 1000.5);
}

TEST_F(SavedSaleTest, AnAmountPastTheBoundIsTheOnlyMessageOfTheSave)
{
    item("A", 60000);
    pointsale *w = open();
    w->itemname->setText("A");
    // 1000000000001 is one past the bound. It yields a single message and nothing in any of the
    // four tables, while the cart line remains.
    testsupport::typeText(w->cash, "1000000000001");
    messages->clear();
    testsupport::click(w->savebtn);
    EXPECT_EQ(messages->texts(), QStringList{"Jumlah Cash harus diisi angka 0 sampai 1.000.000.000.000"});
    for (const char *t : {"salesinfo", "sales", "mutasiakun", "receivepayment"})
        EXPECT_EQ(num(QStringLiteral("select count(*) from %1").arg(t)), 0) << t;
    EXPECT_EQ(cartLines(), 1);
}

TEST_F(SavedSaleTest, TypedDatesCountAsPickedOnesAndBadOnesAreRefusedByName)
{
    item("A", 60000);
    struct Case {
        bool transferBox;  // else the invoice date
        const char *typed;
        QDate saved;       // invalid: nothing is saved
        const char *refusal;
    } cases[] = {
        {true, "14/12/2015", {2015, 12, 14}, ""},
        {true, " 03/07/2015", {2015, 7, 3}, ""},
        {false, "28/2/2015", {2015, 2, 28}, ""},
        {true, "31/2/2015", {}, "Tanggal Transfer tidak valid: 31/2/2015"},
        {true, "12/14/2015", {}, "Tanggal Transfer tidak valid: 12/14/2015"},
        {true, "14/12/15", {}, "Tanggal Transfer tidak valid: 14/12/15"},
        {true, "1/1/2100", {}, "Tanggal Transfer tidak valid: 1/1/2100"},
        {false, "14-12-2015", {}, "Tgl Invoice tidak valid: 14-12-2015"},
        {true, "", {}, "Tanggal Transfer Masih Kosong"},
    };
    // Dates are typed day/month/year, and a leading blank is allowed. Day 31 in February, month
    // 14, a two-digit year, the year 2100 and dashes are refused. An empty transfer date is
    // reported only on saving.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const int before = int(num("select count(*) from salesinfo"));
        pointsale *w = open();
        w->itemname->setText("A");
        // Space toggles the boxes as a person would: cash off, then transfer on, which must enable
        // the transfer frame.
        testsupport::pressKey(w->Checkcash, Qt::Key_Space);
        testsupport::pressKey(w->CheckTransfer, Qt::Key_Space);
        ASSERT_TRUE(w->FrameTransfer->isEnabled());
        testsupport::typeText(w->jmlTransfer, "60000");
        ASSERT_GT(w->combobank->count(), 0);
        testsupport::typeText(w->combobank, w->combobank->itemText(0));
        testsupport::pressKey(w->combobank, Qt::Key_Return);
        testsupport::typeText(w->tgltransferMask, "1/2/2015");
        testsupport::pressKey(w->tgltransferMask, Qt::Key_Return);
        // The valid transfer date 1/2/2015 is stored month first as "2/1/2015".
        EXPECT_EQ(w->tgltransfer->text(), "2/1/2015");
        // What the box held is replaced, as a person selects it all and types over it.
        QLineEdit *box = c.transferBox ? w->tgltransferMask : w->orderdatemask;
        testsupport::pressKey(box, Qt::Key_A, Qt::ControlModifier);
        testsupport::pressKey(box, Qt::Key_Delete);
        testsupport::typeText(box, c.typed);
        messages->clear();
        testsupport::pressKey(box, Qt::Key_Return);  // leaves the box
        if (c.saved.isValid()) {
            EXPECT_EQ(messages->texts(), QStringList{});
            // The box is rewritten without leading zeros, so " 03/07/2015" becomes "3/7/2015" and
            // the hidden box "7/3/2015".
            EXPECT_EQ(box->text(), QStringLiteral("%1/%2/%3").arg(c.saved.day()).arg(c.saved.month()).arg(c.saved.year()));
            EXPECT_EQ((c.transferBox ? w->tgltransfer : w->orderdate)->text(),
                      QStringLiteral("%1/%2/%3").arg(c.saved.month()).arg(c.saved.day()).arg(c.saved.year()));
        } else if (c.typed[0]) {
            // A bad typed date gives one message starting with the refusal and empties the hidden
            // date. An empty text skips this step.
            ASSERT_EQ(messages->messages.size(), 1);
            EXPECT_TRUE(messages->last().startsWith(c.refusal)) << messages->last().toStdString();
            EXPECT_EQ((c.transferBox ? w->tgltransfer : w->orderdate)->text(), "");
        }
        messages->clear();
        testsupport::click(w->savebtn);
        if (c.saved.isValid()) {
            ASSERT_EQ(num("select count(*) from salesinfo"), before + 1) << messages->texts().join('|').toStdString();
            // The saved date is read from the newest transferin or salesinfo row, whichever box
            // was typed.
            const QDate transfer = db::toDate(db::scalar("select tgltransfer from transferin order by id desc"));
            const QDate invoice = db::toDate(db::scalar("select transdate from salesinfo order by id desc"));
            EXPECT_EQ(c.transferBox ? transfer : invoice, c.saved);
        } else {
            // Nothing is saved, and the first save message begins with the refusal, e.g. "Tanggal
            // Transfer Masih Kosong" for the empty text.
            EXPECT_EQ(num("select count(*) from salesinfo"), before);
            ASSERT_FALSE(messages->texts().isEmpty());
            EXPECT_TRUE(messages->texts().first().startsWith(c.refusal)) << messages->texts().first().toStdString();
        }
    }
}

TEST_F(SavedSaleTest, PaidInvoiceOpensForViewingOnly)
{
    item("A", 60000);
    pointsale *w = open();
    w->itemname->setText("A");
    w->cash->setText("60000");
    const qint64 id = saveThroughWindow(w);
    ASSERT_GT(id, 0);
    messages->clear();
    // The cash of 60000 paid the whole sale. The revision still opens, but it shows this message,
    // hides the editing buttons and disables the discount and outlet boxes.
    w = pointsale::openForRevision(id, 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(messages->texts(), QStringList{"Tidak bisa diubah karena Invoice sudah LUNAS"});
    for (QWidget *b : {w->savebtn, w->searchbtn, w->findbtn, w->delbtn, w->orderdatebtn}) EXPECT_TRUE(b->isHidden());
    for (QWidget *c : {static_cast<QWidget *>(w->discount), static_cast<QWidget *>(w->ComboOutlet)})
        EXPECT_FALSE(c->isEnabled());
}

}  // namespace
