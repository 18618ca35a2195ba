/*
 * Gives every window the shared handling its handlers and events need. guard runs a handler and
 * turns a thrown error into one message. Form moves its absolutely placed controls into a scroll
 * pane on request, makes buttons answer Enter, hides its MDI frame with it, and unloads itself
 * from the window registry when closed. fillBelow and addTimer set up controls the way windows
 * place them.
 */
#include "platform/ui/form.h"

#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QHideEvent>
#include <QFont>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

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

QTimer *addTimer(QObject *window, const char *name, int intervalMs)
{
    auto *timer = new QTimer(window);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}

void applyDesktopFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    QApplication::setFont(font);
}

}  // namespace ui

Form::Form(QWidget *parent) : QWidget(parent) {}

void Form::enableScrolling()
{
    // Runs once, and only for a window whose controls stand at fixed positions: a layout or a
    // filling window has nothing to move.
    if (m_scrolling || fillsFrame() || layout()) return;
    m_scrolling = true;
    // Taken before the controls move, because it measures them where they stand on the window.
    const QRect used = childrenRect();
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("scrollContent"));
    const auto children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow()) continue;
        // Moving a widget to a new parent hides it, so each control's own hidden state is noted
        // and restored.
        const bool hidden = child->isHidden();
        const QPoint at = child->pos();
        child->setParent(content);
        child->move(at);
        child->setVisible(!hidden);
    }
    // The content is as large as the controls reach plus 8 pixels, which makes the pane scroll
    // when the frame is smaller.
    content->setMinimumSize(used.right() + 8, used.bottom() + 8);
    auto *pane = new QScrollArea(this);
    pane->setObjectName(QStringLiteral("scrollPane"));
    pane->setFrameShape(QFrame::NoFrame);
    pane->setWidgetResizable(true);
    pane->setWidget(content);
    pane->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(pane);
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A user who tabs to "Simpan" and presses Enter expects it to save.
    for (QPushButton *button : findChildren<QPushButton *>())
        if (!button->autoDefault()) button->setAutoDefault(true);
}

void Form::hideForm()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        ui::hideSubWindow(sub);
    } else {
        hide();
    }
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Only a form hidden on its own hides its frame: when the frame itself is hidden, the form is
    // not marked hidden and nothing more is done.
    if (sub && isHidden() && sub->isVisible()) ui::hideSubWindow(sub);
}

void Form::closeEvent(QCloseEvent *event)
{
    // Closing a window unloads it: its next opening starts afresh.
    event->accept();
    const QString name = objectName();
    // Only the registry's current instance under this name is unloaded, so closing another window
    // of the same name leaves it loaded.
    if (!name.isEmpty() && ui::loaded(name) == this) ui::unload(name);
}

namespace ui {
void fillBelow(QWidget *control)
{
    const QWidget *window = control->parentWidget();
    if (!window) return;
    // Example: in a window 400 high, a control at y 120 gets height 280; a control below the
    // bottom edge gets 0.
    control->setGeometry(0, control->y(), window->width(), std::max(0, window->height() - control->y()));
}
}  // namespace ui
