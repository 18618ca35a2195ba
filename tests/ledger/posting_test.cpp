/*
 * Exercises the ledger's posting routines against a test database. updateKasAkun keeps one kasakun
 * balance row per account and month, insertMutasiAkun writes mutasiakun movement lines,
 * fillKasAkunMonth opens a month from earlier rows, and postLines books a document's lines
 * together. PostingTest pins the ledger's today to 20 May 2024 so that postings without a date
 * land in May 2024; tests that move the date call setToday themselves. Helpers read back the first
 * kasakun row of an account's calendar month, or one scalar, and the tests compare these with
 * hand-traced balances. Several cases post inside a db::Transaction to show that a refused step
 * leaves both tables unchanged.
 */
#include "core/numbering.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QSqlRecord>
#include <functional>
#include <limits>

namespace {

// Base for every test in this file; the pinned date is why most expected transdate values read
// 2024-05-01.
class PostingTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Balance postings follow this date rather than any document date, so monthRow(…, 2024, 5)
        // finds them.
        ledger::setToday(QDate(2024, 5, 20));
    }
    void TearDown() override
    {
        // Undoes the pin from SetUp before the base teardown runs.
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }

    // Copy of one kasakun row; count holds how many rows matched the month, and the other fields
    // keep their defaults when none did.
    struct MonthRow {
        int count = 0;
        QString transdate;
        double saldoawal = 0, mutasidebit = 0, mutasicredit = 0, saldoakhir = 0;
        QString jenis;
    };

    // Selects the account's rows whose transdate lies between the month's first and last day; for
    // May 2024, first.addMonths(1) is 1 June and one day less gives 31 May. Only the first row
    // returned is copied, so tests check count to be sure it is the only one.
    static MonthRow monthRow(const QString &account, int year, int month)
    {
        const QDate first(year, month, 1);
        const auto rows = db::rows("select * from kasakun where codeacct = ? and transdate >= ? and transdate <= ?",
                                   {account, db::date(first), db::date(first.addMonths(1).addDays(-1))});
        MonthRow m;
        m.count = int(rows.size());
        // An empty month returns count 0 with blank text and zero amounts, which the fill tests
        // read as "no row made".
        if (rows.isEmpty()) return m;
        const QSqlRecord &r = rows.first();
        m.transdate = r.value("transdate").toString();
        m.saldoawal = r.value("saldoawal").toDouble();
        m.mutasidebit = r.value("mutasidebit").toDouble();
        m.mutasicredit = r.value("mutasicredit").toDouble();
        m.saldoakhir = r.value("saldoakhir").toDouble();
        m.jenis = r.value("jenis").toString();
        return m;
    }

    // Takes the first column of the first row as an int; used for count(*) checks.
    static int count(const QString &sql, const QVariantList &params = {})
    {
        return db::scalar(sql, params).toInt();
    }
};

// Each case posts 60 then 40 on one side, so that side's total is 100 and the closing balance
// shows the sign the account gets. For example, 100.001 debited ends at 100 while 200.001 debited
// ends at -100, and 400.001 and 400.002 take opposite signs. The 400.001 case with side "D" lands
// in mutasicredit, so an upper-case D is booked as credit.
TEST_F(PostingTest, SignTableByAccountClassAndSide)
{
    const struct {
        QString account, side;
        double debit, credit, balance;
    } cases[] = {
        {"100.001", "d", 100, 0, 100},   {"101.001", "k", 0, 100, -100}, {"200.001", "d", 100, 0, -100},
        {"201.001", "k", 0, 100, 100},   {"400.001", "d", 100, 0, -100}, {"400.001", "D", 0, 100, 100},
        {"400.002", "d", 100, 0, 100},   {"400.002", "k", 0, 100, -100}, {"500.001", "d", 100, 0, -100},
        {"500.001", "k", 0, 100, 100},   {"600.001", "d", 100, 0, 100},  {"600.001", "k", 0, 100, -100},
    };
    for (const auto &c : cases) {
        // Clearing kasakun makes the first call of each case open a fresh row, so saldoawal stays
        // 0.
        db::execute("delete from kasakun");
        // The first posting opens the row, the second goes through the update.
        ledger::updateKasAkun(60, c.account, c.side, "Akun");
        ledger::updateKasAkun(40, c.account, c.side, "Akun");
        const MonthRow m = monthRow(c.account, 2024, 5);
        SCOPED_TRACE((c.account + " " + c.side).toStdString());
        EXPECT_EQ(m.count, 1);
        EXPECT_EQ(m.transdate, "2024-05-01");
        EXPECT_DOUBLE_EQ(m.saldoawal, 0);
        EXPECT_DOUBLE_EQ(m.mutasidebit, c.debit);
        EXPECT_DOUBLE_EQ(m.mutasicredit, c.credit);
        EXPECT_DOUBLE_EQ(m.saldoakhir, c.balance);
    }
}

// Codes 300.001, 700.001 and 099.001 get no kasakun row of their own. The same call still opens
// May for listed accounts, which shows in 600.003, an account that was never posted.
TEST_F(PostingTest, AccountsOfNoClassChangeNoBalanceButOpenTheMonth)
{
    for (const QString account : {"300.001", "700.001", "099.001"}) {
        db::execute("delete from kasakun");
        ledger::updateKasAkun(100, account, "d", "Akun");
        EXPECT_EQ(monthRow(account, 2024, 5).count, 0) << account.toStdString();
        // The month-opening pass ran all the same.
        EXPECT_EQ(monthRow("600.003", 2024, 5).count, 1);
    }
}

// Adding 0.1 ten times in plain double arithmetic gives 0.9999999999999999. The exact EXPECT_EQ
// against 1.0 shows the stored totals come out at whole cents, and the extra 0.004 adds nothing.
TEST_F(PostingTest, AmountsAreRoundedToTheCentAndBlanksTrimmed)
{
    // The blanks around the code are trimmed before storage, so the row is read back under
    // 102.001.
    const QString account = "  102.001 ";
    for (int i = 0; i < 10; ++i) ledger::updateKasAkun(0.1, account, "d", "Akun");
    ledger::updateKasAkun(0.004, account, "d", "Akun");
    // The caller's QString keeps its blanks.
    EXPECT_EQ(account, "  102.001 ");
    const MonthRow m = monthRow("102.001", 2024, 5);
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.saldoakhir, 1.0);
    EXPECT_EQ(m.mutasidebit, 1.0);
}

// Builds December 2023 balances, posts in January and March 2024, then checks that each opened
// month carries every account's latest closing forward. February, where nothing was posted, is
// expected to have no row.
TEST_F(PostingTest, MonthOpeningCarriesEveryAccountForward)
{
    ledger::setToday(QDate(2023, 12, 10));
    ledger::updateKasAkun(1000, "100.001", "d", "Kas Besar");
    ledger::updateKasAkun(1000, "500.001", "k", "Akun");
    // An account added to the chart after December.
    db::execute("insert into expenselist (code, type, name, fixed) values (600, '600.009', 'BIAYA BARU', 0)");

    // The first posting of January opens the month for all listed accounts, including 600.009,
    // which was added after December.
    ledger::setToday(QDate(2024, 1, 3));
    ledger::updateKasAkun(50, "100.001", "d", "Kas Besar");
    // March is opened from January's closing rows because February was skipped.
    ledger::setToday(QDate(2024, 3, 7));
    ledger::updateKasAkun(25, "100.002", "k", "Kas Kecil");

    // Traced: 100.001 closes December at 1000, opens January at 1000 and adds the 50 debit to
    // close at 1050; March opens at that 1050 with no movement. 100.002 takes a 25 credit and
    // closes at -25. Accounts never posted, such as 101.001 with Bank, still get their jenis.
    const struct {
        QString account;
        int year, month;
        double opening, debit, credit, closing;
        QString jenis;
    } cases[] = {
        {"100.001", 2024, 1, 1000, 50, 0, 1050, "Kas Besar"}, {"500.001", 2024, 1, 1000, 0, 0, 1000, "Akun"},
        {"101.001", 2024, 1, 0, 0, 0, 0, "Bank"},             {"600.009", 2024, 1, 0, 0, 0, 0, "Akun"},
        // March of the same year: opened for every account, not only the posted one.
        {"100.001", 2024, 3, 1050, 0, 0, 1050, "Kas Besar"},  {"100.002", 2024, 3, 0, 0, 25, -25, "Kas Kecil"},
        {"100.003", 2024, 3, 0, 0, 0, 0, "Kas Sementara"},    {"500.001", 2024, 3, 1000, 0, 0, 1000, "Akun"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1 %2/%3").arg(c.account).arg(c.month).arg(c.year).toStdString());
        const MonthRow m = monthRow(c.account, c.year, c.month);
        EXPECT_EQ(m.count, 1);
        EXPECT_EQ(m.transdate, QDate(c.year, c.month, 1).toString("yyyy-MM-dd"));
        EXPECT_DOUBLE_EQ(m.saldoawal, c.opening);
        EXPECT_DOUBLE_EQ(m.mutasidebit, c.debit);
        EXPECT_DOUBLE_EQ(m.mutasicredit, c.credit);
        EXPECT_DOUBLE_EQ(m.saldoakhir, c.closing);
        EXPECT_EQ(m.jenis, c.jenis);
    }
    // No posting fell in February, so no row was opened for it.
    EXPECT_EQ(monthRow("100.001", 2024, 2).count, 0);
    // Distinct account codes across the five class tables. The union drops codes listed twice,
    // matching one March row per account.
    const int accounts = count("select count(*) from (select type from assetlist union select type from liabilitylist "
                               "union select type from modallist union select type from pendapatanlist union "
                               "select type from expenselist) accounts");
    EXPECT_EQ(count("select count(*) from kasakun where transdate = '2024-03-01'"), accounts);
}

TEST_F(PostingTest, ZeroAmountsUnlistedAccountsAndBackDatedDocuments)
{
    // A zero amount opens the account's month, without movement, and the pass runs.
    ledger::updateKasAkun(0, "102.001", "d", "Akun");
    // A zero amount writes no mutasiakun line, as the count of 0 below confirms.
    ledger::insertMutasiAkun("nol", 0, "d", "MA24052000001", "102.001", "Akun", "5/20/2024");
    const MonthRow zero = monthRow("102.001", 2024, 5);
    EXPECT_EQ(zero.count, 1);
    EXPECT_DOUBLE_EQ(zero.mutasidebit + zero.mutasicredit + zero.saldoakhir, 0);
    EXPECT_EQ(monthRow("600.003", 2024, 5).count, 1);
    EXPECT_EQ(count("select count(*) from mutasiakun"), 0);

    // An account of a class but in no class table is posted all the same; a
    // document of April changes May's balance and keeps its own date.
    ledger::updateKasAkun(75, "602.777", "d", "Akun");
    // The document is dated April, but the balance lands in May's row, the month today is pinned
    // to.
    ledger::insertMutasiAkun("biaya april", 75, "d", "MA24042800001", "602.777", "Akun", "4/28/2024");
    const MonthRow unlisted = monthRow("602.777", 2024, 5);
    EXPECT_EQ(unlisted.count, 1);
    EXPECT_DOUBLE_EQ(unlisted.saldoakhir, 75);
    EXPECT_EQ(monthRow("602.777", 2024, 4).count, 0);
    // The M/D/YYYY date passed in is stored as yyyy-MM-dd.
    EXPECT_EQ(db::scalar("select transdate from mutasiakun where codeacct = '602.777'").toString(), "2024-04-28");
}

TEST_F(PostingTest, OneRowPerAccountAndMonth)
{
    ledger::updateKasAkun(10, "100.001", "d", "Kas Besar");
    // A statement for an earlier month adds rows with a higher id; the current
    // month is still recognised as open.
    ledger::fillKasAkunMonth(QDate(2024, 4, 30));
    ledger::updateKasAkun(5, "600.001", "d", "Akun");
    ledger::updateKasAkun(5, "100.001", "d", "Kas Besar");
    // Groups rows by account and the yyyy-MM prefix of transdate; any group with more than one row
    // would be a second row for the same month.
    EXPECT_EQ(count("select count(*) from (select codeacct, substr(transdate, 1, 7) m from kasakun group by 1, 2 "
                    "having count(*) > 1) doubled"),
              0);
    // 10 + 5 on the same row: the later posting updated it rather than opening another.
    EXPECT_DOUBLE_EQ(monthRow("100.001", 2024, 5).saldoakhir, 15);
    // The table itself refuses a second row for an account and month.
    EXPECT_THROW(db::execute("insert into kasakun (codeacct, transdate) values ('100.001', '2024-05-31')"), db::Error);
}

// The June row is inserted before the March row. May opens from 700, June's closing, rather than
// 300, so the choice goes by transdate and not by insertion order. 101.001 debited 100 then closes
// at 800.
TEST_F(PostingTest, OpeningBalanceComesFromTheLatestDatedRow)
{
    db::execute("insert into kasakun (codeacct, transdate, saldoawal, saldoakhir, jenis) values "
                "('101.001', '2024-06-01', 0, 700, 'Bank'), ('101.001', '2024-03-01', 0, 300, 'Bank')");
    ledger::updateKasAkun(100, "101.001", "d", "Bank");
    const MonthRow m = monthRow("101.001", 2024, 5);
    EXPECT_DOUBLE_EQ(m.saldoawal, 700);
    EXPECT_DOUBLE_EQ(m.saldoakhir, 800);
}

// Seeds rows in January to April for several accounts, then fills February twice with different
// days of the month.
TEST_F(PostingTest, FillMonthRows)
{
    db::execute("insert into kasakun (codeacct, transdate, saldoawal, mutasidebit, saldoakhir, jenis) values "
                "('100.001', '2024-01-01', 0, 100, 100, 'Kas Besar'), "
                "('100.001', '2024-03-01', 100, 50, 150, 'Kas Besar'), "
                "('101.001', '2024-02-01', 0, 80, 80, 'Bank'), "
                "('200.001', '2024-04-01', 10, 5, 15, 'Akun'), "
                "('600.001', '2024-03-01', 0, 0, 9, 'Akun')");

    ledger::fillKasAkunMonth(QDate(2024, 2, 29));
    // The second fill, for 10 February, adds nothing: each expected February row is single and
    // keeps the 2024-02-29 date of the first fill.
    ledger::fillKasAkunMonth(QDate(2024, 2, 10));
    const struct {
        QString account;
        int rows;
        QString transdate;
        double opening, closing;
    } february[] = {
        {"100.001", 1, "2024-02-29", 100, 100},  // from January, not from the newer March row
        {"101.001", 1, "2024-02-01", 0, 80},     // its own row, untouched
        {"200.001", 0, "", 0, 0},                // no earlier row
        {"600.001", 0, "", 0, 0},
        {"100.002", 0, "", 0, 0},                // never posted
    };
    for (const auto &c : february) {
        SCOPED_TRACE(c.account.toStdString());
        const MonthRow m = monthRow(c.account, 2024, 2);
        ASSERT_EQ(m.count, c.rows);
        // Rows that should not exist skip the field checks.
        if (!c.rows) continue;
        EXPECT_EQ(m.transdate, c.transdate);
        EXPECT_DOUBLE_EQ(m.saldoawal, c.opening);
        EXPECT_DOUBLE_EQ(m.saldoakhir, c.closing);
        // Only 101.001's own seeded row carries a movement (a debit of 80); rows made by the fill
        // carry none.
        EXPECT_DOUBLE_EQ(m.mutasidebit + m.mutasicredit, c.account == "101.001" ? 80 : 0);
    }

    // May opens from each account's latest row before it. 100.001 takes 150 from March, and
    // 101.001 and 200.001 take their jenis from their February and April rows. The new rows are
    // dated with the fill date, 31 May.
    ledger::fillKasAkunMonth(QDate(2024, 5, 31));
    EXPECT_DOUBLE_EQ(monthRow("100.001", 2024, 5).saldoakhir, 150);
    EXPECT_EQ(monthRow("101.001", 2024, 5).jenis, "Bank");
    EXPECT_EQ(monthRow("200.001", 2024, 5).jenis, "Akun");
    EXPECT_EQ(monthRow("100.001", 2024, 5).transdate, "2024-05-31");
    // A later posting of that month adds to the row it made.
    ledger::updateKasAkun(1, "100.001", "d", "Kas Besar");
    // 150 + 1 debit on the row the fill made, which is still the only May row.
    EXPECT_DOUBLE_EQ(monthRow("100.001", 2024, 5).saldoakhir, 151);
    EXPECT_EQ(monthRow("100.001", 2024, 5).count, 1);
}

TEST_F(PostingTest, FillMonthRowsOfAccountsListedWithBlanksOrTwice)
{
    // Listed with blanks around its number and again in a second class: one
    // row, under the trimmed number, opened from its own earlier row.
    db::execute("insert into assetlist (id, code, type, name, fixed) values (90, 104, ' 104.009 ', 'X', 0)");
    db::execute("insert into liabilitylist (id, code, type, name, fixed) values (90, 201, '104.009', 'X', 0)");
    db::execute("insert into kasakun (codeacct, transdate, saldoawal, saldoakhir, jenis) values "
                "('104.009', '2024-03-01', 0, 42, 'Akun')");
    ledger::fillKasAkunMonth(QDate(2024, 5, 31));
    const MonthRow m = monthRow("104.009", 2024, 5);
    EXPECT_EQ(m.count, 1);
    EXPECT_DOUBLE_EQ(m.saldoawal, 42);
    EXPECT_DOUBLE_EQ(m.saldoakhir, 42);
    // No stored codeacct anywhere in the table differs from its trimmed form.
    EXPECT_EQ(db::scalar("select count(*) from kasakun where codeacct <> trim(codeacct)").toInt(), 0);
}

// Each case writes one movement line and reads back its columns. keterangan is the note
// upper-cased, transdate turns M/D/YYYY into yyyy-MM-dd, codeacct is trimmed, and negative amounts
// are stored as given. ticketnumber is the number's last five digits as an int: MB24050100012
// gives 12, and MA-X gives 0. flag is set for notes reading "transfer ke" in any case, but not for
// "transfer k" or "transfer dari".
TEST_F(PostingTest, MovementLineTexts)
{
    const struct {
        QString note;
        double amount;
        QString side, number, account, book, date;
        bool written;
        QString keterangan, flag, transdate;
        int ticket;
    } cases[] = {
        {"Transfer ke : Bank", 500, "k", "MB24050100012", "100.001", "Kas Besar", "5/1/2024", true,
         "TRANSFER KE : BANK", "TRANSFER KE NON BIAYA", "2024-05-01", 12},
        {"TRANSFER Dari : Kas Besar", 500, "d", "MK24050100003", "100.002", "Kas Kecil", "5/1/2024", true,
         "TRANSFER DARI : KAS BESAR", "", "2024-05-01", 3},
        {"transfer ke", 1, "k", "XX24040100001", " 101.001 ", "Bank", "4/30/2024", true, "TRANSFER KE",
         "TRANSFER KE NON BIAYA", "2024-04-30", 1},
        {"transfer k", 1, "k", "XX24040100002", "101.001", "Bank", "4/30/2024", true, "TRANSFER K", "", "2024-04-30", 2},
        {"Koreksi 'stok' toko", -75.5, "d", "MA23123100099", "103.001", "Akun", "12/31/2023", true,
         "KOREKSI 'STOK' TOKO", "", "2023-12-31", 99},
        {"nol", 0, "d", "MA24050100100", "103.001", "Akun", "5/1/2024", false, "", "", "", 0},
        {"abc", 5, "d", "MA-X", "103.001", "Akun", "5/1/2024", true, "ABC", "", "2024-05-01", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        db::execute("delete from mutasiakun");
        ledger::insertMutasiAkun(c.note, c.amount, c.side, c.number, c.account, c.book, c.date);
        const auto rows = db::rows("select * from mutasiakun");
        // A zero amount writes nothing, so only the row count is checked for that case.
        ASSERT_EQ(rows.size(), c.written ? 1 : 0);
        if (!c.written) continue;
        const QSqlRecord &r = rows.first();
        EXPECT_EQ(r.value("keterangan").toString(), c.keterangan);
        EXPECT_EQ(r.value("flag").toString(), c.flag);
        EXPECT_EQ(r.value("transdate").toString(), c.transdate);
        EXPECT_EQ(r.value("ticketnumber").toInt(), c.ticket);
        EXPECT_EQ(r.value("nomutasi").toString(), c.number);
        EXPECT_EQ(r.value("codeacct").toString(), c.account.trimmed());
        EXPECT_EQ(r.value("dk").toString(), c.side);
        EXPECT_DOUBLE_EQ(r.value("amount").toDouble(), c.amount);
        EXPECT_EQ(r.value("dk2").toString(), "");
        // dk2 must hold an empty string, not NULL.
        EXPECT_FALSE(r.value("dk2").isNull());
        EXPECT_EQ(r.value("jenis").toString(), c.book);
    }
}

// Two mutasibesar documents in May 2024 get 00001 and 00002, mutasibank starts its own 00001, and
// a 2025 date restarts mutasibesar at 00001.
TEST_F(PostingTest, LedgerBooksNumberTheirLinesPerYear)
{
    // A ledger line as a document save makes it: number, balance, movement.
    auto post = [](const QString &kind, const QString &book, const QString &account, const QString &date) {
        // The number, the balance and the line are taken inside one transaction, as a document
        // save does.
        db::Transaction tx;
        const QString number = core::createNomorDokumen(kind, date);
        ledger::updateKasAkun(10, account, "d", book);
        ledger::insertMutasiAkun("x", 10, "d", number, account, book, date);
        tx.commit();
        // The last five characters are the running number.
        return number.right(5);
    };
    EXPECT_EQ(post("mutasibesar", "Kas Besar", "100.001", "5/2/2024"), "00001");
    EXPECT_EQ(post("mutasibesar", "Kas Besar", "100.001", "5/3/2024"), "00002");
    EXPECT_EQ(post("mutasibank", "Bank", "101.001", "5/3/2024"), "00001");
    EXPECT_EQ(post("mutasibesar", "Kas Besar", "100.001", "1/3/2025"), "00001");
    // The three 100.001 postings of 10 all land on May 2024's row, since balances follow today
    // rather than the document date: 3 × 10 = 30.
    EXPECT_DOUBLE_EQ(ledger::getSaldoAkhirAkun("100.001"), 30);
}

// Removes a role mapping so that its lookup gives an empty code. Checks that posting to that code
// throws db::Error naming the role, that the open save is rolled back, and that a caller who
// catches the error cannot commit.
TEST_F(PostingTest, FailedPostingLeavesNoTrace)
{
    // ACcTproperties maps role names in field to account codes in properties, as the insert
    // further down shows; deleting the row leaves the role unset.
    db::execute("delete from ACcTproperties where field = 'Hutang Dagang'");
    const int balanceRows = count("select count(*) from kasakun");
    try {
        // A purchase: inventory up, payable up; the payable role is missing.
        db::Transaction save;
        const QString inventory = ledger::getAcctProperty("Persediaan Barang");
        const QString payable = ledger::getAcctProperty("Hutang Dagang");
        ledger::updateKasAkun(250, inventory, "d", "Akun");
        ledger::insertMutasiAkun("pembelian", 250, "d", "MA24052000001", inventory, "Akun", "5/20/2024");
        ledger::updateKasAkun(250, payable, "k", "Akun");
        ledger::insertMutasiAkun("pembelian", 250, "k", "MA24052000002", payable, "Akun", "5/20/2024");
        save.commit();
        FAIL() << "posting without an account was accepted";
    } catch (const db::Error &e) {
        // The message quotes the name of the unset role.
        EXPECT_TRUE(e.text().contains("\"Hutang Dagang\"")) << e.what();
    }
    // The balance written for inventory before the failure is gone, so unwinding past the
    // uncommitted Transaction discarded it.
    EXPECT_EQ(count("select count(*) from kasakun"), balanceRows);
    EXPECT_EQ(count("select count(*) from mutasiakun"), 0);
    EXPECT_EQ(count("select count(*) from mutasiakun where trim(codeacct) = ''"), 0);
    // A code made only of blanks is refused by insertMutasiAkun too.
    EXPECT_THROW(ledger::insertMutasiAkun("x", 1, "d", "MA24052000003", "  ", "Akun", "5/20/2024"), db::Error);
    EXPECT_EQ(count("select count(*) from mutasiakun"), 0);

    // A caller that catches the refusal still cannot keep half a document.
    {
        db::Transaction save;
        ledger::updateKasAkun(250, "103.001", "d", "Akun");
        ledger::insertMutasiAkun("pembelian", 250, "d", "MA24052000001", "103.001", "Akun", "5/20/2024");
        EXPECT_THROW(ledger::updateKasAkun(250, ledger::getAcctProperty("Hutang Dagang"), "k", "Akun"), db::Error);
        // After a refused step the save refuses to commit, and leaving the block discards the
        // inventory posting and line.
        EXPECT_THROW(save.commit(), db::Error);
    }
    EXPECT_EQ(count("select count(*) from kasakun"), balanceRows);
    EXPECT_EQ(count("select count(*) from mutasiakun"), 0);

    // Every role found unset is named, whichever of them the blank came from.
    db::execute("delete from ACcTproperties where field = 'Piutang Usaha'");
    EXPECT_EQ(ledger::getAcctProperty("Hutang Dagang"), "");
    EXPECT_EQ(ledger::getAcctProperty("Piutang Usaha"), "");
    // Roles that are still set resolve as before.
    EXPECT_EQ(ledger::getAcctProperty("Modal"), "400.001");
    try {
        ledger::updateKasAkun(1, "", "k", "Akun");
        FAIL() << "blank account accepted";
    } catch (const db::Error &e) {
        // With both roles unset, the message lists both, in this order, separated by a comma and a
        // space.
        EXPECT_TRUE(e.text().contains("\"Hutang Dagang\", \"Piutang Usaha\"")) << e.what();
    }

    // Once the roles are set, a blank account no longer blames them.
    db::execute("insert into ACcTproperties (field, properties) values ('Hutang Dagang', '200.001'), "
                "('Piutang Usaha', '102.001')");
    EXPECT_EQ(ledger::getAcctProperty("Hutang Dagang"), "200.001");
    // The role lookup ignores case.
    EXPECT_EQ(ledger::getAcctProperty("piutang usaha"), "102.001");
    try {
        // A blank account is still refused, but the message no longer names any role.
        ledger::updateKasAkun(1, "", "k", "Akun");
        FAIL() << "blank account accepted";
    } catch (const db::Error &e) {
        EXPECT_FALSE(e.text().contains("Hutang Dagang")) << e.what();
        EXPECT_FALSE(e.text().contains("Piutang Usaha")) << e.what();
    }
}

// getSaldoAkhirAkun reads the latest row's saldoakhir (55 from June) and matches the code exactly,
// so a leading blank finds nothing. getSaldoAkhirBulan trims the code and reads the given month's
// row, giving 0 for a month with none. getEndOfMonth writes the month's last day as M/D/YYYY
// without leading zeros.
TEST_F(PostingTest, BalanceLookupsAndMonthEnds)
{
    // Role names are trimmed before lookup; an unknown role gives an empty string.
    EXPECT_EQ(ledger::getAcctProperty("  Modal "), "400.001");
    EXPECT_EQ(ledger::getAcctProperty("Tidak Ada"), "");
    EXPECT_DOUBLE_EQ(ledger::getSaldoAkhirAkun("600.002"), 0);

    db::execute("insert into kasakun (codeacct, transdate, saldoakhir, jenis) values "
                "('600.002', '2024-05-01', 40, 'Akun'), ('600.002', '2024-06-01', 55, 'Akun')");
    EXPECT_DOUBLE_EQ(ledger::getSaldoAkhirAkun("600.002"), 55);
    EXPECT_DOUBLE_EQ(ledger::getSaldoAkhirAkun(" 600.002"), 0);
    EXPECT_DOUBLE_EQ(ledger::getSaldoAkhirBulan(" 600.002 ", QDate(2024, 5, 31)), 40);
    EXPECT_DOUBLE_EQ(ledger::getSaldoAkhirBulan("600.002", QDate(2024, 4, 30)), 0);

    const struct { QDate date; QString end; } ends[] = {
        {{2024, 2, 3}, "2/29/2024"},  {{2023, 2, 28}, "2/28/2023"}, {{2100, 2, 1}, "2/29/2100"},
        {{2023, 4, 1}, "4/30/2023"},  {{2023, 12, 9}, "12/31/2023"}, {{2023, 9, 30}, "9/30/2023"},
    };
    for (const auto &e : ends) EXPECT_EQ(ledger::getEndOfMonth(e.date), e.end) << e.date.toString().toStdString();
}

// Books amounts of exactly ±1e12, takes a snapshot of both tables, then tries amounts past the
// bound, huge amounts, NaN and infinities through each of three entrances. Each attempt must give
// the same refusal message and leave the snapshot unchanged.
TEST_F(PostingTest, AnAmountPastTheBoundIsRefusedAtEveryEntranceAndNothingIsPosted)
{
    // Amounts at the bound itself are booked, each side through each entrance.
    ledger::postLines("batas", {{"102.001", "d", 1e12}, {"400.001", "k", 1e12}}, "Akun", QDate(2024, 5, 20));
    {
        db::Transaction save;
        // A credit of -1e12 also sits at the bound and is accepted.
        ledger::updateKasAkun(-1e12, "102.001", "k", "Akun");
        ledger::insertMutasiAkun("batas", -1e12, "k", "MA24052000003", "102.001", "Akun", QDate(2024, 5, 20));
        save.commit();
    }
    // Counts and sums of both tables; any partial write by a refused attempt would change one of
    // the four.
    const auto state = [] {
        return QList<double>{db::scalar("select count(*) from kasakun").toDouble(),
                             db::scalar("select count(*) from mutasiakun").toDouble(),
                             db::scalar("select sum(saldoakhir) from kasakun").toDouble(),
                             db::scalar("select sum(amount) from mutasiakun").toDouble()};
    };
    const QList<double> before = state();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The message names the account trimmed even though the balance entrance passes " 102.001 ",
    // and it is the same for all three entrances.
    const QString refusal = "Jumlah posting akun 102.001 harus diisi angka -1.000.000.000.000 sampai "
                            "1.000.000.000.000. Data tidak disimpan.";
    using Entrance = std::function<void(double)>;
    const struct {
        const char *name;
        Entrance post;
    } entrances[] = {
        {"balance", [](double a) { ledger::updateKasAkun(a, " 102.001 ", "d", "Akun"); }},
        {"movement line",
         [](double a) { ledger::insertMutasiAkun("x", a, "d", "MA24052000009", "102.001", "Akun", QDate(2024, 5, 20)); }},
        // The bad line comes second: the good one before it is not kept either.
        {"document lines",
         [](double a) {
             ledger::postLines("x", {{"400.001", "k", 100}, {"102.001", "d", a}}, "Akun", QDate(2024, 5, 20));
         }},
    };
    // 1e12 + 0.01 is just past the bound. NaN compares false with any number, so it is tried along
    // with the infinities.
    for (const double amount : {1e12 + 0.01, -1e12 - 0.01, 1e18, -1e18, nan, inf, -inf}) {
        for (const auto &e : entrances) {
            SCOPED_TRACE(QString("%1 %2").arg(e.name, QString::number(amount, 'g', 17)).toStdString());
            // Alone, and inside a caller's save that catches the refusal.
            try {
                e.post(amount);
                ADD_FAILURE() << "posted";
            } catch (const db::Error &error) {
                EXPECT_EQ(error.text(), refusal);
            }
            {
                // The outer posting of 50 to 100.001 must vanish as well, because the save cannot
                // commit once a step inside it was refused.
                db::Transaction save;
                ledger::updateKasAkun(50, "100.001", "d", "Kas Besar");
                EXPECT_THROW(e.post(amount), db::Error);
                EXPECT_THROW(save.commit(), db::Error);
            }
            EXPECT_EQ(state(), before);
        }
    }
    // The month's totals still add up to its lines.
    const MonthRow m = monthRow("102.001", 2024, 5);
    const auto lines = [](const char *side) {
        return db::scalar("select coalesce(sum(amount), 0) from mutasiakun where codeacct = '102.001' and dk = ?",
                          {QString(side)})
            .toDouble();
    };
    // Debits come only from the postLines call at the bound and credits only from the direct
    // posting, so each total matches its lines.
    EXPECT_EQ(m.mutasidebit, lines("d"));
    EXPECT_EQ(m.mutasicredit, lines("k"));
    EXPECT_EQ(m.saldoakhir, m.saldoawal + m.mutasidebit - m.mutasicredit);
    // 102.001 took a 1e12 debit and a -1e12 credit, so the closing is 0 + 1e12 - (-1e12) = 2e12.
    EXPECT_EQ(m.saldoakhir, 2e12);
}

}  // namespace
