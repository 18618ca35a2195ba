/*
 * Works on the goods in and out window's line table, whose name workTable builds from the login
 * values, and formats numbers for that window. Every function reads or writes that one table again
 * on each call. Renumbering rewrites nomor to follow the id order.
 */
#include "core/inoutlines.h"

#include "core/session.h"
#include "platform/db/database.h"

#include <QSqlRecord>
#include <cmath>

namespace core {

namespace {

QString lines() { return workTable(QStringLiteral("dummyinoutitem")); }

double sumOf(const char *sql)
{
    const QVariant v = db::scalar(QLatin1String(sql) + lines());
    // sum() over no rows gives null, which is read as 0.
    return v.isNull() ? 0.0 : v.toDouble();
}

}  // namespace

QString numberText(double v)
{
    // -0.0 compares equal to 0, so it also gives "0". Other values keep up to 15 significant
    // digits.
    if (v == 0) return QStringLiteral("0");  // no "-0"
    return QString::number(v, 'g', 15);
}

QString blankSignedText(double v)
{
    QString digits = numberText(std::fabs(v));
    // Only a leading "0." loses its 0: 0.5 becomes ".5", while 10.5 stays as it is.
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
    for (const QSqlRecord &r : db::rows("select id from " + table + " order by id"))
        db::execute("update " + table + " set nomor = ? where id = ?", {counter++, r.value(0)});
    tx.commit();
}

QString inOutLinesSelect()
{
    return "select id, itemid, nomor, itemname, itemdesc, type, category, qty, received, unit, cost, costtotal from " +
           lines() + " order by id";
}

double inOutLinesQty() { return sumOf("select sum(qty) as totalqty from "); }
double inOutLinesCost() { return sumOf("select sum(costtotal) as totalPrice from "); }

}  // namespace core
