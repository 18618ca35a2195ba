#pragma once
// Main-window tests: a fresh main window as the login builds it, and a
// login that goes through the real login window.
#include "core/settings.h"
#include "core/login_support.h"
#include "items/addeditinv.h"

class MainWindowFixture : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        core::setDBProperty("Set Nama Usaha", "1");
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
        MDIForm1 *shown = LoginFixture::login(user, password);
        if (auto *main = ui::loadedForm<MDIForm1>("MDIForm1")) main->Timer1->stop();
        return shown;
    }
};
