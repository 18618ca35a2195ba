/*
 * Builds the trial balance, balance sheet and profit-and-loss figures from kasakun balances and
 * checks what the builders write. createNeracaSaldo and createNeraca write dummyneraca3 lines,
 * which are read back in id order through cell(): an empty column compares as "null" and a number
 * as its shortest text. createLabaRugi writes one labarugi row and returns the profit.
 * StatementTest logs in and pins today to 20 May 2024 so that entry() postings fall in May, and
 * postBook lays down the fixed set of balanced entries that several tests start from.
 */
#include "core/session.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QSqlRecord>
#include <algorithm>

namespace {

// One statement line as read back; an empty column reads as "null".
struct Line {
    QString name, type, code, amount, amount2, nourut;
    // Every column is compared as text, as cell() renders it.
    bool operator==(const Line &o) const
    {
        return name == o.name && type == o.type && code == o.code && amount == o.amount && amount2 == o.amount2 &&
               nourut == o.nourut;
    }
};

// Lets gtest print a Line in failure messages, with fields separated by |.
std::ostream &operator<<(std::ostream &os, const Line &l)
{
    return os << "[" << l.name.toStdString() << "|" << l.type.toStdString() << "|" << l.code.toStdString() << "|"
              << l.amount.toStdString() << "|" << l.amount2.toStdString() << "|" << l.nourut.toStdString() << "]";
}

// Integers and doubles both go through QString::number of a double, so 5000.0 and 5000 read alike
// as "5000".
QString cell(const QVariant &v)
{
    if (v.isNull()) return "null";
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return QString::number(v.toDouble());
    return v.toString();
}

class StatementTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 3);
        ledger::setToday(QDate(2024, 5, 20));
    }
    void TearDown() override
    {
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }

    // A balanced entry: debit one account, credit another.
    static void entry(double amount, const QString &debit, const QString &credit)
    {
        // Both sides go in one transaction, so a failure on either side drops the pair.
        db::Transaction tx;
        ledger::updateKasAkun(amount, debit, "d", "Akun");
        ledger::updateKasAkun(amount, credit, "k", "Akun");
        tx.commit();
    }

    // Assets 7000, drawings 400, liabilities 2000, capital 5000, profit 400.
    static void postBook()
    {
        // Traced: 100.001 ends at 5000 + 1000 - 400 - 600 = 5000 and 101.001 at 2000, the 7000 in
        // assets.
        entry(5000, "100.001", "400.001");
        entry(2000, "101.001", "200.001");
        entry(400, "400.002", "100.001");
        entry(1000, "100.001", "500.001");
        entry(600, "600.001", "100.001");
    }

    static QList<Line> lines()
    {
        QList<Line> out;
        // Lines are read in id order, the order in which the layouts below are compared.
        for (const QSqlRecord &r : db::rows("select * from dummyneraca3 order by id"))
            out.append({cell(r.value("name")), cell(r.value("type")), cell(r.value("code")), cell(r.value("amount")),
                        cell(r.value("amount2")), cell(r.value("nourut"))});
        return out;
    }

    static double column(const QString &name)
    {
        // The column name is spliced into the SQL; coalesce gives 0 when there are no lines or
        // every value is NULL.
        return db::scalar(QStringLiteral("select coalesce(sum(%1), 0) from dummyneraca3").arg(name)).toDouble();
    }
};

// An empty cell as cell() renders it.
const QString N = "null";

// After postBook and a May fill, each class sits under a "---" heading with a blank line between
// classes. Asset and drawing balances go in amount; liability, capital and revenue balances go in
// amount2. Only the balance-sheet classes are numbered, 1 to 13, and revenue and expense lines
// carry no number and no "-" code.
TEST_F(StatementTest, TrialBalanceLayoutAndFigures)
{
    postBook();
    ledger::fillKasAkunMonth(QDate(2024, 5, 31));
    ledger::createNeracaSaldo(QDate(2024, 1, 1), QDate(2024, 5, 31));
    const QList<Line> expected = {
        {"ASSET", "---", N, N, N, N},
        {" - KAS BESAR", "    100.001", "-", "5000", N, "1"},
        {" - KAS KECIL", "    100.002", "-", "0", N, "2"},
        {" - KAS SEMENTARA", "    100.003", "-", "0", N, "3"},
        {" - BANK", "    101.001", "-", "2000", N, "4"},
        {" - PIUTANG USAHA", "    102.001", "-", "0", N, "5"},
        {" - PIUTANG UANG MUKA", "    102.002", "-", "0", N, "6"},
        {" - PERSEDIAAN BARANG", "    103.001", "-", "0", N, "7"},
        {" - PERALATAN", "    104.001", "-", "0", N, "8"},
        {N, N, N, N, N, N},
        {"LIABILITY", "---", N, N, N, N},
        {" - HUTANG DAGANG", "    200.001", "-", N, "2000", "9"},
        {" - HUTANG UANG MUKA", "    201.001", "-", N, "0", "10"},
        {" - HUTANG LAIN-LAIN", "    201.002", "-", N, "0", "11"},
        {N, N, N, N, N, N},
        {"MODAL", "---", N, N, N, N},
        {" - MODAL", "    400.001", "-", N, "5000", "12"},
        {" - PRIVE", "    400.002", "(-)", "400", N, "13"},
        {N, N, N, N, N, N},
        {"PENDAPATAN", "---", N, N, N, N},
        {"    PENDAPATAN USAHA", "    500.001", N, N, "1000", N},
        {"    PENDAPATAN LAIN-LAIN", "    501.001", N, N, "0", N},
        {N, N, N, N, N, N},
        {"BIAYA", "---", N, N, N, N},
        {"    BIAYA GAJI", "    600.001", N, "600", N, N},
        {"    BIAYA LISTRIK DAN AIR", "    600.002", N, "0", N, N},
        {"    BIAYA SEWA", "    600.003", N, "0", N, N},
        {"    BIAYA LAIN-LAIN", "    601.001", N, "0", N, N},
    };
    const QList<Line> got = lines();
    ASSERT_EQ(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i;
    // 5000 + 2000 + 400 + 600 on the amount side equals 2000 + 5000 + 1000 on the amount2 side.
    EXPECT_DOUBLE_EQ(column("amount"), 8000);
    EXPECT_DOUBLE_EQ(column("amount"), column("amount2"));
}

TEST_F(StatementTest, TrialBalanceOfAMonthAndOfReducedTables)
{
    postBook();
    // Nothing posted in June: the statement fills June from May.
    ledger::setToday(QDate(2024, 6, 2));
    ledger::fillKasAkunMonth(QDate(2024, 6, 14));
    // June is filled from May's rows, so the totals match the May layout.
    ledger::createNeracaSaldo(QDate(2024, 1, 1), QDate(2024, 6, 14));
    EXPECT_DOUBLE_EQ(column("amount"), 8000);
    EXPECT_DOUBLE_EQ(column("amount2"), 8000);

    // A month with no rows lists every account with 0.
    ledger::createNeracaSaldo(QDate(2024, 1, 1), QDate(2024, 9, 30));
    EXPECT_DOUBLE_EQ(column("amount") + column("amount2"), 0);

    db::execute("delete from liabilitylist");
    // fixed = -1 drops 400.001 from the listing. 28 lines, less three liabilities and MODAL,
    // leaves 24, and the LIABILITY heading stays with nothing under it.
    db::execute("update modallist set fixed = -1 where type = '400.001'");
    ledger::createNeracaSaldo(QDate(2024, 1, 1), QDate(2024, 6, 30));
    const QList<Line> got = lines();
    ASSERT_EQ(got.size(), 24);  // built twice: only the second build is there
    EXPECT_EQ(got[9], (Line{N, N, N, N, N, N}));
    EXPECT_EQ(got[10], (Line{"LIABILITY", "---", N, N, N, N}));
    EXPECT_EQ(got[11], (Line{N, N, N, N, N, N}));
    EXPECT_EQ(got[12], (Line{"MODAL", "---", N, N, N, N}));
    // Numbering closes up: with the liabilities and MODAL gone, PRIVE follows the eight assets as
    // 9.
    EXPECT_EQ(got[13], (Line{" - PRIVE", "    400.002", "(-)", "400", N, "9"}));
}

// Each case clears kasakun, leaves two stray labarugi rows, then posts capital, drawings, two
// revenues and two expenses. Profit is revenues minus expenses, and modalasetbaru is capital +
// profit - drawings: 5000 + 1000 - 400 = 5600, or 5000 - 400 - 400 = 4200 with a loss.
TEST_F(StatementTest, ProfitAndLossRow)
{
    const struct {
        double revenue1, revenue2, expense1, expense2;
        double profit, capitalAfter;
    } cases[] = {
        {1000, 500, 300, 200, 1000, 5600},
        {100, 0, 300, 200, -400, 4200},
    };
    for (const auto &c : cases) {
        db::execute("delete from kasakun");
        // Stray rows, as another report leaves them.
        db::execute("insert into labarugi (netsales, cogs, labarugi, prosentase) values (1, 2, 3, 4), (5, 6, 7, 8)");
        entry(5000, "100.001", "400.001");
        entry(400, "400.002", "100.001");
        entry(c.revenue1, "102.001", "500.001");
        entry(c.revenue2, "102.001", "501.001");
        entry(c.expense1, "600.001", "100.001");
        entry(c.expense2, "600.002", "100.001");
        SCOPED_TRACE(c.profit);
        EXPECT_DOUBLE_EQ(ledger::createLabaRugi(QDate(2024, 1, 1), QDate(2024, 5, 31)), c.profit);
        const auto rows = db::rows("select * from labarugi");
        // The stray rows are replaced, not kept alongside the new one.
        ASSERT_EQ(rows.size(), 1);
        const QSqlRecord &r = rows.first();
        EXPECT_DOUBLE_EQ(r.value("netsales").toDouble(), c.revenue1 + c.revenue2);
        EXPECT_DOUBLE_EQ(r.value("biayaop").toDouble(), c.expense1 + c.expense2);
        EXPECT_DOUBLE_EQ(r.value("labarugi").toDouble(), c.profit);
        EXPECT_DOUBLE_EQ(r.value("prive").toDouble(), 400);
        EXPECT_DOUBLE_EQ(r.value("modalasetlama").toDouble(), 5000);
        EXPECT_DOUBLE_EQ(r.value("modalasetbaru").toDouble(), c.capitalAfter);
        for (const char *zero : {"cogs", "biayalain", "pendapatanlain"}) EXPECT_DOUBLE_EQ(r.value(zero).toDouble(), 0);
        // Other dates, same balances: the same figures.
        EXPECT_DOUBLE_EQ(ledger::createLabaRugi(QDate(2020, 1, 1), QDate(2020, 1, 31)), c.profit);
    }
}

// Posts in February and again in May, so accounts have rows in several months, then fills March
// after May exists.
TEST_F(StatementTest, ProfitAndLossOfBooksSpanningMonthsReadsEachAccountsLatestRow)
{
    ledger::setToday(QDate(2024, 2, 10));
    entry(5000, "100.001", "400.001");
    entry(400, "400.002", "100.001");
    entry(1000, "102.001", "500.001");
    entry(600, "600.001", "100.001");
    ledger::setToday(QDate(2024, 5, 20));
    entry(1000, "100.001", "400.001");
    entry(50, "400.002", "100.001");
    entry(300, "102.001", "500.001");
    entry(100, "600.001", "100.001");
    // A trial balance of March fills March from February after May is open,
    // so the latest month's rows are not the newest rows.
    ledger::fillKasAkunMonth(QDate(2024, 3, 31));
    ASSERT_GT(db::scalar("select id from kasakun where codeacct = '500.001' and transdate = '2024-03-31'").toInt(),
              db::scalar("select id from kasakun where codeacct = '500.001' and transdate = '2024-05-01'").toInt());

    // Revenue 1000 + 300 = 1300, expenses 600 + 100 = 700, profit 600. Capital is 5000 + 1000 =
    // 6000 and drawings 400 + 50 = 450, so modalasetbaru = 6000 + 600 - 450 = 6150.
    EXPECT_DOUBLE_EQ(ledger::createLabaRugi(QDate(2024, 1, 1), QDate(2024, 5, 31)), 600);
    const QSqlRecord r = db::rows("select * from labarugi").first();
    EXPECT_DOUBLE_EQ(r.value("netsales").toDouble(), 1300);
    EXPECT_DOUBLE_EQ(r.value("biayaop").toDouble(), 700);
    EXPECT_DOUBLE_EQ(r.value("prive").toDouble(), 450);
    EXPECT_DOUBLE_EQ(r.value("modalasetlama").toDouble(), 6000);
    EXPECT_DOUBLE_EQ(r.value("modalasetbaru").toDouble(), 6150);
    // The balance sheet's capital line comes from these figures: it balances.
    ledger::createNeraca(QDate(2024, 1, 1), QDate(2024, 5, 31));
    // Assets are 100.001 at 6000 - 450 - 700 = 4850 plus 102.001 at 1300, giving 6150; with
    // drawings of 450, amount is 6600. The capital line is 6000 + 600 profit = 6600.
    EXPECT_DOUBLE_EQ(column("amount"), 6600);
    EXPECT_DOUBLE_EQ(column("amount"), column("amount2"));
}

// Adds a hundred asset accounts with closing balances 1 to 100 (5050 in all) and an equal capital
// balance. Checks that each account appears once with its own amount and that line numbering stays
// consecutive across the much longer statement.
TEST_F(StatementTest, StatementsLongerThanOneInsertWriteEachLineOnce)
{
    // A hundred more asset accounts, each with its own balance, against capital.
    const int extra = 100;
    double assets = 0;
    {
        db::Transaction tx;
        for (int i = 0; i < extra; ++i) {
            const QString number = QStringLiteral("104.%1").arg(100 + i);
            db::execute("insert into assetlist (code, type, name, fixed, codeInternal) values (104, ?, ?, 0, '')",
                        {number, QStringLiteral("ALAT %1").arg(i)});
            db::execute("insert into kasakun (codeacct, transdate, saldoawal, saldoakhir, jenis) values "
                        "(?, '2024-05-01', 0, ?, 'Akun')",
                        {number, i + 1});
            assets += i + 1;
        }
        db::execute("insert into kasakun (codeacct, transdate, saldoawal, saldoakhir, jenis) values "
                    "('400.001', '2024-05-01', 0, ?, 'Akun')",
                    {assets});
        tx.commit();
    }
    const struct {
        const char *statement;
        void (*build)(const QDate &, const QDate &);
        int lines;  // the plain chart's, plus the extra accounts
    } cases[] = {
        {"trial balance", ledger::createNeracaSaldo, 28 + extra},
        {"balance sheet", ledger::createNeraca, 18 + extra},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        c.build(QDate(2024, 1, 1), QDate(2024, 5, 31));
        const QList<Line> got = lines();
        ASSERT_EQ(got.size(), c.lines);
        // Numbered lines follow their list once each, in id order.
        QStringList numbered;
        for (const Line &l : got)
            if (l.nourut != N) numbered << l.nourut;
        // Numbered lines must read 1, 2, 3 and so on, with no gap or repeat.
        for (int i = 0; i < numbered.size(); ++i) EXPECT_EQ(numbered[i], QString::number(i + 1)) << "line " << i;
        for (int i = 0; i < extra; ++i) {
            const QString type = QStringLiteral("    104.%1").arg(100 + i);
            const auto same = std::count_if(got.begin(), got.end(), [&](const Line &l) { return l.type == type; });
            ASSERT_EQ(same, 1) << type.toStdString();
            EXPECT_EQ(std::find_if(got.begin(), got.end(), [&](const Line &l) { return l.type == type; })->amount,
                      QString::number(i + 1));
        }
        // The extra assets sum to 5050, and the capital row carries the same 5050.
        EXPECT_DOUBLE_EQ(column("amount"), assets);
        EXPECT_DOUBLE_EQ(column("amount2"), assets);
    }
}

// Same book as the trial balance, but without revenue or expense sections. The code column shows
// codeInternal, HD for 200.001 and empty otherwise, while capital shows (+) and drawings (-). The
// MODAL line adds the profit: 5000 + (1000 - 600) = 5400.
TEST_F(StatementTest, BalanceSheetLayoutAndFigures)
{
    postBook();
    db::execute("update liabilitylist set codeInternal = 'HD' where type = '200.001'");
    ledger::fillKasAkunMonth(QDate(2024, 5, 31));
    // Another report's row: the capital line must not depend on it.
    db::execute("delete from labarugi");
    db::execute("insert into labarugi (netsales, cogs, labarugi, prosentase) values (1, 2, 3, 4)");
    ledger::createNeraca(QDate(2024, 1, 1), QDate(2024, 5, 31));
    const QList<Line> expected = {
        {"ASSET", "---", N, N, N, N},
        {" - KAS BESAR", "    100.001", "", "5000", N, "1"},
        {" - KAS KECIL", "    100.002", "", "0", N, "2"},
        {" - KAS SEMENTARA", "    100.003", "", "0", N, "3"},
        {" - BANK", "    101.001", "", "2000", N, "4"},
        {" - PIUTANG USAHA", "    102.001", "", "0", N, "5"},
        {" - PIUTANG UANG MUKA", "    102.002", "", "0", N, "6"},
        {" - PERSEDIAAN BARANG", "    103.001", "", "0", N, "7"},
        {" - PERALATAN", "    104.001", "", "0", N, "8"},
        {N, N, N, N, N, N},
        {"LIABILITY", "---", N, N, N, N},
        {" - HUTANG DAGANG", "    200.001", "HD", N, "2000", "9"},
        {" - HUTANG UANG MUKA", "    201.001", "", N, "0", "10"},
        {" - HUTANG LAIN-LAIN", "    201.002", "", N, "0", "11"},
        {N, N, N, N, N, N},
        {"MODAL", "---", N, N, N, N},
        {" - MODAL", "    400.001", "(+)", N, "5400", "12"},
        {" - PRIVE", "    400.002", "(-)", "400", N, "13"},
    };
    const QList<Line> got = lines();
    ASSERT_EQ(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i;
    // Assets plus drawings equal liabilities plus capital with the profit.
    EXPECT_DOUBLE_EQ(column("amount"), 7400);
    EXPECT_DOUBLE_EQ(column("amount"), column("amount2"));
    // The shared row is left with the current figures for the windows.
    EXPECT_EQ(db::scalar("select count(*) from labarugi").toInt(), 1);
    // Capital 5000 plus profit 400 less drawings 400 leaves 5000.
    EXPECT_DOUBLE_EQ(db::scalar("select modalasetbaru from labarugi").toDouble(), 5000);
    EXPECT_DOUBLE_EQ(db::scalar("select labarugi from labarugi").toDouble(), 400);
}

// A loss of 700 lowers the capital line to 5000 - 700 = 4300. Once 400.001 is removed with fixed =
// -1, the sheet loses that line and PRIVE takes number 12.
TEST_F(StatementTest, BalanceSheetWithALossAndAnUnlistedCapital)
{
    entry(5000, "100.001", "400.001");
    entry(700, "600.003", "100.001");
    ledger::createNeraca(QDate(2024, 1, 1), QDate(2024, 5, 31));
    const QList<Line> got = lines();
    ASSERT_EQ(got.size(), 18);
    EXPECT_EQ(got[16], (Line{" - MODAL", "    400.001", "(+)", N, "4300", "12"}));
    EXPECT_DOUBLE_EQ(column("amount"), column("amount2"));

    db::execute("update modallist set fixed = -1 where type = '400.001'");
    ledger::createNeraca(QDate(2024, 1, 1), QDate(2024, 5, 31));
    const QList<Line> after = lines();
    ASSERT_EQ(after.size(), 17);
    // PRIVE was never posted in this test, so its amount is 0.
    EXPECT_EQ(after.last(), (Line{" - PRIVE", "    400.002", "(-)", "0", N, "12"}));
}

}  // namespace
