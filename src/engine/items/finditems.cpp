#include "items/finditems.h"

#include "core/activitylog.h"
#include "items/unitconversion.h"
#include "platform/db/database.h"

#include <QSqlRecord>
#include <cmath>

namespace items {

namespace {

// The columns the rows are built from.
const char *const kItemColumns =
    "select itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, costx, retailx, unitconversion "
    "from inventory where id = ?";

// The item's fields the rows are built from.
FindFormItem itemOf(const QSqlRecord &r)
{
    FindFormItem it;
    it.itemname = db::text(r, "itemname");
    it.itemdesc = db::text(r, "itemdesc");
    it.type = db::text(r, "type");
    it.jenis = db::text(r, "jenis");
    it.category = db::text(r, "category");
    it.unit = db::text(r, "unit");
    it.unitconversion = db::text(r, "unitconversion");
    it.qty = r.value("qty").toDouble();
    it.cost = r.value("cost").toDouble();
    it.retail = r.value("retail").toDouble();
    it.costx = r.value("costx").toDouble();
    it.retailx = r.value("retailx").toDouble();
    return it;
}

// Stock in a conversion unit: whole units, rounded towards the lower number.
double unitQty(double stock, double factor) { return std::floor(stock / factor); }

// The entries of a conversion list that give a row: those whose factor is a
// number above 0. Both the writers and the start-up count use this rule.
QList<items::UnitFactor> rowUnits(const QString &list)
{
    QList<items::UnitFactor> out = items::parseUnitConversion(list);
    out.removeIf([](const items::UnitFactor &e) { return !e.valid; });
    return out;
}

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
    for (const items::UnitFactor &e : rowUnits(it.unitconversion))
        out.append({e.unit, unitQty(qty, e.factor), db::money(cost * e.factor), db::money(retail * e.factor),
                    db::money(costx * e.factor), db::money(retailx * e.factor)});
    return out;
}

// Writes the rows of items, several rows per statement: one statement per
// row would make the rebuild of a large shop several times slower. The one
// place where an item becomes rows, for the item save and the full rebuild.
class RowWriter {
public:
    // Adds the item's rows, numbered on from nomor.
    void add(qint64 id, const FindFormItem &item, qint64 &nomor)
    {
        const QVariantList head{id, item.itemname, item.itemdesc, item.type, item.jenis, item.category};
        for (const UnitRow &u : unitRows(item)) {
            m_sql += m_batched == 0 ? QStringLiteral(
                                          "insert into dummyfindform (itemid, itemname, itemdesc, type, jenis, "
                                          "category, qty, unit, cost, retail, costx, retailx, nomor) values ")
                                    : QStringLiteral(",");
            m_sql += QLatin1String("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            m_values += head;
            m_values += QVariantList{u.qty, u.unit, u.cost, u.retail, u.costx, u.retailx, ++nomor};
            if (++m_batched == kBatchRows) flush();
        }
    }
    // Writes what is still held; call before the transaction ends.
    void flush()
    {
        if (m_batched == 0) return;
        db::execute(m_sql, m_values);
        m_sql.clear();
        m_values.clear();
        m_batched = 0;
    }

private:
    static constexpr int kBatchRows = 200;  // 13 values a row: within every engine's bound
    QString m_sql;
    QVariantList m_values;
    int m_batched = 0;
};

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
    RowWriter writer;
    qint64 nomor = 0;
    writer.add(id, item, nomor);
    writer.flush();
}

void updateFindFormItem(qint64 itemId)
{
    db::Transaction tx;
    const auto found = db::rows(QString::fromLatin1(kItemColumns), {itemId});
    if (found.isEmpty()) {
        tx.commit();
        return;
    }
    // Unit by unit in list order: a row that two units name keeps the later
    // one's figures. A unit without a row gets none.
    static const QString sql = QStringLiteral(
        "update dummyfindform set qty = ?, cost = ?, retail = ?, costx = ?, retailx = ? where itemid = ? and unit = ?");
    for (const UnitRow &u : unitRows(itemOf(found.first())))
        db::execute(sql, {u.qty, u.cost, u.retail, u.costx, u.retailx, itemId, u.unit});
    tx.commit();
}

qint64 findFormRowsDue()
{
    // Items sharing one conversion list are counted together: a shop has few
    // distinct lists, so this stays one grouped scan however many items it
    // holds. The entries are counted by the writers' own rule.
    qint64 due = db::scalar("select count(id) from inventory").toLongLong();
    const auto lists = db::rows("select unitconversion, count(id) as items from inventory "
                                "where unitconversion <> '' group by unitconversion");
    for (const QSqlRecord &r : lists)
        due += r.value("items").toLongLong() * rowUnits(db::text(r, "unitconversion")).size();
    return due;
}

void rebuildFindForm(Rebuild kind, const QString &employeeName,
                     const std::function<void(qint64, qint64)> &progress)
{
    db::Transaction tx;
    db::execute("delete from dummyfindform");
    const auto items = db::rows(
        "select id, itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, costx, retailx, unitconversion "
        "from inventory order by itemname, id");
    const qint64 total = items.size();
    if (progress) progress(0, total);
    qint64 nomor = 0, done = 0;
    RowWriter writer;
    for (const QSqlRecord &r : items) {
        if (progress) progress(++done, total);
        writer.add(r.value("id").toLongLong(), itemOf(r), nomor);
    }
    writer.flush();
    core::insertToHistoryDatabaseMaintenance(kind == Rebuild::Automatic ? QStringLiteral("OTOMATIS") : employeeName);
    if (kind == Rebuild::Manual) core::insertToLog(employeeName, QStringLiteral("Database Maintenance"));
    tx.commit();
}

}  // namespace items
