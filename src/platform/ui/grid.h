#pragma once
// Binding a grid to the rows of a statement, with the column captions,
// widths (twips) and visibility the window specifies.
#include <QSqlQueryModel>
#include <QTableView>
#include <QVariantList>

namespace ui {

struct GridColumn {
    QString caption;
    int widthTwips = 1000;
    bool shown = true;
};

// Runs the statement, fetches every row and lays out the columns given (the
// rest keep their defaults).
void bindGrid(QTableView *grid, QSqlQueryModel *model, const QString &sql, const QVariantList &params = {},
              const QList<GridColumn> &columns = {});
// The value of a column of the grid's current row, by field name; invalid when none.
QVariant currentValue(QTableView *grid, const QString &field);

}  // namespace ui
