#include "salesrecords/listwindows.h"

#include "core/moneytext.h"
#include "core/passwords.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QTableView>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace salesrecords {

namespace {
const QString kAll = QStringLiteral("<< SEMUA >>");
}

void fillOutlets(QComboBox *names, QComboBox *ids)
{
    names->clear();
    ids->clear();
    names->addItem(kAll);
    ids->addItem(QStringLiteral("-1"));
    for (const QSqlRecord &r : db::rows("select id, mastername from masteroutlet order by id")) {
        names->addItem(r.value("mastername").toString());
        ids->addItem(r.value("id").toString());
    }
    const QVariant active = db::scalar("select id from masteroutlet where defaultaktif <> 0 order by id");
    if (!active.isValid()) return;
    const int at = ids->findText(active.toString());
    if (at < 0) return;
    ids->setCurrentIndex(at);
    names->setCurrentIndex(at);
}

void fillSalesTypes(QComboBox *types, bool chooseDefault)
{
    types->clear();
    types->addItem(kAll);
    for (const QSqlRecord &r : db::rows("select namajenissales from masterjenissales order by namajenissales"))
        types->addItem(r.value(0).toString());
    types->setCurrentIndex(0);
    if (!chooseDefault) return;
    const QVariant def = db::scalar("select namajenissales from masterjenissales where defaultaktif <> 0 order by id");
    if (!def.isValid()) return;
    const int at = types->findText(def.toString(), Qt::MatchExactly);
    if (at > 0) types->setCurrentIndex(at);
}

ListFilter filterOf(const QComboBox *names, const QComboBox *ids, const QComboBox *types, bool allInvoices, bool normal)
{
    ListFilter f;
    f.allInvoices = allInvoices;
    f.normalAmounts = normal;
    const int outlet = names->currentIndex();
    if (outlet > 0) f.outletId = ids->itemText(outlet).toLongLong();
    if (types->currentIndex() > 0) f.salesType = types->currentText().trimmed();
    return f;
}

int runRightsCheck(QCheckBox *box, QWidget *button, const QString &user, const QString &password, const char *right,
                   const QString &failure)
{
    const int id = core::findSupervisor(user.trimmed(), password, right);
    QSignalBlocker block(box);
    if (id != 0) {
        box->setChecked(true);
        button->setVisible(true);
        return id;
    }
    ui::msgbox(failure);
    box->setChecked(false);
    button->setVisible(false);
    return 0;
}

bool stillHolds(int employeeId, const char *right, QCheckBox *box, QWidget *button, const QString &failure)
{
    if (employeeId != 0 && core::employeeHolds(employeeId, right)) return true;
    ui::msgbox(failure);
    QSignalBlocker block(box);
    box->setChecked(false);
    button->setVisible(false);
    return false;
}

QString PaidCells::displayText(const QVariant &value, const QLocale &) const
{
    return db::isYes(value) ? QStringLiteral("Lunas") : QStringLiteral("Belum Lunas");
}

void bindList(QTableView *grid, const ListStatement &list)
{
    ui::bindKeysetGrid(grid, list.select, list.where, list.params,
                       {QStringLiteral("salesinfo.transdate"), QString(), list.order, list.dated});
}

namespace {
// A text's width as the sum of its characters' advances: shaping every cell
// of the first rows as a whole text cost more than reading the rows. Latin
// letters, digits and signs have no shaping that changes a line's width by
// more than a pixel; any other text is measured whole.
class CellWidths {
public:
    explicit CellWidths(const QFontMetrics &metrics) : m_metrics(metrics) { m_advance.fill(-1); }
    int operator()(const QString &text)
    {
        int width = 0;
        for (const QChar ch : text) {
            if (ch.unicode() >= m_advance.size()) return m_metrics.horizontalAdvance(text);
            int &advance = m_advance[ch.unicode()];
            if (advance < 0) advance = m_metrics.horizontalAdvance(ch);
            width += advance;
        }
        return width;
    }

private:
    const QFontMetrics &m_metrics;
    std::array<int, 0x250> m_advance;  // Basic Latin up to Latin Extended-B
};

// The header's width for a caption, asked of the style once per caption,
// font and look (the theme's style sheet): a list is laid out again at every
// reload with the same captions, and the style shapes the caption's text each
// time it is asked.
class CaptionWidths {
public:
    explicit CaptionWidths(QHeaderView *header) : m_header(header)
    {
        const QString sheet = qApp->styleSheet();
        const size_t look = std::hash<std::u16string_view>{}(
            std::u16string_view(reinterpret_cast<const char16_t *>(sheet.constData()), size_t(sheet.size())));
        m_font = QString::number(look, 16) + header->font().key() +
                 (header->isSortIndicatorShown() ? u'^' : u'\n');
    }
    int operator()(int section, const QString &caption)
    {
        static std::unordered_map<std::u16string, int> known;
        const QString key = m_font + caption;
        std::u16string k(reinterpret_cast<const char16_t *>(key.constData()), size_t(key.size()));
        const auto at = known.find(k);
        if (at != known.end()) return at->second;
        const int width = m_header->sectionSizeHint(section);
        known.emplace(std::move(k), width);
        return width;
    }

private:
    QHeaderView *m_header;
    QString m_font;
};
}  // namespace

void layoutColumns(QTableView *grid, const QList<Column> &columns, const QList<int> &hidden)
{
    QAbstractItemModel *m = grid->model();
    if (!m) return;
    const QFontMetrics metrics = grid->fontMetrics();
    CellWidths widthOf(metrics);
    CaptionWidths captionWidth(grid->horizontalHeader());
    for (int c = 0; c < m->columnCount(); ++c) {
        const bool shown = c < columns.size() && !hidden.contains(c);
        grid->setColumnHidden(c, !shown);
        if (c >= columns.size()) continue;
        const QString caption = QString::fromUtf8(columns[c].caption);
        m->setHeaderData(c, Qt::Horizontal, caption);
        if (!shown) continue;
        if (columns[c].widthTwips <= 15) {
            grid->horizontalHeader()->setMinimumSectionSize(2);
            grid->setColumnWidth(c, 2);
            continue;
        }
        // The designed width, widened to the caption and to the first rows'
        // cells as shown (money, dates, "Belum Lunas", names), up to a limit
        // so one long name does not push the rest away.
        auto *cells = qobject_cast<QStyledItemDelegate *>(grid->itemDelegateForColumn(c));
        int widest = qMax(columns[c].widthTwips / 15, captionWidth(c, caption));
        QVariant above;
        for (int r = 0; r < qMin(m->rowCount(), 60); ++r) {
            const QVariant v = m->index(r, c).data();
            // The same value as the row above is shown the same.
            if (r > 0 && v == above && v.typeId() == above.typeId()) continue;
            above = v;
            const QString text = cells ? cells->displayText(v, grid->locale()) : v.toString();
            widest = qMax(widest, qMin(widthOf(text) + 14, 260));
        }
        grid->setColumnWidth(c, widest);
    }
}

}  // namespace salesrecords
