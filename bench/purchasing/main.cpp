// Purchasing figures on an empty database and on a year of a busy shop
// (1 January up to and including the measured day, 31 December): purchases
// saved through the purchase save, payments through the payable payment, and
// the lists "1 Tahun" as their windows load them, each beside the same work
// through SQLite's C API (the same rows, stock and ledger writes in one
// transaction per document, as the saves commit, without the counters' and
// accounts' lookups; the same selects fetched whole).
// NORV_BENCH_PURCHASES_PER_DAY (default 40) and NORV_BENCH_PAYMENTS (default
// 5000) make a run smaller.
#include "../benchsupport.h"
#include "core/numbering.h"
#include "ledger/ledger.h"
#include "pickers/finditems.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"
#include "purchasing/polines.h"
#include "purchasing/purchasestore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <cstdio>

namespace {

const int kVendors = bench::sized(300, 10);
const int kItems = bench::sized(2000, 50);
const int kLines = 8;
const QDate kYearEnd(2025, 12, 31);
// The busy fill's first day: 1 January, or ten days back on a small run.
const QDate kFillFrom = bench::small() ? kYearEnd.addDays(-9) : QDate(2025, 1, 1);

int envNumber(const char *name, int fallback) { return qMax(1, bench::envNumber(name, fallback)); }

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

// The masters' ids as the database gave them.
QList<qint64> g_vendors, g_items;

void addMasters()
{
    db::Transaction tx;
    g_vendors.clear();
    g_items.clear();
    for (int i = 0; i < kVendors; ++i)
        g_vendors << db::insert("insert into vendor (vendorcode, vendorname, status, vendorcredit) values (?, ?, -1, 100000000)",
                    {QStringLiteral("SUP%1").arg(i, 3, 10, QChar('0')), QStringLiteral("Supplier %1").arg(i)});
    for (int i = 0; i < kItems; ++i)
        g_items << db::insert("insert into inventory (itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, "
                    "unitconversion) values (?, ?, 'T', 'G', 'BARANG', 100, 'PCS', ?, ?, 'PACK:6,BOX:24')",
                    {QStringLiteral("BRG%1").arg(i, 5, 10, QChar('0')), QStringLiteral("Barang %1").arg(i), 1000 + i,
                     1500 + i});
    tx.commit();
    pickers::rebuildFindForm(pickers::Rebuild::Automatic, QString());
}

// The n-th purchase: 8 lines, in turn paid in cash, by transfer, or on credit.
purchasing::Purchase purchaseNo(int n, const QDate &date)
{
    // The entry window's lines, written in one go (it is not what is measured).
    db::Transaction tx;
    purchasing::deleteDummyPOItems();
    const QString table = purchasing::poLinesTable();
    static const char *units[] = {"PCS", "PACK", "BOX"};
    for (int l = 0; l < kLines; ++l) {
        const qint64 item = g_items.at((n * kLines + l * 37) % kItems);
        db::execute("insert into " + table + " (itemid, itemname, qty, received, unit, cost, costtotal) "
                    "values (?, 'X', 2, 1, ?, 1000, 2000)",
                    {item, QString::fromLatin1(units[l % 3])});
    }
    tx.commit();
    purchasing::Purchase p;
    p.date = date;
    p.vendorId = g_vendors.at(n % kVendors);
    p.vendorCode = QStringLiteral("SUP%1").arg(n % kVendors, 3, 10, QChar('0'));
    p.outletId = 1;
    p.discount = 100;
    p.shipping = 50;
    switch (n % 3) {
    case 0: p.cash = true; p.cashBox = {"Kas Besar", "100.001"}; p.cashAmount = 5000; break;
    case 1: p.transfer = true; p.bank = {"101.001", date, "BCA", "", "1", 5000}; break;
    default: p.hutang = true;
    }
    return p;
}

// What one purchase save writes, through SQLite's C API (no lookups beyond
// the item's conversion list), in one transaction as the save commits.
struct RawPurchase {
    bench::RawTransaction tx;
    bench::Raw lines{"select itemid, qty, cost, unit from " + purchasing::poLinesTable()};
    bench::Raw conversion{"select unitconversion from inventory where id = ?"};
    bench::Raw poitem{"insert into poitems (transdate, ponumber, itemid, qty, received, unit, cost) values (?, ?, ?, ?, ?, ?, ?)"};
    bench::Raw month{"update saldoitem set mutasidebit = mutasidebit + 2 where itemid = ? and transdate = ?"};
    bench::Raw stock{"update inventory set qty = qty + 2 where id = ?"};
    bench::Raw find{"update dummyfindform set qty = qty + 2 where itemid = ?"};
    bench::Raw head{"insert into po (transdate, ponumber, vendorid, subtotalpurchase, totalpurchase, total, ticketnumber, "
                    "tahun, outletid) values (?, ?, ?, 16000, 15950, 0, ?, ?, 1)"};
    bench::Raw balance{"update kasakun set mutasicredit = mutasicredit + 1 where codeacct = '200.001'"};
    bench::Raw line{"insert into mutasiakun (transdate, nomutasi, keterangan, codeacct, dk, amount, jenis, ticketnumber, "
                    "tahun) values (?, ?, 'X', '200.001', 'k', 1, 'Akun', ?, ?)"};

    void save(int n, const purchasing::Purchase &p)
    {
        const QDate date = p.date;
        const QString number = QStringLiteral("PX%1").arg(n), day = bench::dateText(date);
        const QString monthEnd = bench::dateText(QDate(date.year(), date.month(), 1).addMonths(1).addDays(-1));
        tx.begin.run();
        struct Line {
            qint64 item;
            QVariant qty, cost, unit;
        };
        QList<Line> read;
        lines.run({});
        while (lines.next()) read.append({lines.integer(0), lines.value(1), lines.value(2), lines.value(3)});
        lines.finish();
        for (const Line &l : read) {
            conversion.scalar({l.item});
            poitem.changed({day, number, l.item, l.qty, l.qty, l.unit, l.cost});
            month.changed({l.item, monthEnd});
            stock.changed({l.item});
            find.changed({l.item});
        }
        head.changed({day, number, p.vendorId, 90000 + n, date.year()});
        for (int k = 0; k < 3; ++k) {
            balance.changed({});
            line.changed({day, number, 900000 + n * 3 + k, date.year()});
        }
        tx.commit.run();
    }
};

// Purchases of 8 lines: ms per save, the entry window's lines written untimed before each.
bench::Pair purchases(int count, int offset, const QDate &date)
{
    QElapsedTimer t;
    double engine = 0, plain = 0;
    std::unique_ptr<RawPurchase> raw;  // prepared once the lines' work table exists
    for (int i = 0; i < count; ++i) {
        const purchasing::Purchase p = purchaseNo(offset + i, date);
        if (!raw) raw = std::make_unique<RawPurchase>();
        t.start();
        purchasing::savePurchase(p);
        engine += ms(t);
        const purchasing::Purchase q = purchaseNo(offset + count + i, date);
        t.start();
        raw->save(offset + count + i, q);
        plain += ms(t);
    }
    return {engine / count, plain / count};
}

bench::Pair payments(int count)
{
    const auto open = db::rows("select ponumber, vendorid, totalpurchase - total from po "
                               "where paymentstatus = 0 and ponumber like 'PO%' order by id limit ?",
                               {count});
    if (open.isEmpty()) bench::Program::fail("no open purchase to pay");
    QElapsedTimer t;
    t.start();
    int n = 0;
    for (const QSqlRecord &r : open) {
        purchasing::PayablePayment p;
        p.poNumber = r.value(0).toString();
        p.vendorId = r.value(1).toLongLong();
        p.vendorCode = p.vendorName = QStringLiteral("S");
        p.date = kYearEnd;
        const double amount = std::min(1000.0, r.value(2).toDouble());
        switch (n++ % 3) {
        case 0: p.cash = true; p.cashBox = {"Kas Kecil", "100.002"}; p.cashAmount = amount; break;
        case 1: p.transfer = true; p.bank = {"101.001", kYearEnd, "BCA", "", "1", amount}; break;
        default: p.deposit = true; p.depositAmount = amount;
        }
        purchasing::savePayablePayment(p);
    }
    const double engine = ms(t);
    bench::RawTransaction tx;
    bench::Raw read{"select totalpurchase, total from po where ponumber = ?"};
    bench::Raw paid{"update po set total = total + 1 where ponumber = ?"};
    bench::Raw balance{"update kasakun set mutasidebit = mutasidebit + 1 where codeacct = '200.001'"};
    bench::Raw line{"insert into mutasiakun (transdate, nomutasi, keterangan, codeacct, dk, amount, jenis, ticketnumber, "
                    "tahun) values (?, 'X', 'X', '200.001', 'd', 1, 'Akun', ?, 2025)"};
    bench::Raw payment{"insert into payment (transdate, nobukti, ponumber, total, ticketnumber, tahun, cash, transfer, "
                       "dp) values (?, 'X', ?, 1, ?, 2025, 1, 0, 0)"};
    const QString day = bench::dateText(kYearEnd);
    t.start();
    int k = 0;
    for (const QSqlRecord &r : open) {
        const QString po = r.value(0).toString();
        tx.begin.run();
        read.scalar({po});
        paid.changed({po});
        for (int j = 0; j < 2; ++j) {
            balance.changed({});
            line.changed({day, 2000000 + k * 2 + j});
        }
        payment.changed({day, po, 90000 + k++});
        tx.commit.run();
    }
    return {engine / open.size(), ms(t) / open.size()};
}

// A list window's "1 Tahun" against its statement fetched whole.
bench::Pair list(const char *window, const char *entry, const QString &sql, const QVariantList &params)
{
    // The window opens on its month; the figure is the change to "1 Tahun".
    ui::openRegisteredEntry(QLatin1String(entry));
    QWidget *w = ui::loaded(QLatin1String(window));
    QElapsedTimer t;
    t.start();
    w->findChild<QAbstractButton *>(QStringLiteral("Option6"))->setChecked(true);
    const double engine = ms(t);
    bench::Raw q(sql);
    t.start();
    q.run(params);
    int rows = 0;
    while (q.next()) ++rows;
    q.finish();
    const double plain = ms(t);
    std::printf("  %s \"1 Tahun\": %d rows\n", window, rows);
    ui::unload(QLatin1String(window));
    return {engine, plain};
}

bench::Figures measure(const bench::Place &place, bool busy)
{
    bench::Program program(place, busy ? "busy" : "empty");
    testsupport::loginAs(1);
    ledger::setToday(kYearEnd);
    addMasters();
    const int perDay = envNumber("NORV_BENCH_PURCHASES_PER_DAY", bench::sized(40, 1));
    if (busy) {
        QElapsedTimer t;
        t.start();
        int n = 0;
        for (QDate d = kFillFrom; d <= kYearEnd; d = d.addDays(1))
            for (int i = 0; i < perDay; ++i) purchasing::savePurchase(purchaseNo(n++, d));
        std::printf("  busy year saved through the purchase save: %d purchases of %d lines in %.1f s\n", n, kLines,
                    ms(t) / 1000);
        bench::reopen();
    }
    bench::Figures out;
    out.append({QStringLiteral("purchase of 8 lines"), purchases(bench::sized(200, 5), 1000000, kYearEnd)});
    out.append({QStringLiteral("payable payment (cash, transfer, deposit)"),
                payments(busy ? envNumber("NORV_BENCH_PAYMENTS", bench::sized(5000, 5)) : bench::sized(150, 5))});
    const QVariantList from{bench::dateText(kYearEnd.addDays(-360))};
    out.append({QStringLiteral("po \"1 Tahun\""),
                list("po", "potabelshort",
                     "select po.*, vendor.vendorcode, vendor.vendorname from po, vendor where po.vendorid = vendor.id "
                     "and po.transdate >= ? order by po.id desc",
                     from)});
    // The window also sums the year; the raw side runs that sum too.
    bench::Pair detail = list("PoDetail", "potabeldetailshort",
                              "select po.transdate, po.ponumber, vendor.vendorcode, inventory.itemname, poitems.qty, "
                              "poitems.cost from po, vendor, masteroutlet, inventory, poitems where po.vendorid = "
                              "vendor.id and po.ponumber = poitems.ponumber and poitems.itemid = inventory.id and "
                              "po.outletid = masteroutlet.id and po.transdate >= ? order by po.transdate desc, "
                              "poitems.id desc",
                              from);
    {
        bench::Raw total("select sum(poitems.qty * poitems.cost) from po, masteroutlet, poitems where po.ponumber = "
                         "poitems.ponumber and po.outletid = masteroutlet.id and po.transdate >= ?");
        QElapsedTimer t;
        t.start();
        total.scalar(from);
        detail.plain += ms(t);
    }
    out.append({QStringLiteral("PoDetail \"1 Tahun\" with its total"), detail});
    out.append({QStringLiteral("historyAP \"1 Tahun\""),
                list("historyAP", "historyapshort",
                     "select payment.*, po.totalpurchase, vendor.vendorcode from payment, po, vendor where po.vendorid "
                     "= vendor.id and po.ponumber = payment.ponumber and payment.transdate > ? order by payment.id desc",
                     from)});
    ui::unloadAll();
    ledger::setToday(QDate());
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::guarded([] { bench::runEverywhere("purchasing", measure); });
}
