/*
 * Exercises the sales-type master window and the store function behind it against a live database,
 * through the app fixture. Each test opens the window by name, drives its buttons and fields, and
 * checks three things: the messages captured by the fixture, the rows read back with types(), and
 * the Log table. The fixture starts each test with one type, UMUM, as the default, and the tests
 * build every other case on top of it.
 */
#include "fixture.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "pos/masterjenissales.h"
#include "pos/salestypes.h"

#include <QSqlRecord>

namespace {

class SalesTypesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
    }
    // Opens the window through the registry and returns the loaded form, so tests reach its
    // widgets directly.
    masterjenissales *open()
    {
        ui::openWindow("masterjenissales");
        return ui::loadedForm<masterjenissales>("masterjenissales");
    }
    // Picks the grid row of a name, as a click does.
    void pick(masterjenissales *w, const QString &name)
    {
        // Searches every grid row for an exact name match and clicks column 1 of the first match,
        // so the form loads that row's fields.
        for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
            if (ui::rowValue(w->DataGrid1, r, "namajenissales").toString() == name) {
                testsupport::clickCell(w->DataGrid1, r, 1);
                return;
            }
        FAIL() << "no row " << name.toStdString();
    }
    QStringList types()
    {
        QStringList out;
        // Reads types in id order and marks the default with a trailing "*". This lets one
        // comparison check both the names and which type is the default.
        for (const QSqlRecord &r : db::rows("select namajenissales, defaultaktif from masterjenissales order by id"))
            out << r.value(0).toString() + (r.value(1).toInt() != 0 ? "*" : "");
        return out;
    }
};

TEST_F(SalesTypesTest, AddsNamesAsTypedAndRefusesInOrder)
{
    masterjenissales *w = open();
    // Clicking Add with an empty name gives the first expected message. The second click tests
    // duplicates, because "umum" differs from UMUM only in letter case.
    w->addbtn->click();
    w->mastername->setText("umum");  // the same name in other letters
    w->addbtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Nama Jenis Penjualan tidak boleh kosong",
                                              "Nama Jenis Penjualan sudah ada, masukan yang lain"}));
    EXPECT_EQ(w->mastername->text(), "umum");

    messages->clear();
    // Leading and trailing spaces, quotes, % and _ must be stored exactly as typed. The log text
    // later shows two spaces after "=" because of the leading space.
    w->mastername->setText(" Grosir 'A' 50%_ ");
    w->addbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Jenis Penjualan telah disimpan"});
    EXPECT_EQ(types(), (QStringList{"UMUM*", " Grosir 'A' 50%_ "}));
    EXPECT_EQ(w->mastername->text(), "");
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 2);
    EXPECT_TRUE(db::scalar("select notes from Log order by id desc")
                    .toString()
                    .startsWith("Simpan Data Baru Master Jenis Penjualan =  Grosir"));
}

TEST_F(SalesTypesTest, RenameMovesTheDefaultAndTheInvoiceHeadersFollow)
{
    db::execute("insert into masterjenissales (namajenissales, defaultaktif) values ('Grosir', 0)");
    db::execute("insert into salesinfo (nofaktur, jenissales) values ('F1', 'Grosir'), ('F2', 'UMUM')");
    db::execute("insert into sales (nofaktur, jenissales) values ('F1', 'Grosir')");
    masterjenissales *w = open();
    w->modifybtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Pilih Data di tabel"});

    pick(w, "Grosir");
    EXPECT_FALSE(w->Check1->isChecked());
    w->masternameedit->setText("  Partai ");
    w->Check1->setChecked(true);
    messages->clear();
    // Declining the confirmation must leave the table untouched.
    messages->answers = {false};
    w->modifybtn->click();
    EXPECT_EQ(types(), (QStringList{"UMUM*", "Grosir"}));  // No changes nothing

    w->modifybtn->click();
    EXPECT_EQ(messages->texts().last(), "Data Master Jenis Penjualan telah dirubah");
    // Ticking the default on one type clears it on UMUM. The name is stored trimmed, unlike names
    // added in the first test.
    EXPECT_EQ(types(), (QStringList{"UMUM", "Partai*"}));
    EXPECT_EQ(db::scalar("select jenissales from salesinfo where nofaktur = 'F1'").toString(), "Partai");
    // Only salesinfo headers follow the rename; the sales row for F1 keeps the old name.
    EXPECT_EQ(db::scalar("select jenissales from sales where nofaktur = 'F1'").toString(), "Grosir");
    EXPECT_EQ(w->saveid->text(), "0");

    // Unticking the default leaves none: the first type becomes it, with a notice.
    pick(w, "Partai");
    EXPECT_TRUE(w->Check1->isChecked());
    w->Check1->setChecked(false);
    messages->clear();
    w->modifybtn->click();
    EXPECT_EQ(messages->texts(),
              (QStringList{"Yakin Rubah?",
                           "Salah Satu Jenis Harus Ada yang AKTIF\rSistem akan membuat Salah Satu Jenis Penjualan "
                           "menjadi Aktif",
                           "Data Master Jenis Penjualan telah dirubah"}));
    // UMUM becomes the default again because it has the lowest id.
    EXPECT_EQ(types(), (QStringList{"UMUM*", "Partai"}));
}

TEST_F(SalesTypesTest, DeletesButNeverTheLastType)
{
    db::execute("insert into masterjenissales (namajenissales, defaultaktif) values ('Grosir', 0)");
    masterjenissales *w = open();
    pick(w, "UMUM");
    w->deletebtn->click();
    EXPECT_EQ(messages->texts(),
              (QStringList{"Yakin hapus?",
                           "Salah Satu Jenis Harus Ada yang AKTIF\rSistem akan membuat Salah Satu Jenis Penjualan "
                           "menjadi Aktif",
                           "Data Master Jenis Penjualan telah DIHAPUS"}));
    EXPECT_EQ(types(), QStringList{"Grosir*"});
    EXPECT_EQ(db::scalar("select notes from Log order by id desc").toString(),
              "Hapus Data Master Jenis Penjualan = UMUM");

    // Nothing is selected after a delete, so this click only asks for a selection.
    w->deletebtn->click();
    pick(w, "Grosir");
    w->deletebtn->click();
    // Skips the three messages from the first delete. The refusal is shown with no "Yakin hapus?"
    // before it.
    EXPECT_EQ(messages->texts().mid(3),
              (QStringList{"Pilih Data di tabel",
                           "Jenis Penjualan tidak bisa dihapus semua, harus ada salah satu Jenis Penjualan"}));
    EXPECT_EQ(types(), QStringList{"Grosir*"});
}

TEST_F(SalesTypesTest, TheStoreNeverDeletesTheLastType)
{
    // The store refuses on its own, whatever window calls it.
    const qint64 grosir =
        db::insert("insert into masterjenissales (namajenissales, defaultaktif) values ('Grosir', 0)");
    const qint64 umum = db::scalar("select id from masterjenissales where namajenissales = 'UMUM'").toLongLong();
    EXPECT_TRUE(pos::deleteSalesType(umum, "UMUM", "kasir"));
    const int logs = db::scalar("select count(*) from Log").toInt();
    // Deleting the last type throws and writes no Log row, so the Log count must stay equal to the
    // count taken before.
    EXPECT_THROW(pos::deleteSalesType(grosir, "Grosir", "kasir"), db::Error);
    EXPECT_EQ(types(), QStringList{"Grosir*"});
    EXPECT_EQ(db::scalar("select count(*) from Log").toInt(), logs);
}

}  // namespace
