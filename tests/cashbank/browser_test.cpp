// The account browser: opening, lists, search, prints, supervisor check and
// the correction it opens.
#include "cashbank/CRMutasi.h"
#include "cashbank/koreksiother.h"
#include "cashbank/masterbuku.h"
#include "cashbanktest.h"
#include "core/passwords.h"
#include "pickers/DatePicker.h"
#include "platform/report/viewer.h"
#include "printing/CRGENERALFORM.h"
#include "platform/ui/grid.h"
#include "printing/reportkeys.h"

namespace {

// The frame opens after the base set-up and closes before the base tear-down unloads all forms.
class BrowserTest : public CashBankTest {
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
    // It writes lines only, in the 'Kas Besar' book, so the displayed balances come from fund.
    void line(const QString &account, const QDate &d, const QString &side, double amount, const QString &no,
              const QString &text)
    {
        db::execute("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, dk, amount, "
                    "dk2, jenis, flag) values (1, ?, ?, ?, ?, ?, ?, ?, '', 'Kas Besar', '')",
                    {db::date(d), d.year(), no, text, account, side, amount});
    }
    // Reads the field in displayed order, so a test can compare sort order.
    QStringList column(QTableView *grid, const QString &field)
    {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r) out << ui::rowValue(grid, r, field).toString();
        return out;
    }
    // An empty list when the form is not loaded makes the caller's checks fail rather than
    // dereference null.
    QStringList printed(const QString &key)
    {
        auto *w = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
        EXPECT_NE(w, nullptr) << key.toStdString();
        if (!w) return {};
        EXPECT_EQ(w->myid->text(), key);
        return w->CRViewer91->document().texts();
    }
    QMdiArea *area = nullptr;
};

TEST_F(BrowserTest, OpensOnKasBesarInTheCurrentMonthAndYear)
{
    // fund gives the balance of 700; the two lines only fill the lists.
    fund("100.001", 700, "Kas Besar");
    line("100.001", QDate(2024, 3, 2), "d", 700, "KB1", "SETOR");
    line("100.001", QDate(2024, 2, 2), "d", 5, "KB0", "LAMA");
    // Opening through the registered entry checks the defaults it sets.
    ASSERT_TRUE(ui::openRegisteredEntry("masterkasshort"));
    auto *w = ui::loadedForm<masterbuku>("masterbuku");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->norekening2->currentIndex(), 0);
    EXPECT_EQ(w->norekening2->currentText(), "100.001 - KAS BESAR");
    EXPECT_EQ(w->account(), "100.001");
    // Month and year default to today's, 15 March 2024.
    EXPECT_EQ(w->combomonth->currentText(), "3");
    QStringList years;
    for (int i = 0; i < w->comboyear->count(); ++i) years << w->comboyear->itemText(i);
    // The years run from the DBStart year, 2023, to today's.
    EXPECT_EQ(years, QStringList({"2023", "2024"}));
    EXPECT_EQ(w->comboyear->currentText(), "2024");
    EXPECT_EQ(w->subrekening->text(), "100");
    EXPECT_EQ(w->keterangan2->text(), "ASSET");
    EXPECT_EQ(w->sakhirbulan->text(), "Rp.700,00");
    EXPECT_EQ(w->mdtahun->text(), "Rp.700,00");
    EXPECT_EQ(column(w->DataGrid1, "nomutasi"), QStringList({"KB1"}));
    EXPECT_EQ(w->DataGrid2->model()->rowCount(), 1);
    // Correction stays hidden until a supervisor passes the check.
    EXPECT_FALSE(w->Koreksibtn->isVisible());
    // The chart's excluded accounts are not offered.
    QStringList offered;
    for (int i = 0; i < w->norekening->count(); ++i) offered << w->norekening->itemText(i);
    EXPECT_FALSE(offered.contains("104.001"));
    EXPECT_FALSE(offered.contains("401.001"));
    EXPECT_FALSE(offered.contains("600.001"));
    EXPECT_FALSE(offered.contains("900.001"));
    EXPECT_TRUE(offered.contains("400.002"));
}

TEST_F(BrowserTest, MonthYearSearchAndDetailLists)
{
    line("100.001", QDate(2024, 3, 2), "d", 1, "B", "SETOR 100% TUNAI");
    line("100.001", QDate(2024, 3, 9), "k", 2, "A", "BAYAR SEWA");
    line("100.001", QDate(2024, 3, 5), "d", 3, "C", "SETOR 1000 TUNAI");
    auto *w = masterbuku::openPreset();
    // Latest date first: A on the 9th, C on the 5th, B on the 2nd.
    EXPECT_EQ(column(w->DataGrid1, "nomutasi"), QStringList({"A", "C", "B"}));
    // Command1 shows DataGrid1 in another order and hides DataGrid2; Command2 does the reverse.
    w->Command1_Click();
    EXPECT_EQ(column(w->DataGrid1, "nomutasi"), QStringList({"C", "A", "B"}));
    EXPECT_TRUE(w->DataGrid1->isVisibleTo(w));
    EXPECT_FALSE(w->DataGrid2->isVisibleTo(w));
    // The typed text stays a pattern: "%" matches any run of characters.
    w->txtketerangan->setText("setor 10%");
    w->OptNoMutasi->setChecked(true);
    w->Command4_Click();
    // Case is ignored: "setor 10%" finds C and B but not A.
    EXPECT_EQ(column(w->DataGrid1, "nomutasi"), QStringList({"C", "B"}));
    // A quote in the text must give an empty list, not an error.
    w->txtketerangan->setText("o'neil");
    w->Command4_Click();
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 0);
    // With the text cleared, the date option lists all three lines again in date order.
    w->txtketerangan->clear();
    w->OptDate->setChecked(true);
    w->Command4_Click();
    EXPECT_EQ(column(w->DataGrid1, "nomutasi"), QStringList({"A", "C", "B"}));
    w->Command2_Click();
    EXPECT_FALSE(w->DataGrid1->isVisibleTo(w));
    EXPECT_TRUE(w->DataGrid2->isVisibleTo(w));
    // Another month of an earlier year: summary and lists follow the pick.
    w->comboyear->setCurrentIndex(w->comboyear->findText("2023"));
    w->comboyear_Click();
    EXPECT_EQ(w->DataGrid2->model()->rowCount(), 0);
    w->combomonth->setCurrentIndex(w->combomonth->findText("3"));
    w->combomonth_Click();
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 0);
}

TEST_F(BrowserTest, PrintsReadTheBrowserAndRefuseAPeriodWithoutDates)
{
    fund("100.001", 1000, "Kas Besar");
    line("100.001", QDate(2024, 3, 2), "d", 1000, "KB1", "SETOR");
    line("600.003", QDate(2024, 3, 2), "d", 1000, "KB1", "SEWA");
    line("100.001", QDate(2024, 1, 2), "k", 5, "KB0", "LAMA");
    auto *w = masterbuku::openPreset();
    // Both dates are empty, so the table print stops with the message.
    w->printtablebtn_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Tanggal awal dan akhir tidak boleh kosong"}));
    w->sdatebtn->click();
    EXPECT_EQ(ui::loadedForm<DatePicker>("DatePicker")->valueBox(), w->startdate);
    EXPECT_EQ(ui::loadedForm<DatePicker>("DatePicker")->displayBox(), w->startdatemask);
    // Typed month/day/year: 1 January to 2 March 2024.
    w->startdate->setText("1/1/2024");
    w->enddate->setText("3/2/2024");
    w->printtablebtn_Click();
    QStringList texts = printed("crmutasitabelakun");
    EXPECT_TRUE(texts.contains("LAPORAN MUTASI 100.001 - KAS BESAR"));
    EXPECT_TRUE(texts.contains("Periode : 01 Jan 2024 - 02 Mar 2024"));
    EXPECT_TRUE(texts.contains("Rp.1.000,00"));
    // Two 100.001 lines fall in the period, KB0 and KB1; the 600.003 line belongs to another
    // account.
    EXPECT_EQ(printing::reportKey("crmutasitabelakun")().data().count(), 2);

    w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(0, 0));
    w->mutasimonthbtn_Click();
    // The month print lists every line that shares the selected number KB1, so SEWA of 600.003
    // appears, making 2 rows.
    EXPECT_TRUE(printed("crakun").contains("SEWA"));
    EXPECT_EQ(printing::reportKey("crakun")().data().count(), 2);

    w->mutasimonthdetail_Click();
    // The opening row plus the KB1 line make 2 rows.
    texts = printed("crmutasikasdummydetail");
    EXPECT_TRUE(texts.contains("Mutasi 100.001 - KAS BESAR Periode MARET 2024"));
    EXPECT_TRUE(texts.contains("SALDO AWAL BULAN"));
    EXPECT_EQ(printing::reportKey("crmutasikasdummydetail")().data().count(), 2);

    w->yearcetakbtn_Click();
    EXPECT_TRUE(printed("crkasbesar").contains("100.001 - KAS BESAR"));
    EXPECT_EQ(printing::reportKey("crkasbesar")().data().count(), 1);

    w->mutasimonthtblbtn_Click();
    auto *r = ui::loadedForm<CRMutasi>("CRMutasi");
    ASSERT_NE(r, nullptr);
    r->CRMutasiReport();
    texts = r->CRViewer91->document().texts();
    EXPECT_TRUE(texts.contains("LAPORAN MUTASI 100.001 - KAS BESAR"));
    EXPECT_TRUE(texts.contains("Periode : Maret 2024"));
    // LAMA is January's line, so this report is not limited to the month picked.
    EXPECT_TRUE(texts.contains("LAMA"));
    // A year without lines closes the report window without a message.
    messages->clear();
    // Only the combo changes, with no handler run; the rebuilt report follows it.
    w->comboyear->setCurrentIndex(w->comboyear->findText("2023"));
    r->CRMutasiReport();
    // Events are processed so the window's close completes before the check.
    testsupport::processEvents();
    EXPECT_EQ(ui::loaded("CRMutasi"), nullptr);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(BrowserTest, SupervisorCheckNeedsTheFinanceRightAndTheExactPassword)
{
    const int boss = testsupport::addEmployee("Boss", "boss", "Rahasia", {"managefinance"});
    testsupport::addEmployee("Clerk", "clerk", "Rahasia");
    auto *w = masterbuku::openPreset();
    // The password must match exactly, case and leading space included; the user name is trimmed
    // and matched regardless of case, so " BOSS " passes. The clerk lacks managefinance. The
    // passing case is last, so the check ends accepted.
    const struct { const char *user, *password; bool passes; } cases[] = {
        {"boss", "rahasia", false}, {"clerk", "Rahasia", false}, {"boss' or '1'='1", "Rahasia", false},
        {"boss", " Rahasia", false}, {"nobody", "", false},      {" BOSS ", "Rahasia", true},
    };
    for (const auto &c : cases) {
        messages->clear();
        w->useredit->setText(c.user);
        w->passwdsu->setText(c.password);
        w->Check1->click();
        EXPECT_EQ(w->Check1->isChecked(), c.passes) << c.user;
        EXPECT_EQ(w->Koreksibtn->isVisibleTo(w), c.passes) << c.user;
        EXPECT_EQ(messages->texts(), c.passes ? QStringList() : QStringList({"Anda Tidak Mempunyai Akses Finance"}));
    }
    // supervisor() keeps the id of the employee who passed.
    EXPECT_EQ(w->supervisor(), boss);
    // A right taken away after the check is refused by "Koreksi".
    db::execute("update employee set managefinance = 0 where id = ?", {boss});
    messages->clear();
    // Koreksi checks the right again: it hides itself and opens no correction form.
    w->Koreksibtn_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Anda Tidak Mempunyai Akses Finance"}));
    EXPECT_FALSE(w->Koreksibtn->isVisibleTo(w));
    EXPECT_EQ(ui::loaded("koreksiother"), nullptr);
}

TEST_F(BrowserTest, KoreksiOpensTheCorrectionOnTheAccountsCategoryAndPosts)
{
    const int boss = testsupport::addEmployee("Boss", "boss", "pw", {"managefinance"});
    fund("101.001", 500, "Bank");
    auto *w = masterbuku::openPreset();
    // The handler makes Koreksi work on 101.001.
    w->norekening2->setCurrentIndex(w->norekening2->findText("101.001 - BANK"));
    w->norekening2_Click();
    w->useredit->setText("boss");
    w->passwdsu->setText("pw");
    w->Check1_Click();
    w->Koreksibtn_Click();
    auto *k = ui::loadedForm<koreksiother>("koreksiother");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Combocategory->currentText(), "Asset");
    EXPECT_EQ(k->Combobiaya->currentText(), "BANK");
    ASSERT_EQ(k->Listbiayacur->count(), 1);
    EXPECT_EQ(k->listbiaya->item(0)->text(), "500");
    messages->clear();
    // Each click adds one message, in the order checked below: no account picked, empty value,
    // "4oo" not a number, then the confirmation twice.
    k->modifybtn_Click();
    k->Listbiayacur->setCurrentRow(0);
    k->Listbiayacur_Click();
    EXPECT_EQ(k->oldamount->text(), "Rp.500,00");
    k->modifybtn_Click();
    k->newamount->setText("4oo");
    k->modifybtn_Click();
    k->newamount->setText("450");
    EXPECT_EQ(k->newamountRp->text(), "Rp.450,00");
    // The first confirmation is answered no, so nothing is posted.
    messages->answers = {false};
    k->modifybtn_Click();
    EXPECT_EQ(count("mutasiakun"), 0);
    k->notes->setText("selisih");
    // The notes are upper-cased into the line text.
    k->modifybtn_Click();
    EXPECT_EQ(messages->texts(),
              QStringList({"Silahkan Pilih Akun yg mau diganti!", "Nilai Akun tidak boleh kosong!",
                           "Nilai Sekarang harus berupa angka!",
                           "Yakin Koreksi Akun?\nNama Akun : BANK\nNilai Akun Sekarang : Rp.450,00",
                           "Yakin Koreksi Akun?\nNama Akun : BANK\nNilai Akun Sekarang : Rp.450,00",
                           "Akun Telah di Koreksi"}));
    // 500 to 450 posts 50 on the bank account, plus the capital line.
    EXPECT_EQ(balance("101.001"), 450.0);
    EXPECT_EQ(movements().size(), 2);
    EXPECT_EQ(movements()[0].text, "KOREKSI (-) / SELISIH");
    EXPECT_FALSE(k->isVisible());
    // The right is checked again by the correction's own button.
    db::execute("update employee set managefinance = 0 where id = ?", {boss});
    // Cleared, so openFor must refill the list before row 0 can be picked.
    k->Listbiayacur->clear();
    koreksiother::openFor(boss, "A", "BANK");
    k->Listbiayacur->setCurrentRow(0);
    k->Listbiayacur_Click();
    k->newamount->setText("1");
    messages->clear();
    // The right is gone, so the post is refused and 450 stays.
    k->modifybtn_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Anda Tidak Mempunyai Akses Finance"}));
    EXPECT_EQ(balance("101.001"), 450.0);
}

}  // namespace
