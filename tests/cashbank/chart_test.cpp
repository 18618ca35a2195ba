// The chart of accounts store: numbering, opening postings, renames, limits.
#include "cashbank/chartstore.h"
#include "cashbanktest.h"
#include "core/numbering.h"

namespace {

using namespace cashbank;

class ChartTest : public CashBankTest {};

TEST_F(ChartTest, SubCategoriesAreNumberedAfterTheHighestCodeOfTheirLetter)
{
    // Without E codes, expense numbering starts at its base, 600.
    db::execute("delete from codeacct where type = 'E'");
    // Each letter counts on its own in list order: A gets 105 then 106, E gets 600 then 601.
    const auto saved = saveNewCodeAcct({{"BANK LAIN", "A"}, {"Biaya Iklan", "E"}, {"PIUTANG LAIN", "A"}, {"Lagi", "E"}});
    ASSERT_EQ(saved.size(), 4);
    // The shipped asset codes end at 104; expense starts afresh at its base.
    EXPECT_EQ(saved[0].code, 105);
    EXPECT_EQ(saved[1].code, 600);
    EXPECT_EQ(saved[2].code, 106);
    EXPECT_EQ(saved[3].code, 601);
    // Sub-category names are stored as typed.
    EXPECT_EQ(db::scalar("select name from codeacct where code = 600").toString(), "Biaya Iklan");
    EXPECT_EQ(db::scalar("select type from codeacct where code = 106").toString(), "A");
}

TEST_F(ChartTest, AccountsAreNumberedWithinTheirSubCategoryInListOrder)
{
    saveNewCodeAcct({{"LAIN", "A"}});  // 105
    QList<NewAccount> rows;
    // Ten accounts for 105 and one for 600; the first call saves only the ten.
    for (int i = 1; i <= 9; ++i) rows.append({QString("akun %1").arg(i), 105, 0});
    rows.append({"kesepuluh", 105, 0});
    rows.append({"sewa gudang", 600, 0});
    const auto saved = saveNewAccounts("Assetlist", rows.mid(0, 10));
    // The sub-category code, a dot and three digits; names are upper-cased.
    EXPECT_EQ(saved[0].number, "105.001");
    EXPECT_EQ(saved[0].name, "AKUN 1");
    EXPECT_EQ(saved[9].number, "105.010");
    // The table name is matched regardless of case; 600 already holds three accounts, so the next
    // is 600.004.
    EXPECT_EQ(saveNewAccounts("Expenselist", {rows[10]}).first().number, "600.004");
    EXPECT_EQ(db::scalar("select id from assetlist where type = '105.010'").toInt(), 10);
    EXPECT_EQ(db::scalar("select name from expenselist where type = '600.004'").toString(), "SEWA GUDANG");
    // With the id raised to 99 the next suffix is 99 + 1 = 100; like 010 for id 10, it follows the
    // id, not the count.
    db::execute("update assetlist set id = 99 where type = '105.010'");
    EXPECT_EQ(saveNewAccounts("assetlist", {{"seratus", 105, 0}}).first().number, "105.100");
}

// The opening value posts on the account's normal side in the book of its
// sub-category, so the balance is the typed value; the cash, fixed-asset,
// capital and role accounts get no posting at all.
TEST_F(ChartTest, OpeningValuePostsOnTheNormalSideByBook)
{
    // A null side means no posting; only sub-category 101 uses the Bank book.
    const struct { const char *table; int code; double value; const char *number, *side, *book; } cases[] = {
        {"expenselist", 600, 500000, "600.004", "d", "Akun"},
        {"assetlist", 101, 1000000, "101.002", "d", "Bank"},
        {"liabilitylist", 201, 200000, "201.003", "k", "Akun"},
        {"pendapatanlist", 501, 7000, "501.002", "k", "Akun"},
        {"modallist", 400, 9000, "400.003", nullptr, nullptr},
        {"assetlist", 100, 9000, "100.004", nullptr, nullptr},
        {"assetlist", 104, 9000, "104.002", nullptr, nullptr},
        {"modallist", 401, 9000, "401.002", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        // Counted per case, so a case that posts nothing can show kasakun gained no row.
        const int kasakunBefore = count("kasakun");
        const auto saved = saveNewAccounts(c.table, {{"baru", c.code, c.value}});
        ASSERT_EQ(saved.first().number, c.number) << c.table;
        // The typed value is kept on the list row whether or not it posts.
        EXPECT_DOUBLE_EQ(db::scalar("select amount from " + QString(c.table) + " where type = ?", {c.number}).toDouble(),
                         c.value);
        const auto lines = movements("codeacct = ?", {c.number});
        if (!c.side) {
            EXPECT_TRUE(lines.isEmpty()) << c.number;
            EXPECT_EQ(db::scalar("select count(*) from kasakun where codeacct = ?", {c.number}).toInt(), 0) << c.number;
            EXPECT_EQ(count("kasakun"), kasakunBefore) << c.number;
            continue;
        }
        ASSERT_EQ(lines.size(), 1) << c.number;
        EXPECT_EQ(lines[0].text, "SALDO AWAL");
        EXPECT_EQ(lines[0].side, c.side) << c.number;
        EXPECT_EQ(lines[0].book, c.book) << c.number;
        EXPECT_EQ(lines[0].date, kToday);
        EXPECT_DOUBLE_EQ(balance(c.number), c.value) << c.number;
    }
    // Numbers of the two books: the bank account's in the bank book.
    const auto bank = movements("codeacct = '101.002'");
    // The first bank-book line today takes sequence 1 of mutasibank.
    EXPECT_EQ(bank[0].nomutasi, core::nomorDokumenText(core::documentSymbol("mutasibank"), kToday, 1));
}

TEST_F(ChartTest, AccountWithoutOpeningValueGetsAZeroMonthRowAndNoLine)
{
    const auto saved = saveNewAccounts("expenselist", {{"kosong", 601, 0}});
    const auto rows = db::rows("select saldoawal, mutasidebit, mutasicredit, saldoakhir, transdate from kasakun "
                               "where codeacct = ?", {saved.first().number});
    ASSERT_EQ(rows.size(), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[0].value(i).toDouble(), 0.0);
    // Dated the first of today's month, with all four figures 0.
    EXPECT_EQ(db::toDate(rows[0].value(4)), QDate(2024, 3, 1));
    EXPECT_TRUE(movements("codeacct = ?", {saved.first().number}).isEmpty());
}

TEST_F(ChartTest, RenamesStoreTheNameAsTypedAndTouchNothingElse)
{
    // The mixed case is kept, unlike a new account's name.
    updateAccountList("Expenselist", "600.002", "Listrik dan air");
    EXPECT_EQ(db::scalar("select name from expenselist where type = '600.002'").toString(), "Listrik dan air");
    // An empty number matches no row.
    updateAccountList("expenselist", "", "nothing");
    EXPECT_EQ(db::scalar("select count(*) from expenselist where name = 'nothing'").toInt(), 0);
    updateCodeAcctName(600, "Biaya 'Operasional' 100%");
    EXPECT_EQ(db::scalar("select name from codeacct where code = 600").toString(), "Biaya 'Operasional' 100%");
    // Renaming the sub-category leaves its three accounts in place.
    EXPECT_EQ(db::scalar("select count(*) from expenselist where code = 600").toInt(), 3);
}

// The limits are refused with a message and the whole save stores nothing.
TEST_F(ChartTest, NumberingLimitsAreRefusedAndNothingIsStored)
{
    // Code 699 fills the expense range.
    db::execute("insert into codeacct (code, name, type) values (699, 'LAST', 'E')");
    const int codes = count("codeacct");
    try {
        // The valid asset entry comes first, yet the count shows it was not kept either.
        saveNewCodeAcct({{"OK", "A"}, {"PENUH", "E"}});
        FAIL() << "no refusal";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.text(), "Sub-Kategori Akun Biaya sudah penuh (kode 600 - 699)");
    }
    EXPECT_EQ(count("codeacct"), codes);

    // Suffix 999 fills sub-category 601.
    db::execute("insert into expenselist (id, code, type, name) values (999, 601, '601.999', 'X')");
    const int lines = count("mutasiakun"), accounts = count("expenselist");
    try {
        // The first account is valid and would post, yet neither its row nor its line remains.
        saveNewAccounts("expenselist", {{"boleh", 600, 100}, {"penuh", 601, 100}});
        FAIL() << "no refusal";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.text(), "Sub-Kategori Akun 601 sudah berisi 999 akun, tidak bisa ditambah");
    }
    EXPECT_EQ(count("expenselist"), accounts);
    EXPECT_EQ(count("mutasiakun"), lines);
}

}  // namespace
