// The transfer window, its list and the bank transfer recaps.
#include "cashbank/transferaccount.h"
#include "cashbank/transferkas.h"
#include "cashbank/transferrecaps.h"
#include "cashbank/transfers.h"
#include "cashbanktest.h"
#include "pickers/DatePicker.h"
#include "platform/report/viewer.h"
#include "printing/CRGENERALFORM.h"
#include "printing/reportkeys.h"

namespace {

// Only the frame is opened here. Each test opens its own window through a registered menu entry.
class TransferWindowTest : public CashBankTest {
protected:
    void SetUp() override
    {
        CashBankTest::SetUp();
        area = testsupport::openMdiFrame({1366, 768});
    }
    void TearDown() override
    {
        testsupport::closeMdiFrame(area);
        CashBankTest::TearDown();
    }
    void pickSides(transferaccount *w, const QString &from, const QString &to)
    {
        // The from side is picked and handled before the to side.
        w->combosaldofrom->setCurrentIndex(w->combosaldofrom->findText(from));
        w->combosaldofrom_Click();
        w->Combosaldoto->setCurrentIndex(w->Combosaldoto->findText(to));
        w->Combosaldoto_Click();
    }
    QMdiArea *area = nullptr;
};

TEST_F(TransferWindowTest, RefusesInOrderThenSavesHidesAndPrintsTheSavedTransfer)
{
    fund("100.001", 1000, "Kas Besar");
    // The "transferkasshort" entry loads the form registered as "transferaccount".
    ASSERT_TRUE(ui::openRegisteredEntry("transferkasshort"));
    auto *w = ui::loadedForm<transferaccount>("transferaccount");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->combosaldofrom->count(), 4);
    // The date box holds month/day/year, and its mask shows the same date as day/month/year.
    EXPECT_EQ(w->orderdatemask->text(), "15/3/2024");
    w->transferbtn_Click();
    // The first entry is the box funded with 1000 above, and its balance is shown formatted.
    w->combosaldofrom->setCurrentIndex(0);
    w->combosaldofrom_Click();
    EXPECT_EQ(w->fromsaldo->text(), "Rp.1.000,00");
    w->transferbtn_Click();
    pickSides(w, "KAS BESAR", "KAS BESAR");
    w->transferbtn_Click();
    w->amount->setText("0,00");
    w->transferbtn_Click();
    w->amount->setText("1.000,5");
    // The Rupiah echo repeats the amount as typed, behind the "Rp." prefix, without reformatting.
    EXPECT_EQ(w->amountRp->text(), "Rp.1.000,5");
    w->transferbtn_Click();
    pickSides(w, "KAS BESAR", "BANK");
    w->transferbtn_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Informasi Kas/Bank tidak boleh kosong!",
                                              "Informasi Kas/Bank tidak boleh kosong!",
                                              "Jumlah Pemindahan tidak boleh kosong!",
                                              "Jumlah Pemindahan tidak boleh kosong!",
                                              "Pemindahan tidak bisa dari Kas yg sama",
                                              "Pemindahan Kas/Bank Tidak Bisa (Saldo Tidak Cukup)"}));
    EXPECT_EQ(count("transferkas"), 0);
    messages->clear();
    // A plain "1000" with no separators is accepted. The confirmation question shows it formatted
    // as Rp.1.000,00.
    w->amount->setText("1000");
    w->notes->setPlainText("setor ke bank");
    w->Check1->setChecked(true);
    w->transferbtn_Click();
    // The confirmation question comes first. The saved message follows once it is answered.
    EXPECT_EQ(messages->texts(), QStringList({"Yakin Transfer?\nDari KAS BESAR Ke BANK\nRp.1.000,00",
                                              "Pemindahan antar Kas/Bank telah disimpan"}));
    EXPECT_EQ(balance("101.001"), 1000.0);
    // After a save the window is hidden, and the side and amount boxes are emptied.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->combosaldofrom->currentText().isEmpty());
    EXPECT_TRUE(w->amount->text().isEmpty());
    auto *print = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
    ASSERT_NE(print, nullptr);
    // The proof print opens with report id crbuktitransferkasload, and the note typed above
    // appears in its text.
    EXPECT_EQ(print->myid->text(), "crbuktitransferkasload");
    EXPECT_TRUE(print->CRViewer91->document().texts().contains("setor ke bank"));
    // Opened again: kept, with its date and tick.
    w->orderdate->setText("3/1/2024");
    ui::openRegisteredEntry("transferkasshort");
    EXPECT_EQ(w->orderdate->text(), "3/1/2024");
    EXPECT_TRUE(w->Check1->isChecked());
    // The date button binds the picker to both the value box and its day-first mask.
    w->orderdatebtn->click();
    EXPECT_EQ(ui::loadedForm<DatePicker>("DatePicker")->valueBox(), w->orderdate);
    EXPECT_EQ(ui::loadedForm<DatePicker>("DatePicker")->displayBox(), w->orderdatemask);
}

TEST_F(TransferWindowTest, AnAmountPastTheBoundIsRefusedFirstAndTheStoreRefusesItToo)
{
    fund("100.001", 1000, "Kas Besar");
    ASSERT_TRUE(ui::openRegisteredEntry("transferkasshort"));
    auto *w = ui::loadedForm<transferaccount>("transferaccount");
    ASSERT_NE(w, nullptr);
    // This is one more than 1.000.000.000.000, the upper bound named in the message.
    testsupport::typeText(w->amount, "1000000000001");
    messages->clear();
    testsupport::click(w->transferbtn);  // no sides chosen and no balance either: the range comes first
    const QString amount = "Jumlah Pemindahan harus diisi angka 0 sampai 1.000.000.000.000";
    EXPECT_EQ(messages->texts(), QStringList{amount});
    // These cases call the store function directly, so its own checks are tested without the
    // window. A negative amount gets the same range message, and a year-2100 date gets the
    // date-range message.
    const struct {
        const char *date;
        double amount;
        QString message;
    } cases[] = {
        {"3/15/2024", -100, amount},
        {"1/1/2100", 10, "Tanggal harus di antara 1/1/1900 dan 31/12/2099"},
    };
    for (const auto &c : cases) {
        try {
            cashbank::transferKasBank({c.date, "KAS BESAR", "BANK", "100.001", "101.001", c.amount, ""});
            // This line is reached only when the call did not throw.
            ADD_FAILURE() << c.date;
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), c.message);
        }
    }
    // A refused transfer writes no transfer row and no movement, and leaves the balance untouched.
    EXPECT_EQ(count("transferkas"), 0);
    EXPECT_EQ(count("mutasiakun"), 0);
    EXPECT_EQ(balance("100.001"), 1000.0);
}

TEST_F(TransferWindowTest, ListShowsTransfersNewestFirstAndPrintsTheCurrentOne)
{
    ui::openRegisteredEntry("historytransferkasshort");
    auto *w = ui::loadedForm<transferkas>("transferkas");
    ASSERT_NE(w, nullptr);
    // Printing with an empty list shows a message instead of a report.
    w->cetakbtn_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Data Kosong"}));
    fund("100.001", 1000, "Kas Besar");
    cashbank::transferKasBank({"3/1/2024", "KAS BESAR", "BANK", "100.001", "101.001", 100, "pertama"});
    cashbank::transferKasBank({"3/10/2024", "KAS BESAR", "KAS KECIL", "100.001", "100.002", 200, "kedua"});
    // The grid is not reloaded when transfers are stored elsewhere. Only the refresh button loads
    // them.
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 0);
    w->refresh->click();
    ASSERT_EQ(w->DataGrid1->model()->rowCount(), 2);
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(0));
    // Row 0 is the 3/10 transfer, so the newest is listed first. Column 6 holds the note.
    EXPECT_EQ(w->DataGrid1->model()->index(0, 6).data().toString(), "kedua");
    EXPECT_EQ(w->DataGrid1->model()->headerData(5, Qt::Horizontal).toString(), QString(26, ' ') + "Jumlah");
    // Picking row 1, the older transfer, makes that one the printed transfer. Its report has
    // exactly one data row.
    w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(1, 1));
    w->cetakbtn_Click();
    auto *print = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
    EXPECT_EQ(print->myid->text(), "crbuktitransferkas");
    EXPECT_TRUE(print->CRViewer91->document().texts().contains("pertama"));
    EXPECT_EQ(printing::reportKey("crbuktitransferkas")().data().count(), 1);
}

TEST_F(TransferWindowTest, RecapsListTheirPeriodByTransferDateWithTheBankName)
{
    const struct { const char *table, *entry, *window; } recaps[] = {
        {"transferin", "rekaptransferinshort", "historytransferin"},
        {"transferout", "rekaptransferoutshort", "historytransferout"},
    };
    for (const auto &r : recaps) {
        const QString table = r.table;
        // Each test row gets the same date in both transdate and tgltransfer, customer C1 and
        // amount 10.
        auto add = [&](const char *no, const char *account, const QDate &d) {
            db::execute("insert into " + table + " (codeacct, custcode, nobukti, jumlah, transdate, tgltransfer) "
                        "values (?, 'C1', ?, 10, ?, ?)", {account, no, db::date(d), db::date(d)});
        };
        add("OLD", "101.001", QDate(2024, 1, 1));
        add("NEW", "101.001", QDate(2024, 3, 1));
        add("FUTURE", "101.001", QDate(2024, 4, 1));
        // The NOBANK row falls on 3/2, inside the default period, yet it is not listed, because
        // its account 999.999 is not in the bank list.
        add("NOBANK", "999.999", QDate(2024, 3, 2));
        add("NODATE", "101.001", QDate(1900, 1, 1));
        ASSERT_TRUE(ui::openRegisteredEntry(r.entry));
        auto *w = dynamic_cast<stock::PeriodListForm *>(ui::loaded(r.window));
        ASSERT_NE(w, nullptr);
        auto *grid = w->findChild<QTableView *>("DataGrid1");
        auto numbers = [&] {
            QStringList out;
            for (int i = 0; i < grid->model()->rowCount(); ++i) out << grid->model()->index(i, 2).data().toString();
            return out;
        };
        // The default period shows the 3/1 and 4/1 rows, newest first, and not the January rows.
        // Column 11 carries the bank name.
        EXPECT_EQ(numbers(), QStringList({"FUTURE", "NEW"})) << r.table;
        EXPECT_EQ(grid->model()->index(0, 11).data().toString(), "BANK");
        messages->clear();
        // With only a start date, the filter is refused and the rows stay as they were.
        w->findChild<QLineEdit *>("startdate")->setText("1/1/1900");
        testsupport::click(w->findChild<QPushButton *>("Filterbtn"));
        EXPECT_EQ(messages->texts(), QStringList({"Tanggal awal dan akhir tidak boleh kosong"}));
        EXPECT_EQ(numbers(), QStringList({"FUTURE", "NEW"}));
        w->findChild<QLineEdit *>("enddate")->setText("3/1/2024");
        testsupport::click(w->findChild<QPushButton *>("Filterbtn"));
        // Both ends are included: 3/1/2024 brings in NEW, and 1/1/1900 brings in NODATE, newest
        // first.
        EXPECT_EQ(numbers(), QStringList({"NEW", "OLD", "NODATE"})) << r.table;
        testsupport::click(w->findChild<QPushButton *>("clearbtn"));
        EXPECT_TRUE(w->findChild<QLineEdit *>("startdate")->text().isEmpty());
        // After the clear button, the start box is empty and three rows are still shown.
        EXPECT_EQ(numbers().size(), 3);
    }
    // The outgoing recap labels column 9 as the supplier code.
    EXPECT_EQ(ui::loaded("historytransferout")->findChild<QTableView *>("DataGrid1")->model()->headerData(9, Qt::Horizontal)
                  .toString(),
              "Kode Supplier");
}

}  // namespace
