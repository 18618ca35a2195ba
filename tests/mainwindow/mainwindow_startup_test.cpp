/*
 * Checks what the main window shows as it loads from the database and the program folder. That
 * covers the status bar from the default outlet row, the clock tick, and tool button pictures
 * chosen by the active theme's file prefix, with fallback to built-in icons. It also covers the
 * wallpaper, the item search list rebuilt at login, and teardown when the window closes. Each test
 * first writes files and table rows, then calls loadMain() or login() so the window reads them.
 * writePictures names files "<prefix><word>_rirorev.jpg" under themes, and activate leaves at most
 * one active themes row.
 */
#include "core/moneytext.h"
#include "items/itemstore.h"
#include "mainwindow_support.h"
#include "platform/db/database.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QRegularExpression>

namespace {

class MainWindowStartupTest : public MainWindowFixture {
protected:
    // Writes picture files for every button word of a prefix.
    void writePictures(const QString &prefix, const QStringList &words, const QColor &colour = Qt::green)
    {
        // One 40x20 solid image is saved once per word; the pictures differ only by file name.
        QDir(program->folder()).mkpath("themes");
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(colour);
        for (const QString &w : words)
            ASSERT_TRUE(image.save(program->folder() + "/themes/" + prefix + w + "_rirorev.jpg", "JPG"));
    }
    void activate(const QString &theme)
    {
        // All theme rows are removed, so an empty name leaves no active theme; status -1 marks the
        // active row.
        db::execute("delete from themes");
        if (!theme.isEmpty()) db::execute("insert into themes (themesname, status) values (?, -1)", {theme});
    }
    // words and buttons run in parallel: buttons[i] takes the picture named for words[i].
    const QStringList words = {"transaksi", "rekaptransaksi", "piutang", "historyar",
                               "inventory", "customer",       "pembelian", "keluar"};
    const QStringList buttons = {"invoicebtn",       "memobtn",         "receivepaymentbtn", "historyarbtn",
                                 "masterservicebtn", "maincustomerbtn", "mainemployeebtn",   "logoffbtn"};
};

TEST_F(MainWindowStartupTest, StatusBarShowsTheBusinessLineAndTheDay)
{
    db::execute("update masteroutlet set mastername = 'Toko A', companyaddress = 'Jl. Mawar 1', "
                "companycity = 'Bandung' where defaultaktif = -1");
    MDIForm1 *main = loadMain();
    // Panel 1 joins the outlet's name, address and city with " - ".
    EXPECT_EQ(main->panel(1)->text(), "Toko A - Jl. Mawar 1 - Bandung");
    // The day uses US month abbreviations in day-month-year order with a two-digit year.
    EXPECT_EQ(main->panel(2)->text(), core::usLocale().toString(QDate::currentDate(), "dd-MMM-yy"));
    EXPECT_EQ(main->panel(3)->text(), "");
    EXPECT_EQ(main->panel(4)->text(), "CAPS");
    EXPECT_EQ(main->panel(5)->text(), "NUM");
    EXPECT_EQ(main->panel(6)->text(), "");
    EXPECT_EQ(main->logintableid->text(), "2");
    EXPECT_EQ(main->loginid->text(), "0");
    EXPECT_EQ(main->writername->text(), "");
    EXPECT_EQ(main->windowTitle(), "MDIForm1");

    // An empty address and a null city both give empty parts while the separators stay.
    db::execute("update masteroutlet set companyaddress = '', companycity = null where defaultaktif = -1");
    EXPECT_EQ(loadMain()->panel(1)->text(), "Toko A -  - ");

    db::execute("update masteroutlet set defaultaktif = 0");
    // Without a default outlet row the panel shows the placeholder text "nama".
    EXPECT_EQ(loadMain()->panel(1)->text(), "nama");
}

TEST_F(MainWindowStartupTest, ClockTickWritesTheTime)
{
    MDIForm1 *main = loadMain();
    main->Timer1_Timer();
    // The tick writes a 24-hour time with seconds, "HH:mm:ss".
    EXPECT_TRUE(QRegularExpression("^([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d$").match(main->panel(3)->text()).hasMatch())
        << main->panel(3)->text().toStdString();
    EXPECT_EQ(main->Timer1->interval(), 1000);
}

TEST_F(MainWindowStartupTest, ToolButtonsTakeTheActiveThemesPictures)
{
    // Prefixes are listed per button; the exact "bikini" misses the "Bikini" files and "Aurora"
    // has none, and both fall back to the DZVistaOrange set.
    const struct { QString theme; QStringList prefixes; } cases[] = {
        {"DZVista Orange", QStringList(8, "DZVistaOrange")},
        {"Valentine", QStringList(8, "Pink")},
        {"Peony", {"Pennylane", "Pennylane", "PennyLane", "PennyLane", "PennyLane", "PennyLane", "PennyLane",
                   "PennyLane"}},
        {"Trek", QStringList(8, "Trek")},
        {"bikini", QStringList(8, "DZVistaOrange")},  // the name must match exactly
        {"Aurora", QStringList(8, "DZVistaOrange")},
    };
    for (const QString &prefix : {"DZVistaOrange", "Pink", "Trek", "Bikini"}) writePictures(prefix, words);
    // Peony's files use two spellings: "Pennylane" for the first two words and "PennyLane" for the
    // rest.
    writePictures("Pennylane", words.mid(0, 2));
    writePictures("PennyLane", words.mid(2));
    for (const auto &c : cases) {
        activate(c.theme);
        MDIForm1 *main = loadMain();
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(main->pictureFile(buttons[i]),
                      program->folder() + "/themes/" + c.prefixes[i] + words[i] + "_rirorev.jpg")
                << c.theme.toStdString() << " " << buttons[i].toStdString();
        }
    }
}

TEST_F(MainWindowStartupTest, MissingOrUnreadablePicturesLeaveTheBuiltInOnes)
{
    // Only transaksi and piutang get pictures, and piutang's is then overwritten with text, so it
    // cannot be read as an image.
    writePictures("Signs", {"transaksi", "piutang"});
    QFile broken(program->folder() + "/themes/Signspiutang_rirorev.jpg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    activate("Signs");
    MDIForm1 *main = loadMain();
    EXPECT_EQ(main->pictureFile("invoicebtn"), program->folder() + "/themes/Signstransaksi_rirorev.jpg");
    // An empty picture file means the button kept its built-in icon, which is still not null.
    EXPECT_EQ(main->pictureFile("receivepaymentbtn"), "");
    EXPECT_EQ(main->pictureFile("memobtn"), "");
    EXPECT_FALSE(main->toolButton("memobtn")->icon().isNull());

    // With no active theme no button takes a picture file.
    activate("");  // no active theme
    main = loadMain();
    for (const QString &b : buttons) {
        EXPECT_EQ(main->pictureFile(b), "") << b.toStdString();
        EXPECT_FALSE(main->toolButton(b)->icon().isNull());
    }
}

TEST_F(MainWindowStartupTest, WallpaperIsShownWhenSwitchedOnAndReadable)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = program->folder() + "/wall.png";
    ASSERT_TRUE(image.save(path));
    // The cases are switched on and readable, switched off, a missing file, and an empty path;
    // only the first shows the wallpaper.
    const struct { int flag; QString path; bool shown; } cases[] = {
        {-1, path, true}, {0, path, false}, {-1, program->folder() + "/missing.png", false}, {-1, "", false},
    };
    for (const auto &c : cases) {
        db::execute("update masteroutlet set flaglogowallpaper = ?, pathlogowallpaper = ? where defaultaktif = -1",
                    {c.flag, c.path});
        MDIForm1 *main = loadMain();
        // The area's wallpaper property holds the path only when shown, and its background texture
        // is null otherwise.
        EXPECT_EQ(main->mdiArea->property("wallpaper").toString(), c.shown ? c.path : QString()) << c.flag;
        EXPECT_EQ(main->mdiArea->background().texture().isNull(), !c.shown);
    }
    // A missing wallpaper file raises no message.
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(MainWindowStartupTest, LoginRebuildsTheItemSearchListOnlyWhenARowIsMissing)
{
    testsupport::loginAs(1);  // items are saved by a user who holds the right
    items::ItemValues goods;
    goods.itemname = "K1";
    goods.itemdesc = "Kopi";
    goods.category = "BARANG";
    goods.unit = "PCS";
    goods.qty = 24;
    // The goods item has a second unit, LUSIN with a factor of 12, beside PCS.
    goods.unitconversion = "LUSIN:12";
    items::insertItem(goods, "admin");
    items::ItemValues service = goods;
    service.itemname = "S1";
    service.category = "JASA";
    service.unitconversion.clear();
    items::insertItem(service, "admin");
    const auto history = [] { return db::scalar("select count(*) from historydatabasemaintenance").toInt(); };

    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(messages->texts().isEmpty());
    // At the first login nothing is missing from the search list, so no maintenance runs and no
    // history row is written.
    EXPECT_EQ(history(), 0);

    // Deleting the LUSIN row leaves the list one row short, which the next login notices.
    db::execute("delete from dummyfindform where unit = 'LUSIN'");
    main->logoffbtn->click();
    ASSERT_NE(login(), nullptr);
    EXPECT_EQ(messages->texts(),
              (QStringList{"Akan dilakukan Database Maintenance secara Otomatis\nTunggu Sebentar . . . .",
                           "Database Maintenance sudah dilakukan\nSilahan Launjutkan Aktivitas Anda"}));
    // The rebuild writes one history row and restores all three search rows.
    EXPECT_EQ(history(), 1);
    EXPECT_EQ(db::scalar("select count(*) from dummyfindform").toInt(), 3);
}

TEST_F(MainWindowStartupTest, ClosingTheMainWindowEndsTheProgram)
{
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    // An open child window must go down with the main window.
    ui::openWindow("clearloginfrm");
    main->close();
    // programEnds is counted by the fixture each time the program is asked to end.
    EXPECT_GE(programEnds, 1);
    EXPECT_EQ(ui::loaded("MDIForm1"), nullptr);
    EXPECT_EQ(ui::loaded("clearloginfrm"), nullptr);
    EXPECT_EQ(ui::loaded("loginform"), nullptr);
    // Nothing written on the way out.
    EXPECT_EQ(db::scalar("select count(*) from login").toInt(), 1);
    EXPECT_TRUE(messages->texts().isEmpty());
}

}  // namespace
