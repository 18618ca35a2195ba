/*
 * Turns an employee record into main-window state. loginRights pairs each rights column with the
 * controls that lose their use without it, and applyLoginRights walks that list. openFirstWindows
 * shows or hides the finance menus, opens a new sale and asks for the business name. endProgram
 * leaves the event loop unless a hook from setEndProgramHook takes its place; that hook is the
 * only state kept between calls.
 */
#include "core/loginsequence.h"

#include "core/settings.h"
#include "mainwindow/MDIForm1.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "pos/pointsale.h"

#include <QCoreApplication>
#include <QThread>

namespace core {

namespace {
// Empty until setEndProgramHook stores a function; while one is set, endProgram calls it instead
// of exiting.
std::function<void()> g_endHook;
}

const QList<LoginRight> &loginRights()
{
    // Built on the first call and then shared by reference. applyLoginRights only disables, so a
    // control listed under several rights would be off when any one of them is missing.
    static const QList<LoginRight> rights = {
        {"managetransaksi", {"invoicebtn", "addtransaksishort", "Transaksisort"}},
        {"managerekaptransaksi", {"memobtn", "rekaptransaksishort"}},
        {"managepiutang", {"receivepaymentbtn", "memopiutangshort", "piutangshort"}},
        {"managehistoryar", {"historyarbtn", "historyarshort"}},
        {"managepembelian", {"poshort", "mainemployeebtn"}},
        {"managehutang", {"hutangshort"}},
        {"manageinventory", {"inventoryshort", "masterservicebtn"}},
        {"manageinoutinventory", {"penerimaanbarangtanpapembelianshort", "pengeluaranbarangtanpapembelianshort"}},
        {"managecustomer", {"customershort", "maincustomerbtn"}},
        {"managekaryawan", {"karyawanshort"}},
        {"managesetting", {"setshort"}},
        {"managefinance", {"Financeshort"}},
        {"manageakunting", {"accountingshort"}},
        {"managesupplier", {"vendorshort"}},
        {"managelaporan", {"laporanshort"}},
        {"manageprofitlost", {"lalabarugiitemdrtransaksishort", "laporanlabarugiitemshort", "Laporanlostprofitshort"}},
    };
    return rights;
}

void applyLoginRights(MDIForm1 *main, const QSqlRecord &employee)
{
    for (const LoginRight &right : loginRights()) {
        // A held right is skipped. Nothing is enabled again here, so controls keep whatever state
        // they had before.
        if (db::isYes(employee.value(right.column))) continue;
        for (const QString &control : right.controls) main->disableControl(control);
    }
}

void openFirstWindows(MDIForm1 *main, const QSqlRecord &employee)
{
    // Only a stored value of exactly 1 shows the two menus; a missing setting falls back to 0 and
    // hides them.
    const bool finance = settingNumber(QStringLiteral("Setting"), 0) == 1;
    main->setMenuVisible(QStringLiteral("Financeshort"), finance);
    main->setMenuVisible(QStringLiteral("accountingshort"), finance);

    // Employees with the transaction right start at a new sale, opened with the Login opener.
    if (db::isYes(employee.value("managetransaksi"))) pointsale::openNewSale(pointsale::Opener::Login);

    // Until the business is named every login asks for it; a missing value
    // counts as not named.
    if (settingNumber(QStringLiteral("Set Nama Usaha"), 0) == 0) {
        ui::msgbox(QStringLiteral("Atur Dahulu Nama Usaha"));
        // The outlet window is a settings window: only for users allowed to
        // change settings.
        if (db::isYes(employee.value("managesetting"))) ui::openWindow(QStringLiteral("masteroutlet"));
    }
}

void endProgram()
{
    if (g_endHook) {
        g_endHook();
        return;
    }
    // Outside the event loop there is nothing to end (and asking would make
    // the next loop return at once).
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void setEndProgramHook(std::function<void()> hook) { g_endHook = std::move(hook); }

}  // namespace core
