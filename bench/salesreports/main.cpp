// Sales and ranking reports: each report run through its window (statements,
// work tables, formatting of the whole document) against the plain bound
// statement that gives the same rows, on an empty database and on a year of a
// busy shop: 900 invoices a day with 3 lines each, a receipt per invoice, 500
// customers, 100,000 items, 3 outlets and 2 sales types. The plain side is
// raw SQLite through its C API on the program's connection.
// NORV_BENCH_DAYS, NORV_BENCH_INVOICES (per day) and NORV_BENCH_ITEMS make the
// year smaller; NORV_BENCH_SMALL=1 makes it small enough for sanitizers;
// NORV_BENCH_ONLY=text measures only the reports whose name holds the text.
#include "../benchsupport.h"
#include "core/moneytext.h"
#include "core/settings.h"
#include "platform/ui/registry.h"
#include "reports/CRInventory.h"
#include "reports/laporan.h"
#include "reports/laporan2.h"
#include "reports/rankings.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const int kCustomers = 500, kLines = 3;

int days() { return bench::envNumber("NORV_BENCH_DAYS", 366); }
int invoicesPerDay() { return bench::envNumber("NORV_BENCH_INVOICES", bench::small() ? 20 : 900); }
int itemCount() { return bench::small() ? 2000 : bench::busyItems(); }

QVariant d(const QDate &day) { return bench::dateText(day); }

// The shop's master rows and, when busy, a year of sales in one transaction.
double fill(bool busy)
{
    QElapsedTimer t;
    t.start();
    db::Transaction tx;
    db::execute("delete from masteroutlet");
    qint64 outlets[3];
    for (int o = 0; o < 3; ++o)
        outlets[o] = db::insert("insert into masteroutlet (mastername, defaultaktif) values (?, ?)",
                                {QStringLiteral("OUTLET %1").arg(o + 1), o == 0 ? -1 : 0});
    db::execute("delete from masterjenissales");
    db::execute("insert into masterjenissales (namajenissales, defaultaktif) values ('UMUM', -1), ('GROSIR', 0)");
    bench::Plain customer("insert into customers (custcode, custname, address, city) values (?, ?, 'Jl. Raya', 'Solo')");
    for (int c = 0; c < kCustomers; ++c)
        customer.run({QStringLiteral("C%1").arg(c, 4, 10, QChar('0')), QStringLiteral("Pelanggan %1").arg(c)});
    bench::Plain item("insert into inventory (itemname, itemdesc, category, type, jenis, unit, qty, qtymin, cost, "
                      "retail) values (?, ?, ?, ?, ?, 'PCS', ?, 10, ?, ?)");
    bench::Plain month("insert into saldoitem (itemid, transdate, saldoakhir) values (?, ?, ?)");
    const int kItems = itemCount();
    for (int i = 0; i < kItems; ++i) {
        const bool service = i % 10 == 9;
        const qint64 id = item.run({QStringLiteral("B%1").arg(i, 5, 10, QChar('0')), QStringLiteral("Barang %1").arg(i),
                                    service ? "JASA" : "BARANG", QStringLiteral("T%1").arg(i % 7),
                                    QStringLiteral("G%1").arg(i % 12), i % 9 == 0 ? 5 : 50, 1000 + i, 1500 + i})
                                .lastInsertId()
                                .toLongLong();
        if (busy && !service)
            for (int m = 1; m <= 12; ++m) {
                const QDate last = QDate(bench::kYear, m, 1).addMonths(1).addDays(-1);
                month.run({id, d(last), 50 + m});
            }
    }
    if (busy) {
        bench::Plain head("insert into salesinfo (nofaktur, nonota, transdate, outletid, jenissales, customerid, nama, "
                          "subtotal, totalsales, totalsalesx, total, payment, statuspaid, employee) "
                          "values (?, ?, ?, ?, ?, ?, 'Pelanggan', ?, ?, ?, ?, ?, ?, 'ADMIN')");
        bench::Plain line("insert into sales (nofaktur, transdate, itemid, qty, unit, itemprice, itemcost, outletid, "
                          "jenissales) values (?, ?, ?, ?, 'PCS', ?, ?, ?, ?)");
        bench::Plain receipt("insert into receivepayment (nobukti, nofaktur, transdate, payment, total) "
                             "values (?, ?, ?, ?, ?)");
        int n = 0;
        for (int day = 0; day < days(); ++day) {
            const QDate date = QDate(bench::kYear, 1, 1).addDays(day);
            for (int k = 0; k < invoicesPerDay(); ++k, ++n) {
                const QString no = QStringLiteral("F%1").arg(n, 7, 10, QChar('0'));
                const qint64 outlet = outlets[n % 3];
                const QString type = n % 5 == 0 ? QStringLiteral("GROSIR") : QStringLiteral("UMUM");
                double total = 0;
                for (int j = 0; j < kLines; ++j) {
                    const int itemId = 1 + (n * 13 + j * 17) % kItems;
                    const double qty = 1 + j % 3, price = 1500 + itemId;
                    line.run({no, d(date), itemId, qty, price, 1000 + itemId, outlet, type});
                    total += qty * price;
                }
                const double paid = n % 4 == 0 ? bench::cents(total / 2) : total;
                head.run({no, "N" + no, d(date), outlet, type, 1 + (n * 7) % kCustomers, total, total,
                          bench::cents(total * 0.9), paid, paid, paid >= total ? -1 : 0});
                receipt.run({"R" + no, no, d(date), paid, paid});
            }
        }
    }
    tx.commit();
    // A server's year of data has its statistics and its pages marked all
    // visible (its autovacuum sees to both), so the plans and index-only
    // reads measured are the ones a shop gets, not those of the first minute.
    if (testsupport::onServer()) {
        QSqlQuery q(db::connection());
        if (!q.exec(QStringLiteral("vacuum analyze"))) throw db::Error(q.lastError().text());  // can't be prepared
    }
    return t.nsecsElapsed() / 1e9;
}

struct Figure {
    QString name;
    double engine = 0, plain = 0;  // ms
    int rows = 0;
    double peak = 0, plainPeak = 0;  // MB resident at most while each side ran
};
QList<Figure> g_figures;
double g_peak = 0;  // MB, the run's peak before the last reset

// The peak of the run so far, and a new start for the peak of the next step.
void notePeak()
{
    g_peak = std::max(g_peak, bench::memoryMegabytes().second);
    bench::resetPeakMemory();
}

double ms(const std::function<void()> &fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return t.nsecsElapsed() / 1e6;
}

// The better of two runs of each side.
void measure(const QString &name, const std::function<void()> &window, const QString &plainSql,
             const QVariantList &values)
{
    const QString only = QString::fromLocal8Bit(qgetenv("NORV_BENCH_ONLY"));
    if (!only.isEmpty() && !name.contains(only)) return;
    Figure f;
    f.name = name;
    notePeak();
    f.engine = std::min(ms(window), ms(window));
    f.peak = bench::memoryMegabytes().second;
    bench::Raw plain(plainSql);
    auto run = [&] {
        plain.run(values);
        int n = 0;
        while (plain.next()) {
            plain.readRow();
            ++n;
        }
        plain.finish();
        f.rows = n;
    };
    notePeak();
    f.plain = std::min(ms(run), ms(run));
    f.plainPeak = bench::memoryMegabytes().second;
    g_figures << f;
}

const QString kHeads = QStringLiteral(
    "select salesinfo.*, customers.custcode, customers.custname, masteroutlet.mastername from salesinfo, customers, "
    "masteroutlet where salesinfo.customerid = customers.id and salesinfo.outletid = masteroutlet.id and "
    "salesinfo.transdate >= ? and salesinfo.transdate < ?");
const QString kLinesMerged = QStringLiteral(
    "select sales.nofaktur, sales.transdate, inventory.itemname, inventory.itemdesc, inventory.type, inventory.jenis, "
    "sales.unit, sum(sales.qty), sales.itemprice, sales.itemcost from inventory, sales where sales.itemid = "
    "inventory.id and sales.transdate >= ? and sales.transdate < ?%1 group by sales.nofaktur, sales.transdate, "
    "sales.itemprice, sales.itemcost, inventory.itemname, inventory.itemdesc, inventory.type, inventory.jenis, "
    "sales.unit");
// The order the merged lines are shown in: a group's rows by day, invoice and item.
const QString kLinesOrder = QStringLiteral(
    " order by sales.transdate, sales.nofaktur, inventory.itemname, sales.unit, sales.itemprice, sales.itemcost");

void laporanFigures(laporan *w, const QDate &from, const QDate &to, bool oneOutlet, const QString &span)
{
    w->startdate->setText(core::dateValueText(from));
    w->enddate->setText(core::dateValueText(to));
    w->ComboOutlet->setCurrentIndex(oneOutlet ? 1 : 0);
    const QVariantList range{d(from), d(to.addDays(1))};
    QVariantList outletRange = range;
    if (oneOutlet) outletRange << w->ComboOutletID->itemText(1).toLongLong();
    const QString o = oneOutlet ? QStringLiteral(" and salesinfo.outletid = ?") : QString();
    const QString lo = oneOutlet ? QStringLiteral(" and sales.outletid = ?") : QString();
    struct V {
        QRadioButton *option;
        const char *name;
        QString sql;
    } variants[] = {
        {w->OptTransaksi, "Rekap Transaksi", kHeads + o + " order by salesinfo.transdate, salesinfo.id"},
        {w->Opttransaksidetail, "Detail Group No. Invoice", kLinesMerged.arg(lo) + kLinesOrder},
        {w->Opttransaksidetailpertanggal, "Detail Group Tanggal", kLinesMerged.arg(lo) + kLinesOrder},
        {w->Opttransaksidetailperbarang, "Detail Group Barang", kLinesMerged.arg(lo) + kLinesOrder},
        {w->Opttransaksidetailperkategori, "Detail Group Kelompok", kLinesMerged.arg(lo) + kLinesOrder},
        // For one outlet, the day's receipts of that outlet's invoices.
        {w->Opttransaksiakumulasipertanggal, "Akumulasi per Tgl",
         "select s.transdate, sum(s.totalsales), sum(s.total), (select sum(r.payment) from receivepayment r" +
             QString(oneOutlet ? ", salesinfo i where i.nofaktur = r.nofaktur and i.outletid = s.outletid and"
                               : " where") +
             " r.transdate = s.transdate) from salesinfo s where s.transdate >= ? and s.transdate < ?" +
             QString(o).replace("salesinfo.", "s.") + " group by s.transdate" + (oneOutlet ? ", s.outletid" : "") +
             " order by s.transdate"},
        {w->Opttransaksidetailakumulasipertanggal, "Detail Akumulasi per Tgl",
         "select transdate, sum(qty * itemprice) from sales where transdate >= ? and transdate < ?" +
             QString(lo).replace("sales.", "") + " group by transdate order by transdate"},
        {w->Opttransaksidetailitem, "Detail", kLinesMerged.arg(lo) + kLinesOrder},
        {w->Opttransaksidetaillabarugi, "Detail Laba Rugi", kLinesMerged.arg(lo) + kLinesOrder},
        {w->Optrekaptransaksi, "Lunas", kHeads + o + " and salesinfo.statuspaid <> 0 order by salesinfo.transdate"},
        {w->Optpiutang, "Piutang", kHeads + o + " and salesinfo.statuspaid = 0 order by salesinfo.transdate"},
        {w->OptARpayment, "Pembayaran Piutang",
         "select receivepayment.*, salesinfo.nonota, customers.custcode, masteroutlet.mastername from receivepayment, "
         "salesinfo, customers, masteroutlet where salesinfo.customerid = customers.id and salesinfo.nofaktur = "
         "receivepayment.nofaktur and salesinfo.outletid = masteroutlet.id and receivepayment.transdate >= ? and "
         "receivepayment.transdate < ?" + o + " order by receivepayment.id"},
    };
    for (const V &v : variants) {
        const bool accumulation = QLatin1String(v.name).contains(QLatin1String("Akumulasi"));
        if (span == QLatin1String("year") && !accumulation) continue;
        v.option->setChecked(true);
        measure(QStringLiteral("laporan %1, %2, %3").arg(QLatin1String(v.name), span,
                                                        oneOutlet ? QStringLiteral("one outlet") : QStringLiteral("all outlets")),
                [&] { w->printbtn->click(); }, v.sql, outletRange);
    }
}

void run(bool busy)
{
    testsupport::TempProgram program;
    // The plain side's label asks the open program which engine it is on.
    struct Open {
        Open() { bench::programOpen = true; }
        ~Open() { bench::programOpen = false; }
    } open;
    testsupport::loginAs(1);
    ledger::setToday(QDate(bench::kYear, 12, 31));
    core::setDBProperty("DBStart", QStringLiteral("1/1/%1").arg(bench::kYear));
    notePeak();
    const double s = fill(busy);
    if (busy) bench::reopen();
    std::printf("\n[%s database%s, filled in %.1f s, peak %.0f MB]\n", busy ? "busy" : "empty",
                testsupport::onServer() ? ", PostgreSQL" : ", SQLite", s, bench::memoryMegabytes().second);
    if (busy)
        std::printf("  %d invoices, %d lines, %d receipts\n", db::scalar("select count(*) from salesinfo").toInt(),
                    db::scalar("select count(*) from sales").toInt(),
                    db::scalar("select count(*) from receivepayment").toInt());
    g_figures.clear();

    auto *w = dynamic_cast<laporan *>(ui::openWindow("laporan"));
    const QDate march(bench::kYear, 3, 1);
    laporanFigures(w, march, march.addMonths(1).addDays(-1), false, "month");
    laporanFigures(w, march, march.addMonths(1).addDays(-1), true, "month");
    laporanFigures(w, QDate(bench::kYear, 1, 1), QDate(bench::kYear, 12, 31), false, "year");

    auto *w2 = dynamic_cast<laporan2 *>(ui::openWindow("laporan2"));
    w2->ComboOutlet->setCurrentIndex(0);
    w2->combomonth->setCurrentIndex(2);
    const QString perDay = QStringLiteral("select transdate, sum(totalsales) from salesinfo where transdate >= ? and "
                                          "transdate < ? group by transdate order by transdate");
    const QVariantList year{d(QDate(bench::kYear, 1, 1)), d(QDate(bench::kYear + 1, 1, 1))};
    for (QRadioButton *form : {w2->OptGrafik, w2->OptTabel})
        for (QRadioButton *span : {w2->OptMonth, w2->OptYear}) {
            form->click();
            span->click();
            const bool month = span == w2->OptMonth;
            measure(QStringLiteral("laporan2 %1 per %2").arg(form->text(), month ? "Bulan" : "Tahun"),
                    [&] { w2->printbtn->click(); }, perDay,
                    month ? QVariantList{d(march), d(march.addMonths(1))} : year);
        }

    for (const char *name : {"laporangrafikcustomer", "laporantopinventory"}) {
        QWidget *r = ui::openWindow(name);
        const bool items = QLatin1String(name) == QLatin1String("laporantopinventory");
        r->findChild<QLineEdit *>("startdate")->setText(core::dateValueText(QDate(bench::kYear, 1, 1)));
        r->findChild<QLineEdit *>("enddate")->setText(core::dateValueText(QDate(bench::kYear, 12, 31)));
        r->findChild<QLineEdit *>("countCustomer")->setText("10");
        r->findChild<QComboBox *>("ComboOutlet")->setCurrentIndex(0);
        const char *bases[] = {"OptRp", "OptKG", "OptTransaksi"};
        const QString customerValues[] = {"sum(salesinfo.totalsales)", "sum(sales.qty)", "count(salesinfo.id)"};
        const QString itemValues[] = {"sum(sales.qty * sales.itemprice)", "sum(sales.qty)", "count(sales.id)"};
        for (int b = 0; b < 3; ++b)
            for (const char *form : {"OptGrafik", "OptTabel"}) {
                r->findChild<QRadioButton *>(bases[b])->click();
                r->findChild<QRadioButton *>(form)->click();
                const QString sql =
                    items ? "select inventory.itemdesc, " + itemValues[b] +
                                " as v from sales, inventory where sales.itemid = inventory.id and sales.transdate >= ? "
                                "and sales.transdate < ? group by inventory.itemdesc order by v desc limit 10"
                    : b == 1 ? "select customers.custcode, sum(sales.qty) as v from salesinfo, sales, customers where "
                               "salesinfo.nofaktur = sales.nofaktur and salesinfo.customerid = customers.id and "
                               "salesinfo.transdate >= ? and salesinfo.transdate < ? group by customers.custcode "
                               "order by v desc limit 10"
                             : "select customers.custcode, " + customerValues[b] +
                                   " as v from salesinfo, customers where salesinfo.customerid = customers.id and "
                                   "salesinfo.transdate >= ? and salesinfo.transdate < ? group by customers.custcode "
                                   "order by v desc limit 10";
                measure(QStringLiteral("%1 %2 %3, year, N = 10").arg(QLatin1String(name), QLatin1String(bases[b]),
                                                                       QLatin1String(form)),
                        [&] { r->findChild<QAbstractButton *>("printbtn")->click(); }, sql, year);
            }
    }

    auto *inv = dynamic_cast<CRInventory *>(ui::openWindow("CRInventory", true));
    measure("CRInventory goods list", [&] { inv->printbtn->click(); },
            "select * from inventory where category = ? order by itemname", {"BARANG"});
    measure("CRInventory stock recap", [&] { inv->print2btn->click(); },
            "select inventory.itemdesc, saldoitem.transdate, saldoitem.saldoakhir from inventory cross join saldoitem "
            "where inventory.id = saldoitem.itemid and inventory.category = ? and saldoitem.transdate >= ? and "
            "saldoitem.transdate < ? order by inventory.itemdesc, inventory.id, saldoitem.transdate",
            QVariantList{"BARANG"} + year);
    measure("CRInventory stock warning", [&] { inv->warninginvbtn->click(); },
            "select inventory.*, vendor.vendorcode from inventory left join vendor on vendor.id = inventory.vendorid "
            "where inventory.qty < inventory.qtymin and inventory.category = ? order by itemname",
            {"BARANG"});
    ui::unloadAll();

    std::printf("  plain side: %s\n", bench::plainLabel());
    std::printf("  %-62s %10s %10s %8s %8s %8s\n", "report (ms)", "window", "plain", "ratio", "rows", "peak MB", "plain MB");
    for (const Figure &f : g_figures)
        std::printf("  %-62s %10.1f %10.1f %8.1f %8d %8.0f %8.0f\n", qPrintable(f.name), f.engine, f.plain,
                    f.plain > 0 ? f.engine / f.plain : 0.0, f.rows, f.peak, f.plainPeak);
    ledger::setToday(QDate());
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        run(false);
        run(true);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    notePeak();
    std::printf("\npeak memory (VmHWM): %.0f MB\n", g_peak);
    return 0;
}
