/*
 * Checks the consignment sales query and the laporankonsinyasi window that prints it. The fixture
 * makes two suppliers: the first owns item1, flagged as consigned, and item2, not flagged; the
 * second owns no items, so every query for it is empty. Sales lines go in through line(), whose
 * last four values are unit price, unit cost, outlet and sales type.
 */
#include "pickers/partnerfinders.h"
#include "platform/ui/grid.h"
#include "reports/laporankonsinyasi.h"
#include "reports/salesreports.h"
#include "salesdata.h"

namespace {

class ConsignmentTest : public SalesData {
protected:
    void SetUp() override
    {
        SalesData::SetUp();
        // The NULL hp and the notes text are read back later through the window's custhp and
        // custnotes.
        supplier = db::insert("insert into vendor (vendorcode, vendorname, address, phone, hp, notes, status) "
                              "values ('S01', 'Titip Jaya', 'Jl. C', '0271', NULL, 'catatan', -1)");
        other = db::insert("insert into vendor (vendorcode, vendorname, status) values ('S02', 'Lain', -1)");
        // flagtitipan -1 makes item1 count as consigned; item2 has the same supplier with 0 and
        // must stay out.
        db::execute("update inventory set flagtitipan = -1, vendorid = ? where id = ?", {supplier, item1});
        db::execute("update inventory set flagtitipan = 0, vendorid = ? where id = ?", {supplier, item2});
    }
    qint64 supplier = 0, other = 0;
};

// Amounts are quantity x unit price and quantity x unit cost per merged row.
TEST_F(ConsignmentTest, AmountsOfTheSuppliersConsignedGoods)
{
    line("F1", {2024, 3, 1}, item1, 1, 10000, 8000, outletA, "UMUM");
    line("F1", {2024, 3, 1}, item1, 1, 10000, 8000, outletA, "UMUM");  // merged
    line("F2", {2024, 3, 31}, item1, 2, 10000, 8000, outletB, "GROSIR");
    line("F2", {2024, 3, 31}, item2, 5, 100, 50, outletB, "GROSIR");    // not consigned
    line("F3", {2024, 4, 1}, item1, 1, 10000, 8000, outletA, "UMUM");   // after the period
    reports::SalesFilter f;
    f.first = QDate(2024, 3, 1);
    f.last = QDate(2024, 3, 31);
    auto rows = reports::consignmentSales(supplier, f);
    EXPECT_EQ(column(rows, "nofaktur"), QStringList({"F1", "F2"}));
    // F1's two one-unit lines merge into 2, so 2 × 10000 = 20000 and 2 × 8000 = 16000. F2's single
    // two-unit line gives the same amounts.
    EXPECT_EQ(column(rows, "qty"), QStringList({"2", "2"}));
    EXPECT_EQ(column(rows, "itemprice"), QStringList({"20000", "20000"}));
    EXPECT_EQ(column(rows, "itemcost"), QStringList({"16000", "16000"}));
    f.outletId = outletB;
    f.salesType = "GROSIR";
    // Only F2 was sold at outlet B as GROSIR.
    EXPECT_EQ(column(reports::consignmentSales(supplier, f), "nofaktur"), QStringList{"F2"});
    EXPECT_EQ(reports::consignmentSales(other, f).count(), 0);
}

TEST_F(ConsignmentTest, WindowRefusalsSupplierAndTexts)
{
    openFrame();
    auto *w = dynamic_cast<laporankonsinyasi *>(ui::openWindow("laporankonsinyasi"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->custid->text(), "0");
    EXPECT_FALSE(w->CRViewer91->isVisible());
    // Each refusal names the missing date and then the supplier: the start date first, and the end
    // date once the start is set.
    w->printbtn->click();
    // Dates are typed month first, so 3/1/2024 is 1 March.
    w->startdate->setText("3/1/2024");
    w->printbtn->click();
    EXPECT_EQ(messages->texts(), QStringList({"Pilih Tanggal Awal", "Pilih Supplier", "Pilih Tanggal Akhir",
                                              "Pilih Supplier"}));

    // The supplier finder lists the suppliers that own a consigned item and answers into custid.
    w->searchbtn->click();
    auto *finder = ui::loadedForm<findvendorinout>("findvendorinout");
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->flag->text(), "konsinyasi");
    finder->searchVendor();
    ASSERT_EQ(finder->DataGrid1->model()->rowCount(), 1);
    // Column 1 of the only row is selected before choosing.
    finder->DataGrid1->setCurrentIndex(finder->DataGrid1->model()->index(0, 1));
    finder->chosebtn->click();
    EXPECT_EQ(w->custid->text(), QString::number(supplier));
    EXPECT_EQ(w->custname->text(), "Titip Jaya");
    // The supplier's NULL phone shows as empty text.
    EXPECT_EQ(w->custhp->text(), "");
    EXPECT_EQ(w->custnotes->text(), "catatan");

    messages->clear();
    w->enddate->setText("3/31/2024");
    w->printbtn->click();
    // With both dates and a supplier set, the print goes through without any message.
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_TRUE(w->CRViewer91->isVisible());
    EXPECT_EQ(w->CRViewer91->document().texts().mid(0, 2),
              QStringList({"Laporan Transaksi Konsinyasi", "Periode : 01 Mar 2024 - 31 Mar 2024"}));

    // An id without a supplier row empties the boxes.
    w->custid->setText("999");
    EXPECT_EQ(w->custid->text(), "0");
    EXPECT_EQ(w->custname->text(), "");
}

}  // namespace
