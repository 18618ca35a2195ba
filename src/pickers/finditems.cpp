#include "pickers/finditems.h"

#include "items/unitconversion.h"
#include "platform/db/database.h"

#include <QSqlRecord>
#include <cmath>

namespace pickers {

namespace {

QString text(const QSqlRecord &r, const char *field)
{
    const QVariant v = r.value(field);
    return v.isNull() ? QString() : v.toString();
}

bool isGoods(const QSqlRecord &r) { return text(r, "category") == QLatin1String("BARANG"); }

// Stock in a conversion unit: whole units, rounded towards the lower number.
double unitQty(double stock, double factor) { return std::floor(stock / factor); }

}  // namespace

void insertFindFormItem(const QString &itemId)
{
    bool ok = false;
    const qint64 id = itemId.trimmed().toLongLong(&ok);
    if (!ok) return;
    db::Transaction tx;
    db::execute("delete from dummyfindform where itemid = ?", {id});
    const auto found = db::rows("select * from inventory where id = ?", {id});
    if (found.isEmpty() || !isGoods(found.first())) {
        tx.commit();
        return;
    }
    const QSqlRecord &r = found.first();
    const double qty = r.value("qty").toDouble();
    const double cost = r.value("cost").toDouble(), retail = r.value("retail").toDouble();
    const double costx = r.value("costx").toDouble(), retailx = r.value("retailx").toDouble();
    const QString sql = QStringLiteral(
        "insert into dummyfindform (itemid, itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, "
        "costx, retailx, nomor) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QVariantList head{id, text(r, "itemname"), text(r, "itemdesc"), text(r, "type"), text(r, "jenis"),
                            text(r, "category")};
    int nomor = 1;
    db::execute(sql, head + QVariantList{qty, text(r, "unit"), cost, retail, costx, retailx, nomor});
    // A conversion row offers one such unit: its prices are the base prices
    // times the unit's factor.
    for (const items::UnitFactor &e : items::parseUnitConversion(text(r, "unitconversion"))) {
        if (!e.valid) continue;
        ++nomor;
        db::execute(sql, head + QVariantList{unitQty(qty, e.factor), e.unit, db::money(cost * e.factor),
                                             db::money(retail * e.factor), db::money(costx * e.factor),
                                             db::money(retailx * e.factor), nomor});
    }
    tx.commit();
}

void updateFindFormItem(qint64 itemId)
{
    db::Transaction tx;
    const auto found = db::rows("select * from inventory where id = ?", {itemId});
    if (found.isEmpty() || !isGoods(found.first())) {
        tx.commit();
        return;
    }
    const QSqlRecord &r = found.first();
    const double qty = r.value("qty").toDouble();
    const double cost = r.value("cost").toDouble(), retail = r.value("retail").toDouble();
    const double costx = r.value("costx").toDouble(), retailx = r.value("retailx").toDouble();
    const QString sql = QStringLiteral(
        "update dummyfindform set qty = ?, cost = ?, retail = ?, costx = ?, retailx = ? where itemid = ? and unit = ?");
    db::execute(sql, {qty, cost, retail, costx, retailx, itemId, text(r, "unit")});
    for (const items::UnitFactor &e : items::parseUnitConversion(text(r, "unitconversion"))) {
        if (!e.valid) continue;
        db::execute(sql, {unitQty(qty, e.factor), db::money(cost * e.factor), db::money(retail * e.factor),
                          db::money(costx * e.factor), db::money(retailx * e.factor), itemId, e.unit});
    }
    tx.commit();
}

}  // namespace pickers
