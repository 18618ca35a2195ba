// Saving and deleting outlets: the checks in their order, the active mark,
// the log, and all-or-nothing writes.
#include "core/identity.h"
#include "core/settings.h"
#include "outlet_support.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Shown after a saved outlet holds the active mark, as a sign that the user has to log in again.
const QString kReloginMessage =
    "Outlet Telah dirubah\nJika merubah Outlet yang menjadi aktif maka harus login ulang";
// Shown when a save or delete would leave no active outlet and one is marked instead.
const QString kRepairMessage =
    "Salah Satu Outlet Harus Ada yang AKTIF\nSistem akan membuat Salah Satu Outlet menjadi Aktif";

// Each case breaks a check while passing every earlier one, and must get that check's message
// only. The order is name, then symbol, then the three picture options (invoice, then login, then
// wallpaper), then a taken name, then a taken symbol. The first case fails them all and still gets
// only the name message.
TEST_F(OutletTest, SaveRefusesInOrderAndWritesNothing)
{
    const int b = addOutlet("Cabang B", "CB");
    addOutlet("Toko Kué", "TK");
    struct Case {
        const char *label;
        int editing;  // 0: a new outlet
        QString name, symbol;
        bool useLogo, useLogin, useWallpaper;
        QString message;
    };
    // " nama usaha " matches the fixture outlet's name once trimmed and compared without letter
    // case. The accented case shows that this holds for É as well. " nv" collides with the symbol
    // already in use by another outlet.
    const Case cases[] = {
        {"empty name", 0, "", "", true, true, true, "Nama Jenis Outlet tidak boleh kosong"},
        {"blank name", 0, "   ", "XY", false, false, false, "Nama Jenis Outlet tidak boleh kosong"},
        {"empty symbol", 0, "Baru", "", true, false, false, "Symbol Nota tidak boleh kosong"},
        {"blank symbol", b, "Baru", "  ", false, false, false, "Symbol Nota tidak boleh kosong"},
        {"logo", 0, "Baru", "XY", true, true, true, "Jika Pakai Gambar / LOGO untuk Invoice, maka pilih Gambar"},
        {"login logo", 0, "Baru", "XY", false, true, true,
         "Jika Pakai Gambar / LOGO untuk Form Login dan Form Transaksi, maka pilih Gambar"},
        {"wallpaper", b, "Baru", "XY", false, false, true,
         "Jika Pakai Gambar / Foto untuk Background/Wallpaper, maka pilih Gambar"},
        {"name taken, new", 0, " nama usaha ", "XY", false, false, false,
         "Outlet sudah ada, masukan Jenis Outlet yang lain"},
        {"name taken, edit", b, "NAMA USAHA", "CB", false, false, false,
         "Outlet sudah ada, masukan Jenis Outlet yang lain"},
        {"name taken, accented letter in another case", 0, "TOKO KUÉ", "XY", false, false, false,
         "Outlet sudah ada, masukan Jenis Outlet yang lain"},
        {"symbol taken, new", 0, "Baru", " nv", false, false, false, "Symbol Nota sudah dipakai Outlet lain"},
        {"symbol taken, edit", b, "Cabang B", "NV", false, false, false, "Symbol Nota sudah dipakai Outlet lain"},
    };
    // A full snapshot of the outlet rows, compared column by column after all refused saves.
    const auto before = db::rows("select * from masteroutlet order by id");
    masteroutlet *w = open();
    for (const Case &c : cases) {
        messages->clear();
        w->saveid->setText("0");
        w->saveid->setText(QString::number(c.editing));
        w->mastername->setText(c.name);
        w->symbol->setText(c.symbol);
        // The active box is ticked in every case, so a refusal must also leave the active mark
        // where it was.
        w->Check1->setChecked(true);
        (c.useLogo ? w->Option2 : w->Option1)->setChecked(true);
        (c.useLogin ? w->Option4 : w->Option3)->setChecked(true);
        (c.useWallpaper ? w->Option6 : w->Option5)->setChecked(true);
        w->addbtn->click();
        EXPECT_EQ(messages->texts(), QStringList{c.message}) << c.label;
        // A refused save leaves the same window open.
        EXPECT_EQ(current(), w) << c.label;
    }
    const auto after = db::rows("select * from masteroutlet order by id");
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        for (int c = 0; c < after[i].count(); ++c) EXPECT_EQ(after[i].value(c), before[i].value(c));
    EXPECT_TRUE(logNotes().isEmpty());
    // "Set Nama Usaha" stays "0" because no save got through.
    EXPECT_EQ(core::getDBProperty("Set Nama Usaha"), "0");
}

TEST_F(OutletTest, NewOutletIsStoredTrimmedInactiveAndLogged)
{
    masteroutlet *w = open();
    w->newbtn->click();
    w = current();
    w->ComboJenis2->setCurrentIndex(0);  // every kind listed; the save brings the list back to the outlets
    w->ComboJenis2_Click();
    w->mastername->setText("  Cabang Baru  ");
    w->symbol->setText(" cb ");
    w->caddress->setText(" Jl. Dua ");
    w->cphone->setText(" 0812 ");
    w->custinfo->setText(" info ");
    w->cslogan->setText(" slogan ");
    w->Check1->setChecked(true);  // a new outlet never takes the mark
    w->Option2->setChecked(true);
    w->pictureloc->setText("/gambar/logo.jpg");
    w->Option3->setChecked(true);
    w->pictureloc2->setText("/gambar/lain.jpg");  // not in use: not stored
    w->Opt2->setChecked(true);
    w->addbtn->click();

    EXPECT_EQ(messages->texts(), QStringList{"Outlet telah disimpan"});
    const QVariant id = db::scalar("select id from masteroutlet where symbol = 'cb'");
    ASSERT_TRUE(id.isValid());
    const QSqlRecord r = outlet(id.toInt());
    // The name, address and phone are stored trimmed, but customerinfo and companyslogan are
    // stored as typed. The unused login logo stores flag 0 and an empty path. Opt2 gives pilih1 0
    // and pilih2 -1.
    const struct { const char *column; QVariant value; } stored[] = {
        {"mastername", "Cabang Baru"}, {"companyaddress", "Jl. Dua"},     {"companyphone", "0812"},
        {"customerinfo", " info "},    {"companyslogan", " slogan "},    {"flaglogo", -1},
        {"pathlogo", "/gambar/logo.jpg"}, {"flaglogologinform", 0},      {"pathlogologinform", ""},
        {"flaglogowallpaper", 0},      {"jenis", "OUTLET"},              {"agenprosen", 0},
        {"pilih1", 0},                 {"pilih2", -1},                   {"defaultaktif", 0},
    };
    for (const auto &s : stored) EXPECT_EQ(r.value(s.column).toString(), s.value.toString()) << s.column;
    // The fixture's outlet keeps its active mark even though the box was ticked.
    EXPECT_EQ(activeMark(kFirst), -1);
    EXPECT_EQ(core::getDBProperty("Set Nama Usaha"), "0");
    // The log names the outlet as typed (the log itself trims the note's ends).
    EXPECT_EQ(logNotes(), QStringList{"Simpan Data Baru Outlet =   Cabang Baru"});

    // After a save the window stays, clears the name and symbol and sets saveid back to 0, so a
    // further click starts a new outlet.
    EXPECT_EQ(current(), w);
    EXPECT_EQ(w->ComboJenis2->currentText(), "OUTLET");
    EXPECT_EQ(gridColumn(w, 1), (QStringList{"Cabang Baru", "NAMA USAHA"}));
    EXPECT_EQ(w->mastername->text(), "");
    EXPECT_EQ(w->symbol->text(), "");
    EXPECT_EQ(w->contohnomorinvoice1->text(), "AB15020300012");
    EXPECT_EQ(w->caddress->text(), " Jl. Dua ");
    EXPECT_EQ(w->saveid->text(), "0");
}

// Unticking the only outlet cannot take its mark away; the save keeps it active and shows no
// repair message.
TEST_F(OutletTest, EditingTheOnlyOutletKeepsItActiveAndReopensTheWindow)
{
    masteroutlet *w = open();
    w->Check1->setChecked(false);
    w->mastername->setText("  Toko Maju ");
    w->symbol->setText("TM");
    w->addbtn->click();
    // Pending events are processed so that the reopened window exists before current() is asked
    // for it.
    testsupport::processEvents();

    EXPECT_EQ(messages->texts(), QStringList{"Data Sudah dirubah"});
    EXPECT_EQ(activeMark(kFirst), -1);
    EXPECT_EQ(outlet(kFirst).value("mastername").toString(), "Toko Maju");
    // "Set Nama Usaha" turns to "1" once the active outlet has been saved.
    EXPECT_EQ(core::getDBProperty("Set Nama Usaha"), "1");
    EXPECT_EQ(logNotes(), QStringList{"Rubah Data Outlet =   Toko Maju"});
    w = current();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->mastername->text(), "Toko Maju");
    EXPECT_TRUE(w->Check1->isChecked());
}

// Ticking the box on another outlet moves the single mark there, and the name readers follow it.
TEST_F(OutletTest, TheActiveMarkMovesWithTheBoxAndFallsBackToTheLowestId)
{
    const int b = addOutlet("Cabang B", "CB");
    masteroutlet *w = open();
    w->saveid->setText(QString::number(b));
    w->Check1->setChecked(true);
    w->addbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{kReloginMessage});
    EXPECT_EQ(activeMark(b), -1);
    EXPECT_EQ(activeMark(kFirst), 0);
    EXPECT_EQ(core::getNamaUsaha(), "Cabang B");

    // The active outlet saved unticked loses the mark; the lowest id takes it.
    messages->clear();
    w = open();
    w->saveid->setText(QString::number(b));
    EXPECT_TRUE(w->Check1->isChecked());
    w->Check1->setChecked(false);
    w->addbtn->click();
    // Unticking the active outlet leaves no mark, so the repair message comes first and the lowest
    // id, kFirst, is marked again. Exactly one row ends up marked.
    EXPECT_EQ(messages->texts(), (QStringList{kRepairMessage, "Data Sudah dirubah"}));
    EXPECT_EQ(activeMark(kFirst), -1);
    EXPECT_EQ(activeMark(b), 0);
    EXPECT_EQ(db::scalar("select count(*) from masteroutlet where defaultaktif <> 0").toInt(), 1);
}

TEST_F(OutletTest, AFailedSaveLeavesEveryRowAsItWas)
{
    const int b = addOutlet("Cabang B", "CB");
    // Updates of dbproperties are made to fail, so the save breaks after its outlet writes have
    // begun. Every one of them must be undone, along with the log line.
    testsupport::refuseUpdates("dbproperties", "setting terkunci");
    masteroutlet *w = open();
    w->saveid->setText(QString::number(b));
    w->mastername->setText("Cabang Ganti");
    w->Check1->setChecked(true);
    w->addbtn->click();

    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().contains("setting terkunci"));
    EXPECT_EQ(activeMark(kFirst), -1);
    EXPECT_EQ(activeMark(b), 0);
    EXPECT_EQ(outlet(b).value("mastername").toString(), "Cabang B");
    EXPECT_TRUE(logNotes().isEmpty());
    // The window stays usable.
    EXPECT_EQ(current(), w);
    w->mastername->setText("");
    w->addbtn->click();
    // A later save still runs the checks from the start, so the window is still usable.
    EXPECT_EQ(messages->last(), "Nama Jenis Outlet tidak boleh kosong");
}

TEST_F(OutletTest, DeleteRefusalsBeforeTheQuestion)
{
    masteroutlet *w = open();
    w->newbtn->click();
    w = current();
    w->deletebtn->click();
    // A new, unsaved outlet (saveid 0) has nothing to delete.
    EXPECT_EQ(messages->texts(), QStringList{"Pilih Data di tabel"});

    messages->clear();
    // Outlet 1 is the only outlet left, and the last one can never be deleted.
    w->saveid->setText("1");
    w->deletebtn->click();
    EXPECT_EQ(messages->texts(),
              QStringList{"Outlet tidak bisa dihapus semua, harus ada salah satu outlet yang aktif\nSilahkan dirubah"});

    // An outlet with invoices stays, and so do its invoices.
    const int b = addOutlet("Cabang B", "CB");
    db::execute("insert into sales (outletid, itemid) values (?, 1)", {b});
    messages->clear();
    w->saveid->setText(QString::number(b));
    w->deletebtn->click();
    EXPECT_EQ(messages->texts(),
              QStringList{"Outlet tidak bisa dihapus, masih ada transaksi penjualan di outlet ini"});
    // Each refusal is an Info message; none of them asks a question.
    for (const auto &m : messages->messages) EXPECT_EQ(m.kind, ui::Message::Info);
    EXPECT_FALSE(outlet(b).isEmpty());
    EXPECT_EQ(count("sales"), 1);
}

TEST_F(OutletTest, DeletingTheActiveOutletMarksTheLowestRemainingAndIsLogged)
{
    const int b = addOutlet("Cabang B", "CB");
    const int c = addOutlet("Cabang C", "CC");
    masteroutlet *w = open();
    w->saveid->setText(QString::number(kFirst));

    // The first answer declines the question, so all three outlets stay.
    messages->answers = {false};
    w->deletebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Jika dihapus, maka semua transaksi yang berhubungan dengan outlet ini "
                                             "juga akan dihapus\nYakin Hapus?"});
    EXPECT_EQ(count("masteroutlet"), 3);

    messages->clear();
    w->deletebtn->click();
    testsupport::processEvents();
    // The first message is the question again, answered yes this time. Deleting the marked outlet
    // moves the mark to the lowest remaining id, b, not to c.
    EXPECT_EQ(messages->texts().mid(1), (QStringList{kRepairMessage, "Data Master Outlet telah DIHAPUS"}));
    EXPECT_TRUE(outlet(kFirst).isEmpty());
    EXPECT_EQ(activeMark(b), -1);
    EXPECT_EQ(activeMark(c), 0);
    EXPECT_EQ(logNotes(), QStringList{"Hapus Data Outlet = NAMA USAHA"});
    w = current();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gridColumn(w, 1), (QStringList{"Cabang B", "Cabang C"}));
    EXPECT_EQ(w->saveid->text(), "0");
}

// Needs the login window and the main window, built apart from this window.
TEST_F(OutletTest, AfterTheActiveOutletIsSavedTheNextLoginShowsItsName)
{
    // Skipped unless both windows are built into this test binary.
    if (!ui::isBuilt("loginform") || !ui::isBuilt("MDIForm1")) GTEST_SKIP() << "login and main window not built";
    // An ASSERT failing inside the lambda returns only from the lambda, so the test goes on and
    // fails at later checks.
    const auto logIn = [] {
        QWidget *login = ui::window("loginform");
        ASSERT_NE(login, nullptr);
        login->findChild<QLineEdit *>("username")->setText("admin");
        login->findChild<QLineEdit *>("password")->setText("admin");
        login->findChild<QPushButton *>("loginbtn")->click();
    };
    logIn();
    masteroutlet *w = open();
    w->mastername->setText("Toko Baru");
    w->Check1->setChecked(true);
    w->addbtn->click();
    // Saving the active outlet sends the user back to the login window and hides the main window
    // if it is loaded.
    EXPECT_TRUE(messages->texts().contains(kReloginMessage));
    EXPECT_TRUE(ui::loaded("loginform")->isVisible());
    if (QWidget *main = ui::loaded("MDIForm1")) EXPECT_FALSE(main->isVisible());

    logIn();
    QWidget *main = ui::loaded("MDIForm1");
    ASSERT_NE(main, nullptr);
    // After the next login the main window's title starts with the newly saved outlet name.
    EXPECT_TRUE(main->windowTitle().startsWith("Toko Baru -- ")) << main->windowTitle().toStdString();
}

}  // namespace
