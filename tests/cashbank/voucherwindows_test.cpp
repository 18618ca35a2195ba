// The cash and bank voucher windows driven as a user would.
#include "cashbank/bankout.h"
#include "cashbank/cashout.h"
#include "cashbank/voucherlines.h"
#include "cashbank/vouchers.h"
#include "cashbanktest.h"
#include "core/numbering.h"
#include "pickers/DatePicker.h"

#include <QHeaderView>

namespace {

class VoucherWindowTest : public CashBankTest {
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
    template <class W>
    void pick(QComboBox *box, const QString &text, W *w, void (W::*handler)())
    {
        // Sets the combo first and then calls the given handler through the member pointer, so any
        // window type with a matching handler can be used.
        box->setCurrentIndex(box->findText(text));
        (w->*handler)();
    }
    template <class W>
    void addLine(W *w, const QString &account, const QString &amount, const QString &note = {})
    {
        w->Combo1->setCurrentIndex(w->Combo1->findText(account));
        // The line handlers are reached through lines(), not through the window itself.
        w->lines()->Combo1_Click();
        w->totalexpense->setText(amount);
        w->notes->setPlainText(note);
        w->lines()->Addexpbtn_Click();
    }
    template <class W>
    void chooseCategory(W *w, const QString &category)
    {
        w->Combocategory->setCurrentIndex(w->Combocategory->findText(category));
        w->lines()->Combocategory_Click();
    }
    QMdiArea *area = nullptr;
};

TEST_F(VoucherWindowTest, MenuEntriesOpenTheWindowsWithTheirPresetsAndEmptyLines)
{
    db::execute("insert into " + cashbank::dummyBiaya() + " (jenis, jumlah, codeacct) values ('X', 5, '600.001')");
    const struct { const char *entry, *title, *heading, *dk, *kas; QStringList categories; } cases[] = {
        {"cashinshort", "Penerimaan Kas", "PENERIMAAN KAS", "Akun (Kredit) : ", "Terima Ke Kas",
         {"Asset", "Liability", "Modal", "Pendapatan"}},
        {"cashoutshort", "Pengeluaran Kas", "PENGELUARAN KAS", "Akun (Debit) : ", "Keluar Dari Kas",
         {"Asset", "Liability", "Modal", "Biaya"}},
        {"bankoutshort", "Pengeluaran Bank", "PENGELUARAN BANK", "Akun (Debit) : ", "Keluar Dari Bank",
         {"Asset", "Liability", "Modal", "Biaya"}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(ui::openRegisteredEntry(c.entry));
        // Both cash entries load the form registered as "cashout", and the bank entry loads
        // "bankout".
        QWidget *w = ui::loaded(QString(c.entry) == "bankoutshort" ? "bankout" : "cashout");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), c.title);
        EXPECT_EQ(w->findChild<QLabel *>("jeniskas")->text(), c.heading);
        EXPECT_EQ(w->findChild<QLabel *>("akunDKlabel")->text(), c.dk);
        EXPECT_EQ(w->findChild<QLabel *>("labelkas")->text(), c.kas);
        auto *cat = w->findChild<QComboBox *>("Combocategory");
        QStringList items;
        for (int i = 0; i < cat->count(); ++i) items << cat->itemText(i);
        EXPECT_EQ(items, c.categories);
        // Each window opens with a category list that depends on the entry, and no category is
        // chosen.
        EXPECT_EQ(cat->currentIndex(), -1);
        EXPECT_EQ(count("dummybiaya2"), 0);
    }
    auto *cash = ui::loadedForm<cashout>("cashout");
    // The value box is month/day/year, and its mask is day/month/year. With no box chosen, the
    // balance shows Rp.0,00.
    EXPECT_EQ(cash->orderdate->text(), "3/15/2024");
    EXPECT_EQ(cash->orderdatemask->text(), "15/3/2024");
    EXPECT_EQ(cash->Combo2->currentIndex(), -1);
    EXPECT_EQ(cash->saldorek->text(), "Rp.0,00");
}

TEST_F(VoucherWindowTest, LinesAreRefusedAddedDeletedAndEmptiedByACategory)
{
    auto *w = cashout::openAs(false);
    chooseCategory(w, "Biaya");
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    EXPECT_GT(w->Combo1->count(), 2);
    w->totalexpense->setText("5");
    w->lines()->Addexpbtn_Click();
    addLine(w, "BIAYA SEWA", "");
    addLine(w, "BIAYA SEWA", "1.2.3");
    EXPECT_EQ(messages->texts(), QStringList({"Jenis Akun tidak boleh kosong!", "Jumlah tidak boleh kosong!",
                                              "Jumlah harus diisi angka dengan titik pemisah ribuan dan koma desimal, paling banyak 2 angka di belakang koma, contoh 1.250.000,50"}));
    messages->clear();
    // The note is kept in the grid exactly as typed, spaces included. An amount of 0 is accepted
    // on the next line.
    addLine(w, "BIAYA SEWA", "100", "  bulan maret ");
    addLine(w, "BIAYA LISTRIK DAN AIR", "0");
    EXPECT_EQ(messages->texts(), QStringList({"Data telah tambah", "Data telah tambah"}));
    EXPECT_EQ(w->subtotal->text(), "Rp.100,00");
    // After an add, the amount box is emptied and the account stays chosen.
    EXPECT_TRUE(w->totalexpense->text().isEmpty());
    EXPECT_EQ(w->Combo1->currentText(), "BIAYA LISTRIK DAN AIR");
    ASSERT_EQ(w->DataGrid1->model()->rowCount(), 2);
    EXPECT_EQ(w->DataGrid1->model()->index(0, 2).data().toString(), "  bulan maret ");
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(0));
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(4));
    // "No" keeps the line, "Yes" deletes the current one.
    messages->answers = {false, true};
    w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(1, 1));
    w->lines()->deletebtn_Click();
    EXPECT_EQ(count("dummybiaya2"), 2);
    w->lines()->deletebtn_Click();
    EXPECT_EQ(count("dummybiaya2"), 1);
    // Choosing another category deletes every queued line and resets the subtotal.
    chooseCategory(w, "Modal");
    EXPECT_EQ(count("dummybiaya2"), 0);
    EXPECT_EQ(w->subtotal->text(), "Rp.0,00");
}

// Each refusal in order, the balance before the question, then a save.
TEST_F(VoucherWindowTest, AnAmountPastTheBoundIsRefusedByNameAndAddsNoLine)
{
    auto *w = cashout::openAs(false);
    chooseCategory(w, "Biaya");
    w->Combo1->setCurrentIndex(w->Combo1->findText("BIAYA SEWA"));
    w->lines()->Combo1_Click();
    // This is one cent past the bound. It is refused by the range message, and no line is added.
    testsupport::typeText(w->totalexpense, "1.000.000.000.000,01");
    messages->clear();
    testsupport::click(w->Addexpbtn);
    EXPECT_EQ(messages->texts(), QStringList{"Jumlah harus diisi angka 0 sampai 1.000.000.000.000"});
    EXPECT_EQ(count(cashbank::dummyBiaya()), 0);
    EXPECT_EQ(count("mutasiakun"), 0);
}

TEST_F(VoucherWindowTest, CashPaymentRefusesInOrderThenPostsAndHides)
{
    fund("100.001", 120, "Kas Besar");
    auto *w = cashout::openAs(false);
    // With no lines queued, add is refused before any other check.
    w->add_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Pengeluaran Kas Tidak Ada!"}));
    chooseCategory(w, "Biaya");
    addLine(w, "BIAYA SEWA", "100");
    addLine(w, "BIAYA SEWA", "50");
    messages->clear();
    w->add_Click();
    // Picking a box fills in its next voucher number and balance, and shows its recap grid.
    pick(w->Combo2, "Kas Besar", w, &cashout::Combo2_Click);
    EXPECT_EQ(w->notanumber->text(), core::nomorDokumenText(core::documentSymbol("mutasibesar"), kToday, 1));
    EXPECT_EQ(w->saldorek->text(), "Rp.120,00");
    EXPECT_TRUE(w->DataGrid2->isVisibleTo(w));
    EXPECT_EQ(w->grid2caption->text(), "Rekap Pengeluaran Kas Besar Terbaru");
    // Clearing the account gives the second refusal. Restoring it brings the balance check, where
    // 150 is more than 120.
    w->Combo1->setCurrentIndex(-1);
    w->add_Click();
    w->Combo1->setCurrentIndex(w->Combo1->findText("BIAYA SEWA"));
    w->add_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Kas tidak boleh kosong!",
                                              "Kategori Akun tidak boleh kosong!",
                                              "Saldo Kas ini tidak Cukup, Silahkan Pilih Kas yg lain!"}));
    EXPECT_EQ(count("mutasiakun"), 0);
    // Funding 30 more makes the balance exactly 150, the total of the lines.
    fund("100.001", 30, "Kas Besar");
    messages->clear();
    // Answering "No" to the confirmation posts nothing and keeps both lines.
    messages->answers = {false};
    w->add_Click();
    EXPECT_EQ(count("mutasiakun"), 0);
    EXPECT_EQ(count("dummybiaya2"), 2);
    messages->clear();
    // The default answer is "Yes". The save then posts four rows, empties the box to 0 and hides
    // the window.
    w->add_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Yakin Simpan?", "Biaya2 telah dicatat"}));
    EXPECT_EQ(count("mutasiakun"), 4);
    EXPECT_EQ(balance("100.001"), 0.0);
    EXPECT_FALSE(w->isVisible());
    // The movement list shows the credit lines of the box, newest first.
    pick(w->Combo2, "Kas Besar", w, &cashout::Combo2_Click);
    EXPECT_EQ(w->DataGrid2->model()->rowCount(), 2);
}

TEST_F(VoucherWindowTest, DateChangeRenumbersAndTheDateButtonOpensThePicker)
{
    auto *w = cashout::openAs(true);
    pick(w->Combo2, "Kas Kecil", w, &cashout::Combo2_Click);
    w->orderdatebtn->click();
    auto *picker = ui::loadedForm<DatePicker>("DatePicker");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->valueBox(), w->orderdate);
    EXPECT_EQ(picker->displayBox(), w->orderdatemask);
    w->orderdate->setText("1/2/2023");
    EXPECT_EQ(w->notanumber->text(), core::nomorDokumenText(core::documentSymbol("mutasikecil"), QDate(2023, 1, 2), 1));
}

TEST_F(VoucherWindowTest, BankPaymentChoosesABankOnlyFromItsList)
{
    // A second bank account is added so the bank list holds two entries.
    db::execute("insert into assetlist (id, code, type, name) values (2, 101, '101.002', 'BANK ABC')");
    fund("101.002", 500, "Bank");
    auto *w = bankout::openPreset();
    ASSERT_EQ(w->combobank->count(), 2);
    EXPECT_EQ(w->combobank->itemText(0), "BANK");
    chooseCategory(w, "Biaya");
    addLine(w, "BIAYA SEWA", "200");
    messages->clear();
    w->combobank->lineEdit()->setText("BANK ABC");
    emit w->combobank->lineEdit()->textEdited("BANK ABC");
    w->add_Click();
    pick(w->combobank, "BANK ABC", w, &bankout::combobank_Click);
    // Picking from the list sets the number from the transferout series and shows the bank's
    // balance of 500.
    EXPECT_EQ(w->notanumber->text(), core::nomorDokumenText(core::documentSymbol("transferout"), kToday, 1));
    EXPECT_EQ(w->saldorek->text(), "Rp.500,00");
    w->add_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Bank tidak boleh kosong!", "Yakin Simpan?", "Biaya2 telah dicatat"}));
    const auto m = movements();
    ASSERT_EQ(m.size(), 2);
    // The second row credits the chosen bank, which leaves 500 - 200 = 300.
    EXPECT_EQ(m[1].account, "101.002");
    EXPECT_EQ(m[1].side, "k");
    EXPECT_EQ(balance("101.002"), 300.0);
}

}  // namespace
