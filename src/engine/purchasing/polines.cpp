/*
 * Works on this workstation's slot of the dummypoitems work table, whose name poLinesTable takes
 * from core::workTable; every statement here is built on that name.
 */
#include "purchasing/polines.h"

#include "core/session.h"
#include "platform/db/database.h"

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
    // The ids are renumbered in ascending order, which closes gaps: lines with ids 3, 7 and 9 get
    // 1, 2 and 3.
    for (const QSqlRecord &r : db::rows("select id from " + table + " order by id"))
        db::execute("update " + table + " set nomor = ? where id = ?", {counter++, r.value(0)});
    tx.commit();
}

double poLinesSubtotal()
{
    const QVariant sum = db::scalar("select sum(costtotal) as costtotal from " + poLinesTable());
    // A sum over no rows is null, read as 0.
    return db::money(sum.isNull() ? 0.0 : sum.toDouble());
}

}  // namespace purchasing
