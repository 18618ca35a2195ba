/*
 * Tests the numbering and posting of ledger lines per book. core::createNomorDokumen counts each
 * book kind per year, so a line of 31 December keeps its own year's counter. ledger::postLines
 * must leave exactly the rows of posting line by line, and bootstrapSchema must give an old ledger
 * its year column back. The fixture fixes today at 2024-12-31 and clears it after each test.
 */
#include "core/numbering.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QSqlRecord>

namespace {

class BookNumbersTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ledger::setToday(QDate(2024, 12, 31));
    }
    void TearDown() override
    {
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }

    // Every column of the ledger tables but the ids, row by row.
    static QStringList snapshot()
    {
        QStringList out;
        for (const char *sql : {"select * from mutasiakun order by id", "select * from kasakun order by id"}) {
            for (const QSqlRecord &r : db::rows(QString::fromLatin1(sql))) {
                QStringList fields;
                // Column 0 is taken to be the id and is skipped. NULL is written out so it differs
                // from an empty value.
                for (int i = 1; i < r.count(); ++i)
                    fields << r.fieldName(i) + "=" + (r.isNull(i) ? QStringLiteral("NULL") : r.value(i).toString());
                out << fields.join(' ');
            }
        }
        return out;
    }
};

// Each book's numbering kind, book name and an account posted in that book.
const struct Book {
    const char *kind, *book, *account;
} kBooks[] = {
    {"mutasibesar", "Kas Besar", "100.001"}, {"mutasikecil", "Kas Kecil", "100.002"},
    {"mutasisementara", "Kas Sementara", "100.003"}, {"mutasibank", "Bank", "101.001"},
    {"mutasiakun", "Akun", "103.001"},
};

TEST_F(BookNumbersTest, ALineOf31DecemberCountsInItsOwnYearInEveryBook)
{
    // A line as a document save makes it: number, balance, movement.
    auto post = [](const Book &b, const QString &date) {
        // Number, balance update and movement commit together, as one document save.
        db::Transaction tx;
        const QString number = core::createNomorDokumen(b.kind, date);
        ledger::updateKasAkun(10, b.account, "d", b.book);
        ledger::insertMutasiAkun("x", 10, "d", number, b.account, b.book, date);
        tx.commit();
        return number;
    };
    for (const Book &b : kBooks) {
        SCOPED_TRACE(b.kind);
        const QString symbol = core::documentSymbol(b.kind);
        // The first 2024 line takes 00001 and the first 2025 line has its own 00001. A later 2024
        // line continues at 00002, postLines takes 00003, and so the next 2025 line is 00002.
        EXPECT_EQ(post(b, "12/31/2024"), symbol + "24123100001");
        EXPECT_EQ(post(b, "1/1/2025"), symbol + "25010100001");
        EXPECT_EQ(post(b, "12/31/2024"), symbol + "24123100002");
        ledger::postLines("y", {{b.account, "d", 5}}, b.book, QDate(2024, 12, 31));
        EXPECT_EQ(post(b, "1/1/2025"), symbol + "25010100002");
        // Three lines in 2024 (two saves and one postLines) and two in 2025.
        EXPECT_EQ(db::scalar("select count(*) from mutasiakun where jenis = ? and tahun = 2024", {b.book}).toInt(), 3);
        EXPECT_EQ(db::scalar("select count(*) from mutasiakun where jenis = ? and tahun = 2025", {b.book}).toInt(), 2);
    }
}

TEST_F(BookNumbersTest, PostedLinesMatchLinesPostedOneByOne)
{
    // The general book has passed 99999 this year: numbers grow a digit.
    db::execute("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, jenis, amount) "
                "values (99999, '2024-06-01', 2024, 'MA24060199999', 'Akun', 1)");
    // Includes a zero amount, an account wrapped in spaces and a cash account, all posted under
    // Akun.
    const QList<ledger::PostingLine> lines = {
        {"400.001", "k", 1234.565}, {"103.001", "d", 0}, {" 103.001 ", "d", 1234.565}, {"100.001", "d", 7}};
    QStringList oneByOne, together;
    for (int pass = 0; pass < 2; ++pass) {
        db::Transaction tx;  // rolled back: both passes start from the same rows
        if (pass == 0) {
            for (const auto &l : lines) {
                // One by one: balance, then number, then movement, for each line in order.
                ledger::updateKasAkun(l.amount, l.account, l.side, "Akun");
                const QString number = core::createNomorDokumen("mutasiakun", "12/31/2024");
                ledger::insertMutasiAkun("Transfer ke bank", l.amount, l.side, number, l.account, "Akun",
                                         QDate(2024, 12, 31));
            }
            oneByOne = snapshot();
        } else {
            ledger::postLines("Transfer ke bank", lines, "Akun", QDate(2024, 12, 31));
            together = snapshot();
        }
    }
    // Compared column for column over both tables, ids aside.
    EXPECT_EQ(together, oneByOne);
    // Numbers go on past 99999 with six digits, both in ticketnumber and in nomutasi.
    EXPECT_TRUE(oneByOne.join('\n').contains("ticketnumber=100002")) << oneByOne.join('\n').toStdString();
    EXPECT_TRUE(oneByOne.join('\n').contains("nomutasi=MA241231100002")) << oneByOne.join('\n').toStdString();
}

TEST_F(BookNumbersTest, AnUpgradedLedgerGetsTheYearOfEveryLine)
{
    // A database from before the year column: the column and its index are
    // gone and the newest change step is the one before them.
    db::execute("drop index mutasiakun_book_year_ticket");
    db::execute("alter table mutasiakun drop column tahun");
    db::execute("update schemaversion set version = 9");
    // The rows span year ends and include 1900-01-01, and each has only transdate to give its
    // year.
    db::execute("insert into mutasiakun (ticketnumber, transdate, nomutasi, jenis) values "
                "(7, '2022-12-31', 'KB22123100007', 'Kas Besar'), (3, '2023-01-01', 'KB23010100003', 'Kas Besar'), "
                "(9, '2023-12-31', 'KB23123100009', 'Kas Besar'), (2, '2025-05-05', 'MA25050500002', 'Akun'), "
                "(4, '1900-01-01', 'MA00010100004', 'Akun')");
    // Runs the change steps after 9, which give every row its year from transdate.
    db::bootstrapSchema();
    const auto years = db::rows("select tahun from mutasiakun order by id");
    ASSERT_EQ(years.size(), 5);
    const int expected[] = {2022, 2023, 2023, 2025, 1900};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(years[i].value(0).toInt(), expected[i]) << i;
    // Kas Besar's 2023 tickets are 3 and 9, so 2023 continues at 10, and the 2022 ticket 7 is
    // ignored. Akun's 2025 ticket 2 leads to 3, and the 1900 ticket is ignored.
    EXPECT_EQ(core::createNomorDokumen("mutasibesar", "6/1/2023"), core::documentSymbol("mutasibesar") + "23060100010");
    EXPECT_EQ(core::createNomorDokumen("mutasiakun", "6/1/2025"), core::documentSymbol("mutasiakun") + "25060100003");
    // After the upgrade the stored schema version is the program's.
    EXPECT_EQ(db::scalar("select max(version) from schemaversion").toInt(), db::programSchemaVersion());
}

}  // namespace
