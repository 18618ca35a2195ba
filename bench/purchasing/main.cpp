// Purchasing figures on an empty database and on a year of a busy shop:
// purchases saved through the purchase save, payments through the payable
// payment, and the lists "1 Tahun" as their windows load them, each beside
// the plain statements it amounts to (the same rows, stock and ledger writes
// in one transaction per document, as the saves commit; the same selects
// and sums fetched whole).
// NORV_BENCH_PURCHASES_PER_DAY (default 40) and NORV_BENCH_PAYMENTS (default
// 5000) make a run smaller.
#include "fixture.h"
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

const int kVendors = 300;
const int kItems = 2000;
const int kLines = 8;
const QDate kYearEnd(2025, 12, 31);

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariable(name).toInt(&ok);
    return ok && v > 0 ? v : fallback;
}

double seconds(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e9; }

void addMasters()
{
    db::Transaction tx;
    for (int i = 0; i < kVendors; ++i)
        db::execute("insert into vendor (vendorcode, vendorname, status, vendorcredit) values (?, ?, -1, 100000000)",
                    {QStringLiteral("SUP%1").arg(i, 3, 10, QChar('0')), QStringLiteral("Supplier %1").arg(i)});
    for (int i = 0; i < kItems; ++i)
        db::execute("insert into inventory (itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, "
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
        const int item = 1 + (n * kLines + l * 37) % kItems;
        db::execute("insert into " + table + " (itemid, itemname, qty, received, unit, cost, costtotal) "
                    "values (?, 'X', 2, 1, ?, 1000, 2000)",
                    {item, QString::fromLatin1(units[l % 3])});
    }
    tx.commit();
    purchasing::Purchase p;
    p.date = date;
    p.vendorId = 1 + n % kVendors;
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

// What one purchase save writes, as plain statements (no lookups beyond the
// item's conversion list).
void plainPurchase(int n, const QDate &date)
{
    const purchasing::Purchase p = purchaseNo(n, date);
    const QString number = QStringLiteral("PX%1").arg(n);
    for (const QSqlRecord &l : db::rows("select itemid, qty, cost, unit from " + purchasing::poLinesTable())) {
        const qint64 item = l.value(0).toLongLong();
        db::scalar("select unitconversion from inventory where id = ?", {item});
        db::execute("insert into poitems (transdate, ponumber, itemid, qty, received, unit, cost) values (?, ?, ?, ?, ?, ?, ?)",
                    {db::date(date), number, item, l.value(1), l.value(1), l.value(3), l.value(2)});
        db::execute("update saldoitem set mutasidebit = mutasidebit + 2 where itemid = ? and transdate = ?",
                    {item, db::date(QDate(date.year(), date.month(), 1).addMonths(1).addDays(-1))});
        db::execute("update inventory set qty = qty + 2 where id = ?", {item});
        db::execute("update dummyfindform set qty = qty + 2 where itemid = ?", {item});
    }
    db::execute("insert into po (transdate, ponumber, vendorid, subtotalpurchase, totalpurchase, total, ticketnumber, "
                "tahun, outletid) values (?, ?, ?, 16000, 15950, 0, ?, ?, 1)",
                {db::date(date), number, p.vendorId, 90000 + n, date.year()});
    for (int k = 0; k < 3; ++k) {
        db::execute("update kasakun set mutasicredit = mutasicredit + 1 where codeacct = '200.001'");
        db::execute("insert into mutasiakun (transdate, nomutasi, keterangan, codeacct, dk, amount, jenis, ticketnumber, "
                    "tahun) values (?, ?, 'X', '200.001', 'k', 1, 'Akun', ?, ?)",
                    {db::date(date), number, 900000 + n * 3 + k, date.year()});
    }
}

void report(const char *what, int count, double through, double plain)
{
    std::printf("%-52s %6d in %7.2f s (%8.1f/s); plain SQL %7.2f s (%8.1f/s); ratio %.2f\n", what, count, through,
                count / through, plain, count / plain, through / plain);
    std::fflush(stdout);
}

void purchases(const char *label, int count, int offset, const QDate &date)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) purchasing::savePurchase(purchaseNo(offset + i, date));
    const double through = seconds(t);
    t.restart();
    // One transaction per purchase, as the save commits each.
    for (int i = 0; i < count; ++i) {
        db::Transaction tx;
        plainPurchase(offset + i, date);
        tx.commit();
    }
    report(label, count, through, seconds(t));
}

void payments(int count)
{
    const auto open = db::rows("select ponumber, vendorid, totalpurchase - total from po "
                               "where paymentstatus = 0 and ponumber like 'PO%' order by id limit ?",
                               {count});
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
    const double through = seconds(t);
    t.restart();
    {
        int k = 0;
        for (const QSqlRecord &r : open) {
            db::Transaction tx;
            db::scalar("select totalpurchase, total from po where ponumber = ?", {r.value(0)});
            db::execute("update po set total = total + 1 where ponumber = ?", {r.value(0)});
            for (int j = 0; j < 2; ++j) {
                db::execute("update kasakun set mutasidebit = mutasidebit + 1 where codeacct = '200.001'");
                db::execute("insert into mutasiakun (transdate, nomutasi, keterangan, codeacct, dk, amount, jenis, "
                            "ticketnumber, tahun) values (?, 'X', 'X', '200.001', 'd', 1, 'Akun', ?, 2025)",
                            {db::date(kYearEnd), 2000000 + k * 2 + j});
            }
            db::execute("insert into payment (transdate, nobukti, ponumber, total, ticketnumber, tahun, cash, transfer, "
                        "dp) values (?, 'X', ?, 1, ?, 2025, 1, 0, 0)",
                        {db::date(kYearEnd), r.value(0), 90000 + k++});
            tx.commit();
        }
    }
    report("payable payments (cash, transfer, deposit in turn)", int(open.size()), through, seconds(t));
}

int fetchAll(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = db::exec(sql, params);
    int rows = 0;
    while (q.next()) ++rows;
    return rows;
}

// A list window's "1 Tahun" against its statement fetched whole.
void list(const char *label, const char *window, const char *entry, const QString &sql, const QVariantList &params)
{
    // The window opens on its month; the figure is the change to "1 Tahun".
    ui::openRegisteredEntry(QLatin1String(entry));
    QWidget *w = ui::loaded(QLatin1String(window));
    QElapsedTimer t;
    t.start();
    w->findChild<QAbstractButton *>(QStringLiteral("Option6"))->setChecked(true);
    const double through = seconds(t);
    t.restart();
    const int rows = fetchAll(sql, params);
    const double plain = seconds(t);
    std::printf("%-52s %6d rows: window %7.3f s; plain SQL fetched whole %7.3f s; ratio %.2f\n", label, rows, through,
                plain, through / plain);
    std::fflush(stdout);
    ui::unload(QLatin1String(window));
}

void measure(bool busy)
{
    testsupport::TempProgram program;
    testsupport::loginAs(1);
    ledger::setToday(kYearEnd);
    addMasters();
    std::printf("--- %s database ---\n", busy ? "busy (a year of purchases)" : "empty");
    const int perDay = envNumber("NORV_BENCH_PURCHASES_PER_DAY", 40);
    if (busy) {
        QElapsedTimer t;
        t.start();
        int n = 0;
        for (QDate d(2025, 1, 1); d <= kYearEnd; d = d.addDays(1))
            for (int i = 0; i < perDay; ++i) purchasing::savePurchase(purchaseNo(n++, d));
        std::printf("a year saved through the purchase save: %d purchases of %d lines in %.1f s\n", n, kLines,
                    seconds(t));
    }
    purchases("purchases of 8 lines through the purchase save", 200, 1000000, kYearEnd);
    payments(busy ? envNumber("NORV_BENCH_PAYMENTS", 5000) : 150);
    const QVariantList from{db::date(kYearEnd.addDays(-360))};
    list("po \"1 Tahun\"", "po", "potabelshort",
         "select po.*, vendor.vendorcode, vendor.vendorname from po, vendor where po.vendorid = vendor.id "
         "and po.transdate >= ? order by po.id desc", from);
    QElapsedTimer t;
    t.start();
    list("PoDetail \"1 Tahun\" with its total", "PoDetail", "potabeldetailshort",
         "select po.transdate, po.ponumber, vendor.vendorcode, inventory.itemname, poitems.qty, poitems.cost "
         "from po, vendor, masteroutlet, inventory, poitems where po.vendorid = vendor.id and po.ponumber = "
         "poitems.ponumber and poitems.itemid = inventory.id and po.outletid = masteroutlet.id and po.transdate >= ? "
         "order by po.transdate desc, poitems.id desc", from);
    t.restart();
    db::scalar("select sum(poitems.qty * poitems.cost) from po, masteroutlet, poitems where po.ponumber = "
               "poitems.ponumber and po.outletid = masteroutlet.id and po.transdate >= ?", from);
    std::printf("%-52s plain SQL %.3f s\n", "  (its total alone)", seconds(t));
    list("historyAP \"1 Tahun\" with its sums", "historyAP", "historyapshort",
         "select payment.*, po.totalpurchase, vendor.vendorcode from payment, po, vendor where po.vendorid = vendor.id "
         "and po.ponumber = payment.ponumber and payment.transdate > ? order by payment.id desc", from);
    ledger::setToday(QDate());
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    measure(false);
    measure(true);
    return 0;
}
