// Voucher lines and the posting of cash and bank vouchers.
#include "cashbank/vouchers.h"
#include "cashbanktest.h"
#include "core/numbering.h"

namespace {

using namespace cashbank;

class VoucherStoreTest : public CashBankTest {
protected:
    // Builds the expected document number from the kind's symbol, today's date and the given
    // counter.
    QString number(const QString &kind, int counter) { return core::nomorDokumenText(core::documentSymbol(kind), kToday, counter); }
};

TEST_F(VoucherStoreTest, LinesAreKeptPerWorkstationInEntryOrderWithTheirTotal)
{
    deleteDummyBiaya();
    EXPECT_EQ(totalBiaya(), 0.0);
    addVoucherLine("BIAYA SEWA", "", 100.005, "600.003 ");
    addVoucherLine("BIAYA 'LISTRIK'", "token 100%", 0, "600.002");
    const auto rows = db::rows("select jenis, keterangan, jumlah, codeacct from dummybiaya2 order by nobiaya");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("codeacct").toString(), "600.003");
    EXPECT_EQ(rows[0].value("jumlah").toDouble(), 100.0);
    EXPECT_EQ(rows[1].value("jenis").toString(), "BIAYA 'LISTRIK'");
    // Quotes and the percent sign are stored exactly as given.
    EXPECT_EQ(rows[1].value("keterangan").toString(), "token 100%");
    EXPECT_EQ(totalBiaya(), 100.0);
    // Lines belong to the workstation that added them. Another login sees a total of 0, and
    // logging back in restores access to the two lines.
    testsupport::loginAs(1, 3);
    EXPECT_EQ(totalBiaya(), 0.0);
    testsupport::loginAs(1, 2);
    // A line is deleted by its nobiaya key, here the smallest one.
    deleteVoucherLine(db::scalar("select min(nobiaya) from dummybiaya2").toLongLong());
    EXPECT_EQ(count("dummybiaya2"), 1);
}

// The counter line always takes the side opposite the cash line, in the book
// of its category; the cash lines carry the one voucher number.
TEST_F(VoucherStoreTest, CashVoucherPostsCounterAndCashLinesByCategoryAndMode)
{
    // Each case gives payment or receipt, the cash box, the sub-category code, the counter
    // account, and the counter line's expected book and numbering kind, plus the closing message
    // for that code.
    const struct {
        bool payment; const char *box; int c; const char *account; const char *counterBook, *counterKind, *message;
    } cases[] = {
        {true, "Kas Besar", 600, "600.003", "Akun", "mutasiakun", "Biaya2 telah dicatat"},
        {false, "Kas Kecil", 501, "501.001", "Akun", "mutasiakun", "Rugi telah dicatat"},
        {true, "Kas Besar", 101, "101.001", "Bank", "mutasibank", "Penambahan Asset telah dicatat"},
        {false, "Kas Kecil", 100, "100.003", "Bank", "mutasibank", "Penambahan Asset telah dicatat"},
        {true, "Kas Kecil", 201, "201.002", "Akun", "mutasiakun", "Pembayaran Kewajiban Hutang telah dicatat"},
        {false, "Kas Besar", 201, "201.002", "Akun", "mutasiakun", "Pembayaran Kewajiban Hutang telah dicatat"},
        {true, "Kas Besar", 400, "400.002", "Akun", "mutasiakun", "Perubahan Modal telah dicatat"},
        {false, "Kas Besar", 400, "400.002", "Akun", "mutasiakun", "Perubahan Modal telah dicatat"},
        {false, "Kas Kecil", 400, "400.001", "Akun", "mutasiakun", "Perubahan Modal telah dicatat"},
    };
    fund("100.001", 10000, "Kas Besar");
    fund("100.002", 10000, "Kas Kecil");
    for (const auto &c : cases) {
        // Movements are cleared for each case, so movements() returns only the four rows of this
        // save.
        db::execute("delete from mutasiakun");
        // The box is looked up by its upper-cased name. Other tests pass "kas besar" and "Kas
        // Besar", which also find it.
        const CashBox &box = *cashBoxByName(QString(c.box).toUpper());
        deleteDummyBiaya();
        addVoucherLine("Akun X", "  catatan  ", 100, c.account);
        addVoucherLine("Akun X", "", 50, c.account);
        const double boxBefore = balance(box.account), counterBefore = balance(c.account);
        EXPECT_EQ(counterRule(c.c).closingMessage, c.message);
        const QString n = saveCashVoucher(c.payment, box, "3/15/2024", c.c);
        const auto m = movements();
        // Each voucher line gives a counter row followed by its cash row, so two lines make four
        // rows.
        ASSERT_EQ(m.size(), 4) << c.account;
        const QString counterSide = c.payment ? "d" : "k", cashSide = c.payment ? "k" : "d";
        for (int i : {0, 2}) {
            EXPECT_EQ(m[i].account, c.account);
            EXPECT_EQ(m[i].side, counterSide) << c.account << c.payment;
            EXPECT_EQ(m[i].book, c.counterBook);
            EXPECT_EQ(m[i + 1].account, box.account);
            EXPECT_EQ(m[i + 1].side, cashSide);
            EXPECT_EQ(m[i + 1].book, box.book);
            EXPECT_EQ(m[i + 1].nomutasi, n);
        }
        // The note is trimmed and joined to the account name with " - ", all in upper case. A line
        // with an empty note gives the name alone.
        EXPECT_EQ(m[0].text, "AKUN X - CATATAN");
        EXPECT_EQ(m[2].text, "AKUN X");
        // Counter rows take numbers 1 and 2 in their own kind's series. Both cash rows share the
        // single voucher number, which is 1 in the box's series.
        EXPECT_EQ(m[0].nomutasi, number(c.counterKind, 1)) << c.account;
        EXPECT_EQ(m[2].nomutasi, number(c.counterKind, 2));
        EXPECT_EQ(n, number(box.kind, 1));
        EXPECT_EQ(balance(box.account), boxBefore + (c.payment ? -150 : 150));
        // A payment on a debt lowers it; every debit-normal account rises.
        const bool debitNormal = QString(c.account) == "400.002" || c.c < 200 || c.c >= 600;
        EXPECT_EQ(balance(c.account), counterBefore + ((c.payment == debitNormal) ? 150 : -150)) << c.account;
        // A successful save empties the workstation's lines.
        EXPECT_EQ(count("dummybiaya2"), 0);
    }
}

TEST_F(VoucherStoreTest, SubCategoryOutsideTheRangesPostsTheCashLinesAlone)
{
    deleteDummyBiaya();
    addVoucherLine("PPN", "", 10, "900.001");
    // Codes outside the ranges post no counter line and have no closing message, so only the one
    // cash row is written.
    EXPECT_FALSE(counterRule(900).posts);
    EXPECT_TRUE(counterRule(900).closingMessage.isEmpty());
    saveCashVoucher(false, *cashBoxByName("kas besar"), "3/15/2024", 900);
    const auto m = movements();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].account, "100.001");
}

// Each range includes its first code and ends before the next hundred.
TEST_F(VoucherStoreTest, CounterRangesIncludeTheirFirstAndLastCode)
{
    const struct {
        int c;
        const char *book;  // empty: no counter line
    } cases[] = {{99, ""},    {100, "Bank"}, {199, "Bank"}, {200, "Akun"}, {299, "Akun"}, {300, ""},
                 {399, ""},   {400, "Akun"}, {499, "Akun"}, {500, "Akun"}, {599, "Akun"}, {600, "Akun"},
                 {699, "Akun"}, {700, ""}};
    // A code posts a counter line exactly when it has a book: 100–199 go to Bank; 200–299 and
    // 400–699 go to Akun; 99, 300–399 and 700 have no book.
    for (const auto &c : cases) {
        const CounterRule r = counterRule(c.c);
        EXPECT_EQ(r.posts, *c.book != 0) << c.c;
        EXPECT_EQ(r.book, QString(c.book)) << c.c;
    }
}

TEST_F(VoucherStoreTest, VoucherInAnotherYearIsNumberedInThatYear)
{
    fund("100.001", 1000, "Kas Besar");
    deleteDummyBiaya();
    addVoucherLine("BIAYA SEWA", "", 10, "600.003");
    // Although today is in 2024, the 2023 date restarts the counter in the 2023 series and is
    // stored as the movement date.
    const QString n = saveCashVoucher(true, *cashBoxByName("Kas Besar"), "12/31/2023", 600);
    EXPECT_EQ(n, core::nomorDokumenText(core::documentSymbol("mutasibesar"), QDate(2023, 12, 31), 1));
    EXPECT_EQ(movements().first().date, QDate(2023, 12, 31));
}

TEST_F(VoucherStoreTest, BankPaymentNumbersEveryBankLineOfItsOwn)
{
    fund("101.001", 1000, "Bank");
    deleteDummyBiaya();
    addVoucherLine("PERALATAN", "", 100, "104.001");
    addVoucherLine("PERALATAN", "", 200, "104.001");
    // saveBankVoucher takes no date, so every row is dated kToday. Each of the four rows takes its
    // own number, 1 to 4, in the bank series.
    saveBankVoucher("101.001", 104);
    const auto m = movements();
    ASSERT_EQ(m.size(), 4);
    const QStringList sides = {m[0].side, m[1].side, m[2].side, m[3].side};
    EXPECT_EQ(sides, QStringList({"d", "k", "d", "k"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m[i].book, "Bank");
        EXPECT_EQ(m[i].nomutasi, number("mutasibank", i + 1));
        EXPECT_EQ(m[i].date, kToday);
    }
    // The two lines of 100 and 200 lower the bank from 1000 to 700.
    EXPECT_EQ(balance("101.001"), 700.0);
}

// A payment above the balance is refused inside the save, and a failed save
// leaves neither ledger rows nor a used number, only the lines for a retry.
TEST_F(VoucherStoreTest, RefusedOrFailedSavesLeaveTheLinesAndNoTrace)
{
    fund("100.001", 100, "Kas Besar");
    fund("101.001", 100, "Bank");
    deleteDummyBiaya();
    addVoucherLine("BIAYA SEWA", "", 60, "600.003");
    // The lines total 100.01, one cent above each funded balance of 100, so both saves are
    // refused.
    addVoucherLine("BIAYA SEWA", "", 40.01, "600.003");
    const int balances = count("kasakun");
    try {
        saveCashVoucher(true, *cashBoxByName("Kas Besar"), "3/15/2024", 600);
        FAIL();
    } catch (const db::Error &e) {
        EXPECT_EQ(e.text(), "Saldo Kas ini tidak Cukup, Silahkan Pilih Kas yg lain!");
    }
    try {
        saveBankVoucher("101.001", 600);
        FAIL();
    } catch (const db::Error &e) {
        EXPECT_EQ(e.text(), "Saldo Bank ini tidak Cukup, Silahkan Pilih Bank yg lain!");
    }
    EXPECT_EQ(count("mutasiakun"), 0);
    EXPECT_EQ(count("dummybiaya2"), 2);
    // Trimming the 40.01 line to 40 makes the total exactly 100, so the next failure comes from
    // the refused balance update instead.
    db::execute("update dummybiaya2 set jumlah = 40 where jumlah > 40 and jumlah < 41");
    testsupport::refuseUpdates("kasakun", "disk full");
    EXPECT_THROW(saveCashVoucher(true, *cashBoxByName("Kas Besar"), "3/15/2024", 600), db::Error);
    EXPECT_EQ(count("mutasiakun"), 0);
    // The failed save leaves the balance rows as they were counted before, along with no movements
    // and both lines.
    EXPECT_EQ(count("kasakun"), balances);
    EXPECT_EQ(count("dummybiaya2"), 2);
    // A receipt is never refused for the balance.
    db::execute("drop trigger refuse_kasakun" + QString(testsupport::onServer() ? " on kasakun" : ""));
    // A receipt of 100 into the box of 100 leaves 200.
    saveCashVoucher(false, *cashBoxByName("Kas Besar"), "3/15/2024", 600);
    EXPECT_EQ(balance("100.001"), 200.0);
}

TEST_F(VoucherStoreTest, AmountsAndDatesOutOfRangeAreRefusedByNameWithNothingPosted)
{
    fund("100.001", 1000, "Kas Besar");
    deleteDummyBiaya();
    const QString amount = "Jumlah harus diisi angka 0 sampai 1.000.000.000.000";
    // Both a negative amount and one past 10^12 are refused when the line is added, so nothing
    // reaches the table.
    for (double bad : {-100.0, 1e15}) {
        try {
            addVoucherLine("BIAYA SEWA", "", bad, "600.003");
            ADD_FAILURE() << bad;
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), amount);
        }
    }
    EXPECT_EQ(count("dummybiaya2"), 0);
    const int balances = count("kasakun");
    const struct {
        double stored;  // a line already in the table
        const char *date;
        QString message;
    } cases[] = {
        {-100, "3/15/2024", amount},
        {1e15, "3/15/2024", amount},
        {10, "1/1/2100", "Tanggal harus di antara 1/1/1900 dan 31/12/2099"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        db::execute("delete from dummybiaya2");
        // The bad line is inserted directly, bypassing addVoucherLine, so the save's own check is
        // the one tested.
        db::execute("insert into dummybiaya2 (jenis, keterangan, jumlah, codeacct, nobukti) "
                    "values ('BIAYA SEWA', '', ?, '600.003', '')",
                    {c.stored});
        for (bool payment : {true, false}) {
            try {
                saveCashVoucher(payment, *cashBoxByName("Kas Besar"), c.date, 600);
                ADD_FAILURE() << "saved";
            } catch (const db::Error &e) {
                EXPECT_EQ(e.text(), c.message);
            }
        }
        // The date case stores a valid 10, and saveBankVoucher takes no date, so the bank save is
        // tried only for the bad amounts.
        if (c.stored != 10) EXPECT_THROW(saveBankVoucher("101.001", 600), db::Error);
        EXPECT_EQ(count("mutasiakun"), 0);
        EXPECT_EQ(count("kasakun"), balances);
        EXPECT_EQ(balance("100.001"), 1000.0);
        // The refused save keeps the single stored line for another try.
        EXPECT_EQ(count("dummybiaya2"), 1);
    }
}

}  // namespace
