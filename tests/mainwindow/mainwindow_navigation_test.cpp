/*
 * Drives the logged-in main window the way a user does and checks what comes of it: menu titles,
 * entries and tool buttons, bar width under each theme stylesheet, window icons, which window each
 * control names, raw names and unlocked date boxes in opened windows, the three ways of opening an
 * entry window, the help entry's outcomes, the theme switch, the About animation and the new-item
 * preset. Each test starts from the fixture's login(); windows are reached by name through
 * ui::loaded, ui::loadedForm, ui::openWindow and ui::unload. Dialogs are read from and answered
 * through messages, and the desktop open call is replaced with shell::setOpenHook, so a test
 * decides whether the desktop succeeds.
 */
#include "core/clearloginfrm.h"
#include "mainwindow/Help.h"
#include "mainwindow/themes.h"
#include "mainwindow_support.h"
#include "pickers/typeddates.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/manualviewer.h"
#include "platform/ui/windowlist.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The fixture subclass only groups these tests under one name.
class NavigationTest : public MainWindowFixture {};

TEST_F(NavigationTest, MenuBarHoldsTheMenusInOrder)
{
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    QStringList titles;
    // Only visible titles are collected, so hidden menus take no place in the order; texts are
    // compared as written, mnemonic marks included.
    for (QAction *a : main->menubar->actions())
        if (a->isVisible()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"Transaksi Penjualan", "Piutang", "Pembelian", "Hutang", "Inventory", "Customer",
                                   "Supplier", "Karyawan", "Laporan-laporan", "Finance", "Akunting", "Pengaturan",
                                   "Help"}));
    // A few entries, submenus and named separators by name.
    const struct { const char *name; const char *text; } entries[] = {
        {"addtransaksishort", "Tambah Transaksi"},
        {"tambahpengeluaranbarangtanpapembelianshort", "Tambah"},
        {"laporan2short", "Laporan Transaksi (Gabungan)"},
        {"grafiktransaksishort", "Laporan Grafik / Tabel Transaksi"},
        {"themes4short", "Peony (Coklat)"},
        {"clearloginshort", "Computer Login (LAN)"},
        {"aboutshort", "About"},
    };
    for (const auto &e : entries) {
        // The lookup is asserted first so a missing entry stops the test before text() is called
        // on null.
        ASSERT_NE(main->entry(e.name), nullptr) << e.name;
        EXPECT_EQ(main->entry(e.name)->text(), e.text);
    }
    // entry() finds separators by object name as well as captioned entries.
    EXPECT_TRUE(main->entry("linetransaksi")->isSeparator());
    EXPECT_TRUE(main->entry("lineemp2")->isSeparator());
    EXPECT_EQ(main->menu("absenshort")->title(), "ABSEN");
    // actions() lists separators too, so these counts include them.
    EXPECT_EQ(main->menu("absenshort")->actions().size(), 7);
    EXPECT_EQ(main->menu("setshort")->actions().size(), 15);
    EXPECT_EQ(main->toolButton("maincustomerbtn")->toolTip(), "Pelanggan");
    EXPECT_EQ(main->toolButton("mainemployeebtn")->toolTip(), "Karyawan");
    EXPECT_EQ(main->toolButton("logoffbtn")->toolTip(), "Log Off");
    // The exact rectangle fixes the button's place and size within its parent.
    EXPECT_EQ(main->toolButton("memobtn")->geometry(), QRect(128, 0, 129, 57));
}

TEST_F(NavigationTest, ThemesKeepTheMenuBarAboutAsWideAsThePlainLook)
{
    // Where the plain look fits all thirteen menus, every theme must too:
    // a menu pushed behind the bar's overflow arrow is easily missed.
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    // Events are processed so the new stylesheet's layout is in place, then the widths of the
    // visible menu titles are summed: the room the menus need, whatever the bar's own width is.
    auto barWidth = [main] {
        testsupport::processEvents();
        int width = 0;
        for (QAction *a : main->menubar->actions())
            if (a->isVisible()) width += main->menubar->actionGeometry(a).width();
        return width;
    };
    // An empty application stylesheet gives the plain look used as the baseline.
    qApp->setStyleSheet(QString());
    const int plain = barWidth();
    ASSERT_GT(plain, 0);
    for (const QString &theme : mainwindow::themeNames()) {
        // Each theme's sheet is read from "<theme>.qss" next to the executable.
        QFile sheet(QCoreApplication::applicationDirPath() + "/" + theme + ".qss");
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly)) << sheet.fileName().toStdString();
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        // Integer arithmetic allows 5 percent: a plain width of 999 allows 999 * 105 / 100 = 1048.
        EXPECT_LE(barWidth(), plain * 105 / 100) << theme.toStdString();
    }
}

TEST_F(NavigationTest, ChildWindowsShowTheProgramsIcon)
{
    // A maximised child puts its icon into the menu bar; it must not be the
    // toolkit's logo.
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    main->entry("clearloginshort")->trigger();
    // The form sits inside an MDI subwindow, which is its parent widget.
    auto *sub = qobject_cast<QMdiSubWindow *>(ui::loaded("clearloginfrm")->parentWidget());
    ASSERT_NE(sub, nullptr);
    // Icons have no value equality, so their 16x16 renderings are compared; asserting the resource
    // loaded keeps two null images from comparing equal.
    const QImage own = QIcon(":/images/windowicon.png").pixmap(16, 16).toImage();
    ASSERT_FALSE(own.isNull());
    EXPECT_TRUE(sub->windowIcon().pixmap(16, 16).toImage() == own);
    EXPECT_TRUE(main->windowIcon().pixmap(16, 16).toImage() == own);
}

TEST_F(NavigationTest, EntriesNameTheirWindowsAndEveryWindowIsBuilt)
{
    // Several pairs map a tool button and a menu entry to the same window.
    const struct { const char *control, *window; } cases[] = {
        {"laporan2short", "laporan"},           {"grafiktransaksishort", "laporan2"},
        {"mainemployeebtn", "addeditpo"},       {"poaddshort", "addeditpo"},
        {"maincustomerbtn", "customer"},        {"tabelcustomershort", "customer"},
        {"masterservicebtn", "inventory"},      {"inventorytableshort", "inventory"},
        {"historyarbtn", "historyAR"},          {"historyarshort", "historyAR"},
        {"memobtn", "memo"},                    {"receivepaymentbtn", "memo"},
        {"invoicebtn", "pointsale"},            {"addtransaksishort", "pointsale"},
        {"lapmutasiinvshiort", "historyitem"},  {"logdeltanssort", "historydeletetransaction"},
        {"clearloginshort", "clearloginfrm"},   {"masteroutletshort", "masteroutlet"},
    };
    // windowOf is static, so the mapping is checked before any login.
    for (const auto &c : cases) EXPECT_EQ(MDIForm1::windowOf(c.control), c.window) << c.control;

    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    QStringList unbuilt;
    auto check = [&](const QString &control) {
        // An empty name means the control opens no window; any other name must be a built window.
        const QString window = MDIForm1::windowOf(control);
        if (!window.isEmpty() && !ui::isBuilt(window)) unbuilt << control + " -> " + window;
    };
    for (QAction *a : main->findChildren<QAction *>()) check(a->objectName());
    // Picture1 holds the tool buttons, which map to windows as menu actions do.
    for (QAbstractButton *b : main->Picture1->findChildren<QAbstractButton *>()) check(b->objectName());
    EXPECT_EQ(unbuilt, QStringList{});
    EXPECT_TRUE(main->isVisible());
}

// The field behind a grid column, where the grid is bound to a statement.
QString fieldOf(const QAbstractItemModel *m, int column)
{
    if (auto *q = qobject_cast<const QSqlQueryModel *>(m)) return q->record().fieldName(column);
    if (auto *p = qobject_cast<const ui::PagedQueryModel *>(m)) return p->record(-1).fieldName(column);
    return QString();
}

TEST_F(NavigationTest, NoWindowShowsAnInternalNameAndPickerDatesAreLocked)
{
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    // Matches only a whole text of one default control word followed by digits: "Command12"
    // matches, "Command 1" and "Command12a" do not.
    static const QRegularExpression designerName(QStringLiteral("^(Command|Text|Label|Frame|Check|Option|Combo)[0-9]+$"));
    QStringList raw, unlocked;
    for (const QString &name : ui::builtWindows()) {
        if (name.compare("MDIForm1", Qt::CaseInsensitive) == 0) continue;
        QWidget *w = ui::openWindow(name);
        testsupport::processEvents();
        // Windows that fail to open, or unload themselves while opening, are skipped.
        if (!w || !ui::loaded(name)) continue;
        for (QTableView *grid : w->findChildren<QTableView *>()) {
            // isVisibleTo(w) skips grids hidden within the window, such as those on a tab page not
            // shown.
            if (!grid->isVisibleTo(w) || !grid->model()) continue;
            for (int c = 0; c < grid->model()->columnCount(); ++c) {
                if (grid->isColumnHidden(c)) continue;
                const QString caption = grid->model()->headerData(c, Qt::Horizontal).toString().trimmed();
                const QString field = fieldOf(grid->model(), c);
                // A caption counts as raw when it is lower case, has no space and equals the field
                // ignoring case: "itemname" over field itemname is reported, "Nama Barang" is not.
                if (!caption.isEmpty() && caption == caption.toLower() && !caption.contains(' ') &&
                    caption.compare(field, Qt::CaseInsensitive) == 0)
                    raw << name + "." + grid->objectName() + ": " + caption;
            }
        }
        // The same visibility rule keeps hidden buttons, labels and group boxes out of the report.
        auto check = [&](const QWidget *control, const QString &text) {
            if (control->isVisibleTo(w) && designerName.match(text.trimmed()).hasMatch())
                raw << name + "." + control->objectName() + ": " + text;
        };
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) check(b, b->text());
        for (QLabel *l : w->findChildren<QLabel *>()) check(l, l->text());
        for (QGroupBox *g : w->findChildren<QGroupBox *>()) check(g, g->title());
        // A date pair: the value box and its display twin, named as the value box plus "mask".
        for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
            const QString display = box->objectName();
            // The checked box is the one whose name ends in "mask"; chopped(4) drops that suffix,
            // so "tglmask" is checked only when a box named "tgl" exists in the same window.
            if (!display.endsWith(QLatin1String("mask"), Qt::CaseInsensitive) ||
                !w->findChild<QLineEdit *>(display.chopped(4)))
                continue;
            // The sale's due-date pair is not one the picker fills.
            if (name == QLatin1String("pointsale") && display == QLatin1String("duedatemask")) continue;
            // The display box must be read-only or accept typed dates through the picker's check.
            if (!box->isReadOnly() && !pickers::acceptsTypedDate(box)) unlocked << name + "." + display;
        }
        ui::unload(name);
        // Events are processed after unloading so the closed window is gone before the next one
        // opens.
        testsupport::processEvents();
    }
    EXPECT_EQ(raw, QStringList{});
    EXPECT_EQ(unlocked, QStringList{});
}

TEST_F(NavigationTest, StandardOpeningGivesAFreshWindowKeptBringsItForward)
{
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    main->entry("clearloginshort")->trigger();
    auto *first = ui::loadedForm<clearloginfrm>("clearloginfrm");
    ASSERT_NE(first, nullptr);
    auto *sub = qobject_cast<QMdiSubWindow *>(first->parentWidget());
    ASSERT_NE(sub, nullptr);
    // A menu entry opens its window maximised inside the main window's MDI area.
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->mdiArea(), main->mdiArea);

    // Kept: the same window with what it holds.
    first->DataGrid1->setProperty("marker", 1);
    // Kept hands back the loaded form itself, with the marker still set.
    EXPECT_EQ(main->openEntryWindow("clearloginfrm", MDIForm1::Opening::Kept), first);
    EXPECT_EQ(first->DataGrid1->property("marker").toInt(), 1);

    // The menu entry opens its window again, and the marker's absence shows a new form replaced
    // the old one.
    main->entry("clearloginshort")->trigger();
    testsupport::processEvents();
    auto *second = ui::loadedForm<clearloginfrm>("clearloginfrm");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->DataGrid1->property("marker").isValid());

    // Own size: not maximised.
    ui::unload("clearloginfrm");
    auto *own = main->openEntryWindow("clearloginfrm", MDIForm1::Opening::OwnSize);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(qobject_cast<QMdiSubWindow *>(own->parentWidget())->isMaximized());
}

TEST_F(NavigationTest, HelpEntryOpensTheHelpFileThroughTheDesktop)
{
    QStringList opened;
    // Returning true reports that the desktop opened the file, so no viewer and no message should
    // follow.
    shell::setOpenHook([&opened](const QString &path) {
        opened << path;
        return true;
    });
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    main->entry("help2short")->trigger();
    // The entry asks for index.html under the program's help folder.
    EXPECT_EQ(opened, QStringList{db::programPath("help/index.html")});
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(main->findChild<ui::ManualViewer *>(), nullptr);
}

// Where a link of the shown page sits in its view, as a person sees it.
QPoint linkPoint(QTextBrowser *browser, const QString &href)
{
    QTextDocument *doc = browser->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href) {
                QTextCursor c(doc);
                c.setPosition(it.fragment().position() + it.fragment().length() / 2);
                return browser->cursorRect(c).center();
            }
    return QPoint(-1, -1);
}

TEST_F(NavigationTest, HelpShowsTheManualItselfWhenTheDesktopCannotOpenIt)
{
    // The manual beside the program, as the build puts it there.
    const QDir source(QStringLiteral(NORV_HELP_DIR));
    // The manual is copied from the build into the program's help folder, so the viewer has real
    // pages to show.
    ASSERT_TRUE(QDir().mkpath(db::programPath("help")));
    for (const QString &f : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(f), db::programPath("help/" + f))) << f.toStdString();
    QStringList opened;
    shell::setOpenHook([&opened](const QString &path) {
        opened << path;
        // Returning false makes the desktop open fail, so the program falls back to its own
        // viewer.
        return false;
    });
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    main->entry("help2short")->trigger();
    testsupport::processEvents();

    const QString index = db::programPath("help/index.html");
    EXPECT_EQ(opened, QStringList{index});
    EXPECT_TRUE(messages->texts().isEmpty());
    auto *viewer = main->findChild<ui::ManualViewer *>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->isVisible());
    // The viewer is a top-level window, not an MDI child.
    EXPECT_TRUE(viewer->isWindow());
    QTextBrowser *page = viewer->browser;
    EXPECT_EQ(page->source(), QUrl::fromLocalFile(index));
    // Back starts disabled because there is no history yet.
    EXPECT_FALSE(viewer->backButton->isEnabled());

    // A link to another page of the manual, then one to a section of this page.
    const QPoint toItems = linkPoint(page, "barang.html");
    // The click point must lie within the visible viewport, which also fails when the link was not
    // found.
    ASSERT_TRUE(page->viewport()->rect().contains(toItems));
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, toItems);
    EXPECT_EQ(page->source(), QUrl::fromLocalFile(db::programPath("help/barang.html")));
    // The text check shows the page actually loaded, not only that its source changed.
    EXPECT_TRUE(page->toPlainText().contains("Koreksi jumlah barang"));
    EXPECT_EQ(viewer->windowTitle(), "Barang dan stok \u2014 NORV POS");
    ASSERT_TRUE(viewer->backButton->isEnabled());
    QTest::mouseClick(viewer->backButton, Qt::LeftButton);
    EXPECT_EQ(page->source(), QUrl::fromLocalFile(index));
    // Going back to the first page leaves no history, so Back is disabled again.
    EXPECT_FALSE(viewer->backButton->isEnabled());

    // A link to an id on the same page.
    const QPoint toStart = linkPoint(page, "#layar");
    ASSERT_TRUE(page->viewport()->rect().contains(toStart));
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, toStart);
    EXPECT_EQ(page->source().fragment(), "layar");
    // A scroll value above zero shows the view jumped to the section; Back then returns to the
    // top.
    EXPECT_GT(page->verticalScrollBar()->value(), 0);
    QTest::mouseClick(viewer->backButton, Qt::LeftButton);
    EXPECT_EQ(page->source(), QUrl::fromLocalFile(index));
    EXPECT_EQ(page->verticalScrollBar()->value(), 0);

    // Asked again, the one window comes back with the first page.
    main->entry("help2short")->trigger();
    // Triggered again, the entry reuses the viewer rather than adding a second one.
    EXPECT_EQ(main->findChildren<ui::ManualViewer *>().size(), 1);
}

TEST_F(NavigationTest, HelpSaysWhereTheManualShouldBeWhenItIsMissing)
{
    // No manual is copied and the desktop open fails, so the program has nothing to show.
    shell::setOpenHook([](const QString &) { return false; });
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    main->entry("help2short")->trigger();
    // The message names the path in the platform's native separators.
    EXPECT_EQ(messages->texts(), QStringList{"Panduan tidak bisa dibuka\nFile : " +
                                             QDir::toNativeSeparators(db::programPath("help/index.html"))});
    EXPECT_EQ(main->findChild<ui::ManualViewer *>(), nullptr);
}

TEST_F(NavigationTest, ThemeSwitchAsksRecordsAndReturnsToTheLoginWindow)
{
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    auto *loginWindow = ui::loadedForm<loginform>("loginform");

    // The first confirmation is answered no: the theme stays, the main window stays shown and the
    // login window stays hidden.
    messages->answers = {false};
    main->entry("themes3short")->trigger();
    EXPECT_EQ(messages->texts(), QStringList{"Yakin Rubah Themes?"});
    EXPECT_EQ(mainwindow::activeThemeName(), "DZVista Orange");
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(loginWindow->isHidden());

    messages->clear();
    // With no queued refusal the switch goes ahead: one themes row is left active, the main window
    // hides and the login window returns.
    main->entry("themes3short")->trigger();
    EXPECT_EQ(messages->texts(), QStringList{"Yakin Rubah Themes?"});
    EXPECT_EQ(db::scalar("select count(*) from themes where status <> 0").toInt(), 1);
    EXPECT_EQ(mainwindow::activeThemeName(), "Valentine");
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(loginWindow->isVisible());
    // The user name stays in its box while the password box is empty.
    EXPECT_EQ(loginWindow->username->text(), "admin");  // boxes as they were
    EXPECT_EQ(loginWindow->password->text(), "");       // emptied by the login

    // The next login shows the new theme's pictures.
    QDir(program->folder()).mkpath("themes");
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(program->folder() + "/themes/Pinkkeluar_rirorev.jpg", "JPG"));
    main = login();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->pictureFile("logoffbtn"), program->folder() + "/themes/Pinkkeluar_rirorev.jpg");

    // Choosing the active theme again still asks and returns to the login.
    messages->clear();
    // Choosing the theme that is already active still asks and still hides the main window.
    main->entry("themes3short")->trigger();
    EXPECT_EQ(messages->texts(), QStringList{"Yakin Rubah Themes?"});
    EXPECT_FALSE(main->isVisible());
}

TEST_F(NavigationTest, AboutWindowUnrollsThenRaisesTheBusinessName)
{
    // The default outlet row's name is the one the About window shows.
    db::execute("update masteroutlet set mastername = 'Toko A' where defaultaktif = -1");
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    main->entry("aboutshort")->trigger();
    auto *about = ui::loadedForm<Help>("Help");
    ASSERT_NE(about, nullptr);
    // Both timers are stopped so the test drives each tick by hand.
    about->Timer1->stop();
    about->Timer2->stop();
    EXPECT_TRUE(about->isWindow());
    EXPECT_FALSE(about->isMaximized());
    EXPECT_EQ(about->windowTitle(), "About NORV POS");
    EXPECT_EQ(about->GB->text(), "Toko A");
    // The window starts with no height and the name box at 480 twips from the top.
    EXPECT_EQ(about->heightTwips(), 0);
    EXPECT_EQ(about->gbTop(), 480);

    about->Timer1->start();
    int ticks = 0;
    while (about->Timer1->isActive()) {
        // Timer2's tick is run before each growth tick; gbTop staying at 480 shows the name does
        // not move while the window grows.
        about->Timer2_Timer();  // waits for the growth
        about->Timer1_Timer();
        ++ticks;
    }
    // Timer1 stops itself after 470 ticks at 4695 twips, which is 4695 / 15 = 313 pixels.
    EXPECT_EQ(ticks, 470);
    EXPECT_EQ(about->heightTwips(), 4695);
    EXPECT_EQ(about->height(), 4695 / 15);
    EXPECT_EQ(about->gbTop(), 480);

    about->Timer2->start();
    ticks = 0;
    while (about->Timer2->isActive()) {
        about->Timer2_Timer();
        ++ticks;
    }
    // Timer2 then raises the name box from 480 to 120 twips in 359 ticks and stops itself; 120
    // twips is 8 pixels.
    EXPECT_EQ(ticks, 359);
    EXPECT_EQ(about->gbTop(), 120);
    EXPECT_EQ(about->GB->y(), 120 / 15);

    // Whatever height growth starts from, it ends at 4695.
    about->setHeightTwips(4689);
    about->Timer1->start();
    about->Timer1_Timer();
    EXPECT_FALSE(about->Timer1->isActive());
    EXPECT_EQ(about->heightTwips(), 4695);

    // "About" again starts afresh; "OK" closes it.
    main->entry("aboutshort")->trigger();
    about = ui::loadedForm<Help>("Help");
    ASSERT_NE(about, nullptr);
    about->Timer1->stop();
    about->Timer2->stop();
    // Height back at 0 shows a fresh About window.
    EXPECT_EQ(about->heightTwips(), 0);
    about->Command1->click();
    EXPECT_EQ(ui::loaded("Help"), nullptr);

    // Opened, it waits on "OK": Enter closes it.
    main->entry("aboutshort")->trigger();
    about = ui::loadedForm<Help>("Help");
    ASSERT_NE(about, nullptr);
    // Command1 holds focus on opening, so Return sent to the focused widget is what closes the
    // window.
    ASSERT_EQ(about->focusWidget(), about->Command1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(about->focusWidget(), &enter);
    EXPECT_EQ(ui::loaded("Help"), nullptr);
}

}  // namespace

TEST_F(NavigationTest, NewItemEntryPresetsTheItemEditorFromTheSettings)
{
    // Each case sets the BarangJasa and Barcode System settings; a null code caption means the
    // label is not checked.
    const struct { const char *kind; const char *barcode; const char *selected; const char *codeCaption; } cases[] = {
        {"jasa", "0", "JASA", nullptr},
        {"barang", "1", "BARANG", "Kode Barang / Barcode :"},
        {"barang", "0", "BARANG", "Kode Barang"},
    };
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    for (const auto &c : cases) {
        // The settings are written before every trigger, and the editor shows the values current
        // at the time it opens.
        core::setDBProperty("BarangJasa", c.kind);
        core::setDBProperty("Barcode System", c.barcode);
        main->entry("inventoryaddshort")->trigger();
        testsupport::processEvents();
        auto *editor = ui::loadedForm<addeditinv>("addeditinv");
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->kelompok->currentText(), c.selected) << c.kind;
        if (c.codeCaption) EXPECT_EQ(editor->Label18->text(), c.codeCaption);
        // The editor opens with setbtn disabled and on its first tab.
        EXPECT_FALSE(editor->setbtn->isEnabled());
        EXPECT_EQ(editor->SSTab1->currentIndex(), 0);
    }
}
