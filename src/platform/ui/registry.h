#pragma once
// One instance per window, addressed by its name. A window not built yet is
// simply not registered: asking for it gives nullptr and nothing happens.
#include <QString>
#include <QWidget>
#include <any>
#include <functional>
#include <type_traits>

class QMdiArea;
class QMdiSubWindow;

namespace ui {

using Factory = std::function<QWidget *()>;

bool registerWindow(const QString &name, Factory factory);
// Puts another factory in a window's place and gives back the one it had
// (tests stand in for a window and put the real one back).
Factory replaceWindow(const QString &name, Factory factory);
bool isBuilt(const QString &name);

// The loaded instance, loading it (constructor, then Form_Load) on first use.
QWidget *window(const QString &name);
// The loaded instance or nullptr; never loads.
QWidget *loaded(const QString &name);
// Unload, show, maximise (unless ownSize), focus, then Form_Activate.
QWidget *openWindow(const QString &name, bool ownSize = false);
// Shows the loaded instance as it is (or opens it when not loaded).
QWidget *bringForward(const QString &name);
// Shows without unloading first (the window keeps what it holds).
QWidget *showWindow(const QString &name, bool ownSize = false);
void unload(const QString &name);
void unloadAll();
void unloadChildren();  // every window in the MDI frame
// Hides a child window's frame; the next one left in the frame becomes active,
// maximised when the hidden one was.
void hideSubWindow(QMdiSubWindow *sub);

// A menu entry or tool button that opens its window preset (an option
// chosen, a mode set) registers that opening under the control's name from
// the window's own subsystem; the main window asks here first.
using EntryOpener = std::function<void()>;
bool registerEntryOpener(const QString &control, EntryOpener opener);
// Runs the registered opening; false when the control has none.
bool openRegisteredEntry(const QString &control);

// A window that windows of other subsystems open with values (an item, an
// invoice) registers that opening under its own name, with the types of the
// values it takes; an opener runs it by the window's name, naming the same
// types, and includes nothing of the window. Both sides name the types
// explicitly (no deduction: 5 is no qint64). An opening run with other types
// than it was registered with is a programming error and stops the program
// with a message.
//
//   ui::registerOpening<qint64>("historyitem", [](qint64 id) { ...; return true; });
//   ui::openWith<qint64>("historyitem", id);
namespace detail {
bool storeOpening(const QString &window, std::any opening);
const std::any *findOpening(const QString &window);
[[noreturn]] void openingTakesOtherValues(const QString &window);
}  // namespace detail

template <class... Values>
bool registerOpening(const QString &window, std::type_identity_t<std::function<bool(Values...)>> opening)
{
    return detail::storeOpening(window, std::any(std::move(opening)));
}
// Runs the window's opening: false when it has none (the window is not built)
// or the opening answers that it opened nothing.
template <class... Values>
bool openWith(const QString &window, std::type_identity_t<Values>... values)
{
    const std::any *opening = detail::findOpening(window);
    if (!opening) return false;
    const auto *run = std::any_cast<std::function<bool(Values...)>>(opening);
    if (!run) detail::openingTakesOtherValues(window);
    return (*run)(values...);
}

// Child windows are placed in this frame; without one they are top-level.
void setMdiArea(QMdiArea *area);
QMdiArea *mdiArea();

template <class T>
T *form(const QString &name)
{
    return dynamic_cast<T *>(window(name));
}
template <class T>
T *loadedForm(const QString &name)
{
    return dynamic_cast<T *>(loaded(name));
}

}  // namespace ui

#define NORV_REGISTER_ENTRY_CAT2(a, b) a##b
#define NORV_REGISTER_ENTRY_CAT(a, b) NORV_REGISTER_ENTRY_CAT2(a, b)
// NORV_REGISTER_ENTRY("memopiutangshort", [] { ... });
#define NORV_REGISTER_ENTRY(control, fn)                                                                 \
    namespace {                                                                                         \
    [[maybe_unused]] const bool NORV_REGISTER_ENTRY_CAT(entry_registered_, __COUNTER__) =                \
        ui::registerEntryOpener(QStringLiteral(control), fn);                                           \
    }

#define NORV_REGISTER_WINDOW(cls)                                                                       \
    namespace {                                                                                         \
    [[maybe_unused]] const bool cls##_registered = ui::registerWindow(QStringLiteral(#cls), [] { return new cls(); }); \
    }
