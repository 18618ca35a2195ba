/*
 * Keeps the stock in/out entry lines in a work table and shows them in the addinoutinventory
 * window: lines are cleared, renumbered, bound to grid DataGrid2 and summed into two labels. Each
 * display call does nothing when ui::loaded finds no such window.
 */
#include "core/inoutlines.h"

#include "core/session.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"

#include <QLabel>
#include <QSqlRecord>
#include <QTableView>
#include <cmath>

namespace core {

namespace {

QString lines() { return workTable(QStringLiteral("dummyinoutitem")); }

QWidget *entryWindow() { return ui::loaded(QStringLiteral("addinoutinventory")); }

}  // namespace

QString numberText(double v)
{
    // Also catches -0.0, which compares equal to 0; other values keep up to 15 significant digits,
    // so 2.5 gives "2.5".
    if (v == 0) return QStringLiteral("0");  // no "-0"
    return QString::number(v, 'g', 15);
}

QString blankSignedText(double v)
{
    QString digits = numberText(std::fabs(v));
    // Example: -0.5 becomes "0.5", then ".5", then "-.5"; 3 becomes " 3", a blank in place of the
    // sign.
    if (digits.startsWith(QLatin1String("0."))) digits.remove(0, 1);
    return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

void deleteDummyInOutItem() { db::execute("delete from " + lines()); }

void renumberDummyInOutItem()
{
    // One transaction: the grid never sees half the lines renumbered.
    db::Transaction tx;
    const QString table = lines();
    int counter = 1;
    // Rows with ids 4, 7 and 9 get nomor 1, 2 and 3: numbers follow id order with no gaps.
    for (const QSqlRecord &r : db::rows("select id from " + table + " order by id"))
        db::execute("update " + table + " set nomor = ? where id = ?", {counter++, r.value(0)});
    tx.commit();
}

void DisplayGridDummyInOutItem()
{
    QWidget *w = entryWindow();
    auto *grid = w ? w->findChild<QTableView *>(QStringLiteral("DataGrid2")) : nullptr;
    if (!grid) return;
    // The window lays out its columns; the lines come in the order they were added.
    ui::bindGrid(grid,
                 "select id, itemid, nomor, itemname, itemdesc, type, category, qty, received, unit, cost, costtotal "
                 "from " + lines() + " order by id");
}

void DisplayTotalInOutItem()
{
    QWidget *w = entryWindow();
    if (!w) return;
    const QVariant qty = db::scalar("select sum(qty) as totalqty from " + lines());
    const QVariant cost = db::scalar("select sum(costtotal) as totalPrice from " + lines());
    if (auto *l = w->findChild<QLabel *>(QStringLiteral("totalqtylabel")))
        l->setText(blankSignedText(qty.isNull() ? 0.0 : qty.toDouble()));
    if (auto *l = w->findChild<QLabel *>(QStringLiteral("subtotalhidden")))
        l->setText(numberText(cost.isNull() ? 0.0 : cost.toDouble()));
}

}  // namespace core
