#include "stock/stocklists.h"

#include "core/moneytext.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QComboBox>
#include <QLineEdit>

namespace stock {

QDate periodStart(int days) { return ledger::today().addDays(-days); }

QString DateDelegate::displayText(const QVariant &value, const QLocale &) const
{
    const QDate d = db::toDate(value);
    return d.isValid() ? core::usLocale().toString(d, m_pattern) : QString();
}

bool readRange(const QLineEdit *start, const QLineEdit *end, QDate *from, QDate *to)
{
    if (start->text().isEmpty() || end->text().isEmpty()) return false;
    *from = core::parseDateValue(start->text().trimmed());
    *to = core::parseDateValue(end->text().trimmed());
    return from->isValid() && to->isValid();
}

void setControlText(QWidget *window, const char *control, const QString &text)
{
    if (!window) return;
    if (QWidget *c = window->findChild<QWidget *>(QLatin1String(control))) c->setProperty("text", text);
}

void openDatePicker(const QString &key)
{
    QWidget *picker = ui::showWindow(QStringLiteral("DatePicker"), true);
    if (!picker) return;
    setControlText(picker, "buttonid", key);
    picker->setFocus();
}

void openPartnerFinder(const QString &window, const QString &flag)
{
    QWidget *finder = ui::openWindow(window);
    if (!finder) return;
    if (auto *category = finder->findChild<QComboBox *>(QStringLiteral("Category")))
        if (category->count() > 0) category->setCurrentIndex(0);
    if (QWidget *search = finder->findChild<QWidget *>(QStringLiteral("SearchText"))) search->setFocus();
    setControlText(finder, "flag", flag);
}

}  // namespace stock
