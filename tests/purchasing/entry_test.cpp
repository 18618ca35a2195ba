/*
 * Tests the purchase entry window addeditpo: how it opens, the payment-kind boxes and the amount
 * counted as paid, lines added from the findPOForm finder with cell edits and their checks, and
 * save. Save runs its checks in a fixed order before storing the purchase and opening its print.
 * EntryTest builds on PurchasingTest, whose addItem, addVendor, addLine, value and outletId set up
 * and read the data. open() starts the window through its registered entry, pick() chooses one
 * finder row by item and unit, and lines() turns the grid into comparable strings.
 */
#include "purchasingtest.h"

#include "core/moneytext.h"
#include "core/numbering.h"
#include "platform/ui/grid.h"
#include "printing/CRGENERALFORM.h"
#include "purchasing/addeditpo.h"
#include "purchasing/findPOForm.h"

#include <QPushButton>
#include <QValidator>
#include <functional>

namespace {

class EntryTest : public PurchasingTest {
protected:
    addeditpo *open()
    {
        // The window is opened through its registered entry and then looked up; the lookup gives
        // null if it did not load.
        ui::openRegisteredEntry("poaddshort");
        return ui::loadedForm<addeditpo>("addeditpo");
    }
    // Picks the finder row of the item and unit.
    void pick(qint64 item, const QString &unit)
    {
        ui::openWindow("findPOForm");
        auto *f = ui::loadedForm<findPOForm>("findPOForm");
        ASSERT_NE(f, nullptr);
        // Selects the row whose item id and unit both match; if several match, the last one stays
        // current, and if none match, the current row is left as it was.
        for (int r = 0; r < f->DataGrid1->model()->rowCount(); ++r)
            if (ui::rowValue(f->DataGrid1, r, "itemid").toLongLong() == item &&
                ui::rowValue(f->DataGrid1, r, "unit").toString() == unit)
                f->DataGrid1->setCurrentIndex(f->DataGrid1->model()->index(r, 1));
        f->chosebtn->click();
    }
    QStringList lines(addeditpo *w)
    {
        QStringList out;
        auto *m = w->DataGrid2->model();
        // One string per grid row, built from columns 2, 9, 7 and 11 as displayed; in the tests
        // these read as row number, unit, quantity and line total.
        for (int r = 0; r < m->rowCount(); ++r)
            out << QStringLiteral("%1 %2 %3 %4").arg(m->index(r, 2).data().toString(), m->index(r, 9).data().toString(),
                                                       m->index(r, 7).data().toString(), m->index(r, 11).data().toString());
        return out;
    }
};

TEST_F(EntryTest, OpensEmptyOnCreditWithTodayAndTheNextNumber)
{
    // A line saved before the window opens is not loaded: a new entry starts with no lines.
    addLine(addItem("OLD"), 1, 10);
    addeditpo *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DataGrid2->model()->rowCount(), 0);
    EXPECT_TRUE(w->CheckHutang->isChecked());
    EXPECT_FALSE(w->FrameCash->isEnabled());
    EXPECT_FALSE(w->FrameTransfer->isEnabled());
    EXPECT_EQ(w->ComboOutletID->currentText().toLongLong(), outletId);
    // The order date is shown month/day/year and the supplier's date day/month/year; both hold 15
    // March 2024.
    EXPECT_EQ(w->orderdate->text(), "3/15/2024");
    EXPECT_EQ(w->transdatevendormask->text(), "15/3/2024");
    EXPECT_EQ(w->nofaktur->text(), core::createNomorDokumen("po", "3/15/2024"));
    w->orderdate->setText("1/2/2025");
    // Changing the order date renumbers the document: 1/2/2025 gives a number ending in 250102
    // followed by 00001.
    EXPECT_TRUE(w->nofaktur->text().endsWith("25010200001"));
    // A supplier id that is no supplier empties the boxes.
    const qint64 v = addVendor("SUP1");
    w->custid->setText(QString::number(v));
    EXPECT_EQ(w->custcode->text(), "SUP1");
    w->custid->setText("999");
    // An id with no supplier is reset to "0" and the code box is emptied.
    EXPECT_EQ(w->custid->text(), "0");
    EXPECT_EQ(w->custcode->text(), "");
    // "Cari ..." opens the supplier finder, whose pick answers "po" here.
    w->searchbtn->click();
    QWidget *finder = ui::loaded("findvendorinout");
    ASSERT_NE(finder, nullptr);
    finder->findChild<QPushButton *>("chosebtn")->click();
    EXPECT_EQ(w->custcode->text(), "SUP1");
}

TEST_F(EntryTest, PaymentKindsAndTheCashAmountThatCounts)
{
    addeditpo *w = open();
    // Ticking transfer unticks credit and enables the transfer frame; cash and transfer can be
    // ticked together, and bayarhidden holds their sum, 600 + 300 = 900.
    w->CheckTransfer->click();
    EXPECT_TRUE(w->CheckTransfer->isChecked());
    EXPECT_TRUE(w->FrameTransfer->isEnabled());
    EXPECT_FALSE(w->CheckHutang->isChecked());
    w->Checkcash->click();
    EXPECT_TRUE(w->Checkcash->isChecked());
    EXPECT_TRUE(w->CheckTransfer->isChecked());
    w->cash->setText("600");
    w->jmlTransfer->setText("300");
    w->bankname->setText("BCA");
    EXPECT_EQ(w->bayarhidden->text(), "900");
    w->Checkcash->click();  // unticked: the cash box empties and stops counting
    EXPECT_EQ(w->cash->text(), "");
    EXPECT_EQ(w->bayarhidden->text(), "300");
    w->Checkcash->click();
    w->cash->setText("abc");  // no number counts 0, no crash
    EXPECT_EQ(w->bayarhidden->text(), "300");
    // Ticking credit unticks both other kinds, empties the transfer boxes, sets the amount paid to
    // 0 and disables the frames.
    w->CheckHutang->click();
    EXPECT_FALSE(w->Checkcash->isChecked());
    EXPECT_FALSE(w->CheckTransfer->isChecked());
    EXPECT_EQ(w->jmlTransfer->text(), "");
    EXPECT_EQ(w->bankname->text(), "");
    EXPECT_EQ(w->bayarhidden->text(), "0");
    EXPECT_FALSE(w->FrameCash->isEnabled());
}

TEST_F(EntryTest, FinderLinesEditsAndTotalsKeepTheDiscount)
{
    const qint64 a = addItem("A1", "BOX:12"), b = addItem("B1"), c = addItem("C1");
    addeditpo *w = open();
    // The first pick adds the BOX line and states the inventory buying price; picking the same
    // item in PCS is refused as already present.
    pick(a, "BOX");
    EXPECT_EQ(messages->last(), "Data ditambah\nSilahan ubah QTY dan HARGA SATUAN\n\n"
                                "Catatan: Harga beli sesuai data Inventory = " + core::formatRupiah(18000.0));
    pick(a, "PCS");
    EXPECT_EQ(messages->last(),
              "Data sudah ada, silahkan edit cell Qty Beli untuk merubah jumlah barang yang akan dibeli");
    pick(b, "PCS");
    pick(c, "PCS");
    EXPECT_EQ(lines(w), (QStringList{"1 BOX 1 0", "2 PCS 1 0", "3 PCS 1 0"}));
    w->discount->setText("1000");
    w->ongkir->setText("250");
    using testsupport::CellEdit;
    // Dots are thousand separators and the comma is the decimal separator: "2.000,5" is 2000.5,
    // and with quantity 2 the line total is 4001.
    ASSERT_TRUE(testsupport::editCell(w->DataGrid2, 0, 10, "2.000,5"));  // price
    ASSERT_TRUE(testsupport::editCell(w->DataGrid2, 0, 7, "2", CellEdit::Typing));
    ASSERT_TRUE(testsupport::editCell(w->DataGrid2, 1, 10, "1500", CellEdit::F2));
    // Row 1's price is set to 1500 and then emptied, and an empty cell counts as 0, so its total
    // ends at 0.
    ASSERT_TRUE(testsupport::editCell(w->DataGrid2, 1, 10, ""));  // emptied: 0
    EXPECT_EQ(lines(w), (QStringList{"1 BOX 2 4001", "2 PCS 1 0", "3 PCS 1 0"}));
    // A cell out of range or unreadable leaves the line and names the column.
    const struct { int column; const char *typed; const char *message; } refused[] = {
        {10, "-5", "Kolom Harga Satuan (Rp) harus diisi angka dengan titik pemisah ribuan dan koma desimal, paling banyak 2 angka di belakang koma, contoh 1.250.000,50"},
        {10, "1.000.000.000.000,01", "Kolom Harga Satuan (Rp) harus diisi angka 0 sampai 1.000.000.000.000"},
        {10, "12.5", "Kolom Harga Satuan (Rp) harus diisi angka dengan titik pemisah ribuan dan koma desimal, paling banyak 2 angka di belakang koma, contoh 1.250.000,50"},
        {7, "-1", "Kolom QTY harus diisi angka dengan titik pemisah ribuan dan koma desimal, paling banyak 3 angka di belakang koma, contoh 1.250.000,50"},
        {7, "2x", "Kolom QTY harus diisi angka dengan titik pemisah ribuan dan koma desimal, paling banyak 3 angka di belakang koma, contoh 1.250.000,50"},
        {7, "0", "Kolom QTY harus diisi angka lebih dari 0 sampai 1.000.000.000"},
        {7, "", "Kolom QTY harus diisi angka lebih dari 0 sampai 1.000.000.000"},
        {7, "1000000001", "Kolom QTY harus diisi angka lebih dari 0 sampai 1.000.000.000"},
    };
    for (const auto &r : refused) {
        messages->clear();
        ASSERT_TRUE(testsupport::editCell(w->DataGrid2, 0, r.column, r.typed)) << r.typed;
        EXPECT_EQ(messages->texts(), QStringList{r.message}) << r.typed;
        EXPECT_EQ(lines(w), (QStringList{"1 BOX 2 4001", "2 PCS 1 0", "3 PCS 1 0"})) << r.typed;
    }
    // Columns 3, 9 and 11 cannot be edited, so editCell reports false.
    for (int column : {3, 9, 11})
        EXPECT_FALSE(testsupport::editCell(w->DataGrid2, 0, column, "9", CellEdit::F2)) << column;
    EXPECT_EQ(w->SubTotal->text(), core::formatRupiah(4001.0));
    // 4001 − 1000 discount + 250 shipping = 3251; the discount is still taken off after the line
    // edits.
    EXPECT_EQ(w->grandtotalhidden->text(), "3251");  // the discount stays subtracted after line changes
    // Clicking a cell of row 1 makes it the row that the delete button removes.
    testsupport::clickCell(w->DataGrid2, 1, 3);
    w->delitembtn->click();
    EXPECT_EQ(lines(w), (QStringList{"1 BOX 2 4001", "2 PCS 1 0"}));
    w->ongkir->setText("");
    // With row 1 gone and shipping emptied: 4001 − 1000 = 3001.
    EXPECT_EQ(w->grandtotalhidden->text(), "3001");
    // The discount box takes digits, "." and ","; the reader judges the text.
    const struct { QString typed; bool passes; } keys[] = {{"5.000,5", true}, {"5.5.", true}, {"-5", false},
                                                           {"5x", false}};
    for (const auto &k : keys) {
        QString t = k.typed;
        int pos = 0;
        EXPECT_EQ(w->discount->validator()->validate(t, pos) == QValidator::Acceptable, k.passes) << k.typed.toStdString();
    }
}

TEST_F(EntryTest, FinderWithNothingListedSaysDataKosong)
{
    open();
    ui::openWindow("findPOForm");
    auto *f = ui::loadedForm<findPOForm>("findPOForm");
    f->SearchText->setText("nothing like this");
    f->chosebtn->click();
    // Choosing with no rows listed shows only "Data Kosong".
    EXPECT_EQ(messages->texts(), QStringList{"Data Kosong"});
}

TEST_F(EntryTest, SaveChecksInOrderThenSavesAndPrints)
{
    const qint64 item = addItem("A1");
    const qint64 vendor = addVendor("SUP1");
    addeditpo *w = open();
    struct Step {
        std::function<void()> change;
        QString message;
    };
    // Each step clears the previous complaint, so save stops at the next check; messages are
    // cleared after the change, so only save's own message is compared, and po must stay empty
    // every time.
    const QList<Step> steps{
        {[] {}, "Pilih Supplier"},
        {[&] { w->custid->setText(QString::number(vendor)); }, "Tidak ada barang yang dibeli"},
        {[&] { pick(item, "PCS"); w->CheckHutang->click(); }, "Pilih Jenis Pembayaran"},
        {[&] { w->Checkcash->click(); }, "Pilih Keluar dari Kas"},
        {[&] { w->ComboKas->setCurrentIndex(0); w->ComboKas_Click(); }, "Masukan Jumlah Kas"},
        {[&] { w->cash->setText("0"); }, "Jumlah Kas tidak boleh 0"},
        {[&] { w->cash->setText("-5"); }, "Jumlah Kas harus berupa angka, tidak boleh negatif"},
        {[&] { w->cash->setText("1000"); testsupport::editCell(w->DataGrid2, 0, 10, "900"); w->ComboOutlet->setCurrentIndex(-1); },
         "Outlet tidak boleh kosong"},
        {[&] { w->ComboOutlet->setCurrentIndex(0); w->ComboOutlet_Click(); },
         "Masih Ada Sisa / Kelebihan Pembayaran"},
    };
    for (const Step &s : steps) {
        messages->clear();
        s.change();
        messages->clear();
        w->savebtn->click();
        EXPECT_EQ(messages->texts().value(0), s.message);
        EXPECT_EQ(value("select count(*) from po"), 0);
    }
    messages->clear();
    // Cash 300 with a discount of 100: the grand total is 900 − 100 = 800, stored as
    // totalpurchase, while the 300 paid is stored as total.
    w->cash->setText("300");
    w->Check2->setChecked(true);
    w->discount->setText("100");
    w->savebtn->click();
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(messages->texts()[0].startsWith("Yakin Simpan Pembelian?"));
    EXPECT_TRUE(messages->texts()[0].contains("GRAND TOTAL : " + core::formatRupiah(800.0)));
    EXPECT_EQ(messages->texts()[1], "Pembelian telah disimpan");
    EXPECT_EQ(value("select totalpurchase from po"), 800);
    EXPECT_EQ(value("select total from po"), 300);
    EXPECT_FALSE(w->isVisible());
    // A successful save closes the entry window and opens the print window showing the new po
    // number.
    auto *print = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->CRViewer91->document().texts().contains(db::scalar("select ponumber from po").toString()));
}

TEST_F(EntryTest, AnAmountPastTheBoundIsRefusedBeforeAnyOtherMessage)
{
    const qint64 item = addItem("A1");
    addeditpo *w = open();
    pick(item, "PCS");
    // A shipping cost past 1.000.000.000.000 is refused before the supplier check, and nothing is
    // written: no po, no mutasiakun row, and the stock quantity stays at 10.
    testsupport::typeText(w->ongkir, "1000000000001");
    messages->clear();
    testsupport::click(w->savebtn);  // no supplier chosen either: the range comes first
    EXPECT_EQ(messages->texts(), QStringList{"Ongkos Kirim harus diisi angka 0 sampai 1.000.000.000.000"});
    EXPECT_EQ(value("select count(*) from po"), 0);
    EXPECT_EQ(value("select count(*) from mutasiakun"), 0);
    EXPECT_EQ(value("select qty from inventory where id = ?", {item}), 10);
}

TEST_F(EntryTest, ZeroSubtotalAsksAndAdvises)
{
    const qint64 item = addItem("A1");
    addeditpo *w = open();
    w->custid->setText(QString::number(addVendor("SUP1")));
    pick(item, "PCS");
    messages->clear();
    // The first save is declined at the zero-subtotal question; the second save goes on, and its
    // second message gives the advice.
    messages->answers = {false};
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Jumlah Pembelian 0\rLanjutkan?"});
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts().value(1),
              "Jika Total Pembelian 0, maka disarankan Input dari PENERIMAAN Barang Tanpa Pembelian");
    EXPECT_EQ(value("select paymentstatus from po"), -1);  // 0 paid of 0
}

}  // namespace
