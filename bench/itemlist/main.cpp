// The item list window over an empty catalogue and over 100,000 goods items:
// opening it and a search typed into its search box, each against reading
// the same rows once with a plain query.
#include "core/settings.h"
#include "fixture.h"
#include "items/inventory.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int kItems = 100000;
const int kRuns = 5;

const QString kSelect = QStringLiteral(
    "select inventory.id, itemname, itemdesc, type, jenis, qty, unit, cost, retail, (qty * cost) as nilai "
    "from inventory where category = ? and itemname like ? order by itemname, inventory.id");

void fill(int count)
{
    db::Transaction t;
    QSqlQuery item(db::connection());
    item.prepare("insert into inventory (itemname, itemdesc, category, jenis, type, unit, qty, cost, retail, costx, "
                 "retailx, vendorid) values (?, ?, 'BARANG', ?, ?, 'PCS', ?, ?, ?, ?, ?, 0)");
    QSqlQuery search(db::connection());
    search.prepare("insert into dummyfindform (itemid, itemname, itemdesc, category, qty, unit, cost, retail) "
                   "values (?, ?, ?, 'BARANG', ?, 'PCS', ?, ?)");
    for (int i = 0; i < count; ++i) {
        const QString code = QStringLiteral("BRG%1").arg(i, 6, 10, QChar('0'));
        const QString name = QStringLiteral("Barang nomor %1").arg(i);
        const double qty = 1 + i % 97, cost = 1000 + i % 5000, retail = cost * 1.25;
        for (const QVariant &v : QVariantList{code, name, QStringLiteral("G%1").arg(i % 20),
                                              QStringLiteral("T%1").arg(i % 50), qty, cost, retail, cost, retail})
            item.addBindValue(v);
        if (!item.exec()) throw db::Error("insert inventory");
        for (const QVariant &v : QVariantList{item.lastInsertId(), code, name, qty, cost, retail})
            search.addBindValue(v);
        if (!search.exec()) throw db::Error("insert dummyfindform");
    }
    t.commit();
}

// The fastest of a few runs, in seconds.
double best(const std::function<void()> &fn, const std::function<void()> &before = {})
{
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        if (before) before();
        QElapsedTimer t;
        t.start();
        fn();
        runs.push_back(t.nsecsElapsed() / 1e9);
    }
    return *std::min_element(runs.begin(), runs.end());
}

// Reads every row of the list's statement once, each field of each row.
int readOnce(const QString &pattern)
{
    QSqlQuery q(db::connection());
    q.setForwardOnly(true);
    q.prepare(kSelect);
    q.addBindValue(QStringLiteral("BARANG"));
    q.addBindValue(pattern);
    if (!q.exec()) throw db::Error("read");
    int rows = 0;
    volatile qsizetype sink = 0;
    while (q.next()) {
        for (int c = 0; c < 10; ++c) sink = sink + q.value(c).toString().size();
        ++rows;
    }
    return rows;
}

void measure(const char *label)
{
    const int items = db::scalar("select count(*) from inventory where category = 'BARANG'").toInt();
    std::printf("%s: %d goods items\n", label, items);
    int rows = 0;
    const double plainAll = best([&] { rows = readOnce("%%"); });
    inventory *w = nullptr;
    const double open = best([&] {
        w = dynamic_cast<inventory *>(ui::openWindow("inventory"));
        QApplication::processEvents();
    });
    std::printf("  open the list:   %8.4f s   read its %d rows once: %8.4f s   ratio %.2f  (grid holds %d rows)\n", open,
                rows, plainAll, open / plainAll, w->DataGrid1->model()->rowCount());

    // Scrolling to the last row reads the remaining pages.
    const double scrolled = best(
        [&] {
            QAbstractItemModel *m = w->DataGrid1->model();
            while (m->canFetchMore({})) m->fetchMore({});
        },
        [&] { w->ComboUrut_Click(); });
    std::printf("  scroll to the last row: %8.4f s   ratio %.2f  (grid holds %d rows)\n", scrolled,
                scrolled / plainAll, w->DataGrid1->model()->rowCount());

    const struct { const char *typed; const char *what; } searches[] = {
        {"BRG0", "most items"},
        {"9", "a third of the items"},
        {"BRG099999", "one item"},
        {"tidak ada", "no item"},
    };
    for (const auto &s : searches) {
        const QString typed = QString::fromLatin1(s.typed);
        const double plain = best([&] { rows = readOnce('%' + typed + '%'); });
        // Untimed: a different text is typed first, so the timed text is a
        // change; its search is left waiting and replaced by the timed one.
        const double fired = best(
            [&] {
                w->SearchText->setText(typed);
                w->runPendingSearch();
                QApplication::processEvents();
            },
            [&] { w->SearchText->setText(QString()); });
        std::printf("  search \"%s\" (%s): %8.4f s   read its %d rows once: %8.4f s   ratio %.2f\n", s.typed, s.what,
                    fired, rows, plain, fired / plain);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TempProgram program;
    testsupport::loginAs(1);
    core::setDBProperty("BarangJasa", "barang");

    measure("empty catalogue");
    ui::unloadAll();

    QElapsedTimer t;
    t.start();
    fill(kItems);
    std::printf("filled %d items with their search rows in %.2f s\n", kItems, t.nsecsElapsed() / 1e9);
    measure("full catalogue");
    ui::unloadAll();
    return 0;
}
