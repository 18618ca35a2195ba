/*
 * setupList keeps the Setup, builds a PeriodFilter from its options and date boxes, and sends each
 * chosen period through the subclass's listSql into bind. bind pages the statement into the grid
 * and then applies the captions, widths, hidden columns and centred headers.
 */
#include "stock/periodlist.h"

#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "stock/stockwindows.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableView>

namespace stock {

void PeriodListForm::setupList(const Setup &s)
{
    m_list = s;
    ui::PeriodFilter::Controls c;
    // days.value(i) gives 0 for an option with no day count.
    for (int i = 0; i < s.options.size(); ++i) c.options.append({s.options[i], s.days.value(i)});
    c.start = s.start;
    c.end = s.end;
    c.startShown = s.startMask;
    c.endShown = s.endMask;
    c.filter = s.filterbtn;
    c.clear = s.clearbtn;
    c.today = ledger::today;
    m_period = new ui::PeriodFilter(c, this);
    connect(m_period, &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        QVariantList params;
        const QString sql = listSql(p.from, p.to, params);
        bind(sql, params);
    });
    onDo(s.sdatebtn, &QAbstractButton::clicked, [this] { pickers::openDatePicker(m_list.start, m_list.startMask); });
    onDo(s.edatebtn, &QAbstractButton::clicked, [this] { pickers::openDatePicker(m_list.end, m_list.endMask); });
    onDo(s.closebtn, &QAbstractButton::clicked, [this] { hideForm(); });
    // The delegates are parented to the grid, which deletes them.
    for (int c : s.dateColumns) s.grid->setItemDelegateForColumn(c, new DateDelegate(s.datePattern, s.grid));
    for (int c : s.moneyColumns) s.grid->setItemDelegateForColumn(c, new ui::MoneyDelegate(s.grid));
    s.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void PeriodListForm::bind(const QString &sql, const QVariantList &params)
{
    ui::PagedQueryModel *m = ui::bindPagedGrid(m_list.grid, sql, params);
    // Captions are applied up to whichever is smaller, the listed columns or the result's columns;
    // every result column past the list is hidden, such as the trailing id.
    for (int c = 0; c < m_list.columns.size() && c < m->columnCount(); ++c) {
        m->setHeaderData(c, Qt::Horizontal, m_list.columns[c].caption);
        m_list.grid->setColumnHidden(c, !m_list.columns[c].shown);
        if (m_list.columns[c].shown) ui::fitColumn(m_list.grid, c, m_list.columns[c].widthTwips);
    }
    for (int c = m_list.columns.size(); c < m->columnCount(); ++c) m_list.grid->setColumnHidden(c, true);
    for (int c : m_list.centred) m->setHeaderData(c, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
}

void PeriodListForm::listFrom(const QDate &start)
{
    QVariantList params;
    // An invalid `to` leaves the range open at its end.
    const QString sql = listSql(start, QDate(), params);
    bind(sql, params);
}

}  // namespace stock
