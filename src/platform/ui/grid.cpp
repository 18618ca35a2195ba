#include "platform/ui/grid.h"

#include "platform/db/database.h"

#include <QSqlRecord>

namespace ui {

void bindGrid(QTableView *grid, QSqlQueryModel *model, const QString &sql, const QVariantList &params,
              const QList<GridColumn> &columns)
{
    model->setQuery(db::execScrollable(sql, params));
    while (model->canFetchMore()) model->fetchMore();
    if (grid->model() != model) grid->setModel(model);
    for (int c = 0; c < columns.size() && c < model->columnCount(); ++c) {
        model->setHeaderData(c, Qt::Horizontal, columns[c].caption);
        grid->setColumnWidth(c, columns[c].widthTwips / 15);
        grid->setColumnHidden(c, !columns[c].shown);
    }
}

QVariant currentValue(QTableView *grid, const QString &field)
{
    auto *model = qobject_cast<QSqlQueryModel *>(grid->model());
    const QModelIndex current = grid->currentIndex();
    if (!model || !current.isValid()) return QVariant();
    const int column = model->record().indexOf(field);
    if (column < 0) return QVariant();
    return model->index(current.row(), column).data();
}

}  // namespace ui
