#pragma once
// Pieces shared by the item views of stock control.
#include <QStyledItemDelegate>
#include <QSqlRecord>
#include <QString>

class QLineEdit;
class QWidget;

namespace stock {

// The item header an opener writes into the history and balance windows.
struct ItemHeader {
    QString code, name, category, type, qty, unit;
    double value = 0;  // stock quantity times cost
};

// The item the item editor hands to the stock correction, the texts as its
// boxes show them.
struct ItemCorrection {
    QString id, code, name, qty, unit, cost;
};

// Date cells in a fixed English format ("dd MMM yy", "MMM yyyy").
class DateDelegate : public QStyledItemDelegate {
public:
    DateDelegate(const QString &pattern, QObject *parent) : QStyledItemDelegate(parent), m_pattern(pattern) {}
    QString displayText(const QVariant &value, const QLocale &locale) const override;

private:
    QString m_pattern;
};

// The window's caption, and its frame's while it has one.
void setCaption(QWidget *window, const QString &caption);

}  // namespace stock

namespace stock {
// Writes the opener's header and caption into a history or balance window.
void writeHeader(QWidget *window, const ItemHeader &h, const QString &captionHead);
// The header of a stored item; groupField names the column shown beside
// "Kelompok :" ("category" in the windows, "jenis" from the item list).
ItemHeader headerOf(const QSqlRecord &item, const char *groupField);
// Shows the stored item of the id in the window's header and saveid; an id
// that is no item empties both ("0") and the caption ends in "ERROR".
// Returns the item's row, or an empty record when there is none.
QSqlRecord showItem(QWidget *window, QLineEdit *saveid, qint64 id, const QString &captionHead);
}  // namespace stock
