// The customer master: the editor's checks and save, the list's search,
// sort, Customer Care, the supervisor check and the delete.
#include "rcvtest.h"

#include "core/moneytext.h"
#include "core/passwords.h"
#include "receivables/receivablestore.h"
#include "receivables/CustomerDetail.h"
#include "receivables/addeditcust.h"
#include "receivables/customer.h"
#include "receivables/historyuangmuka.h"
#include "receivables/prepaidpayment.h"

namespace {

class CustomersTest : public ReceivablesTest {
protected:
    // Opens the customer list and casts it to its form type.
    static customer *openList() { return dynamic_cast<customer *>(ui::openWindow("customer")); }
    // Reads the code column of every grid row, in displayed order.
    static QStringList codes(customer *w)
    {
        QStringList out;
        for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
            out << ui::rowValue(w->DataGrid1, r, "custcode").toString();
        return out;
    }
    // Makes the row with the given code current. When no row matches, the current row is left as
    // it was.
    static void selectCode(customer *w, const QString &code)
    {
        for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
            if (ui::rowValue(w->DataGrid1, r, "custcode").toString() == code)
                w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(r, 1));
    }
};

TEST_F(CustomersTest, EditorRefusesInOrderAndKeepsTheDuplicateRule)
{
    const qint64 second = addOutlet("B OUTLET");
    addCustomer("K1", 0, activeOutlet());
    const struct {
        const char *code, *name;
        bool secondOutlet;
        QStringList expected;
    } cases[] = {
        {"", "Nama", false, {"Kode Customer tidak boleh kosong"}},
        {"   ", "Nama", false, {"Kode Customer tidak boleh kosong"}},
        {"K2", "  ", false, {"Nama Customer tidak boleh kosong"}},
        {"k1 ", "Nama", false, {"Kode : k1  Sudah Ada!", "Silahkan Isi Kode Yang Lain"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        addeditcust *w = dynamic_cast<addeditcust *>(ui::openWindow("addeditcust"));
        // Each case uses the outlet that holds K1, so the duplicate rule applies.
        w->ComboOutlet->setCurrentIndex(w->ComboOutlet->findText("NAMA USAHA"));
        w->custcode->setText(c.code);
        w->custname->setText(c.name);
        messages->clear();
        w->savebtn->click();
        EXPECT_EQ(messages->texts(), QStringList{c.expected.join('\n')});
    }
    // Every refused save left the table at its two rows.
    EXPECT_EQ(count("customers"), 2);  // UMUM and K1

    // The same code in another outlet is a new customer; notes keep their blanks.
    addeditcust *w = dynamic_cast<addeditcust *>(ui::openWindow("addeditcust"));
    EXPECT_EQ(w->ComboOutlet->currentText(), "B OUTLET");  // first by name
    // The same code K1 in the other outlet is accepted. Code and name are stored trimmed, the
    // notes are not, and a cleared discount is stored as 0.
    w->custcode->setText(" K1 ");
    w->custname->setText(" Budi ");
    w->notes->setPlainText("  catatan  ");
    w->disc->clear();
    messages->clear();
    w->savebtn->click();
    // The save asks for confirmation, reports success and hides the editor.
    EXPECT_EQ(messages->texts(), QStringList({"Yakin Simpan?", "Data Customer telah disimpan"}));
    EXPECT_FALSE(w->isVisible());
    const QSqlRecord r = db::rows("select * from customers where outletid = ?", {second}).first();
    EXPECT_EQ(r.value("custcode").toString(), "K1");
    EXPECT_EQ(r.value("custname").toString(), "Budi");
    EXPECT_EQ(r.value("notes").toString(), "  catatan  ");
    EXPECT_EQ(r.value("credit").toDouble(), 0);
    EXPECT_EQ(r.value("discount").toDouble(), 0);
    EXPECT_TRUE(db::isYes(r.value("status")));
    EXPECT_EQ(db::toDate(r.value("firstdate")), kToday);
    EXPECT_EQ(db::scalar("select notes from Log order by id desc").toString(), "Input Data Customer, Nama :  K1");
}

TEST_F(CustomersTest, EditSavesTheRowAndRefusesOneDeletedMeanwhile)
{
    const qint64 id = addCustomer("K1", 125.5);
    addCustomer("K2");
    customer *list = openList();
    selectCode(list, "K1");
    list->modifybtn->click();
    addeditcust *w = ui::loadedForm<addeditcust>("addeditcust");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->saveid->text(), QString::number(id));
    // The stored credit 125.5 is shown as "Rp.125,5".
    EXPECT_EQ(w->dpcust->text(), "Rp.125,5");
    EXPECT_FALSE(w->DataGrid2->isVisibleTo(w));
    // Another customer's code is accepted in an edit; notes are trimmed.
    w->custcode->setText("K2");
    w->notes->setPlainText("  baru  ");
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->last(), "Data Customer telah dirubah");
    // Saving an edit also closes the list window the editor was opened from.
    EXPECT_FALSE(list->isVisible());
    const QSqlRecord r = db::rows("select * from customers where id = ?", {id}).first();
    EXPECT_EQ(r.value("custcode").toString(), "K2");
    EXPECT_EQ(r.value("notes").toString(), "baru");
    EXPECT_EQ(r.value("credit").toDouble(), 125.5);

    list = openList();
    selectCode(list, "K2");
    list->modifybtn->click();
    w = ui::loadedForm<addeditcust>("addeditcust");
    // The row is deleted behind the open editor. The save asks, reports the customer gone, and
    // keeps the editor open.
    db::execute("delete from customers where id = ?", {w->saveid->text().toLongLong()});
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), QStringList({"Yakin Simpan?", "Data Customer ini sudah tidak ada"}));
    EXPECT_TRUE(w->isVisible());

    // The walk-in customer's code can't be changed.
    list = openList();
    selectCode(list, "UMUM");
    list->modifybtn->click();
    EXPECT_FALSE(ui::loadedForm<addeditcust>("addeditcust")->custcode->isEnabled());
}

TEST_F(CustomersTest, ListSearchesSortsAndFindsLapsedCustomers)
{
    const qint64 other = addOutlet("B OUTLET");
    const qint64 a = addCustomer("A1", 0, 0, "Ani");
    const qint64 b = addCustomer("B1", 0, other, "Budi 50%");
    const qint64 c = addCustomer("C1", 0, 0, "Citra");
    // C1 gets no hp, and its last sale is set to the 1900-01-01 placeholder.
    db::execute("update customers set hp = null where id = ?", {c});
    db::execute("update customers set lastdatetransaction = ? where id = ?", {db::date(kToday.addDays(-7)), a});
    db::execute("update customers set lastdatetransaction = ? where id = ?", {db::date(kToday.addDays(-6)), b});
    db::execute("update customers set lastdatetransaction = ? where id = ?", {db::date(QDate(1900, 1, 1)), c});
    customer *w = openList();
    EXPECT_EQ(codes(w), QStringList({"B1", "A1", "C1", "UMUM"}));  // outlet name, then code
    // Opening the list turns the 1900 placeholder into null.
    EXPECT_TRUE(db::scalar("select lastdatetransaction from customers where id = ?", {c}).isNull());

    const struct {
        int category;
        const char *text;
        QStringList expected;
    } searches[] = {
        {1, "i", {"B1", "A1", "C1"}}, {1, "50%", {"B1"}}, {1, "5_%", {"B1"}}, {0, "a", {"A1"}}, {3, "", {"B1", "A1", "UMUM"}},
    };
    for (const auto &s : searches) {
        SCOPED_TRACE(s.text);
        w->Category->setCurrentIndex(s.category);
        // Setting "x" first forces a text change, so the search reruns even when the new text
        // equals the old.
        w->SearchText->setText(QStringLiteral("x"));
        w->SearchText->setText(s.text);
        EXPECT_EQ(codes(w), s.expected);
    }
    // A category typed over lists the chosen outlet in the standard order.
    w->ComboOutlet->setCurrentIndex(w->ComboOutlet->findText("NAMA USAHA"));
    w->Category->setEditText("Alamat");
    w->SearchText->setText("zzz");
    // Only the outlet holding A1, C1 and UMUM is listed, in code order, because "Alamat" is typed
    // over the category.
    EXPECT_EQ(codes(w), QStringList({"A1", "C1", "UMUM"}));

    // Sort by the heading clicked; none clicked sorts by code.
    w->sortDscBtn->click();
    // Descending by code.
    EXPECT_EQ(codes(w), QStringList({"UMUM", "C1", "A1"}));
    // Column 2 is the name, giving Ani, Citra, UMUM.
    w->colSort->setText("2");
    w->sortbtn->click();
    EXPECT_EQ(codes(w), QStringList({"A1", "C1", "UMUM"}));  // Ani, Citra, UMUM

    // "1 Minggu": a last sale exactly 7 days ago or earlier, of every outlet; never no date.
    w->Option1->setChecked(true);
    // A1's last sale was 7 days ago and B1's 6 days ago, so only A1 qualifies. C1 has no date and
    // is left out.
    EXPECT_EQ(codes(w), QStringList({"A1"}));
    w->Option3->setChecked(true);
    EXPECT_TRUE(codes(w).isEmpty());
    // Typing a search unticks the lapsed-customer option.
    w->SearchText->setText("a");
    EXPECT_FALSE(w->Option3->isChecked());
}

TEST_F(CustomersTest, SupervisorCheckGuardsTheDeleteAndDocumentsKeepTheirCustomer)
{
    // Only Boss has the managecustomer right. Staff shares the password but has no right.
    const int boss = testsupport::addEmployee("Boss", "boss", "Rahasia", {"managecustomer"});
    testsupport::addEmployee("Staff", "staff", "Rahasia");
    const qint64 free = addCustomer("K1");
    const qint64 sold = addCustomer("K2");
    const qint64 deposited = addCustomer("K3");
    addInvoice("INV1", sold, 100, 100);
    db::execute("insert into credithistory (customerid, creditamount) values (?, 10)", {deposited});
    const qint64 issued = addCustomer("K4");  // only goods issued to it
    db::execute("insert into inventoryout (transdate, nobukti, itemid, qty, unit, customerid) "
                "values ('2026-03-01', 'PB1', 1, 1, 'PCS', ?)",
                {issued});
    customer *w = openList();

    const struct {
        const char *user, *password;
        bool passes;
    } checks[] = {{"staff", "Rahasia", false}, {"boss", "rahasia", false}, {" BOSS ", "Rahasia", true}};
    for (const auto &c : checks) {
        SCOPED_TRACE(c.user);
        w->userhapus->setText(c.user);
        w->passwdsu->setText(c.password);
        messages->clear();
        // Each failed check leaves the box unticked, so toggling always ticks it and runs the
        // check again.
        w->Check1->setChecked(!w->Check1->isChecked());
        EXPECT_EQ(w->Check1->isChecked(), c.passes);
        EXPECT_EQ(w->delbtn->isVisibleTo(w), c.passes);
        EXPECT_EQ(messages->texts(), c.passes ? QStringList() : QStringList{"Anda Tidak Mempunyai Akses ini"});
    }
    // Unticking with a valid supervisor ticks it again.
    w->Check1->setChecked(false);
    EXPECT_TRUE(w->Check1->isChecked());

    const struct {
        const char *code;
        QString expected;
    } refusals[] = {
        {"UMUM", "Pelanggan UMUM tidak bisa dihapus"},
        {"K2", "Data Customer ini tidak bisa dihapus, masih dipakai di : Invoice"},
        {"K3", "Data Customer ini tidak bisa dihapus, masih dipakai di : Uang Muka / DP"},
        {"K4", "Data Customer ini tidak bisa dihapus, masih dipakai di : Pengeluaran Barang"},
    };
    for (const auto &r : refusals) {
        selectCode(w, r.code);
        messages->clear();
        w->delbtn->click();
        EXPECT_EQ(messages->texts(), QStringList{r.expected});
    }
    // UMUM and K1 to K4 all remain after the refusals.
    EXPECT_EQ(count("customers"), 5);

    selectCode(w, "K1");
    messages->clear();
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), QStringList({"Yakin Hapus Data Customer Ini, Nama : Nama K1 ?", "Data Customer ini telah dihapus"}));
    EXPECT_FALSE(db::exists("select id from customers where id = ?", {free}));
    // Once events are processed, the list found again shows the delete button hidden and the
    // supervisor tick cleared.
    testsupport::processEvents();
    w = ui::loadedForm<customer>("customer");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->delbtn->isVisibleTo(w));
    EXPECT_FALSE(w->Check1->isChecked());

    // "Hapus" asks again whether the supervisor still holds the right.
    w->userhapus->setText("boss");
    w->passwdsu->setText("Rahasia");
    w->Check1->setChecked(true);
    // The right is revoked after the tick. Pressing delete checks again, refuses, and hides the
    // button.
    db::execute("update employee set managecustomer = 0 where id = ?", {boss});
    selectCode(w, "K2");
    messages->clear();
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Anda Tidak Mempunyai Akses ini"});
    EXPECT_FALSE(w->delbtn->isVisibleTo(w));
}

TEST_F(CustomersTest, HandOversOpenTheCustomersWindows)
{
    const qint64 other = addOutlet("B OUTLET");
    const qint64 id = addCustomer("K1", 75, other);
    // OLD is 31 days old. NEW is 200 with 50 paid, which gives the remaining 150 the detail grid
    // shows.
    addInvoice("OLD", id, 100, 0, kToday.addDays(-31), other);
    addInvoice("NEW", id, 200, 50, kToday.addDays(-2), other);
    // Two deposits, 40 and 3 days old. Only the newer one falls in the recap's 30 days.
    db::execute("insert into credithistory (customerid, creditamount, creditdate) values (?, 10, ?), (?, 20, ?)",
                {id, db::date(kToday.addDays(-40)), id, db::date(kToday.addDays(-3))});
    customer *w = openList();
    selectCode(w, "K1");

    w->detailbtn->click();
    auto *detail = ui::loadedForm<CustomerDetail>("CustomerDetail");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->custname->text(), "Nama K1");
    ASSERT_EQ(detail->DataGrid1->model()->rowCount(), 1);
    EXPECT_EQ(ui::rowValue(detail->DataGrid1, 0, "nofaktur").toString(), "NEW");
    EXPECT_EQ(ui::rowValue(detail->DataGrid1, 0, "sisa").toDouble(), 150);
    // Option7 widens the detail grid to both invoices.
    detail->Option7->setChecked(true);
    EXPECT_EQ(detail->DataGrid1->model()->rowCount(), 2);
    detail->Filterbtn->click();
    // Filtering without start and end dates is refused with a message.
    EXPECT_EQ(messages->last(), "Tanggal awal dan akhir tidak boleh kosong");

    w->storecreditbtn->click();
    auto *deposit = ui::loadedForm<prepaidpayment>("prepaidpayment");
    ASSERT_TRUE(deposit);
    EXPECT_EQ(deposit->fnamelabel->text(), "Nama K1");
    EXPECT_EQ(deposit->strcreditlabel->text(), "Rp.75,00");
    EXPECT_EQ(deposit->ComboOutlet->currentText(), "B OUTLET");
    // The same start date is shown in two formats, month first and day first.
    EXPECT_EQ(deposit->startdate->text(), "3/20/2026");
    EXPECT_EQ(deposit->startdatemask->text(), "20/3/2026");

    w->historystorecreditbtn->click();
    auto *recap = ui::loadedForm<historyuangmuka>("historyuangmuka");
    ASSERT_TRUE(recap);
    EXPECT_EQ(recap->custcode->text(), "K1");
    EXPECT_EQ(recap->saldodp->text(), "Rp.75,00");
    EXPECT_EQ(recap->DataGrid1->model()->rowCount(), 1);  // the last 30 days
}

TEST_F(CustomersTest, NewCustomerFromThePointOfSale)
{
    QWidget *sale = ui::openWindow("pointsale");
    ASSERT_TRUE(sale);
    auto *button = sale->findChild<QPushButton *>("Command1");
    ASSERT_TRUE(button);
    // Command1 on the point of sale opens a blank customer editor. A saveid of "0" marks a new
    // customer.
    button->click();
    auto *w = ui::loadedForm<addeditcust>("addeditcust");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->saveid->text(), "0");
}

// The store is the last line: a code of blanks never lands, whoever calls it.
TEST_F(CustomersTest, TheStoreRefusesACodeOfBlanksOnANewCustomerAndAnEdit)
{
    const qint64 id = addCustomer("K1");
    const auto state = [] {
        QStringList out;
        for (const QSqlRecord &r : db::rows("select id, custcode, custname from customers order by id"))
            out << r.value(0).toString() + " " + r.value(1).toString() + " " + r.value(2).toString();
        return out << db::scalar("select count(*) from Log").toString();
    };
    const QStringList before = state();
    const struct {
        const char *code;
        qint64 saveid;
    } cases[] = {{"", 0}, {"   ", 0}, {"\t ", 0}, {"", id}, {"  ", id}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("'%1' %2").arg(c.code).arg(c.saveid).toStdString());
        // Calls saveCustomer directly, bypassing the editor's own checks, so the refusal must come
        // from the store.
        receivables::CustomerValues v;
        v.saveid = c.saveid;
        v.custcode = c.code;
        v.custname = "Budi";
        v.outletId = activeOutlet();
        try {
            receivables::saveCustomer(v, "admin", kToday);
            ADD_FAILURE() << "saved";
        } catch (const receivables::Refused &r) {
            EXPECT_EQ(r.lines(), QStringList{"Kode Customer tidak boleh kosong"});
            // The refusal also names the field to focus, custcode.
            EXPECT_EQ(r.focus(), "custcode");
        }
        // The snapshot includes the Log count, so a refused save writes no log line.
        EXPECT_EQ(state(), before);
    }
}

}  // namespace
