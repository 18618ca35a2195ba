// The account's summary and month card, corrections and transfers.
#include "cashbank/accountbook.h"
#include "cashbank/transfers.h"
#include "cashbanktest.h"
#include "core/numbering.h"

namespace {

using namespace cashbank;

// Helpers write month rows into kasakun and lines into mutasiakun directly, so each test sets
// exactly the figures it reads back.
class BookTest : public CashBankTest {
protected:
    // Nothing here checks that close equals open plus debit minus credit, so callers pass
    // consistent figures, e.g. 500 + 300 - 100 = 700.
    void monthRow(const QString &account, const QDate &d, double open, double debit, double credit, double close)
    {
        db::execute("insert into kasakun (codeacct, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir, jenis) "
                    "values (?, ?, ?, ?, ?, ?, 'Akun')",
                    {account, db::date(d), open, debit, credit, close});
    }
    // Writes only the line, never kasakun, so balances come from monthRow alone; dk2 and flag are
    // left empty.
    void line(const QString &account, const QDate &d, const QString &side, double amount, const QString &no)
    {
        db::execute("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, dk, amount, "
                    "dk2, jenis, flag) values (1, ?, ?, ?, 'KET', ?, ?, ?, '', 'Akun', '')",
                    {db::date(d), d.year(), no, account, side, amount});
    }
    // Each value is typed so a whole dummymutasi2 row compares equal to a QVariantList literal.
    QList<QVariantList> card()
    {
        QList<QVariantList> out;
        for (const QSqlRecord &r : db::rows("select transdate, keterangan, dk, amount, saldo, dk2 from dummymutasi2 order by id"))
            out.append({db::toDate(r.value(0)), r.value(1).toString(), r.value(2).toString(), r.value(3).toDouble(),
                        r.value(4).toDouble(), r.value(5).toString()});
        return out;
    }
};

TEST_F(BookTest, SummaryOfMonthsWithAndWithoutRows)
{
    monthRow("100.001", QDate(2023, 11, 1), 0, 500, 0, 500);
    monthRow("100.001", QDate(2024, 3, 1), 500, 300, 100, 700);
    monthRow("100.001", QDate(2024, 5, 1), 700, 50, 0, 750);
    // Month opening, debit, credit and closing, then the year's four. The year figures cover every
    // 2024 row, May included, even for March: opening 500 from 2023, debit 300 + 50 = 350, credit
    // 100, closing 750. A month without a row takes the latest earlier closing with no movement;
    // 2022 has nothing before it, so it is all zero.
    const struct { QDate date; double mo, md, mk, mc, yo, yd, yk, yc; } cases[] = {
        {{2024, 3, 1}, 500, 300, 100, 700, 500, 350, 100, 750},
        // A month without a row: the latest earlier row, never May's.
        {{2024, 4, 1}, 700, 0, 0, 700, 500, 350, 100, 750},
        {{2024, 1, 1}, 500, 0, 0, 500, 500, 350, 100, 750},
        {{2023, 12, 1}, 500, 0, 0, 500, 0, 500, 0, 500},
        {{2022, 6, 1}, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        // The padded account must give the same result as the trimmed number.
        const AccountSummary s = accountSummary(" 100.001 ", c.date);
        EXPECT_TRUE(s.inChart);
        EXPECT_EQ(s.subCategory, "100");
        EXPECT_EQ(s.classWord, "ASSET");
        const QList<double> got = {s.monthOpening, s.monthDebit, s.monthCredit, s.monthClosing,
                                   s.yearOpening, s.yearDebit, s.yearCredit, s.yearClosing};
        EXPECT_EQ(got, QList<double>({c.mo, c.md, c.mk, c.mc, c.yo, c.yd, c.yk, c.yc})) << c.date.toString().toStdString();
    }
    const struct { const char *account, *word; } words[] = {{"201.001", "LIABILITY"}, {"400.002", "MODAL"},
                                                             {"500.001", "PENDAPATAN"}, {"600.001", "EXPENSE"}};
    for (const auto &w : words) EXPECT_EQ(accountSummary(w.account, kToday).classWord, w.word);
    // An account absent from the chart still yields a summary, with inChart false.
    EXPECT_FALSE(accountSummary("900.001", kToday).inChart);
}

TEST_F(BookTest, MonthCardRunsTheBalanceByTheNormalSide)
{
    // row says whether a February row with that opening is written. Saldo runs by the normal side:
    // 100.001 goes 1000000 + 250000 = 1250000, then 1150000; 500.001 and 400.001 fall on a debit,
    // 400.002 rises.
    const struct { const char *account; bool row; double opening; QList<double> saldo; } cases[] = {
        {"100.001", true, 1000000, {1250000, 1150000}},
        {"500.001", true, 0, {-250000, -150000}},
        {"400.002", false, 0, {250000, 150000}},
        {"400.001", false, 0, {-250000, -150000}},
    };
    for (const auto &c : cases) {
        if (c.row) monthRow(c.account, QDate(2024, 2, 1), c.opening, 0, 0, c.opening);
        // The lines are out of date order and one is in March, so the card must sort by date and
        // keep only February.
        line(c.account, QDate(2024, 2, 20), "k", 100000, "B");
        line(c.account, QDate(2024, 2, 3), "d", 250000, "A");
        line(c.account, QDate(2024, 3, 1), "d", 5, "C");
        // dummymutasi2 is never cleared in the loop, so a size of 3 in every case shows that each
        // build replaces the last.
        createDummyMutasi(2, 2024, c.account);
        const auto rows = card();
        ASSERT_EQ(rows.size(), 3) << c.account;
        EXPECT_EQ(rows[0], QVariantList({QDate(2024, 2, 1), "SALDO AWAL BULAN", "", 0.0, c.opening, ""}));
        // dk2 was inserted empty, yet the card shows the side opposite dk.
        EXPECT_EQ(rows[1], QVariantList({QDate(2024, 2, 3), "KET", "d", 250000.0, c.saldo[0], "k"})) << c.account;
        EXPECT_EQ(rows[2], QVariantList({QDate(2024, 2, 20), "KET", "k", 100000.0, c.saldo[1], "d"})) << c.account;
    }
}

// Without a row in the month the card opens at the latest earlier closing
// balance, never a later month's; a second build replaces the first.
TEST_F(BookTest, MonthCardWithoutARowOpensFromTheLatestEarlierRow)
{
    monthRow("100.002", QDate(2024, 1, 1), 0, 400, 0, 400);
    monthRow("100.002", QDate(2024, 4, 1), 400, 0, 0, 999);
    // March has no row, so the card opens at January's 400, dated 1 March, and ignores April's
    // 999.
    createDummyMutasi(3, 2024, "100.002");
    ASSERT_EQ(card().size(), 1);
    EXPECT_EQ(card()[0][4].toDouble(), 400.0);
    EXPECT_EQ(card()[0][0].toDate(), QDate(2024, 3, 1));
    // December 2023 has no earlier row, so the opening is 0; a size of 1 again shows the March
    // card was replaced.
    createDummyMutasi(12, 2023, "100.002");
    ASSERT_EQ(card().size(), 1);
    EXPECT_EQ(card()[0][4].toDouble(), 0.0);
}

TEST_F(BookTest, CorrectionPostsTheDifferenceAndCapitalForCashAndBank)
{
    // Only the 100.x and 101.x accounts get a capital line on 400.001. The side follows the normal
    // side: 500.001 going from 50 to -20 posts 70 on d with "(-)".
    const struct {
        const char *account; double before, after; const char *side, *book, *text; bool capital;
    } cases[] = {
        {"100.002", 500000, 450000, "k", "Kas Kecil", "KOREKSI (-) / selisih hitung", true},
        {"101.001", 100, 250, "d", "Bank", "KOREKSI (+) / selisih hitung", true},
        {"100.003", 10, 20, "d", "Kas Sementara", "KOREKSI (+) / selisih hitung", true},
        {"102.001", 0, 30, "d", "Akun", "KOREKSI (+) / selisih hitung", false},
        {"201.002", 0, 30, "k", "Akun", "KOREKSI (+) / selisih hitung", false},
        {"600.002", 0, 30, "d", "Akun", "KOREKSI (+) / selisih hitung", false},
        {"400.002", 0, 30, "d", "Akun", "KOREKSI (+) / selisih hitung", false},
        {"400.001", 0, 30, "k", "Akun", "KOREKSI (+) / selisih hitung", false},
        {"500.001", 50, -20, "d", "Akun", "KOREKSI (-) / selisih hitung", false},
    };
    for (const auto &c : cases) {
        // Clearing both tables lets each case see only its own postings.
        db::execute("delete from mutasiakun");
        db::execute("delete from kasakun");
        // A zero starting balance writes no row, so the correction must open the month itself.
        if (c.before) monthRow(c.account, QDate(2024, 3, 1), 0, 0, 0, c.before);
        postCorrection(c.account, c.after, "selisih hitung", 1);
        EXPECT_DOUBLE_EQ(balance(c.account), c.after) << c.account;
        const auto m = movements();
        ASSERT_EQ(m.size(), c.capital ? 2 : 1) << c.account;
        EXPECT_EQ(m[0].side, c.side) << c.account;
        EXPECT_EQ(m[0].book, c.book);
        EXPECT_EQ(m[0].text, QString(c.text).toUpper());
        // e.g. 500000 to 450000 posts 50000 on k.
        EXPECT_DOUBLE_EQ(m[0].amount, std::abs(c.after - c.before));
        if (c.capital) {
            EXPECT_EQ(m[1].account, "400.001");
            EXPECT_EQ(m[1].side, QString(c.side) == "d" ? "k" : "d");
            EXPECT_EQ(m[1].text, "KOREKSI MODAL");
            EXPECT_EQ(m[1].book, "Akun");
        }
    }
    // A failure leaves neither line.
    db::execute("delete from mutasiakun");
    monthRow("100.002", QDate(2024, 3, 1), 0, 0, 0, 100);
    // Updates to kasakun now fail, so the balance update is the step that throws.
    testsupport::refuseUpdates("kasakun", "disk full");
    EXPECT_THROW(postCorrection("100.002", 1, "", 1), db::Error);
    // The line written in the same call is gone too: line and balance are kept or lost together.
    EXPECT_EQ(count("mutasiakun"), 0);
    EXPECT_EQ(balance("100.002"), 100.0);
    // The trigger is dropped before the next postings; the statement names the table only on a
    // server.
    db::execute("drop trigger refuse_kasakun" + QString(testsupport::onServer() ? " on kasakun" : ""));
    // The same value: nothing to post, the month is still opened.
    db::execute("delete from mutasiakun");
    // A typed 0 on an account with no row gives a zero difference: no line, but one kasakun row.
    postCorrection("600.003", 0, "", 1);
    EXPECT_EQ(count("mutasiakun"), 0);
    EXPECT_EQ(db::scalar("select count(*) from kasakun where codeacct = '600.003'").toInt(), 1);
}

TEST_F(BookTest, TransferPostsBothSidesInTheBooksOfTheNames)
{
    monthRow("100.001", QDate(2024, 3, 1), 0, 0, 0, 1000);
    db::execute("insert into assetlist (id, code, type, name) values (2, 101, '101.002', 'BANK DUA')");
    db::execute("insert into assetlist (id, code, type, name) values (4, 100, '100.004', 'KAS TOKO')");
    // The date is month/day/year, so "2/10/2024" is 10 February; the quoted notes must be stored
    // as typed.
    const qint64 id = transferKasBank({"2/10/2024", "KAS BESAR", "BANK", "100.001", "101.001", 1000, "setor 'tunai'"});
    EXPECT_EQ(lastSavedTransfer(), id);
    const auto t = db::rows("select ticketnumber, mutasidari, mutasike, amount, transdate, notes, nomutasi from transferkas");
    ASSERT_EQ(t.size(), 1);
    const QString ref = core::nomorDokumenText(core::documentSymbol("transferkas"), QDate(2024, 2, 10), 1);
    EXPECT_EQ(t[0].value("nomutasi").toString(), ref);
    EXPECT_EQ(t[0].value("ticketnumber").toInt(), 1);
    EXPECT_EQ(t[0].value("notes").toString(), "setor 'tunai'");
    const auto m = movements();
    ASSERT_EQ(m.size(), 2);
    // The source line names the destination, carries the transfer number and is numbered in the
    // book of the source name.
    EXPECT_EQ(m[0].text, "TRANSFER KE : BANK -- REF#:" + ref);
    EXPECT_EQ(m[0].flag, "TRANSFER KE NON BIAYA");
    EXPECT_EQ(m[0].book, "Kas Besar");
    EXPECT_EQ(m[0].nomutasi, core::nomorDokumenText(core::documentSymbol("mutasibesar"), QDate(2024, 2, 10), 1));
    EXPECT_EQ(m[1].text, "TRANSFER DARI : KAS BESAR -- REF#:" + ref);
    // The destination is debited in the Bank book, dated the transfer date, not today.
    EXPECT_EQ(m[1].side, "d");
    EXPECT_EQ(m[1].book, "Bank");
    EXPECT_EQ(m[1].date, QDate(2024, 2, 10));
    EXPECT_EQ(balance("100.001"), 0.0);
    EXPECT_EQ(balance("101.001"), 1000.0);
    // Bank to bank, and a cash account of another name, both in the bank book.
    transferKasBank({"3/15/2024", "BANK", "KAS TOKO", "101.001", "100.004", 400, ""});
    transferKasBank({"3/15/2024", "BANK", "BANK DUA", "101.001", "101.002", 600, ""});
    const auto b = movements("jenis = 'Bank' and transdate = ?", {db::date(kToday)});
    ASSERT_EQ(b.size(), 4);
    // The February line took the year's first bank number.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b[i].nomutasi, core::nomorDokumenText(core::documentSymbol("mutasibank"), kToday, i + 2));
}

TEST_F(BookTest, TransferAboveTheBalanceOrFailingLeavesNoTrace)
{
    monthRow("100.001", QDate(2024, 3, 1), 0, 0, 0, 100);
    try {
        // 0.01 over the balance of 100 must be refused with the message below.
        transferKasBank({"3/15/2024", "KAS BESAR", "BANK", "100.001", "101.001", 100.01, ""});
        FAIL();
    } catch (const db::Error &e) {
        EXPECT_EQ(e.text(), "Pemindahan Kas/Bank Tidak Bisa (Saldo Tidak Cukup)");
    }
    testsupport::refuseUpdates("kasakun", "disk full");
    // An amount equal to the balance, with kasakun updates refused, must still throw and leave no
    // header, line or balance change.
    EXPECT_THROW(transferKasBank({"3/15/2024", "KAS BESAR", "BANK", "100.001", "101.001", 100, ""}), db::Error);
    EXPECT_EQ(count("transferkas"), 0);
    EXPECT_EQ(count("mutasiakun"), 0);
    EXPECT_EQ(balance("100.001"), 100.0);
}

}  // namespace
