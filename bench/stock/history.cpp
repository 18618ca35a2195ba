// createHistoryItem for one item with 5,000 movements in a year (none on the
// empty database), against the same statements through SQLite's C API (the
// same reads, inserts and totals, one transaction, no work-table lookups).
#include "history.h"

#include "core/session.h"
#include "stock/history.h"

// Builds a fresh program for the place, seeds the movements, warms up once, and then times two
// things over the same number of runs: createHistoryItem, and a raw sequence of the same reads,
// inserts and total. Returns both as milliseconds per run, build first.
bench::Pair benchHistory(const bench::Place &place, bool busy)
{
    bench::Program program(place, busy ? "history-busy" : "history-empty");
    testsupport::loginAs(1);
    // The empty case seeds nothing, so both timings measure only the fixed cost on empty tables.
    const int movements = busy ? bench::sized(5000, 100) : 0;
    const qint64 vendor = db::insert("insert into vendor (vendorcode) values ('SUP1')");
    const qint64 customer = db::insert("insert into customers (custcode) values ('CUS1')");
    const qint64 item = db::insert("insert into inventory (itemname, category, qty, unit) values ('H1', 'BARANG', 0, 'PCS')");
    const qint64 other = db::insert("insert into inventory (itemname, category, qty, unit) values ('H2', 'BARANG', 0, 'PCS')");
    // The raw range below uses last plus one day as an exclusive bound, so the posting day's rows
    // fall inside it.
    const QDate first(bench::kYear, 1, 1), last = bench::kPostingDay;
    {
        // Spread from 1 January up to and including the measured day.
        const int days = bench::busyDays();
        // All seeding rows go in under one transaction, committed once after the loop.
        db::Transaction tx;
        for (int i = 0; i < movements; ++i) {
            // Days wrap modulo busyDays; if that were 100, movement 250 would land on day 50, 20
            // February.
            const QVariant d = db::date(first.addDays(i % days));
            // Rotates in, out and correction: 5,000 movements give 1,667 ins, 1,667 outs and 1,666
            // corrections for the item.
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
    // Only the busy case reopens, after its seeding; the empty case has nothing new to close over.
    if (busy) bench::reopen();
    stock::createHistoryItem(item, first, last);  // work tables made, caches warm

    // Both timed loops use this count, so their per-run averages can be compared.
    const int runs = bench::sized(5, 2);
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < runs; ++r) stock::createHistoryItem(item, first, last);
    // Nanoseconds divided by 1e6 give milliseconds, then by runs: 500 ms over 5 runs is 100 ms per
    // build.
    const double buildMs = t.nsecsElapsed() / 1e6 / runs;
    const QString list = core::workTable("dummyhistoryitem");
    // Counted after the last timed build, so this is what one build lists; it is only printed.
    const int rows = db::scalar("select count(*) from " + list).toInt();

    // The raw statements: read the source rows, insert each row, total.
    bench::RawTransaction tx;
    // Every raw run starts from an empty list, as a rebuild would.
    bench::Raw wipe("delete from " + list);
    // Each select returns date, number, type, quantity, unit and partner in the order of insert's
    // columns after itemid. Corrections give an empty number, their correction type as the type
    // and the employee as the partner.
    bench::Raw sources[] = {
        bench::Raw("select i.transdate, i.nobukti, 'MASUK', i.qty, i.unit, v.vendorcode from inventoryin i, vendor v "
                   "where v.id = i.vendorid and i.itemid = ? and i.transdate >= ? and i.transdate < ?"),
        bench::Raw("select o.transdate, o.nobukti, 'KELUAR', o.qty, o.unit, c.custcode from inventoryout o, customers c "
                   "where c.id = o.customerid and o.itemid = ? and o.transdate >= ? and o.transdate < ?"),
        bench::Raw("select k.actiondate, '', k.koreksitype, k.qty, k.unit, k.employee from inventorykoreksi k "
                   "where k.itemid = ? and k.actiondate >= ? and k.actiondate < ?")};
    bench::Raw insert("insert into " + list +
                      " (itemid, transdate, nobukti, type, qty, unit, customersupplier) values (?, ?, ?, ?, ?, ?, ?)");
    bench::Raw total("select sum(qty) from " + list + " where type = ?");
    // With >= and < in the selects, this binds the item and covers 1 January through the posting
    // day.
    const QVariantList range{item, bench::dateText(first), bench::dateText(last.addDays(1))};
    t.start();
    for (int r = 0; r < runs; ++r) {
        tx.begin.run();
        wipe.changed({});
        for (bench::Raw &s : sources) {
            // Each source is read in full and finished before its rows are inserted, so no select
            // stays open while the list is written.
            QList<QVariantList> read;
            s.run(range);
            while (s.next()) read.append({item, s.value(0), s.value(1), s.value(2), s.value(3), s.value(4), s.value(5)});
            s.finish();
            for (const QVariantList &row : read) insert.changed(row);
        }
        // Only MASUK is totalled and the result is thrown away; the statement is there for its
        // cost.
        total.scalar({QStringLiteral("MASUK")});
        tx.commit.run();
    }
    const double plainMs = t.nsecsElapsed() / 1e6 / runs;
    std::printf("  createHistoryItem: %d movements, %d listed\n", movements, rows);
    return {buildMs, plainMs};
}
