#include "platform/ui/grid.h"

#include "platform/db/database.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QSqlError>

#include <algorithm>
#include <QSqlRecord>

namespace ui {

void fitColumn(QTableView *grid, int column, int widthTwips)
{
    // The designed width, widened where the caption or a value would be cut.
    const auto *view = static_cast<const QAbstractItemView *>(grid);
    grid->setColumnWidth(column, std::max({widthTwips / 15, view->sizeHintForColumn(column),
                                           grid->horizontalHeader()->sectionSizeHint(column)}));
}

QSqlQueryModel *bindGrid(QTableView *grid, const QString &sql, const QVariantList &params,
                         const QList<GridColumn> &columns)
{
    auto *model = qobject_cast<QSqlQueryModel *>(grid->model());
    if (!model) {
        model = new QSqlQueryModel(grid);
        grid->setModel(model);
    }
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // A grid model moves back and forth: it needs a scrollable query.
    model->setQuery(db::execScrollable(sql, params));
    // Read every row now so no statement stays open on the connection.
    while (model->canFetchMore()) model->fetchMore();
    if (model->lastError().isValid()) throw db::Error(model->lastError().text());
    for (int c = 0; c < columns.size() && c < model->columnCount(); ++c) {
        model->setHeaderData(c, Qt::Horizontal, columns[c].caption);
        grid->setColumnHidden(c, !columns[c].shown);
        fitColumn(grid, c, columns[c].widthTwips);
    }
    if (model->rowCount() > 0 && !grid->currentIndex().isValid()) {
        int firstShown = 0;
        while (firstShown + 1 < model->columnCount() && grid->isColumnHidden(firstShown)) ++firstShown;
        // Binding gives the grid a current row without it counting as the
        // user's pick: row-change handlers don't hear of it.
        const QSignalBlocker quiet(grid->selectionModel());
        grid->selectionModel()->setCurrentIndex(model->index(0, firstShown),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    grid->viewport()->update();
    return model;
}

int currentRow(const QTableView *grid)
{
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
    if (!value.isValid() || value.isNull() || value.toString().isEmpty()) return QString();
    static const QLocale us(QLocale::English, QLocale::UnitedStates);
    return us.toString(value.toDouble(), 'f', 2);
}

}  // namespace ui
