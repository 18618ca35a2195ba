/*
 * Test fixture for main-window tests. SetUp puts an English (US) regional locale in place, counts
 * end-of-program calls in programEnds and sets the business-name property; TearDown undoes these
 * after the base fixture's own teardown. loadMain and login both stop the main window's Timer1
 * before handing it to the test.
 */
#pragma once
// Main-window tests: a fresh main window as the login builds it, and a
// login that goes through the real login window.
#include "core/loginform.h"
#include "core/loginsequence.h"
#include "core/settings.h"
#include "fixture.h"
#include "items/addeditinv.h"
#include "mainwindow/MDIForm1.h"
#include "platform/shell/shell.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <QTimer>

class MainWindowFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        loginform::regionalLocale = QLocale(QLocale::English, QLocale::UnitedStates);
        core::setEndProgramHook([this] { ++programEnds; });
        core::setDBProperty("Set Nama Usaha", "1");
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        core::setEndProgramHook(nullptr);
        loginform::regionalLocale.reset();
        qApp->setStyleSheet(QString());
    }

    // A main window loaded afresh (its start-up runs), not shown.
    MDIForm1 *loadMain()
    {
        ui::unload("MDIForm1");
        auto *main = ui::form<MDIForm1>("MDIForm1");
        main->Timer1->stop();
        return main;
    }
    MDIForm1 *login(const QString &user = "admin", const QString &password = "admin")
    {
        auto *f = ui::loadedForm<loginform>("loginform");
        // The login window is reused when it is already loaded; a new one has both its timers
        // stopped first.
        if (!f) {
            f = dynamic_cast<loginform *>(ui::openWindow("loginform"));
            f->Timer1->stop();
            f->Timer2->stop();
        }
        f->username->setText(user);
        f->password->setText(password);
        f->loginbtn->click();
        auto *main = ui::loadedForm<MDIForm1>("MDIForm1");
        if (main) main->Timer1->stop();
        // Null unless the click left a loaded main window that is visible.
        return main && main->isVisible() ? main : nullptr;
    }

    int programEnds = 0;
};
