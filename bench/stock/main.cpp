// Stock figures: one function per measurement, each on a database of its own,
// empty and busy: the full rebuild of the item search list for 20,000 goods
// items with two conversion units each, against inserts of the same rows
// through SQLite's C API in one transaction; the movement history of one
// item; goods-in and goods-out documents.
#include "documents.h"
#include "history.h"
#include "items/finditems.h"

#include <QApplication>

namespace {

// Must be set before addItems, and makeBusy wraps its indexes around it.
const int kItems = bench::sized(20000, 200);

// Item ids in insertion order; addItems refills it and makeBusy reads it, so addItems must run
// first on each database.
QList<qint64> g_items;

// Inserts kItems goods items in one transaction, each with PACK (6) and BOX (24) as conversion
// units. For example i = 7 gives "BRG00007", qty 107, cost 1007, retail 1507, costx 907, retailx
// 1407.
void addItems()
{
    db::Transaction tx;
    // Each measurement has a database of its own, so ids from the previous one must not stay.
    g_items.clear();
    for (int i = 0; i < kItems; ++i)
        g_items << db::insert("insert into inventory (itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, costx, "
                    "retailx, unitconversion) values (?, ?, 'T', 'G', 'BARANG', ?, 'PCS', ?, ?, ?, ?, 'PACK:6,BOX:24')",
                    {QStringLiteral("BRG%1").arg(i, 5, 10, QChar('0')), QStringLiteral("Barang %1").arg(i),
                     100 + i % 50, 1000 + i, 1500 + i, 900 + i, 1400 + i});
    tx.commit();
}

// A shop that has worked a while: a full list and a year of other rows.
void makeBusy()
{
    // The list is filled first, so the busy rebuild replaces a full list.
    items::rebuildFindForm(items::Rebuild::Automatic, QString());
    db::Transaction tx;
    const int rows = bench::sized(100000, 1000);
    const int days = bench::busyDays();
    for (int i = 0; i < rows; ++i) {
        // Day 28 exists in every month, so the date is always valid. The month cycles from January
        // to the posting month; with a June posting day, i = 7 gives 28 February.
        db::execute("insert into saldoitem (itemid, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir) "
                    "values (?, ?, 0, 1, 0, 1)",
                    {g_items.at(i % kItems), db::date(QDate(bench::kYear, 1 + i % bench::kPostingDay.month(), 28))});
        // Ten consecutive rows share a document number and ticket, for example rows 20 to 29 share
        // "IN2", while their items differ by i modulo kItems.
        db::execute("insert into inventoryin (transdate, nobukti, itemid, qty, unit, ticketnumber, tahun) "
                    "values (?, ?, ?, 1, 'PCS', ?, 2024)",
                    {db::date(QDate(bench::kYear, 1, 1).addDays(i % days)), QStringLiteral("IN%1").arg(i / 10),
                     g_items.at(i % kItems), i / 10});
    }
    tx.commit();
}

// The rows the rebuild writes, by single inserts in one transaction.
double plainInserts()
{
    // Items are read before the clock starts, so only the wipe and the inserts are timed; nomor
    // numbers the rows in itemname, then id, order.
    const auto items = db::rows("select id, itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, "
                                "costx, retailx from inventory order by itemname, id");
    bench::RawTransaction tx;
    bench::Raw wipe("delete from dummyfindform");
    bench::Raw insert("insert into dummyfindform (itemid, itemname, itemdesc, type, jenis, category, qty, unit, "
                      "cost, retail, costx, retailx, nomor) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QElapsedTimer t;
    t.start();
    tx.begin.run();
    wipe.changed({});
    int nomor = 0;
    // One row per unit: the item's own unit with factor 1, PACK with 6 and BOX with 24, as
    // addItems gives every item. With qty 107 and cost 1007, the PACK row has qty 17 and cost
    // 6042, and the BOX row has qty 4 and cost 24168.
    const double factors[3] = {1, 6, 24};
    const char *units[3] = {nullptr, "PACK", "BOX"};
    for (const QSqlRecord &r : items) {
        for (int u = 0; u < 3; ++u) {
            const double f = factors[u];
            // nomor is incremented first, so numbering starts at 1 and ends at three times the
            // item count.
            insert.changed({r.value("id"), r.value("itemname"), r.value("itemdesc"), r.value("type"), r.value("jenis"),
                         r.value("category"), std::floor(r.value("qty").toDouble() / f),
                         units[u] ? QVariant(QString::fromLatin1(units[u])) : r.value("unit"),
                         r.value("cost").toDouble() * f, r.value("retail").toDouble() * f,
                            r.value("costx").toDouble() * f, r.value("retailx").toDouble() * f, ++nomor});
        }
    }
    tx.commit.run();
    // Seconds; the caller turns them into milliseconds.
    return t.nsecsElapsed() / 1e9;
}

// Times one rebuild of the list, in seconds.
double rebuild()
{
    QElapsedTimer t;
    t.start();
    items::rebuildFindForm(items::Rebuild::Automatic, QString());
    return t.nsecsElapsed() / 1e9;
}

// The busy case rebuilds over the full list makeBusy left, while the empty case clears it first.
// The count is taken between the rebuild and the raw inserts.
bench::Pair measureSearchListRebuild(const bench::Place &place, bool busy)
{
    bench::Program program(place, busy ? "rebuild-busy" : "rebuild-empty");
    testsupport::loginAs(1);
    addItems();
    if (busy) {
        makeBusy();
        bench::reopen();
    } else db::execute("delete from dummyfindform");
    const double r = rebuild();
    const int rows = db::scalar("select count(*) from dummyfindform").toInt();
    // The empty case clears the list again, so the raw run's own delete starts from the same empty
    // list the rebuild had.
    if (!busy) db::execute("delete from dummyfindform");
    const double p = plainInserts();
    std::printf("  search list rebuild: %d rows\n", rows);
    // Seconds times 1e3 give milliseconds, rebuild first.
    return {r * 1e3, p * 1e3};
}

// Each of the three functions opens its own program for the place under its own name, so no figure
// runs on another's data.
bench::Figures measure(const bench::Place &place, bool busy)
{
    return {{QStringLiteral("search list rebuild (whole)"), measureSearchListRebuild(place, busy)},
            {QStringLiteral("history of one item (one build)"), benchHistory(place, busy)},
            {QStringLiteral("goods in/out document of 10 lines"), benchDocuments(place, busy)}};
}

}  // namespace

int main(int argc, char **argv)
{
    // Lets the widgets exist without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::guarded([] { bench::runEverywhere("stock", measure); });
}
