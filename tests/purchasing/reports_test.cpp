/*
 * Tests the purchasing print keys. Each key opens the general report window, and the test checks
 * three things: that no message appears, how many rows the key's data source yields, and which
 * texts the rendered document contains. The purchase and deposit lists are opened with a chosen
 * current row before printing. The saved-record keys instead get their record from
 * printSavedPurchase and printSavedDeposit. A second test presses print on an empty deposit
 * history and expects only the "Data Kosong!" message and no report window.
 */
#include "purchasingtest.h"

#include "core/identity.h"
#include "platform/report/viewer.h"
#include "platform/ui/grid.h"
#include "printing/CRGENERALFORM.h"
#include "printing/reportkeys.h"
#include "purchasing/printkeys.h"

#include <QPushButton>
#include <QTableView>

namespace {

class PurchasingReportTest : public PurchasingTest {};

// Each key prints its rows: the purchase just saved or chosen, every
// payment of the chosen purchase, the deposit just saved or chosen, and
// every supplier.
TEST_F(PurchasingReportTest, EveryKeyPrintsItsRows)
{
    // Two suppliers, so the supplier list key expects two rows.
    const qint64 v = addVendor("SUP1");
    addVendor("SUP2");
    // Only the first purchase gets payments: two rows with distinct voucher numbers PH0 and PH1.
    // That is why the payment key expects 2 rows and shows the first purchase number.
    const QString first = savedOnCredit(v, 1000);
    const qint64 firstId = db::scalar("select id from po where ponumber = ?", {first}).toLongLong();
    const QString second = savedOnCredit(v, 2000);
    for (int i = 0; i < 2; ++i)
        db::execute("insert into payment (transdate, nobukti, ponumber, total, cash, transfer, dp) "
                    "values (?, ?, ?, 100, 100, 0, 0)", {db::date(kToday), QString("PH%1").arg(i), first});
    // The deposits are 500 and 700. Only dep1 is passed to printSavedDeposit, so the deposit load
    // key shows "500,00" and counts one row.
    const qint64 dep1 = db::insert("insert into vendorcredithistory (vendorid, creditdate, creditamount, status) "
                                   "values (?, ?, 500, 'OPEN')", {v, db::date(kToday)});
    db::insert("insert into vendorcredithistory (vendorid, creditdate, creditamount, status) values (?, ?, 700, 'OPEN')",
               {v, db::date(kToday)});

    // The lists whose current row the keys read.
    ui::openRegisteredEntry("potabelshort");
    QTableView *poGrid = ui::loaded("po")->findChild<QTableView *>("DataGrid1");
    for (int r = 0; r < poGrid->model()->rowCount(); ++r)
        if (ui::rowValue(poGrid, r, "ponumber").toString() == second) poGrid->setCurrentIndex(poGrid->model()->index(r, 1));
    ui::openRegisteredEntry("historyapshort");
    QTableView *apGrid = ui::loaded("historyAP")->findChild<QTableView *>("DataGrid1");
    apGrid->setCurrentIndex(apGrid->model()->index(1, 1));

    // These calls must come before the loop, because the load keys print what they record.
    purchasing::printSavedPurchase(firstId);
    purchasing::printSavedDeposit(dep1);
    // The business name is expected on both keys starting with "crvendor", the deposit load and
    // the supplier list.
    const QString business = core::getNamaUsaha();
    // rows is the count of the key's data source; shown is one text the rendered document must
    // contain.
    const struct { const char *key; int rows; QString shown; } keys[] = {
        {"crpoload", 1, first},
        {"crpo", 1, second},
        {"crbayarhutang", 2, first},
        {"crvendorcreditload", 1, "500,00"},
        {"crvendor", 2, "Daftar Supplier"},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.key);
        printing::showPrintWindow(k.key);
        auto *w = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
        ASSERT_NE(w, nullptr);
        // Any message at all, such as an empty-data warning, fails the key.
        EXPECT_EQ(messages->texts(), QStringList{});
        // A fresh data source is built from the key's factory so its rows can be counted apart
        // from the window.
        EXPECT_EQ(printing::reportKey(k.key)().data().count(), k.rows);
        const QStringList texts = w->CRViewer91->document().texts();
        EXPECT_TRUE(texts.contains(k.shown)) << texts.join("|").toStdString();
        if (QString(k.key).startsWith("crvendor")) EXPECT_TRUE(texts.contains(business));
    }
    // The purchase order prints its totals in whole rupiah; the line keeps cents.
    const QStringList po = (printing::showPrintWindow("crpoload"), ui::loadedForm<CRGENERALFORM>("CRGENERALFORM"))
                               ->CRViewer91->document().texts();
    // The same 1000 appears twice, as the whole-rupiah total "1.000" and as the line value with
    // cents "1.000,00".
    EXPECT_TRUE(po.contains("1.000")) << po.join("|").toStdString();
    EXPECT_TRUE(po.contains("1.000,00"));
}

TEST_F(PurchasingReportTest, VoucherWithoutCurrentRowSaysDataKosong)
{
    ui::openRegisteredEntry("historyapshort");
    // Messages are cleared so only those raised by the click are compared.
    messages->clear();
    ui::loaded("historyAP")->findChild<QPushButton *>("printbtn")->click();
    EXPECT_EQ(messages->texts(), QStringList{"Data Kosong!"});
    // No report form may be loaded when the history has no current row.
    EXPECT_EQ(ui::loaded("CRGENERALFORM"), nullptr);
}

}  // namespace
