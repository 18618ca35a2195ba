// Sales records on a year of a busy shop (900 invoices a day of 4 lines, 3
// outlets, 2,000 items) and on an empty one: the invoice list "1 Tahun",
// "1 Bulan" and "Hari Ini" with their totals, an invoice-number search typed
// key by key, the line list "1 Bulan" with totals and margin, and the deletion of
// invoices with their reversal. Each figure stands beside the plain
// statements it amounts to: the window's own list statement for the page it
// reads and its sum statements, the deletion's writes as plain statements in
// one transaction.
#include "../benchsupport.h"
#include "core/session.h"
#include "platform/ui/registry.h"
#include "salesrecords/memo.h"
#include "salesrecords/memoDetail.h"
#include "salesrecords/salesrecords.h"

#include <QApplication>
#include <QRadioButton>

namespace {

const QDate kDay = bench::kPostingDay;
const int kItems = 2000, kOutlets = 3, kLines = 4;

// NORV_BENCH_PER_DAY overrides the count; without it bench::sized picks between 900 and 4.
int invoicesPerDay() { return bench::envNumber("NORV_BENCH_PER_DAY", bench::sized(900, 4)); }

// Invoice number: "T", the outlet index, the day as yyMMdd and a five-digit counter, e.g. outlet
// 2, counter 17 ends in "00017"; unique per outlet, day and counter.
QString numberOf(int outlet, const QDate &d, int counter)
{
    return QStringLiteral("T%1%2%3").arg(outlet).arg(d.toString("yyMMdd")).arg(counter, 5, 10, QChar('0'));
}

// Items, outlets and customers; then `days` days of invoices before and on
// the posting day (a third of them unpaid), each with its lines, and a paid
// one with its receipt and the cash line the sale posted.
QStringList fillShop(int days, int perDay)
{
    // Numbers of the posting day's invoices, used later for the search and for the deletions.
    QStringList today;
    QSqlQuery(db::connection()).exec("BEGIN");
    bench::Plain outlet("insert into masteroutlet (mastername, symbol, defaultaktif) values (?, ?, 0)");
    // The outlet with the lowest existing id comes first, and the loop adds the rest, giving
    // kOutlets in all.
    QList<qint64> outlets{db::scalar("select id from masteroutlet order by id").toLongLong()};
    for (int o = 1; o < kOutlets; ++o)
        outlets << outlet.run({QStringLiteral("Cabang %1").arg(o), QStringLiteral("C%1").arg(o)}).lastInsertId().toLongLong();
    bench::Plain item("insert into inventory (itemname, itemdesc, category, jenis, type, unit, unitconversion, qty, cost, "
                      "retail, costx, retailx) values (?, ?, 'BARANG', '', '', 'PCS', 'PACK:6,BOX:24', 1000000, ?, ?, ?, ?)");
    bench::Plain find("insert into dummyfindform (itemid, itemname, itemdesc, type, jenis, category, qty, unit, cost, "
                      "retail, costx, retailx, nomor) values (?, ?, ?, '', '', 'BARANG', 1000000, 'PCS', ?, ?, 0, 0, 1)");
    bench::Plain month("insert into saldoitem (itemid, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir) "
                       "values (?, ?, 1000000, 0, 0, 1000000)");
    // Item i gets code B plus five digits, cost 1000 + i % 900, retail 1.5 times cost and retailx
    // 1.4 times, e.g. i = 950: cost 1050, retail 1575; each item also gets a search row and a
    // balance row of 1000000 on the last day of the posting month.
    for (int i = 0; i < kItems; ++i) {
        const QString code = QStringLiteral("B%1").arg(i, 5, 10, QChar('0'));
        const double cost = 1000 + i % 900;
        const qint64 id = item.run({code, "Barang " + code, cost, cost * 1.5, cost, cost * 1.4}).lastInsertId().toLongLong();
        find.run({id, code, "Barang " + code, cost, cost * 1.5});
        month.run({id, bench::dateText(QDate(kDay.year(), kDay.month(), kDay.daysInMonth()))});
    }
    bench::Plain customer("insert into customers (custcode, custname) values (?, ?)");
    QList<qint64> customers;
    for (int c = 0; c < 500; ++c)
        customers << customer.run({QStringLiteral("C%1").arg(c, 4, 10, QChar('0')), QStringLiteral("Pelanggan %1").arg(c)})
                         .lastInsertId()
                         .toLongLong();
    bench::Plain info("insert into salesinfo (transdate, nofaktur, nonota, customerid, nama, subtotal, totalsales, total, "
                      "ticketnumber, tahun, outletid, employee, jenissales, subtotalx, totalsalesx, statuspaid, payment) "
                      "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'kasir', 'UMUM', ?, ?, ?, ?)");
    bench::Plain line("insert into sales (transdate, nofaktur, itemid, qty, unit, itemprice, itemcost, outletid, "
                      "jenissales, itempricex, itemcostx) values (?, ?, ?, ?, 'PCS', ?, ?, ?, 'UMUM', ?, ?)");
    bench::Plain receipt("insert into receivepayment (transdate, nobukti, nofaktur, total, cash, ticketnumber, tahun) "
                         "values (?, ?, ?, ?, ?, ?, ?)");
    bench::Plain cashLine("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, dk, "
                          "amount, dk2, jenis, flag) values (?, ?, ?, ?, ?, '100.001', 'd', ?, '', 'Kas Besar', '')");
    // n counts invoices over all days and drives the items, the customer and whether the invoice
    // is paid.
    int n = 0;
    // Days run oldest first, and back == 0 is the posting day itself.
    for (int back = days - 1; back >= 0; --back) {
        const QDate d = kDay.addDays(-back);
        const QString day = bench::dateText(d);
        for (int k = 0; k < perDay; ++k, ++n) {
            const int o = k % kOutlets;
            // Outlets take turns by k % 3, so each outlet's counter runs 1, 2, 3…; e.g. k = 7 is
            // outlet 1, counter 3.
            const QString nofaktur = numberOf(o, d, k / kOutlets + 1);
            double total = 0;
            for (int l = 0; l < kLines; ++l) {
                // Line items step through the catalogue, e.g. n = 0 gives ids 1, 132, 263 and 394,
                // with quantities 1, 2, 3 and 1 (1 + l % 3).
                const qint64 it = 1 + (qint64(n) * 7 + l * 131) % kItems;
                // Price and cost share it % 900, so every unit carries a margin of 500, e.g. id
                // 132: price 1632, cost 1132.
                const double price = 1500 + it % 900, cost = 1000 + it % 900;
                line.run({day, nofaktur, it, 1 + l % 3, price, cost, outlets[o], price * 0.9, cost});
                total += price * (1 + l % 3);
            }
            // Every third invoice (n % 3 == 0) stays unpaid, with total and payment 0; the others
            // are paid in full.
            const bool paid = n % 3 != 0;
            info.run({day, nofaktur, nofaktur.right(5), customers[n % customers.size()], "Pelanggan", total, total,
                      paid ? total : 0.0, k / kOutlets + 1, d.year(), outlets[o], total * 0.9, total * 0.9,
                      db::yesNo(paid), paid ? total : 0.0});
            if (paid) {
                // The cash line's text carries "NO FAKTUR: <number>" and "NO PEMBAYARAN :
                // R<number>", the shape PlainDeletion's received statement matches with its like
                // pattern on the same date.
                receipt.run({day, "R" + nofaktur, nofaktur, total, total, n + 1, d.year()});
                cashLine.run({n + 1, day, d.year(), "KB" + d.toString("yyMMdd") + QString::number(n + 1).rightJustified(5, '0'),
                              "PEMBAYARAN : C - PELANGGAN - NO FAKTUR: " + nofaktur + " NO PEMBAYARAN : R" + nofaktur,
                              total});
            }
            if (back == 0) today << nofaktur;
        }
    }
    QSqlQuery(db::connection()).exec("COMMIT");
    return today;
}

double msOf(const std::function<void()> &fn, int times)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < times; ++i) fn();
    // Mean milliseconds per call over times calls; times must be above zero.
    return t.nsecsElapsed() / 1e6 / times;
}

// A statement run and every row read, as a plain client would show it.
int fetchAll(bench::Raw &p, const QVariantList &values)
{
    auto &q = p.run(values);
    int rows = 0;
    while (q.next()) ++rows;
    q.finish();
    return rows;
}

void line(const char *what, double engine, double plain)
{
    // The ratio is engine over plain, so a value above 1 means the engine took longer.
    std::printf("  %-44s %10.2f %10.2f %8.2f\n", what, engine, plain, engine / plain);
}

// The plain side runs the statements the windows run: their list statement
// for the first page the grid reads (256 rows and one more telling whether
// more follow), and the total's statement.
const int kFirstPageRows = 257;
// The "1 = 1" lets further conditions be appended with " and …", as the one-outlet total below
// does.
const char *const kMemoSum =
    "select sum(salesinfo.totalsales) from salesinfo join masteroutlet on salesinfo.outletid = masteroutlet.id "
    "where 1 = 1 and salesinfo.transdate >= ?";
// Sales total and margin (price minus cost, each times qty) over the lines of the period's
// invoices, joined to their headers by invoice number.
const char *const kDetailSums =
    "select sum(sales.qty * sales.itemprice), sum(sales.qty * sales.itemprice) - sum(sales.qty * sales.itemcost) "
    "from salesinfo join sales on salesinfo.nofaktur = sales.nofaktur join masteroutlet on salesinfo.outletid = "
    "masteroutlet.id where 1 = 1 and salesinfo.transdate >= ?";
// The server's: the period's lines summed per invoice number, then matched.
const char *const kDetailSumsServer =
    "select sum(l.p), sum(l.p) - sum(l.c) from salesinfo join (select sales.nofaktur::text as n, sum(sales.qty * "
    "sales.itemprice) as p, sum(sales.qty * sales.itemcost) as c from sales where 1 = 1 and sales.transdate >= ? "
    "group by sales.nofaktur::text) l on salesinfo.nofaktur = l.n::citext join masteroutlet on salesinfo.outletid = "
    "masteroutlet.id where 1 = 1 and salesinfo.transdate >= ?";

// A window's list statement with its parameters, as its first page.
struct FirstPage {
    // The first statement the grid runs: the rows with a date, newest first.
    explicit FirstPage(const salesrecords::ListStatement &list)
        : sql(list.select + " where (" + list.where + ") and salesinfo.transdate is not null" + list.order),
          params(list.params)
    {
    }
    // List select, the window's where clause with the dated-rows condition, then its order.
    QString sql;
    QVariantList params;
    // The page's limit and offset come last, so their values follow the list's own parameters.
    QString paged() const { return sql + QStringLiteral(" limit ? offset ?"); }
    // Two list parameters become four: those two, then 257 and 0.
    QVariantList pageParams() const { return params + QVariantList{kFirstPageRows, 0}; }
};

// The deletion as plain statements: header, roles, two balance updates and
// movement lines, the money received taken back (each receipt's ledger line
// found and reversed against revenue), the stock of each line back, history,
// log and deletes.
struct PlainDeletion {
    // Each remove() opens and commits one transaction through it.
    bench::RawTransaction tx;
    bench::Raw header{"select salesinfo.nofaktur, salesinfo.nonota, salesinfo.transdate, salesinfo.customerid, "
                        "salesinfo.totalsales, salesinfo.total, customers.custcode from salesinfo, customers where "
                        "salesinfo.customerid = customers.id and salesinfo.nofaktur = ?"};
    // The account code for a role name, taken from the role's first row by id.
    bench::Raw role{"select properties from ACcTproperties where field = ? order by id limit 1"};
    // Changes every balance row of the account between bench::monthFrom() and bench::monthTo(),
    // rounded to cents.
    bench::Raw balance{"update kasakun set mutasidebit = round(mutasidebit + ?, 2), mutasicredit = "
                         "round(mutasicredit + ?, 2), saldoakhir = round(saldoakhir + ?, 2) where codeacct = ? and "
                         "transdate >= ? and transdate <= ?"};
    // Last ticket number in a book for a year; post() takes the next one.
    bench::Raw bookMax{core::lastTicketStatement("mutasiakun", "jenis = ? and tahun = ?")};
    bench::Raw movement{"insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, dk, "
                          "amount, dk2, jenis, flag) values (?, ?, ?, ?, ?, ?, ?, ?, '', ?, '')"};
    bench::Raw receipts{"select nobukti, transdate, cash, transfer, dp from receivepayment where nofaktur = ? "
                          "order by id"};
    // Newest first; remove() reads every row but keeps only the first.
    bench::Raw received{"select codeacct, amount, jenis from mutasiakun where transdate = ? and dk = 'd' and "
                          "keterangan like ? escape '!' order by id desc"};
    bench::Raw lines{"select itemid, qty, unit from sales where nofaktur = ? order by id"};
    bench::Raw item{"select category, unitconversion from inventory where id = ?"};
    bench::Raw month{"update saldoitem set mutasidebit = mutasidebit + ?, saldoakhir = saldoakhir + ? where "
                       "itemid = ? and transdate >= ? and transdate <= ?"};
    bench::Raw stock{"update inventory set qty = qty + ? where id = ?"};
    // Changes the group of the item's first group row by id.
    bench::Raw group{"update inventoryGroupName set qty = qty + ? where id = (select inventorygroupnameid from "
                       "inventoryGroupitem where itemid = ? order by id limit 1)"};
    bench::Raw find{"update dummyfindform set qty = (select qty from inventory where id = ?) where itemid = ?"};
    bench::Raw history{"insert into historydeletetransaction (nonota, nofaktur, invoicedate, customerid, totalsales, "
                         "transdate, employee) values (?, ?, ?, ?, ?, ?, ?)"};
    bench::Raw log{"insert into Log (empcode, transdate, timez, notes) values (?, ?, '9:00:00 AM', ?)"};
    bench::Raw delInfo{"delete from salesinfo where nofaktur = ?"};
    bench::Raw delSales{"delete from sales where nofaktur = ?"};
    bench::Raw delReceipts{"delete from receivepayment where nofaktur = ?"};

    // The balance is always updated, even for 0. A debit adds amount to the debit column and the
    // balance; a credit adds it to the credit column and subtracts it from the balance. A movement
    // line is written only for a nonzero amount.
    void post(const QString &account, bool debit, double amount, const QString &text,
              const QString &book = QStringLiteral("Akun"))
    {
        balance.changed({debit ? amount : 0.0, debit ? 0.0 : amount, debit ? amount : -amount, account,
                         bench::monthFrom(), bench::monthTo()});
        if (amount == 0) return;
        const QVariant max = bookMax.scalar({book, kDay.year()});
        // Ticket 1 when the book has no line that year, else the last plus one; nomutasi ends in
        // it as five digits, e.g. 42 gives "00042".
        const int t = max.isNull() ? 1 : max.toInt() + 1;
        movement.changed({t, bench::dateText(kDay), kDay.year(),
                          "XX" + kDay.toString("yyMMdd") + QString::number(t).rightJustified(5, '0'), text, account,
                          debit ? "d" : "k", amount, book});
    }
    void remove(const QString &nofaktur)
    {
        tx.begin.run();
        auto &h = header.run({nofaktur});
        h.next();
        const QString nonota = h.value(1).toString();
        const QVariant date = h.value(2), customer = h.value(3);
        // The unpaid rest: 0 for a paid invoice, whose posts then write no movement, or the full
        // total for an unpaid one, whose total is 0.
        const double grand = h.value(4).toDouble(), remainder = bench::cents(grand - h.value(5).toDouble());
        const QString tail = h.value(6).toString() + " - NO INVOICE: " + nofaktur + " - NO NOTA: " + nonota +
                             " - OUTLET : << SEMUA >>";
        // Finished before other statements run on the connection.
        h.finish();
        // The receivable is credited by the rest and revenue debited by the same amount.
        post(role.scalar({"Piutang Usaha"}).toString(), false, remainder, "PENGHAPUSAN PIUTANG : " + tail);
        const QString revenue = role.scalar({"Pendapatan Usaha"}).toString();
        post(revenue, true, remainder, "PENGHAPUSAN PENDAPATAN USAHA : " + tail);
        role.scalar({"Hutang Uang Muka"});
        // Receipts are collected and the statement finished before the ledger statements run for
        // each of them.
        auto &r = receipts.run({nofaktur});
        QList<QPair<QString, QVariant>> paid;
        while (r.next()) paid.append({r.value(0).toString(), r.value(1)});
        r.finish();
        for (const auto &p : paid) {
            // Every line of the receipt is read, as the engine reads them to
            // find each way the money came in.
            auto &m = received.run({p.second, "%: " + nofaktur + " %: " + p.first});
            bool found = false;
            QString account, book;
            double amount = 0;
            while (m.next())
                if (!found) {
                    found = true;
                    account = m.value(0).toString();
                    book = m.value(2).toString();
                    amount = m.value(1).toDouble();
                }
            m.finish();
            // A receipt with no matching ledger line is skipped.
            if (!found) continue;
            // The account found is credited in its own book, and revenue debited in the default
            // book.
            post(account, false, amount, "PENGHAPUSAN PEMBAYARAN " + p.first + " : " + tail, book);
            post(revenue, true, amount, "PENGHAPUSAN PENDAPATAN USAHA PEMBAYARAN " + p.first + " : " + tail);
        }
        // Lines are collected first, then each line's quantity is put back into the month balance,
        // the item, its group and the search row.
        auto &l = lines.run({nofaktur});
        QList<QPair<QVariant, double>> back;
        while (l.next()) back.append({l.value(0), l.value(1).toDouble()});
        l.finish();
        for (const auto &b : back) {
            item.scalar({b.first});
            month.changed({b.second, b.second, b.first, bench::monthFrom(), bench::monthTo()});
            stock.changed({b.second, b.first});
            group.changed({b.second, b.first});
            // Copies the item's quantity after the update above, so it must stay after stock.
            find.changed({b.first, b.first});
        }
        // History and log are written before the three deletes; commit closes the transaction.
        history.changed({nonota, nofaktur, date, customer, grand, bench::dateText(kDay), "ADMINISTRATOR"});
        log.changed({"ADMINISTRATOR", bench::dateText(kDay), "HAPUS Transaksi, NO NOTA = " + nonota + "  NO Invoice = " + nofaktur});
        delInfo.changed({nofaktur});
        delSales.changed({nofaktur});
        delReceipts.changed({nofaktur});
        tx.commit.run();
    }
};

void measure(const bench::Place &place, bool busy, int deletions)
{
    bench::Program program(place, busy ? "busy" : "empty");
    ledger::setToday(kDay);
    testsupport::loginAs(1, 2);
    core::loginValues().writername = QStringLiteral("ADMINISTRATOR");
    QElapsedTimer fill;
    fill.start();
    // Busy: bench::sized picks between 365 and 30 days, with at least deletions + 40 invoices a
    // day; empty: one day of deletions + 40 invoices. Either way the posting day holds 40 more
    // invoices than the deletions count.
    const QStringList today = fillShop(busy ? bench::sized(365, 30) : 1, busy ? qMax(invoicesPerDay(), deletions + 40) : deletions + 40);
    std::printf("\n[%s, %s] %lld invoices written in %.1f s\n", qPrintable(place.label), busy ? "busy year" : "empty",
                db::scalar("select count(*) from salesinfo").toLongLong(), fill.nsecsElapsed() / 1e9);
    // Only after the busy fill is the connection reopened before timing.
    if (busy) bench::reopen();
    std::printf("  %-44s %10s %10s %8s\n", "ms per operation", "engine", "plain", "ratio");

    memo *w = memo::openList(QStringLiteral("sales"), &memo::Option7);
    w->ComboOutlet->setCurrentIndex(0);
    const int times = 5;
    bench::Raw sumFrom(QString::fromLatin1(kMemoSum));
    // Radio button name and days back: 360, 30, and 0 (from the posting day).
    for (const auto &p : {qMakePair(QStringLiteral("Option6"), 360), qMakePair(QStringLiteral("Option3"), 30),
                          qMakePair(QStringLiteral("Option7"), 0)}) {
        auto *option = w->findChild<QRadioButton *>(p.first);
        option->setChecked(true);
        const QDate from = kDay.addDays(-p.second);
        // Built from the window's own filter, so the plain side runs the statement the window
        // runs.
        const FirstPage page(salesrecords::memoList(w->filter(), from, QDate()));
        bench::Raw list(page.paged());
        const double e = msOf([&] { w->periodClicked(); }, times);
        const double s = msOf([&] {
            fetchAll(list, page.pageParams());
            sumFrom.scalar({bench::dateText(from)});
        }, times);
        line(p.second == 360  ? "memo \"1 Tahun\", list and total"
             : p.second == 30 ? "memo \"1 Bulan\", list and total"
                              : "memo \"Hari Ini\", list and total",
             e, s);
        if (p.second == 30 && bench::envNumber("NORV_BENCH_PROFILE", 0) > 0)
            bench::printProfile("memo \"1 Bulan\", engine", 3, [](int) {}, [&] { w->periodClicked(); });
    }
    // The view the window opens with: today's invoices of the active outlet.
    {
        // Index 1 of ComboOutlet is matched to the id at the same index of ComboOutletID; index 0
        // is restored after.
        w->ComboOutlet->setCurrentIndex(1);
        w->findChild<QRadioButton *>(QStringLiteral("Option7"))->setChecked(true);
        const FirstPage page(salesrecords::memoList(w->filter(), kDay, QDate()));
        bench::Raw list(page.paged());
        bench::Raw sumOutlet(QString::fromLatin1(kMemoSum) + " and salesinfo.outletid = ?");
        const QVariantList v{bench::dateText(kDay), w->ComboOutletID->itemText(1).toLongLong()};
        const double e = msOf([&] { w->periodClicked(); }, times);
        const double s = msOf([&] {
            fetchAll(list, page.pageParams());
            sumOutlet.scalar(v);
        }, times);
        line("memo \"Hari Ini\", one outlet, list and total", e, s);
        w->ComboOutlet->setCurrentIndex(0);
    }

    // The year's invoices opened with their total and scrolled to the last
    // row, beside every row of the window's statement read once and the total.
    {
        w->findChild<QRadioButton *>(QStringLiteral("Option6"))->setChecked(true);
        const QDate from = kDay.addDays(-360);
        const salesrecords::ListStatement list = salesrecords::memoList(w->filter(), from, QDate());
        const QVariantList params = list.params;
        bench::Raw all(list.sql());
        QAbstractItemModel *m = w->DataGrid1->model();
        const int rounds = 2;
        const double e = msOf([&] {
            // The engine fetches until the model has no more rows, as scrolling to the end does.
            w->periodClicked();
            while (m->canFetchMore({})) m->fetchMore({});
        }, rounds);
        int rows = 0;
        const double s = msOf([&] {
            rows = 0;
            auto &q = all.run(params);
            while (q.next()) {
                q.readRow();
                ++rows;
            }
            q.finish();
            sumFrom.scalar({bench::dateText(from)});
        }, rounds);
        // Both sides must have read the same number of rows, or the figures would not compare;
        // otherwise the run stops with status 1.
        if (m->rowCount() != rows) {
            std::fprintf(stderr, "the scrolled list holds %d rows, not %d\n", m->rowCount(), rows);
            std::exit(1);
        }
        line(qPrintable(QStringLiteral("memo \"1 Tahun\" to its end, total (%1)").arg(rows)), e, s);
    }

    // Eight keystrokes of an invoice number, each a new search of all dates.
    const QString typed = today.value(today.size() / 2).left(8);
    // One statement per prefix, 1 to 8 characters of a posting-day number; the first one's text is
    // prepared once and run with each prefix's parameters.
    QList<FirstPage> searches;
    for (int k = 1; k <= 8; ++k) {
        searches << FirstPage(salesrecords::memoSearch(w->filter(), salesrecords::memoSearchColumn(0, true), typed.left(k)));
    }
    bench::Raw search(searches.first().paged());
    const double es = msOf([&] {
        w->SearchText->clear();
        for (int k = 1; k <= 8; ++k) w->SearchText->setText(typed.left(k));
    }, 2) / 8;
    const double ps = msOf([&] {
        for (const FirstPage &page : searches) fetchAll(search, page.pageParams());
    }, 2) / 8;
    line("memo search, per keystroke (8 typed)", es, ps);

    memoDetail *d = memoDetail::openToday();
    d->ComboOutlet->setCurrentIndex(0);
    d->Option3->setChecked(true);
    const QDate month = kDay.addDays(-30);
    const FirstPage detailPage(salesrecords::detailList(d->filter(), month, QDate()));
    bench::Raw detail(detailPage.paged());
    // On the server the totals read the lines by their own date, as the window's do.
    const bool server = db::engine() == db::Engine::PostgreSQL;
    bench::Raw sums(QString::fromLatin1(server ? kDetailSumsServer : kDetailSums));
    const QVariantList sumParams = server ? QVariantList{bench::dateText(month), bench::dateText(month)}
                                          : QVariantList{bench::dateText(month)};
    const double ed = msOf([&] { d->periodClicked(); }, times);
    const double pd = msOf([&] {
        fetchAll(detail, detailPage.pageParams());
        fetchAll(sums, sumParams);
    }, times);
    line("memoDetail \"1 Bulan\", list, totals, margin", ed, pd);
    if (bench::envNumber("NORV_BENCH_PROFILE", 0) > 0)
        bench::printProfile("memoDetail \"1 Bulan\", engine", 3, [](int) {}, [&] { d->periodClicked(); });

    // Deletions: the engine and the plain side take turns on today's invoices.
    int next = 0;
    {
        // next is shared by both sides and the profiles, so every deletion takes a new number from
        // today, in the order they were written.
        PlainDeletion plain;
        const bench::Pair p = bench::alternate(
            qMax(deletions / 2, 10), 10, [&](int) { salesrecords::deleteInvoice(today.value(next++), QStringLiteral("<< SEMUA >>"), 1); },
            [&](int) { plain.remove(today.value(next++)); });
        line("deletion of one invoice with its reversal", p.engine, p.plain);
        if (bench::envNumber("NORV_BENCH_PROFILE", 0) > 0) {
            const char *size = busy ? "busy" : "empty";
            bench::printProfile(qPrintable(QStringLiteral("deletion, engine, %1").arg(size)), 10, [](int) {},
                                [&] { salesrecords::deleteInvoice(today.value(next++), QStringLiteral("<< SEMUA >>"), 1); });
            bench::printProfile(qPrintable(QStringLiteral("deletion, plain side, %1").arg(size)), 10, [](int) {},
                                [&] { plain.remove(today.value(next++)); });
        }
    }
    // Windows are unloaded and the date reset before the next measure.
    ui::unloadAll();
    ledger::setToday(QDate());
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The first argument sets the deletions; a non-numeric one gives 0.
    const int deletions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : bench::sized(200, 10);
    std::printf("salesrecords: a year of %d invoices a day of %d lines, %d outlets, %d items; %d deletions "
                "(half by the engine, half plain)\n",
                invoicesPerDay(), kLines, kOutlets, kItems, deletions);
    try {
        // Every place is measured empty, then busy; a database error stops the run with status 1.
        for (const bench::Place &place : bench::places()) {
            measure(place, false, deletions);
            measure(place, true, deletions);
        }
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
