// Cash sales of ten lines to the walk-in customer, one transaction each, on a
// shop of 100,000 goods items (a third with two conversion units). The engine
// saves through pos::saveSale from the cart; the plain side runs the inserts
// and updates that save amounts to, prepared once.
#include "../benchsupport.h"
#include "lookup.h"
#include "core/moneytext.h"
#include "core/session.h"
#include "pos/cartlines.h"
#include "pos/salestore.h"

#include <QApplication>
#include <QDateTime>

namespace {

const QDate kDay = bench::kPostingDay;
int g_items = 0;
qint64 g_outlet = 0, g_umum = 0;

qint64 itemOf(int sale, int line) { return 1 + (qint64(sale + 5000) * 7919 + line * 104729) % g_items; }
QString unitOf(qint64 id) { return id % 3 == 0 ? QStringLiteral("PACK") : QStringLiteral("PCS"); }
double factorOf(qint64 id) { return id % 3 == 0 ? 6 : 1; }

void fillShop(int items)
{
    QSqlQuery(db::connection()).exec("BEGIN");
    bench::Plain item("insert into inventory (itemname, itemdesc, category, jenis, type, unit, unitconversion, qty, "
                      "cost, retail, costx, retailx) values (?, ?, 'BARANG', '', '', 'PCS', ?, 1000000, ?, ?, 0, 0)");
    bench::Plain find("insert into dummyfindform (itemid, itemname, itemdesc, type, jenis, category, qty, unit, cost, "
                      "retail, costx, retailx, nomor) values (?, ?, ?, '', '', 'BARANG', ?, ?, ?, ?, 0, 0, ?)");
    bench::Plain month("insert into saldoitem (itemid, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir) "
                       "values (?, ?, 1000000, 0, 0, 1000000)");
    const QString monthEnd = bench::dateText(QDate(kDay.year(), kDay.month(), kDay.daysInMonth()));
    for (int i = 0; i < items; ++i) {
        const QString code = QStringLiteral("B%1").arg(i, 6, 10, QChar('0'));
        const bool units = i % 3 == 2;  // ids start at 1: id % 3 == 0
        const double cost = 1000 + i % 900;
        const qint64 id = item.run({code, code, units ? QVariant("PACK:6,BOX:24") : QVariant(), cost, cost * 1.5})
                              .lastInsertId()
                              .toLongLong();
        int nomor = 0;
        find.run({id, code, code, 1000000.0, "PCS", cost, cost * 1.5, ++nomor});
        if (units) {
            find.run({id, code, code, std::floor(1000000.0 / 6), "PACK", cost * 6, cost * 9, ++nomor});
            find.run({id, code, code, std::floor(1000000.0 / 24), "BOX", cost * 24, cost * 36, ++nomor});
        }
        month.run({id, monthEnd});
    }
    QSqlQuery(db::connection()).exec("COMMIT");
}

void fillCart(int sale)
{
    const QString cart = pos::cartTable();
    db::execute("delete from " + cart);
    for (int l = 0; l < 10; ++l) {
        const qint64 id = itemOf(sale, l);
        db::execute("insert into " + cart + " (itemid, itemname, qty, unit, itemprice, totalprice, cost) "
                    "values (?, 'X', 1, ?, 1000, 1000, 500)", {id, unitOf(id)});
    }
}

void engineSale(int sale)
{
    fillCart(sale);
    pos::SaleValues v;
    v.custid = g_umum;
    v.custcode = v.custname = QStringLiteral("UMUM");
    v.orderdate = core::dateValueText(kDay);
    v.outletIndex = v.salesTypeIndex = 0;
    v.outletId = g_outlet;
    v.outletName = QStringLiteral("Toko");
    v.salesType = QStringLiteral("UMUM");
    v.cartHasCurrentRow = v.checkCash = true;
    v.cash = v.subtotalhidden = v.grandtotalhidden = QStringLiteral("10000");
    v.comboKas = QStringLiteral("Kas Besar");
    v.kasAccount = QStringLiteral("100.001");
    pos::saveSale(v);
}

struct PlainSales {
    bench::PlainTransaction tx;
    bench::Plain right{"select managetransaksi from employee where id = ?"};
    bench::Plain ticket{"select max(ticketnumber) from salesinfo where outletid = ? and tahun = ?"};
    bench::Plain symbol{"select symbol from masteroutlet where id = ?"};
    bench::Plain cart{"select itemid, qty, unit, itemprice, cost from " + pos::cartTable() + " where itemname is not null order by id"};
    bench::Plain item{"select category, unitconversion, cost, costx, retailx, bagipersensup, bagihargasup, bagipersenour, bagihargaour from inventory where id = ?"};
    bench::Plain sales{"insert into sales (transdate, nofaktur, itemid, qty, unit, itemprice, itemcost, outletid, jenissales, itempricex, itemcostx, bagipersensup, bagihargasup, bagipersenour, bagihargaour) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"};
    bench::Plain month{"update saldoitem set mutasicredit = mutasicredit + ?, saldoakhir = saldoakhir - ? where itemid = ? and transdate >= ? and transdate <= ?"};
    bench::Plain stock{"update inventory set qty = qty - ? where id = ?"};
    bench::Plain group{"update inventoryGroupName set qty = qty - ? where id = (select inventorygroupnameid from inventoryGroupitem where itemid = ? order by id limit 1)"};
    bench::Plain find{"update dummyfindform set qty = (select qty from inventory where id = ?) where itemid = ? and unit = 'PCS'"};
    bench::Plain info{"insert into salesinfo (transdate, tglfaktur, timereceive, nofaktur, nonota, customerid, nama, alamat, notelp, subtotal, disc, jenisdisc, discount, shippingcost, totalsales, total, realsales, ticketnumber, tahun, notes, outletid, payment, kembali, terms, paymentdue, employee, jenissales, subtotalx, totalsalesx, realcost) values (?, ?, ?, ?, '', ?, 'UMUM', '', '', ?, 0, '', 0, 0, ?, ?, ?, ?, ?, '', ?, ?, 0, 0, ?, ?, 'UMUM', 0, 0, ?)"};
    bench::Plain paid{"update salesinfo set statuspaid = -1 where id = ?"};
    bench::Plain counter{"select max(ticketnumber) from receivepayment where tahun = ?"};
    bench::Plain role{"select properties from ACcTproperties where field = ? order by id limit 1"};
    bench::Plain balance{"update kasakun set mutasidebit = round(mutasidebit + ?, 2), mutasicredit = round(mutasicredit + ?, 2), saldoakhir = round(saldoakhir + ?, 2) where codeacct = ? and transdate >= ? and transdate <= ?"};
    bench::Plain bookMax{"select max(ticketnumber) from mutasiakun where jenis = ? and tahun = ?"};
    bench::Plain line{"insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, dk, amount, dk2, jenis, flag) values (?, ?, ?, ?, ?, ?, ?, ?, '', ?, '')"};
    bench::Plain receipt{"insert into receivepayment (transdate, nobukti, nofaktur, total, paymentnotes, ticketnumber, tahun, payment, kembali, notespayment, cash, transfer, outletid, jenissales, employee2) values (?, ?, ?, ?, '', ?, ?, ?, 0, '', ?, 0, ?, 'UMUM', ?)"};
    bench::Plain customer{"update customers set lastdatetransaction = ? where id = ?"};
    bench::Plain log{"INSERT INTO Log (empcode, transdate, timez, notes) VALUES (coalesce((select empname from employee where empname = ? limit 1), ''), ?, ?, ?)"};

    void post(const QString &book, const QString &account, const QString &side, double amount, const QString &text)
    {
        const QString from = bench::monthFrom(), to = bench::monthTo();
        const bool d = side == QLatin1String("d");
        balance.changed({d ? amount : 0.0, d ? 0.0 : amount, d ? amount : -amount, account, from, to});
        const QVariant max = bookMax.scalar({book, kDay.year()});
        const int t = max.isNull() ? 1 : max.toInt() + 1;
        line.changed({t, bench::dateText(kDay), kDay.year(), QStringLiteral("XX") + kDay.toString("yyMMdd") + QString::number(t).rightJustified(5, '0'),
                      text.toUpper(), account, side, amount, book});
    }
    void sale(int i)
    {
        fillCart(i);
        const QString day = bench::dateText(kDay);
        tx.begin.changed({});
        right.scalar({1});
        const QVariant max = ticket.scalar({g_outlet, kDay.year()});
        const int t = max.isNull() ? 1 : max.toInt() + 1;
        const QString nofaktur = symbol.scalar({g_outlet}).toString() + kDay.toString("yyMMdd") + QString::number(t).rightJustified(5, '0');
        QSqlQuery &c = cart.run({});
        QList<QVariantList> lines;
        while (c.next()) lines.append({c.value(0), c.value(1), c.value(2), c.value(3), c.value(4)});
        c.finish();
        double realcost = 0;
        for (const QVariantList &l : lines) {
            QSqlQuery &it = item.run({l[0]});
            it.next();
            const double factor = it.value(1).isNull() ? 1.0 : factorOf(l[0].toLongLong());
            realcost += it.value(2).toDouble() * factor * l[1].toDouble();
            const QVariantList vals{day, nofaktur, l[0], l[1], l[2], l[3], l[4], g_outlet, "UMUM", it.value(4), it.value(3),
                                    0.0, 0.0, 0.0, 0.0};
            it.finish();
            sales.changed(vals);
            const double base = factor * l[1].toDouble();
            month.changed({base, base, l[0], bench::monthFrom(), bench::monthTo()});
            stock.changed({base, l[0]});
            group.changed({base, l[0]});
            find.changed({l[0], l[0]});
        }
        const qint64 id = info.run({day, day, QTime::currentTime().toString("hh:mm:ss"), nofaktur, g_umum, 10000.0, 10000.0,
                                    10000.0, 10000.0, t, kDay.year(), g_outlet, 10000.0, day, "ADMINISTRATOR", bench::cents(realcost)})
                              .lastInsertId().toLongLong();
        paid.changed({id});
        const QVariant r = counter.scalar({kDay.year()});
        const int rt = r.isNull() ? 1 : r.toInt() + 1;
        const QString nobukti = QStringLiteral("XX") + kDay.toString("yyMMdd") + QString::number(rt).rightJustified(5, '0');
        post("Kas Besar", "100.001", "d", 10000, "PEMBAYARAN : UMUM - UMUM - NO FAKTUR: " + nofaktur + " No PEMBAYARAN : " + nobukti);
        const QString receivable = role.scalar({"Piutang Usaha"}).toString(), revenue = role.scalar({"Pendapatan Usaha"}).toString();
        balance.changed({0.0, 0.0, 0.0, receivable, bench::monthFrom(), bench::monthTo()});
        post("Akun", revenue, "k", 10000, "PENDAPATAN USAHA : UMUM - UMUM - NO FAKTUR: " + nofaktur + " - OUTLET : Toko");
        receipt.changed({day, nobukti, nofaktur, 10000.0, rt, kDay.year(), 10000.0, 10000.0, g_outlet, "ADMINISTRATOR"});
        customer.changed({day, g_umum});
        const QDateTime now = QDateTime::currentDateTime();
        log.changed({"ADMINISTRATOR", bench::dateText(now.date()), now.time().toString("h:mm:ss AP"),
                     "Input Transaksi, NO INVOICE = " + nofaktur + " - OUTLET : Toko"});
        tx.commit.changed({});
    }
};

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int sales = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    g_items = bench::busyItems();
    std::printf("pos: %d cash sales of 10 lines to UMUM, one transaction each; %d goods items, a third with two "
                "conversion units\n", sales, g_items);
    try {
        for (const bench::Place &place : bench::places()) {
            bench::Program program(place, "pos");
            ledger::setToday(kDay);
            testsupport::loginAs(1, 2);
            fillShop(g_items);
            g_outlet = db::scalar("select id from masteroutlet order by id").toLongLong();
            g_umum = db::scalar("select id from customers where custcode = 'UMUM'").toLongLong();
            bench::Pair p;
            {
                PlainSales side;
                p = bench::alternate(sales, 10, engineSale, [&](int i) { side.sale(i); });
            }
            std::printf("\n[%s]\n  ms per sale: saveSale %.3f, plain statements %.3f, ratio %.2f (goal within 3)\n",
                        qPrintable(place.label), p.engine, p.plain, p.engine / p.plain);
            benchCodeLookup(g_items);
            ledger::setToday(QDate());
        }
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
