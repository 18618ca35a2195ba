#include "core/settings.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "items/stockbalance.h"

#include <QSqlRecord>

namespace {

struct Row {
    QString date;
    double opening, debit, credit, closing;
    bool operator==(const Row &o) const
    {
        return date == o.date && opening == o.opening && debit == o.debit && credit == o.credit && closing == o.closing;
    }
};

void PrintTo(const Row &r, std::ostream *os)
{
    *os << r.date.toStdString() << " (" << r.opening << ", " << r.debit << ", " << r.credit << ", " << r.closing << ")";
}

class StockBalanceTest : public AppFixture {
protected:
    void TearDown() override
    {
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    qint64 addItem(const QString &category, double qty)
    {
        return db::insert("insert into inventory (itemname, category, qty, unit) values (?, ?, ?, 'PCS')",
                          {QStringLiteral("ITEM%1").arg(++m_n), category, qty});
    }
    void addRow(qint64 item, const QString &date, double opening, double debit, double credit, double closing)
    {
        db::execute("insert into saldoitem (itemid, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir) "
                    "values (?, ?, ?, ?, ?, ?)",
                    {item, date, opening, debit, credit, closing});
    }
    QList<Row> rowsOf(qint64 item)
    {
        QList<Row> out;
        for (const QSqlRecord &r : db::rows("select * from saldoitem where itemid = ? order by transdate", {item}))
            out.append({r.value("transdate").toString(), r.value("saldoawal").toDouble(),
                        r.value("mutasidebit").toDouble(), r.value("mutasicredit").toDouble(),
                        r.value("saldoakhir").toDouble()});
        return out;
    }
    int m_n = 0;
};

TEST_F(StockBalanceTest, PostsToTheMonthRowByTheSide)
{
    ledger::setToday(QDate(2024, 4, 10));
    const qint64 item = addItem("BARANG", 10);
    // The row is found by its month whatever its day.
    addRow(item, "2024-04-05", 10, 0, 0, 10);
    items::updateSaldoItem(4, item, "d");
    EXPECT_EQ(rowsOf(item), (QList<Row>{{"2024-04-05", 10, 4, 0, 14}}));
    items::updateSaldoItem(6, item, "k");
    EXPECT_EQ(rowsOf(item), (QList<Row>{{"2024-04-05", 10, 4, 6, 8}}));
    // Only a lower-case "d" is a receipt.
    for (const QString side : {"D", "x", ""}) items::updateSaldoItem(1, item, side);
    EXPECT_EQ(rowsOf(item), (QList<Row>{{"2024-04-05", 10, 4, 9, 5}}));
    // A month row dated with a time of day, as a date-time value is stored, is
    // still this month's row: no second row is opened.
    const qint64 timed = addItem("BARANG", 10);
    addRow(timed, "2024-04-30T00:00:00", 10, 0, 0, 10);
    items::updateSaldoItem(3, timed, "k");
    // (A server's date column keeps the day only.)
    const QString stored = testsupport::onServer() ? "2024-04-30" : "2024-04-30T00:00:00";
    EXPECT_EQ(rowsOf(timed), (QList<Row>{{stored, 10, 0, 3, 7}}));
}

TEST_F(StockBalanceTest, OpensGapMonthsAtTheStockFoundSinceTheLatestRow)
{
    ledger::setToday(QDate(2024, 4, 10));
    const qint64 item = addItem("BARANG", 40);
    addRow(item, "2024-01-31", 0, 40, 0, 40);
    items::updateSaldoItem(5, item, "k");
    const QList<Row> expected{{"2024-01-31", 0, 40, 0, 40},
                              {"2024-02-29", 40, 0, 0, 40},
                              {"2024-03-31", 40, 0, 0, 40},
                              {"2024-04-30", 40, 0, 5, 35}};
    EXPECT_EQ(rowsOf(item), expected);
    items::updateSaldoItem(2, item, "k");
    EXPECT_EQ(rowsOf(item).last(), (Row{"2024-04-30", 40, 0, 7, 33}));
}

TEST_F(StockBalanceTest, AnItemWithoutRowsStartsAfterTheFirstMonthOfTheBooks)
{
    core::setDBProperty("DBStart", "1/15/2023");
    ledger::setToday(QDate(2023, 3, 10));
    const qint64 item = addItem("BARANG", 12);
    items::updateSaldoItem(3, item, "d");
    EXPECT_EQ(rowsOf(item), (QList<Row>{{"2023-02-28", 12, 0, 0, 12}, {"2023-03-31", 12, 3, 0, 15}}));

    // A zero movement still opens the months.
    const qint64 other = addItem("BARANG", 7);
    items::updateSaldoItem(0, other, "d");
    EXPECT_EQ(rowsOf(other), (QList<Row>{{"2023-02-28", 7, 0, 0, 7}, {"2023-03-31", 7, 0, 0, 7}}));

    // First posting in the month of the books' start: this month alone.
    core::setDBProperty("DBStart", "3/1/2023");
    const qint64 third = addItem("BARANG", 5);
    items::updateSaldoItem(2, third, "k");
    EXPECT_EQ(rowsOf(third), (QList<Row>{{"2023-03-31", 5, 0, 2, 3}}));
}

TEST_F(StockBalanceTest, ServicesAndUnknownItemsGetNoRows)
{
    const qint64 service = addItem("JASA", 3);
    const qint64 lowerCase = addItem("barang", 3);
    items::updateSaldoItem(5, service, "d");
    items::updateSaldoItem(5, lowerCase, "d");
    items::updateSaldoItem(5, 999, "d");
    EXPECT_EQ(db::scalar("select count(*) from saldoitem").toInt(), 0);
    // Rows of the month kept from when the item was goods are left alone too.
    ledger::setToday(QDate(2024, 4, 10));
    for (const qint64 item : {service, lowerCase}) {
        addRow(item, "2024-04-30", 3, 0, 0, 3);
        items::updateSaldoItem(5, item, "k");
        EXPECT_EQ(rowsOf(item), (QList<Row>{{"2024-04-30", 3, 0, 0, 3}}));
    }
}

TEST_F(StockBalanceTest, AMovementIsNeverDroppedWhenNoStartMonthCanBeFound)
{
    ledger::setToday(QDate(2024, 4, 10));
    const QList<Row> thisMonthOnly{{"2024-04-30", 8, 2, 0, 10}};
    // No usable start of the books.
    for (const QString start : {"", "not a date"}) {
        core::setDBProperty("DBStart", start);
        const qint64 item = addItem("BARANG", 8);
        items::updateSaldoItem(2, item, "d");
        EXPECT_EQ(rowsOf(item), thisMonthOnly) << start.toStdString();
    }
    // The start of the books, or the latest row, lies after today (clock set back).
    core::setDBProperty("DBStart", "6/1/2024");
    const qint64 early = addItem("BARANG", 8);
    items::updateSaldoItem(2, early, "d");
    EXPECT_EQ(rowsOf(early), thisMonthOnly);
    const qint64 late = addItem("BARANG", 8);
    addRow(late, "2024-07-31", 8, 0, 0, 8);
    items::updateSaldoItem(2, late, "d");
    EXPECT_EQ(rowsOf(late).first(), thisMonthOnly.first());
    // The opened month is found again by the next posting.
    items::updateSaldoItem(1, late, "k");
    EXPECT_EQ(rowsOf(late).first(), (Row{"2024-04-30", 8, 2, 1, 9}));
}

TEST_F(StockBalanceTest, OpeningStockOpensTheFirstMonthAtZero)
{
    core::setDBProperty("DBStart", "1/1/2023");
    ledger::setToday(QDate(2024, 4, 10));
    const qint64 item = addItem("BARANG", 25);
    items::postOpeningStock(item, 25);
    EXPECT_EQ(rowsOf(item), (QList<Row>{{"2024-04-30", 0, 25, 0, 25}}));
    // The category is compared exactly: only "BARANG" is goods.
    for (const QString category : {"JASA", "barang"}) {
        const qint64 other = addItem(category, 0);
        items::postOpeningStock(other, 4);
        EXPECT_TRUE(rowsOf(other).isEmpty()) << category.toStdString();
    }
    // A month already open takes the quantity as a receipt.
    items::postOpeningStock(item, 5);
    EXPECT_EQ(rowsOf(item), (QList<Row>{{"2024-04-30", 0, 30, 0, 30}}));
}

}  // namespace
