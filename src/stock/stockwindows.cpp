/*
 * Writes stock item details into window controls. Date cells are shown through a fixed US-locale
 * pattern. Captions are set on both the window and its MDI frame. Named controls are set through
 * their "text" property, whatever their widget type.
 */
#include "stock/stockwindows.h"

#include "core/moneytext.h"
#include "platform/db/database.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace stock {

QString DateDelegate::displayText(const QVariant &value, const QLocale &) const
{
    const QDate d = db::toDate(value);
    // A value that is no date shows as an empty cell. The locale argument is ignored, so month
    // names stay in English.
    return d.isValid() ? core::usLocale().toString(d, m_pattern) : QString();
}

void setCaption(QWidget *window, const QString &caption)
{
    window->setWindowTitle(caption);
    // Inside an MDI area the frame shows the title, so the title is set there as well.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) sub->setWindowTitle(caption);
}

void writeControl(QWidget *window, const char *name, const QString &text)
{
    if (!window) return;
    // Setting by property name works for labels and line edits alike. On a widget with no text
    // property, Qt only stores a dynamic property and nothing changes on screen.
    if (QWidget *box = window->findChild<QWidget *>(QLatin1String(name))) box->setProperty("text", text);
}

}  // namespace stock

namespace stock {

void writeHeader(QWidget *window, const ItemHeader &h, const QString &captionHead)
{
    writeControl(window, "itemname", h.code);
    writeControl(window, "itemdesc", h.name);
    writeControl(window, "Category", h.category);
    writeControl(window, "type", h.type);
    writeControl(window, "qty", h.qty);
    writeControl(window, "Labelunit", h.unit);
    writeControl(window, "valuebarang", core::formatRupiah(h.value));
    // The caption is the given head followed by the item code.
    setCaption(window, captionHead + h.code);
}

}  // namespace stock
