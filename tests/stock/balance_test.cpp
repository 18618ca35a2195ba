/*
 * Tests the historysaldoitem window, which lists an item's monthly saldoitem rows by year: the
 * password guard on its edit frame, the order of checks when a month is edited, which months a
 * year shows, and the inventory list buttons that open it and the movement window. openFor opens
 * the window for an item with fixed header values. addMonth writes a month row with the given
 * opening and closing and zero movements. addItem and logLines come from StockViewTest.
 */
#include "historytest.h"
#include "core/moneytext.h"
#include "items/inventory.h"
#include "platform/ui/grid.h"
#include "stock/historyitem.h"
#include "stock/historysaldoitem.h"

namespace {

class BalanceTest : public StockViewTest {
protected:
    historysaldoitem *openFor(qint64 item)
    {
        auto *w = historysaldoitem::openForItem(item, {"A1", "Nama A1", "GRUP A", "T1", "3", "PCS", 4500});
        return w;
    }
    void addMonth(qint64 item, const QDate &d, double opening, double closing)
    {
        // Both movements are written as 0 whatever the opening and closing are.
        db::execute("insert into saldoitem (itemid, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir) "
                    "values (?, ?, ?, 0, 0, ?)",
                    {item, db::date(d), opening, closing});
    }
};

TEST_F(BalanceTest, GuardVerifiesTheLoggedInUsersOwnPassword)
{
    const int spv = testsupport::addEmployee("SPV", "spv", "Rahasia", {"manageprivateinventory"});
    const int clerk = testsupport::addEmployee("KASIR", "kasir", "Rahasia", {});
    // Only the logged-in user's own password passes, and only with the right. spv passes with
    // Rahasia in its exact case; the clerk fails with the right password because the right is
    // missing; spv fails with k1, which is LAIN's password.
    const struct { int user; const char *typed; bool passes; } cases[] = {
        {spv, "Rahasia", true}, {spv, "rahasia", false}, {spv, "", false},
        {clerk, "Rahasia", false},  // the right is missing
        {spv, "k1", false},         // another user's password
    };
    // LAIN exists only so that k1 is a real password; the cases use spv and clerk alone.
    testsupport::addEmployee("LAIN", "lain", "k1", {"manageprivateinventory"});
    for (const auto &c : cases) {
        testsupport::loginAs(c.user);
        // Each case gets a new item whose code is built from the user id and the typed text, so no
        // two cases share an item.
        auto *w = openFor(addItem(QStringLiteral("X%1%2").arg(c.user).arg(c.typed)));
        messages->clear();
        w->passwdsu2->setText(c.typed);
        // Ticking Check2 is the attempt. A failed check leaves it unticked, leaves Frame3 hidden
        // and shows one refusal message.
        w->Check2->setChecked(true);
        EXPECT_EQ(w->Check2->isChecked(), c.passes) << c.typed;
        EXPECT_EQ(w->Frame3->isVisible(), c.passes) << c.typed;
        EXPECT_EQ(messages->texts(), c.passes ? QStringList{} : QStringList{"Anda Tidak Mempunyai Akses"});
        if (c.passes) {
            // Unticking with the right password ticks it again.
            w->Check2->setChecked(false);
            EXPECT_TRUE(w->Check2->isChecked());
        }
    }
}

TEST_F(BalanceTest, MonthEditChecksInOrderAndStoresOneRow)
{
    const int spv = testsupport::addEmployee("SPV", "spv", "Rahasia", {"manageprivateinventory"});
    testsupport::loginAs(spv);
    const qint64 item = addItem("A1");
    // Two 2024 months, plus a December 2023 row that the 2024 list must leave out.
    addMonth(item, QDate(2024, 2, 29), 5, 5);
    addMonth(item, QDate(2024, 3, 31), 5, 8);
    addMonth(item, QDate(2023, 12, 31), 1, 1);
    auto *w = openFor(item);
    EXPECT_EQ(w->comboyear->count(), 3);  // 2022 .. 2024
    EXPECT_EQ(w->comboyear->currentText(), "2024");
    ASSERT_EQ(w->DataGrid1->model()->rowCount(), 2);  // this year's months, January first
    EXPECT_EQ(w->DataGrid1->model()->index(0, 2).data().toString(), "2024-02-29");
    w->passwdsu2->setText("Rahasia");
    w->Check2->setChecked(true);
    ASSERT_TRUE(w->Frame3->isVisible());

    // Saving with no month chosen is refused before any box is read.
    w->savebtn->click();
    EXPECT_EQ(messages->last(), "Pilih Bulan Saldo di tabel");
    // Clicking row 1 loads March into the boxes: bulan shows "March 24" and the closing box shows
    // 8.
    testsupport::clickCell(w->DataGrid1, 1, 3);
    EXPECT_EQ(w->bulan->text(), "March 24");
    EXPECT_EQ(w->SaldoAkhirText->text(), "8");
    const struct { QLineEdit *box; const char *text; const char *message; } refusals[] = {
        {w->SaldoAwalText, "", "Masukan Saldo Awal"},
        {w->MutasiDebitText, "", "Masukan Mutasi Debit"},
        {w->MutasiKreditText, "", "Masukan Mutasi Kredit"},
        {w->SaldoAkhirText, "", "Masukan Saldo Akhir"},
        {w->MutasiDebitText, "1.2.3", "Mutasi Debit harus diisi angka dengan titik pemisah ribuan dan koma desimal, paling banyak 3 angka di belakang koma, contoh 1.250.000,50"},
    };
    // The month is clicked again each time so the boxes hold March's figures and only one box is
    // wrong. Each case gives a single message, which shows the boxes are checked in this order,
    // opening first and number format last.
    for (const auto &r : refusals) {
        testsupport::clickCell(w->DataGrid1, 1, 3);
        // Written as a paste would: the box's filter does not see it.
        const QValidator *v = r.box->validator();
        r.box->setValidator(nullptr);
        r.box->setText(r.text);
        r.box->setValidator(v);
        messages->clear();
        w->savebtn->click();
        EXPECT_EQ(messages->texts(), QStringList{r.message});
    }
    // After every refusal, March still holds its closing of 8.
    EXPECT_EQ(db::scalar("select saldoakhir from saldoitem where transdate = ?", {db::date(QDate(2024, 3, 31))}).toDouble(), 8);

    testsupport::clickCell(w->DataGrid1, 1, 3);
    w->SaldoAwalText->setText("10");
    w->MutasiDebitText->setText("0");
    w->MutasiKreditText->setText("0");
    w->SaldoAkhirText->setText("12");
    // Answering no leaves the row at 8. After messages->clear() the next save asks again and
    // stores the figures.
    messages->answers = {false};
    w->savebtn->click();
    EXPECT_EQ(db::scalar("select saldoakhir from saldoitem where transdate = ?", {db::date(QDate(2024, 3, 31))}).toDouble(), 8);
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin rubah Saldo?", "Saldo sudah dirubah"}));
    const auto r = db::rows("select saldoawal, mutasidebit, mutasicredit, saldoakhir from saldoitem where transdate = ?",
                            {db::date(QDate(2024, 3, 31))});
    EXPECT_EQ((QList<double>{r[0].value(0).toDouble(), r[0].value(1).toDouble(), r[0].value(2).toDouble(),
                             r[0].value(3).toDouble()}),
              (QList<double>{10, 0, 0, 12}));
    // One log line, naming item A1 and the month as bulan shows it.
    EXPECT_EQ(logLines("Rubah Saldo - Kode Barang = A1 - Bulan : March 24"), 1);
    // saldoitemid returns to 0 after the save, so no month stays chosen.
    EXPECT_EQ(w->saldoitemid->text(), "0");

    // The right taken away meanwhile: the edit is refused and the frame closes.
    db::execute("update employee set manageprivateinventory = 0 where id = ?", {spv});
    testsupport::clickCell(w->DataGrid1, 0, 3);
    messages->clear();
    // The right is checked again at save time, so the frame opened earlier does not keep it.
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Anda Tidak Mempunyai Akses"});
    EXPECT_FALSE(w->Frame3->isVisible());

    // A year box without a year lists nothing.
    w->comboyear->setEditText("");
    w->YearDetailBtn->click();
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 0);
}

// A year's rows run from January to December, month rows being dated on
// the month's last day; the neighbouring years' rows stay out.
TEST_F(BalanceTest, AYearListsEveryMonthThroughDecember)
{
    const qint64 item = addItem("A1");
    // One row on each side of 2023 tests both ends of the year.
    for (const QDate &d : {QDate(2022, 12, 31), QDate(2023, 1, 31), QDate(2023, 6, 30), QDate(2023, 11, 30),
                           QDate(2023, 12, 31), QDate(2024, 1, 31)})
        addMonth(item, d, 1, 1);
    auto *w = openFor(item);
    QLineEdit *year = w->comboyear->lineEdit();
    ASSERT_NE(year, nullptr);
    testsupport::click(year);
    // Ctrl+A selects the year text, which is then typed over, as a person would do, before the
    // year is requested.
    testsupport::pressKey(year, Qt::Key_A, Qt::ControlModifier);
    testsupport::typeText(year, "2023");
    ASSERT_EQ(w->comboyear->currentText(), "2023");
    testsupport::click(w->YearDetailBtn);
    QStringList months;
    for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
        months << db::toDate(ui::rowValue(w->DataGrid1, r, "transdate")).toString(Qt::ISODate);
    EXPECT_EQ(months, (QStringList{"2023-01-31", "2023-06-30", "2023-11-30", "2023-12-31"}));
}

TEST_F(BalanceTest, ListOpenersRefuseEmptyDeletedAndServiceItems)
{
    core::setDBProperty("Setting", "1");
    const qint64 goods = addItem("A1");
    addItem("J1", "JASA");
    auto *list = ui::form<inventory>("inventory");
    ui::showWindow("inventory");
    list->reloadList();
    // Only A1 is listed at first; J1 is reached by switching kelompok further down.
    ASSERT_EQ(list->DataGrid1->model()->rowCount(), 1);

    // Goods: the header shows the group and the stock value; one log line each.
    list->historysaldoitembtn->click();
    auto *saldo = ui::loadedForm<historysaldoitem>("historysaldoitem");
    ASSERT_NE(saldo, nullptr);
    EXPECT_EQ(saldo->Category->text(), "GRUP A");
    EXPECT_EQ(saldo->valuebarang->text(), core::formatRupiah(4500.0));
    EXPECT_EQ(saldo->windowTitle(), "Rekap Saldo Persediaan Barang - Kode Barang: A1");
    EXPECT_EQ(logLines("Lihat Rekap Saldo Inventory, Kode = A1"), 1);
    list->historyitemdetailbtn->click();
    auto *hist = ui::loadedForm<historyitem>("historyitem");
    ASSERT_NE(hist, nullptr);
    EXPECT_EQ(hist->Category->text(), "GRUP A");
    EXPECT_TRUE(hist->Option3->isChecked());
    EXPECT_EQ(logLines("Lihat Rekap Mutasi Inventory, Kode = A1"), 1);

    // Deleted at another workstation: nothing opens, "Data Kosong".
    db::execute("delete from inventory where id = ?", {goods});
    // The list still shows A1 after its row is deleted. Both buttons refuse with "Data Kosong",
    // and afterwards neither window is loaded.
    for (QPushButton *b : {list->historysaldoitembtn, list->historyitemdetailbtn}) {
        messages->clear();
        b->click();
        EXPECT_EQ(messages->texts(), QStringList{"Data Kosong"});
    }
    EXPECT_EQ(ui::loaded("historysaldoitem"), nullptr);
    EXPECT_EQ(ui::loaded("historyitem"), nullptr);

    // A service, then an empty list.
    list->kelompok->setCurrentIndex(1);
    // Index 1 with kelompok_Click lists J1, whose buttons refuse with a service message of their
    // own.
    list->kelompok_Click();
    const struct { QPushButton *button; const char *service; } openers[] = {
        {list->historysaldoitembtn, "Jasa Tidak Ada Rekap Saldo"},
        {list->historyitemdetailbtn, "Jasa Tidak Ada Rekap Mutasi"}};
    for (const auto &o : openers) {
        messages->clear();
        o.button->click();
        EXPECT_EQ(messages->texts(), QStringList{o.service});
    }
    // With the table empty and the list reloaded, both buttons refuse with "Tabel Kosong!".
    db::execute("delete from inventory");
    list->reloadList();
    for (const auto &o : openers) {
        messages->clear();
        o.button->click();
        EXPECT_EQ(messages->texts(), QStringList{"Tabel Kosong!"});
    }
    // Only the two successful openings were logged; none of the refusals wrote a Lihat line.
    EXPECT_EQ(db::scalar("select count(*) from Log where notes like 'Lihat%'").toInt(), 2);
}

}  // namespace
