/*
 * Shared pieces of the item history and balance windows: a date cell delegate with a fixed
 * pattern, a caption setter that also reaches the window's MDI frame, and the lookup of a stored
 * item turned into an ItemHeader.
 */
#include "stock/stockwindows.h"

#include "core/moneytext.h"
#include "platform/db/database.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QWidget>

namespace stock {

QString DateDelegate::displayText(const QVariant &value, const QLocale &) const
{
    const QDate d = db::toDate(value);
    // The locale passed in is ignored, so month names follow the US locale on every system; a null
    // or invalid date shows as empty.
    return d.isValid() ? core::usLocale().toString(d, m_pattern) : QString();
}

void setCaption(QWidget *window, const QString &caption)
{
    window->setWindowTitle(caption);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) sub->setWindowTitle(caption);
}

}  // namespace stock

namespace stock {

namespace {
QString textOf(const QSqlRecord &r, const char *field)
{
    const QVariant v = r.value(field);
    // A null column gives an empty string.
    return v.isNull() ? QString() : v.toString();
}
}  // namespace

ItemHeader headerOf(const QSqlRecord &item, const char *groupField)
{
    // The value is stored quantity times cost, computed from the raw fields.
    return {textOf(item, "itemname"), textOf(item, "itemdesc"), textOf(item, groupField), textOf(item, "type"),
            textOf(item, "qty"), textOf(item, "unit"), item.value("qty").toDouble() * item.value("cost").toDouble()};
}

QSqlRecord storedItem(qint64 id)
{
    const auto found = db::rows("select * from inventory where id = ?", {id});
    // If several rows match, the first one is used.
    return found.isEmpty() ? QSqlRecord() : found.first();
}

}  // namespace stock
