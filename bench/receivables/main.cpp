// Receivables figures on a shop of 5,000 customers over 3 outlets with a year
// of 300 invoices a day up to and including the measured day, 5,000 of them
// on credit (NORV_BENCH_CREDIT makes the run smaller) and the year's ledger
// lines of the other benchmarks: paying the credit
// invoices (cash, transfer, cash with deposit in turn), posting 2,000
// deposits, the receipts recap over a year with its totals and a
// ten-keystroke name search in the customer list. Each figure stands beside
// the same statements run through SQLite's C API:
//   - a payment: in one transaction, the right, the invoice read, update
//     salesinfo twice, update customers, the counters, symbols and account
//     roles, kasakun updates, mutasiakun inserts, insert transferin, insert
//     receivepayment, the save token;
//   - a deposit: in one transaction, the right, the account role, the
//     counters and symbols, kasakun updates, mutasiakun inserts, update
//     customers, insert credithistory and its id, two Log inserts, the token;
//   - the recap: the first page of the outlet's year of receipts, the three sums;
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

// Times the receivables saves and windows against the same statements run by hand through SQLite.
// run fills customers and invoices, plus a busy year when asked, and reopens the database. It then
// pays half the credit invoices through receivables::savePayment and the other half through
// RawPayment, posts deposits both ways, and times the receipts recap and a name search. Engine and
// raw work alternate in blocks of equal size. g_customers, filled by fill, is shared by every
// helper that picks a customer through customerOf, which must not run before fill. Each figure is
// a pair of mean milliseconds per operation.
int credits() { return bench::envNumber("NORV_BENCH_CREDIT", bench::sized(5000, 40)); }
// run halves this count, and each side posts one half.
int deposits() { return bench::envNumber("NORV_BENCH_DEPOSITS", bench::sized(2000, 20)); }
const int kCustomers = bench::sized(5000, 100);
const int kPerDay = bench::sized(300, 3);
// First day of the bench year; customers' firstdate and the invoice spread both start here.
const QDate kFirst(bench::kYear, 1, 1);

// The customers' ids as the database gave them.
QList<qint64> g_customers;
// Wraps i around the customers: with 5000 customers, i = 5003 gives the fourth id. Needs
// g_customers filled first.
qint64 customerOf(int i) { return g_customers.at(i % g_customers.size()); }

// Seven digits, zero-padded: 42 gives INV0000042.
QString invoiceNumber(int i) { return QStringLiteral("INV%1").arg(i, 7, 10, QChar('0')); }

// Customers, the credit invoices and, when busy, the paid year with its receipts.
void fill(bool busy)
{
    // Everything fill writes goes into one transaction, opened and committed by hand on the
    // connection.
    QSqlQuery(db::connection()).exec("BEGIN");
    bench::Raw outlet("insert into masteroutlet (mastername, symbol, defaultaktif) values (?, 'OT', 0)");
    outlet.changed({QStringLiteral("OUTLET B")});
    outlet.changed({QStringLiteral("OUTLET C")});
    // Holds the ids of every outlet, the two added here and any already present, in id order;
    // customers and invoices are spread round-robin over them.
    QList<qint64> outlets;
    QSqlQuery o(db::connection());
    o.exec("select id from masteroutlet order by id");
    while (o.next()) outlets << o.value(0).toLongLong();
    g_customers.clear();
    bench::Raw customer("insert into customers (custcode, custname, address, city, phone, hp, notes, status, "
                          "outletid, credit, firstdate) values (?, ?, 'Jl', 'Kota', '021', '08', '', -1, ?, ?, ?)");
    // Codes run from C00000 upwards. Each customer starts with 1000000 credit and a firstdate of 1
    // January of the bench year.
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
    // An empty run writes only the credit invoices. A busy run writes kPerDay invoices a day over
    // the busy days, one in every step of them on credit.
    const int total = busy ? days * kPerDay : credits();
    // Example: if busyDays is 365, 300 a day gives 109500 invoices; with 5000 credits, step is 21,
    // so invoices 0, 21, ... up to 104979 are on credit. An empty run has step 1, so every invoice
    // is on credit.
    const int step = qMax(1, total / qMax(1, credits()));
    for (int i = 0; i < total; ++i) {
        // Spreads invoices evenly over the days with integer division: invoice 54750 of 109500
        // over 365 days falls on day 182.
        const QDate day = kFirst.addDays(qint64(i) * days / qMax(total, 1));
        const bool credit = i % step == 0 && i / step < credits();
        // Totals cycle from 100000 to 109600 in steps of 100.
        const double grand = 100000 + (i % 97) * 100;
        const qint64 cust = customerOf(i);
        const qint64 out = outlets.at(i % outlets.size());
        // A credit invoice has a paid total of 0 and statuspaid 0. Every other invoice is paid in
        // full with statuspaid -1 and a cash receipt numbered PT plus its index.
        invoice.changed({bench::dateText(day), bench::dateText(day), invoiceNumber(i), cust, grand, grand, grand,
                         credit ? 0.0 : grand, out, credit ? 0 : -1, i + 1, bench::kYear});
        if (!credit)
            receipt.changed({bench::dateText(day), QStringLiteral("PT%1").arg(i), invoiceNumber(i), grand, grand, out, grand,
                             i + 1, bench::kYear});
    }
    QSqlQuery(db::connection()).exec("COMMIT");
}

// Lists unpaid invoices (statuspaid 0) in id order, so run splits the same ordered list between
// engine and raw.
QStringList creditInvoices()
{
    QStringList out;
    QSqlQuery q(db::connection());
    q.exec("select nofaktur from salesinfo where statuspaid = 0 order by id");
    while (q.next()) out << q.value(0).toString();
    return out;
}

// Kind 0 pays 60000 in cash, kind 1 a 60000 transfer, and kind 2 60000 in cash plus 10000 from the
// customer's deposit. Amounts are passed as text, and kPostingDay serves as both the payment date
// and the transfer date.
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

// A ledger line as the program posts it: a 1xx account grows with a debit,
// any other with a credit.
void postLine(bench::RawPosting &ledger, const char *role, const char *account, bool debit, double amount,
              const char *book, const char *kind)
{
    // Example: a 60000 debit of 100.001 adds 60000, a 60000 credit of 102.001 subtracts 60000, and
    // a 10000 debit of 201.001, which is not a 1xx account, subtracts 10000.
    const bool asset = account[0] == '1';
    ledger.post(role, QString::fromLatin1(account), debit, amount, debit == asset ? amount : -amount,
                QString::fromLatin1(book), QString::fromLatin1(kind), bench::kPostingDay);
}

// The statements one payment runs, by plain statements in one transaction.
struct RawPayment {
    bench::RawTransaction tx;
    bench::RawPosting ledger;
    bench::Raw right{"select 1 from employee where id = ? and managepiutang <> 0 and aktif <> 0"};
    bench::Raw read{"select totalsales, total, outletid, jenissales from salesinfo where nofaktur = ?"};
    bench::Raw invoice{"update salesinfo set total = round(total + ?, 2) where nofaktur = ?"};
    // Marks the invoice paid only when its total reaches totalsales to within half a cent.
    bench::Raw paid{"update salesinfo set statuspaid = ? where nofaktur = ? and total >= totalsales - 0.005"};
    // Takes the deposit from the customer's credit only if enough is left, allowing half a cent.
    bench::Raw credit{"update customers set credit = round(credit - ?, 2) where id = ? and credit >= ?"};
    bench::Raw transferCounter{core::lastTicketStatement("transferin", "tahun = ?")};
    bench::Raw transfer{"insert into transferin (codeacct, custcode, nobukti, bankname, notransfer, noac, jumlah, "
                          "transdate, tgltransfer, ticketnumber, tahun) values (?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?)"};
    bench::Raw receiptCounter{core::lastTicketStatement("receivepayment", "tahun = ?")};
    bench::Raw receipt{"insert into receivepayment (transdate, nobukti, nofaktur, total, paymentnotes, ticketnumber, "
                       "tahun, payment, kembali, notespayment, cash, transfer, dp, outletid, jenissales, employee2) "
                       "values (?, ?, ?, ?, '', ?, ?, ?, 0, '', ?, ?, ?, ?, ?, ?)"};

    // Replays one payment of the kind payment() builds. Kind 2 adds 10000 from the deposit to the
    // 60000 cash, so the invoice total grows by 70000 and the receipt records 70000. Outlet and
    // sales type come from the invoice read; they stay 0 and empty when the number is not found.
    void pay(const QString &nofaktur, int kind, int i)
    {
        const int year = bench::kPostingDay.year();
        const QString day = bench::dateText(bench::kPostingDay);
        const double cash = kind == 1 ? 0 : 60000, tr = kind == 1 ? 60000 : 0, dp = kind == 2 ? 10000 : 0;
        tx.begin.run();
        right.scalar({1});
        read.run({nofaktur});
        qint64 outlet = 0;
        QString type;
        if (read.next()) {
            outlet = read.value(2).toLongLong();
            type = read.value(3).toString();
        }
        read.finish();
        if (dp > 0) credit.changed({dp, customerOf(i), dp - 0.005});
        invoice.changed({cash + tr + dp, nofaktur});
        paid.changed({-1, nofaktur});
        // The receipt number is the year's last receipt ticket plus one; it is drawn before the
        // ledger lines and written as RP plus that number.
        const int r = receiptCounter.scalar({year}).toInt() + 1;
        ledger.symbol.scalar({QStringLiteral("receivepayment")});
        ledger.roles.scalar({QStringLiteral("Piutang Usaha")});
        // Each part debits its own account (cash 100.001, bank 101.001 or deposit 201.001) and
        // credits receivables 102.001 by the same amount.
        if (cash > 0) {
            postLine(ledger, nullptr, "100.001", true, cash, "Kas Besar", "mutasibesar");
            postLine(ledger, nullptr, "102.001", false, cash, "Akun", "mutasiakun");
        }
        if (tr > 0) {
            // The transfer number is drawn and its symbol read twice before the transferin row,
            // numbered TI plus that number, is written.
            const int t = transferCounter.scalar({year}).toInt() + 1;
            ledger.symbol.scalar({QStringLiteral("Transferin")});
            ledger.symbol.scalar({QStringLiteral("Transferin")});
            transfer.changed({QStringLiteral("101.001"), QStringLiteral("C1"), QStringLiteral("TI%1").arg(t), QString(),
                              QString(), tr, day, day, t, year});
            postLine(ledger, nullptr, "101.001", true, tr, "Bank", "mutasibank");
            postLine(ledger, nullptr, "102.001", false, tr, "Akun", "mutasiakun");
        }
        if (dp > 0) {
            postLine(ledger, "Hutang Uang Muka", "201.001", true, dp, "Akun", "mutasiakun");
            postLine(ledger, nullptr, "102.001", false, dp, "Akun", "mutasiakun");
        }
        ledger.symbol.scalar({QStringLiteral("receivepayment")});
        receipt.changed({day, QStringLiteral("RP%1").arg(r), nofaktur, cash + tr + dp, r, year, cash + tr + dp, cash,
                         tr, dp, outlet, type, QStringLiteral("admin")});
        tx.commit.run();
    }
};

// The statements one deposit runs.
struct RawDeposit {
    bench::RawTransaction tx;
    bench::RawPosting ledger;
    bench::Raw right{"select 1 from employee where id = ? and managecustomer <> 0 and aktif <> 0"};
    bench::Raw balance{"update customers set credit = round(credit + ?, 2) where id = ?"};
    bench::Raw history{"insert into credithistory (creditamount, creditdate, customerid, cash, transfer, notescredit, "
                         "status) values (?, ?, ?, ?, ?, ?, 'OPEN')"};
    // A Log row takes the employee name when an employee of that name exists, and an empty string
    // otherwise.
    bench::Raw log{"INSERT INTO Log (empcode, transdate, timez, notes) VALUES (coalesce((select empname from employee "
                   "where empname = ? limit 1), ''), ?, ?, ?)"};
    // Replays one 50000 cash deposit for customer i. It credits 201.001 (balance +50000, since
    // that is not a 1xx account), raises the customer's credit, writes the OPEN history row and
    // reads its id, and logs. It then debits Kas Kecil 100.002 and logs again.
    void post(int i)
    {
        const QString day = bench::dateText(bench::kPostingDay);
        tx.begin.run();
        right.scalar({1});
        postLine(ledger, "Hutang Uang Muka", "201.001", false, 50000, "Akun", "mutasiakun");
        balance.changed({50000.0, customerOf(i)});
        history.changed({50000.0, day, customerOf(i), 50000.0, 0.0, QVariant()});
        history.lastInsertId();
        log.changed({QStringLiteral("admin"), day, QStringLiteral("9:00:00 AM"),
                     QStringLiteral("UANG MUKA / DP DARI PELANGGAN: Pelanggan - 50000")});
        postLine(ledger, nullptr, "100.002", true, 50000, "Kas Kecil", "mutasikecil");
        log.changed({QStringLiteral("admin"), day, QStringLiteral("9:00:00 AM"),
                     QStringLiteral("Input Data Uang Muka dari Pelanggan, Nama : Pelanggan - Rp.50.000,00")});
        tx.commit.run();
    }
};

// Engine input matching RawDeposit: 50000 in cash into Kas Kecil for customer i.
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
    // One Program per place, labelled busy or empty, logged in as employee 1 with today fixed at
    // kPostingDay.
    bench::Program program(place, busy ? "busy" : "empty");
    testsupport::loginAs(1);
    ledger::setToday(bench::kPostingDay);
    QElapsedTimer t;
    t.start();
    fill(busy);
    // A busy year's ledger too: the books' counters and month rows are full.
    if (busy) bench::fillBusyYear(0, bench::sized(bench::busyLines(), 2000));
    std::printf("  %s filled in %.1f s\n", busy ? "busy year" : "customers and credit invoices", ms(t) / 1000);
    // Reopens the database after the fill, before any figure is taken.
    if (busy) bench::reopen();
    bench::Figures out;

    // Payments: engine and plain in alternating blocks, each on invoices of its own.
    const QStringList open = creditInvoices();
    // The engine pays open[0 .. half) and the raw side open[half .. 2 * half); invoice i of each
    // side uses kind i % 3. An odd last invoice stays unpaid.
    const int half = int(open.size()) / 2;
    double e = 0, p = 0;
    {
        RawPayment plain;
        // Engine and raw blocks of equal size alternate. With 5000 credits, half is 2500, which
        // gives 10 blocks of 250 each way when block is 250.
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
        // Each side posts n deposits on customers 0 to n - 1, so 2000 deposits give 1000 each way.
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

    // The receipts recap "1 Tahun" with its totals, from "Hari Ini".
    const int lists = bench::sized(10, 2);
    auto *w = dynamic_cast<historyAR *>(ui::openWindow(QStringLiteral("historyAR")));
    e = 0;
    for (int i = 0; i < lists; ++i) {
        // Set back untimed on every pass, so every timed Option6 click is a real change of period.
        w->Option7->setChecked(true);
        t.start();
        w->Option6->setChecked(true);
        e += ms(t);
    }
    // The window's statements: the first page of the list (256 rows and one
    // telling whether more follow) and the three sums, for its outlet.
    if (w->ComboOutlet->currentIndex() <= 0)
        bench::Program::fail(QStringLiteral("the recap shows no outlet of its own"));
    // The outlet id is read from ComboOutletID's text, so the raw statements filter the same
    // outlet the window shows.
    const qint64 outlet = w->ComboOutletID->currentText().toLongLong();
    const QString from = bench::dateText(bench::kPostingDay.addDays(-360));
    bench::Raw list("select receivepayment.transdate, receivepayment.nobukti, receivepayment.nofaktur, salesinfo.nonota, "
                    "salesinfo.nonota as nonota1, salesinfo.nonota as nonota2, salesinfo.nonota as nonota3, "
                    "salesinfo.nonota as nonota4, customers.custcode, salesinfo.nama, salesinfo.totalsales as "
                    "totalsales, receivepayment.cash, receivepayment.transfer, receivepayment.dp, salesinfo.alamat, "
                    "salesinfo.notelp, receivepayment.total, receivepayment.id from receivepayment, salesinfo, "
                    "customers where salesinfo.customerid = customers.id and salesinfo.nofaktur = "
                    "receivepayment.nofaktur and receivepayment.transdate >= ? and salesinfo.outletid = ? order by "
                    "receivepayment.id desc limit ? offset ?");
    bench::Raw sums("select sum(coalesce(cash, 0)) as c, sum(coalesce(transfer, 0)) as t, sum(coalesce(dp, 0)) as d "
                    "from receivepayment where receivepayment.transdate <= ? and receivepayment.transdate >= ? and "
                    "receivepayment.outletid = ?");
    t.start();
    int rows = 0;
    // Repeats lists times; each pass fetches the first page, then the three sums from 'from' up to
    // kPostingDay.
    for (int i = 0; i < lists; ++i) {
        bench::Raw &q = list.run({from, outlet, 257, 0});
        rows = 0;
        while (q.next()) ++rows;
        q.finish();
        sums.scalar({bench::dateText(bench::kPostingDay), from, outlet});
    }
    p = ms(t);
    std::printf("  receipts recap: first page of %d rows (%d shown by the window)\n", rows,
                w->DataGrid1->model()->rowCount());
    out.append({QStringLiteral("receipts recap, 1 Tahun + totals"), {e / lists, p / lists}});
    ui::unloadAll();

    // Ten keystrokes of a name search.
    auto *c = dynamic_cast<customer *>(ui::openWindow(QStringLiteral("customer")));
    // Ten characters, one per keystroke: P, Pe, and so on up to the trailing space.
    const QString typed = QStringLiteral("Pelanggan ");
    t.start();
    // Each setText stands for one keystroke; the whole sequence is timed together and averaged per
    // character below.
    for (int k = 1; k <= typed.size(); ++k) c->SearchText->setText(typed.left(k));
    e = ms(t);
    bench::Raw search("select customers.*, masteroutlet.mastername from customers, masteroutlet where "
                        "customers.outletid = masteroutlet.id and customers.custname like ? "
                        "order by masteroutlet.mastername, customers.custcode, customers.custname");
    t.start();
    for (int k = 1; k <= typed.size(); ++k) {
        // Matches the typed prefix anywhere in the name, as in %Pel%, and steps through every row
        // without reading it.
        bench::Raw &q = search.run({"%" + typed.left(k) + "%"});
        while (q.next()) {
        }
        q.finish();
    }
    p = ms(t);
    out.append({QStringLiteral("customer name search, keystroke"), {e / typed.size(), p / typed.size()}});
    ui::unloadAll();
    // Clears the fixed day before the Program ends.
    ledger::setToday(QDate());
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the windows open without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Prints the run's sizes once, before any place is measured.
    std::printf("receivables: %d customers, %d invoices a day, %d on credit, %d deposits\n", kCustomers, kPerDay,
                credits(), deposits());
    return bench::guarded([] { bench::runEverywhere("receivables", run); });
}
