/*
 * Tests document numbering. A number is the kind's symbol, the date as yymmdd, and a counter of at
 * least five digits. The counter is one more than the highest ticketnumber in the kind's table for
 * the same year. createNomorFaktur counts each outlet's own sales but writes them in the style
 * that the active outlet picks. counterOfNumber reads the counter back out of a finished number.
 * The counters come straight from table contents, so nothing is reserved between calls.
 */
#include "core/numbering.h"
#include "fixture.h"
#include "platform/db/database.h"

namespace {

class NumberingTest : public AppFixture {
protected:
    // The two counted tables are created after the fixture's own setup. Their indexes pin the
    // columns the counter is read from: outlet, year and ticket for sales, and year and ticket for
    // transfers.
    void SetUp() override
    {
        AppFixture::SetUp();
        // Counted tables as their subsystems create them: ticketnumber, and
        // tahun with an index that pins the kind and the year.
        db::execute("create table if not exists salesinfo (id INTEGER PRIMARY KEY AUTOINCREMENT, nofaktur TEXT, "
                    "outletid INTEGER, transdate DATE, tahun INTEGER, ticketnumber INTEGER)");
        db::execute("create index if not exists salesinfo_outlet_year_ticket on salesinfo(outletid, tahun, ticketnumber)");
        db::execute("create table if not exists transferin (id INTEGER PRIMARY KEY AUTOINCREMENT, nobukti TEXT, "
                    "transdate DATE, tahun INTEGER, ticketnumber INTEGER)");
        db::execute("create index if not exists transferin_year_ticket on transferin(tahun, ticketnumber)");
    }
    int addOutlet(const QString &name, const QString &symbol)
    {
        // New outlets are stored unmarked (defaultaktif 0), so the fixture's outlet stays active;
        // the new row id is returned.
        return int(db::insert("insert into masteroutlet (mastername, symbol, defaultaktif) values (?, ?, 0)",
                              {name, symbol}));
    }
};

TEST_F(NumberingTest, CountsPerKindAndYear)
{
    // First of the year, then one more than the year's highest; other years don't count.
    EXPECT_EQ(core::createNomorDokumen("transferin", "2/3/2015"), "TM15020300001");
    // The rows get their year in separate updates. Only the 2015 row counts for 2015, so 11 + 1
    // gives 00012; the 2014 row holds 500 and gives 501 for a 2014 date.
    db::execute("insert into transferin (transdate, ticketnumber) values ('2015-01-10', 11), ('2014-12-31', 500)");
    db::execute("update transferin set tahun = 2015 where transdate = '2015-01-10'");
    db::execute("update transferin set tahun = 2014 where transdate = '2014-12-31'");
    EXPECT_EQ(core::createNomorDokumen("transferin", "2/3/2015"), "TM15020300012");
    // The kind name matches in any letter case.
    EXPECT_EQ(core::createNomorDokumen("Transferin", "2/3/2015"), "TM15020300012");
    EXPECT_EQ(core::createNomorDokumen("transferin", "1/1/2014"), "TM14010100501");
    db::execute("insert into transferin (transdate, tahun, ticketnumber) values ('2015-06-01', 2015, 12344)");
    // The highest 2015 counter is now 12344, so the next is 12345 whatever the date within the
    // year.
    EXPECT_EQ(core::createNomorDokumen("transferin", "12/31/2015"), "TM15123112345");
    // A kind whose table doesn't exist yet starts at 1; a kind without a symbol gets XX.
    EXPECT_EQ(core::createNomorDokumen("nosuchkind", "2/3/2015"), "XX15020300001");
    db::execute("update tblsymbol set symbol = NULL where tableid = 'po'");
    // A NULL symbol falls back to XX, but an empty one leaves the number with no prefix at all.
    EXPECT_EQ(core::createNomorDokumen("po", "2/3/2015"), "XX15020300001");
    db::execute("update tblsymbol set symbol = '' where tableid = 'po'");
    EXPECT_EQ(core::createNomorDokumen("po", "2/3/2015"), "15020300001");
    // No text can reach the statement as a table name.
    EXPECT_THROW(core::createNomorDokumen("po; drop table po", "2/3/2015"), db::Error);
}

TEST_F(NumberingTest, LedgerBooksCountTheirOwnLines)
{
    db::execute("insert into mutasiakun (jenis, transdate, tahun, ticketnumber) values ('Kas Besar', '2015-02-03', 2015, 4)");
    // The two ledger books count only their own lines of mutasiakun. The Kas Besar line holding 4
    // gives mutasibesar 5, while mutasibank and mutasiakun still start at 1.
    EXPECT_EQ(core::createNomorDokumen("mutasibesar", "2/3/2015"), "KB15020300005");
    EXPECT_EQ(core::createNomorDokumen("mutasibank", "2/3/2015"), "MB15020300001");
    EXPECT_EQ(core::createNomorDokumen("mutasiakun", "2/3/2015"), "MA15020300001");
}

TEST_F(NumberingTest, SalesInvoicesCountPerOutletInTheActiveStyle)
{
    const int active = int(db::scalar("select id from masteroutlet where defaultaktif = -1").toInt());
    const int other = addOutlet("CABANG", "AB");
    db::execute("update masteroutlet set symbol = 'NV' where id = ?", {active});
    db::execute("insert into salesinfo (outletid, transdate, tahun, ticketnumber) values (?, '2015-02-03', 2015, 7)",
                {active});
    // The active outlet has 7 sales that year, so it gets 8 with its own symbol NV. The other
    // outlet has none and starts at 1 with AB.
    EXPECT_EQ(core::createNomorFaktur(active, "2/3/2015"), "NV15020300008");
    EXPECT_EQ(core::createNomorFaktur(other, "2/3/2015"), "AB15020300001");
    // Changing only the active outlet's pilih flags switches every outlet's invoices to
    // counter/symbol/year.
    db::execute("update masteroutlet set pilih1 = 0, pilih2 = -1 where id = ?", {active});
    EXPECT_EQ(core::createNomorFaktur(other, "2/3/2015"), "00001/AB/2015");
    db::execute("update masteroutlet set defaultaktif = 0");
    // With no outlet marked active there is no style to follow, and the number is empty.
    EXPECT_EQ(core::createNomorFaktur(other, "2/3/2015"), "");
}

TEST_F(NumberingTest, CounterGoesOnPast99999WithMoreDigits)
{
    // The counter does not wrap or stop at 99999: the next one, 100000, simply takes six digits.
    db::execute("insert into transferin (transdate, tahun, ticketnumber) values ('2015-02-03', 2015, 99999)");
    EXPECT_EQ(core::createNomorDokumen("transferin", "2/3/2015"), "TM150203100000");
    db::execute("insert into transferin (transdate, tahun, ticketnumber) values ('2015-02-03', 2015, 100000)");
    EXPECT_EQ(core::createNomorDokumen("transferin", "2/3/2015"), "TM150203100001");
    // Deleting the highest line gives its counter back; nothing was reserved.
    db::execute("delete from transferin where ticketnumber = 100000");
    EXPECT_EQ(core::createNomorDokumen("transferin", "2/3/2015"), "TM150203100000");
    db::execute("insert into salesinfo (outletid, transdate, tahun, ticketnumber) values (1, '2015-02-03', 2015, 99999)");
    EXPECT_EQ(core::nomorFakturText("NV", QDate(2015, 2, 3), core::nextTicketNumber("salesinfo", QDate(2015, 2, 3), 1),
                                    false),
              "100000/NV/2015");
}

TEST_F(NumberingTest, CounterIsReadBackWithAllItsDigits)
{
    // The counter comes back in full, past five digits too. A given symbol is matched in any case
    // ("a1" against "A1"), and a number whose prefix differs from the symbol ("ZZ" against "MA")
    // still gives its counter. Text without a readable counter, such as "MA-X" or "X9", gives 0,
    // while a bare "12345" gives 12345.
    const struct {
        const char *number, *symbol;
        int counter;
    } cases[] = {
        {"MA24050100012", "", 12},          {"MA240501100000", "", 100000},  {"MA240501123456", "MA", 123456},
        {"A124050100012", "A1", 12},        {"a1240501100012", "A1", 100012}, {"24050100007", "", 7},
        {"24050112345678", "", 12345678},   {"MA-X", "", 0},                 {"12345", "", 12345},
        {"X9", "", 0},                      {"ZZ240501100000", "MA", 100000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::counterOfNumber(c.number, c.symbol), c.counter) << c.number << " / " << c.symbol;
}

}  // namespace
