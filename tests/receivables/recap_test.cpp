// The receipts recap (lists, captions, totals, print refusals) and the eight
// report keys of receivables and customers.
#include "rcvtest.h"

#include "core/moneytext.h"
#include "platform/report/viewer.h"
#include "printing/CRGENERALFORM.h"
#include "printing/reportkeys.h"
#include "receivables/historyAR.h"
#include "receivables/historyuangmuka.h"
#include "receivables/prepaidpayment.h"

namespace {

// Two invoices in different outlets and sales types, plus five receipts spread over dates. Each
// filter below therefore has something to leave out.
class RecapTest : public ReceivablesTest {
protected:
    qint64 other = 0, cust = 0;
    void SetUp() override
    {
        ReceivablesTest::SetUp();
        // The second outlet and the GROSIR sales type give R3 two ways to drop out: by the default
        // outlet filter and by the category filter.
        other = addOutlet("B OUTLET");
        db::execute("insert into masterjenissales (namajenissales, defaultaktif) values ('GROSIR', 0)");
        cust = addCustomer("K1");
        addInvoice("INV1", cust, 1000, 0);
        addInvoice("INV2", cust, 500, 0, kToday, other);
        db::execute("update salesinfo set jenissales = 'GROSIR' where nofaktur = 'INV2'");
        // Twenty days back falls outside today's list but inside a three-week period. From
        // 3/20/2026 it lands on 2/28/2026, the start of the range used by the report keys.
        addReceipt("R1", "INV1", kToday.addDays(-20), 100, 0, 0);
        addReceipt("R2", "INV1", kToday, 50, QVariant(), 25);  // a counter receipt: no transfer part
        addReceipt("R3", "INV2", kToday, 0, 70, 0, other, "GROSIR", "ani");
        addReceipt("R4", "INV1", kToday.addDays(2), 5, 0, 0);  // dated after today
        addReceipt("R5", "GONE", kToday, 9, 0, 0);              // its invoice is gone
    }
    static historyAR *open()
    {
        EXPECT_TRUE(ui::openRegisteredEntry("historyarbtn"));
        return ui::loadedForm<historyAR>("historyAR");
    }
    // Reads the nobukti column in grid order, so comparisons check the sort as well as membership.
    static QStringList numbers(historyAR *w)
    {
        QStringList out;
        for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
            out << ui::rowValue(w->DataGrid1, r, "nobukti").toString();
        return out;
    }
    static QString totals(historyAR *w)
    {
        // Captions in the order cash, transfer, dp, total.
        return QStringList{w->cash->text(), w->transfer->text(), w->dp->text(), w->total->text()}.join(' ');
    }
};

TEST_F(RecapTest, ListsCaptionsAndTotals)
{
    // Totals count R5, whose invoice is gone, but not R4, which is dated later. Cash is R2's 50 +
    // R5's 9 = 59, dp is 25, and the total is 75 + 9 = 84. R5 never shows as a row.
    historyAR *w = open();
    // Today's receipts of the active outlet and those dated later, newest first; totals end today.
    EXPECT_EQ(numbers(w), QStringList({"R4", "R2"}));
    EXPECT_EQ(w->periode->text(), "Periode : Hari Ini");
    EXPECT_EQ(totals(w), "Rp.59,00 Rp.0,00 Rp.25,00 Rp.84,00");

    // Index 0 drops the outlet filter: R3 of the other outlet now shows and adds its transfer of
    // 70, taking the total to 154.
    w->ComboOutlet->setCurrentIndex(0);
    w->ComboOutlet_Click();
    EXPECT_EQ(numbers(w), QStringList({"R4", "R3", "R2"}));
    EXPECT_EQ(totals(w), "Rp.59,00 Rp.70,00 Rp.25,00 Rp.154,00");
    // Option8 widens the period to the three weeks named in the caption, which brings back R1 from
    // twenty days ago.
    w->Option8->setChecked(true);
    EXPECT_EQ(numbers(w), QStringList({"R4", "R3", "R2", "R1"}));
    EXPECT_EQ(w->periode->text(), "Periode : 3 Minggu");
    w->ComboKategori->setCurrentIndex(w->ComboKategori->findText("GROSIR"));
    w->ComboKategori_Click();
    EXPECT_EQ(numbers(w), QStringList({"R3"}));
    EXPECT_EQ(totals(w), "Rp.0,00 Rp.70,00 Rp.0,00 Rp.70,00");
    // Reset without a click, so the list stays on R3 until the next filter runs.
    w->ComboKategori->setCurrentIndex(0);

    // A range: both ends included, caption in d/m/yyyy.
    w->startdate->setText("3/20/2026");
    // With only the start date filled in, the filter refuses and leaves a message.
    w->Filterbtn->click();
    EXPECT_EQ(messages->last(), "Tanggal awal dan akhir tidak boleh kosong");
    w->enddate->setText("3/20/2026");
    w->Filterbtn->click();
    // Both ends fall on today, so R3 and R2 show, while R4 (later) and R1 (earlier) are left out.
    // The totals again include R5's cash of 9.
    EXPECT_EQ(numbers(w), QStringList({"R3", "R2"}));
    EXPECT_EQ(w->periode->text(), "Periode : 20/3/2026 - 20/3/2026");
    EXPECT_EQ(totals(w), "Rp.59,00 Rp.70,00 Rp.25,00 Rp.154,00");

    // Search covers every date and keeps the totals; a typed category lists everything.
    w->Category->setCurrentIndex(1);
    w->SearchText->setText("INV2");
    EXPECT_EQ(numbers(w), QStringList({"R3"}));
    w->SearchText->setText("");
    EXPECT_EQ(numbers(w).size(), 4);
    EXPECT_EQ(w->periode->text(), "Periode : 20/3/2026 - 20/3/2026");
    // A category typed in rather than picked makes the search text match nothing to filter on, so
    // all four receipts stay listed.
    w->Category->setEditText("bebas");
    w->SearchText->setText("zzz");
    EXPECT_EQ(numbers(w).size(), 4);
}

TEST_F(RecapTest, AlternativePricesHideTheAmountsAndFixTheSalesType)
{
    // With the Setting property at "2", column 11 and Frame4 are hidden and the category is held
    // on UMUM. R2's row reads totalsales 2000, which is INV1's totalsalesx (twice its grand of
    // 1000).
    core::setDBProperty("Setting", "2");
    historyAR *w = open();
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(11));
    EXPECT_FALSE(w->Frame4->isVisibleTo(w));
    EXPECT_FALSE(w->ComboKategori->isVisibleTo(w));
    EXPECT_EQ(w->ComboKategori->currentText(), "UMUM");
    ASSERT_EQ(numbers(w), QStringList({"R4", "R2"}));
    EXPECT_EQ(ui::rowValue(w->DataGrid1, 1, "totalsales").toDouble(), 2000);
}

TEST_F(RecapTest, PrintsRefuseWithoutTheirValues)
{
    historyAR *w = open();
    // Each of these three buttons needs both dates. Exactly one message per click is expected,
    // hence the clear before each one.
    for (QPushButton *b : {w->Command1, w->Command3, w->Command2}) {
        messages->clear();
        b->click();
        EXPECT_EQ(messages->texts(), QStringList{"Tanggal awal dan akhir tidak boleh kosong"});
    }
    // A search that matches nothing leaves an empty grid. Printing then stops at "Data Kosong!"
    // without loading the report form.
    w->SearchText->setText("nothing like it");
    messages->clear();
    w->printbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Data Kosong!"});
    EXPECT_FALSE(ui::loaded("CRGENERALFORM"));
}

TEST_F(RecapTest, EveryKeyPrintsItsRows)
{
    // The active outlet's name is expected in the header of the payment report.
    const QString business = db::scalar("select mastername from masteroutlet where defaultaktif = -1").toString();
    addCustomer("ZZ", 0, 99999);  // of no outlet: in neither customer list
    const qint64 second = addCustomer("K2", 0, other, "Dewi");
    // Deposits: 40 for Dewi in the other outlet, kept as dep1, and 60 for K1. Selecting dep1 below
    // makes crprepaid print a single row under B OUTLET's slogan, address and phone.
    const qint64 dep1 = db::insert("insert into credithistory (customerid, creditamount, creditdate, cash, status) "
                                   "values (?, 40, ?, 40, 'OPEN')", {second, db::date(kToday)});
    db::insert("insert into credithistory (customerid, creditamount, creditdate, cash, status) values (?, 60, ?, 60, 'OPEN')",
               {cust, db::date(kToday)});

    historyAR *ar = open();
    // This range covers R1, R2 and R3 but not R4, so each payment listing below has 3 rows.
    ar->startdate->setText("2/28/2026");
    ar->enddate->setText("3/20/2026");
    // The current receipt's invoice: R2 of INV1 prints every receipt of INV1.
    ar->DataGrid1->setCurrentIndex(ar->DataGrid1->model()->index(1, 0));

    historyuangmuka *hu = nullptr;
    ASSERT_TRUE(ui::openRegisteredEntry("historyuangmukashort"));
    hu = ui::loadedForm<historyuangmuka>("historyuangmuka");
    // Makes dep1's row current in the deposit history by matching its id, whatever order the grid
    // uses.
    for (int r = 0; r < hu->DataGrid1->model()->rowCount(); ++r)
        if (ui::rowValue(hu->DataGrid1, r, "id").toLongLong() == dep1)
            hu->DataGrid1->setCurrentIndex(hu->DataGrid1->model()->index(r, 1));

    // Per report key: the number of rows its data source holds, and texts that must appear
    // somewhere in the rendered document.
    const struct {
        const char *key;
        int rows;
        QStringList shown;
    } keys[] = {
        {"crbayarpiutang", 3, {"BUKTI PEMBAYARAN PIUTANG", "INV1", "R1", "R4"}},
        {"crhistoryarpayment", 3, {business, "Laporan Pembayaran Piutang", "Periode : 28 Feb 2026 - 20 Mar 2026", "R3", "B OUTLET"}},
        {"crhistoryarpaymentgrouptanggal", 3, {"Laporan Pembayaran Piutang Group Tanggal", "R1"}},
        {"crhistoryarpaymentgroupemployee", 3, {"Laporan Pembayaran Piutang Group Kasir", "ani"}},
        {"crprepaid", 1, {"B OUTLET", "Slogan B OUTLET", "Jalan B OUTLET", "0800-B OUTLET", "Dewi"}},
        {"crcustomer", 3, {"Daftar Customer", "K1", "K2"}},
        {"crcustomergroupoutlet", 3, {"Daftar Customer Group Outlet", "Dewi"}},
    };
    // Each key must open CRGENERALFORM without a message and with at least one page, show its
    // expected texts, and bind exactly the expected row count.
    for (const auto &k : keys) {
        SCOPED_TRACE(k.key);
        messages->clear();
        printing::showPrintWindow(k.key);
        auto *w = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(messages->texts(), QStringList{});
        ASSERT_GE(w->CRViewer91->pageCount(), 1);
        const QStringList texts = w->CRViewer91->document().texts();
        for (const QString &s : k.shown) EXPECT_TRUE(texts.contains(s)) << s.toStdString();
        // reportKey returns a callable whose result carries the bound rows, read here after the
        // window was shown.
        EXPECT_EQ(printing::reportKey(k.key)().data().count(), k.rows);
    }
    // The menu's "Tabel Customer" of the reports prints the plain list.
    ASSERT_TRUE(ui::openRegisteredEntry("lapcustomershort"));
    // The report form records the key it was opened with in myid.
    EXPECT_EQ(ui::loadedForm<CRGENERALFORM>("CRGENERALFORM")->myid->text(), "crcustomer");
    // The plain customer list goes by code only; the outlet list by outlet, then name.
    const report::Rows &plain = printing::reportKey("crcustomer")().data();
    EXPECT_EQ(plain.value(0, "custcode").toString(), "K1");
    const report::Rows &grouped = printing::reportKey("crcustomergroupoutlet")().data();
    EXPECT_EQ(grouped.value(0, "custname").toString(), "Dewi");
}

}  // namespace
