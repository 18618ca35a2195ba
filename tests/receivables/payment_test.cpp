// The payment of an unpaid invoice: the hand-over into receiveable2, its
// checks, the ledger lines of each kind and the all-or-nothing save.
#include "rcvtest.h"

#include "core/moneytext.h"
#include "receivables/receivablestore.h"
#include "receivables/receiveable2.h"
#include "salesrecords/memo.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Fixture for the invoice-payment tests: each test adds the invoices it needs for customer C1, who
// starts with no deposit balance.
class PaymentTest : public ReceivablesTest {
protected:
    qint64 cust = 0;
    void SetUp() override
    {
        ReceivablesTest::SetUp();
        cust = addCustomer("C1", 0);
    }
    // Opens the payment window for an invoice number and clears the messages the opener raised, so
    // each test sees only its own. The result is null when the invoice's customer does not exist
    // (see INV3).
    receiveable2 *open(const QString &nofaktur = "INV1")
    {
        receiveable2 *w = receiveable2::openForInvoice(nofaktur);
        messages->clear();
        return w;
    }
    // Choosing the first bank and running its handler satisfies the bank-choice check; the store
    // writes this bank's account, 101.001, into transferin.
    static void chooseBank(receiveable2 *w)
    {
        w->combobank->setCurrentIndex(0);
        w->combobank_Click();
    }
    // Reads the customer's deposit balance fresh from the database each time it is called.
    static double credit(qint64 id) { return number("select credit from customers where id = ?", {id}); }
};

// addInvoice's last two numbers are the invoice amount and the amount already paid: 1000 and 400
// show a remainder of "Rp.600,00", and salesinfo.total starts at 400. INV3 names a customer id
// that was never added.
TEST_F(PaymentTest, OpenerFillsTheInvoiceAndOffersTheDepositBalance)
{
    const qint64 rich = addCustomer("C2", 250);
    addInvoice("INV1", cust, 1000, 400);
    addInvoice("INV2", rich, 500, 0);
    addInvoice("INV3", 9999, 500, 0);  // its customer is gone

    // With no deposit balance the window opens silently, with Cash ticked on "Kas Kecil" (100.002)
    // and the deposit frame disabled.
    receiveable2 *w = receiveable2::openForInvoice("INV1");
    ASSERT_TRUE(w);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(w->saldodp->text(), "Rp.0,00");
    EXPECT_TRUE(w->Checkcash->isChecked());
    EXPECT_EQ(w->ComboKas->currentText(), "Kas Kecil");
    EXPECT_EQ(w->ListKasCode->currentText(), "100.002");
    EXPECT_FALSE(w->FrameDP->isEnabled());
    EXPECT_EQ(w->sisa->text(), "Rp.600,00");
    EXPECT_EQ(w->statuspaid->text(), "BELUM LUNAS");
    EXPECT_EQ(w->custname->text(), "Pembeli INV1");

    // With a balance of 250, the opener announces it, ticks the deposit option instead of Cash and
    // disables the cash frame.
    w = receiveable2::openForInvoice("INV2");
    ASSERT_TRUE(w);
    EXPECT_EQ(messages->last(), "C2 Ada Uang Muka Yang Sudah Diterima Sebesar : Rp.250,00");
    EXPECT_TRUE(w->CheckDP->isChecked());
    EXPECT_FALSE(w->Checkcash->isChecked());
    EXPECT_FALSE(w->FrameCash->isEnabled());
    EXPECT_TRUE(w->dp->isEnabled());
    EXPECT_EQ(w->ComboKas->currentText(), "Kas Kecil");
    // Ticking Cash afterwards starts at "Kas Besar".
    w->Checkcash->setChecked(true);
    EXPECT_EQ(w->ComboKas->currentText(), "Kas Besar");

    messages->clear();
    // Opening for a missing customer returns null and shows nothing.
    EXPECT_FALSE(receiveable2::openForInvoice("INV3"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

// An empty "piutang" list refuses payment with "Data Kosong" and opens no payment window.
TEST_F(PaymentTest, InvoiceListHandsOverTheUnpaidInvoice)
{
    memo *list = memo::openList("piutang", &memo::Option7);
    ASSERT_TRUE(list);
    messages->clear();
    list->bayarbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Data Kosong"});
    EXPECT_FALSE(ui::loaded("receiveable2"));

    addInvoice("PAID", cust, 100, 100);
    addInvoice("INV1", cust, 1000, 400);
    list = memo::openList("sales", &memo::Option7);
    for (int r = 0; r < list->DataGrid1->model()->rowCount(); ++r)
        if (ui::rowValue(list->DataGrid1, r, "nofaktur").toString() == "PAID")
            list->DataGrid1->setCurrentIndex(list->DataGrid1->model()->index(r, 2));
    messages->clear();
    // Picking the already-paid invoice in the sales list is refused before any payment window
    // opens.
    list->bayarbtn_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Piutang ini sudah LUNAS"});
    EXPECT_FALSE(ui::loaded("receiveable2"));

    // The "piutang" list shows only INV1, leaving out the paid invoice. Paying the remaining 600
    // saves, closes both the payment window and the list, and marks the invoice paid.
    list = memo::openList("piutang", &memo::Option7);
    ASSERT_EQ(list->DataGrid1->model()->rowCount(), 1);
    list->bayarbtn->click();
    auto *w = ui::loadedForm<receiveable2>("receiveable2");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->nofaktur->text(), "INV1");
    w->cash->setText("600");
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->last(), "Pembayaran Penjualan Inventory telah disimpan");
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(db::isYes(db::scalar("select statuspaid from salesinfo where nofaktur = 'INV1'")));
}

// "600,5" shows as "Rp.600,5", keeping the typed decimals. The status shows paid once cash plus
// transfer reaches the 600 remaining, even above it; the save refuses the excess.
TEST_F(PaymentTest, TotalAndStatusFollowTheAmounts)
{
    addInvoice("INV1", cust, 1000, 400);
    receiveable2 *w = open();
    w->CheckTransfer->setChecked(true);
    const struct {
        const char *cash, *transfer;
        const char *total, *status;
    } cases[] = {{"100", "", "Rp.100,00", "BELUM LUNAS"},
                 {"100", "500", "Rp.600,00", "L U N A S"},
                 {"600,5", "", "Rp.600,5", "L U N A S"}};
    for (const auto &c : cases) {
        w->cash->setText(c.cash);
        w->jmlTransfer->setText(c.transfer);
        EXPECT_EQ(w->displaytotalp->text(), c.total);
        EXPECT_EQ(w->statuspaid->text(), c.status);
    }
    // The key filter: digits, "." and ","; the reader judges the text on saving.
    w->cash->clear();
    // The filter drops "a" but lets a leading "." and repeated dots through, giving ".1.23"; the
    // format check runs only on saving.
    for (QChar ch : QStringLiteral(".1.2a3")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w->cash, &key);
    }
    EXPECT_EQ(w->cash->text(), ".1.23");
}

// The balance is set to 50 so that the deposit cases can overdraw it. Each case expects one
// message; the deposit shortfall joins its two lines with a newline. "-5" fails as an invalid
// number rather than on format, and cash 560 plus deposit 50 exceeds the 600 owed.
TEST_F(PaymentTest, SaveRefusesInOrderAndWritesNothing)
{
    addInvoice("INV1", cust, 1000, 400);
    db::execute("update customers set credit = 50 where id = ?", {cust});
    const struct {
        std::function<void(receiveable2 *)> setup;
        QStringList expected;
    } cases[] = {
        {[](receiveable2 *w) { w->Checkcash->setChecked(false); }, {"Pilih Jenis Pembayaran"}},
        {[](receiveable2 *) {}, {"Isi Jumlah Pembayaran Cash"}},
        {[](receiveable2 *w) { w->cash->setText("10"); w->CheckTransfer->setChecked(true); }, {"Pilih Dari ke Bank Customer"}},
        {[](receiveable2 *w) { w->cash->setText("10"); w->CheckTransfer->setChecked(true); chooseBank(w); },
         {"Isi Jumlah Pembayaran Transfer"}},
        {[](receiveable2 *w) {
             w->CheckTransfer->setChecked(true);
             chooseBank(w);
             w->cash->setText("1");
             w->jmlTransfer->setText("5");
         },
         {"Pilih Tanggal Transfer"}},
        {[](receiveable2 *w) {
             w->CheckTransfer->setChecked(true);
             chooseBank(w);
             w->cash->setText("1");
             w->jmlTransfer->setText("5");
             w->tgltransfer->setText("3/19/2026");
             w->combobank->setEditText("typed over");
         },
         {"Pilih Masuk ke Bank"}},
        {[](receiveable2 *w) { w->cash->setText("1.2.3"); }, {"Jumlah Cash harus diisi angka dengan titik pemisah ribuan dan koma desimal, paling banyak 2 angka di belakang koma, contoh 1.250.000,50"}},
        {[](receiveable2 *w) { w->cash->setText("-5"); }, {"Angka tidak valid: cash"}},
        {[](receiveable2 *w) { w->cash->setText("0"); }, {"Jumlah Pembayaran tidak boleh 0"}},
        {[](receiveable2 *w) { w->cash->setText("10"); w->CheckDP->setChecked(true); w->dp->setText("50,01"); },
         {"Jumlah DP yang akan dikeluarkan lebih besar dari Saldo DP", "Saldo DP Kurang"}},
        {[](receiveable2 *w) { w->cash->setText("600,01"); }, {"Masih Ada Sisa / Kelebihan Pembayaran"}},
        // An excess in the deposit part is refused as well.
        {[](receiveable2 *w) { w->cash->setText("560"); w->CheckDP->setChecked(true); w->dp->setText("50"); },
         {"Masih Ada Sisa / Kelebihan Pembayaran"}},
    };
    // The opener ticks the deposit option when the customer has a balance, as here, so each case
    // unticks it and ticks Cash to start from a known state.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        receiveable2 *w = open();
        w->CheckDP->setChecked(false);
        w->Checkcash->setChecked(true);
        cases[i].setup(w);
        messages->clear();
        w->savebtn->click();
        // A single message means each refusal comes before the confirmation question.
        ASSERT_EQ(messages->messages.size(), 1);
        EXPECT_EQ(messages->last(), cases[i].expected.join('\n'));
        EXPECT_EQ(count("receivepayment"), 0);
        EXPECT_EQ(number("select total from salesinfo"), 400);
        EXPECT_TRUE(w->isVisible());
    }
    // No to the question writes nothing either.
    receiveable2 *w = open();
    w->CheckDP->setChecked(false);
    w->Checkcash->setChecked(true);
    w->cash->setText("100");
    // Answers the confirmation question with no; nothing is saved.
    messages->answers = {false};
    w->savebtn->click();
    EXPECT_EQ(messages->last(), "Yakin Simpan Pembayaran?");
    EXPECT_EQ(count("receivepayment"), 0);
}

// A typed 1,000,000,000,001 also overpays the 600 owed, yet only the range message appears, so the
// range check comes first.
TEST_F(PaymentTest, OutOfRangeAmountsAndDatesAreRefusedFirstByName)
{
    addInvoice("INV1", cust, 1000, 400);
    const int lines = count("mutasiakun");
    // Typed by a person: refused before the overpayment it also is.
    receiveable2 *w = open();
    w->CheckDP->setChecked(false);
    w->Checkcash->setChecked(true);
    testsupport::typeText(w->cash, "1000000000001");
    testsupport::click(w->savebtn);
    EXPECT_EQ(messages->texts(), QStringList{"Jumlah Cash harus diisi angka 0 sampai 1.000.000.000.000"});
    // The store refuses what a caller hands it past the window.
    const struct {
        const char *date, *cash;
        QString message;
    } cases[] = {
        {"3/19/2026", "-100", "Angka tidak valid: cash"},
        {"3/19/2026", "1e15", "Jumlah Cash harus diisi angka 0 sampai 1.000.000.000.000"},
        {"1/1/2100", "10", "Tanggal Pembayaran harus di antara 1/1/1900 dan 31/12/2099"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date);
        receivables::PaymentValues v;
        v.checkCash = true;
        v.cash = c.cash;
        v.comboKas = "Kas Besar";
        v.orderdateRec = c.date;
        v.nofaktur = "INV1";
        v.custcode = "C1";
        v.custid = cust;
        try {
            receivables::savePayment(v, "admin");
            ADD_FAILURE() << "saved";
        } catch (const std::exception &e) {
            EXPECT_EQ(QString::fromStdString(e.what()), c.message);
        }
    }
    EXPECT_EQ(count("receivepayment"), 0);
    EXPECT_EQ(count("mutasiakun"), lines);
    EXPECT_EQ(number("select total from salesinfo"), 400);
}

// Each case uses a new 600 invoice and resets the balance to 300. Cash 100, transfer 200 and
// deposit 300 are ticked in different combinations; only all three together reach 600 and mark the
// invoice paid.
TEST_F(PaymentTest, EachKindPostsItsLinesAndTheReceipt)
{
    db::execute("update customers set credit = 300 where id = ?", {cust});
    const struct {
        bool cash, transfer, dp;
        QStringList lines;
        double credit;
        bool paid;
    } cases[] = {
        {true, false, false, {"100.002 d 100 Kas Kecil", "102.001 k 100 Akun"}, 300, false},
        {false, true, false, {"101.001 d 200 Bank", "102.001 k 200 Akun"}, 300, false},
        {false, false, true, {"201.001 d 300 Akun", "102.001 k 300 Akun"}, 0, false},
        {true, true, true,
         {"100.002 d 100 Kas Kecil", "102.001 k 100 Akun", "101.001 d 200 Bank", "102.001 k 200 Akun",
          "201.001 d 300 Akun", "102.001 k 300 Akun"},
         0, true},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(n);
        db::execute("update customers set credit = 300 where id = ?", {cust});
        // Invoices run INV1 to INV4, and each saved payment's ticketnumber must equal n, one
        // higher per save.
        const QString inv = QStringLiteral("INV%1").arg(++n);
        addInvoice(inv, cust, 600, 0);
        receiveable2 *w = open(inv);
        w->CheckDP->setChecked(c.dp);
        w->Checkcash->setChecked(c.cash);
        // Index 1 of the cash box posts to 100.002 "Kas Kecil", which the expected lines rely on.
        w->ComboKas->setCurrentIndex(1);
        if (c.cash) w->cash->setText("100");
        w->CheckTransfer->setChecked(c.transfer);
        if (c.transfer) {
            chooseBank(w);
            w->bankname->setText("BCA");
            // The spaces are deliberate: transferin must store "123" trimmed.
            w->noAC->setText(" 123 ");
            w->tgltransfer->setText("3/18/2026");
            w->jmlTransfer->setText("200");
        }
        if (c.dp) w->dp->setText("300");
        const qint64 before = lastLedgerId();
        const int transfers = count("transferin");
        messages->clear();
        w->savebtn->click();
        EXPECT_EQ(messages->texts(), QStringList({"Yakin Simpan Pembayaran?", "Pembayaran Penjualan Inventory telah disimpan"}));
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(ledgerLines(before), c.lines);
        EXPECT_EQ(credit(cust), c.credit);
        EXPECT_EQ(count("transferin"), transfers + (c.transfer ? 1 : 0));
        const QSqlRecord rp = db::rows("select * from receivepayment order by id desc").first();
        // The payment row and the invoice total both carry the sum of the ticked parts, for
        // example 100 + 200 = 300 when Cash and Transfer are ticked.
        const double sum = (c.cash ? 100 : 0) + (c.transfer ? 200 : 0) + (c.dp ? 300 : 0);
        EXPECT_EQ(rp.value("nofaktur").toString(), inv);
        EXPECT_EQ(rp.value("total").toDouble(), sum);
        EXPECT_EQ(rp.value("payment").toDouble(), sum);
        EXPECT_EQ(rp.value("transfer").toDouble(), c.transfer ? 200 : 0);
        EXPECT_EQ(rp.value("employee2").toString(), core::writername());
        EXPECT_EQ(rp.value("ticketnumber").toInt(), n);
        const QSqlRecord si = db::rows("select total, statuspaid from salesinfo where nofaktur = ?", {inv}).first();
        EXPECT_EQ(si.value("total").toDouble(), sum);
        EXPECT_EQ(db::isYes(si.value("statuspaid")), c.paid);
    }
    const QSqlRecord t = db::rows("select * from transferin order by id").first();
    EXPECT_EQ(t.value("codeacct").toString(), "101.001");
    EXPECT_EQ(t.value("noac").toString(), "123");
    EXPECT_EQ(db::toDate(t.value("tgltransfer")), QDate(2026, 3, 18));
}

// The save rereads the balance and the invoice rather than trusting the values shown when the
// window opened. The balance drops to 100 before the deposit of 300 is saved, and the shortfall is
// refused.
TEST_F(PaymentTest, TheSaveReadsTheInvoiceAndTheBalanceAgain)
{
    addInvoice("INV1", cust, 1000, 400);
    db::execute("update customers set credit = 300 where id = ?", {cust});
    // Another workstation spends the deposit while this window is open.
    receiveable2 *w = open();
    w->Checkcash->setChecked(false);
    w->CheckDP->setChecked(true);
    w->dp->setText("300");
    db::execute("update customers set credit = 100 where id = ?", {cust});
    w->savebtn->click();
    EXPECT_EQ(messages->last(), "Jumlah DP yang akan dikeluarkan lebih besar dari Saldo DP\nSaldo DP Kurang");
    EXPECT_EQ(credit(cust), 100);
    EXPECT_TRUE(w->isVisible());
    // ... or pays the invoice.
    w = open();
    w->CheckDP->setChecked(false);
    w->Checkcash->setChecked(true);
    w->cash->setText("600");
    // Raising the paid total to 900 leaves 100 owed, so the 600 typed now overpays and is refused.
    db::execute("update salesinfo set total = 900");
    w->savebtn->click();
    EXPECT_EQ(messages->last(), "Masih Ada Sisa / Kelebihan Pembayaran");
    EXPECT_EQ(count("receivepayment"), 0);
    EXPECT_EQ(count("mutasiakun"), 0);
}

// The salesinfo update fails with "disk full" after the cash and deposit parts are entered. The
// unchanged balance of 300, the missing payment and ledger rows, and the kept cash text show
// nothing was saved and the user can retry.
TEST_F(PaymentTest, AFailureLeavesNothing)
{
    addInvoice("INV1", cust, 1000, 400);
    db::execute("update customers set credit = 300 where id = ?", {cust});
    receiveable2 *w = open();
    w->Checkcash->setChecked(true);
    w->cash->setText("100");
    w->CheckDP->setChecked(true);
    w->dp->setText("200");
    testsupport::refuseUpdates("salesinfo", "disk full");
    w->savebtn->click();
    EXPECT_TRUE(messages->last().contains("disk full"));
    EXPECT_FALSE(messages->texts().contains("Pembayaran Penjualan Inventory telah disimpan"));
    EXPECT_EQ(credit(cust), 300);
    EXPECT_EQ(count("receivepayment"), 0);
    EXPECT_EQ(count("mutasiakun"), 0);
    EXPECT_EQ(w->cash->text(), "100");
}

}  // namespace
