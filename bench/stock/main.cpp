// Stock figures: one function per measurement, each on a database of its own.
// So far: the full rebuild of the item search list for 20,000 goods items
// with two conversion units each, against plain inserts of the same rows in
// one transaction, on an empty database and on a busy one.
#include "documents.h"
#include "history.h"
#include "fixture.h"
#include "pickers/finditems.h"
#include "platform/db/database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

const int kItems = 20000;

void addItems()
{
    db::Transaction tx;
    for (int i = 0; i < kItems; ++i)
        db::execute("insert into inventory (itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, costx, "
                    "retailx, unitconversion) values (?, ?, 'T', 'G', 'BARANG', ?, 'PCS', ?, ?, ?, ?, 'PACK:6,BOX:24')",
                    {QStringLiteral("BRG%1").arg(i, 5, 10, QChar('0')), QStringLiteral("Barang %1").arg(i),
                     100 + i % 50, 1000 + i, 1500 + i, 900 + i, 1400 + i});
    tx.commit();
}

// A shop that has worked a while: a full list and a year of other rows.
void makeBusy()
{
    pickers::rebuildFindForm(pickers::Rebuild::Automatic, QString());
    db::Transaction tx;
    for (int i = 0; i < 100000; ++i) {
        db::execute("insert into saldoitem (itemid, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir) "
                    "values (?, ?, 0, 1, 0, 1)",
                    {1 + i % kItems, db::date(QDate(2024, 1 + i % 12, 28))});
        db::execute("insert into inventoryin (transdate, nobukti, itemid, qty, unit, ticketnumber, tahun) "
                    "values (?, ?, ?, 1, 'PCS', ?, 2024)",
                    {db::date(QDate(2024, 1 + i % 12, 1 + i % 28)), QStringLiteral("IN%1").arg(i / 10),
                     1 + i % kItems, i / 10});
    }
    tx.commit();
}

// The rows the rebuild writes, by single inserts in one transaction.
double plainInserts()
{
    const auto items = db::rows("select id, itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, "
                                "costx, retailx from inventory order by itemname, id");
    QElapsedTimer t;
    t.start();
    db::Transaction tx;
    db::execute("delete from dummyfindform");
    int nomor = 0;
    const double factors[3] = {1, 6, 24};
    const char *units[3] = {nullptr, "PACK", "BOX"};
    for (const QSqlRecord &r : items) {
        for (int u = 0; u < 3; ++u) {
            const double f = factors[u];
            db::execute("insert into dummyfindform (itemid, itemname, itemdesc, type, jenis, category, qty, unit, "
                        "cost, retail, costx, retailx, nomor) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {r.value("id"), r.value("itemname"), r.value("itemdesc"), r.value("type"), r.value("jenis"),
                         r.value("category"), std::floor(r.value("qty").toDouble() / f),
                         units[u] ? QVariant(QString::fromLatin1(units[u])) : r.value("unit"),
                         r.value("cost").toDouble() * f, r.value("retail").toDouble() * f,
                         r.value("costx").toDouble() * f, r.value("retailx").toDouble() * f, ++nomor});
        }
    }
    tx.commit();
    return t.nsecsElapsed() / 1e9;
}

double rebuild()
{
    QElapsedTimer t;
    t.start();
    pickers::rebuildFindForm(pickers::Rebuild::Automatic, QString());
    return t.nsecsElapsed() / 1e9;
}

void measureSearchListRebuild(bool busy)
{
    testsupport::TempProgram program;
    testsupport::loginAs(1);
    addItems();
    if (busy) makeBusy();
    else db::execute("delete from dummyfindform");
    const double r = rebuild();
    const int rows = db::scalar("select count(*) from dummyfindform").toInt();
    if (!busy) db::execute("delete from dummyfindform");
    const double p = plainInserts();
    std::printf("search list rebuild, %s database: %d rows in %.2f s, %.0f rows/s; plain inserts %.2f s, %.0f rows/s; "
                "ratio %.2f\n",
                busy ? "busy" : "empty", rows, r, rows / r, p, rows / p, r / p);
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    measureSearchListRebuild(false);
    measureSearchListRebuild(true);
    {
        testsupport::TempProgram program;
        testsupport::loginAs(1);
        benchHistory();
    }
    benchDocuments();
    return 0;
}
