#pragma once
// The common part of the stock list windows: the grid a period fills, its
// columns and cells, and the date picker buttons of the range; the period
// strip itself is a ui::PeriodFilter.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/periodfilter.h"

#include <QDate>
#include <QList>
#include <QVariantList>

class QAbstractButton;
class QLineEdit;
class QTableView;

namespace stock {

class PeriodListForm : public Form {
    Q_OBJECT
public:
    using Form::Form;

    struct Setup {
        QTableView *grid = nullptr;
        QList<QAbstractButton *> options;
        QList<int> days;  // per option
        QLineEdit *start = nullptr, *end = nullptr, *startMask = nullptr, *endMask = nullptr;
        QAbstractButton *sdatebtn = nullptr, *edatebtn = nullptr, *filterbtn = nullptr, *clearbtn = nullptr,
                        *closebtn = nullptr;
        QList<ui::GridColumn> columns;
        QList<int> dateColumns;  // shown with datePattern
        QString datePattern;
        QList<int> moneyColumns;
        QList<int> centred;
    };

    // Lists from the start date on (a period option).
    void listFrom(const QDate &start);
    ui::PeriodFilter *periodFilter() const { return m_period; }
    // Chooses the period option of that many days, as a click would.
    void chooseDays(int days)
    {
        if (const int i = m_list.days.indexOf(days); i >= 0) m_list.options[i]->setChecked(true);
    }

protected:
    void setupList(const Setup &s);
    // The statement of the list: the window's own rows from `from` on, up to
    // `to` when valid, in its order; values bound in params.
    virtual QString listSql(const QDate &from, const QDate &to, QVariantList &params) const = 0;
    void bind(const QString &sql, const QVariantList &params);

    Setup m_list;
    ui::PeriodFilter *m_period = nullptr;
};

}  // namespace stock
