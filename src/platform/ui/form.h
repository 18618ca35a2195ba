#pragma once
// The base of every window: its lifecycle events (load, activate, unload) and guarded
// handler connections (a database error ends the handler with one message).
#include <QWidget>
#include <functional>

namespace ui {

// Runs a handler; an error it throws is shown once and swallowed so the
// window stays usable. Returns false when it failed.
bool guard(const std::function<void()> &fn);

// Lifecycle events shared by child windows and the main window.
class FormEvents {
public:
    virtual ~FormEvents() = default;
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}
    // Shown outside the MDI frame (the login window).
    virtual bool isTopLevelForm() const { return false; }
};

}  // namespace ui

class Form : public QWidget, public ui::FormEvents {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    // Hides the window (its frame in the MDI area) and keeps it loaded.
    void hideForm();
    // Puts the controls in a scrolling pane, so a window taller or wider than
    // the frame shows scroll bars instead of cutting off its lower controls.
    void enableScrolling();

protected:
    // A window that lays itself out to fill its frame never scrolls.
    virtual bool fillsFrame() const { return false; }
    // Connects a signal to a member handler (any signal arguments are dropped).
    template <typename Sender, typename Signal, typename Derived>
    void on(Sender *sender, Signal signal, void (Derived::*handler)())
    {
        Derived *self = static_cast<Derived *>(this);
        QObject::connect(sender, signal, this, [self, handler] { ui::guard([&] { (self->*handler)(); }); });
    }
    // Connects a signal to a lambda, guarded the same way.
    template <typename Sender, typename Signal>
    void onDo(Sender *sender, Signal signal, std::function<void()> fn)
    {
        QObject::connect(sender, signal, this, [fn] { ui::guard(fn); });
    }
    void closeEvent(QCloseEvent *event) override;
    // Enter on a focused button presses it, as Space does.
    void showEvent(QShowEvent *event) override;
    // Hiding a window in the frame hides its frame too, as hiding a child window should.
    void hideEvent(QHideEvent *event) override;

private:
    bool m_scrolling = false;
};

class QTimer;

namespace ui {
// A window's timer control: named as the window names it, with its interval.
QTimer *addTimer(QObject *window, const char *name, int intervalMs);

// Stretches a control standing under a window's filters (a grid, a report
// viewer) from its top down to the window's bottom edge, across its width.
void fillBelow(QWidget *control);

// The desktop font every window is laid out for (window geometry comes in
// twips made for a small 8-point face); the program and the tests use it alike.
void applyDesktopFont();
}  // namespace ui
