// Item saves and stock movements: 2,000 new goods items with two conversion
// units each, then 20,000 stock movements spread over them and over three
// months of postings.
#include "core/settings.h"
#include "fixture.h"
#include "items/itemstore.h"
#include "items/unitconversion.h"
#include "ledger/ledger.h"
#include "pickers/finditems.h"
#include "platform/db/database.h"
#include "stock/stockbalance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

const int kItems = 2000;
const int kMovements = 20000;

// One line of goods received or issued: balance first, then the stock, the
// group and the search rows, all in one unit of work.
void postMovement(qint64 itemId, const QString &conversion, double qty, const QString &unit, bool in)
{
    db::Transaction tx;
    const double base = items::baseQuantity(conversion, qty, unit);
    stock::updateSaldoItem(base, itemId, in ? QStringLiteral("d") : QStringLiteral("k"));
    db::execute(in ? QStringLiteral("update inventory set qty = qty + ? where id = ?")
                   : QStringLiteral("update inventory set qty = qty - ? where id = ?"),
                {base, itemId});
    items::moveGroupQty(itemId, base, in);
    pickers::updateFindFormItem(itemId);
    tx.commit();
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TempProgram program;
    testsupport::loginAs(1);
    core::setDBProperty("DBStart", "1/1/2024");
    ledger::setToday(QDate(2024, 3, 15));
    const qint64 group = db::insert("insert into inventoryGroupName (itemnamegroup, qty) values ('BENCH', 0)");

    QList<qint64> ids;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kItems; ++i) {
        items::ItemValues v;
        v.itemname = QStringLiteral("BRG%1").arg(i, 5, 10, QChar('0'));
        v.itemdesc = QStringLiteral("Barang %1").arg(i);
        v.category = QStringLiteral("BARANG");
        v.unit = QStringLiteral("PCS");
        v.qty = 100 + i % 50;
        v.cost = 1000 + i;
        v.retail = 1500 + i;
        v.unitconversion = QStringLiteral("PACK:6,BOX:24");
        ids << items::insertItem(v, QStringLiteral("ADMINISTRATOR"));
        if (i % 10 == 0)
            db::execute("insert into inventoryGroupitem (inventorygroupnameid, itemid) values (?, ?)", {group, ids.last()});
    }
    const double itemSeconds = t.nsecsElapsed() / 1e9;

    const char *units[] = {"PCS", "PACK", "BOX"};
    const QDate days[] = {QDate(2024, 3, 20), QDate(2024, 4, 10), QDate(2024, 5, 5)};
    t.restart();
    for (int i = 0; i < kMovements; ++i) {
        if (i % (kMovements / 3 + 1) == 0) ledger::setToday(days[i / (kMovements / 3 + 1)]);
        postMovement(ids[(i * 7) % kItems], QStringLiteral("PACK:6,BOX:24"), 1 + i % 3, QString::fromLatin1(units[i % 3]),
                     i % 2 == 0);
    }
    const double moveSeconds = t.nsecsElapsed() / 1e9;

    std::printf("items saved: %d in %.2f s, %.0f items/s\n", kItems, itemSeconds, kItems / itemSeconds);
    std::printf("stock movements: %d in %.2f s, %.0f movements/s\n", kMovements, moveSeconds, kMovements / moveSeconds);
    std::printf("balance rows: %d, search rows: %d\n", db::scalar("select count(*) from saldoitem").toInt(),
                db::scalar("select count(*) from dummyfindform").toInt());
    ledger::setToday(QDate());
    return 0;
}
