/*
 * Checks the two windows unlocked by the settings right, the database update and the free query.
 * The manager holds managesetting and the clerk does not. Each window is unlocked by typing the
 * logged-in user's password and clicking Check1. The update and query buttons then check the right
 * again against the employee table at the click, so revoking it in the database afterwards refuses
 * the action and locks the window. The free query cases queue answers to the confirmation asked
 * before a write.
 */
#include "admin/GeneralQuery.h"
#include "admin/updateDB.h"
#include "admintest.h"

namespace {

class OwnPasswordTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // The manager's id is kept so the right can later be revoked in the database.
        manager = testsupport::addEmployee("Manajer", "manajer", "Rahasia 1", {"managesetting"});
        clerk = testsupport::addEmployee("Kasir", "kasir", "Kasir 1");
        testsupport::loginAs(manager);
    }
    int manager = 0, clerk = 0;
};

// Both windows unlock only with the user's own password exactly as typed
// while the user holds the settings right; a failure shows its message once.
TEST_F(OwnPasswordTest, UnlockWithTheOwnPasswordAndTheRight)
{
    // Only the exact password passes: a trailing space, another case or an empty box fails. The
    // clerk fails even with the correct password, for lack of the right.
    const struct { int user; const char *typed; bool passes; } cases[] = {
        {0, "Rahasia 1", true}, {0, "Rahasia 1 ", false}, {0, "rahasia 1", false}, {0, "", false},
        {1, "Kasir 1", false}};
    for (const auto &c : cases) {
        testsupport::loginAs(c.user ? clerk : manager);
        auto *u = open<updateDB>("updateDB");
        u->passwdsu->setText(c.typed);
        messages->clear();
        u->Check1->click();
        EXPECT_EQ(u->Check1->isChecked(), c.passes) << c.typed;
        EXPECT_EQ(!u->Frame1->isHidden(), c.passes) << c.typed;
        // The two windows have different refusal messages; the update window's message ends in a
        // space.
        EXPECT_EQ(messages->texts(), c.passes ? QStringList{} : QStringList{"Anda Tidak Mempunyai Akses "});

        auto *q = open<GeneralQuery>("GeneralQuery");
        q->passwdsu->setText(c.typed);
        q->Text1->setPlainText("select 1");
        messages->clear();
        q->Check1->click();
        EXPECT_EQ(q->Frame1->isEnabled(), c.passes) << c.typed;
        // A failed unlock of the free query empties its text box.
        EXPECT_EQ(q->Text1->toPlainText().isEmpty(), !c.passes);
        EXPECT_EQ(messages->texts(), c.passes ? QStringList{} : QStringList{"Anda Tidak Mempunyai Akses Manager"});
        if (c.passes) {
            // A second click leaves Check1 checked, so clicking it again does not lock an unlocked
            // window.
            q->Check1->click();
            EXPECT_TRUE(q->Check1->isChecked());
        }
    }
}

// Older receipts take the outlet and the sales type of the invoice they pay;
// a receipt without an invoice keeps what it has. The right is checked again
// at the click.
TEST_F(OwnPasswordTest, UpdateGivesReceiptsTheirInvoiceValues)
{
    // F1 carries outlet 7 and type GROSIR; F2 has an empty type.
    db::execute("insert into salesinfo (nofaktur, outletid, jenissales) values ('F1', 7, 'GROSIR'), ('F2', 8, '')");
    const qint64 noOutlet = db::insert("insert into receivepayment (nofaktur, outletid, jenissales) values ('F1', null, 'X')");
    const qint64 emptyType = db::insert("insert into receivepayment (nofaktur, outletid, jenissales) values ('F1', 3, '')");
    const qint64 nullType = db::insert("insert into receivepayment (nofaktur, outletid, jenissales) values ('F2', 3, null)");
    const qint64 orphan = db::insert("insert into receivepayment (nofaktur, outletid, jenissales) values ('F9', null, null)");
    auto *u = open<updateDB>("updateDB");
    u->passwdsu->setText("Rahasia 1");
    u->Check1->click();
    messages->clear();
    u->Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{" berhasil"});
    auto row = [](qint64 id) { return db::rows("select outletid, jenissales from receivepayment where id = ?", {id}).value(0); };
    // Only a null or empty value is filled from the invoice: noOutlet gets outlet 7 but keeps type
    // X, and emptyType gets GROSIR but keeps outlet 3.
    EXPECT_EQ(row(noOutlet).value("outletid").toInt(), 7);
    EXPECT_EQ(row(noOutlet).value("jenissales").toString(), "X");
    EXPECT_EQ(row(emptyType).value("jenissales").toString(), "GROSIR");
    EXPECT_EQ(row(emptyType).value("outletid").toInt(), 3);
    // nullType takes F2's empty type, so it ends empty rather than null.
    EXPECT_EQ(row(nullType).value("jenissales").toString(), "");
    EXPECT_FALSE(row(nullType).value("jenissales").isNull());
    // F9 has no invoice, so both of its values stay null.
    EXPECT_TRUE(row(orphan).value("outletid").isNull());
    EXPECT_TRUE(row(orphan).value("jenissales").isNull());

    // The right is revoked after the window was unlocked, so Command2 looks again and refuses.
    db::execute("update employee set managesetting = 0 where id = ?", {manager});
    db::execute("update receivepayment set jenissales = '' where id = ?", {emptyType});
    messages->clear();
    u->Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{"Anda Tidak Mempunyai Akses "});
    EXPECT_TRUE(u->Frame1->isHidden());
    // The empty type, reset just before, stays empty, which shows the refused click updated
    // nothing.
    EXPECT_EQ(row(emptyType).value("jenissales").toString(), "");
}

// The free query: refusals in order, a read fills the read-only grid, a
// write asks and runs as a whole or not at all.
TEST_F(OwnPasswordTest, FreeQueryPaths)
{
    auto *q = open<GeneralQuery>("GeneralQuery");
    // Proses before unlocking asks for the password; after unlocking, an empty text is the next
    // refusal.
    q->KorrinButton1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Masukan Password!"});
    q->passwdsu->setText("Rahasia 1");
    q->Check1->click();
    messages->clear();
    q->KorrinButton1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Query tidak boleh kosong!"});

    db::execute("insert into customers (custcode, custname) values ('Q1', 'Satu'), ('Q2', 'Dua')");
    q->Text1->setPlainText("select custcode, custname from customers where custcode like 'Q%' order by custcode");
    messages->clear();
    q->KorrinButton1->click();
    EXPECT_EQ(messages->texts(), QStringList{});
    QAbstractItemModel *m = q->DataGrid1->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(1, 0).data().toString(), "Q2");
    // The grid of a read cannot be edited.
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(q->DataGrid1->isHidden());

    const int staff = db::scalar("select count(*) from employee").toInt();
    // The duplicate-id insert is confirmed but fails on its second row, and none of it stays, so
    // Q3 remains 0. Only the last insert succeeds, and it hides the grid.
    const struct { const char *sql; QList<bool> answers; QStringList texts; int q3rows; bool gridShown; } cases[] = {
        {"select", {}, {"Query salah!"}, 0, true},
        {"select nosuchcolumn from customers", {}, {"Query salah!"}, 0, true},
        {"SELECT custcode from customers where custcode like 'Q%'", {}, {}, 0, true},
        {"insert into customers (custcode) values ('Q3')", {false}, {"Akan mempengaruhi isi database!\n Lanjutkan?"}, 0, true},
        {"insert into customers (id, custcode) values (900001, 'Q3'), (900001, 'Q3')", {true},
         {"Akan mempengaruhi isi database!\n Lanjutkan?", "Query salah!"}, 0, true},
        {" select custcode from customers where custcode like 'Q%'", {}, {}, 0, true},
        // One statement per click on both engines: a second one refuses the whole text.
        {"update customers set custcode = 'Q3'; delete from employee", {}, {"Query salah!"}, 0, true},
        {"select * from customers; insert into customers (custcode) values ('Q3')", {}, {"Query salah!"}, 0, true},
        {"insert into customers (custcode) values ('Q3')", {true},
         {"Akan mempengaruhi isi database!\n Lanjutkan?", "Query Successfull!"}, 1, false},
    };
    for (const auto &c : cases) {
        // The server takes a bare "select" as a row of no columns.
        if (testsupport::onServer() && QLatin1String(c.sql) == QLatin1String("select")) continue;
        q->DataGrid1->show();
        q->Text1->setPlainText(c.sql);
        messages->clear();
        messages->answers = c.answers;
        q->KorrinButton1->click();
        EXPECT_EQ(messages->texts(), c.texts) << c.sql;
        EXPECT_EQ(db::scalar("select count(*) from customers where custcode = 'Q3'").toInt(), c.q3rows) << c.sql;
        EXPECT_EQ(!q->DataGrid1->isHidden(), c.gridShown) << c.sql;
        // Two rows each time: a refusal keeps the earlier read's model, and every read here
        // selects only Q1 and Q2.
        EXPECT_EQ(q->DataGrid1->model()->rowCount(), 2) << c.sql;
    }

    EXPECT_EQ(db::scalar("select count(*) from employee").toInt(), staff);  // the refused text ran nothing

    // With the right revoked, the click is refused and the query frame is disabled.
    db::execute("update employee set managesetting = 0 where id = ?", {manager});
    q->Text1->setPlainText("select 1");
    messages->clear();
    q->KorrinButton1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Anda Tidak Mempunyai Akses Manager"});
    EXPECT_FALSE(q->Frame1->isEnabled());
}

}  // namespace
