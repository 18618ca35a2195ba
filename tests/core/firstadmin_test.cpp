#include "core/firstadmindialog.h"
#include "core/passwords.h"
#include "core/startup.h"
#include "fixture.h"
#include "platform/db/database.h"

namespace {

class FirstAdminTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        db::execute("update employee set userpassword = '' where id = 1");
        builtInName = db::scalar("select username from employee where id = 1").toString();
    }
    QString builtInName;
};

void fill(core::FirstAdminDialog &d, const QString &user, const QString &pass, const QString &again)
{
    d.usernameBox->setText(user);
    d.passwordBox->setText(pass);
    d.repeatBox->setText(again);
}

TEST_F(FirstAdminTest, RefusesInOrderThenStoresOnlyTheHash)
{
    const struct { QString user, pass, again, message; } refusals[] = {
        {"  ", "s3cret", "s3cret", "Username tidak boleh kosong"},
        {"", "", "", "Username tidak boleh kosong"},
        {"boss", "", "s3cret", "Password tidak boleh kosong"},
        {"boss", "", "", "Password tidak boleh kosong"},
        {"boss", "s3cret", "s3cret ", "Password tidak sama"},
        {"boss", "s3cret", "S3cret", "Password tidak sama"},
    };
    core::FirstAdminScript script([&](core::FirstAdminDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Administrator Pertama");
        EXPECT_EQ(d.passwordBox->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d.repeatBox->echoMode(), QLineEdit::Password);
        for (const auto &c : refusals) {
            fill(d, c.user, c.pass, c.again);
            d.okbtn->click();
            EXPECT_EQ(messages->last(), c.message) << (c.user + "/" + c.pass + "/" + c.again).toStdString();
            EXPECT_TRUE(d.isVisible()) << "stays open for a correction";
            EXPECT_TRUE(core::builtInNeedsPassword());
        }
        fill(d, " boss ", " s3cret", " s3cret");
        d.okbtn->click();
    });
    EXPECT_TRUE(core::setUpBuiltInUser());
    EXPECT_EQ(script.runs, 1);
    EXPECT_EQ(messages->messages.size(), int(std::size(refusals)));

    const QString stored = db::scalar("select userpassword from employee where id = 1").toString();
    EXPECT_FALSE(stored.contains("s3cret"));
    EXPECT_TRUE(core::verifyPassword(" s3cret", stored));  // blanks of a password count
    EXPECT_FALSE(core::verifyPassword("s3cret", stored));
    EXPECT_EQ(db::scalar("select username from employee where id = 1").toString(), "boss");
    EXPECT_EQ(core::findEmployeeByLogin("BOSS", " s3cret"), 1);
    EXPECT_FALSE(core::builtInNeedsPassword());

    // Once a password is stored the dialog never shows again.
    EXPECT_TRUE(core::setUpBuiltInUser());
    EXPECT_EQ(script.runs, 1);
}

TEST_F(FirstAdminTest, CancelEndsTheStartAndStoresNothing)
{
    const std::function<void(core::FirstAdminDialog &)> ways[] = {
        [](core::FirstAdminDialog &d) {
            fill(d, "boss", "s3cret", "s3cret");
            d.cancelbtn->click();
        },
        [](core::FirstAdminDialog &d) { d.reject(); },  // Escape and the close box
        [](core::FirstAdminDialog &d) {
            fill(d, "boss", "s3cret", "other");
            d.okbtn->click();
            d.cancelbtn->click();
        },
    };
    for (const auto &way : ways) {
        core::FirstAdminScript script(way);
        EXPECT_FALSE(core::setUpBuiltInUser());
        EXPECT_TRUE(core::builtInNeedsPassword());
        EXPECT_EQ(db::scalar("select username from employee where id = 1").toString(), builtInName);
    }
}

}  // namespace
