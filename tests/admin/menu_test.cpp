/*
 * Walks the settings menu of the real main window. It logs in through the login window with the
 * built-in admin credentials and ends with the transaction reset, which logs the user off.
 */
#include "admin/deletedb.h"
#include "fixture.h"
#include "mainwindow/MDIForm1.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Built on AppFixture rather than AdminTest, so no user is logged in and no MDI frame is opened
// beforehand.
class AdminMenuTest : public AppFixture {
protected:
    MDIForm1 *login()
    {
        QWidget *w = ui::window("loginform");
        // Returns nullptr when no login window is shown, and the caller's check turns that into a
        // failure.
        if (!w) return nullptr;
        w->findChild<QLineEdit *>("username")->setText("admin");
        w->findChild<QLineEdit *>("password")->setText("admin");
        w->findChild<QPushButton *>("loginbtn")->click();
        return ui::loadedForm<MDIForm1>("MDIForm1");
    }
};

// Every entry of "Pengaturan" opens its window in the main window; the reset
// of transactions closes the main window and the user logs in again.
TEST_F(AdminMenuTest, PengaturanOpensEveryWindowAndTheResetLogsOff)
{
    if (!ui::isBuilt("loginform") || !ui::isBuilt("MDIForm1")) GTEST_SKIP() << "login and main window not built";
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    const struct { const char *entry, *window; } entries[] = {
        {"setdbpropertiesshort", "setdbproperties"}, {"backupdatabaseshort", "setbackupdata"},
        {"logshort", "LogSystem"},                   {"logdeltanssort", "historydeletetransaction"},
        {"deletedbshort", "deletedb"},               {"updatedbshort", "updateDB"},
        {"generalqueryshort", "GeneralQuery"},
    };
    for (const auto &e : entries) {
        ASSERT_NE(main->entry(e.entry), nullptr) << e.entry;
        main->entry(e.entry)->trigger();
        QWidget *w = ui::loaded(e.window);
        ASSERT_NE(w, nullptr) << e.entry;
        EXPECT_TRUE(w->isVisible()) << e.entry;
    }
    main->entry("deletedbshort")->trigger();
    // Pending events run before the reset window is looked up, so the window opened by the trigger
    // is in place.
    testsupport::processEvents();
    auto *reset = ui::loadedForm<deletedb>("deletedb");
    ASSERT_NE(reset, nullptr);
    reset->user->setText("admin");
    reset->passwdsu->setText("admin");
    reset->Check1->click();
    messages->clear();
    reset->Command1->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Hapus DATABASE?", "DB Telah Di Hapus"}));
    // Events are processed again so the closing of the main window and the showing of the login
    // window have settled before the checks.
    testsupport::processEvents();
    EXPECT_EQ(ui::loaded("MDIForm1"), nullptr);
    EXPECT_EQ(ui::loaded("deletedb"), nullptr);
    ASSERT_NE(ui::loaded("loginform"), nullptr);
    EXPECT_TRUE(ui::loaded("loginform")->isVisible());
    // A second login after the reset proves the login window still works.
    EXPECT_NE(login(), nullptr);
}

}  // namespace
