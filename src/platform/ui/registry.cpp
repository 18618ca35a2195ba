/*
 * Keeps one live instance per registered window name. The instance is built by the window's
 * factory on first request and tracked through a QPointer, so a deleted window reads as not
 * loaded. Names are matched through lower-case keys. Widgets that are not top-level forms go into
 * the MDI area as subwindows. The FormEvents hooks run through guard at load, activation and
 * unload. g_opening and g_bulk stop activation and the reveal of the next child while a window is
 * being shown or several are closed together. Two more tables hold entry openers and typed
 * openings, and a duplicate in either aborts.
 */
#include "platform/ui/registry.h"

#include "platform/ui/form.h"
#include "platform/ui/windowlist.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {
QHash<QString, Factory> &factories()
{
    static QHash<QString, Factory> f;
    return f;
}
// The names as registered (the factories are found by the lower-case key).
QHash<QString, QString> &registeredNames()
{
    static QHash<QString, QString> n;
    return n;
}
QHash<QString, QPointer<QWidget>> g_loaded;
QPointer<QMdiArea> g_area;
QPointer<QWidget> g_lastActive;
// True only during showWindow, so activations that Qt reports meanwhile neither run Form_Activate
// nor reveal another child.
bool g_opening = false;
// A counter rather than a flag, so an openWindow nested inside another bulk operation does not
// clear it early.
int g_bulk = 0;  // windows are being replaced or closed together

QString key(const QString &name) { return name.toLower(); }

FormEvents *events(QWidget *w) { return dynamic_cast<FormEvents *>(w); }

bool inFrame(QWidget *w)
{
    FormEvents *ev = events(w);
    // True only when a frame exists, the widget is no top-level form, and it does not already sit
    // inside the frame's own top-level window.
    return g_area && !(ev && ev->isTopLevelForm()) && w->window() != g_area->window();
}

QMdiSubWindow *subWindowOf(QWidget *w)
{
    return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
}

void activate(QWidget *w)
{
    g_lastActive = w;
    // g_lastActive is set before the hook runs, so a repeated activation of the same widget during
    // Form_Activate is ignored.
    if (FormEvents *ev = events(w)) guard([ev] { ev->Form_Activate(); });
}

void onSubWindowActivated(QMdiSubWindow *sub)
{
    // Only a change of active child counts: coming back from a dialog or from
    // another program re-activates the same child and runs nothing.
    if (g_opening || !sub || !sub->widget()) return;
    if (sub->widget() == g_lastActive) return;
    activate(sub->widget());
}
}  // namespace

namespace {
const char *const kWasMaximised = "norvWasMaximised";

// The window left on top comes forward, maximised when the one that went
// was, as in a frame whose children are all maximised.
void revealNextChild(QMdiSubWindow *gone, bool maximised)
{
    if (!g_area || g_opening || g_bulk) return;
    QMdiSubWindow *active = g_area->activeSubWindow();
    if (active && active != gone && !active->isHidden()) return;
    const auto stack = g_area->subWindowList(QMdiArea::StackingOrder);
    // StackingOrder lists the topmost subwindow last, so walking it backwards finds the highest
    // visible child first.
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        QMdiSubWindow *sub = *it;
        if (sub == gone || sub->isHidden() || !sub->widget() || sub->widget()->isHidden()) continue;
        if (maximised) sub->showMaximized();
        g_area->setActiveSubWindow(sub);
        return;
    }
}
}  // namespace

void hideSubWindow(QMdiSubWindow *sub)
{
    if (!sub || sub->isHidden()) return;
    // A hidden frame left maximised would be restored, and so shown, by the
    // frame the next time another window is maximised: it leaves that state
    // first and remembers it for its next showing.
    const bool maximised = sub->isMaximized();
    sub->setProperty(kWasMaximised, maximised);
    if (maximised) sub->showNormal();
    sub->hide();
    revealNextChild(sub, maximised);
}

bool registerWindow(const QString &name, Factory factory)
{
    // Registering a name twice keeps the last factory, whereas entry openers and openings abort on
    // a duplicate.
    factories().insert(key(name), std::move(factory));
    registeredNames().insert(key(name), name);
    return true;
}

Factory replaceWindow(const QString &name, Factory factory)
{
    // Only the factory table changes, so builtWindows keeps listing the names given to
    // registerWindow.
    Factory previous = factories().value(key(name));
    factories().insert(key(name), std::move(factory));
    return previous;
}

bool isBuilt(const QString &name) { return factories().contains(key(name)); }

QStringList builtWindows()
{
    QStringList names = registeredNames().values();
    names.sort(Qt::CaseInsensitive);
    return names;
}

namespace {
QHash<QString, EntryOpener> &entryOpeners()
{
    static QHash<QString, EntryOpener> openers;
    return openers;
}
}  // namespace

bool registerEntryOpener(const QString &control, EntryOpener opener)
{
    // Control names are matched exactly, unlike window names.
    if (entryOpeners().contains(control)) {
        std::fprintf(stderr, "entry %s has two openers\n", qPrintable(control));
        std::abort();
    }
    entryOpeners().insert(control, std::move(opener));
    return true;
}

bool openRegisteredEntry(const QString &control)
{
    const auto it = entryOpeners().constFind(control);
    if (it == entryOpeners().constEnd()) return false;
    it.value()();
    return true;
}

namespace {
QHash<QString, std::any> &openings()
{
    static QHash<QString, std::any> o;
    return o;
}
}  // namespace

namespace detail {

bool storeOpening(const QString &window, std::any opening)
{
    if (openings().contains(key(window))) {
        std::fprintf(stderr, "window %s has two openings\n", qPrintable(window));
        std::abort();
    }
    openings().insert(key(window), std::move(opening));
    return true;
}

const std::any *findOpening(const QString &window)
{
    const auto it = openings().constFind(key(window));
    return it == openings().constEnd() ? nullptr : &it.value();
}

void openingTakesOtherValues(const QString &window)
{
    std::fprintf(stderr, "the opening of window %s takes other values\n", qPrintable(window));
    std::abort();
}

}  // namespace detail

QWidget *loaded(const QString &name)
{
    auto it = g_loaded.find(key(name));
    if (it == g_loaded.end()) return nullptr;
    // A window deleted elsewhere leaves a null QPointer, and its stale entry is dropped here.
    if (it.value().isNull()) {
        g_loaded.erase(it);
        return nullptr;
    }
    return it.value();
}

QWidget *window(const QString &name)
{
    if (QWidget *w = loaded(name)) return w;
    auto f = factories().find(key(name));
    if (f == factories().end()) return nullptr;
    QWidget *w = f.value()();
    if (w->objectName().isEmpty()) w->setObjectName(name);
    // The widget is stored before Form_Load, so code in Form_Load that asks for this name gets
    // this instance instead of building a second one.
    g_loaded.insert(key(name), w);
    if (FormEvents *ev = events(w)) guard([ev] { ev->Form_Load(); });
    // Returning through loaded gives nullptr when Form_Load unloaded or deleted the window.
    return loaded(name);
}

QWidget *showWindow(const QString &name, bool ownSize)
{
    QWidget *w = window(name);
    if (!w) return nullptr;
    g_opening = true;
    if (inFrame(w)) {
        QMdiSubWindow *sub = subWindowOf(w);
        QSize designSize;
        if (!sub) {
            // A window placed by coordinates has no size hint: keep its designed size.
            designSize = w->size();
            if (auto *form = dynamic_cast<Form *>(w)) form->enableScrolling();
            sub = g_area->addSubWindow(w);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setWindowTitle(w->windowTitle());
            // Restored later by the frame, it fills the frame instead of
            // shrinking to a title bar.
            if (!ownSize) sub->resize(g_area->viewport()->size());
        }
        w->setVisible(true);  // a window hidden by its own code shows again
        if (ownSize) {
            sub->showNormal();
            // Only the widget's size is corrected. A subwindow of 400x310 holding the widget at
            // 380x280 has a 20x30 margin, so it becomes 420x330 to give a 400x300 design its size.
            if (designSize.isValid() && w->size() != designSize)
                sub->resize(sub->size() - w->size() + designSize);
        } else {
            sub->showMaximized();
        }
        g_area->setActiveSubWindow(sub);
    } else {
        if (ownSize || (events(w) && events(w)->isTopLevelForm())) w->show();
        else w->showMaximized();
        w->raise();
        w->activateWindow();
    }
    w->setFocus();
    g_opening = false;
    // Form_Activate runs only when the same widget is still loaded under this name after showing.
    if (loaded(name) == w) activate(w);
    return loaded(name);
}

QWidget *openWindow(const QString &name, bool ownSize)
{
    if (!isBuilt(name)) return nullptr;
    // While g_bulk is raised, the unload does not reveal and activate another child just before
    // this window replaces it.
    ++g_bulk;
    unload(name);
    --g_bulk;
    return showWindow(name, ownSize);
}

QWidget *bringForward(const QString &name)
{
    if (QWidget *w = loaded(name)) {
        if (QMdiSubWindow *sub = subWindowOf(w)) {
            w->setVisible(true);
            // A frame hidden by hideSubWindow comes back maximised when it was maximised before.
            if (sub->isHidden() && sub->property(kWasMaximised).toBool()) sub->showMaximized();
            else sub->show();
            g_area->setActiveSubWindow(sub);
        } else {
            w->show();
            w->raise();
        }
        return w;
    }
    return openWindow(name);
}

void unload(const QString &name)
{
    QPointer<QWidget> w = loaded(name);
    if (!w) return;
    // The entry is removed before Form_Unload, so the window already reads as not loaded during
    // its own hook. The QPointer reports the case where the hook deleted the window.
    g_loaded.remove(key(name));
    if (FormEvents *ev = events(w)) guard([ev] { ev->Form_Unload(); });
    if (!w) return;
    if (g_lastActive == w) g_lastActive = nullptr;
    w->hide();
    if (QMdiSubWindow *sub = subWindowOf(w)) {
        // A hidden frame already left the maximised state in hideSubWindow, so the remembered
        // property is used instead.
        const bool maximised = sub->isHidden() ? sub->property(kWasMaximised).toBool() : sub->isMaximized();
        sub->hide();
        if (g_area) g_area->removeSubWindow(sub);
        // The widget is the subwindow's child, so deleting the subwindow later deletes the widget
        // too.
        sub->deleteLater();
        revealNextChild(sub, maximised);
    } else {
        w->deleteLater();
    }
}

void unloadAll()
{
    ++g_bulk;
    // The keys are copied first because unload removes entries from g_loaded while the loop runs.
    const auto names = g_loaded.keys();
    for (const QString &n : names) unload(n);
    --g_bulk;
}

void unloadChildren()
{
    ++g_bulk;
    const auto names = g_loaded.keys();
    for (const QString &n : names) {
        QWidget *w = loaded(n);
        if (w && subWindowOf(w)) unload(n);
    }
    --g_bulk;
}

void setMdiArea(QMdiArea *area)
{
    g_area = area;
    if (area) QObject::connect(area, &QMdiArea::subWindowActivated, area, &onSubWindowActivated);
}

QMdiArea *mdiArea() { return g_area; }

}  // namespace ui
