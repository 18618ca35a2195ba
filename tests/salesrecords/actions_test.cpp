/*
 * Tests the actions of the memo list window. It checks the supervisor unlocks for delete and edit,
 * deletion with its ledger lines, stock return and history, and a failed deletion that leaves
 * every table as it was. It also checks handing a stored invoice to pointsale and the reprint and
 * line-view buttons. Each test writes invoices and lines through the RecordsTest helpers, opens
 * the list, and unlocks it with a user, password and checkbox. It then selects a row by invoice
 * number, clicks a button, and checks messages and tables. SetUp adds a supervisor holding both
 * rights and a cashier with neither.
 */
#include "records.h"
#include "core/identity.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "pos/cartlines.h"
#include "pos/pointsale.h"
#include "printing/reportkeys.h"
#include "salesrecords/memo.h"
#include "salesrecords/memoDetail.h"

#include <QSqlRecord>

using records::Invoice;

namespace {

class ActionsTest : public records::RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // The id is kept so a test can take both rights away later; the cashier gets no rights.
        supervisor = testsupport::addEmployee("Super", "Boss", "Rahasia1",
                                              {"managerekaptransaksihapus", "managerekaptransaksiedit"});
        testsupport::addEmployee("Kasir", "kasir", "kasir1");
    }
    // Opens a new list in the given mode, sales by default, passing memo::Option6 to openList.
    memo *open(const QString &mode = "sales") { return memo::openList(mode, &memo::Option6); }
    // Fields are filled before the click because the check reads them when the box is clicked.
    static void unlock(QLineEdit *user, QLineEdit *pass, QCheckBox *box, const QString &u, const QString &p)
    {
        user->setText(u);
        pass->setText(p);
        box->click();
    }
    // Scans every row and makes the one whose nofaktur matches current, in column 2; with no match
    // the selection stays, and with several the last match wins.
    static void pick(memo *w, const QString &nofaktur)
    {
        QAbstractItemModel *m = w->DataGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (ui::rowValue(w->DataGrid1, r, "nofaktur").toString() == nofaktur)
                w->DataGrid1->setCurrentIndex(m->index(r, 2));
    }
    int supervisor = 0;
};

TEST_F(ActionsTest, SupervisorChecksAreExactAndReCheckedAtTheClick)
{
    struct Case {
        const char *user, *pass;
        bool passes;
    } cases[] = {
        {"Boss", "Rahasia1", true},
        {"  bOSS ", "Rahasia1", true},        // name trimmed, any letter case
        {"Boss", " Rahasia1", false},         // the password as typed
        {"Boss", "rahasia1", false},
        {"kasir", "kasir1", false},           // no right
        {"x' or '1'='1", "x' or '1'='1", false},
        {"", "", false},
    };
    memo *w = open();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.user) + " / " + c.pass);
        // Both rounds expect the same state, so a click on an already ticked box runs the check
        // again rather than just unticking it.
        for (int round = 0; round < 2; ++round) {  // ticking, then clicking again
            messages->clear();
            unlock(w->userhapus, w->passwdsu, w->Check1, c.user, c.pass);
            EXPECT_EQ(w->Check1->isChecked(), c.passes);
            // isVisibleTo is used so the button's own visibility counts even while the window
            // itself is not shown.
            EXPECT_EQ(w->delbtn->isVisibleTo(w), c.passes);
            EXPECT_EQ(messages->texts(),
                      c.passes ? QStringList() : QStringList({"Anda Tidak Mempunyai Akses Hapus Transaksi"}));
            messages->clear();
            unlock(w->useredit, w->pass, w->Check2, c.user, c.pass);
            EXPECT_EQ(w->Check2->isChecked(), c.passes);
            EXPECT_EQ(w->modifybtn->isVisibleTo(w), c.passes);
            EXPECT_EQ(messages->texts(), c.passes ? QStringList() : QStringList({"Anda Tidak Mempunyai Akses"}));
        }
    }

    // The right taken away after the check: the buttons refuse and hide.
    invoice({"INV1"});
    w = open();
    unlock(w->userhapus, w->passwdsu, w->Check1, "Boss", "Rahasia1");
    unlock(w->useredit, w->pass, w->Check2, "Boss", "Rahasia1");
    // The rights are removed only after both unlocks, so the refusals below come from a second
    // check made at the button click.
    db::execute("update employee set managerekaptransaksihapus = 0, managerekaptransaksiedit = 0 where id = ?",
                {supervisor});
    messages->clear();
    w->delbtn->click();
    w->modifybtn->click();
    EXPECT_EQ(messages->texts(),
              QStringList({"Anda Tidak Mempunyai Akses Hapus Transaksi", "Anda Tidak Mempunyai Akses"}));
    EXPECT_FALSE(w->delbtn->isVisibleTo(w));
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(num("select count(*) from salesinfo"), 1);
    EXPECT_FALSE(ui::loaded("pointsale") && ui::loaded("pointsale")->isVisible());
}

TEST_F(ActionsTest, DeletionTakesBackTheRemainderAndRecordsIt)
{
    struct Case {
        const char *name;
        // The remainder is grand minus paid: 100000 - 120000 gives -20000 for the overpaid case.
        double grand, paid, remainder;
    } cases[] = {
        {"part paid", 100000, 30000, 70000},
        {"fully paid", 100000, 100000, 0},
        {"overpaid", 100000, 120000, -20000},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString number = QStringLiteral("INV%1").arg(++n);
        invoice({number, 2, c.grand, c.paid, 0, "UMUM", "Pembeli", 0, "NT" + QString::number(n)});
        // A receipt row for the invoice, so the deletion is also seen clearing receivepayment.
        db::execute("insert into receivepayment (nofaktur, total) values (?, 1)", {number});
        line(number, item("K" + number, "JASA"), 1, c.grand, 0);
        // Clears earlier ledger lines and account sums so only this deletion's entries are
        // counted.
        db::execute("delete from mutasiakun");
        db::execute("update kasakun set mutasidebit = 0, mutasicredit = 0");

        memo *w = open();
        // Index 0 is the all-outlets entry, which is why the ledger text ends with "OUTLET : <<
        // SEMUA >>".
        w->ComboOutlet->setCurrentIndex(0);
        unlock(w->userhapus, w->passwdsu, w->Check1, "Boss", "Rahasia1");
        pick(w, number);
        messages->clear();
        w->delbtn->click();
        // Exactly two messages: the confirmation question, then the done notice.
        ASSERT_EQ(messages->messages.size(), 2);
        EXPECT_EQ(messages->messages[0].text,
                  "Yakin Hapus Data Transaksi No Invoice : " + number + " ?\rNama Cust : Pembeli\rTotal Invoice : " +
                      core::formatRupiah(c.grand));
        EXPECT_EQ(messages->messages[1].text, "Data Transaksi telah dihapus");

        const auto lines = db::rows("select codeacct, dk, amount, keterangan, nomutasi from mutasiakun order by id");
        // A fully paid invoice writes no lines; otherwise a credit to 102.001 and a debit to
        // 500.001 each carry the remainder, negative when overpaid, under different nomutasi
        // values.
        if (c.remainder == 0) {
            EXPECT_TRUE(lines.isEmpty());
        } else {
            ASSERT_EQ(lines.size(), 2);
            const QString tail = " : C001 - NO INVOICE: " + number + " - NO NOTA: NT" + QString::number(n) +
                                 " - OUTLET : << SEMUA >>";
            EXPECT_EQ(lines[0].value("codeacct").toString(), "102.001");
            EXPECT_EQ(lines[0].value("dk").toString(), "k");
            EXPECT_EQ(lines[0].value("keterangan").toString(), "PENGHAPUSAN PIUTANG" + tail);
            EXPECT_EQ(lines[1].value("codeacct").toString(), "500.001");
            EXPECT_EQ(lines[1].value("dk").toString(), "d");
            EXPECT_EQ(lines[1].value("keterangan").toString(), "PENGHAPUSAN PENDAPATAN USAHA" + tail);
            for (const QSqlRecord &l : lines) EXPECT_DOUBLE_EQ(l.value("amount").toDouble(), c.remainder);
            EXPECT_NE(lines[0].value("nomutasi"), lines[1].value("nomutasi"));
        }
        EXPECT_DOUBLE_EQ(num("select sum(mutasicredit) from kasakun where codeacct = '102.001'"), c.remainder);
        EXPECT_DOUBLE_EQ(num("select sum(mutasidebit) from kasakun where codeacct = '500.001'"), c.remainder);

        const auto h = db::rows("select * from historydeletetransaction where nofaktur = ?", {number});
        ASSERT_EQ(h.size(), 1);
        EXPECT_EQ(db::toDate(h[0].value("invoicedate")), records::kToday.addDays(-2));
        EXPECT_EQ(db::toDate(h[0].value("transdate")), records::kToday);
        // The history names the logged-in employee, not the supervisor who unlocked.
        EXPECT_EQ(h[0].value("employee").toString(), "Admin");
        EXPECT_DOUBLE_EQ(h[0].value("totalsales").toDouble(), c.grand);
        EXPECT_EQ(h[0].value("customerid").toLongLong(), customer1);
        EXPECT_EQ(num("select count(*) from Log where notes = ?",
                      {"HAPUS Transaksi, NO NOTA = NT" + QString::number(n) + "  NO Invoice = " + number}),
                  1);
        for (const char *t : {"salesinfo", "sales", "receivepayment"})
            EXPECT_EQ(num(QStringLiteral("select count(*) from %1 where nofaktur = ?").arg(t), {number}), 0) << t;

        // The list comes back in the invoice mode on one month, locked again.
        auto *again = ui::loadedForm<memo>("memo");
        ASSERT_TRUE(again);
        EXPECT_NE(again, w);
        EXPECT_EQ(again->viewmode->text(), "sales");
        EXPECT_TRUE(again->Option3->isChecked());
        EXPECT_TRUE(again->Framesales->isVisibleTo(again));
        EXPECT_FALSE(again->delbtn->isVisibleTo(again));
        testsupport::processEvents();
    }

    // No row: "Tabel Kosong"; No to the question: nothing.
    memo *w = open();
    unlock(w->userhapus, w->passwdsu, w->Check1, "Boss", "Rahasia1");
    messages->clear();
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), QStringList({"Tabel Kosong"}));
    invoice({"KEEP"});
    w = open();
    unlock(w->userhapus, w->passwdsu, w->Check1, "Boss", "Rahasia1");
    // Answers No to the confirmation, so the invoice must stay.
    messages->answers = {false};
    w->delbtn->click();
    EXPECT_EQ(num("select count(*) from salesinfo where nofaktur = 'KEEP'"), 1);
}

TEST_F(ActionsTest, DeletionGivesBackGoodsStockInBaseUnits)
{
    // Stock 10 with a BOX of 12 PCS: 2 BOX give 24 back and 3 PCS give 3, so 37 in all and 27 in
    // saldoitem; the service line leaves stock and saldoitem alone.
    const qint64 goods = item("G1", "BARANG", 10, "PCS:1,BOX:12");
    const qint64 service = item("S1", "JASA", 0);
    invoice({"INV1", 0, 50000});
    line("INV1", goods, 2, 20000, 10000, "BOX");
    line("INV1", goods, 3, 1000, 500, "PCS");
    line("INV1", service, 1, 7000, 0);
    memo *w = open();
    unlock(w->userhapus, w->passwdsu, w->Check1, "Boss", "Rahasia1");
    pick(w, "INV1");
    w->delbtn->click();
    EXPECT_DOUBLE_EQ(num("select qty from inventory where id = ?", {goods}), 10 + 24 + 3);
    EXPECT_DOUBLE_EQ(num("select qty from inventory where id = ?", {service}), 0);
    EXPECT_DOUBLE_EQ(num("select sum(mutasidebit) from saldoitem where itemid = ?", {goods}), 27);
    EXPECT_EQ(num("select count(*) from saldoitem where itemid = ?", {service}), 0);
}

TEST_F(ActionsTest, AFailedDeletionChangesNothing)
{
    const qint64 goods = item("G1");
    invoice({"INV1", 0, 100000, 40000});
    line("INV1", goods, 1, 100000, 50000);
    // Updates to inventory fail with "disk full", so the deletion stops partway and must leave
    // every table as it was.
    testsupport::refuseUpdates("inventory", "disk full");
    memo *w = open();
    unlock(w->userhapus, w->passwdsu, w->Check1, "Boss", "Rahasia1");
    pick(w, "INV1");
    messages->clear();
    w->delbtn->click();
    ASSERT_EQ(messages->messages.size(), 2);
    EXPECT_TRUE(messages->messages[1].text.contains("disk full"));
    // The same window stays open with its row, instead of the reopened list a successful deletion
    // gives.
    EXPECT_EQ(ui::loadedForm<memo>("memo"), w);
    EXPECT_EQ(ui::rowValue(w->DataGrid1, 0, "nofaktur").toString(), "INV1");
    for (const char *t : {"mutasiakun", "historydeletetransaction", "Log"})
        EXPECT_EQ(num(QStringLiteral("select count(*) from %1").arg(t)), 0) << t;
    EXPECT_EQ(num("select count(*) from salesinfo"), 1);
    EXPECT_EQ(num("select count(*) from sales"), 1);
    EXPECT_EQ(num("select count(*) from kasakun where mutasidebit <> 0 or mutasicredit <> 0"), 0);
}

TEST_F(ActionsTest, HandOverOpensThePointOfSaleOnTheStoredInvoice)
{
    // The apostrophe in "A'1" checks that the name reaches the cart unchanged.
    const qint64 a = item("A'1"), b = item("B1");
    struct Case {
        const char *number;
        double paid;
        bool viewOnly;
    } cases[] = {{"OPEN1", 10000, false}, {"PAID1", 50000, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        invoice({c.number, 3, 50000, c.paid, 0, "UMUM", "Nama Lain", 0, "NT"});
        line(c.number, a, 2, 10000, 6000);
        line(c.number, a, 1, 10000, 6000);
        line(c.number, b, 1, 20000, 9000);
        memo *w = open();
        unlock(w->useredit, w->pass, w->Check2, "Boss", "Rahasia1");
        pick(w, c.number);
        messages->clear();
        w->modifybtn->click();
        EXPECT_EQ(messages->texts(),
                  c.viewOnly ? QStringList({"Tidak bisa diubah karena Invoice sudah LUNAS"}) : QStringList());
        auto *p = ui::loadedForm<pointsale>("pointsale");
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->isVisible());
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(p->nofaktur->text(), c.number);
        EXPECT_EQ(p->custname->text(), "Nama Lain");
        EXPECT_EQ(p->GrandTotal->text(), core::formatRupiah(50000.0));
        EXPECT_EQ(p->displaytotalp->text(), core::formatRupiah(c.paid));
        EXPECT_FALSE(p->Checkcash->isVisibleTo(p));
        EXPECT_EQ(p->savebtn->isVisibleTo(p), !c.viewOnly);
        EXPECT_EQ(p->discount->isEnabled(), !c.viewOnly);
        const auto cart = db::rows("select itemname, qty, salesid from " + pos::cartTable() + " order by id");
        // The two lines of item a stay separate cart rows with their own salesid, and the twin
        // table gets a row for each line.
        ASSERT_EQ(cart.size(), 3);
        EXPECT_EQ(cart[0].value("itemname").toString(), "A'1");
        EXPECT_NE(cart[0].value("salesid"), cart[1].value("salesid"));
        EXPECT_EQ(num("select count(*) from " + pos::cartTwinTable()), 3);
    }
}

TEST_F(ActionsTest, AFailedHandOverLeavesTheCartEmptyAndThePointOfSaleHidden)
{
    const qint64 a = item("A1");
    invoice({"OPEN1", 0, 50000, 0});
    line("OPEN1", a, 1, 20000, 9000);
    line("OPEN1", a, 2, 15000, 9000);
    // Inserts into the cart twin table fail, so the hand-over must empty the cart and leave the
    // list shown.
    testsupport::refuseInserts(pos::cartTwinTable(), "disk full");
    memo *w = open();
    unlock(w->useredit, w->pass, w->Check2, "Boss", "Rahasia1");
    pick(w, "OPEN1");
    messages->clear();
    w->modifybtn->click();
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->last().contains("disk full"));
    EXPECT_EQ(num("select count(*) from " + pos::cartTable()), 0);
    QWidget *p = ui::loaded("pointsale");
    EXPECT_FALSE(p && p->isVisible());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ActionsTest, ReprintAndLineViewActOnTheCurrentRow)
{
    memo *w = open();
    // With no rows, each of the three buttons only reports "Data Kosong".
    for (QPushButton *b : {w->printfaturbtn, w->printfatur2btn, w->previewdetailbtn}) {
        messages->clear();
        b->click();
        EXPECT_EQ(messages->texts(), QStringList({"Data Kosong"}));
    }
    const qint64 a = item("A1");
    invoice({"INV1", 0, 30000});
    invoice({"INV2", 1, 40000});
    line("INV1", a, 1, 30000, 10000, "PCS", 25000, 8000);
    line("INV2", a, 2, 20000, 10000);
    // Under Setting "0" the line view shows the 30000 price rather than 25000, hides the total
    // label and hides column 12.
    core::setDBProperty("Setting", "0");
    w = open();
    pick(w, "INV1");
    w->previewdetailbtn->click();
    auto *d = ui::loadedForm<memoDetail>("memoDetail");
    ASSERT_TRUE(d);
    ASSERT_EQ(d->DataGrid1->model()->rowCount(), 1);
    EXPECT_EQ(ui::rowValue(d->DataGrid1, 0, "nofaktur").toString(), "INV1");
    EXPECT_DOUBLE_EQ(ui::rowValue(d->DataGrid1, 0, "itemprice").toDouble(), 30000);  // the normal prices
    EXPECT_FALSE(d->totalhargaLabel->isVisibleTo(d));
    EXPECT_TRUE(d->DataGrid1->isColumnHidden(12));

    // The list keys print the current row of the list, read at each run.
    w = open();
    for (const char *number : {"INV2", "INV1"}) {
        pick(w, number);
        // The key returns a callable; each call reads the list's current row, so changing the pick
        // changes the printed invoice.
        report::Report &r = printing::reportKey("crmemo1a")();
        ASSERT_FALSE(r.data().isEmpty());
        EXPECT_EQ(r.data().value(0, "nofaktur").toString(), number);
    }
    // With flag 0 on every formatnota row no layout is chosen, so printing shows no message and
    // opens no CRGENERALFORM.
    db::execute("update formatnota set flag = 0");
    messages->clear();
    w->printfaturbtn->click();  // no layout chosen: nothing
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_FALSE(ui::loaded("CRGENERALFORM"));
}

}  // namespace
