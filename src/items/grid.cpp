/*
 * Fills read-only table views from a prepared query with bound values and reads the current row
 * back by field name. A money delegate shows amounts with two decimals.
 */
#include "items/grid.h"

#include "core/moneytext.h"
#include "platform/db/database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace items {

QSqlQueryModel *bindGrid(QTableView *grid, const QString &sql, const QVariantList &params)
{
    // A grid that already has a query model reuses it. Only a new model sets the read-only,
    // whole-row, single-selection behaviour.
    auto *model = qobject_cast<QSqlQueryModel *>(grid->model());
    if (!model) {
        model = new QSqlQueryModel(grid);
        grid->setModel(model);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    // A grid model needs a scrollable query.
    QSqlQuery q(db::connection());
    q.setForwardOnly(false);
    if (!q.prepare(sql)) throw db::Error(q.lastError().text());
    for (const QVariant &p : params) q.addBindValue(p);
    if (!q.exec()) throw db::Error(q.lastError().text());
    model->setQuery(std::move(q));
    // Read every row now so no statement stays open on the connection.
    while (model->canFetchMore()) model->fetchMore();
    if (model->lastError().isValid()) throw db::Error(model->lastError().text());
    // Only when nothing is current does the first row become current, at column 1.
    if (model->rowCount() > 0 && !grid->currentIndex().isValid()) grid->setCurrentIndex(model->index(0, 1));
    return model;
}

int currentRow(const QTableView *grid)
{
    // Returns -1 for a grid with no model or no rows.
    if (!grid->model() || grid->model()->rowCount() == 0) return -1;
    const QModelIndex i = grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

QVariant currentValue(const QTableView *grid, const QString &field)
{
    const int row = currentRow(grid);
    auto *model = qobject_cast<const QSqlQueryModel *>(grid->model());
    if (row < 0 || !model) return QVariant();
    return model->record(row).value(field);
}

QString MoneyDelegate::displayText(const QVariant &value, const QLocale &) const
{
    // Null or empty values show blank. Others are printed with two decimals in the US locale, so
    // 1234567.5 shows as 1,234,567.50.
    if (!value.isValid() || value.isNull() || value.toString().isEmpty()) return QString();
    return core::usLocale().toString(value.toDouble(), 'f', 2);
}

}  // namespace items
