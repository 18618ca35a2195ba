// The manual shipped beside the program: what it names must be on the
// screen, and every link in it must lead somewhere.
#include "core/firstadmindialog.h"
#include "mainwindow_support.h"
#include "platform/ui/windowlist.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

namespace {

// Checks the help manual's HTML pages against the program itself. One test scans every href and
// src of each page and requires it to resolve to a file inside the help folder and, when it has a
// fragment, to an id on that page. The other gathers every menu path from the logged-in main
// window, and every window caption with its button texts from the windows the program builds. It
// then requires each name a page marks with a span of class menu, button or window to be among
// them. plain() puts program captions in the same displayed form as page text, and kSep joins menu
// levels into the path form the pages write.
const QString kSep = QStringLiteral(" \u00bb ");

// NORV_HELP_DIR is a compile-time path, so the tests read the manual where the build keeps it;
// each call makes a fresh QDir.
QDir helpDir() { return QDir(QStringLiteral(NORV_HELP_DIR)); }

// Only plain files ending in .html, sorted by name, count as pages; links to pictures or other
// files are still checked by the link test.
QStringList pages() { return helpDir().entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name); }

QString readPage(const QString &name)
{
    QFile f(helpDir().filePath(name));
    // An unreadable page gives an empty string, so it adds no anchors, links or names instead of
    // failing on its own.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// A caption as a person reads it: no mnemonic marks, no surrounding blanks.
QString plain(QString text)
{
    // "&&" stands for a literal ampersand, so it is parked as \x01 while single mnemonic marks are
    // removed, then restored: "Save && &Close" becomes "Save & Close".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

// The names a page marks, by kind ("menu", "button", "window").
QMultiMap<QString, QString> markedNames(const QString &html)
{
    // The lazy (.*?) with DotMatchesEverythingOption stops at the first closing tag, so one marked
    // name may run over several lines of the source.
    static const QRegularExpression mark(QStringLiteral("<span class=\"(menu|button|window)\">(.*?)</span>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QMultiMap<QString, QString> names;
    for (auto it = mark.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The inner HTML is turned into the text a reader sees (tags dropped, entities resolved)
        // and simplified, so a name broken over lines compares equal to a caption passed through
        // plain().
        names.insert(m.captured(1), QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText().simplified());
    }
    return names;
}

void addMenuPaths(QMenu *menu, const QString &prefix, QSet<QString> &paths)
{
    // Each non-separator entry adds prefix plus its caption; an entry holding a submenu adds its
    // own path and then becomes the prefix for its entries, so a submenu title is both a path and
    // a step in longer paths.
    for (QAction *a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QString path = prefix + kSep + plain(a->text());
        paths.insert(path);
        if (a->menu()) addMenuPaths(a->menu(), path, paths);
    }
}

// Every path of the menu bar: "Menu", "Menu » Entry", "Menu » Submenu » Entry".
QSet<QString> menuPaths(MDIForm1 *main)
{
    QSet<QString> paths;
    for (QAction *a : main->menubar->actions()) {
        // Bar actions without a menu form no path and are skipped.
        if (!a->menu()) continue;
        const QString title = plain(a->text());
        paths.insert(title);
        addMenuPaths(a->menu(), title, paths);
    }
    return paths;
}

void addWindow(QWidget *w, QMap<QString, QSet<QString>> &buttons)
{
    // operator[] creates the caption's entry even when the window has no captioned button, so the
    // window still counts as present; windows sharing a caption pool their buttons.
    QSet<QString> &own = buttons[plain(w->windowTitle())];
    // findChildren searches all descendants, so buttons inside frames and tabs count; buttons
    // whose caption is empty after plain() are left out.
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (!plain(b->text()).isEmpty()) own.insert(plain(b->text()));
}

class HelpManualTest : public MainWindowFixture {};

TEST_F(HelpManualTest, EveryLinkLeadsToAPageOrAnAnchorOfTheManual)
{
    // With no pages both loops would find nothing and pass, so the index page is required first
    // and the folder is printed on failure.
    ASSERT_TRUE(pages().contains(QStringLiteral("index.html"))) << helpDir().path().toStdString();
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    static const QRegularExpression anchor(QStringLiteral("id=\"([^\"]+)\""));
    // Ids are collected for all pages before any link is checked, so a link may point to an id on
    // a page that sorts later.
    QMap<QString, QSet<QString>> anchors;
    for (const QString &page : pages())
        for (auto it = anchor.globalMatch(readPage(page)); it.hasNext();) anchors[page].insert(it.next().captured(1));

    QStringList broken;
    int links = 0;
    for (const QString &page : pages()) {
        for (auto it = link.globalMatch(readPage(page)); it.hasNext();) {
            const QString target = it.next().captured(1);
            ++links;
            // The target is split at its first '#': "barang.html#stok" gives file "barang.html"
            // and fragment "stok", while "#layar" has an empty file and resolves to the page it is
            // on.
            const int hash = target.indexOf('#');
            const QString file = hash < 0 ? target : target.left(hash);
            const QString fragment = hash < 0 ? QString() : target.mid(hash + 1);
            // cleanPath folds "./a.html" and "sub/../a.html" to "a.html", so such links resolve to
            // the same key as the page names in anchors.
            const QString resolved = file.isEmpty() ? page : QDir::cleanPath(file);
            // Only files of the manual itself: nothing outside its folder, nothing on the net.
            const bool inside = !resolved.startsWith(QLatin1String("..")) && !resolved.contains(':') &&
                                !resolved.startsWith('/') && QFileInfo(helpDir().filePath(resolved)).isFile();
            // A colon rules out schemes such as http: and drive letters; anchors.value() gives an
            // empty set for targets that are not pages, so any fragment on them counts as broken.
            if (!inside || (!fragment.isEmpty() && !anchors.value(resolved).contains(fragment)))
                broken << page + " -> " + target;
        }
    }
    // Requiring more links than pages keeps a manual whose links failed to match from passing by
    // default.
    EXPECT_GT(links, pages().size());
    // Comparing with an empty list prints every broken "page -> target" when it fails.
    EXPECT_EQ(broken, QStringList{});
}

TEST_F(HelpManualTest, EveryMenuWindowAndButtonTheManualNamesIsOnTheScreen)
{
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    const QSet<QString> menus = menuPaths(main);

    // Captions and buttons as the windows show them: each built window as it
    // opens, and each window again as its menu entry presets it (a caption
    // can depend on the entry, as the cash window's does).
    QMap<QString, QSet<QString>> buttons;
    // Every window the program can build is opened once by itself; the main window is skipped
    // because menuPaths() already covers it.
    for (const QString &name : ui::builtWindows()) {
        if (name.compare(QLatin1String("MDIForm1"), Qt::CaseInsensitive) == 0) continue;
        // The login window is already loaded by login(), so it is read as it stands and left
        // loaded.
        if (name.compare(QLatin1String("loginform"), Qt::CaseInsensitive) == 0) {
            if (QWidget *login = ui::window(name)) addWindow(login, buttons);
            continue;
        }
        if (QWidget *w = ui::openWindow(name)) addWindow(w, buttons);
        // Events are processed before unloading so the window finishes opening, and each window is
        // unloaded so the next one starts alone.
        testsupport::processEvents();
        ui::unload(name);
    }
    for (QAction *a : main->findChildren<QAction *>()) {
        const QString window = MDIForm1::windowOf(a->objectName());
        if (window.isEmpty()) continue;
        // Other children are unloaded before each trigger, so the visible windows read afterwards
        // are the ones this entry opened, with the caption it presets.
        ui::unloadChildren();
        a->trigger();
        testsupport::processEvents();
        for (const QString &name : ui::builtWindows())
            if (name != QLatin1String("MDIForm1") && name != QLatin1String("loginform"))
                if (QWidget *w = ui::loaded(name); w && w->isVisible()) addWindow(w, buttons);
    }
    ui::unloadChildren();
    // The first-admin dialog is constructed directly and read without being shown.
    core::FirstAdminDialog first;
    addWindow(&first, buttons);

    QStringList missing;
    int named = 0;
    for (const QString &page : pages()) {
        const auto names = markedNames(readPage(page));
        // named counts every mark on every page, for the guard below.
        named += names.size();
        QSet<QString> pageButtons;
        for (const QString &window : names.values(QStringLiteral("window"))) {
            if (!buttons.contains(window)) missing << page + ": window \"" + window + "\"";
            // A page's allowed buttons are the union over all windows it names; a window not found
            // adds an empty set.
            pageButtons |= buttons.value(window);
        }
        for (const QString &menu : names.values(QStringLiteral("menu")))
            if (!menus.contains(menu)) missing << page + ": menu \"" + menu + "\"";
        // A button belongs to a window the same page names.
        for (const QString &button : names.values(QStringLiteral("button")))
            if (!pageButtons.contains(button)) missing << page + ": button \"" + button + "\"";
    }
    // More than a hundred marks keeps a manual whose spans failed to match from passing.
    EXPECT_GT(named, 100);
    EXPECT_EQ(missing, QStringList{});
}

}  // namespace
