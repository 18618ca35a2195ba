#include "core/moneytext.h"
#include "core/session.h"
#include "login_support.h"
#include "platform/db/database.h"

#include <QMdiSubWindow>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>

namespace {

class LoginWindowTest : public LoginFixture {};

TEST_F(LoginWindowTest, RefusalsKeepTheUserNameAndEmptyThePassword)
{
    testsupport::addEmployee("KASIR", "kasir", "Rahasia 1");
    const struct { QString user, password; } cases[] = {
        {"admin", "ADMIN"},        // letter case of the password counts
        {"admin", "admin "},       // so do blanks
        {"admin", " admin"},
        {"admin", ""},
        {"kasir", "rahasia 1"},
        {"nobody", "admin"},
        {"o'neil", "x' or '1'='1"},  // quotes are plain text
        {"", ""},
    };
    loginform *f = openLogin();
    for (const auto &c : cases) {
        messages->clear();
        EXPECT_EQ(login(c.user, c.password), nullptr) << c.user.toStdString() << "/" << c.password.toStdString();
        EXPECT_EQ(messages->texts(), QStringList{"Salah Username/Password"});
        EXPECT_EQ(f->username->text(), c.user);
        EXPECT_EQ(f->password->text(), "");
        EXPECT_FALSE(f->isHidden());
    }
    EXPECT_EQ(ui::loaded("MDIForm1"), nullptr);
    EXPECT_EQ(db::scalar("select count(*) from login").toInt(), 0);
}

TEST_F(LoginWindowTest, FormerEmployeeIsToldSoAndNothingOfTheLoginRuns)
{
    const int id = testsupport::addEmployee("LAMA", "lama", "Rahasia", {"managetransaksi", "managesetting"});
    db::execute("update employee set aktif = 0 where id = ?", {id});
    loginform *f = openLogin();
    const auto attempt = [&](const QString &password) {
        messages->clear();
        f->username->clear();
        f->password->clear();
        testsupport::typeText(f->username, "LAMA");
        testsupport::typeText(f->password, password);
        testsupport::pressKey(f->password, Qt::Key_Return);
        return messages->texts();
    };
    // A wrong password is refused as for anyone: nothing tells the name apart.
    EXPECT_EQ(attempt("rahasia"), QStringList{"Salah Username/Password"});
    EXPECT_EQ(attempt("Rahasia"), QStringList{"User tidak aktif"});
    EXPECT_EQ(f->username->text(), "LAMA");
    EXPECT_EQ(f->password->text(), "");
    EXPECT_FALSE(f->isHidden());
    EXPECT_EQ(ui::loaded("MDIForm1"), nullptr);
    EXPECT_EQ(ui::loaded("pointsale"), nullptr);
    EXPECT_EQ(db::scalar("select count(*) from login").toInt(), 0);
    EXPECT_EQ(core::loginid(), "0");

    // Taken on again, the same employee logs in.
    db::execute("update employee set aktif = -1 where id = ?", {id});
    EXPECT_FALSE(attempt("Rahasia").contains("User tidak aktif"));
    ASSERT_NE(ui::loaded("MDIForm1"), nullptr);
    EXPECT_EQ(core::loginid(), QString::number(id));
}

TEST_F(LoginWindowTest, SuccessfulLoginBuildsTheMainWindowForTheUser)
{
    const int id = testsupport::addEmployee("Siti O'Neil", "o'neil", "Pass Word", {"managesetting"});
    db::execute("update masteroutlet set mastername = 'Toko A' where defaultaktif = -1");
    loginform *f = openLogin();
    MDIForm1 *main = login("O'NEIL", "Pass Word");  // user name in other letter case
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(messages->texts(), QStringList{"Atur Dahulu Nama Usaha"});
    // The frame adds the maximised child's caption ("... - [Master Outlet / Agen]") while one is open.
    const QString caption = "Toko A -- NORV POS Main Menu - Login : Siti O'Neil";
    EXPECT_TRUE(main->windowTitle() == caption || main->windowTitle().startsWith(caption + " - ["))
        << main->windowTitle().toStdString();
    if (ui::isBuilt("masteroutlet")) EXPECT_NE(ui::loaded("masteroutlet"), nullptr);
    EXPECT_EQ(main->writername->text(), "Siti O'Neil");
    EXPECT_EQ(main->loginid->text(), QString::number(id));
    EXPECT_EQ(main->logintableid->text(), "2");
    EXPECT_TRUE(main->logintableid->isHidden());
    EXPECT_EQ(core::writername(), "Siti O'Neil");
    EXPECT_EQ(core::loginid(), QString::number(id));
    EXPECT_EQ(core::logintableid(), "2");
    EXPECT_EQ(main->panel(6)->text(), "(2 ) Login : Siti O'Neil");
    EXPECT_TRUE(main->isMaximized());
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(f->password->text(), "");  // nothing left for the next person at this screen
    EXPECT_EQ(f->username->text(), "O'NEIL");
    const auto rows = db::rows("select loginid, computername from login");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("loginid").toInt(), 2);
    EXPECT_EQ(rows[0].value("computername").toString(), "TESTPC");
}

TEST_F(LoginWindowTest, SharedUserNameStandsForTheFirstEmployeeWithIt)
{
    const int first = testsupport::addEmployee("KASIR PAGI", "kasir", "pagi");
    testsupport::addEmployee("KASIR SORE", "Kasir", "sore");
    EXPECT_EQ(login("kasir", "sore"), nullptr);
    EXPECT_EQ(messages->texts(), QStringList{"Salah Username/Password"});
    MDIForm1 *main = login("KASIR", "pagi");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->loginid->text(), QString::number(first));
    EXPECT_EQ(main->writername->text(), "KASIR PAGI");
}

TEST_F(LoginWindowTest, OpensCentredReadyForTheUserNameWithItsTextsWhole)
{
    loginform *f = openLogin();
    const QPoint centre = f->screen()->availableGeometry().center();
    EXPECT_LE((f->geometry().center() - centre).manhattanLength(), 4);
    EXPECT_EQ(f->focusWidget(), f->username);
    EXPECT_EQ(f->size(), QSize(400, 210));
    EXPECT_EQ(f->setdtbasebtn->geometry().topLeft(), QPoint(360, 192));

    // Masked with "*", also under a theme's style sheet and after focus moves.
    f->password->setText("abc");
    EXPECT_EQ(f->password->displayText(), "***");
    qApp->setStyleSheet("QLineEdit { color: #202020; }");
    f->password->setFocus();
    f->username->setFocus();
    EXPECT_EQ(f->password->displayText(), "***");

    // Nothing cut off: each text fits its control, each control its window
    // (the logo below the frame and the scrolling caption move by design).
    for (QLabel *w : {f->Label1, f->Label2, f->tgl, f->Label3}) {
        EXPECT_LE(w->sizeHint().width(), w->width()) << w->objectName().toStdString();
        EXPECT_LE(w->sizeHint().height(), w->height()) << w->objectName().toStdString();
    }
    for (QPushButton *b : {f->loginbtn, f->Command1, f->setdtbasebtn}) {
        const QFontMetrics fm = b->fontMetrics();
        EXPECT_LE(fm.horizontalAdvance(b->text()) + 4, b->width()) << b->objectName().toStdString();
        EXPECT_LE(fm.height() + 2, b->height()) << b->objectName().toStdString();
    }
    for (QWidget *w : f->findChildren<QWidget *>()) {
        if (w == f->Image2 || w == f->Label3 || !w->parentWidget()) continue;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

TEST_F(LoginWindowTest, WorkstationGetsTheLowestFreeSlotAfterItsOldRowsGo)
{
    db::execute("insert into login (loginid, computername) values (2, 'KASIR1'), (3, 'TESTPC'), (5, 'KASIR2')");
    shell::setComputerName("  TESTPC ");
    MDIForm1 *main = login("admin", "admin");
    ASSERT_NE(main, nullptr);
    // Its own old slot 3 was cleared first, so 3 is the lowest free one again.
    EXPECT_EQ(main->logintableid->text(), "3");
    EXPECT_EQ(main->panel(6)->text(), "(3 ) Login : ADMINISTRATOR");
    EXPECT_EQ(db::scalar("select count(*) from login where computername = 'TESTPC' and loginid = 3").toInt(), 1);
    EXPECT_EQ(db::scalar("select count(*) from login").toInt(), 3);
}

TEST_F(LoginWindowTest, EnterInThePasswordBoxLogsInEnterInTheUserNameDoesNot)
{
    loginform *f = openLogin();
    f->username->setText("admin");
    f->password->setText("admin");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f->username, &enter);
    EXPECT_EQ(ui::loaded("MDIForm1"), nullptr);
    QApplication::sendEvent(f->password, &enter);
    ASSERT_NE(ui::loaded("MDIForm1"), nullptr);
    EXPECT_TRUE(ui::loaded("MDIForm1")->isVisible());
}

TEST_F(LoginWindowTest, LogOffAndLoginAsAnotherUserLeavesNothingBehind)
{
    testsupport::addEmployee("BUDI", "budi", "b", {"managetransaksi"});
    MDIForm1 *first = login("admin", "admin");
    ASSERT_NE(first, nullptr);
    ui::openWindow("clearloginfrm");
    ASSERT_NE(ui::loaded("clearloginfrm"), nullptr);

    first->logoffbtn->click();
    loginform *f = ui::loadedForm<loginform>("loginform");
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->username->text(), "");
    EXPECT_EQ(f->password->text(), "");
    EXPECT_TRUE(f->tgl->text().startsWith("Tanggal : "));
    EXPECT_EQ(db::scalar("select count(*) from login").toInt(), 1);

    MDIForm1 *second = login("budi", "b");
    ASSERT_NE(second, nullptr);
    testsupport::processEvents();
    EXPECT_EQ(ui::loaded("clearloginfrm"), nullptr);
    // BUDI sells: the point of sale opens for him, and it is the only child window.
    EXPECT_EQ(second->windowTitle(), "NAMA USAHA -- NORV POS Main Menu - Login : BUDI - [Buat Penjualan Inventory]");
    EXPECT_EQ(second->writername->text(), "BUDI");
    EXPECT_EQ(core::writername(), "BUDI");
    EXPECT_TRUE(second->controlEnabled("invoicebtn"));
    EXPECT_FALSE(second->controlEnabled("setshort"));
    ASSERT_EQ(second->mdiArea->subWindowList().size(), 1);
    EXPECT_EQ(second->mdiArea->subWindowList().first()->widget(), ui::loaded("pointsale"));
    EXPECT_EQ(second->logintableid->text(), "2");
}

TEST_F(LoginWindowTest, RegionalCheckWarnsOnceWhenWeekdaysAreIndonesian)
{
    loginform::regionalLocale = QLocale(QLocale::Indonesian, QLocale::Indonesia);
    loginform *f = openLogin();
    EXPECT_EQ(messages->texts(),
              (QStringList{"Kemungkinan Format Regional Setting Anda bukan English(United States)\n"
                           "Ubah terlebih dahulu di Control Panel->Regional and Language Options->ubah negaranya ke "
                           "English(United States)",
                           "Tidak bisa dilanjutkan"}));
    // The window stays usable.
    messages->clear();
    f->Form_Activate();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_NE(login("admin", "admin"), nullptr);
}

TEST_F(LoginWindowTest, RegionalCheckIsSilentInEnglish)
{
    openLogin();
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(LoginWindowTest, ActivateWritesTheDateAndShowsTheLoginLogo)
{
    loginform *f = openLogin();
    EXPECT_EQ(f->tgl->text(), "Tanggal : " + core::ddMmmYyyy(QDate::currentDate()));
    const qint64 defaultLogo = f->Image2->pixmap().cacheKey();

    // Switched on with a missing file: the default logo stays, no message.
    db::execute("update masteroutlet set flaglogologinform = -1, pathlogologinform = ? where defaultaktif = -1",
                {program->folder() + "/missing.png"});
    f->Form_Activate();
    EXPECT_EQ(f->Image2->pixmap().cacheKey(), defaultLogo);
    EXPECT_TRUE(messages->texts().isEmpty());

    QImage logo(20, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString path = program->folder() + "/logo.png";
    ASSERT_TRUE(logo.save(path));
    db::execute("update masteroutlet set pathlogologinform = ? where defaultaktif = -1", {path});
    f->Form_Activate();
    EXPECT_NE(f->Image2->pixmap().cacheKey(), defaultLogo);
    EXPECT_EQ(f->Image2->size(), QSize(103, 103));
    EXPECT_EQ(f->Image3->size(), QSize(103, 103));
    EXPECT_EQ(f->Image3->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(LoginWindowTest, CaptionScrollsLeftAndWrapsAtMinus1750)
{
    loginform *f = openLogin();
    EXPECT_EQ(f->label3Left(), 3600);
    for (int i = 0; i < 106; ++i) f->Timer1_Timer();
    EXPECT_EQ(f->label3Left(), -1700);
    f->Timer1_Timer();
    EXPECT_EQ(f->label3Left(), 5000);
    for (int i = 0; i < 134; ++i) f->Timer1_Timer();
    EXPECT_EQ(f->label3Left(), -1700);
    f->Timer1_Timer();
    EXPECT_EQ(f->label3Left(), 5000);
    EXPECT_EQ(f->Label3->x(), 5000 / 15);
}

TEST_F(LoginWindowTest, LogoSlidesUpAndIsSwappedForItsRestingCopy)
{
    loginform *f = openLogin();
    EXPECT_EQ(f->image2Top(), 2880);
    for (int i = 0; i < 119; ++i) f->Timer2_Timer();
    EXPECT_EQ(f->image2Top(), 500);
    EXPECT_FALSE(f->Image2->isHidden());
    EXPECT_TRUE(f->Image3->isHidden());
    f->Timer2_Timer();
    EXPECT_EQ(f->image2Top(), 2400);
    EXPECT_TRUE(f->Image2->isHidden());
    EXPECT_FALSE(f->Image3->isHidden());
    // Hidden, it keeps rising and is put back every 96 ticks.
    for (int i = 0; i < 96; ++i) f->Timer2_Timer();
    EXPECT_EQ(f->image2Top(), 2400);
    for (int i = 0; i < 10; ++i) f->Timer2_Timer();
    // The next activation slides it up again from where it is.
    f->Form_Activate();
    f->Timer2->stop();
    EXPECT_FALSE(f->Image2->isHidden());
    EXPECT_TRUE(f->Image3->isHidden());
    EXPECT_EQ(f->image2Top(), 2200);
    EXPECT_EQ(f->Image2->y(), 2200 / 15);
}

TEST_F(LoginWindowTest, DbButtonOpensTheDataLinkFile)
{
    QStringList opened;
    shell::setOpenHook([&opened](const QString &path) {
        opened << path;
        return true;
    });
    openLogin()->setdtbasebtn->click();
    EXPECT_EQ(opened, QStringList{db::programPath("conString.udl")});
}

TEST_F(LoginWindowTest, DbButtonSaysWhereTheDataLinkFileIsWhenTheDesktopCannotOpenIt)
{
    QStringList opened;
    shell::setOpenHook([&opened](const QString &path) {
        opened << path;
        return false;
    });
    QTest::mouseClick(openLogin()->setdtbasebtn, Qt::LeftButton);
    const QString file = db::programPath("conString.udl");
    EXPECT_EQ(opened, QStringList{file});
    EXPECT_EQ(messages->texts(),
              QStringList{"File koneksi database tidak bisa dibuka otomatis\nFile : " + QDir::toNativeSeparators(file) +
                          "\nBaris terakhir file ini adalah connection string database; ubah dengan editor teks"});
}

TEST_F(LoginWindowTest, KeluarAndClosingTheWindowEndTheProgram)
{
    loginform *f = openLogin();
    f->Command1->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(db::scalar("select count(*) from login").toInt(), 0);
    f->close();
    EXPECT_EQ(programEnds, 2);
    EXPECT_EQ(ui::loaded("loginform"), nullptr);
}

TEST_F(LoginWindowTest, ActiveThemeStyleSheetIsLaidOverTheProgram)
{
    const struct { QString row; QString file; bool applied; } cases[] = {
        {"Bikini", "Bikini.qss", true},
        {"trek", "Trek.qss", true},            // names compare without case
        {"../conString", "", false},            // never a path
        {"Aurora", "", false},
    };
    for (const auto &c : cases) {
        qApp->setStyleSheet(QString());
        const QString sheet = "QWidget { color: #123456; } /* " + c.row + " */";
        if (!c.file.isEmpty()) {
            QFile f(program->folder() + "/" + c.file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(sheet.toUtf8());
        }
        db::execute("delete from themes");
        db::execute("insert into themes (themesname, status) values (?, -1)", {c.row});
        ui::unload("loginform");
        openLogin();
        EXPECT_EQ(qApp->styleSheet(), c.applied ? sheet : QString()) << c.row.toStdString();
    }
    // No active theme: the current look stays.
    db::execute("update themes set status = 0");
    qApp->setStyleSheet("QWidget { color: red; }");
    openLogin()->Form_Activate();
    EXPECT_EQ(qApp->styleSheet(), "QWidget { color: red; }");
}

}  // namespace
