/*
 * Tests the symbol window, whose grid lists document kinds with their symbols from tblsymbol.
 * Picking a row fills the symbol box. The update button refuses when no row is picked or the
 * symbol is blank; otherwise it stores the trimmed symbol, reports the change and resets the
 * editor.
 */
#include "core/setsymbol.h"
#include "fixture.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

namespace {

class SetSymbolTest : public AppFixture {
protected:
    setsymbol *open()
    {
        auto *w = dynamic_cast<setsymbol *>(ui::openWindow("setsymbol"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Finds the row whose column 2 equals kind and picks it through column 1, a visible column.
    void pickRow(setsymbol *w, const QString &kind)
    {
        auto *model = w->DataGrid3->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 2).data().toString() == kind) {
                // Moving the current cell, as the arrow keys do, picks the row;
                // the row already current is picked by a click.
                const QModelIndex index = model->index(r, 1);
                if (w->DataGrid3->currentIndex().row() == r) emit w->DataGrid3->clicked(index);
                else w->DataGrid3->setCurrentIndex(index);
                return;
            }
        // FAIL returns only from this helper, so the test goes on and its later checks fail too.
        FAIL() << "no row " << kind.toStdString();
    }
};

TEST_F(SetSymbolTest, UpdateNeedsARowAndASymbol)
{
    setsymbol *w = open();
    EXPECT_FALSE(w->DataGrid3->isColumnHidden(1));
    EXPECT_TRUE(w->DataGrid3->isColumnHidden(0));
    EXPECT_EQ(w->DataGrid3->model()->headerData(3, Qt::Horizontal).toString(), "Dokumen");
    w->updatesymbolbtn->click();
    pickRow(w, "po");
    EXPECT_EQ(w->symbol->text(), "PO");
    // A symbol made only of spaces counts as blank.
    for (const char *blank : {"", "  "}) {
        w->symbol->setText(blank);
        w->updatesymbolbtn->click();
    }
    EXPECT_EQ(messages->texts(), QStringList({"Pilih Data di tabel", "Masukan symbol!", "Masukan symbol!"}));
    EXPECT_EQ(db::scalar("select symbol from tblsymbol where tableid = 'po'").toString(), "PO");
}

TEST_F(SetSymbolTest, UpdateStoresTheTrimmedSymbolAndResets)
{
    setsymbol *w = open();
    pickRow(w, "jurnal");
    w->symbol->setText("xyz");
    // The box takes at most two characters.
    EXPECT_EQ(w->symbol->text(), "xy");
    w->symbol->setText(" q");
    // The leading space is trimmed before the symbol is stored.
    w->updatesymbolbtn->click();
    EXPECT_EQ(db::scalar("select symbol from tblsymbol where tableid = 'jurnal'").toString(), "q");
    EXPECT_EQ(messages->texts(), QStringList({"Symbol Dokumen telah dirubah!"}));
    // The editor is reset, so the next click finds no row picked.
    EXPECT_EQ(w->saveid->text(), "0");
    EXPECT_EQ(w->symbol->text(), "");
    w->updatesymbolbtn->click();
    EXPECT_EQ(messages->last(), "Pilih Data di tabel");
    // The grid shows the new symbol.
    pickRow(w, "jurnal");
    EXPECT_EQ(w->symbol->text(), "q");
}

}  // namespace
