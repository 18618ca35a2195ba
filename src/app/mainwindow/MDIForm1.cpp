/*
 * Builds the main frame: the MDI area the other windows open in, six status-bar panels, the
 * tool-button pictures, and the wiring of every menu entry and tool button. connectEntries binds
 * each control in kEntries to a handler that tries a registered entry first, then the two sale
 * entries, and otherwise calls openEntryWindow with the table's window name and Opening. Theme
 * entries and the help, about and log-off commands get their own handlers. Form_Load fills the
 * panels, applies the active theme's pictures, compares the item search list with the rows due,
 * and shows the wallpaper; Timer1 then keeps the clock and lock-key panels current. The
 * constructor registers the MDI area with ui, Form_Unload clears it, and an hourly timer refreshes
 * planner statistics whenever no transaction is open.
 */
#include "mainwindow/MDIForm1.h"

#include "core/identity.h"
#include "mainwindow/loginform.h"
#include "mainwindow/loginsequence.h"
#include "core/session.h"
#include "items/addeditinv.h"
#include "core/moneytext.h"
#include "mainwindow/themes.h"
#include "pickers/dbmaintenance.h"
#include "items/finditems.h"
#include "platform/db/database.h"
#include "platform/shell/shell.h"
#include "platform/ui/manualviewer.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "pos/pointsale.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolButton>

NORV_REGISTER_WINDOW(MDIForm1)

namespace {

// Pairs a tool button's object name with the word in its picture file name. The constructor uses
// it for the built-in pictures and setToolButtonPictures uses it for theme pictures.
struct ButtonPicture {
    const char *button;
    const char *word;
};
// In the order the pictures are loaded.
const ButtonPicture kButtonPictures[] = {
    {"invoicebtn", "transaksi"},       {"memobtn", "rekaptransaksi"},  {"receivepaymentbtn", "piutang"},
    {"historyarbtn", "historyar"},     {"masterservicebtn", "inventory"}, {"maincustomerbtn", "customer"},
    {"mainemployeebtn", "pembelian"},  {"logoffbtn", "keluar"},
};

// Declared here so connectEntries can call it; it is defined further down in a second anonymous
// namespace of the same file.
bool openSaleEntry(const QString &control);

struct Entry {
    const char *control;  // menu entry or tool button
    const char *window;
    // Standard opens the window normally, Kept shows an already loaded window through
    // ui::showWindow, and OwnSize passes true to ui::openWindow. openEntryWindow makes the choice.
    MDIForm1::Opening how;
};
using O = MDIForm1::Opening;
// What every command entry and tool button opens.
const Entry kEntries[] = {
    {"rekaptransaksishort", "memo", O::Standard},
    {"rekaptransaksidetailshort", "memoDetail", O::Standard},
    {"addtransaksishort", "pointsale", O::Standard},
    {"memopiutangshort", "memo", O::Standard},
    {"historyarshort", "historyAR", O::Standard},
    {"potabelshort", "po", O::Standard},
    {"potabeldetailshort", "PoDetail", O::Standard},
    {"poaddshort", "addeditpo", O::Standard},
    {"hutangtableshort", "po", O::Standard},
    {"historyapshort", "historyAP", O::Standard},
    {"inventorytableshort", "inventory", O::Standard},
    {"inventoryaddshort", "addeditinv", O::Standard},
    {"historykoreksishort", "historyKoreksi", O::Standard},
    {"tambahpenerimaanbarangtanpapembelianshort", "addinoutinventory", O::Standard},
    {"rekappenerimaanbarangtanpapembelianshort", "historyinventoryin", O::Standard},
    {"tambahpengeluaranbarangtanpapembelianshort", "addinoutinventory", O::Standard},
    {"rekappengeluaranbarangtanpapembelianshort", "historyinventoryout", O::Standard},
    {"tabelcustomershort", "customer", O::Standard},
    {"addcustomershort", "addeditcust", O::Standard},
    {"historyuangmukashort", "historyuangmuka", O::Standard},
    {"vendortableshort", "vendor", O::Standard},
    {"addvendorshort", "addeditvendor", O::Standard},
    {"tabelempshort", "employee", O::Standard},
    {"addempshort", "addeditemp", O::Standard},
    {"addabsenshort", "absen", O::Standard},
    {"historyabsenshort", "historyAbsen", O::Standard},
    {"laphadirshort", "LaporanAbsen", O::Standard},
    {"absentidakmasukshort", "absentidakmasuk", O::Standard},
    {"historytidakmasukshort", "HistoryAbsenTidakHadir", O::Standard},
    {"lapketidakhadiranshort", "LaporanAbsenTidakHadir", O::Standard},
    {"inputpayrollshort", "payroll", O::Standard},
    {"rekappayrollshort", "historypayroll", O::Standard},
    {"setmasterpayrollshort", "masterpayroll", O::Standard},
    {"laporan2short", "laporan", O::Standard},
    {"grafiktransaksishort", "laporan2", O::Standard},
    {"lalabarugiitemdrtransaksishort", "inventorylabarugiitem", O::Standard},
    {"laporanlabarugiitemshort", "CRLabaRugiItem", O::Standard},
    {"Laporanlostprofitshort", "laporanLostProfit", O::Standard},
    {"laptopinventoryshort", "laporantopinventory", O::Standard},
    {"grafiktopcustomershort", "laporangrafikcustomer", O::Standard},
    {"lapmutasiinvshiort", "historyitem", O::Standard},
    {"lapsaldoinvreport", "historysaldoitem", O::Standard},
    {"lapinvshort", "CRInventory", O::OwnSize},
    {"lapcustomershort", "CRGENERALFORM", O::Standard},
    {"lapvendorshort", "CRGENERALFORM", O::Standard},
    {"lapempshort", "CRGENERALFORM", O::Standard},
    {"masterkasshort", "masterbuku", O::Standard},
    {"transferkasshort", "transferaccount", O::Kept},
    {"historytransferkasshort", "transferkas", O::Kept},
    {"cashoutshort", "cashout", O::Standard},
    {"cashinshort", "cashout", O::Standard},
    {"bankoutshort", "bankout", O::Standard},
    {"rekaptransferoutshort", "historytransferout", O::Kept},
    {"rekaptransferinshort", "historytransferin", O::Kept},
    {"setakunshort", "setacct1", O::Standard},
    {"addjurnalumumshort", "jurnalumum", O::Standard},
    {"historyjurnalumumshort", "historyjurnal", O::Kept},
    {"bukubesarshort", "CRBukuBesar", O::Standard},
    {"neracaformshort", "CRNeraca", O::Standard},
    {"labarugishort", "CRLabaRugi", O::Standard},
    {"perubahanmodalshort", "CRPerubahanModal", O::Standard},
    {"tutupbukushort", "tutupbuku", O::Standard},
    {"historytutupbukushort", "perkiraan", O::Standard},
    {"masteroutletshort", "masteroutlet", O::Standard},
    {"formatnotashort", "setformatnota", O::Standard},
    {"masterjenissalesshort", "masterjenissales", O::Standard},
    {"setunitshort", "setunit", O::Standard},
    {"setsymbolshort", "setsymbol", O::Standard},
    {"setdbpropertiesshort", "setdbproperties", O::Standard},
    {"dbmaintenanceshort", "dbmaintenance", O::Standard},
    {"backupdatabaseshort", "setbackupdata", O::Standard},
    {"logshort", "LogSystem", O::Kept},
    {"logdeltanssort", "historydeletetransaction", O::Standard},
    {"clearloginshort", "clearloginfrm", O::Standard},
    {"deletedbshort", "deletedb", O::Standard},
    {"updatedbshort", "updateDB", O::Standard},
    {"generalqueryshort", "GeneralQuery", O::Standard},
    // Tool buttons.
    {"invoicebtn", "pointsale", O::Standard},
    {"memobtn", "memo", O::Standard},
    {"receivepaymentbtn", "memo", O::Standard},
    {"historyarbtn", "historyAR", O::Standard},
    {"maincustomerbtn", "customer", O::Standard},
    {"mainemployeebtn", "addeditpo", O::Standard},
    {"masterservicebtn", "inventory", O::Standard},
};

struct ThemeEntry {
    const char *control;
    const char *theme;
};
// Each entry switches to the named theme after a confirmation. switchTheme saves the theme and
// returns to the login window.
const ThemeEntry kThemeEntries[] = {
    {"DZVistaOrangeshort", "DZVista Orange"}, {"themes2short", "Bikini"}, {"themes3short", "Valentine"},
    {"themes4short", "Peony"},                {"themes5short", "Signs"},  {"themes6short", "Trek"},
};

// For example "keluar" gives ":/images/toolbutton_keluar.png" from the program's resources.
QString builtInPicture(const char *word)
{
    return QStringLiteral(":/images/toolbutton_%1.png").arg(QLatin1String(word));
}

// The keyboard's lock lights, where the kernel shows them; -1 when unknown.
int lockLight(const QString &suffix)
{
    // -1 when there is no LED directory at all.
    const QDir leds(QStringLiteral("/sys/class/leds"));
    if (!leds.exists()) return -1;
    // Takes the highest value over every matching LED: any lit one gives 1, all off gives 0, and
    // if none can be read the result stays -1. For example, two keyboards reading 0 and 1 give 1.
    int state = -1;
    for (const QString &name : leds.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!name.endsWith(suffix)) continue;
        QFile f(leds.filePath(name) + QStringLiteral("/brightness"));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // Unreadable or non-numeric contents convert to 0 and count as off.
        const int v = f.readAll().trimmed().toInt();
        state = std::max(state, v > 0 ? 1 : 0);
    }
    return state;
}

}  // namespace

MDIForm1::MDIForm1(QWidget *parent) : QMainWindow(parent)
{
    // Sets up the widgets, the status panels, the built-in tool-button pictures and the two
    // timers, then registers the MDI area and wires every entry. Because connectEntries runs last,
    // every control it looks up already exists.
    setupUi(this);
    // The frame's children take their icon from it; without one a maximised
    // child would show the toolkit's logo in the menu bar.
    setWindowIcon(QIcon(QStringLiteral(":/images/windowicon.png")));
    // The login values are never shown.
    logintableid->hide();
    loginid->hide();
    writername->hide();

    // Named separators: the entries whose caption is "-".
    for (QAction *a : findChildren<QAction *>())
        if (a->text() == QLatin1String("-")) a->setSeparator(true);

    // Widths are in twips divided by 15: the first panel is 264 pixels and the others 96.
    const int widths[6] = {3960, 1440, 1440, 1440, 1440, 1440};
    const char *initial[6] = {"nama", "", "", "CAPS", "NUM", ""};
    for (int i = 0; i < 6; ++i) {
        auto *label = new QLabel(QString::fromLatin1(initial[i]), StatusBar1);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        label->setMinimumWidth(widths[i] / 15);
        // Only the sixth panel gets a stretch factor, so it alone absorbs extra width.
        StatusBar1->addWidget(label, i == 5 ? 1 : 0);
        m_panels[size_t(i)] = label;
    }
    // At least 17 pixels (255 twips) high, or taller if the bar's own size hint asks for more.
    StatusBar1->setFixedHeight(std::max(StatusBar1->sizeHint().height(), 255 / 15));

    for (const ButtonPicture &p : kButtonPictures) {
        // The result is used without a null check, so every button named in kButtonPictures must
        // be a direct child of Picture1.
        auto *b = qobject_cast<QToolButton *>(toolButton(QLatin1String(p.button)));
        b->setIcon(QIcon(QPixmap(builtInPicture(p.word))));
        // An empty pictureFile means the built-in picture is showing; setToolButtonPictures
        // replaces it with a theme file's path.
        b->setProperty("pictureFile", QString());
    }

    // Ticks every second; any error in Timer1_Timer is caught by ui::guard instead of escaping the
    // event loop.
    Timer1 = ui::addTimer(this, "Timer1", 1000);
    connect(Timer1, &QTimer::timeout, this, [this] { ui::guard([this] { Timer1_Timer(); }); });
    // The planner's statistics follow the rows the day adds, every hour.
    m_statistics = new QTimer(this);
    m_statistics->setInterval(60 * 60 * 1000);
    connect(m_statistics, &QTimer::timeout, this, [] {
        // Never inside a save that a message paused. A failure costs nothing
        // but a plan: the next hour tries again.
        if (db::Transaction::active()) return;
        try {
            db::refreshStatistics();
        } catch (const db::Error &) {
        }
    });
    m_statistics->start();

    // Windows opened later go into this frame's area until Form_Unload clears it.
    ui::setMdiArea(mdiArea);
    connectEntries();
}

MDIForm1::~MDIForm1() = default;

// Each control's handler tries ui::openRegisteredEntry first, then openSaleEntry, and only if both
// decline opens the table's window. A registered handler can therefore override any row of
// kEntries.
void MDIForm1::connectEntries()
{
    auto bind = [this](QObject *sender, std::function<void()> fn) {
        // A sender that is neither an action nor a button, including a null one, is silently left
        // unbound.
        if (auto *a = qobject_cast<QAction *>(sender))
            connect(a, &QAction::triggered, this, [fn] { ui::guard(fn); });
        else if (auto *b = qobject_cast<QAbstractButton *>(sender))
            connect(b, &QAbstractButton::clicked, this, [fn] { ui::guard(fn); });
    };
    for (const Entry &e : kEntries) {
        const QString name = QLatin1String(e.control);
        // entry() searches the whole window tree, while toolButton only looks at Picture1's direct
        // children. A menu action wins over a tool button with the same name. The Q_ASSERT checks
        // this only in debug builds.
        QObject *sender = entry(name) ? static_cast<QObject *>(entry(name)) : toolButton(name);
        Q_ASSERT(sender);
        const QString window = QLatin1String(e.window);
        const Opening how = e.how;
        // name, window and how are captured by value because the loop's locals are gone by the
        // time the control fires.
        bind(sender, [this, name, window, how] {
            if (!ui::openRegisteredEntry(name) && !openSaleEntry(name))
                openEntryWindow(window, how);
        });
    }
    for (const ThemeEntry &t : kThemeEntries) {
        const QString theme = QLatin1String(t.theme);
        // No null check here: a missing theme entry reaches bind as null and is ignored there.
        bind(entry(QLatin1String(t.control)), [this, theme] { switchTheme(theme); });
    }
    bind(help2short, [this] { help2short_Click(); });
    bind(aboutshort, [this] { aboutshort_Click(); });
    bind(logoffbtn, [this] { logoffbtn_Click(); });
}

namespace {

// A new sale from the tool button or the menu: they differ in the note number.
bool openSaleEntry(const QString &control)
{
    // The comma operator opens the sale and then returns true, which stops the caller from opening
    // "pointsale" from the table as well.
    if (control == QLatin1String("invoicebtn")) return pointsale::openNewSale(pointsale::Opener::ToolButton), true;
    if (control == QLatin1String("addtransaksishort")) return pointsale::openNewSale(pointsale::Opener::Menu), true;
    return false;
}

}  // namespace

// Only a Standard opening of addeditinv or dbmaintenance goes to their own openers; a Kept or
// OwnSize opening of them falls through to the switch. For example "inventoryaddshort" reaches
// addeditinv::openForNewItem.
QWidget *MDIForm1::openEntryWindow(const QString &window, Opening how)
{
    // Openings that preset their window.
    if (window == QLatin1String("addeditinv") && how == Opening::Standard) return addeditinv::openForNewItem();
    if (window == QLatin1String("dbmaintenance") && how == Opening::Standard) return dbmaintenance::openFromMenu();
    switch (how) {
    case Opening::Kept: return ui::showWindow(window);
    case Opening::OwnSize: return ui::openWindow(window, true);
    case Opening::Standard: break;
    }
    return ui::openWindow(window);
}

QString MDIForm1::windowOf(const QString &control)
{
    // Returns the first matching row's window, so "memobtn" gives "memo". An unknown control gives
    // an empty string.
    for (const Entry &e : kEntries)
        if (control == QLatin1String(e.control)) return QLatin1String(e.window);
    return QString();
}

QLabel *MDIForm1::panel(int number) const
{
    // Numbers run from 1 to 6; anything else gives null. The callers in this file pass 1 to 5 and
    // use the result directly.
    return number >= 1 && number <= 6 ? m_panels[size_t(number - 1)] : nullptr;
}

QAbstractButton *MDIForm1::toolButton(const QString &name) const
{
    return Picture1->findChild<QAbstractButton *>(name, Qt::FindDirectChildrenOnly);
}

QAction *MDIForm1::entry(const QString &name) const { return findChild<QAction *>(name); }

QMenu *MDIForm1::menu(const QString &name) const { return menubar->findChild<QMenu *>(name); }

// Looks the name up as a menu first, then as an action, then as a tool button, and acts on the
// first match only. A name that matches nothing is ignored.
void MDIForm1::disableControl(const QString &name)
{
    if (QMenu *m = menu(name)) {
        // A disabled menu cannot be opened, so none of its entries can be chosen.
        m->menuAction()->setEnabled(false);
        // Recorded so controlEnabled can still report the menu as disabled while it is hidden.
        m_disabledMenus.insert(name);
    } else if (QAction *a = entry(name)) {
        a->setEnabled(false);
    } else if (QAbstractButton *b = toolButton(name)) {
        b->setEnabled(false);
    }
}

bool MDIForm1::controlEnabled(const QString &name) const
{
    if (QMenu *m = menu(name))
        return m->menuAction()->isVisible() ? m->menuAction()->isEnabled() : !m_disabledMenus.contains(name);
    if (QAction *a = entry(name)) return a->isEnabled();
    if (QAbstractButton *b = toolButton(name)) return b->isEnabled();
    // A name that matches no menu, action or button counts as disabled.
    return false;
}

void MDIForm1::setMenuVisible(const QString &name, bool visible)
{
    if (QMenu *m = menu(name)) m->menuAction()->setVisible(visible);
}

bool MDIForm1::menuVisible(const QString &name) const
{
    QMenu *m = menu(name);
    return m && m->menuAction()->isVisible();
}

QString MDIForm1::pictureFile(const QString &buttonName) const
{
    QAbstractButton *b = toolButton(buttonName);
    return b ? b->property("pictureFile").toString() : QString();
}

void MDIForm1::Form_Load()
{
    // With the US locale, 15 June 2024 shows as "15-Jun-24".
    panel(2)->setText(core::usLocale().toString(QDate::currentDate(), QStringLiteral("dd-MMM-yy")));
    showBusinessLine();
    setToolButtonPictures();
    // A failed rebuild is shown and rolled back; the window still opens.
    ui::guard([this] { checkFindFormList(); });
    showWallpaper();
    showKeyStates();
    Timer1->start();
}

// Compares the rows the items should produce with the rows actually in dummyfindform and rebuilds
// only when both are non-zero and differ. For example, 600 rows due against 598 listed triggers
// the rebuild, while 600 against 600 leaves the list alone.
void MDIForm1::checkFindFormList()
{
    // The rows the items should have, not the number of items: an item with
    // a conversion unit has more than one row, and counting items would
    // rebuild the whole list at every login. Counted in 64 bits.
    const qint64 due = items::findFormRowsDue();
    const QVariant v = db::scalar("select count(itemid) as countdummy from dummyfindform");
    // A missing or null count is taken as 0, which then skips the rebuild.
    const qint64 rows = v.isValid() && !v.isNull() ? v.toLongLong() : 0;
    // No items (nothing due) or an empty list: left to the manual rebuild.
    if (due == 0 || rows == 0 || due == rows) return;
    ui::msgbox(QStringList{QStringLiteral("Akan dilakukan Database Maintenance secara Otomatis"),
                           QStringLiteral("Tunggu Sebentar . . . .")});
    // If the rebuild throws, the guard around this call in Form_Load catches it and the second
    // message is never shown.
    autoDatabaseMaintenance();
    ui::msgbox(QStringList{QStringLiteral("Database Maintenance sudah dilakukan"),
                           QStringLiteral("Silahan Launjutkan Aktivitas Anda")});
}

void MDIForm1::autoDatabaseMaintenance() { items::rebuildFindForm(items::Rebuild::Automatic, QString()); }

void MDIForm1::showBusinessLine()
{
    // Only the first active outlet by id is used; with no active outlet the panel keeps its
    // initial text.
    const auto rows = db::rows("select mastername, companyaddress, companycity from masteroutlet "
                               "where defaultaktif = -1 order by id");
    if (rows.isEmpty()) return;
    const QSqlRecord &r = rows.first();
    // A null column becomes empty text, so a missing city leaves the line ending in " - ".
    auto text = [&r](const char *column) {
        const QVariant v = r.value(column);
        return v.isNull() ? QString() : v.toString();
    };
    panel(1)->setText(text("mastername") + QStringLiteral(" - ") + text("companyaddress") + QStringLiteral(" - ") +
                      text("companycity"));
}

void MDIForm1::setToolButtonPictures()
{
    bool found = false;
    const QString theme = mainwindow::activeThemeName(&found);
    // Without an active theme every button keeps the built-in picture set in the constructor.
    if (!found) return;
    for (const ButtonPicture &p : kButtonPictures) {
        const QString path = mainwindow::toolButtonPicturePath(theme, QLatin1String(p.word));
        const QPixmap pix(path);
        // A missing or unreadable picture leaves the built-in one.
        if (pix.isNull()) continue;
        QAbstractButton *b = toolButton(QLatin1String(p.button));
        b->setIcon(QIcon(pix));
        // Records the file actually shown so pictureFile can report it.
        b->setProperty("pictureFile", path);
    }
}

void MDIForm1::showWallpaper()
{
    // The wallpaper is decoration: nothing about it may stop the start-up.
    try {
        const QString path = core::activeOutletPicture("logowallpaper");
        if (path.isEmpty()) return;
        const QPixmap pix(path);
        if (pix.isNull()) return;
        mdiArea->setBackground(QBrush(pix));
        mdiArea->setProperty("wallpaper", path);
    } catch (const db::Error &) {
    }
}

void MDIForm1::showKeyStates()
{
    // The panels read "CAPS" and "NUM" always; greyed while the lock is off.
    const int caps = lockLight(QStringLiteral("::capslock"));
    const int num = lockLight(QStringLiteral("::numlock"));
    // A panel is enabled when its light is on or unknown (-1), so a system without LED files shows
    // both panels as active.
    panel(4)->setEnabled(caps != 0);
    panel(5)->setEnabled(num != 0);
}

void MDIForm1::Timer1_Timer()
{
    // Runs every second from Timer1, updating the clock panel and re-reading the lock lights.
    panel(3)->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    showKeyStates();
}

void MDIForm1::Form_Unload()
{
    // Both timers stop before the children unload, so no tick runs against a frame that is going
    // away.
    Timer1->stop();
    m_statistics->stop();
    // The windows open in the frame go with it, unsaved input and all.
    ui::unloadChildren();
    // The area is cleared only if it is still this frame's, so a different area registered since
    // then is kept.
    if (ui::mdiArea() == mdiArea) ui::setMdiArea(nullptr);
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    // The close box ends the program: the login window is hidden by now, so
    // nothing would be left on the screen.
    event->accept();
    ui::unloadAll();
    core::endProgram();
}

void MDIForm1::showFillingScreen()
{
    // Falls back to the primary screen when the window is not yet on a screen; with neither, only
    // showMaximized applies.
    if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void MDIForm1::logoffbtn_Click()
{
    // The frame is only hidden, not unloaded; only the item finder is unloaded. The login fields
    // are then cleared and focused for the next user.
    hide();
    // The item finder is a window of its own: it goes with the user, and a
    // supervisor's access in it with it.
    ui::unload(QStringLiteral("findForm"));
    ui::showWindow(QStringLiteral("loginform"));
    if (auto *login = ui::loadedForm<loginform>(QStringLiteral("loginform"))) {
        login->username->clear();
        login->password->clear();
        login->username->setFocus();
    }
}

void MDIForm1::switchTheme(const QString &themesname)
{
    if (!ui::ask(QStringLiteral("Yakin Rubah Themes?"))) return;
    // The choice is saved before returning to the login window, like a log-off, but unlike log-off
    // the item finder stays loaded.
    mainwindow::setActiveTheme(themesname);
    hide();
    ui::showWindow(QStringLiteral("loginform"));
}

// The manual is HTML beside the program; the desktop's browser shows it.
void MDIForm1::help2short_Click()
{
    // The desktop's handler is tried first and the built-in viewer second; if both fail, the
    // message shows the path in the platform's own separators.
    const QString index = db::programPath(QStringLiteral("help/index.html"));
    if (shell::openDocument(index)) return;
    // Without a browser the program shows the manual itself.
    if (ui::showManual(index, this)) return;
    ui::msgbox(QStringList{QStringLiteral("Panduan tidak bisa dibuka"),
                           QStringLiteral("File : ") + QDir::toNativeSeparators(index)});
}

// Opens the About window with true, the same flag openEntryWindow passes for an OwnSize opening.
void MDIForm1::aboutshort_Click() { ui::openWindow(QStringLiteral("Help"), true); }
