// Customer deposits: the deposit window's checks, the posting, the recap
// window's openings and lists, and the deposit receipt.
#include "rcvtest.h"

#include "pickers/partnerfinders.h"
#include "platform/report/viewer.h"
#include "printing/CRGENERALFORM.h"
#include "receivables/customer.h"
#include "receivables/historyuangmuka.h"
#include "receivables/prepaidpayment.h"
#include "receivables/receivablestore.h"

#include <limits>

namespace {

// Fixture for the deposit tests: each test starts from the ReceivablesTest state plus one
// customer, and the helpers below find that customer by its id.
class DepositsTest : public ReceivablesTest {
protected:
    // Id of the customer added in SetUp; open() matches it against the customer list's "id"
    // column.
    qint64 cust = 0;
    void SetUp() override
    {
        ReceivablesTest::SetUp();
        // The first numeric argument is the starting deposit balance (the recap test's K2, added
        // with 30, shows "Rp.30,00"), so K1 starts at zero and the posting test's running balance
        // can start at 0.
        cust = addCustomer("K1", 0, 0, "Budi");
    }
    // Opens the deposit window as a user would: it selects this fixture's customer in the customer
    // list, then presses the store-credit button. Messages raised while opening are cleared, so a
    // test sees only what its own actions produce. If no row matches, the list keeps whatever row
    // was current.
    prepaidpayment *open()
    {
        customer *list = dynamic_cast<customer *>(ui::openWindow("customer"));
        for (int r = 0; r < list->DataGrid1->model()->rowCount(); ++r)
            if (ui::rowValue(list->DataGrid1, r, "id").toLongLong() == cust)
                list->DataGrid1->setCurrentIndex(list->DataGrid1->model()->index(r, 1));
        list->storecreditbtn->click();
        messages->clear();
        return ui::loadedForm<prepaidpayment>("prepaidpayment");
    }
    // Fills every field the transfer checks look at, so a refusal case can clear a single field
    // afterwards and reach that field's own message.
    static void transfer(prepaidpayment *w, const QString &amount, const QString &date = "3/19/2026")
    {
        w->CheckTransfer->setChecked(true);
        // Choosing the first bank and then running its click handler supplies the bank
        // information; a transfer without it is refused with the bank message (see the refusal
        // cases).
        w->combobank->setCurrentIndex(0);
        w->combobank_Click();
        // The spaces around the number are deliberate: the posting test expects "TR-1" in
        // transferin, so the save trims it.
        w->noTransfer->setText(" TR-1 ");
        w->bankname->setText("BCA");
        w->noAC->setText("998");
        // The default transfer date is written month/day/year; the posting test passes a different
        // day so that it can tell the transfer date from the deposit date.
        w->tgltransfer->setText(date);
        w->jmlTransfer->setText(amount);
    }
    // Index 1 of the cash-account box is the entry the posting test expects to post to 100.002
    // "Kas Kecil".
    static void cash(prepaidpayment *w, const QString &amount, int box = 1)
    {
        w->Checkcash->setChecked(true);
        w->Combo1->setCurrentIndex(box);
        w->cash->setText(amount);
    }
};

// Each case fills just enough of a fresh window to pass every earlier check, so the single
// expected message pins the order in which the checks run. "." in the total fails the format
// check. "150,01" is read with a comma decimal, so cash 150.01 differs from 150. A transfer of "0"
// gets the empty-transfer message, so zero counts as empty.
TEST_F(DepositsTest, DepositWindowRefusesInOrder)
{
    const struct {
        std::function<void(prepaidpayment *)> setup;
        const char *expected;
    } cases[] = {
        {[](prepaidpayment *) {}, "Pilih Jenis Pembayaran!"},
        {[](prepaidpayment *w) { w->Checkcash->setChecked(true); }, "Jumlah Total Uang Muka Tidak Boleh Kosong!"},
        {[](prepaidpayment *w) { w->storecredit->setText("150"); w->Checkcash->setChecked(true); },
         "Informasi Kas Tidak Boleh Kosong!"},
        {[](prepaidpayment *w) { w->storecredit->setText("150"); cash(w, ""); }, "Jumlah Uang Muka Cash Tidak Boleh Kosong!"},
        {[](prepaidpayment *w) { w->storecredit->setText("150"); w->CheckTransfer->setChecked(true); },
         "Jumlah Uang Muka Transfer Tidak Boleh Kosong!"},
        {[](prepaidpayment *w) { w->storecredit->setText("."); cash(w, "150"); },
         "Jumlah Uang Muka harus diisi angka dengan titik pemisah ribuan dan koma desimal, paling banyak 2 angka di belakang koma, contoh 1.250.000,50"},
        {[](prepaidpayment *w) { w->storecredit->setText("150"); w->CheckTransfer->setChecked(true); w->jmlTransfer->setText("150"); },
         "Informasi Bank tidak boleh kosong!"},
        {[](prepaidpayment *w) { w->storecredit->setText("150"); transfer(w, "150"); w->noTransfer->clear(); },
         "Nomor No Transfer tidak boleh kosong!"},
        {[](prepaidpayment *w) { w->storecredit->setText("150"); transfer(w, "150"); w->tgltransfer->clear(); },
         "Tanggal Transfer tidak boleh kosong!"},
        {[](prepaidpayment *w) { w->storecredit->setText("0"); transfer(w, "0"); }, "Jumlah Transfer tidak boleh kosong!"},
        {[](prepaidpayment *w) { w->storecredit->setText("150"); cash(w, "150,01"); },
         "Jumlah Total Uang Muka tidak sama dengan Jumlah Cash!"},
        {[](prepaidpayment *w) { w->storecredit->setText("150"); transfer(w, "149"); },
         "Jumlah Total Uang Muka tidak sama dengan Jumlah Transfer!"},
        {[](prepaidpayment *w) { w->storecredit->setText("150"); cash(w, "100"); transfer(w, "50,01"); },
         "Jumlah Total Uang Muka tidak sama dengan Jumlah Cash dan Transfer!"},
    };
    // Each case opens its own window, so nothing typed in one case carries into the next.
    // Expecting exactly one message shows that the checks stop at the first failure.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        prepaidpayment *w = open();
        cases[i].setup(w);
        w->Receivebtn->click();
        EXPECT_EQ(messages->texts(), QStringList{QLatin1String(cases[i].expected)});
    }
    // None of the refused cases wrote a deposit-history row.
    EXPECT_EQ(count("credithistory"), 0);
    // Unticking Cash empties its amount and its box choice.
    prepaidpayment *w = open();
    cash(w, "40");
    // The total shows a "Rp." prefix with two comma decimals, so "40" becomes "Rp.40,00".
    EXPECT_EQ(w->displaytotalp->text(), "Rp.40,00");
    w->Checkcash->setChecked(false);
    EXPECT_EQ(w->cash->text(), "");
    EXPECT_EQ(w->displaytotalp->text(), "Rp.0,00");
    w->Checkcash->setChecked(true);
    // Ticking Cash again does not bring back the earlier choice; index -1 means no cash account is
    // selected.
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
}

// The amount is one past the 1,000,000,000,000 bound and is typed key by key rather than set, so
// it passes through the field's own key handling. Because no way of payment is chosen, the lone
// range message shows that the range check runs before the payment-kind check.
TEST_F(DepositsTest, AnAmountPastTheBoundIsRefusedFirstByName)
{
    prepaidpayment *w = open();
    // The ledger row count is taken first, so the final check can show that the refusal added no
    // ledger rows.
    const int lines = count("mutasiakun");
    testsupport::typeText(w->storecredit, "1000000000001");
    messages->clear();
    testsupport::click(w->Receivebtn);  // no way of payment chosen either: the range comes first
    EXPECT_EQ(messages->texts(), QStringList{"Jumlah Uang Muka harus diisi angka 0 sampai 1.000.000.000.000"});
    EXPECT_EQ(count("credithistory"), 0);
    EXPECT_EQ(count("mutasiakun"), lines);
}

// Every other check is satisfied with amounts of zero, so this reaches the "more than 0" rule. The
// single message shows the refusal comes before the confirmation question, and the window stays
// open.
TEST_F(DepositsTest, ADepositOfNoMoneyIsRefusedBeforeTheQuestion)
{
    prepaidpayment *w = open();
    const int lines = count("mutasiakun");
    testsupport::typeText(w->storecredit, "0");
    testsupport::click(w->Checkcash, QPoint(6, w->Checkcash->height() / 2));  // on its box
    // The cash box takes no keys itself: its list is opened, then chosen from.
    testsupport::click(w->Combo1);
    // Down then Return picks an entry from the opened list. The assertion makes sure an entry was
    // actually chosen, otherwise the test would stop at the missing cash-information refusal
    // instead.
    testsupport::pressKey(w->Combo1->view(), Qt::Key_Down);
    testsupport::pressKey(w->Combo1->view(), Qt::Key_Return);
    testsupport::processEvents();
    ASSERT_GE(w->Combo1->currentIndex(), 0);
    testsupport::typeText(w->cash, "0");
    messages->clear();
    testsupport::click(w->Receivebtn);
    EXPECT_EQ(messages->texts(),
              QStringList{"Jumlah Uang Muka harus diisi angka lebih dari 0 sampai 1.000.000.000.000"});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(count("credithistory"), 0);
    EXPECT_EQ(count("mutasiakun"), lines);
}

// Three postings run against the same customer: cash only, transfer only, and a split of "100,0"
// (100 with a comma decimal) plus 50. Each posting adds to the customer's balance.
TEST_F(DepositsTest, PostingWritesBalanceHistoryTransferLedgerAndLog)
{
    const struct {
        const char *amount, *cash, *transfer;
        QStringList lines;
        int transfers;
    } cases[] = {
        {"150", "150", nullptr, {"201.001 k 150 Akun", "100.002 d 150 Kas Kecil"}, 0},
        {"150", nullptr, "150", {"201.001 k 150 Akun", "101.001 d 150 Bank"}, 1},
        {"150", "100,0", "50", {"201.001 k 150 Akun", "100.002 d 100 Kas Kecil", "101.001 d 50 Bank"}, 1},
    };
    // Expected running balance: 150, then 300, then 450, starting from the zero balance given in
    // SetUp.
    double balance = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount + std::string("/") + (c.cash ? c.cash : "-"));
        prepaidpayment *w = open();
        // The deposit date differs from the transfer date used below (3/9), so each record's date
        // shows which of the two it took.
        w->startdate->setText("3/10/2026");
        w->storecredit->setText(c.amount);
        if (c.cash) cash(w, c.cash);
        if (c.transfer) transfer(w, c.transfer, "3/9/2026");
        w->notes->setPlainText(" titip ");
        // Ledger rows after this id belong to this posting only; ledgerLines renders each as
        // account, d/k, amount and kind.
        const qint64 before = lastLedgerId();
        const int transfers = count("transferin");
        const int logs = count("Log");
        w->Receivebtn->click();
        // Two messages are expected; only the second, the success notice with the amount passed
        // through formatRupiah, is compared.
        ASSERT_EQ(messages->texts().size(), 2);
        EXPECT_EQ(messages->texts().at(1), "Uang Muka/DP Sejumlah: " + core::formatRupiah(QString(c.amount)) + " Telah Diterima");
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(ledgerLines(before), c.lines);
        balance += QString(c.amount).toDouble();
        EXPECT_EQ(number("select credit from customers where id = ?", {cust}), balance);
        // The newest history row by id is the one this posting wrote. Its notes keep their spaces,
        // unlike the trimmed transfer number.
        const QSqlRecord h = db::rows("select * from credithistory order by id desc").first();
        EXPECT_EQ(h.value("creditamount").toDouble(), QString(c.amount).toDouble());
        EXPECT_EQ(h.value("status").toString(), "OPEN");
        EXPECT_EQ(h.value("notescredit").toString(), " titip ");
        EXPECT_EQ(db::toDate(h.value("creditdate")), QDate(2026, 3, 10));
        EXPECT_EQ(count("transferin") - transfers, c.transfers);
        // Each posting writes two Log rows; the newest names the customer and carries the window's
        // displayed total.
        EXPECT_EQ(count("Log") - logs, 2);
        EXPECT_EQ(db::scalar("select notes from Log order by id desc").toString(),
                  "Input Data Uang Muka dari Pelanggan, Nama : Budi - " + w->displaytotalp->text());
        // The receipt of this very deposit is shown, at the window's own size.
        auto *print = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
        ASSERT_TRUE(print);
        EXPECT_EQ(print->myid->text(), "crprepaidload");
        ASSERT_GE(print->CRViewer91->pageCount(), 1);
        EXPECT_TRUE(print->CRViewer91->document().texts().contains("Budi"));
        EXPECT_TRUE(print->CRViewer91->document().texts().contains("NAMA USAHA"));
        // The deposit remembered as last saved is this history row, which ties the receipt shown
        // to this very deposit.
        EXPECT_EQ(receivables::lastSavedDeposit(), h.value("id").toLongLong());
    }
    // The transfer: its number of the deposit date, its own dates the transfer date, the bank line too.
    const QSqlRecord t = db::rows("select * from transferin order by id").first();
    EXPECT_TRUE(t.value("nobukti").toString().contains("260310"));
    EXPECT_EQ(db::toDate(t.value("tgltransfer")), QDate(2026, 3, 9));
    EXPECT_EQ(t.value("notransfer").toString(), "TR-1");
    EXPECT_EQ(t.value("custcode").toString(), "K1");
    const QSqlRecord bank = db::rows("select * from mutasiakun where jenis = 'Bank' order by id").first();
    EXPECT_EQ(db::toDate(bank.value("transdate")), QDate(2026, 3, 9));
    EXPECT_TRUE(bank.value("nomutasi").toString().contains("260309"));
}

// refuseUpdates makes the customers update fail with "locked". The zero counts show that the
// history, ledger and Log writes are undone together and the window stays open for another try.
TEST_F(DepositsTest, AFailedPostingLeavesNothing)
{
    prepaidpayment *w = open();
    w->storecredit->setText("150");
    cash(w, "150");
    testsupport::refuseUpdates("customers", "locked");
    w->Receivebtn->click();
    EXPECT_TRUE(messages->last().contains("locked"));
    EXPECT_EQ(count("credithistory"), 0);
    EXPECT_EQ(count("mutasiakun"), 0);
    EXPECT_EQ(count("Log"), 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(DepositsTest, RecapOpensAndLists)
{
    // K2 starts with a balance of 30; K1's is set to 80. Every deposit is 10, aged 0, 10 and 40
    // days for K1 and 5 and 100 days for K2.
    const qint64 other = addCustomer("K2", 30);
    db::execute("update customers set credit = 80 where id = ?", {cust});
    const struct {
        qint64 customer;
        int daysBack;
    } deposits[] = {{cust, 0}, {cust, 10}, {cust, 40}, {other, 5}, {other, 100}};
    for (const auto &d : deposits)
        db::execute("insert into credithistory (customerid, creditamount, creditdate, status) values (?, 10, ?, 'OPEN')",
                    {d.customer, db::date(kToday.addDays(-d.daysBack))});
    // Renders each grid row as "code/days before kToday" so that the listed order and the rows
    // left out can be compared in one step.
    auto dates = [](historyuangmuka *w) {
        QStringList out;
        for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
            out << ui::rowValue(w->DataGrid1, r, "custcode").toString() + "/" +
                       QString::number(db::toDate(ui::rowValue(w->DataGrid1, r, "creditdate")).daysTo(kToday));
        return out;
    };
    ASSERT_TRUE(ui::openRegisteredEntry("historyuangmukashort"));
    auto *w = ui::loadedForm<historyuangmuka>("historyuangmuka");
    // The short entry lists newest first, and leaves out the rows 40 and 100 days old. No customer
    // is chosen yet.
    EXPECT_EQ(dates(w), QStringList({"K1/0", "K2/5", "K1/10"}));
    EXPECT_EQ(w->custcode->text(), "");

    // A pick in the finder lists all of that customer's deposits.
    w->searchbtn->click();
    auto *finder = ui::loadedForm<findcustomerinout>("findcustomerinout");
    ASSERT_TRUE(finder);
    for (int r = 0; r < finder->DataGrid1->model()->rowCount(); ++r)
        if (ui::rowValue(finder->DataGrid1, r, "id").toLongLong() == other)
            finder->DataGrid1->setCurrentIndex(finder->DataGrid1->model()->index(r, 1));
    // Choosing K2 in the finder switches to per-customer mode and shows K2's balance of 30.
    finder->chosebtn->click();
    EXPECT_TRUE(w->OptperPelanggan->isChecked());
    EXPECT_EQ(w->saldodp->text(), "Rp.30,00");
    EXPECT_EQ(dates(w), QStringList({"K2/5", "K2/100"}));
    // Option1 narrows K2's list to the 5-day row.
    w->Option1->setChecked(true);
    EXPECT_EQ(dates(w), QStringList({"K2/5"}));
    // "Per Pelanggan" again lists all of the chosen customer's deposits.
    w->OptperPelanggan_Click();
    EXPECT_EQ(dates(w), QStringList({"K2/5", "K2/100"}));

    // "SEMUA" forgets the customer; a period then lists everyone.
    w->OptAll->setChecked(true);
    EXPECT_EQ(w->custid->text(), "0");
    EXPECT_EQ(dates(w).size(), 5);
    w->Option3->setChecked(true);
    EXPECT_EQ(dates(w).size(), 3);

    // The range: both ends needed and both included.
    w->startdate->setText("3/10/2026");
    w->Filterbtn->click();
    EXPECT_EQ(messages->last(), "Tanggal awal dan akhir tidak boleh kosong");
    w->enddate->setText("3/10/2026");
    w->Filterbtn->click();
    EXPECT_EQ(dates(w), QStringList({"K1/10"}));

    // "Cetak Bukti" prints the current row's deposit with its customer's outlet.
    w->Command1->click();
    auto *print = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
    ASSERT_TRUE(print);
    EXPECT_EQ(print->myid->text(), "crprepaid");
}

// The store is the last line: a deposit of no money, or past the bound, never
// lands, whoever calls it; a cent is a deposit.
TEST_F(DepositsTest, TheStoreRefusesADepositOfNoMoneyOrPastTheBound)
{
    // Negative amounts, amounts past the bound and NaN get the range refusal.
    const QString range = "Jumlah Uang Muka harus diisi angka 0 sampai 1.000.000.000.000";
    // Zero, and 0.004 (0.00 once rounded to cents), get the "more than 0" refusal. 0.01 and
    // exactly 1e12 are accepted, so the bound is inclusive.
    const QString someMoney = "Jumlah Uang Muka harus diisi angka lebih dari 0 sampai 1.000.000.000.000";
    const struct {
        double amount;
        QString refusal;
    } cases[] = {
        {0, someMoney},
        {0.004, someMoney},  // no cent once rounded
        {-1, range},
        {1e12 + 1, range},
        {std::numeric_limits<double>::quiet_NaN(), range},
        {0.01, ""},
        {1e12, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        // One snapshot of three row counts plus the customer's balance, held as doubles so a
        // single QList comparison covers them all.
        const auto state = [this] {
            return QList<double>{double(count("credithistory")), double(count("mutasiakun")), double(count("Log")),
                                 number("select credit from customers where id = ?", {cust})};
        };
        const QList<double> before = state();
        receivables::DepositValues v;
        v.customerId = cust;
        v.custcode = "K1";
        v.custname = "Budi";
        v.amount = c.amount;
        v.startdate = "3/10/2026";
        // postDeposit either posts or throws db::Error. A post must be an accepted case and raise
        // the balance by exactly the amount; a refusal must carry the expected text and leave the
        // snapshot unchanged.
        try {
            receivables::postDeposit(v, "admin");
            EXPECT_TRUE(c.refusal.isEmpty()) << "posted";
            EXPECT_EQ(state()[0], before[0] + 1);
            EXPECT_EQ(state()[3], before[3] + c.amount);
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), c.refusal);
            EXPECT_EQ(state(), before);
        }
    }
}

}  // namespace
