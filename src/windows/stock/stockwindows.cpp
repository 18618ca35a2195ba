#include "stock/stockwindows.h"

#include "core/moneytext.h"
#include "pickers/finder.h"
#include "platform/db/database.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QWidget>

namespace stock {

QString DateDelegate::displayText(const QVariant &value, const QLocale &) const
{
    const QDate d = db::toDate(value);
    return d.isValid() ? core::usLocale().toString(d, m_pattern) : QString();
}

void setCaption(QWidget *window, const QString &caption)
{
    window->setWindowTitle(caption);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) sub->setWindowTitle(caption);
}

}  // namespace stock

namespace stock {

void writeHeader(QWidget *window, const ItemHeader &h, const QString &captionHead)
{
    pickers::writeControl(window, QStringLiteral("itemname"), h.code);
    pickers::writeControl(window, QStringLiteral("itemdesc"), h.name);
    pickers::writeControl(window, QStringLiteral("Category"), h.category);
    pickers::writeControl(window, QStringLiteral("type"), h.type);
    pickers::writeControl(window, QStringLiteral("qty"), h.qty);
    pickers::writeControl(window, QStringLiteral("Labelunit"), h.unit);
    pickers::writeControl(window, QStringLiteral("valuebarang"), core::formatRupiah(h.value));
    setCaption(window, captionHead + h.code);
}

namespace {
QString textOf(const QSqlRecord &r, const char *field)
{
    const QVariant v = r.value(field);
    return v.isNull() ? QString() : v.toString();
}
}  // namespace

ItemHeader headerOf(const QSqlRecord &item, const char *groupField)
{
    return {textOf(item, "itemname"), textOf(item, "itemdesc"), textOf(item, groupField), textOf(item, "type"),
            textOf(item, "qty"), textOf(item, "unit"), item.value("qty").toDouble() * item.value("cost").toDouble()};
}

QSqlRecord showItem(QWidget *window, QLineEdit *saveid, qint64 id, const QString &captionHead)
{
    const auto found = db::rows("select * from inventory where id = ?", {id});
    if (found.isEmpty()) {
        saveid->setText("0");
        writeHeader(window, ItemHeader{}, captionHead);
        setCaption(window, captionHead + "ERROR");
        return {};
    }
    const QSqlRecord r = found.first();
    saveid->setText(textOf(r, "id"));
    writeHeader(window, headerOf(r, "category"), captionHead);
    return r;
}

}  // namespace stock
