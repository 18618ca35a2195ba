// The item list window over an empty catalogue and over a busy shop's
// 100,000 goods items, each measured beside the plain statements that read
// the same rows: opening the list (its stock value and first page) beside
// that value and that page; a search typed into its search box beside the
// same; scrolling to the last row beside reading every row once. It checks
// that the window shows what the plain statements read, prints the program's
// resident size once the list is scrolled to its end, and exits non-zero when
// a figure or a row differs.
#include "../benchsupport.h"
#include "core/moneytext.h"
#include "core/settings.h"
#include "items/inventory.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <QMdiArea>
#include <QFile>
#include <algorithm>
#include <vector>

namespace {

// The list's own columns, as the window selects them.
const QString kSelect = QStringLiteral(
    "select inventory.id, itemname, itemdesc, type, jenis, qty, unit, cost, retail, (qty * cost) as nilai "
    "from inventory where category = ? and ");
const int kFirstPage = 256;

bool g_failed = false;

void check(bool ok, const QString &what)
{
    if (ok) return;
    std::printf("  WRONG: %s\n", qPrintable(what));
    g_failed = true;
}

// The plain side of one list: its stock value and its rows, read through
// the engine's C API (SQLite's, or libpq on the server), each value of each row taken.
struct PlainList {
    bench::Raw valueAll{QStringLiteral("select sum(qty * cost) as nilai from inventory where itemname is not null")};
    // The search's match as the program writes it for the engine.
    bench::Raw valueLike{QStringLiteral("select sum(qty * cost) as nilai from inventory where ") +
                         db::caselessLike(QStringLiteral("itemname"))};
    bench::Raw pageAll{kSelect + QStringLiteral("itemname is not null order by itemname, inventory.id limit ?")};
    bench::Raw pageLike{kSelect + db::caselessLike(QStringLiteral("itemname")) +
                        QStringLiteral(" order by itemname, inventory.id limit ?")};
    bench::Raw rowsAll{kSelect + QStringLiteral("itemname is not null order by itemname, inventory.id")};

    double value(const QString &typed)
    {
        const QVariant v = typed.isEmpty() ? valueAll.scalar({}) : valueLike.scalar({'%' + typed + '%'});
        return v.isNull() ? 0.0 : v.toDouble();
    }
    // Reads the rows, each value; returns their number (and their ids when asked).
    static int read(bench::Raw &q, QList<qint64> *ids = nullptr)
    {
        int rows = 0;
        volatile int sink = 0;
        while (q.next()) {
            for (int c = 0; c < 10; ++c) sink = sink + q.value(c).isValid();
            if (ids) ids->append(q.integer(0));
            ++rows;
        }
        q.finish();
        return rows;
    }
    int firstPage(const QString &typed)
    {
        // One row more than shown, as the list reads to know that more follow.
        return typed.isEmpty() ? read(pageAll.run({QStringLiteral("BARANG"), kFirstPage + 1}))
                               : read(pageLike.run({QStringLiteral("BARANG"), '%' + typed + '%', kFirstPage + 1}));
    }
    int everyRow(QList<qint64> *ids = nullptr) { return read(rowsAll.run({QStringLiteral("BARANG")}), ids); }
};

struct Pair {
    double engine = 0, plain = 0;  // ms
};

// Engine and plain side in turns, each round after an untimed set-up;
// the median of the rounds, in ms.
Pair alternate(int rounds, const std::function<void()> &setup, const std::function<void()> &engine,
               const std::function<void()> &plain)
{
    std::vector<double> e, p;
    QElapsedTimer t;
    for (int r = 0; r <= rounds; ++r) {
        setup();
        t.start();
        engine();
        const double te = t.nsecsElapsed() / 1e6;
        t.start();
        plain();
        const double tp = t.nsecsElapsed() / 1e6;
        if (r == 0) continue;  // warm-up
        e.push_back(te);
        p.push_back(tp);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {median(e), median(p)};
}

struct Search {
    const char *typed, *what;
};
const Search kSearches[] = {
    {"B0", "every item"},
    {"9", "about a third"},
    {"B099999", "one item"},
    {"tidak ada", "no item"},
};
const int kSearchCount = int(sizeof kSearches / sizeof kSearches[0]);

struct Figures {
    Pair open, reload, scroll, search[kSearchCount];
    int rows = 0;
};

QString residentSize()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
    QStringList out;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS") || line.startsWith("VmHWM")) out << QString::fromLatin1(line.simplified());
    return out.join(QStringLiteral(", "));
}

// With NORV_BENCH_PLANS set: how the engine answers the list's statements on
// the busy catalogue (a page deep in the list read by keyset as the window
// reads it, and sorted by a column where every item ties).
void printPlans()
{
    const bool server = db::engine() == db::Engine::PostgreSQL;
    const QString middle = db::scalar("select itemname from inventory where category = 'BARANG' order by itemname, id "
                                      "limit 1 offset ?",
                                      {bench::busyItems() / 2})
                               .toString();
    const QString cols = QStringLiteral("select inventory.id, itemname, itemdesc, type, jenis, qty, unit, cost, retail, "
                                        "(qty * cost) as nilai from inventory where (category = 'BARANG' and ");
    const QString statements[] = {
        QStringLiteral("select sum(qty * cost) as nilai from inventory where itemname is not null"),
        cols + QStringLiteral("itemname is not null) and itemname is not null order by itemname, inventory.id limit 257"),
        cols + QStringLiteral("itemname is not null) and itemname >= '%1' and (itemname > '%1' or inventory.id > 50000) "
                              "order by itemname, inventory.id limit 8193")
                   .arg(middle),
        cols + QStringLiteral("itemname like '%9%') and itemname >= '%1' and (itemname > '%1' or inventory.id > 50000) "
                              "order by itemname, inventory.id limit 8193")
                   .arg(middle),
        cols + QStringLiteral("itemname is not null) and type >= '' and (type > '' or inventory.id > 50000) "
                              "order by type, inventory.id limit 8193"),
        cols + QStringLiteral("itemname is not null) and type is null order by inventory.id limit 8193"),
    };
    for (const QString &sql : statements) {
        std::printf("\n  %s\n", qPrintable(sql));
        QSqlQuery q(db::connection());
        if (!q.exec((server ? QStringLiteral("explain analyze ") : QStringLiteral("explain query plan ")) + sql))
            bench::Program::fail(q.lastError().text());
        while (q.next()) std::printf("    %s\n", qPrintable(q.value(server ? 0 : 3).toString()));
    }
}

Figures measure(const bench::Place &place, bool busy)
{
    bench::Program program(place, busy ? "busy" : "empty");
    testsupport::loginAs(1);
    core::setDBProperty("BarangJasa", "barang");
    if (busy) {
        // The list reads items only: the year's ledger lines stay out of it.
        const double s = bench::fillBusyYear(bench::busyItems(), 0);
        std::printf("  busy catalogue written in %.1f s (%d items)\n", s, bench::busyItems());
        bench::reopen();
        if (!qEnvironmentVariableIsEmpty("NORV_BENCH_PLANS")) printPlans();
    }
    if (!busy) std::printf("  plain side: %s\n", bench::plainLabel());
    // The list opens inside the program's frame, at a workstation's screen size.
    QMdiArea *area = testsupport::openMdiFrame({1366, 768});
    Figures f;
    const int rounds = busy ? 7 : 15;
    PlainList plain;
    inventory *w = nullptr;
    QAbstractItemModel *m = nullptr;
    volatile double sinkValue = 0;
    volatile int sinkRows = 0;

    // Opening: the window is loaded afresh, its value and first page read.
    f.open = alternate(
        rounds, [] { ui::unload(QStringLiteral("inventory")); },
        [&] {
            w = dynamic_cast<inventory *>(ui::openWindow(QStringLiteral("inventory")));
            QApplication::processEvents();
        },
        [&] {
            sinkValue = plain.value(QString());
            sinkRows = plain.firstPage(QString());
        });
    m = w->DataGrid1->model();
    check(w->nilaipersediaan->text() == core::formatRupiah(plain.value(QString())),
          QStringLiteral("stock value %1, plain %2").arg(w->nilaipersediaan->text(),
                                                         core::formatRupiah(plain.value(QString()))));
    check(m->rowCount() == std::min(plain.firstPage(QString()), kFirstPage),
          QStringLiteral("first page of %1 rows").arg(m->rowCount()));
    // The same list read again in the open window (a sort chosen).
    f.reload = alternate(
        rounds, [] {}, [&] { w->ComboUrut_Click(); },
        [&] {
            sinkValue = plain.value(QString());
            sinkRows = plain.firstPage(QString());
        });

    for (int i = 0; i < kSearchCount; ++i) {
        const QString typed = QString::fromLatin1(kSearches[i].typed);
        // A different text is typed first, untimed, so the timed text is a change.
        f.search[i] = alternate(
            rounds, [&] { w->SearchText->setText(QString()); },
            [&] {
                w->SearchText->setText(typed);
                w->runPendingSearch();
                QApplication::processEvents();
            },
            [&] {
                sinkValue = plain.value(typed);
                sinkRows = plain.firstPage(typed);
            });
        check(w->nilaipersediaan->text() == core::formatRupiah(plain.value(typed)),
              QStringLiteral("stock value of search \"%1\"").arg(typed));
        check(m->rowCount() == std::min(plain.firstPage(typed), kFirstPage),
              QStringLiteral("first page of search \"%1\"").arg(typed));
    }
    w->SearchText->setText(QString());
    w->runPendingSearch();

    // Scrolling to the last row: the list read from its first page on.
    f.scroll = alternate(
        busy ? 5 : rounds, [&] { w->ComboUrut_Click(); },
        [&] {
            while (m->canFetchMore({})) m->fetchMore({});
        },
        [&] { sinkRows = plain.everyRow(); });
    QList<qint64> ids;
    f.rows = plain.everyRow(&ids);
    bool same = m->rowCount() == ids.size();
    for (int r = 0; same && r < ids.size(); ++r) same = ui::rowValue(w->DataGrid1, r, "id").toLongLong() == ids[r];
    check(same, QStringLiteral("the scrolled list holds %1 rows, not the %2 in order").arg(m->rowCount()).arg(ids.size()));
    if (busy) std::printf("  scrolled to its end (%d rows): %s\n", m->rowCount(), qPrintable(residentSize()));
    testsupport::closeMdiFrame(area);
    return f;
}

void line(const char *what, const Pair &empty, const Pair &busy, double goalMs = 0)
{
    const double ratio = busy.engine / busy.plain;
    std::printf("  %-28s %9.3f %9.3f %9.3f %9.3f %7.2f %7.2f%s\n", what, empty.engine, empty.plain, busy.engine,
                busy.plain, ratio, busy.engine / empty.engine,
                ratio > 2.0 || (goalMs > 0 && busy.engine > goalMs) ? "  (goal missed)" : "");
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const bench::Place &place : bench::places()) {
        // In memory the figures follow those on disk; the list is measured on disk and on the server.
        if (place.folder == QLatin1String("/dev/shm")) continue;
        std::printf("\n[%s: %s]\n", qPrintable(place.label), qPrintable(place.folder));
        const Figures empty = measure(place, false);
        const Figures busy = measure(place, true);
        std::printf("\n  %-28s %9s %9s %9s %9s %7s %7s\n", "ms (median)", "empty", "plain", "busy", "plain",
                    "e/plain", "b/empty");
        line("open the list", empty.open, busy.open, 100);
        line("read it again (sort chosen)", empty.reload, busy.reload, 100);
        for (int i = 0; i < kSearchCount; ++i)
            line(qPrintable(QStringLiteral("search \"%1\" (%2)")
                                .arg(QLatin1String(kSearches[i].typed), QLatin1String(kSearches[i].what))),
                 empty.search[i], busy.search[i], 100);
        line(qPrintable(QStringLiteral("scroll to the end (%1 rows)").arg(busy.rows)), empty.scroll, busy.scroll);
    }
    std::printf("\ngoals: open and searches within 100 ms and 2x of the plain statements; scrolling to the end "
                "within 2x of reading every row once; resident size under 250 MB\n");
    if (g_failed) std::printf("\nFAILED: the window showed other figures or rows than the plain statements\n");
    return g_failed ? 1 : 0;
}
