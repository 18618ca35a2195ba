/*
 * Shared behaviour of the stock period lists. setupList stores the controls and connects the
 * period options, filter, clear, date pickers and close. Each option, and the filter, builds its
 * SQL through listSql and hands it to bind. bind loads a paged grid and applies captions, widths
 * and hidden columns from the stored setup. setupList has to run before any listing, because bind
 * and the handlers read m_list.
 */
#include "stock/periodlist.h"

#include "pickers/datekeys.h"
#include "platform/ui/messages.h"
#include "stock/stocklists.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableView>

namespace stock {

void PeriodListForm::setupList(const Setup &s)
{
    // The handlers read m_list, not s, because s no longer exists once this call returns.
    m_list = s;
    for (int i = 0; i < s.options.size(); ++i) {
        // value(i) gives 0 when there are fewer days than options, so that option lists from
        // today.
        const int days = s.days.value(i);
        onDo(s.options[i], &QAbstractButton::toggled, [this, i, days] {
            // toggled also fires on unchecking; this check limits the listing to the option just
            // chosen.
            if (m_list.options[i]->isChecked()) listFrom(periodStart(days));
        });
    }
    on(s.filterbtn, &QAbstractButton::clicked, &PeriodListForm::Filterbtn_Click);
    on(s.clearbtn, &QAbstractButton::clicked, &PeriodListForm::clearbtn_Click);
    onDo(s.sdatebtn, &QAbstractButton::clicked, [this] { pickers::openDatePicker(m_list.start, m_list.startMask); });
    onDo(s.edatebtn, &QAbstractButton::clicked, [this] { pickers::openDatePicker(m_list.end, m_list.endMask); });
    onDo(s.closebtn, &QAbstractButton::clicked, [this] { hideForm(); });
    // The delegates are parented to the grid, so they are freed with it.
    for (int c : s.dateColumns) s.grid->setItemDelegateForColumn(c, new DateDelegate(s.datePattern, s.grid));
    for (int c : s.moneyColumns) s.grid->setItemDelegateForColumn(c, new ui::MoneyDelegate(s.grid));
    s.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void PeriodListForm::bind(const QString &sql, const QVariantList &params)
{
    ui::PagedQueryModel *m = ui::bindPagedGrid(m_list.grid, sql, params);
    // Bounded by both counts: captions beyond the query's columns are ignored.
    for (int c = 0; c < m_list.columns.size() && c < m->columnCount(); ++c) {
        m->setHeaderData(c, Qt::Horizontal, m_list.columns[c].caption);
        m_list.grid->setColumnHidden(c, !m_list.columns[c].shown);
        if (m_list.columns[c].shown) ui::fitColumn(m_list.grid, c, m_list.columns[c].widthTwips);
    }
    // Query columns without a caption entry are hidden.
    for (int c = m_list.columns.size(); c < m->columnCount(); ++c) m_list.grid->setColumnHidden(c, true);
    // Only the header alignment is set for the centred columns; the cells are not touched.
    for (int c : m_list.centred) m->setHeaderData(c, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
}

void PeriodListForm::listFrom(const QDate &start)
{
    QVariantList params;
    // Period options pass an empty end date; the filter passes both dates.
    const QString sql = listSql(start, QDate(), params);
    bind(sql, params);
}

void PeriodListForm::Filterbtn_Click()
{
    QDate from, to;
    // Fails when either value box is empty or holds no date.
    if (!readRange(m_list.start, m_list.end, &from, &to)) {
        ui::msgbox("Tanggal awal dan akhir tidak boleh kosong");
        return;
    }
    QVariantList params;
    const QString sql = listSql(from, to, params);
    bind(sql, params);
}

void PeriodListForm::clearbtn_Click()
{
    // The shown boxes and the value boxes are cleared together; the grid keeps its rows.
    for (QLineEdit *box : {m_list.startMask, m_list.endMask, m_list.start, m_list.end}) box->clear();
}

}  // namespace stock
