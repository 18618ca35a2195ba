#include "pickers/finditems.h"

#include "core/activitylog.h"
#include "items/unitconversion.h"
#include "platform/db/database.h"

#include <QSqlRecord>
#include <cmath>

namespace pickers {

namespace {

// The columns the rows are built from.
const char *const kItemColumns =
    "select itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, costx, retailx, unitconversion "
    "from inventory where id = ?";

QString text(const QSqlRecord &r, const char *field)
{
    const QVariant v = r.value(field);
    return v.isNull() ? QString() : v.toString();
}

// The item's fields the rows are built from.
FindFormItem itemOf(const QSqlRecord &r)
{
    FindFormItem it;
    it.itemname = text(r, "itemname");
    it.itemdesc = text(r, "itemdesc");
    it.type = text(r, "type");
    it.jenis = text(r, "jenis");
    it.category = text(r, "category");
    it.unit = text(r, "unit");
    it.unitconversion = text(r, "unitconversion");
    it.qty = r.value("qty").toDouble();
    it.cost = r.value("cost").toDouble();
    it.retail = r.value("retail").toDouble();
    it.costx = r.value("costx").toDouble();
    it.retailx = r.value("retailx").toDouble();
    return it;
}

bool isGoods(const FindFormItem &it) { return it.category == QLatin1String("BARANG"); }

// Stock in a conversion unit: whole units, rounded towards the lower number.
double unitQty(double stock, double factor) { return std::floor(stock / factor); }

// Stock and prices of one row of the item.
struct UnitRow {
    QString unit;
    double qty, cost, retail, costx, retailx;
};

// The base-unit row, then one row per valid entry of the conversion list in
// its order. A conversion row offers one such unit: its prices are the base
// prices times the unit's factor.
QList<UnitRow> unitRows(const FindFormItem &it)
{
    const double qty = it.qty;
    const double cost = it.cost, retail = it.retail;
    const double costx = it.costx, retailx = it.retailx;
    QList<UnitRow> out{{it.unit, qty, cost, retail, costx, retailx}};
    for (const items::UnitFactor &e : items::parseUnitConversion(it.unitconversion)) {
        if (!e.valid) continue;
        out.append({e.unit, unitQty(qty, e.factor), db::money(cost * e.factor), db::money(retail * e.factor),
                    db::money(costx * e.factor), db::money(retailx * e.factor)});
    }
    return out;
}

}  // namespace

void insertFindFormItem(const QString &itemId)
{
    bool ok = false;
    const qint64 id = itemId.trimmed().toLongLong(&ok);
    if (!ok) return;
    db::Transaction tx;
    db::execute("delete from dummyfindform where itemid = ?", {id});
    const auto found = db::rows(QString::fromLatin1(kItemColumns), {id});
    if (!found.isEmpty()) insertFindFormRows(id, itemOf(found.first()));
    tx.commit();
}

void insertFindFormRows(qint64 id, const FindFormItem &item)
{
    if (!isGoods(item)) return;
    const QVariantList head{id, item.itemname, item.itemdesc, item.type, item.jenis, item.category};
    // All rows of the item in one statement, numbered in writing order.
    QString sql = QStringLiteral(
        "insert into dummyfindform (itemid, itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, "
        "costx, retailx, nomor) values ");
    QVariantList values;
    int nomor = 0;
    for (const UnitRow &u : unitRows(item)) {
        if (nomor > 0) sql += QLatin1Char(',');
        sql += QLatin1String("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        values += head;
        values += QVariantList{u.qty, u.unit, u.cost, u.retail, u.costx, u.retailx, ++nomor};
    }
    db::execute(sql, values);
}

void updateFindFormItem(qint64 itemId)
{
    db::Transaction tx;
    const auto found = db::rows(QString::fromLatin1(kItemColumns), {itemId});
    const FindFormItem item = found.isEmpty() ? FindFormItem() : itemOf(found.first());
    if (!isGoods(item)) {
        tx.commit();
        return;
    }
    // Unit by unit in list order: a row that two units name keeps the later
    // one's figures. A unit without a row gets none.
    static const QString sql = QStringLiteral(
        "update dummyfindform set qty = ?, cost = ?, retail = ?, costx = ?, retailx = ? where itemid = ? and unit = ?");
    for (const UnitRow &u : unitRows(item))
        db::execute(sql, {u.qty, u.cost, u.retail, u.costx, u.retailx, itemId, u.unit});
    tx.commit();
}

void rebuildFindForm(Rebuild kind, const QString &employeeName,
                     const std::function<void(qint64, qint64)> &progress)
{
    static const QString head = QStringLiteral(
        "insert into dummyfindform (itemid, itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, "
        "costx, retailx, nomor) values ");
    static const QString oneRow = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Rows go in batches: one statement per row would make the rebuild of a
    // large shop several times slower.
    const int kBatchRows = 200;

    db::Transaction tx;
    db::execute("delete from dummyfindform");
    const auto items = db::rows(
        "select id, itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, costx, retailx, unitconversion "
        "from inventory order by itemname, id");
    const qint64 total = items.size();
    if (progress) progress(0, total);
    qint64 nomor = 0, done = 0;
    QString sql;
    QVariantList values;
    int batched = 0;
    auto flush = [&] {
        if (batched == 0) return;
        db::execute(sql, values);
        sql.clear();
        values.clear();
        batched = 0;
    };
    for (const QSqlRecord &r : items) {
        if (progress) progress(++done, total);
        const QVariantList itemHead{r.value("id").toLongLong(), text(r, "itemname"), text(r, "itemdesc"),
                                    text(r, "type"), text(r, "jenis"), text(r, "category")};
        for (const UnitRow &u : unitRows(itemOf(r))) {
            sql += batched == 0 ? head + oneRow : QLatin1Char(',') + oneRow;
            values += itemHead;
            values += QVariantList{u.qty, u.unit, u.cost, u.retail, u.costx, u.retailx, ++nomor};
            if (++batched == kBatchRows) flush();
        }
    }
    flush();
    core::insertToHistoryDatabaseMaintenance(kind == Rebuild::Automatic ? QStringLiteral("OTOMATIS") : employeeName);
    if (kind == Rebuild::Manual) core::insertToLog(employeeName, QStringLiteral("Database Maintenance"));
    tx.commit();
}

}  // namespace pickers
