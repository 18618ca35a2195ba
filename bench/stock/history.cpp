// createHistoryItem for one item with 5,000 movements in a year, against the
// plain statements it amounts to (the same inserts and totals, one
// transaction, no work-table lookups).
#include "history.h"

#include "core/session.h"
#include "platform/db/database.h"
#include "stock/history.h"

#include <QElapsedTimer>
#include <QSqlRecord>
#include <cstdio>

void benchHistory()
{
    const int kMovements = 5000;
    const qint64 vendor = db::insert("insert into vendor (vendorcode) values ('SUP1')");
    const qint64 customer = db::insert("insert into customers (custcode) values ('CUS1')");
    const qint64 item = db::insert("insert into inventory (itemname, category, qty, unit) values ('H1', 'BARANG', 0, 'PCS')");
    const qint64 other = db::insert("insert into inventory (itemname, category, qty, unit) values ('H2', 'BARANG', 0, 'PCS')");
    {
        db::Transaction tx;
        const QDate start(2024, 1, 1);
        for (int i = 0; i < kMovements; ++i) {
            const QVariant d = db::date(start.addDays(i % 366));
            switch (i % 3) {
            case 0:
                db::execute("insert into inventoryin (transdate, nobukti, itemid, qty, unit, vendorid) values (?, ?, ?, 1, 'PCS', ?)",
                            {d, QString::number(i), item, vendor});
                break;
            case 1:
                db::execute("insert into inventoryout (transdate, nobukti, itemid, qty, unit, customerid) values (?, ?, ?, 1, 'PCS', ?)",
                            {d, QString::number(i), item, customer});
                break;
            default:
                db::execute("insert into inventorykoreksi (itemid, actiondate, qty, unit, koreksitype, employee) values (?, ?, 1, 'PCS', 'KOREKSI (+)', 'B')",
                            {item, d});
            }
            // Another item's movements, which the build must pass over.
            db::execute("insert into inventoryin (transdate, nobukti, itemid, qty, unit, vendorid) values (?, ?, ?, 1, 'PCS', ?)",
                        {d, QString::number(i), other, vendor});
        }
        tx.commit();
    }
    const QDate first(2024, 1, 1), last(2024, 12, 31);
    stock::createHistoryItem(item, first, last);  // work tables made, caches warm

    const int kRuns = 5;
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < kRuns; ++r) stock::createHistoryItem(item, first, last);
    const double buildMs = double(t.elapsed()) / kRuns;
    const int rows = db::scalar("select count(*) from " + core::workTable("dummyhistoryitem")).toInt();

    // The plain statements: read the source rows, insert each row, total.
    const QString list = core::workTable("dummyhistoryitem");
    t.restart();
    for (int r = 0; r < kRuns; ++r) {
        db::Transaction tx;
        db::execute("delete from " + list);
        const char *sources[] = {
            "select i.transdate, i.nobukti, 'MASUK', i.qty, i.unit, v.vendorcode from inventoryin i, vendor v where v.id = i.vendorid and i.itemid = ? and i.transdate >= ? and i.transdate < ?",
            "select o.transdate, o.nobukti, 'KELUAR', o.qty, o.unit, c.custcode from inventoryout o, customers c where c.id = o.customerid and o.itemid = ? and o.transdate >= ? and o.transdate < ?",
            "select k.actiondate, '', k.koreksitype, k.qty, k.unit, k.employee from inventorykoreksi k where k.itemid = ? and k.actiondate >= ? and k.actiondate < ?"};
        for (const char *s : sources) {
            for (const QSqlRecord &row : db::rows(QLatin1String(s), {item, db::date(first), db::date(last.addDays(1))}))
                db::execute("insert into " + list + " (itemid, transdate, nobukti, type, qty, unit, customersupplier) values (?, ?, ?, ?, ?, ?, ?)",
                            {item, row.value(0), row.value(1), row.value(2), row.value(3), row.value(4), row.value(5)});
        }
        db::scalar("select sum(qty) from " + list + " where type = ?", {QStringLiteral("MASUK")});
        tx.commit();
    }
    const double plainMs = double(t.elapsed()) / kRuns;
    std::printf("createHistoryItem, %d movements of a year (%d listed): %.1f ms per build; plain statements %.1f ms; ratio %.2f\n",
                kMovements, rows, buildMs, plainMs, plainMs > 0 ? buildMs / plainMs : 0.0);
}
