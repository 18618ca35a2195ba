#pragma once
// Binding a read-only grid to a query with bound values.
#include <QSqlQueryModel>
#include <QString>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVariantList>

namespace items {

// Runs the query and shows every row of it in the grid; the grid's model is
// created on first use and kept, so its selection survives a refresh.
QSqlQueryModel *bindGrid(QTableView *grid, const QString &sql, const QVariantList &params = {});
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

}  // namespace items
