/*
 * Tests the window that wipes a shop's data. It must first be unlocked by a user holding the
 * settings right. It then offers three resets: transactions (Command1), accounting values
 * (Command3) and master data (Command4). The fixture seeds a manager and a cashier, and unlocked()
 * opens the window and ticks Check1 with the manager's login, which every reset test needs before
 * clicking a button. item() and documents() seed stock, invoices, balances and ledger lines so
 * each reset has something to remove or keep.
 */
#include "admin/adminstore.h"
#include "admin/deletedb.h"
#include "admintest.h"
#include "items/finditems.h"

namespace {

class ResetTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // The id is kept so a later test can take the settings right away from this user and give
        // it back.
        manager = testsupport::addEmployee("Manajer", "manajer", "Rahasia 1", {"managesetting"});
        // The cashier holds only the transaction right, so an unlock with this login must be
        // refused.
        testsupport::addEmployee("Kasir", "kasir", "Kasir 1", {"managetransaksi"});
    }
    // Leaves Check1 ticked and the frames shown, the state every reset button expects.
    deletedb *unlocked()
    {
        auto *w = open<deletedb>("deletedb");
        w->user->setText("manajer");
        w->passwdsu->setText("Rahasia 1");
        w->Check1->click();
        return w;
    }
    // Each item also gets its row in the find-form table, keyed by its id as text, so a reset that
    // touches that table has rows to handle.
    qint64 item(const QString &code, double qty, double cost, bool consigned = false,
                const QString &category = QStringLiteral("BARANG"))
    {
        const qint64 id = db::insert("insert into inventory (itemname, itemdesc, category, qty, unit, cost, flagtitipan) "
                                     "values (?, ?, ?, ?, 'PCS', ?, ?)",
                                     {code, code, category, qty, cost, db::yesNo(consigned)});
        items::insertFindFormItem(QString::number(id));
        return id;
    }
    // A shop with documents, ledger lines and balances of an earlier month.
    void documents()
    {
        // Every document is dated 40 days back, which always lies in an earlier month since no
        // month has more than 31 days.
        db::execute("insert into salesinfo (nofaktur, transdate, customerid, totalsales) values ('F1', ?, 1, 10)",
                    {db::date(today.addDays(-40))});
        db::execute("insert into sales (nofaktur, transdate, itemid, qty) values ('F1', ?, 1, 1)",
                    {db::date(today.addDays(-40))});
        db::execute("insert into receivepayment (nofaktur, transdate, total) values ('F1', ?, 10)",
                    {db::date(today.addDays(-40))});
        db::execute("insert into saldoitem (itemid, transdate, saldoakhir) values (1, ?, 3)", {db::date(today.addDays(-40))});
        // An opening of 5 plus a debit of 7 gives the closing balance of 12.
        db::execute("insert into kasakun (codeacct, transdate, saldoawal, mutasidebit, saldoakhir, jenis) "
                    "values ('101.001', ?, 5, 7, 12, 'Kas Besar')", {db::date(today.addDays(-40))});
        db::execute("insert into mutasiakun (nomutasi, transdate, codeacct, dk, amount, jenis) "
                    "values ('KB1', ?, '101.001', 'd', 7, 'Kas Besar')", {db::date(today.addDays(-40))});
        // The only row dated today; the transactions reset must keep this table.
        db::execute("insert into historydeletetransaction (nonota, transdate) values ('N1', ?)", {db::date(today)});
    }
    int manager = 0;
};

// The unlock needs the settings right; the user name is trimmed and compared
// ignoring letter case, the password verified exactly as typed.
TEST_F(ResetTest, UnlockNeedsTheRightAndTheExactPassword)
{
    // Spaces or capitals around the user name still pass, while any change to the password fails,
    // and so does a user without the settings right.
    const struct { const char *user, *password; bool passes; } cases[] = {
        {"  MANAJER ", "Rahasia 1", true},
        {"manajer", "Rahasia 1 ", false},
        {"manajer", " Rahasia 1", false},
        {"manajer", "rahasia 1", false},
        {"kasir", "Kasir 1", false},
        {"", "", false},
    };
    for (const auto &c : cases) {
        auto *w = open<deletedb>("deletedb");
        // Every round opens a fresh window, which starts locked.
        EXPECT_TRUE(w->Frame1->isHidden());
        w->user->setText(c.user);
        w->passwdsu->setText(c.password);
        messages->clear();
        w->Check1->click();
        EXPECT_EQ(w->Check1->isChecked(), c.passes) << c.user << "/" << c.password;
        // All three frames follow the lock together.
        for (QWidget *f : {w->Frame1, w->Frame2, w->Frame3}) EXPECT_EQ(!f->isHidden(), c.passes) << c.user;
        EXPECT_EQ(messages->texts(), c.passes ? QStringList{} : QStringList{"Anda Tidak Mempunyai Akses Manager"});
        // Unticking with a valid user leaves the window unlocked.
        if (c.passes) {
            w->Check1->click();
            EXPECT_TRUE(w->Check1->isChecked());
            EXPECT_FALSE(w->Frame2->isHidden());
        }
    }
}

// The reset of transactions empties the listed tables that exist, books the
// stock on hand (consignment left out) as opening stock with two numbers,
// keeps the masters and sends the user back to the login.
TEST_F(ResetTest, TransactionsResetBooksTheOpeningStock)
{
    item("A", 3, 1500);
    item("JASA", 2, 100, false, "JASA");
    item("TITIP", 5, 1000, true);
    documents();
    // The list also names a table that does not exist and one that is not a valid name; the reset
    // must skip both and still empty sales when it is listed in capitals.
    db::execute("insert into tablenames (tablename) values ('nosuchtable'), ('bad name')");
    db::execute("update tablenames set tablename = 'SALES' where tablename = 'sales'");
    const int customers = count("customers");
    const int logLines = count("Log");
    auto *w = unlocked();
    // The first confirmation is answered no, so nothing may be deleted.
    messages->answers = {false};
    w->Command1->click();
    EXPECT_EQ(count("salesinfo"), 1);

    messages->clear();
    w->Command1->click();
    ASSERT_EQ(messages->texts(), (QStringList{"Hapus DATABASE?", "DB Telah Di Hapus"}));
    EXPECT_EQ(messages->messages.first().title, "Delete Database");
    for (const char *t : {"salesinfo", "sales", "receivepayment", "saldoitem"}) EXPECT_EQ(count(t), 0) << t;
    EXPECT_EQ(count("customers"), customers);
    EXPECT_EQ(count("inventory"), 3);
    EXPECT_EQ(count("historydeletetransaction"), 1);
    // The Log is neither emptied nor written to by the reset.
    EXPECT_EQ(count("Log"), logLines);

    // The opening stock is 3 × 1500 = 4500 for A plus 2 × 100 = 200 for the JASA item, so 4700,
    // with TITIP left out as consignment; the earlier ledger line KB1 is gone.
    const auto lines = db::rows("select dk, codeacct, amount, nomutasi, keterangan, jenis from mutasiakun order by id");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value("dk").toString(), "k");
    EXPECT_EQ(lines[0].value("codeacct").toString(), "400.001");
    EXPECT_EQ(lines[1].value("dk").toString(), "d");
    EXPECT_EQ(lines[1].value("codeacct").toString(), "103.001");
    for (const QSqlRecord &l : lines) {
        EXPECT_DOUBLE_EQ(l.value("amount").toDouble(), 4700);
        EXPECT_EQ(l.value("keterangan").toString(), "MASUK BARANG DARI PENERIMAAN BARANG TANPA PEMBELIAN");
        EXPECT_EQ(l.value("jenis").toString(), "Akun");
    }
    // Credit and debit lines each carry their own number.
    EXPECT_NE(lines[0].value("nomutasi"), lines[1].value("nomutasi"));
    EXPECT_DOUBLE_EQ(db::scalar("select saldoakhir from kasakun where codeacct = '103.001'").toDouble(), 4700);
    // After a transactions reset the window closes and the login form is shown instead.
    EXPECT_FALSE(w->isVisible());
    QWidget *login = ui::loaded("loginform");
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isVisible());
}

// A reset that fails part way changes nothing: the tables keep their rows
// and no ledger line stays.
TEST_F(ResetTest, FailedResetChangesNothing)
{
    item("A", 3, 1500);
    documents();
    auto *w = unlocked();
    // Refusing updates to the find-form table makes the reset fail midway, after the confirmation.
    testsupport::refuseUpdates("dummyfindform", "refused");
    messages->clear();
    w->Command1->click();
    // The two messages are the question and the error, never the success text.
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_NE(messages->last(), "DB Telah Di Hapus");
    EXPECT_EQ(count("salesinfo"), 1);
    EXPECT_EQ(count("saldoitem"), 1);
    // Only the seeded line KB1 remains, so no opening stock line survived the rollback.
    EXPECT_EQ(count("mutasiakun"), 1);
    EXPECT_TRUE(w->isVisible());
}

// The reset of accounting values zeroes every balance and keeps the lines;
// a right taken away after the unlock refuses every reset.
TEST_F(ResetTest, AccountingResetAndRightRecheck)
{
    documents();
    auto *w = unlocked();
    messages->clear();
    w->Command3->click();
    EXPECT_EQ(messages->texts(), (QStringList{"RESET Nilai Akuntansi?", "Nilai Akuntansi telah direset"}));
    // All four money columns of every balance row must be zero.
    EXPECT_EQ(db::scalar("select count(*) from kasakun where saldoawal <> 0 or saldoakhir <> 0 or mutasidebit <> 0 "
                         "or mutasicredit <> 0").toInt(), 0);
    EXPECT_EQ(count("mutasiakun"), 1);

    // Each round unlocks first, then takes the right away, so the reset itself has to check it
    // again.
    for (int reset : {1, 4}) {
        w = unlocked();
        QPushButton *b = reset == 1 ? w->Command1 : w->Command4;
        db::execute("update employee set managesetting = 0 where id = ?", {manager});
        messages->clear();
        b->click();
        EXPECT_EQ(messages->texts(), QStringList{"Anda Tidak Mempunyai Akses Manager"});
        // A refused reset locks the window again.
        EXPECT_TRUE(w->Frame1->isHidden());
        EXPECT_EQ(count("salesinfo"), 1);
        // The right is restored as -1 so the next round can unlock.
        db::execute("update employee set managesetting = -1 where id = ?", {manager});
    }
}

// The reset of master data leaves the walk-in customer and the supplier
// standing for the active outlet (none without one); the window stays
// unlocked, and a reset of transactions right after books nothing.
TEST_F(ResetTest, MasterDataResetEntersTheSeedRows)
{
    // Both rounds run in one fixture; the second seeds again after the first emptied everything.
    for (bool activeOutlet : {true, false}) {
        item("A", 3, 1500);
        documents();
        db::execute("insert into customers (custcode, custname) values ('C9', 'Lama')");
        db::execute("insert into vendor (vendorcode, vendorname) values ('S9', 'Lama')");
        // Spaces around the name and address check that the seeded supplier takes them trimmed.
        db::execute("update masteroutlet set mastername = ' Toko Maju ', companyaddress = ' Jl. B ', "
                    "companycity = 'Kota', companyphone = '0812', defaultaktif = ?", {db::yesNo(activeOutlet)});
        // The expected outlet of the seeded customer is the lowest outlet id when an outlet is
        // active, else 0.
        const qint64 outlet = activeOutlet ? db::scalar("select min(id) from masteroutlet").toLongLong() : 0;
        auto *w = unlocked();
        messages->clear();
        w->Command4->click();
        EXPECT_EQ(messages->texts(), (QStringList{"Hapus Data Master?", "Data Master dan Hapus Database telah dilakukan"}));
        for (const char *t : {"inventory", "dummyfindform", "salesinfo", "kasakun", "mutasiakun"})
            EXPECT_EQ(count(t), 0) << t;
        const auto customers = db::rows("select * from customers");
        ASSERT_EQ(customers.size(), 1);
        EXPECT_EQ(customers[0].value("custcode").toString(), "UMUM");
        EXPECT_EQ(customers[0].value("notes").toString(), "Pelanggan Umum / Gabungan / Tanpa Nama");
        EXPECT_EQ(customers[0].value("status").toInt(), -1);
        EXPECT_EQ(customers[0].value("outletid").toLongLong(), outlet);
        EXPECT_EQ(db::toDate(customers[0].value("firstdate")), today);
        const auto vendors = db::rows("select * from vendor");
        // With no active outlet no supplier is seeded.
        ASSERT_EQ(vendors.size(), activeOutlet ? 1 : 0);
        if (activeOutlet) {
            EXPECT_EQ(vendors[0].value("vendorcode").toString(), "Toko Maju");
            EXPECT_EQ(vendors[0].value("address").toString(), "Jl. B");
            EXPECT_EQ(vendors[0].value("statustitipbarang").toInt(), -1);
        }
        // Unlike the transactions reset, this one leaves the window open and unlocked.
        EXPECT_TRUE(w->Check1->isChecked());
        EXPECT_TRUE(w->isVisible());
    }
    // The window is fetched again because w belongs to the loop. With inventory now empty, a
    // transactions reset has no stock to book and adds no ledger line.
    auto *w = ui::loadedForm<deletedb>("deletedb");
    w->Command1->click();
    EXPECT_EQ(count("mutasiakun"), 0);
}

}  // namespace
