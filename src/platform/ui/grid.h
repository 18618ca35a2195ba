#pragma once
// Grids bound to the rows of a statement, as read-only lists with a current
// row, and the column captions, widths (twips) and visibility a window gives.
#include <QAbstractTableModel>
#include <QHash>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVariantList>
#include <functional>

#include "platform/db/cellstore.h"
#include "platform/ui/numbers.h"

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
// Rows of a statement read a page at a time as the grid scrolls. Every page is
// its own statement, run to its end: an open statement would pin this
// connection to an old snapshot, so a save after another program's write
// would fail, however long it waited. The statement must order its rows
// completely (a unique last sort column) and end without a limit: the model
// adds "limit ? offset ?" itself.
//
// A list ordered by one column may be read by keyset instead (setKeysetQuery):
// each page continues after the last row read, so a page costs its own rows
// only, however far down the list it lies, given an index on the filter's
// equality columns, the sort column and the tie-breaker.
struct KeysetOrder {
    // The sort column, ascending, nulls where the engine sorts them (first on
    // SQLite, last on the server); and the unique integer column that settles
    // ties. Both are also selected, under the name after any "table.".
    QString column;
    QString idColumn;
    // Instead, for a list newest first: its whole order (" order by ..."),
    // which starts with the column descending (nulls last on SQLite, first on
    // the server) and ends with a unique column; no idColumn. A page then
    // continues at the last row's value, passing over only the rows of that
    // value already read (a day's invoices, not the year before them).
    QString descendingOrder;
    // The filter keeps a range of the column, so no row without a value can
    // match: only the rows with one are read.
    bool columnBounded = false;
};

class PagedQueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    // Runs the statement for its first page; throws db::Error.
    void setQuery(const QString &sql, const QVariantList &params);
    // The same by keyset: "select ... from ..." and its where condition (never
    // empty), with no order or limit; the rows come ordered by the column, then
    // by the tie-breaker, or by the order's descendingOrder. Throws db::Error.
    void setKeysetQuery(const QString &select, const QString &where, const QVariantList &params,
                        const KeysetOrder &order);
    // The row's fields by name (the field list alone for a row out of range).
    QSqlRecord record(int row) const;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    // Reads the next page; an error is shown once and ends the list there.
    void fetchMore(const QModelIndex &parent = {}) override;

private:
    // The rows read so far, row after row; a text is made only for the
    // cells the view shows (see db::CellStore).
    using Store = db::CellStore;
    struct Page {
        int rows = 0;
        bool more = false;  // rows follow this page
    };
    // Both read their rows onto the end of the store.
    static Page readPage(const QString &sql, const QVariantList &params, int offset, int count, Store &into,
                         QSqlRecord *fields = nullptr);
    // Where a keyset list stands: the part of the order it reads (rows with a
    // value, or those without) and the last row read there.
    struct Keyset {
        QString select, where;
        KeysetOrder order;
        QList<bool> nullsPart;  // the parts in the engine's order: true = null keys
        int part = 0;
        bool started = false;  // a row of this part has been read
        QVariant key, id;
        int sameKey = 0;  // descending order: rows read with the last key
    };
    static Page readKeysetPage(Keyset &at, const QVariantList &params, int count, Store &into,
                               QSqlRecord *fields = nullptr);

    QString m_sql;
    bool m_keyset = false;
    Keyset m_at;
    QVariantList m_params;
    QSqlRecord m_fields;
    Store m_store;
    int m_rows = 0;
    bool m_more = false;
    QHash<int, QVariant> m_captions;
};

// The lines of a work table whose number cells a person edits in place: the
// grid opens its editor on a double-click, F2 or typing, in the editable
// columns only, and keeps doing so whoever binds it again. A typed text is
// read the Indonesian way by the column's rule (money unless given); a text
// that fits none is refused naming the column. The window's check then judges
// the number (empty counts 0); a refusal leaves the line as it was and is
// shown as one message. An accepted value goes to the window once the editor
// has closed, because the window binds the grid again after writing the line.
// The role giving an editable number cell's text as a person types it.
constexpr int kNumberTextRole = Qt::UserRole + 0x4e4f;

// Cells whose editor opens on the number's Indonesian text where the model
// gives one (kNumberTextRole); the typed text goes back to the model as is.
class NumberCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
};

class EditableLinesModel : public QSqlQueryModel {
public:
    using Edited = std::function<void(int row, int column, double value)>;
    // The refusal of a value typed into a column with that caption, or empty.
    using Check = std::function<QString(int column, const QString &caption, double value)>;
    using Rule = std::function<NumberRule(int column)>;
    EditableLinesModel(QTableView *grid, std::function<bool(int column)> editable, Edited edited, Check check,
                       Rule rule = {});
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // An editable cell's edit value is its number as plain digits ("1000.5"),
    // so the editor is a text box whatever type the engine returns (no spin
    // box rounding it) and record() reads the stored number; kNumberTextRole
    // gives the text a person types ("1.000,5"), which the grid's delegates
    // put in the editor and setData reads back unchanged.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
private:
    NumberRule ruleOf(int column) const { return m_rule ? m_rule(column) : kMoney; }
    QObject *m_receiver;
    std::function<bool(int column)> m_editable;
    Edited m_edited;
    Check m_check;
    Rule m_rule;
};

// Binds a grid to a paged query (see PagedQueryModel), the first page read
// now; otherwise as bindGrid.
PagedQueryModel *bindPagedGrid(QTableView *grid, const QString &sql, const QVariantList &params = {});
// The same, read by keyset (see PagedQueryModel::setKeysetQuery).
PagedQueryModel *bindKeysetGrid(QTableView *grid, const QString &select, const QString &where,
                                const QVariantList &params, const KeysetOrder &order);

// Sets a column to its designed width, widened where its caption or a value
// in the rows on screen would be cut (rows further down are not read for it).
void fitColumn(QTableView *grid, int column, int widthTwips);
// The current row of the grid, or -1.
int currentRow(const QTableView *grid);
// A field of the grid's current row by name; invalid without a current row.
QVariant currentValue(const QTableView *grid, const QString &field);
// A field of a row of a grid bound by bindGrid or bindPagedGrid.
QVariant rowValue(const QTableView *grid, int row, const QString &field);

// Money cells in "#.###.###.##0,00".
class MoneyDelegate : public NumberCellDelegate {
public:
    using NumberCellDelegate::NumberCellDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
};

// Money cells aligned right.
class RightMoneyDelegate : public MoneyDelegate {
public:
    using MoneyDelegate::MoneyDelegate;
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        MoneyDelegate::initStyleOption(o, i);
        o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

// Quantity cells: grouped, with only the decimals there are ("1.000", "2,5").
class QuantityDelegate : public NumberCellDelegate {
public:
    using NumberCellDelegate::NumberCellDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
};

// Quantity cells centred.
class CenterQuantityDelegate : public QuantityDelegate {
public:
    using QuantityDelegate::QuantityDelegate;
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QuantityDelegate::initStyleOption(o, i);
        o->displayAlignment = Qt::AlignCenter;
    }
};

// Cells shown centred.
class CenterDelegate : public NumberCellDelegate {
public:
    using NumberCellDelegate::NumberCellDelegate;
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->displayAlignment = Qt::AlignCenter;
    }
};

}  // namespace ui
