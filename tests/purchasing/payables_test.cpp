/*
 * Exercises the supplier payment window, the deposit window, the supplier list with its
 * supervisor-guarded delete, the supplier editor and the deposit recap. Each test reaches them by
 * clicking through the windows the way a user would. PayablesTest adds three helpers: one that
 * saves a credit purchase and opens its payment from the unpaid list, one that opens the supplier
 * list, and one that selects a supplier row by code. Checks are driven by Step tables. Each step
 * adds one change, clicks save and expects the next refusal message while nothing is written. This
 * pins down the order in which the windows validate their fields.
 */
#include "purchasingtest.h"

#include "core/moneytext.h"
#include "core/passwords.h"
#include "platform/ui/grid.h"
#include "printing/CRGENERALFORM.h"
#include "purchasing/addeditvendor.h"
#include "purchasing/historyuangmukavendor.h"
#include "purchasing/payment.h"
#include "purchasing/po.h"
#include "purchasing/vendor.h"
#include "purchasing/vendorcreditfrm.h"
#include "printing/reportkeys.h"

#include <functional>

namespace {

class PayablesTest : public PurchasingTest {
protected:
    // The list opened here is expected to have the new purchase as its current row. Tests that
    // loop therefore empty po first, so only one purchase exists.
    payment *openPayment(qint64 vendor, double amount)
    {
        savedOnCredit(vendor, amount);
        ui::openRegisteredEntry("hutangtableshort");
        ui::loadedForm<po>("po")->bayarbtn->click();
        return ui::loadedForm<payment>("payment");
    }
    vendor *openList()
    {
        ui::openWindow("vendor");
        return ui::loadedForm<vendor>("vendor");
    }
    void choose(vendor *w, const QString &code)
    {
        // Every matching row is selected in turn, so the last match wins. When no row matches, the
        // current row is left as it was.
        for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
            if (ui::rowValue(w->DataGrid1, r, "vendorcode").toString() == code)
                w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(r, 1));
    }
};

TEST_F(PayablesTest, PaymentChecksInOrderThenSavesAndHidesBothWindows)
{
    const qint64 v = addVendor("SUP1", 100000);
    payment *w = openPayment(v, 500000);
    ASSERT_NE(w, nullptr);
    // The vendor's deposit starts CheckDP ticked. Clicking it unticks it, so no way of paying is
    // chosen.
    w->CheckDP->click();  // unticked: no way chosen
    struct Step {
        std::function<void()> change;
        QString message;
    };
    // The steps build on one another, and each message appears only once every check before it
    // passes. The deposit of 100000.01 exceeds the vendor's 100000. The next step gives 200000 +
    // 250000 + 60000 = 510000, which passes the 500000 debt.
    const QList<Step> steps{
        {[] {}, "Pilih Jenis Pembayaran"},
        {[&] { w->Checkcash->click(); }, "Pilih Keluar dari Kas"},
        {[&] { w->ComboKas->setCurrentIndex(0); w->ComboKas_Click(); }, "Isi Jumlah Pembayaran Cash"},
        {[&] { w->cash->setText("abc"); }, "Bayar Cash harus berupa angka, tidak boleh negatif"},
        {[&] { w->cash->setText("200000"); w->CheckTransfer->click(); }, "Pilih Dari ke Bank"},
        {[&] { w->combobank->setCurrentIndex(0); w->combobank_Click(); }, "Isi Jumlah Pembayaran Transfer"},
        {[&] { w->jmlTransfer->setText("250000"); }, "Pilih Tanggal Transfer"},
        {[&] { w->tgltransfer->setText("3/16/2024"); w->CheckDP->click(); w->dp->setText("100.000,01"); },
         purchasing::kDepositShort},
        {[&] { w->dp->setText("60000"); }, purchasing::kOverpaid},
    };
    for (const Step &s : steps) {
        s.change();
        messages->clear();
        w->savebtn->click();
        EXPECT_EQ(messages->texts().value(0), s.message);
        // No refused step may write a payment row.
        EXPECT_EQ(value("select count(*) from payment"), 0);
    }
    // The status already shows "L U N A S" at 510000, even though saving was refused.
    EXPECT_EQ(w->statuspaid->text(), "L U N A S");
    w->dp->setText("50000");
    EXPECT_EQ(w->displaytotalp->text(), core::formatRupiah(500000.0));
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan Pembayaran?", "Pembayaran Penjualan Inventory telah disimpan"}));
    EXPECT_EQ(value("select paymentstatus from po"), -1);
    // Paying exactly 500000 with 50000 of the deposit marks the purchase paid and leaves 100000 -
    // 50000 = 50000 of deposit.
    EXPECT_EQ(value("select vendorcredit from vendor where id = ?", {v}), 50000);
    EXPECT_FALSE(w->isVisible());
    // After a save, both the payment window and the purchase list are hidden.
    EXPECT_FALSE(ui::loaded("po")->isVisible());
}

// The whole deposit may be spent, up to the whole debt.
TEST_F(PayablesTest, PaymentWithTheSuppliersWholeDepositIsAccepted)
{
    // One case leaves debt after the deposit and the other pays it exactly. The deposit's cents
    // must survive being typed and saved.
    const struct {
        const char *name;
        double deposit, debt;
        bool paid;
    } cases[] = {
        {"deposit below the debt", 100000.50, 500000, false},
        {"deposit equal to the debt", 500000, 500000, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying po keeps each case to one purchase, so the list opens on it and the "select ...
        // from po" checks read that purchase.
        db::execute("delete from po");
        // The codes are built from the case index (DP0, DP1), so each case gets its own vendor.
        const qint64 v = addVendor(QStringLiteral("DP%1").arg(&c - cases), c.deposit);
        payment *w = openPayment(v, c.debt);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->CheckDP->isChecked());
        testsupport::click(w->dp);
        testsupport::typeText(w->dp, ui::formatNumber(c.deposit, 2));  // as a person types it
        messages->clear();
        testsupport::click(w->savebtn);
        EXPECT_EQ(messages->texts(),
                  (QStringList{"Yakin Simpan Pembayaran?", "Pembayaran Penjualan Inventory telah disimpan"}));
        // All of the deposit is spent in both cases. The purchase total equals the deposit, and
        // the purchase counts as paid only when the deposit covers the whole debt.
        EXPECT_EQ(value("select vendorcredit from vendor where id = ?", {v}), 0);
        EXPECT_EQ(value("select total from po"), c.deposit);
        EXPECT_EQ(value("select paymentstatus from po"), c.paid ? -1 : 0);
        EXPECT_EQ(value("select dp from payment order by id desc limit 1"), c.deposit);
    }
}

TEST_F(PayablesTest, PaymentPastTheBoundIsRefusedFirstByName)
{
    const qint64 v = addVendor("SUP1", 100000);
    payment *w = openPayment(v, 500000);
    ASSERT_NE(w, nullptr);
    // The ledger lines are counted after the purchase is saved, so only lines written by the
    // refused payment could change the number.
    const double lines = value("select count(*) from mutasiakun");
    testsupport::click(w->Checkcash);
    // This is one more than the stated upper bound of 1.000.000.000.000.
    testsupport::typeText(w->cash, "1000000000001");
    messages->clear();
    testsupport::click(w->savebtn);  // no cash box chosen either: the range comes first
    EXPECT_EQ(messages->texts(), QStringList{"Jumlah Kas harus diisi angka 0 sampai 1.000.000.000.000"});
    EXPECT_EQ(value("select count(*) from payment"), 0);
    EXPECT_EQ(value("select count(*) from mutasiakun"), lines);
    EXPECT_EQ(value("select total from po"), 0);
}

TEST_F(PayablesTest, PaymentWindowRunningSumAndStatus)
{
    payment *w = openPayment(addVendor("SUP1"), 500000);
    // A vendor with no deposit starts with the deposit unticked and a balance of Rp.0,00.
    EXPECT_FALSE(w->CheckDP->isChecked());
    EXPECT_EQ(w->saldodp->text(), "Rp.0,00");
    w->Checkcash->click();
    w->cash->setText("200000");
    EXPECT_EQ(w->statuspaid->text(), "BELUM LUNAS");
    w->CheckTransfer->click();
    w->jmlTransfer->setText("300000");
    // 200000 cash + 300000 transfer reaches the 500000 debt.
    EXPECT_EQ(w->statuspaid->text(), "L U N A S");
    w->CheckTransfer->click();  // unticked: its amount leaves the sum
    EXPECT_EQ(w->totPayment->text(), "200000");
    w->orderdatePay->setText("1/5/2025");
    // The receipt number ends with orderdatePay's two-digit year, month and day, followed by
    // 00001.
    EXPECT_TRUE(w->nobuktiBayar->text().endsWith("25010500001"));
}

TEST_F(PayablesTest, DepositPastTheBoundIsRefusedFirstByName)
{
    addVendor("SUP1");
    vendor *list = openList();
    choose(list, "SUP1");
    list->storecreditbtn->click();
    auto *w = ui::loadedForm<vendorcreditfrm>("vendorcreditfrm");
    ASSERT_NE(w, nullptr);
    testsupport::typeText(w->storecredit, "1000000000001");
    messages->clear();
    // The bound check comes before the check for a way of payment, so it is the only message.
    testsupport::click(w->Receivebtn);  // no way of payment chosen either: the range comes first
    EXPECT_EQ(messages->texts(), QStringList{"Jumlah Uang Muka harus diisi angka 0 sampai 1.000.000.000.000"});
    EXPECT_EQ(value("select count(*) from vendorcredithistory"), 0);
    // A refused deposit writes neither a history row nor ledger lines.
    EXPECT_EQ(value("select count(*) from mutasiakun"), 0);
}

TEST_F(PayablesTest, ADepositOfNoMoneyIsRefusedBeforeTheQuestion)
{
    addVendor("SUP1");
    vendor *list = openList();
    choose(list, "SUP1");
    list->storecreditbtn->click();
    auto *w = ui::loadedForm<vendorcreditfrm>("vendorcreditfrm");
    ASSERT_NE(w, nullptr);
    testsupport::typeText(w->storecredit, "0");
    // The click lands at x = 6 so that it hits the check box itself rather than its label.
    testsupport::click(w->Checkcash, QPoint(6, w->Checkcash->height() / 2));  // on its box
    testsupport::pressKey(w->Combo1, Qt::Key_Down);
    ASSERT_GE(w->Combo1->currentIndex(), 0);
    testsupport::typeText(w->cash, "0");
    messages->clear();
    testsupport::click(w->Receivebtn);
    // A deposit of 0 is refused, even though the bound check above allows 0 for the payment's
    // cash.
    EXPECT_EQ(messages->texts(),
              QStringList{"Jumlah Uang Muka harus diisi angka lebih dari 0 sampai 1.000.000.000.000"});
    // The window stays open after the refusal, ready for correction.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(value("select count(*) from vendorcredithistory"), 0);
    EXPECT_EQ(value("select count(*) from mutasiakun"), 0);
}

TEST_F(PayablesTest, DepositWindowChecksThenPostsAndPrintsThatDeposit)
{
    const qint64 v = addVendor("SUP1");
    vendor *list = openList();
    choose(list, "SUP1");
    list->storecreditbtn->click();
    auto *w = ui::loadedForm<vendorcreditfrm>("vendorcreditfrm");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fnamelabel->text(), "Nama SUP1");
    EXPECT_EQ(w->strcreditlabel->text(), "Rp.0,00");
    EXPECT_EQ(w->startdate->text(), "3/15/2024");
    struct Step {
        std::function<void()> change;
        QString message;
    };
    // Each step adds one field, in the order the window checks them. The last step sends 100000
    // cash + 60000 transfer = 160000 against a 150000 deposit, so the sums differ.
    const QList<Step> steps{
        {[] {}, "Pilih Jenis Pembayaran!"},
        {[&] { w->Checkcash->click(); }, "Jumlah Total Uang Muka Tidak Boleh Kosong!"},
        {[&] { w->storecredit->setText("150000"); }, "Informasi Kas Tidak Boleh Kosong!"},
        {[&] { w->Combo1->setCurrentIndex(1); w->Combo1_Click(); }, "Jumlah Uang Muka Cash Tidak Boleh Kosong!"},
        {[&] { w->cash->setText("150000,0"); }, "Jumlah Total Uang Muka tidak sama dengan Jumlah Cash!"},
        {[&] { w->cash->setText("100000"); w->CheckTransfer->click(); }, "Jumlah Uang Muka Transfer Tidak Boleh Kosong!"},
        {[&] { w->jmlTransfer->setText("60000"); }, "Informasi Bank tidak boleh kosong!"},
        {[&] { w->combobank->setCurrentIndex(0); w->combobank_Click(); }, "Tanggal Transfer tidak boleh kosong!"},
        {[&] { w->tgltransfer->setText("3/16/2024"); w->jmlTransfer->setText("0"); }, "Jumlah Transfer tidak boleh kosong!"},
        {[&] { w->jmlTransfer->setText("60000"); },
         "Jumlah Total Uang Muka tidak sama dengan Jumlah Cash dan Transfer!"},
    };
    for (const Step &s : steps) {
        s.change();
        messages->clear();
        w->Receivebtn->click();
        EXPECT_EQ(messages->texts().value(0), s.message);
        EXPECT_EQ(value("select count(*) from vendorcredithistory"), 0);
    }
    // 100000 + 50000 now equals the 150000 deposit, so the save goes through.
    w->jmlTransfer->setText("50000");
    messages->clear();
    w->Receivebtn->click();
    // Exactly two messages are expected: a confirmation naming the supplier and amount, then the
    // receipt.
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_EQ(messages->texts()[0], "Yakin Simpan Uang Muka / DP ?\n-------------------------------------\n"
                                    "Supplier : Nama SUP1\nJumlah DP : Rp.150.000,00");
    EXPECT_EQ(messages->texts()[1], "Uang Muka/DP Sejumlah: Rp.150.000,00 Telah Diterima");
    EXPECT_EQ(value("select vendorcredit from vendor where id = ?", {v}), 150000);
    EXPECT_EQ(value("select count(*) from Log where notes = ?",
                    {"Input Data Uang Muka ke Supplier, Nama : Nama SUP1 - Rp.150.000,00"}),
              1);
    // Another deposit saved elsewhere later does not change what was printed.
    db::execute("insert into vendorcredithistory (vendorid, creditamount, creditdate) values (?, 1, ?)",
                {v, db::date(kToday)});
    auto *print = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
    ASSERT_NE(print, nullptr);
    // The printout still shows 150.000,00 after the extra history row is inserted, so it holds the
    // saved deposit rather than rereading the history.
    EXPECT_TRUE(print->CRViewer91->document().texts().join(" ").contains("150.000,00"));
}

TEST_F(PayablesTest, SupervisorCheckAndDeleteRefusals)
{
    // Only Spv holds the managesupplier right. Kasir has a valid password but no right.
    testsupport::addEmployee("Spv", "spv", "Rahasia", {"managesupplier"});
    testsupport::addEmployee("Kasir", "kasir", "Rahasia");
    const qint64 umum = addVendor("UMUM");
    (void)umum;
    savedOnCredit(addVendor("BUSY"), 1000);
    // The lowercase code with a trailing space is a different supplier from UMUM, and it may be
    // deleted.
    addVendor("umum ");
    vendor *w = openList();
    struct Case {
        const char *user, *password;
        bool passes;
    };
    // The user name is matched without regard to surrounding spaces or case. The password must
    // match exactly, and a user without the right fails.
    const Case cases[] = {{"  SPV ", "Rahasia", true}, {"spv", "rahasia", false}, {"spv", "Rahasia ", false},
                          {"kasir", "Rahasia", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        w->userhapus->setText(c.user);
        w->passwdsu->setText(c.password);
        // The box is unticked without a click, so the click below is what runs the check.
        w->Check1->setChecked(false);
        messages->clear();
        w->Check1->click();
        EXPECT_EQ(w->Check1->isChecked(), c.passes);
        EXPECT_EQ(w->delbtn->isVisibleTo(w), c.passes);
        EXPECT_EQ(messages->texts(), c.passes ? QStringList() : QStringList{"Anda Tidak Mempunyai Akses ini"});
    }
    w->userhapus->setText("spv");
    w->passwdsu->setText("Rahasia");
    w->Check1->click();
    // Clicking to untick while the credentials still pass runs the check again, which ticks the
    // box back.
    w->Check1->click();  // unticked while the credentials pass: ticked again
    EXPECT_TRUE(w->Check1->isChecked());

    messages->clear();
    choose(w, "UMUM");
    w->delbtn->click();
    choose(w, "BUSY");
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Supplier UMUM tidak bisa dihapus",
                                              purchasing::vendorInUseMessage({"Pembelian"})}));
    messages->clear();
    choose(w, "umum ");
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Hapus Data Supplier Ini, Nama : Nama umum  ?",
                                              "Data Supplier ini telah dihapus"}));
    // Three suppliers existed, and one was deleted.
    EXPECT_EQ(value("select count(*) from vendor"), 2);
    w = ui::loadedForm<vendor>("vendor");
    // The list reopened after the delete hides the delete button again until the check passes
    // anew.
    EXPECT_FALSE(w->delbtn->isVisibleTo(w));

    // The right taken away after the check: "Hapus" asks again.
    w->userhapus->setText("spv");
    w->passwdsu->setText("Rahasia");
    w->Check1->click();
    db::execute("update employee set managesupplier = 0");
    messages->clear();
    choose(w, "BUSY");
    // Every delete checks the right again, so removing the right after the tick refuses the delete
    // and hides the button.
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Anda Tidak Mempunyai Akses ini"});
    EXPECT_FALSE(w->delbtn->isVisibleTo(w));
}

TEST_F(PayablesTest, EditorSavesAndAnEditReopensTheList)
{
    vendor *list = openList();
    list->addbtn->click();
    auto *e = ui::loadedForm<addeditvendor>("addeditvendor");
    ASSERT_NE(e, nullptr);
    // A code made only of spaces counts as empty.
    e->custcode->setText("   ");
    messages->clear();
    e->savebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Kode Supplier tidak boleh kosong"});
    // Quotes in the code and name are kept as typed: the stored name is read back unchanged, and a
    // single quote works as search text.
    e->custcode->setText("S'1");
    e->custname->setText("Toko 'Maju'");
    e->savebtn->click();
    EXPECT_EQ(messages->last(), "Data Supplier telah disimpan");
    EXPECT_EQ(db::scalar("select vendorname from vendor where vendorcode = ?", {"S'1"}).toString(), "Toko 'Maju'");
    list->SearchText->setText("'");
    choose(list, "S'1");
    list->modifybtn->click();
    e = ui::loadedForm<addeditvendor>("addeditvendor");
    EXPECT_EQ(e->custname->text(), "Toko 'Maju'");
    // The edited supplier opens with Check1 ticked. Unticking it saves status 0.
    EXPECT_TRUE(e->Check1->isChecked());
    e->Check1->setChecked(false);
    e->savebtn->click();
    EXPECT_EQ(messages->last(), "Data Supplier telah dirubah");
    EXPECT_EQ(value("select status from vendor"), 0);
    auto *reopened = ui::loadedForm<vendor>("vendor");
    EXPECT_TRUE(reopened->SearchText->text().isEmpty());
    // Saving an edit reopens the list with the search cleared, showing the one supplier.
    EXPECT_EQ(reopened->DataGrid1->model()->rowCount(), 1);
}

TEST_F(PayablesTest, DepositRecapListsOneSupplierAndPrintsTheChosenDeposit)
{
    const qint64 v = addVendor("SUP1"), other = addVendor("SUP2");
    const auto deposit = [](qint64 vendor, const QDate &d, double amount) {
        return db::insert("insert into vendorcredithistory (vendorid, creditdate, creditamount, cash, transfer, status) "
                          "values (?, ?, ?, ?, 0, 'OPEN')",
                          {vendor, db::date(d), amount, amount});
    };
    // Only SUP1's deposits from day -30 onward are expected in the recap. Day -31 and the other
    // supplier's deposit are left out.
    deposit(v, kToday.addDays(-31), 1);
    deposit(v, kToday.addDays(-30), 2);
    deposit(v, kToday.addDays(4), 3);
    deposit(other, kToday, 4);
    vendor *list = openList();
    choose(list, "SUP1");
    list->historystorecreditbtn->click();
    auto *w = ui::loadedForm<historyuangmukavendor>("historyuangmukavendor");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->customername->text(), "SUP1");
    ASSERT_EQ(w->DataGrid1->model()->rowCount(), 2);
    // The newest deposit (day +4, amount 3) is listed first.
    EXPECT_EQ(ui::rowValue(w->DataGrid1, 0, "creditamount").toDouble(), 3);
    w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(1, 1));
    w->Command1->click();
    auto *print = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(printing::reportKey("crvendorcredit")().data().count(), 1);
    // The print uses only the selected row: one data row with the day -30 amount of 2.
    EXPECT_EQ(printing::reportKey("crvendorcredit")().data().value(0, "creditamount").toDouble(), 2);
    ui::unload("CRGENERALFORM");
    w->startdate->setText("1/1/2020");
    w->enddate->setText("1/2/2020");
    w->Filterbtn->click();
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 0);
    w->Command1->click();  // no row: nothing
    // With an empty grid, Command1 opens no print window.
    EXPECT_EQ(ui::loaded("CRGENERALFORM"), nullptr);
}

}  // namespace
