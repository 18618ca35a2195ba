/*
 * Checks the goods list, the low-stock warning and the yearly closing-stock recap. It then prints
 * each layout of the CRInventory window and tests the window's four-digit year check. The stock()
 * helper overwrites an item's quantity, minimum and supplier in the inventory table, where a
 * supplier of 0 means none. The recap reads closing balances inserted straight into saldoitem.
 */
#include "reports/CRInventory.h"
#include "reports/salesreports.h"
#include "salesdata.h"

namespace {

class InventoryReportTest : public SalesData {
protected:
    void stock(qint64 item, double qty, double min, qint64 vendor = 0)
    {
        db::execute("update inventory set qty = ?, qtymin = ?, vendorid = ? where id = ?", {qty, min, vendor, item});
    }
};

// Goods only; the warning at and below the minimum, with or without a supplier.
TEST_F(InventoryReportTest, ListsWarningAndRecapKeepToGoods)
{
    const qint64 vendor = db::insert("insert into vendor (vendorcode, vendorname, status) values ('S01', 'Pemasok', -1)");
    const qint64 item3 = addItem("B003", "Barang Tiga", "BARANG", "T1", "GA");
    stock(item1, 5, 5, vendor);   // at the minimum: no warning
    stock(item2, 4, 5, vendor);   // below it
    stock(item3, 0, 1);           // below it, no supplier
    stock(service, 0, 3);         // a service never appears
    EXPECT_EQ(column(reports::goodsList(), "itemname"), QStringList({"B001", "B002", "B003"}));
    const auto warning = reports::stockWarning();
    // Only quantities strictly below the minimum warn: 5 against 5 stays out, while 4 against 5
    // and 0 against 1 come in.
    EXPECT_EQ(column(warning, "itemname"), QStringList({"B002", "B003"}));
    // An item with supplier 0 still appears, with an empty supplier code and name.
    EXPECT_EQ(column(warning, "vendorcode"), QStringList({"S01", ""}));
    EXPECT_EQ(column(warning, "vendorname"), QStringList({"Pemasok", ""}));

    // Two items of one description (letter case aside): each item's months together, in month order.
    const qint64 twin = addItem("B004", "BARANG SATU", "BARANG", "T1", "GA");
    // Rows go in out of order so the recap's own sort is tested; item1's 2023 row and the
    // service's row must both drop out.
    for (const auto &[item, date, closing] : {std::tuple{item2, "2024-01-31", 7.0}, {item1, "2024-02-29", 3.0},
                                              {twin, "2024-03-31", 6.0}, {item1, "2024-01-31", 2.0},
                                              {twin, "2024-01-31", 5.0}, {item1, "2023-12-31", 9.0},
                                              {service, "2024-01-31", 1.0}})
        db::execute("insert into saldoitem (itemid, transdate, saldoakhir) values (?, ?, ?)", {item, date, closing});
    // Expected order is item2 with 7, then item1's January 2 and February 3, then twin's January 5
    // and March 6.
    const auto recap = reports::stockRecap(2024);
    EXPECT_EQ(column(recap, "itemdesc"),
              QStringList({"Barang Dua", "Barang Satu", "Barang Satu", "BARANG SATU", "BARANG SATU"}));
    EXPECT_EQ(column(recap, "saldoakhir"), QStringList({"7", "2", "3", "5", "6"}));
    // A year with no balances returns no rows.
    EXPECT_EQ(reports::stockRecap(2022).count(), 0);
}

TEST_F(InventoryReportTest, WindowLayoutsTitlesAndTheYearCheck)
{
    openFrame();
    auto *w = dynamic_cast<CRInventory *>(ui::openWindow("CRInventory", true));
    ASSERT_NE(w, nullptr);
    // The window opens on 2024 with Optkode and Opttanpahargabelijual checked, the pairing of the
    // first case below.
    EXPECT_EQ(w->comboyear->currentText(), "2024");
    EXPECT_TRUE(w->Optkode->isChecked());
    EXPECT_TRUE(w->Opttanpahargabelijual->isChecked());
    struct Case {
        QRadioButton *list, *prices;
        const char *layout, *title;
    } cases[] = {
        {w->Optkode, w->Opttanpahargabelijual, "CRinventoryReport", "Tabel Inventory"},
        {w->Optkode, w->Opthargabelijual, "CRinventoryHargaBeliJualReport", "Tabel Inventory"},
        {w->Optgrouptype, w->Opttanpahargabelijual, "CRinventoryGroupTypeReport", "Tabel Inventory Group Tipe"},
        {w->Optgrouptype, w->Opthargabelijual, "CRInventoryGroupTypeHargaBeliJualReport", "Tabel Inventory Group Tipe"},
        {w->Optgroupcategory, w->Opttanpahargabelijual, "CRInventoryGroupCategoryReport", "Tabel Inventory Group Kategori"},
        {w->Optgroupcategory, w->Opthargabelijual, "CRInventoryGroupCategoryHargaBeliJualReport",
         "Tabel Inventory Group Kategori"},
    };
    // Each pairing of list option and price option picks its own layout. The first text is the
    // outlet name and the second is the title.
    for (const Case &c : cases) {
        c.list->setChecked(true);
        c.prices->setChecked(true);
        w->printbtn->click();
        const report::Document doc = w->CRViewer91->document();
        EXPECT_EQ(doc.layout, c.layout);
        EXPECT_EQ(doc.texts().mid(0, 2), QStringList({"TOKO A", c.title}));
        // The code J001 must not show in any of the six layouts.
        EXPECT_FALSE(doc.texts().contains("J001"));
    }
    // "Group Kategori" groups on the item group.
    EXPECT_EQ(w->CRViewer91->document().find("GroupFieldjenis").size(), 2);

    w->warninginvbtn->click();
    EXPECT_EQ(w->CRViewer91->document().texts()[1], "Tabel Inventory Stok Kurang");
    // An empty, two-digit, non-numeric or five-digit year each refuses with the same message.
    for (const char *year : {"", "24", "20x4", "12345"}) {
        w->comboyear->setEditText(year);
        w->print2btn->click();
    }
    EXPECT_EQ(messages->texts(), QStringList(4, "Tahun : harus diisi tahun 4 angka"));
    w->comboyear->setEditText("2024");
    w->print2btn->click();
    EXPECT_EQ(w->CRViewer91->document().texts()[1], "Rekap Saldo Inventory");
    // The valid year prints the recap and adds no message to the four refusals.
    EXPECT_EQ(messages->texts().size(), 4);
}

}  // namespace
