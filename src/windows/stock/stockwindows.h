#pragma once
// Pieces shared by the item views of stock control.
#include "core/moneytext.h"

#include <QLineEdit>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QString>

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
// Writes the opener's header and caption into a history or balance window
// (a window with the header labels).
template <class Window>
void writeHeader(Window *w, const ItemHeader &h, const QString &captionHead)
{
    w->itemname->setText(h.code);
    w->itemdesc->setText(h.name);
    w->Category->setText(h.category);
    w->type->setText(h.type);
    w->qty->setText(h.qty);
    w->Labelunit->setText(h.unit);
    w->valuebarang->setText(core::formatRupiah(h.value));
    setCaption(w, captionHead + h.code);
}
// The header of a stored item; groupField names the column shown beside
// "Kelompok :" ("category" in the windows, "jenis" from the item list).
ItemHeader headerOf(const QSqlRecord &item, const char *groupField);
// The stored item of the id; an empty record when there is none.
QSqlRecord storedItem(qint64 id);
// Shows the stored item of the id in the window's header and saveid; an id
// that is no item empties both ("0") and the caption ends in "ERROR".
// Returns the item's row, or an empty record when there is none.
template <class Window>
QSqlRecord showItem(Window *window, QLineEdit *saveid, qint64 id, const QString &captionHead)
{
    const QSqlRecord r = storedItem(id);
    if (r.isEmpty()) {
        saveid->setText("0");
        writeHeader(window, ItemHeader{}, captionHead);
        setCaption(window, captionHead + "ERROR");
        return r;
    }
    saveid->setText(r.value("id").toString());
    writeHeader(window, headerOf(r, "category"), captionHead);
    return r;
}
}  // namespace stock
