/*
 * Helpers the receivables windows share: reading typed amounts and turning them into plain text or
 * a named refusal, colouring payment frames, laying out paged list grids with their designed
 * columns and cell delegates, and reading a numeric id from text.
 */
#include "receivables/rcvwidgets.h"

#include "core/inoutlines.h"
#include "platform/db/database.h"
#include "platform/ui/numbers.h"
#include "receivables/receivablestore.h"
#include "stock/stockwindows.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QSqlRecord>
#include <QTableView>

namespace receivables {

std::optional<double> typedAmount(const QLineEdit *box) { return ui::readNumber(box->text(), ui::kMoney); }

QString plainTyped(const QLineEdit *box)
{
    // An empty box stays empty: the checks that a box is filled read it.
    if (box->text().trimmed().isEmpty()) return box->text();
    const auto v = typedAmount(box);
    // A readable amount is rewritten as plain number text; an unreadable one is passed on
    // unchanged.
    return v ? core::numberText(*v) : box->text();
}

QString typedAmountRefusal(const QLineEdit *box, const QString &name)
{
    // Text made only of number keys gets the format refusal under the given name; any other text
    // gets the message built from the box's object name.
    if (ui::onlyNumberKeys(box->text(), ui::kMoney)) return ui::numberRefusal(name, ui::kMoney);
    return invalidAmountMessage(box->objectName());
}

void colourFrame(QWidget *frame, bool inUse)
{
    // Without auto-fill the frame does not paint its Window colour.
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, inUse ? QColor(0xC0, 0xFF, 0xC0) : qApp->palette().color(QPalette::Button));
    frame->setPalette(p);
}

void bindList(QTableView *grid, const QString &sql, const QVariantList &params, const QList<ui::GridColumn> &columns)
{
    ui::PagedQueryModel *m = ui::bindPagedGrid(grid, sql, params);
    for (int c = 0; c < m->columnCount(); ++c) {
        // Fields past the end of the designed list are hidden.
        if (c >= columns.size()) {
            grid->setColumnHidden(c, true);
            continue;
        }
        m->setHeaderData(c, Qt::Horizontal, columns[c].caption);
        grid->setColumnHidden(c, !columns[c].shown);
        // A column designed a few twips wide is there but practically hidden
        // (the header's least section width would show a cut caption instead).
        if (columns[c].shown && columns[c].widthTwips <= 15) {
            // Lowering the header's least section size lets the column really be 1 pixel wide.
            grid->horizontalHeader()->setMinimumSectionSize(1);
            grid->setColumnWidth(c, 1);
        }
        else if (columns[c].shown) ui::fitColumn(grid, c, columns[c].widthTwips);
    }
    // The list grids are read-only.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void dateColumns(QTableView *grid, const QList<int> &columns, const QString &pattern)
{
    // Each delegate is parented to the grid, which deletes it.
    for (int c : columns) grid->setItemDelegateForColumn(c, new stock::DateDelegate(pattern, grid));
}

void moneyColumns(QTableView *grid, const QList<int> &columns, bool right)
{
    for (int c : columns)
        grid->setItemDelegateForColumn(c, right ? new ui::RightMoneyDelegate(grid) : new ui::MoneyDelegate(grid));
}

qint64 idOf(const QString &text)
{
    bool ok = false;
    // " 42 " gives 42, while "", "abc" or "4.2" give 0.
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

}  // namespace receivables
