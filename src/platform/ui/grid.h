#pragma once
// Grids bound to the rows of a statement, as read-only lists with a current
// row, and the column captions, widths (twips) and visibility a window gives.
#include <QSqlQueryModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVariantList>

namespace ui {

struct GridColumn {
    QString caption;
    int widthTwips = 1000;
    bool shown = true;
};

// Runs the statement and shows every row of it in the grid. The grid's model
// is created on first use and kept; the first row becomes current when the
// grid has none, without notifying row-change handlers (it is not a pick). Columns given are laid out, the rest keep their defaults.
QSqlQueryModel *bindGrid(QTableView *grid, const QString &sql, const QVariantList &params = {},
                         const QList<GridColumn> &columns = {});
// Sets a column to its designed width, widened where its caption or a value
// would be cut.
void fitColumn(QTableView *grid, int column, int widthTwips);
// The current row of the grid, or -1.
int currentRow(const QTableView *grid);
// A field of the grid's current row by name; invalid without a current row.
QVariant currentValue(const QTableView *grid, const QString &field);

// Money cells in "#,###,###,##0.00".
class MoneyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
};

}  // namespace ui
