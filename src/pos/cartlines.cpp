/*
 * Keeps the point-of-sale cart work tables in step with the pointsale window's line grid and total
 * labels. Table names come from core::workTable for the login slot. Emptying, deleting and
 * renumbering act on the tables alone. Binding the grid and writing the totals look up the loaded
 * window on every call and return early when it is absent. The totals are summed in SQL and
 * written both as formatted text and as hidden plain text.
 */
#include "pos/cartlines.h"

#include "core/inoutlines.h"
#include "core/moneytext.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"

#include <QLabel>
#include <QSqlRecord>
#include <QTableView>

namespace pos {

namespace {

// Every caller tests this for null, so a window that is not loaded leaves the grid and the labels
// untouched.
QWidget *saleWindow() { return ui::loaded(QStringLiteral("pointsale")); }

void setLabel(QWidget *w, const char *name, const QString &text)
{
    // A missing label is skipped without notice, so a renamed control only stops updating.
    if (auto *l = w->findChild<QLabel *>(QLatin1String(name))) l->setText(text);
}

double sumOf(const QString &column)
{
    // The column comes from this file only, never from input.
    const QVariant v = db::scalar(QStringLiteral("select sum(%1) from %2").arg(column, cartTable()));
    // A sum over no rows is SQL null, read here as 0, so an empty cart totals 0 rather than
    // showing a blank.
    return v.isNull() ? 0.0 : v.toDouble();
}

}  // namespace

QString cartTable() { return core::workTable(QStringLiteral("dummysalesinv")); }
QString cartTwinTable() { return core::workTable(QStringLiteral("dummysalesinv"), QStringLiteral("x")); }

void clearDummySalesInv()
{
    // Both deletes share one transaction, so the cart and its twin are either emptied together or
    // not at all.
    db::Transaction tx;
    db::execute("delete from " + cartTable());
    db::execute("delete from " + cartTwinTable());
    tx.commit();
}

void deleteDummySalesInv() { db::execute("delete from " + cartTable()); }

void renumberDummySalesInv()
{
    // One transaction: the grid never sees half the lines renumbered.
    db::Transaction tx;
    const QString table = cartTable();
    // Ids 4, 9 and 12 become nomor 1, 2 and 3, so the gaps left by deleted lines close up.
    int counter = 1;
    for (const QSqlRecord &r : db::rows("select id from " + table + " order by id"))
        db::execute("update " + table + " set nomor = ? where id = ?", {counter++, r.value(0)});
    tx.commit();
}

void DisplayGridDummySalesInv()
{
    QWidget *w = saleWindow();
    auto *grid = w ? w->findChild<QTableView *>(QStringLiteral("DataGrid1")) : nullptr;
    // Either a missing window or a missing grid ends here without binding.
    if (!grid) return;
    // The window lays out its columns; the lines come in the order they were added.
    ui::bindGrid(grid,
                 "select id, itemid, nomor, itemname, itemdesc, type, jenis, cost, qty, unit, itemprice, totalprice, "
                 "notes from " + cartTable() + " order by id");
}

void DisplayTotalPointSale()
{
    QWidget *w = saleWindow();
    if (!w) return;
    const double subtotal = sumOf(QStringLiteral("totalprice"));
    const double qty = sumOf(QStringLiteral("qty"));
    const double subtotalx = sumOf(QStringLiteral("totalpricex"));
    // One blank-signed text feeds both the rupiah labels and the hidden labels, so the shown and
    // hidden values always agree.
    const QString hidden = core::blankSignedText(subtotal);
    setLabel(w, "subtotal", core::formatRupiah(hidden));
    setLabel(w, "subtotalhidden", hidden);
    setLabel(w, "GrandTotal", core::formatRupiah(hidden));
    setLabel(w, "grandtotalhidden", hidden);
    setLabel(w, "qtytotal", core::numberText(qty));
    setLabel(w, "subtotalx", core::numberText(subtotalx));
    setLabel(w, "grandtotalx", core::numberText(subtotalx));
}

void clearDummySales()
{
    // There is no where clause, so every row keeps existing with its item columns nulled.
    db::execute("update " + core::workTable(QStringLiteral("dummysales")) +
                " set idmasterservice = null, mastername = null, qty = null, unit = null, itemprice = null, "
                "totalprice = null, notes = null, itemcost = null");
}

}  // namespace pos
