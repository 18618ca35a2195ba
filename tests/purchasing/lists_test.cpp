/*
 * Drives the purchasing list windows through their registered entries and checks the rows, labels
 * and messages they show for purchases placed on chosen days around kToday. ListsTest adds two
 * helpers. One rewrites a credit purchase's date, total and paymentstatus in po and poitems. The
 * other reads a grid column as an ordered list of strings. Each test seeds rows before it opens a
 * window. Filter clicks, search text and option changes made afterwards are expected to change the
 * rows at once.
 */
#include "purchasingtest.h"

#include "core/moneytext.h"
#include "platform/ui/grid.h"
#include "purchasing/PoDetail.h"
#include "purchasing/historyAP.h"
#include "purchasing/po.h"
#include "purchasing/vendordetail.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>

namespace {

class ListsTest : public PurchasingTest {
protected:
    // A purchase of one line dated d, with amount paid at once.
    QString purchaseOn(qint64 vendor, const QDate &d, double amount, double paid = 0)
    {
        // savedOnCredit saves the purchase on kToday, and the update then moves it to d. total
        // receives the amount paid, not the purchase amount, and paymentstatus becomes -1 only
        // once paid reaches amount. For example, 100 paid of 100 gives -1, while 100000 paid of
        // 500000 gives 0 and leaves 400000 owed.
        const QString number = savedOnCredit(vendor, amount);
        db::execute("update po set transdate = ?, total = ?, paymentstatus = ? where ponumber = ?",
                    {db::date(d), paid, paid >= amount ? -1 : 0, number});
        // The line rows are moved to the same day so that lists reading poitems see the purchase
        // on d as well.
        db::execute("update poitems set transdate = ? where ponumber = ?", {db::date(d), number});
        return number;
    }
    QStringList column(QTableView *grid, const char *field)
    {
        QStringList out;
        // Rows are read in the grid's own order, so the tests compare ordered lists and any change
        // to a list's sort breaks them.
        for (int r = 0; r < grid->model()->rowCount(); ++r) out << ui::rowValue(grid, r, field).toString();
        return out;
    }
};

TEST_F(ListsTest, PurchaseListModesPresetsRangesAndSearch)
{
    const qint64 a = addVendor("ALFA"), b = addVendor("BETA");
    const QString old = purchaseOn(a, kToday.addDays(-31), 100);
    const QString paid = purchaseOn(a, kToday.addDays(-3), 100, 100);
    const QString open = purchaseOn(b, kToday.addDays(-30), 100);
    const QString later = purchaseOn(b, kToday.addDays(5), 100);
    // Deleting the vendor afterwards leaves a purchase without a supplier; none of the counts
    // below include it, even with Option6.
    const QString gone = purchaseOn(addVendor("GONE"), kToday, 100);
    db::execute("delete from vendor where vendorcode = 'GONE'");
    (void)gone;

    ui::openRegisteredEntry("potabelshort");
    auto *w = ui::loadedForm<po>("po");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Framesales->isVisibleTo(w));
    EXPECT_FALSE(w->Framepiutang->isVisibleTo(w));
    // The default list leaves out old (day -31) and the purchase of the deleted vendor, and shows
    // the rest in this order.
    EXPECT_EQ(column(w->DataGrid1, "ponumber"), (QStringList{later, open, paid}));
    EXPECT_EQ(w->DataGrid1->model()->headerData(17, Qt::Horizontal).toString(), "Lunas ?");
    auto *paidCell = static_cast<QStyledItemDelegate *>(w->DataGrid1->itemDelegateForColumn(17));
    // The delegate turns the raw paymentstatus into text: -1 shows as "Lunas" and 0 as "Belum
    // Lunas".
    EXPECT_EQ(paidCell->displayText(-1, QLocale()), "Lunas");
    EXPECT_EQ(paidCell->displayText(0, QLocale()), "Belum Lunas");
    w->Option6->setChecked(true);
    // Option6 adds old, which lies outside the default window, giving 4 rows.
    EXPECT_EQ(column(w->DataGrid1, "ponumber").size(), 4);

    ui::openRegisteredEntry("hutangtableshort");
    w = ui::loadedForm<po>("po");
    // The same po class opened through "hutangtableshort" shows only unpaid purchases, so paid
    // drops out.
    EXPECT_EQ(column(w->DataGrid1, "ponumber"), (QStringList{later, open}));
    EXPECT_TRUE(w->Framepiutang->isVisibleTo(w));
    w->startdate->setText(core::dateValueText(kToday.addDays(-31)));
    messages->clear();
    // With only the start date set, the filter is refused with a message.
    w->Filterbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Tanggal awal dan akhir tidak boleh kosong"});
    w->enddate->setText(core::dateValueText(kToday.addDays(-30)));
    w->Filterbtn->click();
    // The range covers both of its end days: day -31 and day -30 give {open, old}.
    EXPECT_EQ(column(w->DataGrid1, "ponumber"), (QStringList{open, old}));
    w->Category->setCurrentIndex(2);
    // The search text replaces the date range: later, on day +5, is listed even though the range
    // above ends at day -30.
    w->SearchText->setText("B_TA");  // "_" keeps its pattern meaning
    EXPECT_EQ(column(w->DataGrid1, "ponumber"), (QStringList{later, open}));
    w->SearchText->setText("");
    // An empty search lists every unpaid purchase with no date limit: old, open and later.
    EXPECT_EQ(column(w->DataGrid1, "ponumber").size(), 3);
}

TEST_F(ListsTest, PayButtonHandsTheUnpaidPurchaseOverWithTheDeposit)
{
    const qint64 v = addVendor("SUP1", 150000);
    const QString number = purchaseOn(v, kToday, 500000, 100000);
    ui::openRegisteredEntry("hutangtableshort");
    auto *w = ui::loadedForm<po>("po");
    messages->clear();
    w->bayarbtn->click();
    // Because the vendor has a deposit of 150000, pressing pay first announces it and then opens
    // the payment window.
    EXPECT_EQ(messages->texts(), QStringList{"Ada Uang Muka Yang Sudah Diberikan Ke SUP1 Sebesar : Rp.150.000,00"});
    QWidget *pay = ui::loaded("payment");
    ASSERT_NE(pay, nullptr);
    auto text = [pay](const char *name) { return pay->findChild<QWidget *>(name)->property("text").toString(); };
    EXPECT_EQ(text("nofaktur"), number);
    // sisa is the debt minus what the purchase already paid: 500000 - 100000 = 400000. sisahidden
    // holds the same value as a plain number.
    EXPECT_EQ(text("sisa"), core::formatRupiah(400000.0));
    EXPECT_EQ(text("sisahidden"), "400000");
    EXPECT_EQ(text("saldodp"), "Rp.150.000,00");
    // A vendor deposit above zero starts the payment with the deposit ticked and its frame
    // enabled.
    EXPECT_TRUE(pay->findChild<QCheckBox *>("CheckDP")->isChecked());
    EXPECT_TRUE(pay->findChild<QWidget *>("FrameDP")->isEnabled());
    EXPECT_EQ(pay->findChild<QTableView *>("DataGrid2")->model()->rowCount(), 1);

    // A paid purchase is refused; no row says so too.
    db::execute("update po set paymentstatus = -1");
    ui::openRegisteredEntry("potabelshort");
    w = ui::loadedForm<po>("po");
    messages->clear();
    w->bayarbtn->click();
    // The rows stay in the list, but pressing pay on a row with paymentstatus -1 is refused.
    EXPECT_EQ(messages->texts(), QStringList{"Piutang ini sudah LUNAS"});
    w->SearchText->setText("no such");
    messages->clear();
    w->bayarbtn->click();
    // When the search leaves no row, pressing pay reports an empty list instead of opening
    // anything.
    EXPECT_EQ(messages->texts(), QStringList{"Data Kosong"});
}

TEST_F(ListsTest, LineRecapTotalsItsPeriodAndHidesTheTotalForASearch)
{
    const qint64 v = addVendor("SUP1");
    purchaseOn(v, kToday.addDays(-30), 1000);
    purchaseOn(v, kToday.addDays(-31), 2000);
    purchaseOn(v, kToday.addDays(9), 400);
    ui::openRegisteredEntry("potabeldetailshort");
    auto *w = ui::loadedForm<PoDetail>("PoDetail");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 2);
    // Day -31 is left out, so the total is 1000 + 400 = 1400.
    EXPECT_EQ(w->totalhargaLabel->text(), "Rp.1.400,00");
    w->startdate->setText("1/1/2020");
    w->enddate->setText("1/2/2020");
    w->Filterbtn->click();
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 0);
    EXPECT_EQ(w->totalhargaLabel->text(), "Rp.0,00");
    w->SearchText->setText("x");
    w->SearchText->setText("");
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 3);
    // Clearing the search lists all three lines with no date limit and hides the total label
    // instead of summing them.
    EXPECT_FALSE(w->totalhargaLabel->isVisibleTo(w));
}

TEST_F(ListsTest, PaymentRecapListsAfterThePeriodStartAndSumsFromIt)
{
    const qint64 v = addVendor("SUP1");
    const QString number = purchaseOn(v, kToday.addDays(-40), 900);
    const auto pay = [&](const QDate &d, double cash, double dp) {
        db::execute("insert into payment (transdate, nobukti, ponumber, total, cash, transfer, dp) "
                    "values (?, ?, ?, ?, ?, 0, ?)",
                    {db::date(d), "PH" + d.toString("yyMMdd"), number, cash + dp, cash, dp});
    };
    pay(kToday.addDays(-30), 100, 0);  // on the first day: summed, not listed
    pay(kToday, 200, 50);
    pay(kToday.addDays(2), 300, 0);    // after today: listed, not summed
    ui::openRegisteredEntry("historyapshort");
    auto *w = ui::loadedForm<historyAP>("historyAP");
    ASSERT_NE(w, nullptr);
    // Only today's payment and the day +2 payment are listed; the payment on the period's first
    // day (-30) is not.
    EXPECT_EQ(column(w->DataGrid1, "transdate").size(), 2);
    EXPECT_EQ(w->cash->text(), "Rp.300,00");
    EXPECT_EQ(w->dp->text(), "Rp.50,00");
    // The sums run from the first day to today: cash 100 + 200 = 300, deposit 50, total 350. The
    // day +2 payment is left out.
    EXPECT_EQ(w->Total->text(), "Rp.350,00");
    EXPECT_EQ(w->periode->text(), "Periode : 1 Bulan");
    w->startdate->setText(core::dateValueText(kToday.addDays(-30)));
    w->enddate->setText(core::dateValueText(kToday));
    w->Filterbtn->click();
    EXPECT_EQ(column(w->DataGrid1, "transdate").size(), 2);
    EXPECT_EQ(w->Total->text(), "Rp.350,00");  // the range leaves the sums alone
    w->Option1->setChecked(true);
    // 250 equals today's payment alone: 200 cash plus 50 deposit.
    EXPECT_EQ(w->Total->text(), "Rp.250,00");
}

TEST_F(ListsTest, SupplierTransactionsShowTheLast30DaysOfThatSupplier)
{
    const qint64 v = addVendor("SUP1"), other = addVendor("SUP2");
    db::execute("update vendor set hp = null where id = ?", {v});
    purchaseOn(v, kToday.addDays(-31), 100);
    const QString recent = purchaseOn(v, kToday.addDays(-30), 100);
    const QString future = purchaseOn(v, kToday.addDays(3), 100);
    purchaseOn(other, kToday, 100);
    ui::openWindow("vendor");
    QWidget *list = ui::loaded("vendor");
    auto *grid = list->findChild<QTableView *>("DataGrid1");
    grid->setCurrentIndex(grid->model()->index(0, 1));
    list->findChild<QPushButton *>("detailbtn")->click();
    auto *w = ui::loadedForm<vendordetail>("vendordetail");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->custcode->text(), "SUP1");
    // A null hp shows as empty text.
    EXPECT_EQ(w->custhp->text(), "");
    // Only this supplier's purchases from day -30 onward, including future ones, are listed,
    // newest first.
    EXPECT_EQ(column(w->DataGrid1, "ponumber"), (QStringList{future, recent}));
}

}  // namespace
