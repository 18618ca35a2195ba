#pragma once
// What the finder windows and the date picker share: how a caller opens them,
// which search column a list entry means, and how a finder hands its choice
// back to the window that opened it.
#include "platform/ui/registry.h"

#include <QPointer>
#include <QString>
#include <functional>

class QComboBox;
class QWidget;

namespace pickers {

// A finder's hand-back: a function of the window that opened it, run only
// while that window exists (one closed meanwhile takes no answer). The opener
// writes its own controls in it; what it throws ends the finder's handler as
// the finder's own errors do.
template <class... Args>
class Answer {
public:
    Answer() = default;
    Answer(QObject *opener, std::function<void(Args...)> fn) : m_opener(opener), m_fn(std::move(fn)) {}
    void operator()(Args... args) const
    {
        if (m_opener && m_fn) m_fn(args...);
    }

private:
    QPointer<QObject> m_opener;
    std::function<void(Args...)> m_fn;
};

// The caller's steps: unload the finder, show it centred and focused, choose
// the search column (categoryPosition; -1 leaves the finder's own choice),
// focus the search box, then write the key into its flag (what the finder
// lists and does with a pick). Returns the finder, or nullptr while it is not
// built.
template <class F>
F *openFinder(const QString &key, int categoryPosition = 0)
{
    auto *w = dynamic_cast<F *>(ui::openWindow(QLatin1String(F::staticMetaObject.className()), true));
    if (!w) return nullptr;
    w->activateWindow();
    if (categoryPosition >= 0 && categoryPosition < w->Category->count()) w->Category->setCurrentIndex(categoryPosition);
    w->SearchText->setFocus();
    if constexpr (requires { w->flag; }) w->flag->setText(key);
    return w;
}

// The position of the entry the box shows, or -1 when its text was typed by
// hand or nothing is chosen.
int chosenEntry(const QComboBox *box);

// A LIKE pattern that finds the typed text anywhere; "%" and "_" typed by the
// user keep their pattern meaning. The text is always bound, never pasted.
QString containsPattern(const QString &typed);

// Places a top-level window in the middle of the screen.
void centreOnScreen(QWidget *w);

}  // namespace pickers
