// The profit reports on an empty database and on a year of a busy shop (900
// invoices a day of 3 lines over 100,000 items, 20 cash payments a day out of
// each cash box; NORV_BENCH_SMALL=1 for a small one):
// the month and year reports, the profit summary for each consignment choice
// and the per-item grid of the best-selling item, each beside the plain
// statements it amounts to (bound sums and selects, no window or layout).
#include "../benchsupport.h"
#include "core/settings.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "reports/CRLabaRugiItem.h"
#include "reports/inventorylabarugiitem.h"
#include "reports/profit.h"

#include <QApplication>
#include <QComboBox>

namespace {

// The plain side: raw SQLite through its C API on the program's connection.
using Plain = bench::Raw;

// Milliseconds per call: one untimed call first, then the mean of the timed calls; with the
// default 3, a total of 12 ms reports 4.00.
double msOf(const std::function<void()> &fn, int times = 3)
{
    fn();  // warm: statements prepared, pages read
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < times; ++i) fn();
    return t.nsecsElapsed() / 1e6 / times;
}

void line(const char *what, double engine, double plain)
{
    // The ratio's divisor is floored at 1e-6 ms, so a plain time that rounds to zero cannot divide
    // by zero.
    std::printf("  %-46s %10.2f %10.2f %8.2f\n", what, engine, plain, engine / std::max(plain, 1e-6));
}

// The plain side of the month or year report: the sums it reads.
void plainProfit(const reports::ProfitPeriod &p, bool note)
{
    // The outlet filter and its bound value are added only when an outlet is chosen; outletId 0
    // means every outlet, and v then holds just the two dates.
    const QString outlet = p.outletId ? QStringLiteral(" and outletid = ?") : QString();
    QVariantList v{bench::dateText(p.period.from), bench::dateText(p.period.to)};
    if (p.outletId) v << p.outletId;
    // The period is half-open: from is included, to is not.
    Plain("select sum(totalsales) from salesinfo where transdate >= ? and transdate < ?" + outlet).scalar(v);
    // Cost of goods sold joins inventory, so only sales lines whose item exists in inventory
    // count; the outlet filter here is on sales.outletid.
    Plain("select sum(sales.qty * sales.itemcost) from sales inner join inventory on inventory.id = sales.itemid "
          "where sales.transdate >= ? and sales.transdate < ?" +
          (p.outletId ? QStringLiteral(" and sales.outletid = ?") : QString()))
        .scalar(v);
    // Credit lines out of each cash box, bound as its own statement; rows flagged 'TRANSFER KE NON
    // BIAYA' are left out, and so are rows whose flag is NULL, since they fail the <> test.
    for (const char *box : {"100.001", "100.002"})
        Plain("select sum(amount) from mutasiakun where codeacct = ? and dk = 'k' and flag <> 'TRANSFER KE NON BIAYA' "
              "and transdate >= ? and transdate < ?")
            .scalar({QLatin1String(box), v.at(0), v.at(1)});
    // Only the month report reads a note: the first ponotes row of the period by date, then id.
    if (note)
        Plain("select notes, sumpoamount from ponotes where transdate >= ? and transdate < ? order by transdate, id "
              "limit 1")
            .scalar({v.at(0), v.at(1)});
}

// The same sums as the totals report, then every credit line of each cash box, in date order.
void plainExpenseLines(const reports::ProfitPeriod &p)
{
    plainProfit(p, p.monthly);
    for (const char *box : {"100.001", "100.002"}) {
        Plain lines("select transdate, keterangan, amount from mutasiakun where codeacct = ? and dk = 'k' and "
                    "flag <> 'TRANSFER KE NON BIAYA' and transdate >= ? and transdate < ? order by transdate, id");
        auto &q = lines.run({QLatin1String(box), bench::dateText(p.period.from), bench::dateText(p.period.to)});
        // Stepping through every row is the work measured; nothing is kept.
        while (q.next()) {
        }
    }
}

// Measures every report once on place, either empty or after writing a busy year of invoices and
// cash lines, and prints one line per report.
void run(const bench::Place &place, bool busy)
{
    bench::Program program(place, busy ? "busy" : "empty");
    // Today is pinned to the year's last day, so the 3-month grid and its plain side fall inside
    // the written year; it is cleared again at the end.
    ledger::setToday(QDate(bench::kYear, 12, 31));
    core::setDBProperty("Setting", "1");
    testsupport::loginAs(1, 2);
    // Three outlets: the first existing one and two added. The busy year spreads its sales over
    // all three, and the one-outlet reports use the last.
    QList<qint64> outlets{db::scalar("select id from masteroutlet order by id").toLongLong()};
    for (int i = 2; i <= 3; ++i)
        outlets << db::insert("insert into masteroutlet (mastername, defaultaktif) values (?, 0)",
                              {QStringLiteral("OUTLET %1").arg(i)});
    // The consignment vendor: every tenth item below is flagged as consigned and points at it, so
    // of 2000 items, 200 are consigned.
    const qint64 vendor = db::insert("insert into vendor (vendorcode, vendorname, status, statustitipbarang) "
                                     "values ('TITIP', 'Titip', -1, -1)");
    if (busy) {
        bench::SalesYear y;
        const bool small = bench::small();
        // NORV_BENCH_INVOICES overrides the invoices a day; otherwise 3 under the small setting,
        // else 900.
        y.perDay = bench::envNumber("NORV_BENCH_INVOICES", small ? 3 : 900);
        y.linesPer = 3;
        y.outlets = outlets;
        y.types = {QStringLiteral("UMUM"), QStringLiteral("GROSIR")};
        y.customer = db::scalar("select id from customers order by id").toLongLong();
        db::Transaction tx;
        for (int i = 0, n = small ? 2000 : bench::busyItems(); i < n; ++i)
            y.items << db::insert("insert into inventory (itemname, itemdesc, category, unit, flagtitipan, vendorid) "
                                  "values (?, ?, 'BARANG', 'PCS', ?, ?)",
                                  {QStringLiteral("P%1").arg(i, 5, 10, QChar('0')), QStringLiteral("Barang %1").arg(i),
                                   db::yesNo(i % 10 == 0), i % 10 == 0 ? vendor : 0});
        tx.commit();
        const double s = bench::fillSalesYear(y);
        QElapsedTimer t;
        t.start();
        // All cash lines go into one explicit transaction, so each insert does not commit on its
        // own.
        QSqlQuery(db::connection()).exec("BEGIN");
        Plain cash("insert into mutasiakun (transdate, keterangan, codeacct, dk, amount, flag, jenis) "
                   "values (?, ?, ?, 'k', ?, '', ?)");
        // Each day gets sized(20, 2) payments per box, for 1000 + i each, with jenis Kas Besar for
        // 100.001 and Kas Kecil for 100.002.
        for (int d = 0; d < QDate(bench::kYear, 1, 1).daysInYear(); ++d)
            for (int i = 0; i < bench::sized(20, 2); ++i)
                for (const char *box : {"100.001", "100.002"})
                    cash.run({bench::dateText(QDate(bench::kYear, 1, 1).addDays(d)), QStringLiteral("BIAYA %1").arg(i),
                              QLatin1String(box), 1000.0 + i, QLatin1String(box) == QLatin1String("100.001")
                                                                  ? QStringLiteral("Kas Besar")
                                                                  : QStringLiteral("Kas Kecil")});
        QSqlQuery(db::connection()).exec("COMMIT");
        std::printf("  busy year written in %.1f s (%d invoices a day of %d lines) + cash lines %.1f s\n", s, y.perDay,
                    y.linesPer, t.nsecsElapsed() / 1e9);
    }
    if (busy) bench::reopen();
    std::printf("  %-46s %10s %10s %8s\n", busy ? "busy year, ms" : "empty, ms", "engine", "plain", "ratio");

    // Four combinations: June or the whole year, each for all outlets (outletId 0) and for the
    // last outlet; each prints the totals report and the expense-line report.
    for (bool monthly : {true, false})
        for (qint64 outlet : {qint64(0), outlets.last()}) {
            reports::ProfitPeriod p;
            p.monthly = monthly;
            p.period = monthly ? reports::monthRange(bench::kYear, 6) : reports::yearRange(bench::kYear);
            p.outletId = outlet;
            const QString what = QStringLiteral("%1, %2").arg(monthly ? "month" : "year", outlet ? "one outlet" : "all outlets");
            line(qPrintable("totals report, " + what), msOf([&] { reports::runLostProfit(p); }),
                 msOf([&] { plainProfit(p, monthly); }));
            line(qPrintable("expense-line report, " + what), msOf([&] { reports::runLaporanInOut(p); }),
                 msOf([&] { plainExpenseLines(p); }));
        }

    const auto year = reports::dayRange(QDate(bench::kYear, 1, 1), QDate(bench::kYear, 12, 31));
    // The where text narrows inventory by flagtitipan: coalesce counts a NULL flag as not
    // consigned, while <> 0 leaves NULL out of the consigned sum.
    const struct { reports::SummaryChoice::Consignment kind; const char *name, *where; } choices[] = {
        {reports::SummaryChoice::All, "profit summary, all items", ""},
        {reports::SummaryChoice::NotConsigned, "profit summary, not consigned", " and coalesce(inventory.flagtitipan, 0) = 0"},
        {reports::SummaryChoice::Consigned, "profit summary, consigned", " and inventory.flagtitipan <> 0"},
    };
    for (const auto &c : choices) {
        reports::SummaryChoice s;
        s.days = year;
        s.consignment = c.kind;
        line(c.name, msOf([&] { reports::runProfitSummary(s); }), msOf([&] {
                 Plain(QStringLiteral("select sum(sales.qty * sales.itemprice), sum(sales.qty * sales.itemcost) from "
                                      "inventory, sales where sales.itemid = inventory.id and sales.transdate >= ? and "
                                      "sales.transdate < ?") +
                       QLatin1String(c.where))
                     .scalar({bench::dateText(year.from), bench::dateText(year.to)});
             }));
    }

    // The item with the largest total sold quantity, ties going to the lowest id; when there are
    // no sales, best is invalid and item 0 is used.
    const QVariant best = db::scalar("select itemid from sales group by itemid order by sum(qty) desc, itemid limit 1");
    const qint64 item = best.isValid() ? best.toLongLong() : 0;
    // The grid is driven through its window: the outlet combo is set to the first entry and its
    // handler called, then the item id is entered before any range is chosen.
    auto *w = dynamic_cast<inventorylabarugiitem *>(ui::openWindow("inventorylabarugiitem"));
    w->ComboOutlet->setCurrentIndex(0);
    w->ComboOutlet_Click();
    w->itemid->setText(QString::number(item));
    // The plain side of the grid: its joined rows are stepped through newest first, then the two
    // sums over the same half-open range and item.
    auto plainItem = [&](const QDate &from, const QDate &to) {
        QVariantList v{bench::dateText(from), bench::dateText(to), item};
        Plain grid("select salesinfo.transdate, salesinfo.nofaktur, customers.custcode, sales.qty, "
                             "sales.itemprice, sales.itemcost from salesinfo, customers, masteroutlet, inventory, sales "
                             "where salesinfo.customerid = customers.id and salesinfo.nofaktur = sales.nofaktur and "
                             "sales.itemid = inventory.id and salesinfo.outletid = masteroutlet.id and "
                             "salesinfo.transdate >= ? and salesinfo.transdate < ? and inventory.id = ? order by "
                             "salesinfo.transdate desc, sales.id desc");
        auto &q = grid.run(v);
        while (q.next()) {
        }
        Plain("select sum(sales.qty * sales.itemprice), sum(sales.qty * sales.itemcost) from salesinfo, masteroutlet, "
              "sales where salesinfo.nofaktur = sales.nofaktur and salesinfo.outletid = masteroutlet.id and "
              "salesinfo.transdate >= ? and salesinfo.transdate < ? and sales.itemid = ?")
            .scalar(v);
    };
    // With today pinned to 31 December, the 3-month plain span runs from 2 October up to, but not
    // including, 1 January of the next year.
    const QDate today = ledger::today();
    line("per-item grid, best seller, 3 Bulan", msOf([&] { w->Option4->click(); }),
         msOf([&] { plainItem(today.addDays(-90), today.addDays(1)); }));
    // The year range is entered as month/day/year text, 1/1 to 12/31, and applied by the filter
    // button.
    w->startdate->setText(QStringLiteral("1/1/%1").arg(bench::kYear));
    w->enddate->setText(QStringLiteral("12/31/%1").arg(bench::kYear));
    line("per-item grid, best seller, one year", msOf([&] { w->Filterbtn->click(); }),
         msOf([&] { plainItem(year.from, year.to); }));
    // Closes the opened windows and clears the pinned day, so the next run starts with no window
    // and the real date.
    ui::unloadAll();
    ledger::setToday(QDate());
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::MessageRecorder messages;
    // Each place runs empty, then busy; main always returns 0, as the figures and the target are
    // only printed.
    for (const bench::Place &place : bench::places()) {
        std::printf("\n[%s: %s]\n", qPrintable(place.label), qPrintable(place.folder));
        run(place, false);
        run(place, true);
    }
    std::printf("\ntarget: every year report under 1000 ms; engine / plain within 2 (plain: raw SQLite through "
                "its C API; on the server, libpq)\n");
    return 0;
}
