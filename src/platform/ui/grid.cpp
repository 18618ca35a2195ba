#include "platform/ui/grid.h"

#include "platform/db/database.h"
#include "platform/ui/form.h"

#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSqlError>

#include "platform/ui/messages.h"

#include <QLocale>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {
// Captions of the fields that grids show whole rows of, where a window gives
// none: a person reads "Saldo Awal", never the field's own name.
QString fieldCaption(const QString &field)
{
    static const QHash<QString, QString> captions = {
        {"id", "ID"},
        {"ticketnumber", "No Urut"},
        {"tahun", "Tahun"},
        {"transdate", "Tanggal"},
        {"nomutasi", "No Mutasi"},
        {"keterangan", "Keterangan"},
        {"codeacct", "Kode Akun"},
        {"dk", "D/K"},
        {"dk2", "D/K Lawan"},
        {"amount", "Jumlah"},
        {"jenis", "Jenis"},
        {"flag", "Tanda"},
        {"saldoawal", "Saldo Awal"},
        {"mutasidebit", "Mutasi Debit"},
        {"mutasicredit", "Mutasi Kredit"},
        {"saldoakhir", "Saldo Akhir"},
    };
    return captions.value(field.toLower(), field);
}


const int kFirstPage = 256;
// Later pages grow with the rows read so far, so scrolling to the end of a
// long list runs a few statements, not one per screenful. A keyset page costs
// its own rows only and stops growing here; an offset page also passes over
// every row before it, so it keeps doubling: scrolling to the end then passes
// over each row about twice, instead of once per page.
const int kLargestPage = 8192;

// Number cells of columns a window gives no delegate: whole numbers as their
// digits (ids and years stay ungrouped), others with the decimal comma.
class PlainNumberDelegate : public NumberCellDelegate {
public:
    using NumberCellDelegate::NumberCellDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
            return QStyledItemDelegate::displayText(value, locale);
        return plainNumberText(value.toDouble());
    }
};

void prepareGrid(QTableView *grid, bool newModel)
{
    if (!dynamic_cast<PlainNumberDelegate *>(grid->itemDelegate())) grid->setItemDelegate(new PlainNumberDelegate(grid));
    // A grid the window gave an editable model keeps the editing it was given.
    if (newModel) grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

void selectFirstRow(QTableView *grid)
{
    QAbstractItemModel *model = grid->model();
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
}

}  // namespace

void PagedQueryModel::setQuery(const QString &sql, const QVariantList &params)
{
    const QString paged = sql + QStringLiteral(" limit ? offset ?");
    // Read before the reset: a failing statement leaves the list as it was.
    QSqlRecord fields;
    Store store;
    const Page first = readPage(paged, params, 0, kFirstPage, store, &fields);
    beginResetModel();
    m_keyset = false;
    m_at = Keyset();
    m_sql = paged;
    m_params = params;
    m_fields = fields;
    m_store = std::move(store);
    m_rows = first.rows;
    m_more = first.more;
    endResetModel();
}

namespace {
// Keeps a row read for a page of `count` rows; the row after a full page only
// tells that another page follows, and ends the read.
template <class Page, class Store>
bool takeRow(Page &page, int count, Store &into, const db::Cells &row, int columns)
{
    if (page.rows == count) {
        page.more = true;
        return false;
    }
    into.append(row, columns);
    ++page.rows;
    return true;
}
}  // namespace

PagedQueryModel::Page PagedQueryModel::readPage(const QString &sql, const QVariantList &params, int offset, int count,
                                                Store &into, QSqlRecord *fields)
{
    QVariantList bound = params;
    // One row more than wanted tells whether another page follows.
    bound << count + 1 << offset;
    int columns = 0;
    Page page;
    const QSqlRecord rec = db::eachCell(
        sql, bound,
        [&](const db::Cells &row) { return takeRow(page, count, into, row, columns); },
        [&](const QSqlRecord &names) { columns = names.count(); });
    if (fields) *fields = rec;
    return page;
}

void PagedQueryModel::setKeysetQuery(const QString &select, const QString &where, const QVariantList &params,
                                     const KeysetOrder &order)
{
    Keyset at;
    at.select = select;
    at.where = where;
    at.order = order;
    // Each part is read in the order the engine gives an "order by" of the
    // column: SQLite puts rows without a value first, the server last, and
    // the other way round when descending.
    const bool nullsFirst = (db::engine() == db::Engine::SQLite) == order.descendingOrder.isEmpty();
    at.nullsPart = order.columnBounded ? QList<bool>{false}
                   : nullsFirst        ? QList<bool>{true, false}
                                       : QList<bool>{false, true};
    QSqlRecord fields;
    Store store;
    const Page first = readKeysetPage(at, params, kFirstPage, store, &fields);
    beginResetModel();
    m_keyset = true;
    m_at = at;
    m_sql.clear();
    m_params = params;
    m_fields = fields;
    m_store = std::move(store);
    m_rows = first.rows;
    m_more = first.more;
    endResetModel();
}

// Rows with a value and rows without are read as two parts, each continuing
// after its last row with a range its index answers in order; an "or is
// null" beside the range would make the engine sort the whole rest instead.
PagedQueryModel::Page PagedQueryModel::readKeysetPage(Keyset &at, const QVariantList &params, int count, Store &into,
                                                      QSqlRecord *fields)
{
    const QString &key = at.order.column;
    const QString &id = at.order.idColumn;
    const bool descending = !at.order.descendingOrder.isEmpty();
    Page page;
    while (at.part < at.nullsPart.size()) {
        QString after;
        QString order = descending ? at.order.descendingOrder : QStringLiteral(" order by ") + key + QStringLiteral(", ") + id;
        QVariantList bound = params;
        if (descending) {
            // The rows of the last key read are passed over by their count.
            if (at.nullsPart.at(at.part)) {
                after = key + QStringLiteral(" is null");
            } else if (!at.started) {
                after = key + QStringLiteral(" is not null");
            } else {
                after = key + QStringLiteral(" <= ?");
                bound << at.key;
            }
        } else if (at.nullsPart.at(at.part)) {
            after = key + QStringLiteral(" is null");
            if (at.started) {
                after += QStringLiteral(" and ") + id + QStringLiteral(" > ?");
                bound << at.id;
            }
            order = QStringLiteral(" order by ") + id;
        } else if (!at.started) {
            after = key + QStringLiteral(" is not null");
        } else {
            after = QStringLiteral("%1 >= ? and (%1 > ? or %2 > ?)").arg(key, id);
            bound << at.key << at.key << at.id;
        }
        // One row more than wanted tells whether another page follows.
        const int wanted = count - page.rows + 1;
        bound << wanted;
        if (descending) bound << (at.started ? at.sameKey : 0);
        int keyColumn = -1, idColumn = -1, columns = 0, got = 0;
        const int before = page.rows;
        const QSqlRecord rec = db::eachCell(
            at.select + QStringLiteral(" where (") + at.where + QStringLiteral(") and ") + after + order +
                (descending ? QStringLiteral(" limit ? offset ?") : QStringLiteral(" limit ?")),
            bound,
            [&](const db::Cells &row) {
                ++got;
                return takeRow(page, count, into, row, columns);
            },
            [&](const QSqlRecord &names) {
                keyColumn = names.indexOf(key.section(QLatin1Char('.'), -1));
                idColumn = descending ? 0 : names.indexOf(id.section(QLatin1Char('.'), -1));
                if (keyColumn < 0 || idColumn < 0) throw db::Error(QStringLiteral("The list does not select its order"));
                columns = names.count();
            });
        if (fields && fields->isEmpty()) *fields = rec;
        // The next page of this part continues after its last row read.
        if (page.rows > before) {
            const qsizetype last = into.size() - columns;
            const QVariant lastKey = into.value(last + keyColumn);
            if (descending) {
                // The rows of one key lie together at the end of those read.
                if (!at.started || lastKey != at.key) at.sameKey = 0;
                qsizetype row = last;
                for (int r = page.rows - before; r > 0 && into.value(row + keyColumn) == lastKey; --r, row -= columns)
                    ++at.sameKey;
            }
            at.started = true;
            at.key = lastKey;
            at.id = into.value(last + idColumn);
        }
        if (page.more) break;
        // Fewer rows than asked for: this part is read to its end.
        if (got < wanted) {
            ++at.part;
            at.started = false;
            at.key = at.id = QVariant();
            at.sameKey = 0;
        }
    }
    return page;
}

bool PagedQueryModel::canFetchMore(const QModelIndex &parent) const { return !parent.isValid() && m_more; }

void PagedQueryModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !m_more) return;
    Page page;
    const int count = m_keyset ? std::clamp(m_rows, kFirstPage, kLargestPage) : std::max(m_rows, kFirstPage);
    Keyset at = m_at;
    // The page is read onto the end of the rows, beyond the rows the view
    // knows; a failed read drops what it appended.
    const Store::Mark before = m_store.mark();
    // The view asks for rows while it paints or scrolls: an error is shown
    // once and ends the list where it is, instead of leaving the view's event.
    if (!ui::guard([&] {
            page = m_keyset ? readKeysetPage(at, m_params, count, m_store)
                            : readPage(m_sql, m_params, m_rows, count, m_store);
        })) {
        m_store.truncate(before);
        m_more = false;
        return;
    }
    m_at = at;
    m_more = page.more;
    if (page.rows == 0) return;
    beginInsertRows(QModelIndex(), m_rows, m_rows + page.rows - 1);
    m_rows += page.rows;
    endInsertRows();
}

QSqlRecord PagedQueryModel::record(int row) const
{
    QSqlRecord rec = m_fields;
    if (row < 0 || row >= m_rows) return rec;
    const qsizetype base = qsizetype(row) * rec.count();
    for (int c = 0; c < rec.count(); ++c) rec.setValue(c, m_store.value(base + c));
    return rec;
}

int PagedQueryModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

int PagedQueryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_fields.count();
}

QVariant PagedQueryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || index.column() >= m_fields.count()) return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QVariant();
    return m_store.value(qsizetype(index.row()) * m_fields.count() + index.column());
}

QVariant PagedQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const auto it = m_captions.constFind(section);
        if (it != m_captions.cend()) return *it;
        if (section >= 0 && section < m_fields.count()) return fieldCaption(m_fields.fieldName(section));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool PagedQueryModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_captions[section] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

void fitColumn(QTableView *grid, int column, int widthTwips)
{
    // The designed width, widened where the caption or a value on screen would
    // be cut. Only the rows a screen holds are measured: a long list is read a
    // page at a time and measuring every row would read it all.
    int widest = grid->horizontalHeader()->sectionSizeHint(column);
    if (QAbstractItemModel *model = grid->model()) {
        const int rowHeight = std::max(1, grid->verticalHeader()->defaultSectionSize());
        const int top = std::max(0, grid->rowAt(0));
        const int onScreen = grid->viewport()->height() / rowHeight + 1;
        const int end = std::min(model->rowCount(), top + onScreen);
        for (int r = top; r < end; ++r) widest = std::max(widest, grid->sizeHintForIndex(model->index(r, column)).width());
    }
    grid->setColumnWidth(column, std::max(widthTwips / 15, widest));
}

QSqlQueryModel *bindGrid(QTableView *grid, const QString &sql, const QVariantList &params,
                         const QList<GridColumn> &columns)
{
    auto *model = qobject_cast<QSqlQueryModel *>(grid->model());
    const bool newModel = !model;
    if (newModel) {
        model = new QSqlQueryModel(grid);
        grid->setModel(model);
    }
    prepareGrid(grid, newModel);
    // A grid model moves back and forth: it needs a scrollable query.
    model->setQuery(db::execScrollable(sql, params));
    // Read every row now so no statement stays open on the connection.
    while (model->canFetchMore()) model->fetchMore();
    if (model->lastError().isValid()) throw db::Error(model->lastError().text());
    for (int c = int(columns.size()); c < model->columnCount(); ++c)
        model->setHeaderData(c, Qt::Horizontal, fieldCaption(model->record().fieldName(c)));
    for (int c = 0; c < columns.size() && c < model->columnCount(); ++c) {
        model->setHeaderData(c, Qt::Horizontal, columns[c].caption);
        grid->setColumnHidden(c, !columns[c].shown);
        fitColumn(grid, c, columns[c].widthTwips);
    }
    selectFirstRow(grid);
    return model;
}

PagedQueryModel *bindPagedGrid(QTableView *grid, const QString &sql, const QVariantList &params)
{
    auto *model = qobject_cast<PagedQueryModel *>(grid->model());
    if (!model) {
        model = new PagedQueryModel(grid);
        grid->setModel(model);
    }
    prepareGrid(grid, true);
    model->setQuery(sql, params);
    selectFirstRow(grid);
    return model;
}

PagedQueryModel *bindKeysetGrid(QTableView *grid, const QString &select, const QString &where,
                                const QVariantList &params, const KeysetOrder &order)
{
    auto *model = qobject_cast<PagedQueryModel *>(grid->model());
    if (!model) {
        model = new PagedQueryModel(grid);
        grid->setModel(model);
    }
    prepareGrid(grid, true);
    model->setKeysetQuery(select, where, params, order);
    selectFirstRow(grid);
    return model;
}

EditableLinesModel::EditableLinesModel(QTableView *grid, std::function<bool(int column)> editable, Edited edited,
                                       Check check, Rule rule)
    : QSqlQueryModel(grid),
      m_receiver(grid),
      m_editable(std::move(editable)),
      m_edited(std::move(edited)),
      m_check(std::move(check)),
      m_rule(std::move(rule))
{
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
}

Qt::ItemFlags EditableLinesModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSqlQueryModel::flags(index);
    return index.isValid() && m_editable(index.column()) ? f | Qt::ItemIsEditable : f;
}

QVariant EditableLinesModel::data(const QModelIndex &index, int role) const
{
    const QVariant v = QSqlQueryModel::data(index, role);
    if (role == kNumberTextRole) {
        const QVariant stored = QSqlQueryModel::data(index, Qt::EditRole);
        if (!(flags(index) & Qt::ItemIsEditable) || stored.isNull()) return QVariant();
        return numberBoxText(stored.toDouble(), ruleOf(index.column()).decimals);
    }
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || v.isNull()) return v;
    // The stored number as plain digits: record() reads cells through this
    // role, and the code reading a row takes them as they were stored.
    QString text = QString::number(v.toDouble(), 'f', 6);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

bool EditableLinesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const int row = index.row(), column = index.column();
    const QString caption = headerData(column, Qt::Horizontal).toString();
    const NumberRule rule = ruleOf(column);
    const auto number = readNumber(value.toString(), rule);
    const QString refusal = number ? m_check(column, caption, *number)
                                   : numberRefusal(QStringLiteral("Kolom ") + caption, rule);
    if (!refusal.isEmpty()) {
        // After the editor has closed: a message box inside the commit would
        // re-enter the view.
        QMetaObject::invokeMethod(m_receiver, [refusal] { msgbox(refusal); }, Qt::QueuedConnection);
        return false;
    }
    QMetaObject::invokeMethod(
        m_receiver, [edited = m_edited, row, column, value = *number] { guard([&] { edited(row, column, value); }); },
        Qt::QueuedConnection);
    return true;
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
    return row < 0 ? QVariant() : rowValue(grid, row, field);
}

QVariant rowValue(const QTableView *grid, int row, const QString &field)
{
    if (auto *model = qobject_cast<const QSqlQueryModel *>(grid->model())) return model->record(row).value(field);
    if (auto *model = qobject_cast<const PagedQueryModel *>(grid->model())) return model->record(row).value(field);
    return QVariant();
}

void NumberCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant text = index.data(kNumberTextRole);
    auto *box = qobject_cast<QLineEdit *>(editor);
    if (box && text.isValid()) box->setText(text.toString());
    else QStyledItemDelegate::setEditorData(editor, index);
}

QString MoneyDelegate::displayText(const QVariant &value, const QLocale &) const
{
    if (!value.isValid() || value.isNull()) return QString();
    // A number is never empty; only a text is asked (turning every amount
    // into a text first cost as much as showing it).
    const int type = value.typeId();
    if (type != QMetaType::Double && type != QMetaType::LongLong && type != QMetaType::Int && value.toString().isEmpty())
        return QString();
    return formatNumber(value.toDouble(), 2);
}

QString QuantityDelegate::displayText(const QVariant &value, const QLocale &) const
{
    if (!value.isValid() || value.isNull()) return QString();
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? numberBoxText(v, kQuantity.decimals) : value.toString();
}

}  // namespace ui
