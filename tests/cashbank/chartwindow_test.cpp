// The chart of accounts editor driven as a user would.
#include "cashbank/setacct1.h"
#include "cashbanktest.h"
#include "platform/report/viewer.h"
#include "printing/CRGENERALFORM.h"
#include "printing/reportkeys.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Keys typed into a box, one after the other.
void typeKeys(QWidget *box, const QString &keys)
{
    for (const QChar ch : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &release);
    }
}

// Before each test, a 1366x768 MDI frame is opened and the setacct1 window is opened inside it.
// After each test, the frame is closed before the base teardown runs, which reverses the order of
// SetUp.
class ChartWindowTest : public CashBankTest {
protected:
    void SetUp() override
    {
        CashBankTest::SetUp();
        area = testsupport::openMdiFrame({1366, 768});
        // The dynamic_cast yields null if the opened window is not a setacct1, and the ASSERT then
        // ends the test before any member is used.
        w = dynamic_cast<setacct1 *>(ui::openWindow("setacct1"));
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override
    {
        testsupport::closeMdiFrame(area);
        CashBankTest::TearDown();
    }
    void pickCategory(const QString &c)
    {
        // If the text is absent, findText gives -1 and the combo is left with no selection. The
        // click handler is called directly after the index changes, so the window reacts as it
        // would to a user's pick.
        w->Combocategory->setCurrentIndex(w->Combocategory->findText(c));
        w->Combocategory_Click();
    }
    void pickSub(const QString &s)
    {
        w->Combobiaya->setCurrentIndex(w->Combobiaya->findText(s));
        w->Combobiaya_Click();
    }
    QStringList items(QListWidget *l)
    {
        // Collects the item texts in row order, so list contents and their order can be compared
        // in one check.
        QStringList out;
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    QMdiArea *area = nullptr;
    setacct1 *w = nullptr;
};

TEST_F(ChartWindowTest, AccountsAreRefusedQueuedRemovedAndSaved)
{
    // Asset is the category shown at start, but categoryChosen is false, so nothing counts as
    // picked until a handler runs.
    EXPECT_EQ(w->Combocategory->currentText(), "Asset");
    EXPECT_FALSE(w->categoryChosen());
    EXPECT_EQ(w->Combobiaya->count(), 5);
    w->InsertExp_Click();
    w->expense->setText("   ");
    w->InsertExp_Click();
    w->expense->setText("kas toko");
    w->InsertExp_Click();
    pickSub("KAS");
    w->InsertExp_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Nama Akun tidak boleh kosong", "Nama Akun tidak boleh kosong",
                                              "Sub-Kategori Akun tidak boleh kosong",
                                              "Kategori Akun tidak boleh kosong"}));
    messages->clear();
    pickCategory("Biaya");
    pickSub("BIAYA OPERASIONAL");
    EXPECT_EQ(items(w->Listbiayacur), QStringList({"BIAYA GAJI", "BIAYA LISTRIK DAN AIR", "BIAYA SEWA"}));
    typeKeys(w->amount, "1-2.5x00");
    EXPECT_EQ(w->amount->text(), "12.500");
    w->expense->setText("biaya iklan");
    w->InsertExp_Click();
    w->expense->setText("salah");
    w->InsertExp_Click();
    pickSub("BIAYA LAIN-LAIN");
    w->expense->setText("biaya parkir");
    w->InsertExp_Click();
    EXPECT_EQ(items(w->Listamount), QStringList({"12.500", "0", "0"}));
    // Deleting the middle queued row removes "salah" from the name list and from the parallel code
    // list, so the rows stay aligned.
    w->listbiaya->setCurrentRow(1);
    w->deletebtn_Click();
    EXPECT_EQ(items(w->listbiaya), QStringList({"biaya iklan", "biaya parkir"}));
    EXPECT_EQ(items(w->Listcodebiaya), QStringList({"600", "601"}));
    w->Command1_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Jenis Akun Baru telah dicatat"}));
    EXPECT_EQ(w->listbiaya->count(), 0);
    EXPECT_EQ(items(w->listcodebiayacur).mid(1), QStringList({"600.004", "601.002"}));
    // The queued amount becomes the new account's balance: "12.500" is 12500.0.
    EXPECT_EQ(balance("600.004"), 12500.0);
    // Another category drops what was queued; another sub-category keeps it.
    w->expense->setText("x");
    w->InsertExp_Click();
    pickSub("BIAYA OPERASIONAL");
    EXPECT_EQ(w->listbiaya->count(), 1);
    pickCategory("Modal");
    EXPECT_EQ(w->listbiaya->count(), 0);
    messages->clear();
    // With nothing queued, saving shows no message at all.
    w->Command1_Click();
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(ChartWindowTest, RenamesNeedAPickedRow)
{
    pickCategory("Biaya");
    pickSub("BIAYA OPERASIONAL");
    // Row 2 is BIAYA SEWA, whose code 600.003 is filled into modifcode when the row is picked.
    w->Listbiayacur->setCurrentRow(2);
    w->Listbiayacur_Click();
    EXPECT_EQ(w->modifcode->text(), "600.003");
    w->modifname->setText("Sewa Toko");
    w->modifybtn_Click();
    // The rename is written to the stored row for that code. The code box is then emptied, so
    // another rename needs a fresh pick.
    EXPECT_EQ(db::scalar("select name from expenselist where type = '600.003'").toString(), "Sewa Toko");
    EXPECT_TRUE(w->modifcode->text().isEmpty());
    // A name typed from scratch is tied to no account.
    w->Listbiayacur->setCurrentRow(0);
    w->Listbiayacur_Click();
    w->modifname->clear();
    // Typing into the name box after a pick clears the code, so a name typed from scratch cannot
    // rename the previously picked account.
    typeKeys(w->modifname, "a");
    EXPECT_TRUE(w->modifcode->text().isEmpty());
    w->modifname->clear();
    w->modifcode->setText("600.001");
    w->modifybtn_Click();
    EXPECT_EQ(w->modifcode->text(), "600.001");

    w->Combocategory2->setCurrentIndex(w->Combocategory2->findText("Biaya"));
    w->Combocategory2_Click();
    EXPECT_EQ(items(w->ListsubcodeDB), QStringList({"600", "601"}));
    w->modifsubtext->setText("Tanpa Pilih");
    w->modifsubbtn_Click();
    w->ListsubDB->setCurrentRow(1);
    w->ListsubDB_Click();
    w->modifsubtext->setText("Biaya lain");
    w->modifsubbtn_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Silahkan pilih Jenis Akun yg mau dirubah!",
                                              "Silahkan pilih Sub-Kategori Akun yg mau dirubah!"}));
    // Row 1 of the sub-category list is code 601. Its new name is stored, appears last in the
    // list, and the code box is cleared.
    EXPECT_EQ(db::scalar("select name from codeacct where code = 601").toString(), "Biaya lain");
    EXPECT_EQ(items(w->ListsubDB).last(), "Biaya lain");
    EXPECT_TRUE(w->modifsubcode->text().isEmpty());
}

TEST_F(ChartWindowTest, SubCategoriesOfSeveralCategoriesAreSavedTogetherAndPrinted)
{
    w->subcategory->setText("Gudang");
    w->insertSubBtn_Click();
    w->Combocategory2->setCurrentIndex(w->Combocategory2->findText("Asset"));
    w->Combocategory2_Click();
    w->subcategory->clear();
    w->insertSubBtn_Click();
    w->subcategory->setText("Deposito");
    w->insertSubBtn_Click();
    w->Combocategory2->setCurrentIndex(w->Combocategory2->findText("Liability"));
    w->Combocategory2_Click();
    w->subcategory->setText("Hutang Bank");
    w->insertSubBtn_Click();
    // Queued sub-categories of different categories sit in one queue, each tagged with its
    // category letter.
    EXPECT_EQ(items(w->Listsubcode), QStringList({"A", "L"}));
    // One save stores both queued lines and shows a single message.
    w->saveSubBtn_Click();
    EXPECT_EQ(messages->texts(), QStringList({"Kategori Akun tidak boleh kosong",
                                              "Nama Sub-Kategory Akun tidak boleh kosong",
                                              "Sub-Rekening Akun Baru telah dicatat"}));
    // From the third entry on, the list holds the new codes 105 and 202, one per category.
    EXPECT_EQ(items(w->ListsubcodeDB).mid(2), QStringList({"105", "202"}));
    EXPECT_EQ(w->Listsubcategory->count(), 0);
    pickCategory("Liability");
    // A saved sub-category appears at once among the Liability sub-categories of the account
    // editor.
    EXPECT_NE(w->Combobiaya->findText("Hutang Bank"), -1);
    w->acctbtn_Click();
    auto *print = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->myid->text(), "crsetacc");
    // The crsetacc report has one data row per codeacct row.
    EXPECT_EQ(printing::reportKey("crsetacc")().data().count(), count("codeacct"));
}

}  // namespace
