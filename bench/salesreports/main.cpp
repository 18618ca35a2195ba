// Sales and ranking reports: each report run through its window (statements,
// work tables, formatting of the whole document) against the window's own
// statements run plain, on an empty database and on a year of a busy shop:
// 900 invoices a day with 3 lines each, a receipt per invoice, 500
// customers, 100,000 items, 3 outlets and 2 sales types. The plain side takes
// its statements from the report's statement functions, with the window's
// values, and runs them through the engine's C API on the program's
// connection (raw SQLite, or libpq on the server); on SQLite both sides'
// statements are traced, and the benchmark exits 1 when they differ in text
// or values, so a ratio says only what the window adds.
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
#include "reports/reportlists.h"
#include "reports/reportwindow.h"
#include "reports/salesreports.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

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
    int statements = -1;  // each side's, traced on SQLite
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

// The statements a run sends to SQLite in order, each with its values
// written in (sqlite3_expanded_sql), trigger programs left out; nothing on
// a server engine.
QStringList g_traced;
int traceStatement(unsigned, void *, void *stmt, void *x)
{
    const char *sql = static_cast<const char *>(x);
    if (sql && sql[0] == '-' && sql[1] == '-') return 0;
    char *expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(stmt));
    g_traced << QString::fromUtf8(expanded ? expanded : sql);
    sqlite3_free(expanded);
    return 0;
}
QStringList statementsOf(const std::function<void()> &run)
{
    sqlite3 *handle = bench::sqliteHandle();
    if (!handle) return {};
    g_traced.clear();
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, traceStatement, nullptr);
    run();
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return g_traced;
}

// The plain side of one report: the statements its window runs, built by the
// program's own statement functions, in the window's order with the same
// values, each prepared once through the engine's C API and every row read.
class PlainSide {
public:
    PlainSide() = default;
    PlainSide(const PlainSide &) = delete;  // its steps point into it
    PlainSide &operator=(const PlainSide &) = delete;
    // A statement whose rows are read; the report's rows are the largest read's.
    PlainSide &read(const reports::Statement &st)
    {
        bench::Raw *raw = prepare(st.sql);
        m_steps.push_back([this, raw, values = st.params] {
            raw->run(values);
            int n = 0;
            while (raw->next()) {
                raw->readRow();
                ++n;
            }
            raw->finish();
            m_rows = std::max(m_rows, n);
        });
        return *this;
    }
    PlainSide &write(const reports::Statement &st)
    {
        bench::Raw *raw = prepare(st.sql);
        m_steps.push_back([raw, values = st.params] { raw->changed(values); });
        return *this;
    }
    // BEGIN and COMMIT as a db::Transaction issues them.
    PlainSide &begin()
    {
        if (!m_tx) m_tx = std::make_unique<bench::RawTransaction>();
        m_steps.push_back([this] { m_tx->begin.run(); });
        return *this;
    }
    PlainSide &commit()
    {
        m_steps.push_back([this] { m_tx->commit.run(); });
        return *this;
    }
    // An accumulation's days written to its work table: on SQLite by one
    // insert of the days' select; on the server the days read first, then
    // written in one statement from arrays, as db::insertRows does.
    PlainSide &stage(const reports::Statement &days, const QString &table)
    {
        const QString into =
            QStringLiteral("insert into %1 (transdate, totalsales, total, totalreceivepayment) ").arg(table);
        if (bench::sqliteHandle()) return write({into + days.sql, days.params});
        bench::Raw *select = prepare(days.sql);
        bench::Raw *insert = prepare(into + QStringLiteral("select transdate, totalsales, total, totalreceivepayment "
                                                            "from unnest(cast(? as date[]), cast(? as double "
                                                            "precision[]), cast(? as double precision[]), cast(? as "
                                                            "double precision[])) with ordinality as given(transdate, "
                                                            "totalsales, total, totalreceivepayment, place) order by "
                                                            "place"));
        m_steps.push_back([select, insert, values = days.params] {
            QStringList arrays[4];
            select->run(values);
            while (select->next())
                for (int c = 0; c < 4; ++c) {
                    const QVariant v = select->value(c);
                    arrays[c] << (v.isNull() ? QStringLiteral("NULL")
                                  : c == 0   ? v.toString()
                                             : QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
                }
            select->finish();
            QVariantList texts;
            for (const QStringList &a : arrays) texts << QLatin1Char('{') + a.join(QLatin1Char(',')) + QLatin1Char('}');
            if (!arrays[0].isEmpty()) insert->changed(texts);
        });
        return *this;
    }
    int run()
    {
        m_rows = 0;
        for (const auto &step : m_steps) step();
        return m_rows;
    }

private:
    bench::Raw *prepare(const QString &sql)
    {
        m_raw.push_back(std::make_unique<bench::Raw>(sql));
        return m_raw.back().get();
    }
    std::vector<std::unique_ptr<bench::Raw>> m_raw;
    std::unique_ptr<bench::RawTransaction> m_tx;
    std::vector<std::function<void()>> m_steps;
    int m_rows = 0;
};

// The better of two runs of each side. On SQLite both sides are traced once
// first, and the benchmark ends when the plain side's statements are not the
// window's, text and values: a ratio then says what the window adds.
void measure(const QString &name, const std::function<void()> &window, const std::function<void(PlainSide &)> &plainOf)
{
    const QString only = QString::fromLocal8Bit(qgetenv("NORV_BENCH_ONLY"));
    if (!only.isEmpty() && !name.contains(only)) return;
    Figure f;
    f.name = name;
    PlainSide plain;
    plainOf(plain);
    if (bench::sqliteHandle()) {
        const QStringList engineRan = statementsOf(window), plainRan = statementsOf([&] { plain.run(); });
        // As sets with their counts: the order of a call's arguments, each a
        // statement, is the compiler's.
        QStringList engineSorted = engineRan, plainSorted = plainRan;
        engineSorted.sort();
        plainSorted.sort();
        if (engineSorted != plainSorted) {
            std::printf("%s: the plain side runs other statements than the window\n  window:\n", qPrintable(name));
            for (const QString &s : engineRan) std::printf("    %s\n", qPrintable(s));
            std::printf("  plain side:\n");
            for (const QString &s : plainRan) std::printf("    %s\n", qPrintable(s));
            bench::Program::fail(QStringLiteral("the plain side of \"%1\" is not the window's statements").arg(name));
        }
        f.statements = int(engineRan.size());
    }
    notePeak();
    f.engine = std::min(ms(window), ms(window));
    f.peak = bench::memoryMegabytes().second;
    notePeak();
    f.plain = std::min(ms([&] { f.rows = plain.run(); }), ms([&] { f.rows = plain.run(); }));
    f.plainPeak = bench::memoryMegabytes().second;
    g_figures << f;
}

// The price set's setting, as the statement functions read it for each
// amount column they choose.
void priceSetting(PlainSide &p)
{
    p.read({QStringLiteral("select properties from dbproperties where field = ?"), {QStringLiteral("Setting")}});
}

// The business name a heading shows: the active outlet's row, read whole.
void businessName(PlainSide &p)
{
    p.read({QStringLiteral("select * from masteroutlet where defaultaktif = -1 order by id"), {}});
}

// A report of laporan as its window runs it: an accumulation's days staged
// in the work table in one transaction and read back, any other variant's
// one statement.
void transactionPlain(PlainSide &p, reports::Variant v, const reports::SalesFilter &f)
{
    using V = reports::Variant;
    if (v == V::Akumulasi || v == V::DetailAkumulasi) {
        const QString table = reports::accumulationTable();
        p.begin()
            .write({QStringLiteral("delete from ") + table, {}})
            .stage(reports::accumulationDays(v == V::DetailAkumulasi, f), table)
            .read({reports::accumulationRead(), {}})
            .commit();
        return;
    }
    p.read(reports::transactionStatement(v, f));
    if (v == V::DetailItem || v == V::DetailLabaRugi) businessName(p);
}

void laporanFigures(laporan *w, const QDate &from, const QDate &to, bool oneOutlet, const QString &span)
{
    w->startdate->setText(core::dateValueText(from));
    w->enddate->setText(core::dateValueText(to));
    w->ComboOutlet->setCurrentIndex(oneOutlet ? 1 : 0);
    const reports::SalesFilter f =
        reports::filterOf(w->startdate, w->enddate, w->ComboOutlet, w->ComboOutletID, w->ComboKategori);
    using V = reports::Variant;
    struct {
        QRadioButton *option;
        const char *name;
        V variant;
    } variants[] = {
        {w->OptTransaksi, "Rekap Transaksi", V::Transaksi},
        {w->Opttransaksidetail, "Detail Group No. Invoice", V::DetailInvoice},
        {w->Opttransaksidetailpertanggal, "Detail Group Tanggal", V::DetailTanggal},
        {w->Opttransaksidetailperbarang, "Detail Group Barang", V::DetailBarang},
        {w->Opttransaksidetailperkategori, "Detail Group Kelompok", V::DetailKategori},
        {w->Opttransaksiakumulasipertanggal, "Akumulasi per Tgl", V::Akumulasi},
        {w->Opttransaksidetailakumulasipertanggal, "Detail Akumulasi per Tgl", V::DetailAkumulasi},
        {w->Opttransaksidetailitem, "Detail", V::DetailItem},
        {w->Opttransaksidetaillabarugi, "Detail Laba Rugi", V::DetailLabaRugi},
        {w->Optrekaptransaksi, "Lunas", V::Lunas},
        {w->Optpiutang, "Piutang", V::Piutang},
        {w->OptARpayment, "Pembayaran Piutang", V::ARPayment},
    };
    for (const auto &v : variants) {
        const bool accumulation = QLatin1String(v.name).contains(QLatin1String("Akumulasi"));
        if (span == QLatin1String("year") && !accumulation) continue;
        v.option->setChecked(true);
        measure(QStringLiteral("laporan %1, %2, %3").arg(QLatin1String(v.name), span,
                                                        oneOutlet ? QStringLiteral("one outlet") : QStringLiteral("all outlets")),
                [&] { w->printbtn->click(); }, [&](PlainSide &p) { transactionPlain(p, v.variant, f); });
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
    for (QRadioButton *form : {w2->OptGrafik, w2->OptTabel})
        for (QRadioButton *span : {w2->OptMonth, w2->OptYear}) {
            form->click();
            span->click();
            const bool month = span == w2->OptMonth;
            reports::SalesFilter f;
            f.outletId = reports::chosenOutletId(w2->ComboOutlet, w2->ComboOutletID);
            f.salesType = reports::chosenSalesType(w2->ComboKategori);
            const int year = reports::chosenYear(w2->comboyear), inMonth = reports::chosenMonth(w2->combomonth);
            measure(QStringLiteral("laporan2 %1 per %2").arg(form->text(), month ? "Bulan" : "Tahun"),
                    [&] { w2->printbtn->click(); },
                    [&](PlainSide &p) {
                        priceSetting(p);
                        p.read(reports::salesPerDayStatement(year, month ? inMonth : 0, f));
                    });
        }

    for (const char *name : {"laporangrafikcustomer", "laporantopinventory"}) {
        QWidget *r = ui::openWindow(name);
        const auto subject = QLatin1String(name) == QLatin1String("laporantopinventory") ? reports::RankSubject::Items
                                                                                          : reports::RankSubject::Customers;
        auto *startdate = r->findChild<QLineEdit *>("startdate"), *enddate = r->findChild<QLineEdit *>("enddate");
        startdate->setText(core::dateValueText(QDate(bench::kYear, 1, 1)));
        enddate->setText(core::dateValueText(QDate(bench::kYear, 12, 31)));
        r->findChild<QLineEdit *>("countCustomer")->setText("10");
        r->findChild<QComboBox *>("ComboOutlet")->setCurrentIndex(0);
        const reports::SalesFilter f =
            reports::filterOf(startdate, enddate, r->findChild<QComboBox *>("ComboOutlet"),
                              r->findChild<QComboBox *>("ComboOutletID"), r->findChild<QComboBox *>("ComboKategori"));
        const char *bases[] = {"OptRp", "OptKG", "OptTransaksi"};
        const reports::RankBasis basisOf[] = {reports::RankBasis::Amount, reports::RankBasis::Quantity,
                                              reports::RankBasis::Transactions};
        for (int b = 0; b < 3; ++b)
            for (const char *form : {"OptGrafik", "OptTabel"}) {
                r->findChild<QRadioButton *>(bases[b])->click();
                r->findChild<QRadioButton *>(form)->click();
                const auto chart = qstrcmp(form, "OptTabel") == 0 ? reports::ChartForm::Table : reports::ChartForm::Chart;
                measure(QStringLiteral("%1 %2 %3, year, N = 10").arg(QLatin1String(name), QLatin1String(bases[b]),
                                                                       QLatin1String(form)),
                        [&] { r->findChild<QAbstractButton *>("printbtn")->click(); },
                        [&](PlainSide &p) {
                            if (subject == reports::RankSubject::Customers && b == 0)
                                for (int i = chart == reports::ChartForm::Table ? 2 : 1; i > 0; --i) priceSetting(p);
                            p.read(reports::rankingStatement(subject, basisOf[b], chart, 10, f));
                        });
            }
    }

    auto *inv = dynamic_cast<CRInventory *>(ui::openWindow("CRInventory", true));
    measure("CRInventory goods list", [&] { inv->printbtn->click(); },
            [](PlainSide &p) {
                businessName(p);
                p.read(reports::goodsListStatement());
            });
    measure("CRInventory stock recap", [&] { inv->print2btn->click(); },
            [&](PlainSide &p) {
                businessName(p);
                p.read(reports::stockRecapStatement(inv->comboyear->currentText().trimmed().toInt()));
            });
    measure("CRInventory stock warning", [&] { inv->warninginvbtn->click(); },
            [](PlainSide &p) {
                businessName(p);
                p.read(reports::stockWarningStatement());
            });
    ui::unloadAll();

    std::printf("  plain side: %s\n", bench::plainLabel());
    std::printf("  %-62s %10s %10s %8s %8s %10s %8s %8s\n", "report (ms)", "window", "plain", "ratio", "rows",
                "statements", "peak MB", "plain MB");
    for (const Figure &f : g_figures)
        std::printf("  %-62s %10.1f %10.1f %8.1f %8d %10s %8.0f %8.0f\n", qPrintable(f.name), f.engine, f.plain,
                    f.plain > 0 ? f.engine / f.plain : 0.0, f.rows,
                    f.statements < 0 ? "-" : qPrintable(QString::number(f.statements)), f.peak, f.plainPeak);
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
