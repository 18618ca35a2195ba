/*
 * Names this workstation's cart tables through core::workTable and runs the cart's SQL on them:
 * emptying the cart and its twin, renumbering lines, building the grid's select and summing
 * columns. Every function derives the table name afresh on each call, so no state is held here.
 */
#include "pos/cartlines.h"

#include "core/session.h"
#include "platform/db/database.h"

#include <QSqlRecord>

namespace pos {

namespace {

// Only column names written in this file reach the formatted SQL.
double sumOf(const QString &column)
{
    // The column comes from this file only, never from input.
    const QVariant v = db::scalar(QStringLiteral("select sum(%1) from %2").arg(column, cartTable()));
    // On an empty cart, sum() yields SQL NULL, which reads here as 0.
    return v.isNull() ? 0.0 : v.toDouble();
}

}  // namespace

QString cartTable() { return core::workTable(QStringLiteral("dummysalesinv")); }
QString cartTwinTable() { return core::workTable(QStringLiteral("dummysalesinv"), QStringLiteral("x")); }

void clearDummySalesInv()
{
    // Both deletes share one transaction, so a failure on the twin does not leave the cart emptied
    // alone.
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
    // For ids 4, 7 and 9 the lines get nomor 1, 2 and 3; gaps left by deleted rows close up.
    int counter = 1;
    for (const QSqlRecord &r : db::rows("select id from " + table + " order by id"))
        db::execute("update " + table + " set nomor = ? where id = ?", {counter++, r.value(0)});
    tx.commit();
}

QString cartLinesSelect()
{
    return "select id, itemid, nomor, itemname, itemdesc, type, jenis, cost, qty, unit, itemprice, totalprice, "
           "notes from " + cartTable() + " order by id";
}

CartTotals cartTotals()
{
    // totalpricex is summed although cartLinesSelect does not return it.
    return {sumOf(QStringLiteral("totalprice")), sumOf(QStringLiteral("qty")), sumOf(QStringLiteral("totalpricex"))};
}

void clearDummySales()
{
    db::execute("update " + core::workTable(QStringLiteral("dummysales")) +
                " set idmasterservice = null, mastername = null, qty = null, unit = null, itemprice = null, "
                "totalprice = null, notes = null, itemcost = null");
}

}  // namespace pos
