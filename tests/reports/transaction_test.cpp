#include "core/session.h"
#include "pickers/DatePicker.h"
#include "reports/laporan.h"
#include "reports/salesreports.h"
#include "salesdata.h"

#include <QApplication>

namespace {

using reports::SalesFilter;
using reports::Variant;

class TransactionReportTest : public SalesData {
protected:
    // March 2024: invoices of both outlets and both types, lines, receipts.
    void shop()
    {
        invoice("F1", {2024, 3, 2}, outletA, "UMUM", cust1, 100, 100);
        invoice("F2", {2024, 3, 1}, outletA, "GROSIR", cust2, 200, 50);
        invoice("F3", {2024, 3, 2}, outletB, "UMUM", cust1, 400, 0);
        invoice("F4", {2024, 3, 31}, outletB, "GROSIR", cust2, 800, 800);
        invoice("F0", {2024, 2, 29}, outletA, "UMUM", cust1, 1, 1);  // before the period
        invoice("F9", {2024, 3, 5}, outletA, "UMUM", 999, 5, 5);     // no customer row
        line("F1", {2024, 3, 2}, item1, 1, 10, 6, outletA, "UMUM");
        line("F1", {2024, 3, 2}, item1, 2, 10, 6, outletA, "UMUM");  // merged with the line above
        line("F1", {2024, 3, 2}, item1, 1, 12, 6, outletA, "UMUM");  // another price: its own row
        line("F2", {2024, 3, 1}, item2, 3, 20, 9, outletA, "GROSIR");
        line("F3", {2024, 3, 2}, item2, 1, 400, 9, outletB, "UMUM");
        line("F4", {2024, 3, 31}, item1, 4, 200, 6, outletB, "GROSIR");
        line("F4", {2024, 3, 31}, 999, 1, 5, 1, outletB, "GROSIR");  // item row gone
    }
    SalesFilter filter(qint64 outlet, const QString &type) const
    {
        SalesFilter f;
        f.first = QDate(2024, 3, 1);
        f.last = QDate(2024, 3, 31);
        f.outletId = outlet;
        f.outletText = outlet == outletA ? "TOKO A" : outlet == outletB ? "TOKO B" : "<< SEMUA >>";
        f.salesType = type.trimmed();
        f.salesTypeText = type.isEmpty() ? "<< SEMUA >>" : type;
        return f;
    }
};

// Each variant's rows and title in the four filter cases.
TEST_F(TransactionReportTest, VariantsFilterAndTitleInTheFourCases)
{
    shop();
    struct Case {
        Variant v;
        bool oneOutlet;
        const char *type;
        const char *column;
        QStringList values;
        const char *title;
    } cases[] = {
        {Variant::Transaksi, false, "", "nofaktur", {"F2", "F1", "F3", "F4"},
         "Laporan Transaksi - Semua Outlet - Semua Kategori"},
        {Variant::Transaksi, false, "GROSIR", "nofaktur", {"F2", "F4"},
         "Laporan Transaksi - Semua Outlet - Kategori:GROSIR"},
        {Variant::Transaksi, true, "", "nofaktur", {"F1", "F2"},  // one outlet: order of saving
         "Laporan Transaksi - Outlet:TOKO A  - Semua Kategori"},
        {Variant::Transaksi, true, " UMUM ", "nofaktur", {"F1"},
         "Laporan Transaksi - Outlet:TOKO A  - Kategori: UMUM "},
        {Variant::DetailInvoice, false, "", "nofaktur", {"F2", "F1", "F1", "F3", "F4"},
         "Laporan Transaksi Detail - Semua Outlet - Semua Kategori"},
        {Variant::DetailTanggal, false, "UMUM", "qty", {"3", "1", "1"},
         "Laporan Transaksi Detail Tanggal - Semua Outlet - Kategori:UMUM"},
        {Variant::DetailBarang, true, "", "itemprice", {"20", "10", "12"},
         "Laporan Transaksi Detail Barang - Outlet:TOKO A - Semua Kategori"},
        {Variant::DetailKategori, true, "GROSIR", "jenis", {"GB"},
         "Laporan Transaksi Detail Kategori Barang - Outlet:TOKO A - Kategori:GROSIR"},
        {Variant::DetailItem, false, "", "itemname", {"B002", "B001", "B001", "B002", "B001"},
         "Laporan Transaksi Detail Barang - Semua Outlet - Semua Kategori"},
        {Variant::DetailLabaRugi, true, "UMUM", "qty", {"3", "1"},
         "Laporan Transaksi Detail Laba/Rugi - Outlet:TOKO A - Kategori:UMUM"},
        {Variant::Lunas, false, "GROSIR", "nofaktur", {"F1", "F4"}, "Laporan Transaksi Lunas"},
        {Variant::Piutang, true, "UMUM", "nofaktur", {"F2"}, "Laporan Piutang"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(reports::layoutOf(c.v).toStdString() + " " + c.title);
        const auto run = reports::runTransactionReport(c.v, filter(c.oneOutlet ? outletA : 0, c.type));
        EXPECT_EQ(column(run.rows, c.column), c.values);
        EXPECT_EQ(run.title, c.title);
        EXPECT_EQ(run.period, "Periode : 01 Mar 2024 - 31 Mar 2024");
    }
    // The recap's row carries what is still owed.
    const auto recap = reports::runTransactionReport(Variant::Transaksi, filter(outletA, "GROSIR"));
    EXPECT_EQ(column(recap.rows, "sisa"), QStringList{"150"});
    EXPECT_EQ(column(recap.rows, "mastername"), QStringList{"TOKO A"});
    // The line variants without kinds give no type or group.
    const auto profit = reports::runTransactionReport(Variant::DetailLabaRugi, filter(0, ""));
    EXPECT_EQ(profit.rows.column("jenis"), -1);
    const auto item = reports::runTransactionReport(Variant::DetailItem, filter(0, ""));
    EXPECT_EQ(column(item.rows, "qty"), QStringList({"3", "3", "1", "1", "4"}));
}

// Days by date; a day with receipts only has no row; a day without receipts shows 0.
TEST_F(TransactionReportTest, AccumulationDaysAndTheirReceipts)
{
    shop();
    receipt("R1", "F2", {2024, 3, 1}, 50, 50);
    receipt("R2", "F3", {2024, 3, 2}, 70, 70);     // outlet B's invoice
    receipt("R3", "F1", {2024, 3, 2}, 30, 30);
    receipt("R4", "F1", {2024, 3, 10}, 99, 99);    // no invoice that day: no row
    const auto all = reports::runTransactionReport(Variant::Akumulasi, filter(0, ""));
    EXPECT_EQ(column(all.rows, "transdate"), QStringList({"2024-03-01", "2024-03-02", "2024-03-05", "2024-03-31"}));
    EXPECT_EQ(column(all.rows, "totalsales"), QStringList({"200", "500", "5", "800"}));
    EXPECT_EQ(column(all.rows, "total"), QStringList({"50", "100", "5", "800"}));
    EXPECT_EQ(column(all.rows, "totalreceivepayment"), QStringList({"50", "100", "0", "0"}));
    EXPECT_EQ(all.heading, "Outlet: << SEMUA >>");
    EXPECT_EQ(all.title, "Laporan Transaksi Akumulasi Per Tanggal");

    // One outlet: its invoices and the receipts of its invoices; the sales
    // type narrows the sales, never the receipts.
    const auto one = reports::runTransactionReport(Variant::Akumulasi, filter(outletA, "UMUM"));
    EXPECT_EQ(column(one.rows, "transdate"), QStringList({"2024-03-02", "2024-03-05"}));
    EXPECT_EQ(column(one.rows, "totalsales"), QStringList({"100", "5"}));
    EXPECT_EQ(column(one.rows, "totalreceivepayment"), QStringList({"30", "0"}));
    EXPECT_EQ(one.heading, "TOKO A");

    const auto lines = reports::runTransactionReport(Variant::DetailAkumulasi, filter(0, ""));
    EXPECT_EQ(column(lines.rows, "totalsales"), QStringList({"60", "442", "805"}));
    EXPECT_EQ(column(lines.rows, "total"), QStringList({"0", "0", "0"}));
    EXPECT_EQ(lines.title, "Laporan Transaksi Detail Akumulasi Per Tanggal");
}

// Each workstation stages in its own table: another slot's run leaves it alone.
TEST_F(TransactionReportTest, AccumulationsOfTwoWorkstationsDoNotMix)
{
    shop();
    reports::runTransactionReport(Variant::Akumulasi, filter(0, ""));
    testsupport::loginAs(1, 3);
    const auto other = reports::runTransactionReport(Variant::Akumulasi, filter(outletB, ""));
    EXPECT_EQ(other.rows.count(), 2);
    EXPECT_EQ(db::scalar("select count(*) from dummylaptransaksiakumulasipertanggal2").toInt(), 4);
    EXPECT_EQ(db::scalar("select count(*) from dummylaptransaksiakumulasipertanggal3").toInt(), 2);
}

// Paid list, receivables and receipts by their own dates, whatever the sales type.
TEST_F(TransactionReportTest, ReceiptsComeByTheirOwnDateInOrderOfEntry)
{
    shop();
    receipt("R2", "F0", {2024, 3, 3}, 1, 1);       // February's invoice, March's receipt
    receipt("R1", "F3", {2024, 3, 2}, 70, 70);
    receipt("R0", "F2", {2024, 4, 1}, 10, 10);     // after the period
    receipt("R5", "GONE", {2024, 3, 4}, 10, 10);   // its invoice is gone
    const auto all = reports::runTransactionReport(Variant::ARPayment, filter(0, "GROSIR"));
    EXPECT_EQ(column(all.rows, "nobukti"), QStringList({"R2", "R1"}));
    EXPECT_EQ(column(all.rows, "mastername"), QStringList({"TOKO A", "TOKO B"}));
    EXPECT_EQ(all.heading, "");
    EXPECT_EQ(all.title, "Laporan Pembayaran Piutang");
    const auto b = reports::runTransactionReport(Variant::ARPayment, filter(outletB, ""));
    EXPECT_EQ(column(b.rows, "nobukti"), QStringList{"R1"});
}

// The window: checks in order, presets, texts, and a failing preview.
TEST_F(TransactionReportTest, WindowChecksPresetsAndTexts)
{
    shop();
    openFrame();
    auto *w = dynamic_cast<laporan *>(ui::openWindow("laporan"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ComboOutlet->currentText(), "TOKO A");
    EXPECT_EQ(w->ComboOutletID->currentText(), QString::number(outletA));
    EXPECT_TRUE(w->Frame4->isVisible());
    EXPECT_EQ(w->ComboKategori->currentText(), "<< SEMUA >>");
    EXPECT_TRUE(w->OptTransaksi->isChecked());

    w->printbtn->click();
    w->enddate->setText("3/31/2024");
    w->printbtn->click();
    EXPECT_EQ(messages->texts(), QStringList({"Pilih Tanggal Awal", "Pilih Tanggal Awal"}));
    messages->clear();
    w->enddate->clear();
    w->sdatebtn->click();
    auto *picker = ui::loadedForm<DatePicker>("DatePicker");
    ASSERT_NE(picker, nullptr);
    picker->Calendar1_Click(QDate(2024, 3, 1));
    w->printbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Pilih Tanggal Akhir"});
    w->edatebtn->click();
    picker->Calendar1_Click(QDate(2024, 3, 31));
    EXPECT_EQ(w->startdatemask->text(), "1/3/2024");

    // The accumulation of the active outlet: heading, title and period.
    w->Opttransaksiakumulasipertanggal->setChecked(true);
    w->printbtn->click();
    QStringList texts = w->CRViewer91->document().texts();
    EXPECT_EQ(texts.mid(0, 3), QStringList({"TOKO A", "Laporan Transaksi Akumulasi Per Tanggal",
                                            "Periode : 01 Mar 2024 - 31 Mar 2024"}));
    EXPECT_TRUE(texts.contains("305"));  // the total shown without decimals

    // All outlets with the business name over the line report.
    w->ComboOutlet->setCurrentIndex(0);
    EXPECT_EQ(w->ComboOutletID->currentText(), "-1");
    w->Opttransaksidetailitem->setChecked(true);
    w->printbtn->click();
    EXPECT_EQ(w->CRViewer91->document().layout, "CRMemoDetailItemReport");
    texts = w->CRViewer91->document().texts();
    EXPECT_EQ(texts[0], "TOKO A");
    EXPECT_EQ(texts[1], "Laporan Transaksi Detail Barang - Semua Outlet - Semua Kategori");
    EXPECT_TRUE(messages->texts().size() == 1);

    // A database failure ends the preview with one message and the hourglass gone.
    db::execute("drop table customers");
    w->OptTransaksi->setChecked(true);
    messages->clear();
    w->printbtn->click();
    EXPECT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(w->printbtn->isEnabled());
}

TEST_F(TransactionReportTest, OtherPriceSetKeepsToTheDefaultSalesType)
{
    shop();
    core::setDBProperty("Setting", "0");
    openFrame();
    auto *w = dynamic_cast<laporan *>(ui::openWindow("laporan"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_EQ(w->ComboKategori->currentText(), "UMUM");
    w->startdate->setText("3/1/2024");
    w->enddate->setText("3/31/2024");
    w->printbtn->click();
    EXPECT_EQ(w->CRViewer91->document().texts()[1], "Laporan Transaksi - Outlet:TOKO A  - Kategori:UMUM");
}

// The layouts' own settings: the same document however often it is formatted.
TEST_F(TransactionReportTest, HandlersGiveTheSameDocumentOnASecondFormat)
{
    shop();
    receipt("R1", "F2", {2024, 3, 1}, 50.5, 50.5);
    const auto run = reports::runTransactionReport(Variant::Akumulasi, filter(0, ""));
    report::Report &r = report::layout(run.layout);
    r.discardSavedData();
    r.setDataSource(run.rows);
    const report::Document first = r.format();
    const report::Document second = r.format();
    EXPECT_EQ(first.texts(), second.texts());
    const auto paid = first.find("Fieldtotalreceivepayment");
    ASSERT_EQ(paid.size(), 4);
    EXPECT_EQ(paid[0]->text, "50");  // 50.5: no decimals shown, ties to even
    EXPECT_EQ(first.find("SumFieldtotalsales")[0]->text, "1.505");
    // The run state keeps the layout's design.
    EXPECT_EQ(r.object("Fieldtotal").fieldSetting, 2);
}

}  // namespace
