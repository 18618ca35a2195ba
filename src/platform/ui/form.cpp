#include "platform/ui/form.h"

#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QMdiSubWindow>

namespace ui {

bool guard(const std::function<void()> &fn)
{
    try {
        fn();
        return true;
    } catch (const db::Error &e) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        msgbox(e.text());
    } catch (const std::exception &e) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        msgbox(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void applyDesktopFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    QApplication::setFont(font);
}

}  // namespace ui

Form::Form(QWidget *parent) : QWidget(parent) {}

void Form::hideForm()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) sub->hide();
    else hide();
}

void Form::closeEvent(QCloseEvent *event)
{
    // Closing a window unloads it: its next opening starts afresh.
    event->accept();
    const QString name = objectName();
    if (!name.isEmpty() && ui::loaded(name) == this) ui::unload(name);
}
