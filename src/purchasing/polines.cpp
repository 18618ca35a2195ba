/*
 * Manages the purchase-entry line work table and passes its contents to the loaded addeditpo
 * window. Renumbering runs in one transaction. Grid binding and the total display are handed to
 * the window's own methods. The subtotal is read and shown before the window recomputes its grand
 * total.
 */
#include "purchasing/polines.h"

#include "core/inoutlines.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"
#include "purchasing/addeditpo.h"

#include <QSqlRecord>

namespace purchasing {

QString poLinesTable() { return core::workTable(QStringLiteral("dummypoitems")); }

void deleteDummyPOItems() { db::execute("delete from " + poLinesTable()); }

void renumberDummyPOItems()
{
    // One transaction: the grid never sees half the lines renumbered.
    db::Transaction tx;
    const QString table = poLinesTable();
    int counter = 1;
    // Ids 3, 7 and 8 become nomor 1, 2 and 3, closing the gaps left by removed lines.
    for (const QSqlRecord &r : db::rows("select id from " + table + " order by id"))
        db::execute("update " + table + " set nomor = ? where id = ?", {counter++, r.value(0)});
    tx.commit();
}

void DisplayGridDummyPOItems()
{
    if (auto *w = ui::loadedForm<addeditpo>(QStringLiteral("addeditpo"))) w->bindLines();
}

void DisplayTotalPOItems()
{
    auto *w = ui::loadedForm<addeditpo>(QStringLiteral("addeditpo"));
    if (!w) return;
    const QVariant sum = db::scalar("select sum(costtotal) as costtotal from " + poLinesTable());
    // A null sum (no lines) becomes 0 before db::money rounds it.
    const double subtotal = db::money(sum.isNull() ? 0.0 : sum.toDouble());
    w->showSubtotal(subtotal);
    // This must come after showSubtotal, because the grand total is built from the subtotal just
    // written.
    w->RecalcGrandTotalPO();
}

}  // namespace purchasing
