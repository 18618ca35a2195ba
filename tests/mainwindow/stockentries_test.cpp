/*
 * Checks that the main window's stock entries open their windows already filled in. The fake date
 * is set to 2026-03-20, so each new goods document's number and date can be compared exactly. Each
 * goods-document entry then checks the window's title, its frame caption, its number, its date, an
 * empty line list and a total of "0". Each of the three list entries must open its window with the
 * Option3 radio button checked.
 */
#include "core/session.h"
#include "ledger/ledger.h"
#include "mainwindow_support.h"
#include "platform/db/database.h"
#include "stock/addinoutinventory.h"

#include <QRadioButton>

namespace {

class StockEntriesTest : public MainWindowFixture {};

// The stock entries open their windows preset: a new goods document in its
// mode with an emptied line list, the lists on "1 Bulan".
TEST_F(StockEntriesTest, EntriesPresetTheirWindows)
{
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    ledger::setToday(QDate(2026, 3, 20));
    const struct { const char *entry, *title, *frame, *number; } documents[] = {
        {"tambahpenerimaanbarangtanpapembelianshort", "PENERIMAAN BARANG TANPA PEMBELIAN", "Supplier", "BM26032000001"},
        {"tambahpengeluaranbarangtanpapembelianshort", "PENGELUARAN BARANG TANPA PENJUALAN", "Customer", "BK26032000001"},
    };
    for (const auto &d : documents) {
        // A leftover line is put in the session's work table before each entry, so an empty grid
        // and a total of "0" show that the entry cleared it.
        db::execute("insert into " + db::workTable("dummyinoutitem", core::logintableid()) + " (itemid, qty) values (1, 4)");
        main->entry(d.entry)->trigger();
        auto *w = ui::loadedForm<addinoutinventory>("addinoutinventory");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Label1->text(), d.title);
        EXPECT_EQ(w->Frame2->title(), d.frame);
        EXPECT_EQ(w->nofaktur->text(), d.number);
        EXPECT_EQ(w->orderdate->text(), "3/20/2026");
        EXPECT_EQ(w->DataGrid2->model()->rowCount(), 0);
        EXPECT_EQ(w->totalqtylabel->text(), "0");
    }
    for (const char *entry : {"historykoreksishort", "rekappenerimaanbarangtanpapembelianshort",
                              "rekappengeluaranbarangtanpapembelianshort"}) {
        main->entry(entry)->trigger();
        QWidget *w = ui::loaded(MDIForm1::windowOf(entry));
        ASSERT_NE(w, nullptr) << entry;
        EXPECT_TRUE(w->findChild<QRadioButton *>("Option3")->isChecked()) << entry;
    }
    // Resets the fake date to a null QDate once the checks are done.
    ledger::setToday(QDate());
}

}  // namespace
