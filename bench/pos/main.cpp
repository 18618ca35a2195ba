// Cash sales of five lines to the walk-in customer, one transaction each: on a
// new shop (a few items, no documents) and on a busy shop's year (its items,
// ledger lines and a year of sales), the measured day inside that year. The
// engine saves through pos::saveSale from the cart; the plain side runs the
// same statements on the same rows through SQLite's C API, prepared once.
// On SQLite the statements of one save are counted on both sides, so the
// plain side can't quietly do less than the engine.
//
// NORV_BENCH_SMALL=1 shrinks the shop and the number of sales, for a run of
// seconds under the sanitizers. NORV_BENCH_TRACE=1 prints the statements of
// one engine save; NORV_BENCH_PROFILE=1 prints the time SQLite spends in each
// statement of either side, empty and busy, to find what grows (=2: with
// each statement's plan). Exits 1 when the plain side does less than the engine; a
// missed goal is a figure to read, never a failure.
#include "../benchsupport.h"
#include "lookup.h"
#include "core/moneytext.h"
#include "core/session.h"
#include "pos/cartlines.h"
#include "pos/salestore.h"

#include <QApplication>
#include <QDateTime>
#include <QTime>

namespace {

const double kGoal = 1.5;  // a save within 1.5x of the plain statements
const int kLines = 5;
const QDate kDay = bench::kPostingDay;


struct Shop {
    QList<qint64> items;
    qint64 outlet = 0, umum = 0;
};
Shop g_shop;

// The cart's items: spread over the shop, every other line in packs of six.
qint64 itemOf(int sale, int line)
{
    const qsizetype n = g_shop.items.size();
    return g_shop.items.at((qint64(sale + 100000) * 7919 + line * 104729) % n);
}
QString unitOf(int line) { return line % 2 ? QStringLiteral("PACK") : QStringLiteral("PCS"); }
double factorOf(int line) { return line % 2 ? 6 : 1; }

void fillCart(int sale)
{
    const QString cart = pos::cartTable();
    db::execute("delete from " + cart);
    for (int l = 0; l < kLines; ++l)
        db::execute("insert into " + cart + " (itemid, itemname, qty, unit, itemprice, totalprice, cost) "
                    "values (?, 'X', 1, ?, 2000, 2000, 500)",
                    {itemOf(sale, l), unitOf(l)});
}

// Statements of one save, counted by SQLite itself (nested trigger programs
// excluded): how many the engine runs and how many the plain side runs.
int g_statements = 0;
bool g_trace = false;
int countStatement(unsigned, void *, void *, void *x)
{
    const char *sql = static_cast<const char *>(x);
    if (sql && sql[0] == '-' && sql[1] == '-') return 0;
    ++g_statements;
    if (g_trace) std::printf("    %s\n", sql);
    return 0;
}
int statementsOf(const std::function<void()> &save, bool trace = false)
{
    sqlite3 *handle = bench::sqliteHandle();
    if (!handle) return -1;
    g_statements = 0;
    g_trace = trace;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, countStatement, nullptr);
    save();
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return g_statements;
}

pos::SaleValues saleValues()
{
    pos::SaleValues v;
    v.custid = g_shop.umum;
    v.custcode = v.custname = QStringLiteral("UMUM");
    v.orderdate = core::dateValueText(kDay);
    v.outletIndex = v.salesTypeIndex = 0;
    v.outletId = g_shop.outlet;
    v.outletName = QStringLiteral("Toko");
    v.salesType = QStringLiteral("UMUM");
    v.cartHasCurrentRow = v.checkCash = true;
    v.cash = v.subtotalhidden = v.grandtotalhidden = QStringLiteral("10000");
    v.comboKas = QStringLiteral("Kas Besar");
    v.kasAccount = QStringLiteral("100.001");
    return v;
}

// The statements saveSale runs for a cash sale whose item months and
// account months are open, in its order, on the same rows.
struct PlainSale {
    QString cartTable = pos::cartTable();
    // BEGIN IMMEDIATE and COMMIT prepared once on SQLite; on the server as
    // the program sends them, with its write lock.
    bench::RawTransaction tx;
    bench::Raw right{"select managetransaksi from employee where id = ?"};
    bench::Raw ticket{core::lastTicketStatement("salesinfo", "outletid = ? and tahun = ?")};
    bench::Raw symbol{"select symbol from masteroutlet where id = ?"};
    bench::Raw active{"select pilih1 from masteroutlet where defaultaktif = -1 order by id"};
    bench::Raw ranges{"select qty, itemprice from " + cartTable + " where itemname is not null order by id"};
    bench::Raw cart{"select itemid, qty, unit, itemprice, cost from " + cartTable +
                    " where itemname is not null order by id"};
    bench::Raw item{"select category, unitconversion, cost, costx, retailx, bagipersensup, bagihargasup, "
                    "bagipersenour, bagihargaour from inventory where id = ?"};
    bench::Raw sales{"insert into sales (transdate, nofaktur, itemid, qty, unit, itemprice, itemcost, outletid, "
                     "jenissales, itempricex, itemcostx, bagipersensup, bagihargasup, bagipersenour, bagihargaour) "
                     "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"};
    bench::Raw month{"update saldoitem set mutasicredit = mutasicredit + ?, saldoakhir = saldoakhir - ? "
                     "where itemid = ? and transdate >= ? and transdate < ?"};
    bench::Raw stock{"update inventory set qty = qty - ? where id = ?"};
    bench::Raw group{"update inventoryGroupName set qty = qty - ? where id = (select inventorygroupnameid from "
                     "inventoryGroupitem where itemid = ? order by id limit 1)"};
    bench::Raw findItem{"select qty, cost, retail, costx, retailx, unitconversion from inventory where id = ?"};
    bench::Raw find{"update dummyfindform set qty = ?, cost = ?, retail = ?, costx = ?, retailx = ? "
                    "where itemid = ? and unit = ?"};
    bench::Raw info{"insert into salesinfo (transdate, tglfaktur, timereceive, nofaktur, nonota, customerid, nama, "
                    "alamat, notelp, subtotal, disc, jenisdisc, discount, shippingcost, totalsales, total, realsales, "
                    "ticketnumber, tahun, notes, outletid, payment, kembali, terms, paymentdue, employee, jenissales, "
                    "subtotalx, totalsalesx, realcost) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"};
    bench::Raw paid{"update salesinfo set statuspaid = ? where id = ?"};
    bench::Raw counter{core::lastTicketStatement("receivepayment", "tahun = ?")};
    bench::Raw docSymbol{"select symbol from tblsymbol where tableid = ? order by id"};
    bench::Raw balance{"update kasakun set mutasidebit = round(mutasidebit + ?, 2), mutasicredit = "
                       "round(mutasicredit + ?, 2), saldoakhir = round(saldoakhir + ?, 2) where codeacct = ? and "
                       "transdate >= ? and transdate <= ?"};
    bench::Raw bookMax{core::lastTicketStatement("mutasiakun", "jenis = ? and tahun = ?")};
    bench::Raw line{"insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, dk, "
                    "amount, dk2, jenis, flag) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"};
    bench::Raw roles{"select (select properties from ACcTproperties where field = ? order by id limit 1), "
                     "(select properties from ACcTproperties where field = ? order by id limit 1)"};
    bench::Raw receipt{"insert into receivepayment (transdate, nobukti, nofaktur, total, paymentnotes, ticketnumber, "
                       "tahun, payment, kembali, notespayment, cash, transfer, outletid, jenissales, employee2) "
                       "values (?, ?, ?, ?, '', ?, ?, ?, ?, '', ?, ?, ?, ?, ?)"};
    bench::Raw customer{"update customers set lastdatetransaction = ? where id = ?"};
    bench::Raw log{"INSERT INTO Log (empcode, transdate, timez, notes) VALUES (coalesce((select empname from "
                   "employee where empname = ? limit 1), ''), ?, ?, ?)"};

    const QString day = bench::dateText(kDay);
    const QString from = bench::dateText(QDate(kDay.year(), kDay.month(), 1));
    const QString to = bench::dateText(QDate(kDay.year(), kDay.month(), kDay.daysInMonth()));
    const QString next = bench::dateText(QDate(kDay.year(), kDay.month(), 1).addMonths(1));

    // One book's line: its month balance, its counter and symbol, the line.
    void post(const QString &book, const QString &kind, const QString &account, const QString &side, double amount,
              const QString &text, int effect)
    {
        const bool d = side == QLatin1String("d");
        balance.changed({d ? amount : 0.0, d ? 0.0 : amount, effect * amount, account, from, to});
        if (amount == 0) return;
        const QVariant max = bookMax.scalar({book, kDay.year()});
        const int t = max.isNull() ? 1 : max.toInt() + 1;
        const QString sym = docSymbol.scalar({kind}).toString();
        line.changed({t, day, kDay.year(), sym + kDay.toString("yyMMdd") + QString::number(t).rightJustified(5, '0'),
                      text.toUpper(), account, side, amount, QString(""), book, QString("")});
    }
    void save()
    {
        // The range checks read the cart's quantities and prices first.
        ranges.run({});
        while (ranges.next()) ranges.number(0);
        ranges.finish();
        tx.begin.run();
        right.scalar({1});
        const QVariant max = ticket.scalar({g_shop.outlet, kDay.year()});
        const int t = max.isNull() ? 1 : max.toInt() + 1;
        const QString sym = symbol.scalar({g_shop.outlet}).toString();
        active.scalar({});
        const QString nofaktur = sym + kDay.toString("yyMMdd") + QString::number(t).rightJustified(5, '0');
        cart.run({});
        QList<QVariantList> lines;
        while (cart.next()) lines.append({cart.value(0), cart.value(1), cart.value(2), cart.value(3), cart.value(4)});
        cart.finish();
        double realcost = 0;
        int l = 0;
        for (const QVariantList &ln : lines) {
            item.run({ln[0]});
            item.next();
            const double factor = factorOf(l++);
            realcost += item.number(2) * factor * ln[1].toDouble();
            const QVariantList vals{day, nofaktur, ln[0], ln[1], ln[2], ln[3], ln[4], g_shop.outlet, "UMUM",
                                    bench::cents(item.number(4)), bench::cents(item.number(3)), item.number(5),
                                    item.number(6), item.number(7), item.number(8)};
            item.finish();
            sales.changed(vals);
            const double base = factor * ln[1].toDouble();
            month.changed({base, base, ln[0], from, next});
            stock.changed({base, ln[0]});
            group.changed({base, ln[0]});
            // The item's search rows, unit by unit.
            findItem.run({ln[0]});
            findItem.next();
            const double qty = findItem.number(0), cost = findItem.number(1), retail = findItem.number(2);
            findItem.finish();
            for (const auto &u : {std::pair{"PCS", 1.0}, std::pair{"PACK", 6.0}, std::pair{"BOX", 24.0}})
                find.changed({std::floor(qty / u.second), bench::cents(cost * u.second), bench::cents(retail * u.second),
                              0.0, 0.0, ln[0], QString::fromLatin1(u.first)});
        }
        const qint64 id = info.run({day, day, QTime::currentTime().toString("hh:mm:ss"), nofaktur, QString(),
                                    g_shop.umum, "UMUM", QString(), QString(), 10000.0, 0.0, QString(), 0.0, 0.0,
                                    10000.0, 10000.0, 10000.0, t, kDay.year(), QString(), g_shop.outlet, 10000.0, 0.0,
                                    0, day, "ADMINISTRATOR", "UMUM", 0.0, 0.0, bench::cents(realcost)})
                              .lastInsertId();
        info.finish();
        paid.changed({-1, id});
        const QVariant r = counter.scalar({kDay.year()});
        const int rt = r.isNull() ? 1 : r.toInt() + 1;
        const QString nobukti = docSymbol.scalar({"receivepayment"}).toString() + kDay.toString("yyMMdd") +
                                QString::number(rt).rightJustified(5, '0');
        post("Kas Besar", "mutasibesar", "100.001", "d", 10000,
             "PEMBAYARAN : UMUM - UMUM - NO FAKTUR: " + nofaktur + " No PEMBAYARAN : " + nobukti, 1);
        roles.run({"Piutang Usaha", "Pendapatan Usaha"});
        roles.next();
        const QString receivable = roles.value(0).toString(), revenue = roles.value(1).toString();
        roles.finish();
        post("Akun", "mutasiakun", receivable, "d", 0, "", 1);
        post("Akun", "mutasiakun", revenue, "k", 10000,
             "PENDAPATAN USAHA : UMUM - UMUM - NO FAKTUR: " + nofaktur + " - OUTLET : Toko", 1);
        receipt.changed({day, nobukti, nofaktur, 10000.0, rt, kDay.year(), 10000.0, 0.0, 10000.0, 0.0, g_shop.outlet,
                         "UMUM", "ADMINISTRATOR"});
        customer.changed({day, g_shop.umum});
        const QDateTime now = QDateTime::currentDateTime();
        log.changed({"ADMINISTRATOR", bench::dateText(now.date()), now.time().toString("h:mm:ss AP"),
                     "Input Transaksi, NO INVOICE = " + nofaktur + " - OUTLET : Toko"});
        tx.commit.run();
    }
};

// A shop: a new one with a few items, or a busy year's with its sales. The
// posting month of every item and account is open, as on any day but the
// first of a month.
void fillShop(bool busy)
{
    const int items = busy ? (bench::small() ? 300 : bench::busyItems()) : 50;
    const int lines = busy ? (bench::small() ? 3000 : bench::busyLines()) : 0;
    const double s = bench::fillBusyYear(items, lines);
    g_shop.items.clear();
    for (const QSqlRecord &r : db::rows("select id from inventory order by id")) g_shop.items << r.value(0).toLongLong();
    g_shop.outlet = db::scalar("select id from masteroutlet order by id").toLongLong();
    g_shop.umum = db::scalar("select id from customers where custcode = 'UMUM'").toLongLong();
    double sales = 0;
    if (busy) {
        bench::SalesYear y;
        y.items = g_shop.items;
        y.outlets = {g_shop.outlet};
        y.customer = g_shop.umum;
        // A busy year: about 329,000 invoices of three lines.
        y.perDay = bench::small() ? 3 : 900;
        y.linesPer = 3;
        sales = bench::fillSalesYear(y);
    }
    db::Transaction tx;
    const QString monthEnd = bench::dateText(QDate(kDay.year(), kDay.month(), kDay.daysInMonth()));
    db::execute("insert into saldoitem (itemid, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir) "
                "select id, ?, qty, 0, 0, qty from inventory where not exists (select 1 from saldoitem s where "
                "s.itemid = inventory.id and s.transdate = ?)",
                {monthEnd, monthEnd});
    tx.commit();
    if (busy)
        std::printf("  busy year written in %.1f s + %.1f s (%lld items, %d ledger lines, %lld invoices)\n", s, sales,
                    qlonglong(g_shop.items.size()), lines, db::scalar("select count(*) from salesinfo").toLongLong());
}

// Engine and plain side in alternating rounds; the cart is filled before each
// save and outside the clock. Milliseconds per save.
bench::Pair run(int sales, PlainSale &plain)
{
    const pos::SaleValues v = saleValues();
    QElapsedTimer t;
    auto timed = [&](int i, const std::function<void()> &save) {
        fillCart(i);
        t.start();
        save();
        return t.nsecsElapsed();
    };
    const int warm = qMax(2, sales / 10);
    for (int i = 0; i < warm; ++i) timed(-1 - i, [&] { pos::saveSale(v); });
    for (int i = 0; i < warm; ++i) timed(-1 - warm - i, [&] { plain.save(); });
    qint64 e = 0, p = 0;
    const int rounds = 10, per = qMax(1, sales / rounds);
    for (int r = 0, next = 0; r < rounds; ++r, next += per) {
        for (int i = 0; i < per; ++i) e += timed(next + i, [&] { pos::saveSale(v); });
        for (int i = 0; i < per; ++i) p += timed(next + i, [&] { plain.save(); });
    }
    const double n = double(per) * rounds;
    return {e / 1e6 / n, p / 1e6 / n};
}

struct Result {
    bench::Pair pair;
    int engineStatements = -1, plainStatements = -1;
};

Result measure(const bench::Place &place, bool busy, int sales)
{
    bench::Program program(place, busy ? "busy" : "empty");
    ledger::setToday(kDay);
    testsupport::loginAs(1, 2);
    fillShop(busy);
    Result res;
    if (!busy) std::printf("  plain side: %s\n", bench::plainLabel());
    {
        PlainSale plain;
        res.pair = run(sales, plain);
        const pos::SaleValues v = saleValues();
        fillCart(-9999);
        res.engineStatements = statementsOf([&] { pos::saveSale(v); },
                                            !busy && bench::envNumber("NORV_BENCH_TRACE", 0) != 0);
        fillCart(-9998);
        res.plainStatements = statementsOf([&] { plain.save(); });
        if (bench::envNumber("NORV_BENCH_PROFILE", 0) != 0) {
            const int n = qMax(20, sales / 5);
            bench::printProfile(busy ? "engine, busy" : "engine, empty", n, [&](int i) { fillCart(20000 + i); },
                                [&] { pos::saveSale(v); });
            bench::printProfile(busy ? "plain side, busy" : "plain side, empty", n,
                                [&](int i) { fillCart(30000 + i); }, [&] { plain.save(); });
        }
    }
    if (busy && !bench::small()) benchCodeLookup(int(g_shop.items.size()));
    ledger::setToday(QDate());
    return res;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int sales = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : (bench::small() ? 20 : 1000);
    std::printf("pos: %d cash sales of %d lines to UMUM, one transaction each, on %s\n", sales, kLines,
                qPrintable(bench::dateText(kDay)));
    bool ok = true, met = true;
    try {
        for (const bench::Place &place : bench::places()) {
            std::printf("\n[%s]\n", qPrintable(place.label));
            const Result empty = measure(place, false, sales);
            const Result busy = measure(place, true, sales);
            bench::report(qPrintable("sale save, " + place.label), empty.pair, busy.pair);
            if (empty.engineStatements >= 0)
                std::printf("  statements per save:   engine %d, plain %d (empty); engine %d, plain %d (busy)\n",
                            empty.engineStatements, empty.plainStatements, busy.engineStatements,
                            busy.plainStatements);
            for (const Result *r : {&empty, &busy}) {
                const double ratio = r->pair.engine / r->pair.plain;
                if (ratio > kGoal) met = false;
                if (r->plainStatements >= 0 && r->plainStatements < r->engineStatements) {
                    std::printf("  the plain side runs fewer statements than the engine\n");
                    ok = false;
                }
            }
        }
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("\ngoal: engine / plain within %.2f for every save, empty and busy: %s\n", kGoal,
                met ? "met" : "NOT met");
    return ok ? 0 : 1;
}
