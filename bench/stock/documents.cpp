// 20,000 goods items with two conversion units each; 2,000 goods-in and 2,000
// goods-out documents of 10 lines saved as the window saves them, against the
// statements the save runs written through SQLite's C API, one transaction
// per document; on an empty database and on a busy one (documents from
// 1 January up to and including the measured day).
#include "documents.h"

#include "core/session.h"
#include "core/settings.h"
#include "ledger/ledger.h"
#include "items/finditems.h"
#include "stock/stockdocs.h"

namespace {

// Items and documents come from bench::sized; itemOf, fillLines and the busy fill all index items
// modulo kItems, so any item count shown works.
const int kItems = bench::sized(20000, 200);
const int kDocs = bench::sized(2000, 10);
const int kBusyDocs = bench::sized(20000, 200);
const int kLines = 10;
const char *const kUnits[] = {"PCS", "PACK", "BOX"};
const QDate kDay(2026, 3, 20);
const QDate kMonth(2026, 3, 1);

// The ids the database gave.
QList<qint64> g_items;
qint64 g_vendor = 0, g_customer = 0;

qint64 itemOf(int doc, int l) { return g_items.at((doc * 37 + l * 1009) % kItems); }

// Writes the document's lines into the work table the window save reads, starting from an empty
// table. Units cycle PCS, PACK, BOX with quantities 1, 2, 3, so the raw side can derive each
// line's base quantity from its index alone.
void fillLines(int doc)
{
    const QString table = core::workTable(QStringLiteral("dummyinoutitem"));
    db::execute("delete from " + table);
    for (int l = 0; l < kLines; ++l) {
        const qint64 item = itemOf(doc, l);
        db::execute("insert into " + table +
                        " (itemid, itemname, qty, unit, cost, costtotal) values (?, ?, ?, ?, 1000, 1000)",
                    {item, QStringLiteral("BRG%1").arg(item), 1 + l % 3, QString::fromLatin1(kUnits[l % 3])});
    }
}

// The statements the document save runs, each prepared once: the right, the
// quantities checked, the number drawn with its symbol, each line's item, row, month,
// stock, group and search rows, the two ledger lines with their roles,
// balances and numbers, and the log line.
struct RawDocument {
    // The direction picks the document table and whether the partner columns are the vendor's or
    // the customer's. The same work table the window uses is read, so both sides see one
    // document's lines.
    explicit RawDocument(bool in)
        : in(in), table(in ? QStringLiteral("inventoryin") : QStringLiteral("inventoryout")),
          lineTable(core::workTable(QStringLiteral("dummyinoutitem"))),
          quantities("select qty from " + lineTable + " order by id"),
          lines("select itemid, itemname, qty, unit from " + lineTable + " order by id"),
          ticket(core::lastTicketStatement(table, "tahun = ?")),
          line("insert into " + table + " (transdate, nobukti, itemid, qty, unit, " +
               (in ? "vendorid" : "customerid") + ", notes, empname, ticketnumber, tahun, " +
               (in ? "vendornamez" : "custnamez") + ") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          move(in)
    {
    }
    bool in;
    QString table, lineTable;
    // Each statement is prepared once here and reused for every document of one direction.
    bench::RawTransaction tx;
    bench::Raw quantities, lines, ticket, line;
    bench::RawItemMove move;
    bench::RawPosting ledger;
    bench::Raw item{"select cost, unitconversion from inventory where id = ?"};
    bench::Raw right{"select 1 from employee where id = ? and manageinoutinventory <> 0 and aktif <> 0"};
    bench::Raw log{"INSERT INTO Log (empcode, transdate, timez, notes) VALUES (coalesce((select empname from employee "
                   "where empname = ? limit 1), ''), ?, ?, ?)"};

    // Every row is read and the statement finished, so it can be run again for the next document.
    void read(bench::Raw &q, const QVariantList &values)
    {
        q.run(values);
        while (q.next()) q.readRow();
        q.finish();
    }

    // Mirrors the save's statements in order inside one transaction. The new ticket is the year's
    // last plus one, and the number pads it to five digits: ticket 7 gives PL00007.
    void save(int doc)
    {
        const QString day = bench::dateText(kDay);
        tx.begin.run();
        right.scalar({1});
        read(quantities, {});
        const int t = ticket.scalar({kDay.year()}).toInt() + 1;
        ledger.symbol.scalar({table});
        ledger.symbol.scalar({table});
        const QString number = QStringLiteral("PL%1").arg(t, 5, 10, QChar('0'));
        read(lines, {});
        double amount = 0;
        for (int l = 0; l < kLines; ++l) {
            const qint64 id = itemOf(doc, l);
            const double qty = 1 + l % 3, base = qty * (l % 3 == 0 ? 1 : l % 3 == 1 ? 6 : 12);
            read(item, {id});
            amount += 1000 * base;
            line.changed({day, number, id, qty, QString::fromLatin1(kUnits[l % 3]), in ? g_vendor : g_customer,
                          QVariant(), "B", t, kDay.year(), "Partner"});
            move.run(id, base, kDay, {{"PCS", 1}, {"PACK", 6}, {"BOX", 12}});
        }
        // Capital against stock: credit and debit for goods in, the other way out.
        const double change = in ? amount : -amount;
        // For goods out, change is the negative amount (-148,000), and the debit flags swap
        // between the two accounts.
        ledger.post("Modal", "400.001", !in, amount, change, "Akun", "mutasiakun", kDay);
        ledger.post("Persediaan Barang", "103.001", in, amount, change, "Akun", "mutasiakun", kDay);
        log.changed({"B", day, "1:00:00 PM", number});
        tx.commit.run();
    }
};

// Returns the mean milliseconds per document for the window save and for the raw save. Goods in
// runs first, then goods out. Refilling the lines stays outside both timings. Each raw save runs
// right after the window save of the same lines.
bench::Pair measure()
{
    QElapsedTimer t;
    qint64 engine = 0, plain = 0;
    for (const bool in : {true, false}) {
        std::unique_ptr<RawDocument> raw;
        for (int d = 0; d < kDocs; ++d) {
            fillLines(d);
            t.start();
            stock::saveInOut({in, in ? g_vendor : g_customer, QStringLiteral("P1"), QStringLiteral("Partner"), QString(),
                              QStringLiteral("B"), kDay});
            engine += t.nsecsElapsed();
            // The raw document is built once per direction, after that direction's first window
            // save.
            if (!raw) raw = std::make_unique<RawDocument>(in);
            t.start();
            raw->save(d);
            plain += t.nsecsElapsed();
        }
    }
    // Both directions are summed, so the divisor is 2 × kDocs, which is 4,000 saves at full size.
    return {engine / 1e6 / (2 * kDocs), plain / 1e6 / (2 * kDocs)};
}

}  // namespace

// Sets up a program, a logged-in user, a start date and today as the measured day, plus the items,
// and optionally a busy history. It then measures and returns the pair.
bench::Pair benchDocuments(const bench::Place &place, bool busy)
{
    bench::Program program(place, busy ? "documents-busy" : "documents-empty");
    testsupport::loginAs(1);
    core::setDBProperty("DBStart", "1/1/2026");
    ledger::setToday(kDay);
    // The vendor and customer use code P1 and name Partner, the same partner the window save and
    // the raw save are given.
    g_vendor = db::insert("insert into vendor (vendorcode, vendorname) values ('P1', 'Partner')");
    g_customer = db::insert("insert into customers (custcode, custname) values ('P1', 'Partner')");
    g_items.clear();
    {
        db::Transaction tx;
        const qint64 group = db::insert("insert into inventoryGroupName (itemnamegroup, qty) values ('G', 0)");
        for (int i = 1; i <= kItems; ++i) {
            // Each item's unit conversion PACK:6,BOX:12 matches the factors the raw save's stock
            // move and base quantities use.
            const qint64 id = db::insert("insert into inventory (itemname, itemdesc, category, unit, qty, cost, retail, "
                                         "unitconversion) values (?, ?, 'BARANG', 'PCS', 1000, 1000, 1500, 'PACK:6,BOX:12')",
                                         {QStringLiteral("BRG%1").arg(i), QStringLiteral("Barang %1").arg(i)});
            g_items << id;
            db::execute("insert into saldoitem (itemid, transdate, saldoawal, saldoakhir) values (?, ?, 1000, 1000)",
                        {id, db::date(QDate(2026, 3, 31))});
            items::insertFindFormItem(QString::number(id));
            // Every tenth item joins the single group, so group rows exist for some document lines
            // but not others.
            if (i % 10 == 0)
                db::execute("insert into inventoryGroupitem (inventorygroupnameid, itemid) values (?, ?)", {group, id});
        }
        tx.commit();
    }
    // The busy history spreads 20,000 documents over the 79 days from 1 January to 20 March:
    // offset d × 79 / 20000, so d = 19999 falls on 20 March. Each gets rows in both document
    // tables, a ledger line and a log line.
    if (busy) {
        // Documents in every table touched, from 1 January up to and including the measured day.
        const int days = int(QDate(2026, 1, 1).daysTo(kDay)) + 1;
        db::Transaction tx;
        for (int d = 0; d < kBusyDocs; ++d) {
            const QDate day = QDate(2026, 1, 1).addDays(qint64(d) * days / kBusyDocs);
            for (const char *t : {"inventoryin", "inventoryout"})
                db::execute(QStringLiteral("insert into %1 (transdate, nobukti, itemid, qty, unit, notes, empname, "
                                           "ticketnumber, tahun) values (?, ?, ?, 1, 'PCS', '', 'B', ?, 2026)")
                                .arg(QLatin1String(t)),
                            {db::date(day), QStringLiteral("OLD%1").arg(d), g_items.at(d % kItems), d + 1});
            db::execute("insert into mutasiakun (ticketnumber, transdate, nomutasi, codeacct, dk, amount, jenis) "
                        "values (?, ?, ?, '103.001', 'd', 1, 'Akun')",
                        {d + 1, db::date(day), QString::number(d)});
            db::execute("insert into Log (empcode, transdate, notes) values ('B', ?, 'old')", {db::date(day)});
        }
        tx.commit();
        bench::reopen();
    }
    const bench::Pair p = measure();
    // Clears the fixed today set before the run, so later work sees no forced date.
    ledger::setToday(QDate());
    return p;
}
