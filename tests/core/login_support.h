#pragma once
// Drives the login window as a user would.
#include "mainwindow/loginform.h"
#include "mainwindow/loginsequence.h"
#include "core/session.h"
#include "fixture.h"
#include "mainwindow/MDIForm1.h"
#include "platform/ui/registry.h"

#include "platform/shell/shell.h"

#include <QApplication>
#include <QTimer>

class LoginFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        loginform::regionalLocale = QLocale(QLocale::English, QLocale::UnitedStates);
        core::setEndProgramHook([this] { ++programEnds; });
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        core::setEndProgramHook(nullptr);
        loginform::regionalLocale.reset();
        qApp->setStyleSheet(QString());
    }

    loginform *openLogin()
    {
        auto *f = dynamic_cast<loginform *>(ui::openWindow("loginform"));
        f->Timer1->stop();
        f->Timer2->stop();
        return f;
    }
    // Types and clicks "Login"; returns the main window when one is shown.
    MDIForm1 *login(const QString &user, const QString &password)
    {
        loginform *f = ui::loadedForm<loginform>("loginform");
        if (!f) f = openLogin();
        f->username->setText(user);
        f->password->setText(password);
        f->loginbtn->click();
        auto *main = ui::loadedForm<MDIForm1>("MDIForm1");
        return main && main->isVisible() ? main : nullptr;
    }

    int programEnds = 0;
};
