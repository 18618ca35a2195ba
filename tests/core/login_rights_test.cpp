#include "core/settings.h"
#include "login_support.h"
#include "platform/db/database.h"

namespace {

class LoginRightsTest : public LoginFixture {
protected:
    QStringList allRights() const
    {
        QStringList out;
        for (const core::LoginRight &r : core::loginRights()) out << QString::fromLatin1(r.column);
        return out;
    }
    QStringList allControls() const
    {
        QStringList out;
        for (const core::LoginRight &r : core::loginRights()) out << r.controls;
        return out;
    }
};

TEST_F(LoginRightsTest, EachMissingRightDisablesExactlyItsControls)
{
    core::setDBProperty("Set Nama Usaha", "1");
    int n = 0;
    for (const core::LoginRight &missing : core::loginRights()) {
        QStringList rights = allRights();
        rights.removeAll(QString::fromLatin1(missing.column));
        const QString user = QStringLiteral("user%1").arg(++n);
        testsupport::addEmployee(user, user, "pw", rights);
        MDIForm1 *main = login(user, "pw");
        ASSERT_NE(main, nullptr) << missing.column;
        for (const QString &control : allControls())
            EXPECT_EQ(main->controlEnabled(control), !missing.controls.contains(control))
                << missing.column << " " << control.toStdString();
        EXPECT_TRUE(main->controlEnabled("logoffbtn"));
        main->logoffbtn->click();
    }
}

TEST_F(LoginRightsTest, NoRightsDisablesEverythingButLogOff)
{
    core::setDBProperty("Set Nama Usaha", "1");
    testsupport::addEmployee("TAMU", "tamu", "pw");
    MDIForm1 *main = login("tamu", "pw");
    ASSERT_NE(main, nullptr);
    for (const QString &control : allControls()) EXPECT_FALSE(main->controlEnabled(control)) << control.toStdString();
    EXPECT_TRUE(main->controlEnabled("logoffbtn"));
    EXPECT_FALSE(main->menu("poshort")->menuAction()->isEnabled());
    EXPECT_TRUE(main->menuVisible("Financeshort"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(LoginRightsTest, FinanceAndAkuntingFollowTheSetting)
{
    core::setDBProperty("Set Nama Usaha", "1");
    testsupport::addEmployee("TAMU", "tamu", "pw");
    const struct { QString setting; bool visible; } cases[] = {
        {"1", true}, {"0", false}, {"2", false}, {"", false}, {"abc", false}, {" 1 ", true},
    };
    for (const auto &c : cases) {
        core::setDBProperty("Setting", c.setting);
        for (const QString user : {"admin", "tamu"}) {
            MDIForm1 *main = login(user, user == QLatin1String("admin") ? "admin" : "pw");
            ASSERT_NE(main, nullptr);
            for (const char *menu : {"Financeshort", "accountingshort"}) {
                EXPECT_EQ(main->menuVisible(menu), c.visible) << c.setting.toStdString() << " " << menu;
                EXPECT_EQ(main->controlEnabled(menu), user == QLatin1String("admin")) << menu;
            }
            main->logoffbtn->click();
        }
    }
}

TEST_F(LoginRightsTest, BusinessNamePromptOpensTheOutletWindowOnlyForSettingsUsers)
{
    testsupport::addEmployee("TAMU", "tamu", "pw");
    const bool outletWindowBuilt = ui::isBuilt("masteroutlet");

    ASSERT_NE(login("tamu", "pw"), nullptr);
    EXPECT_EQ(messages->texts(), QStringList{"Atur Dahulu Nama Usaha"});
    EXPECT_EQ(ui::loaded("masteroutlet"), nullptr);

    ui::loadedForm<MDIForm1>("MDIForm1")->logoffbtn->click();
    messages->clear();
    ASSERT_NE(login("admin", "admin"), nullptr);
    EXPECT_EQ(messages->texts().value(0), "Atur Dahulu Nama Usaha");
    EXPECT_EQ(ui::loaded("masteroutlet") != nullptr, outletWindowBuilt);

    // Once named, no more prompt.
    core::setDBProperty("Set Nama Usaha", "1");
    ui::loadedForm<MDIForm1>("MDIForm1")->logoffbtn->click();
    messages->clear();
    ASSERT_NE(login("admin", "admin"), nullptr);
    EXPECT_TRUE(messages->texts().isEmpty());
}

}  // namespace
