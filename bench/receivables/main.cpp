// Receivables figures on a shop of 5,000 customers over 3 outlets with a year
// of 300 invoices a day up to and including the measured day, 5,000 of them
// on credit (NORV_BENCH_CREDIT makes the run smaller): paying the credit
// invoices (cash, transfer, cash with deposit in turn), posting 2,000
// deposits, the receipts recap over a year with its totals and a
// ten-keystroke name search in the customer list. Each figure stands beside
// the same statements run through SQLite's C API:
//   - a payment: in one transaction, update salesinfo twice, update customers,
//     the counters, kasakun updates, mutasiakun inserts, insert transferin,
//     insert receivepayment;
//   - a deposit: in one transaction, the counters, kasakun updates, mutasiakun
//     inserts, update customers, insert credithistory, two Log inserts;
//   - the recap: the year's receipts of the outlet fetched whole, the three sums;
//   - the search: the search select fetched whole per keystroke.
// First on a database that holds only the customers and the credit invoices,
// then on the busy year.
#include "../benchsupport.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/session.h"
#include "platform/ui/registry.h"
#include "receivables/customer.h"
#include "receivables/historyAR.h"
#include "receivables/receivablestore.h"

#include <QApplication>

namespace {

int credits() { return bench::envNumber("NORV_BENCH_CREDIT", bench::sized(5000, 40)); }
int deposits() { return bench::envNumber("NORV_BENCH_DEPOSITS", bench::sized(2000, 20)); }
const int kCustomers = bench::sized(5000, 100);
const int kPerDay = bench::sized(300, 3);
const QDate kFirst(bench::kYear, 1, 1);

// The customers' ids as the database gave them.
QList<qint64> g_customers;
qint64 customerOf(int i) { return g_customers.at(i % g_customers.size()); }

QString invoiceNumber(int i) { return QStringLiteral("INV%1").arg(i, 7, 10, QChar('0')); }

// Customers, the credit invoices and, when busy, the paid year with its receipts.
void fill(bool busy)
{
    QSqlQuery(db::connection()).exec("BEGIN");
    bench::Raw outlet("insert into masteroutlet (mastername, symbol, defaultaktif) values (?, 'OT', 0)");
    outlet.changed({QStringLiteral("OUTLET B")});
    outlet.changed({QStringLiteral("OUTLET C")});
    QList<qint64> outlets;
    QSqlQuery o(db::connection());
    o.exec("select id from masteroutlet order by id");
    while (o.next()) outlets << o.value(0).toLongLong();
    g_customers.clear();
    bench::Raw customer("insert into customers (custcode, custname, address, city, phone, hp, notes, status, "
                          "outletid, credit, firstdate) values (?, ?, 'Jl', 'Kota', '021', '08', '', -1, ?, ?, ?)");
    for (int i = 0; i < kCustomers; ++i)
        g_customers << customer
                               .run({QStringLiteral("C%1").arg(i, 5, 10, QChar('0')),
                                     QStringLiteral("Pelanggan %1 Nama").arg(i), outlets.at(i % outlets.size()),
                                     1000000.0, bench::dateText(kFirst)})
                               .lastInsertId();
    bench::Raw invoice("insert into salesinfo (transdate, tglfaktur, nofaktur, nonota, customerid, nama, subtotal, "
                         "discount, shippingcost, totalsales, totalsalesx, total, outletid, jenissales, statuspaid, "
                         "ticketnumber, tahun) values (?, ?, ?, '', ?, 'Pembeli', ?, 0, 0, ?, ?, ?, ?, 'UMUM', ?, ?, ?)");
    bench::Raw receipt("insert into receivepayment (transdate, nobukti, nofaktur, total, cash, transfer, dp, outletid, "
                         "jenissales, employee2, payment, kembali, ticketnumber, tahun) "
                         "values (?, ?, ?, ?, ?, 0, 0, ?, 'UMUM', 'kasir', ?, 0, ?, ?)");
    const int days = bench::busyDays();
    const int total = busy ? days * kPerDay : credits();
    const int step = qMax(1, total / qMax(1, credits()));
    for (int i = 0; i < total; ++i) {
        const QDate day = kFirst.addDays(qint64(i) * days / qMax(total, 1));
        const bool credit = i % step == 0 && i / step < credits();
        const double grand = 100000 + (i % 97) * 100;
        const qint64 cust = customerOf(i);
        const qint64 out = outlets.at(i % outlets.size());
        invoice.changed({bench::dateText(day), bench::dateText(day), invoiceNumber(i), cust, grand, grand, grand,
                         credit ? 0.0 : grand, out, credit ? 0 : -1, i + 1, bench::kYear});
        if (!credit)
            receipt.changed({bench::dateText(day), QStringLiteral("PT%1").arg(i), invoiceNumber(i), grand, grand, out, grand,
                             i + 1, bench::kYear});
    }
    QSqlQuery(db::connection()).exec("COMMIT");
}

QStringList creditInvoices()
{
    QStringList out;
    QSqlQuery q(db::connection());
    q.exec("select nofaktur from salesinfo where statuspaid = 0 order by id");
    while (q.next()) out << q.value(0).toString();
    return out;
}

receivables::PaymentValues payment(const QString &nofaktur, int kind, int i)
{
    receivables::PaymentValues v;
    v.nofaktur = nofaktur;
    v.custcode = QStringLiteral("C1");
    v.custname = QStringLiteral("Pembeli");
    v.custid = customerOf(i);
    v.orderdateRec = core::dateValueText(bench::kPostingDay);
    v.comboKas = QStringLiteral("Kas Besar");
    v.kasAccount = QStringLiteral("100.001");
    v.bankAccount = QStringLiteral("101.001");
    v.tgltransfer = v.orderdateRec;
    v.checkCash = kind != 1;
    v.checkTransfer = kind == 1;
    v.checkDP = kind == 2;
    v.cash = kind == 1 ? QString() : QStringLiteral("60000");
    v.jmlTransfer = kind == 1 ? QStringLiteral("60000") : QString();
    v.dp = kind == 2 ? QStringLiteral("10000") : QString();
    return v;
}

// The rows one payment writes, by plain statements in one transaction.
struct RawPayment {
    bench::RawTransaction tx;
    bench::Raw invoice{"update salesinfo set total = total + ? where nofaktur = ?"};
    bench::Raw paid{"update salesinfo set statuspaid = -1 where nofaktur = ? and total >= totalsales"};
    bench::Raw credit{"update customers set credit = credit - ? where id = ? and credit >= ?"};
    bench::Raw counter{"select max(ticketnumber) from mutasiakun where jenis = ? and tahun = ?"};
    bench::Raw month{"update kasakun set mutasidebit = mutasidebit + ?, saldoakhir = saldoakhir + ? where codeacct = ? "
                       "and transdate >= ? and transdate <= ?"};
    bench::Raw line{"insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, dk, amount, "
                      "dk2, jenis, flag) values (?, ?, ?, ?, 'PEMBAYARAN', ?, ?, ?, '', ?, '')"};
    bench::Raw transferCounter{"select max(ticketnumber) from transferin where tahun = ?"};
    bench::Raw transfer{"insert into transferin (codeacct, custcode, nobukti, bankname, notransfer, noac, jumlah, "
                          "transdate, tgltransfer, ticketnumber, tahun) values ('101.001', 'C1', ?, '', '', '', ?, ?, ?, ?, ?)"};
    bench::Raw receiptCounter{"select max(ticketnumber) from receivepayment where tahun = ?"};
    bench::Raw receipt{"insert into receivepayment (transdate, nobukti, nofaktur, total, paymentnotes, ticketnumber, tahun, "
                         "payment, kembali, notespayment, cash, transfer, dp, outletid, jenissales, employee2) "
                         "values (?, ?, ?, ?, '', ?, ?, ?, 0, '', ?, ?, ?, 1, 'UMUM', 'admin')"};

    void post(const char *account, const char *side, double amount, const char *book, const char *kind)
    {
        const int year = bench::kPostingDay.year();
        const int n = counter.scalar({QString::fromLatin1(book), year}).toInt() + 1;
        month.changed({amount, amount, QString::fromLatin1(account), bench::monthFrom(), bench::monthTo()});
        line.changed({n, bench::dateText(bench::kPostingDay), year, QStringLiteral("XX%1").arg(n), QString::fromLatin1(account),
                      QString::fromLatin1(side), amount, QString::fromLatin1(book)});
        Q_UNUSED(kind);
    }
    void pay(const QString &nofaktur, int kind, int i)
    {
        const int year = bench::kPostingDay.year();
        const QString day = bench::dateText(bench::kPostingDay);
        const double cash = kind == 1 ? 0 : 60000, tr = kind == 1 ? 60000 : 0, dp = kind == 2 ? 10000 : 0;
        tx.begin.run();
        if (dp > 0) credit.changed({dp, customerOf(i), dp});
        invoice.changed({cash + tr + dp, nofaktur});
        paid.changed({nofaktur});
        const int r = receiptCounter.scalar({year}).toInt() + 1;
        if (cash > 0) {
            post("100.001", "d", cash, "Kas Besar", "mutasibesar");
            post("102.001", "k", cash, "Akun", "mutasiakun");
        }
        if (tr > 0) {
            const int t = transferCounter.scalar({year}).toInt() + 1;
            transfer.changed({QStringLiteral("TI%1").arg(t), tr, day, day, t, year});
            post("101.001", "d", tr, "Bank", "mutasibank");
            post("102.001", "k", tr, "Akun", "mutasiakun");
        }
        if (dp > 0) {
            post("201.001", "d", dp, "Akun", "mutasiakun");
            post("102.001", "k", dp, "Akun", "mutasiakun");
        }
        receipt.changed({day, QStringLiteral("RP%1").arg(r), nofaktur, cash + tr + dp, r, year, cash + tr + dp, cash, tr, dp});
        tx.commit.run();
    }
};

struct RawDeposit {
    RawPayment p;
    bench::Raw balance{"update customers set credit = credit + ? where id = ?"};
    bench::Raw history{"insert into credithistory (creditamount, creditdate, customerid, cash, transfer, notescredit, "
                         "status) values (?, ?, ?, ?, 0, '', 'OPEN')"};
    bench::Raw log{"insert into Log (empcode, transdate, timez, notes) values ('', ?, '9:00:00 AM', ?)"};
    void post(int i)
    {
        const QString day = bench::dateText(bench::kPostingDay);
        p.tx.begin.run();
        p.post("201.001", "k", 50000, "Akun", "mutasiakun");
        balance.changed({50000.0, customerOf(i)});
        history.changed({50000.0, day, customerOf(i), 50000.0});
        log.changed({day, QStringLiteral("UANG MUKA / DP DARI PELANGGAN: x - 50000")});
        p.post("100.002", "d", 50000, "Kas Kecil", "mutasikecil");
        log.changed({day, QStringLiteral("Input Data Uang Muka dari Pelanggan")});
        p.tx.commit.run();
    }
};

receivables::DepositValues deposit(int i)
{
    receivables::DepositValues v;
    v.customerId = customerOf(i);
    v.custcode = QStringLiteral("C1");
    v.custname = QStringLiteral("Pelanggan");
    v.amount = 50000;
    v.startdate = core::dateValueText(bench::kPostingDay);
    v.cash = QStringLiteral("50000");
    v.checkCash = true;
    v.combo1 = QStringLiteral("Kas Kecil");
    v.displaytotalp = QStringLiteral("Rp.50.000,00");
    return v;
}

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

bench::Figures run(const bench::Place &place, bool busy)
{
    bench::Program program(place, busy ? "busy" : "empty");
    testsupport::loginAs(1);
    ledger::setToday(bench::kPostingDay);
    QElapsedTimer t;
    t.start();
    fill(busy);
    std::printf("  %s filled in %.1f s\n", busy ? "busy year" : "customers and credit invoices", ms(t) / 1000);
    if (busy) bench::reopen();
    bench::Figures out;

    // Payments: engine and plain in alternating blocks, each on invoices of its own.
    const QStringList open = creditInvoices();
    const int half = int(open.size()) / 2;
    double e = 0, p = 0;
    {
        RawPayment plain;
        const int block = bench::sized(250, 10);
        for (int start = 0; start < half; start += block) {
            t.start();
            for (int i = start; i < qMin(half, start + block); ++i) receivables::savePayment(payment(open.at(i), i % 3, i), "admin");
            e += ms(t);
            t.start();
            for (int i = start; i < qMin(half, start + block); ++i) plain.pay(open.at(half + i), i % 3, i);
            p += ms(t);
        }
    }
    out.append({QStringLiteral("payment (cash/transfer/deposit)"), {e / half, p / half}});

    // Deposits.
    e = p = 0;
    {
        RawDeposit plain;
        const int n = deposits() / 2;
        const int block = bench::sized(250, 10);
        for (int start = 0; start < n; start += block) {
            t.start();
            for (int i = start; i < qMin(n, start + block); ++i) receivables::postDeposit(deposit(i), "admin");
            e += ms(t);
            t.start();
            for (int i = start; i < qMin(n, start + block); ++i) plain.post(i);
            p += ms(t);
        }
        out.append({QStringLiteral("deposit posting"), {e / n, p / n}});
    }

    // The receipts recap "1 Tahun" with its totals.
    const int lists = bench::sized(10, 2);
    auto *w = dynamic_cast<historyAR *>(ui::openWindow(QStringLiteral("historyAR")));
    t.start();
    for (int i = 0; i < lists; ++i) {
        w->Option7->setChecked(true);
        w->Option6->setChecked(true);
    }
    e = ms(t) / 2;
    const QString from = bench::dateText(bench::kPostingDay.addDays(-360));
    bench::Raw list("select receivepayment.transdate, receivepayment.nobukti, receivepayment.nofaktur, salesinfo.nonota, "
                      "customers.custcode, salesinfo.nama, salesinfo.totalsales, receivepayment.cash, "
                      "receivepayment.transfer, receivepayment.dp from receivepayment, salesinfo, customers "
                      "where salesinfo.customerid = customers.id and salesinfo.nofaktur = receivepayment.nofaktur "
                      "and receivepayment.transdate >= ? and salesinfo.outletid = ? order by receivepayment.id desc");
    bench::Raw sums("select sum(cash), sum(transfer), sum(dp) from receivepayment where transdate >= ? and "
                      "transdate <= ? and outletid = ?");
    t.start();
    int rows = 0;
    for (int i = 0; i < lists; ++i) {
        bench::Raw &q = list.run({from, 1});
        rows = 0;
        while (q.next()) ++rows;
        q.finish();
        sums.scalar({from, bench::dateText(bench::kPostingDay), 1});
    }
    p = ms(t);
    std::printf("  receipts recap: %d rows of the outlet's year\n", rows);
    out.append({QStringLiteral("receipts recap, 1 Tahun + totals"), {e / lists, p / lists}});
    ui::unloadAll();

    // Ten keystrokes of a name search.
    auto *c = dynamic_cast<customer *>(ui::openWindow(QStringLiteral("customer")));
    const QString typed = QStringLiteral("Pelanggan ");
    t.start();
    for (int k = 1; k <= typed.size(); ++k) c->SearchText->setText(typed.left(k));
    e = ms(t);
    bench::Raw search("select customers.*, masteroutlet.mastername from customers, masteroutlet where "
                        "customers.outletid = masteroutlet.id and customers.custname like ? "
                        "order by masteroutlet.mastername, customers.custcode, customers.custname");
    t.start();
    for (int k = 1; k <= typed.size(); ++k) {
        bench::Raw &q = search.run({"%" + typed.left(k) + "%"});
        while (q.next()) {
        }
        q.finish();
    }
    p = ms(t);
    out.append({QStringLiteral("customer name search, keystroke"), {e / typed.size(), p / typed.size()}});
    ui::unloadAll();
    ledger::setToday(QDate());
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("receivables: %d customers, %d invoices a day, %d on credit, %d deposits\n", kCustomers, kPerDay,
                credits(), deposits());
    return bench::guarded([] { bench::runEverywhere("receivables", run); });
}
