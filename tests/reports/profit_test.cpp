/*
 * Tests the profit reports against one seeded shop. ProfitTest's SetUp fixes today at 20 March
 * 2024, selects price setting 1, and adds a second outlet, a GROSIR sales type, a consignment
 * vendor, an ordinary item and a consigned item. month() then adds invoices, cash-box lines and
 * purchase notes whose sums the tests trace through the report functions and the windows. Tests
 * that check month() figures must call it after SetUp. ItemProfitTest builds on that month with
 * sales around today and two employees, and drives the per-item profit window.
 */
#include "fixture.h"

#include "core/activitylog.h"
#include "core/settings.h"
#include "items/addeditinv.h"
#include "items/inventory.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/report/viewer.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "reports/CRLabaRugiItem.h"
#include "reports/inventorylabarugiitem.h"
#include "reports/laporanLostProfit.h"
#include "reports/profit.h"

#include <QGuiApplication>
#include <QSqlRecord>

namespace {

// March 2024 of a shop with two outlets and two sales types.
class ProfitTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
        // Fixing today here is what the window presets and ItemProfitTest's after-today invoice
        // count from; TearDown sets it back to a null date so that later tests are not pinned to
        // this day.
        ledger::setToday(QDate(2024, 3, 20));
        // Setting 1 makes the runs read the plain columns (itemprice, itemcost, totalsales); the
        // totals test switches to 2 to read the x columns instead.
        core::setDBProperty("Setting", "1");
        db::execute("insert into masterjenissales (namajenissales, defaultaktif) values ('GROSIR', 0)");
        // The outlet flagged defaultaktif = -1 is the active one that the windows preset and that
        // the item totals follow; CABANG is added as a second, inactive outlet.
        outlet1 = db::scalar("select id from masteroutlet where defaultaktif = -1").toLongLong();
        outlet2 = db::insert("insert into masteroutlet (mastername, defaultaktif) values ('CABANG', 0)");
        customer = db::insert("insert into customers (custcode, custname, outletid) values ('C1', 'Budi', ?)", {outlet1});
        // Both flags set to -1 on the vendor that the consigned item T1 is tied to through its
        // vendorid.
        vendor = db::insert("insert into vendor (vendorcode, vendorname, status, statustitipbarang) "
                            "values ('SUP-T', 'Titip', -1, -1)");
        goods = addItem("A1", false);
        consigned = addItem("T1", true, vendor);
    }
    void TearDown() override
    {
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }

    qint64 addItem(const QString &code, bool consignedItem, qint64 vendorId = 0)
    {
        // Each item gets category BARANG and unit PCS; itemname holds the code and itemdesc holds
        // 'Nama ' plus the code, which the item window shows as its description.
        return db::insert("insert into inventory (itemname, itemdesc, category, unit, flagtitipan, vendorid) "
                          "values (?, ?, 'BARANG', 'PCS', ?, ?)",
                          {code, "Nama " + code, db::yesNo(consignedItem), vendorId});
    }
    // One sales line with the plain price and cost and their x counterparts, between which the
    // price setting chooses; a nonzero outlet books the line to an outlet other than its
    // invoice's.
    struct Line {
        qint64 item;
        double qty, price, cost, pricex, costx;
        qint64 outlet = 0;  // 0: the invoice's
    };
    void addSale(const QString &no, const QDate &date, qint64 outlet, const QString &type, double total,
                 const QList<Line> &lines, double totalx = 0)
    {
        // The header's total column is always 0 here; the reports under test take the invoice's
        // grand total from totalsales or totalsalesx.
        db::execute("insert into salesinfo (nofaktur, nonota, customerid, transdate, outletid, jenissales, totalsales, "
                    "totalsalesx, total) values (?, ?, ?, ?, ?, ?, ?, ?, 0)",
                    {no, "N" + no, customer, db::date(date), outlet, type, total, totalx});
        for (const Line &l : lines)
            db::execute("insert into sales (nofaktur, transdate, itemid, qty, unit, itemprice, itemcost, itempricex, "
                        "itemcostx, outletid, jenissales) values (?, ?, ?, ?, 'PCS', ?, ?, ?, ?, ?, ?)",
                        {no, db::date(date), l.item, l.qty, l.price, l.cost, l.pricex, l.costx,
                         l.outlet ? l.outlet : outlet, type});
    }
    // A cash-box movement: dk 'k' is outgoing and 'd' incoming. The flag is empty unless given,
    // and 'TRANSFER KE NON BIAYA' marks a transfer that no expense total counts.
    void cashLine(const QString &account, const QDate &date, const QString &dk, double amount, const QString &text,
                  const QVariant &flag = QStringLiteral(""))
    {
        db::execute("insert into mutasiakun (transdate, keterangan, codeacct, dk, amount, flag) values (?, ?, ?, ?, ?, ?)",
                    {db::date(date), text, account, dk, amount, flag});
    }
    // The month: two outlets, two types, a line of an item gone, cash of all boxes.
    void month()
    {
        // March under setting 1: totalsales 1000 + 400 + 50 = 1450, costs 2*300 + 4*80 = 920. F3's
        // line names item 999, which has no inventory row, so its cost drops out while its invoice
        // total stays. F0 in January reaches only yearly runs.
        addSale("F1", QDate(2024, 3, 5), outlet1, "UMUM", 1000, {{goods, 2, 500, 300, 600, 350}}, 1200);
        addSale("F2", QDate(2024, 3, 6), outlet2, "GROSIR", 400, {{consigned, 4, 100, 80, 110, 90}}, 440);
        addSale("F3", QDate(2024, 3, 7), outlet1, "GROSIR", 50, {{999, 1, 50, 40, 50, 40}}, 50);
        addSale("F0", QDate(2024, 1, 10), outlet1, "UMUM", 7000, {{goods, 1, 7000, 100, 7000, 100}}, 7000);
        // Box 100.001 has two outgoing March lines, 120 and 80, which make the 200 of Kas Besar;
        // its transfer of 500 and its incoming 900 do not count. Box 100.002 has 30 in March and
        // 999 in April.
        cashLine("100.001", QDate(2024, 3, 5), "k", 120, "BIAYA LISTRIK");
        cashLine("100.001", QDate(2024, 3, 2), "k", 80, "BIAYA AIR");
        cashLine("100.001", QDate(2024, 3, 8), "k", 500, "TRANSFER KE BANK", "TRANSFER KE NON BIAYA");
        cashLine("100.001", QDate(2024, 3, 9), "d", 900, "SETORAN");
        cashLine("100.002", QDate(2024, 3, 10), "k", 30, "PARKIR");
        cashLine("100.003", QDate(2024, 3, 10), "k", 70, "SEMENTARA");
        cashLine("100.002", QDate(2024, 4, 1), "k", 999, "APRIL");
        // Two notes share 3 March; 'Nota B' is inserted first and so has the lower id, which makes
        // it the month's note.
        db::execute("insert into ponotes (transdate, notes, sumpoamount) values (?, 'Nota kedua', 1), (?, 'Nota B', 2500), "
                    "(?, 'Nota A', 1500)",
                    {db::date(QDate(2024, 3, 20)), db::date(QDate(2024, 3, 3)), db::date(QDate(2024, 3, 3))});
    }
    laporanLostProfit *openLostProfit()
    {
        // Null when the registry's window is not a laporanLostProfit; callers assert on that.
        return dynamic_cast<laporanLostProfit *>(ui::openWindow("laporanLostProfit"));
    }
    // findText gives -1 for a missing entry, and index -1 clears the selection, so a wrong text
    // leaves the box empty instead of failing here.
    static void choose(QComboBox *box, const QString &text) { box->setCurrentIndex(box->findText(text)); }

    qint64 outlet1 = 0, outlet2 = 0, customer = 0, vendor = 0, goods = 0, consigned = 0;
};

TEST_F(ProfitTest, PercentageRoundsTiesToEvenAndIsZeroWithoutSalesOrCost)
{
    // The percentage is profit over cost: (150 - 100) / 100 * 100 = 50. 500.05 against 400 gives
    // 25.0125, which rounds to 25.01. 500.06 gives 25.015 and 500.10 gives 25.025, and both of
    // those ties go to the even 25.02.
    const struct { double sales, cost, percent; } cases[] = {
        {150, 100, 50}, {500.06, 400, 25.02}, {500.10, 400, 25.02}, {500.05, 400, 25.01},
        {100, 0, 0},    {0, 50, 0},           {87.5, 100, -12.5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(reports::profitPercentage(c.sales, c.cost), c.percent) << c.sales << " / " << c.cost;
}

TEST_F(ProfitTest, MonthYearWindowRefusesInOrderAndPresetsItsLists)
{
    // With the database starting in 2022 and today in 2024, the year list holds 2022 to 2024.
    core::setDBProperty("DBStart", "1/15/2022");
    laporanLostProfit *w = openLostProfit();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->comboyear->count(), 3);
    EXPECT_EQ(w->comboyear->currentText(), "2024");
    EXPECT_EQ(w->ComboOutletID->currentText().toLongLong(), outlet1);
    EXPECT_EQ(w->ComboKategori->currentIndex(), 0);
    EXPECT_TRUE(w->CRViewer91->isHidden());

    // Two refusals in a row, first with no month and then with a month typed into the editable box
    // but not picked from its list; both give the same message.
    w->printbtn->click();  // no month yet
    w->combomonth->setEditText("3");  // typed, not picked
    w->print2btn->click();
    EXPECT_EQ(messages->texts(), QStringList({"Bulan dan Tahun Tidak Boleh Kosong!", "Bulan dan Tahun Tidak Boleh Kosong!"}));
    messages->clear();
    // A year-only run needs a year; the viewer stays hidden while the run is refused.
    w->comboyear->setEditText("");
    w->OptYear->setChecked(true);
    w->printbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Tahun Tidak Boleh Kosong!"});
    EXPECT_TRUE(w->CRViewer91->isHidden());
    messages->clear();
    choose(w->comboyear, "2024");
    w->printbtn->click();  // a year needs no month
    EXPECT_EQ(messages->texts(), QStringList{});
    EXPECT_FALSE(w->CRViewer91->isHidden());
}

TEST_F(ProfitTest, TotalsRowFollowsOutletTypeAndPriceSet)
{
    month();
    // Each run leaves exactly one totals row in this table, even after the earlier cases have run.
    const QString table = "dummylostprofit2";
    // An outlet of -2 is replaced by outlet2 below, and 0 means every outlet. GROSIR gives 450
    // against 320, which is 40.625 percent, rounded to 40.62. Setting 2 reads the x columns: 1200
    // + 440 + 50 = 1690 and 2*350 + 4*90 = 1060. The yearly row adds F0 to reach 8450 and 1020,
    // and April's 999 lifts Kas Kecil to 1029; that row has no purchase note.
    const struct { const char *setting; qint64 outlet; const char *type; bool monthly; double omset, cogs, pct, kk;
                   const char *note; } cases[] = {
        {"1", 0, "", true, 1450, 920, 57.61, 30, "Nota B Rp.2.500,00"},
        {"1", -2, "", true, 400, 320, 25, 30, "Nota B Rp.2.500,00"},
        {"1", 0, "GROSIR", true, 450, 320, 40.62, 30, "Nota B Rp.2.500,00"},
        {"2", 0, "", true, 1690, 1060, 59.43, 30, "Nota B Rp.2.500,00"},
        {"1", 0, "", false, 8450, 1020, 728.43, 1029, ""},
    };
    for (const auto &c : cases) {
        core::setDBProperty("Setting", c.setting);
        reports::ProfitPeriod p;
        p.monthly = c.monthly;
        p.period = c.monthly ? reports::monthRange(2024, 3) : reports::yearRange(2024);
        p.outletId = c.outlet == -2 ? outlet2 : c.outlet;
        p.salesType = c.type;
        const report::Rows rows = reports::runLostProfit(p);
        ASSERT_EQ(rows.count(), 1);
        ASSERT_EQ(db::scalar("select count(*) from " + table).toInt(), 1);
        EXPECT_DOUBLE_EQ(rows.value(0, "totalomset").toDouble(), c.omset) << c.setting << c.type;
        EXPECT_DOUBLE_EQ(rows.value(0, "cogs").toDouble(), c.cogs) << c.setting << c.type;
        EXPECT_DOUBLE_EQ(rows.value(0, "brutosales").toDouble(), c.omset - c.cogs);
        EXPECT_DOUBLE_EQ(rows.value(0, "prosentase").toDouble(), c.pct) << c.setting << c.type;
        // Cash ignores outlet and type; transfers and incoming lines never count.
        EXPECT_DOUBLE_EQ(rows.value(0, "totalkasbesar").toDouble(), 200);
        EXPECT_DOUBLE_EQ(rows.value(0, "totalkaskecil").toDouble(), c.kk);
        // Zero even though box 100.003 has an outgoing March line of 70.
        EXPECT_DOUBLE_EQ(rows.value(0, "totalkassementara").toDouble(), 0);
        EXPECT_EQ(rows.value(0, "notespopay").toString(), QString::fromUtf8(c.note));
    }
}

TEST_F(ProfitTest, PurchaseNoteIsTheMonthsFirstByDateThenId)
{
    // May has no notes until the insert below, and an empty month gives a null string.
    const auto range = reports::monthRange(2024, 5);
    EXPECT_EQ(reports::purchaseNote(range), QString());
    db::execute("insert into ponotes (transdate, notes, sumpoamount) values (?, 'Kedua', 5), (?, '', NULL), "
                "(?, 'O''Neil', 7)",
                {db::date(QDate(2024, 5, 9)), db::date(QDate(2024, 5, 2)), db::date(QDate(2024, 5, 2))});
    // The empty note on 2 May has the lower id of that day's two notes, so it is chosen; its NULL
    // amount prints as 0,00 after an empty name.
    EXPECT_EQ(reports::purchaseNote(range), " Rp.0,00");
    db::execute("delete from ponotes where notes = ''");
    // The apostrophe, doubled in the SQL literal, comes back single.
    EXPECT_EQ(reports::purchaseNote(range), "O'Neil Rp.7,00");
}

TEST_F(ProfitTest, ExpenseLineReportListsEachPaymentAfterTheSalesRow)
{
    month();
    // A May transfer on Kas Kecil, used by the May run below.
    cashLine("100.002", QDate(2024, 5, 3), "k", 40, "TRANSFER KE BANK", "TRANSFER KE NON BIAYA");
    reports::ProfitPeriod p;
    p.period = reports::monthRange(2024, 3);
    p.outletId = outlet1;
    report::Rows rows = reports::runLaporanInOut(p);
    // Outlet 1 in March: receipts are 1000 + 50 = 1050, and the cost is 600 once F3's missing item
    // drops out. That leaves a gross of 450, and 450 / 600 = 75 percent. Expense lines come in
    // date order within each box, and box 100.003 gets no row.
    const QStringList expected{"Transaksi|PENERIMAAN TRANSAKSI PENJUALAN|1050",
                               "Kas Besar|02 Mar 24 - BIAYA AIR|80", "Kas Besar|05 Mar 24 - BIAYA LISTRIK|120",
                               "Kas Kecil|10 Mar 24 - PARKIR|30"};
    QStringList got;
    for (int r = 0; r < rows.count(); ++r) {
        got << rows.value(r, "codeacct").toString() + "|" + rows.value(r, "docfrom").toString() + "|" +
                   QString::number(rows.value(r, "amount").toDouble());
        // The summary columns stand on every row.
        EXPECT_DOUBLE_EQ(rows.value(r, "sumcogs").toDouble(), 600);
        EXPECT_DOUBLE_EQ(rows.value(r, "sumbrutosales").toDouble(), 450);
        EXPECT_DOUBLE_EQ(rows.value(r, "prosentase").toDouble(), 75);
        EXPECT_DOUBLE_EQ(rows.value(r, "sumamountkasbesar").toDouble(), 200);
        EXPECT_DOUBLE_EQ(rows.value(r, "sumamountkaskecil").toDouble(), 30);
        EXPECT_DOUBLE_EQ(rows.value(r, "sumamount").toDouble(), 1050);
        EXPECT_EQ(rows.value(r, "notespopay").toString(), "Nota B Rp.2.500,00");
    }
    EXPECT_EQ(got, expected);

    // A box without outgoing lines gets its one empty row; one whose outgoing
    // lines are all transfers gets none.
    p.period = reports::monthRange(2024, 5);
    // For May, Kas Besar has no outgoing line at all, and Kas Kecil has only the flagged transfer.
    // No purchase note falls in May, so the note column is empty.
    p.monthly = false;
    rows = reports::runLaporanInOut(p);
    got.clear();
    for (int r = 0; r < rows.count(); ++r)
        got << rows.value(r, "codeacct").toString() + "|" + rows.value(r, "docfrom").toString() + "|" +
                   QString::number(rows.value(r, "amount").toDouble()) + "|" + rows.value(r, "notespopay").toString();
    EXPECT_EQ(got, QStringList({"Transaksi|PENERIMAAN TRANSAKSI PENJUALAN|0|", "Kas Besar|Pengeluaran Kas Besar|0|"}));

    // Many payments: every one listed in date order, and summed.
    for (int i = 0; i < 250; ++i)
        cashLine("100.001", QDate(2024, 6, 1 + i % 28), "k", i + 1, QStringLiteral("BIAYA %1").arg(i));
    // Days run as 1 + i % 28, so the 28th carries i = 27, 55, ... 223. The last listed being 223
    // shows that lines of one day keep their insertion order. The sum is 1 + ... + 250 = 31375.
    p.period = reports::monthRange(2024, 6);
    rows = reports::runLaporanInOut(p);
    QStringList kasBesar;
    for (int r = 0; r < rows.count(); ++r)
        if (rows.value(r, "codeacct").toString() == "Kas Besar") kasBesar << rows.value(r, "docfrom").toString();
    ASSERT_EQ(kasBesar.size(), 250);
    EXPECT_EQ(kasBesar.first(), "01 Jun 24 - BIAYA 0");
    EXPECT_EQ(kasBesar.last(), "28 Jun 24 - BIAYA 223");  // the last of the last day
    EXPECT_DOUBLE_EQ(rows.value(0, "sumamountkasbesar").toDouble(), 250 * 251 / 2);
}

TEST_F(ProfitTest, WindowRunsSetTheTextsAndAFailedRunKeepsThePreviousRows)
{
    month();
    laporanLostProfit *w = openLostProfit();
    ASSERT_NE(w, nullptr);
    choose(w->comboyear, "2024");
    choose(w->combomonth, "3");
    choose(w->ComboOutlet, "<< SEMUA >>");
    // The outlet's click handler is called directly after the choice, before printing.
    w->ComboOutlet_Click();
    w->printbtn->click();
    QStringList texts = w->CRViewer91->document().texts();
    EXPECT_TRUE(texts.contains("Outlet : << SEMUA >>")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("MARET - 2024"));
    EXPECT_TRUE(texts.contains("1.450")) << "the page header's total shows no decimals";

    const QString business = db::scalar("select mastername from masteroutlet where id = ?", {outlet1}).toString();
    // The yearly in/out report heads its page with the active outlet's name and the year.
    w->OptYear->setChecked(true);
    w->print2btn->click();
    texts = w->CRViewer91->document().texts();
    EXPECT_TRUE(texts.contains(business));
    EXPECT_TRUE(texts.contains("PERIODE TAHUN 2024"));
    EXPECT_TRUE(texts.contains("02 Mar 24 - BIAYA AIR"));
    // A second format gives the same document.
    EXPECT_EQ(w->CRViewer91->document().texts(), report::layout("CRLaporanInOutReport").format().texts());

    // refuseInserts makes writes to the in/out table fail. The run must show the error once, leave
    // the table's row count as it was, and clear the override cursor.
    const int before = db::scalar("select count(*) from dummylaporaninout2").toInt();
    testsupport::refuseInserts("dummylaporaninout2", "disk penuh");
    w->OptMonth->setChecked(true);
    w->print2btn->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->last().contains("disk penuh"));
    EXPECT_EQ(db::scalar("select count(*) from dummylaporaninout2").toInt(), before);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ProfitTest, SummaryFollowsTheConsignmentChoiceAndWritesTheSharedRow)
{
    month();
    auto *w = dynamic_cast<CRLabaRugiItem *>(ui::openWindow("CRLabaRugiItem"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ComboVendorCode->count(), 2);
    EXPECT_EQ(w->ComboVendorCode->currentIndex(), -1);
    EXPECT_TRUE(w->Optionsemua->isChecked());
    // Three refusals in order: no start date, no end date, then the consignment option with a
    // vendor code typed but not chosen from the list.
    w->printbtn->click();
    w->startdate->setText("3/1/2024");
    w->startdatemask->setText("1/3/2024");
    w->printbtn->click();
    w->enddate->setText("3/31/2024");
    w->enddatemask->setText("31/3/2024");
    w->Optiontitipan->setChecked(true);
    w->ComboVendorCode->setEditText("SUP-T");  // typed, not picked
    w->printbtn->click();
    EXPECT_EQ(messages->texts(),
              QStringList({"Pilih Tanggal Awal", "Pilih Tanggal Akhir", "Jika Titipan, maka pilihan harus dipilih"}));
    messages->clear();

    choose(w->ComboOutlet, "<< SEMUA >>");
    w->ComboOutlet_Click();
    // All items use line amounts 2*500 + 4*100 = 1400 against costs 600 + 320 = 920, because F3's
    // item has no inventory row. Non-consigned keeps only the ordinary item and consigned keeps
    // only T1. Both vendor entries give T1's figures.
    const struct { QRadioButton *option; int vendorEntry; double sales, cost; } cases[] = {
        {w->Optionsemua, -1, 1400, 920},   // the line of a gone item drops out
        {w->Optionbukantitipan, -1, 1000, 600},
        {w->Optiontitipan, 0, 400, 320},
        {w->Optiontitipan, 1, 400, 320},
    };
    for (const auto &c : cases) {
        c.option->setChecked(true);
        if (c.vendorEntry >= 0) {
            w->ComboVendorCode->setCurrentIndex(c.vendorEntry);
            w->ComboVendorCode_Click();
        }
        w->printbtn->click();
        // The shared summary table holds one row after every run.
        const auto row = db::rows("select netsales, cogs, labarugi, prosentase from labarugi");
        ASSERT_EQ(row.size(), 1);
        EXPECT_DOUBLE_EQ(row.first().value("netsales").toDouble(), c.sales);
        EXPECT_DOUBLE_EQ(row.first().value("cogs").toDouble(), c.cost);
        EXPECT_DOUBLE_EQ(row.first().value("labarugi").toDouble(), c.sales - c.cost);
        EXPECT_DOUBLE_EQ(row.first().value("prosentase").toDouble(), reports::profitPercentage(c.sales, c.cost));
    }
    EXPECT_EQ(messages->texts(), QStringList{});
    const QStringList texts = w->CRViewer91->document().texts();
    EXPECT_TRUE(texts.contains("Periode : 01 Mar 2024 - 31 Mar 2024"));
    EXPECT_TRUE(texts.contains(db::scalar("select mastername from masteroutlet where id = ?", {outlet1}).toString()));
}

class ItemProfitTest : public ProfitTest {
protected:
    void SetUp() override
    {
        ProfitTest::SetUp();
        month();
        // F9 falls after the fixed today and F8 before the year. F7 is a March GROSIR invoice of
        // outlet 1 whose line is booked to CABANG.
        addSale("F9", QDate(2024, 4, 2), outlet1, "UMUM", 500, {{goods, 1, 500, 500, 500, 500}});  // after today
        addSale("F8", QDate(2023, 12, 1), outlet1, "UMUM", 500, {{goods, 1, 500, 100, 500, 100}});
        // An invoice of outlet 1 with a line booked to outlet 2.
        addSale("F7", QDate(2024, 3, 18), outlet1, "GROSIR", 200, {{goods, 1, 200, 150, 210, 160, outlet2}});
        // Only Ani holds the manageprivateinventory right; Tono has the same password without it.
        manager = testsupport::addEmployee("Ani", "ani", "Rahasia", {"manageprivateinventory"});
        testsupport::addEmployee("Tono", "tono", "Rahasia");
    }
    inventorylabarugiitem *open(qint64 item)
    {
        // openForItem loads the shared form with the item, and loadedForm fetches it, or null.
        inventorylabarugiitem::openForItem(item);
        return ui::loadedForm<inventorylabarugiitem>("inventorylabarugiitem");
    }
    static QStringList invoices(inventorylabarugiitem *w)
    {
        QStringList l;
        for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
            l << ui::rowValue(w->DataGrid1, r, "nofaktur").toString();
        return l;
    }
    int manager = 0;
};

TEST_F(ItemProfitTest, PresetsCountFromTodayWithoutUpperBound)
{
    inventorylabarugiitem *w = open(goods);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->itemname->text(), "A1");
    // Option3 is the one-month preset, counted back from 20 March with no end date. F9 on 2 April
    // is therefore listed, while F8 and January's F0 are not.
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_EQ(invoices(w), QStringList({"F9", "F7", "F1"}));
    EXPECT_EQ(w->FrameInfo->title(), "Jangka Waktu : 1 Bulan");
    // The totals follow the line's outlet: the active outlet's lines only.
    EXPECT_EQ(w->totalhargaLabel->text(), "Rp.1.500,00");
    // Only outlet 1's lines are summed: F9 500 + F1 1000 = 1500 against costs 500 + 600 = 1100.
    // That gives a profit of 400 and 400 / 1100 = 36.36 percent. F7 is listed, but its line on
    // CABANG is not summed.
    EXPECT_EQ(w->totalhpp->text(), "Rp.1.100,00");
    EXPECT_EQ(w->totallabaLabel->text(), "Rp.400,00");
    EXPECT_EQ(w->prosentaselabel->text(), "36,36 %");
    // Option6 leaves only F9, which was sold at its cost, so the percentage is 0.
    w->Option6->click();
    EXPECT_EQ(invoices(w), QStringList{"F9"});
    EXPECT_EQ(w->prosentaselabel->text(), "0 %");

    // A sales type filters the grid only; loading an item lists every type again.
    w->Option3->click();
    choose(w->ComboKategori, "GROSIR");
    w->ComboKategori_Click();
    EXPECT_EQ(invoices(w), QStringList{"F7"});
    EXPECT_EQ(w->totalhargaLabel->text(), "Rp.1.500,00");
    w->startdate->setText("3/1/2024");
    w->startdatemask->setText("1/3/2024");
    w->itemid_Change();  // the same item loaded again
    EXPECT_EQ(invoices(w), QStringList({"F9", "F7", "F1"}));
    EXPECT_EQ(w->startdate->text(), QString());
    EXPECT_EQ(w->startdatemask->text(), QString());

    // An unknown id resets the box to 0 and empties the name, the grid and the totals.
    w->itemid->setText("424242");
    EXPECT_EQ(w->itemid->text(), "0");
    EXPECT_EQ(w->itemname->text(), QString());
    EXPECT_EQ(invoices(w), QStringList{});
    EXPECT_EQ(w->totalhargaLabel->text(), "Rp.0,00");
}

TEST_F(ItemProfitTest, FilterUsesTheLineOutletWhileItsTotalsCoverEveryOutlet)
{
    inventorylabarugiitem *w = open(goods);
    ASSERT_NE(w, nullptr);
    // Filtering is refused unless both dates are given.
    w->Filterbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Tanggal awal dan akhir tidak boleh kosong"});
    w->startdate->setText("3/1/2024");
    w->startdatemask->setText("1/3/2024");
    w->enddate->setText("3/31/2024");
    w->enddatemask->setText("31/3/2024");
    choose(w->ComboOutlet, "CABANG");
    w->ComboOutlet_Click();  // a list click empties the date pair
    EXPECT_EQ(w->startdate->text(), QString());
    w->startdate->setText("3/1/2024");
    w->startdatemask->setText("1/3/2024");
    w->enddate->setText("3/31/2024");
    w->enddatemask->setText("31/3/2024");
    w->Filterbtn->click();
    EXPECT_EQ(invoices(w), QStringList{"F7"});
    // With CABANG chosen, only F7 is listed. The total is still F1's 1000 plus F7's 200, taken
    // over both outlets in March.
    EXPECT_EQ(w->totalhargaLabel->text(), "Rp.1.200,00");
    EXPECT_EQ(w->FrameInfo->title(), "Periode : 1/3/2024 s/d 31/3/2024");

    // Clearing sets the labels to a bare 0 and empties the dates and the frame title. It keeps the
    // grid and leaves the percentage label as it was.
    w->clearbtn->click();
    EXPECT_EQ(w->totalhargaLabel->text(), "0");
    EXPECT_EQ(w->totalhpp->text(), "0");
    EXPECT_EQ(w->FrameInfo->title(), QString());
    EXPECT_EQ(w->enddatemask->text(), QString());
    EXPECT_EQ(invoices(w), QStringList{"F7"});
    EXPECT_NE(w->prosentaselabel->text(), "0");
}

TEST_F(ItemProfitTest, CostColumnsNeedTheManagersExactPassword)
{
    inventorylabarugiitem *w = open(goods);
    ASSERT_NE(w, nullptr);
    // The cost columns and the info frame stay hidden until a manager's name and password are
    // confirmed.
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(12));
    EXPECT_TRUE(w->FrameInfo->isHidden());
    // The password must match exactly, case and spaces included, while the user name is trimmed
    // and compared ignoring case. A user without the right and a quoted text as name and password
    // are both refused.
    const struct { const char *user, *password; bool passes; } cases[] = {
        {"ani", "rahasia", false},      {"ani", " Rahasia", false}, {"tono", "Rahasia", false},
        {"x' or '1'='1", "x' or '1'='1", false}, {" ANI ", "Rahasia", true},
    };
    for (const auto &c : cases) {
        messages->clear();
        w->userprivate->setText(c.user);
        w->passwdsu2->setText(c.password);
        w->Check2->click();
        EXPECT_EQ(w->Check2->isChecked(), c.passes) << c.user;
        EXPECT_EQ(w->DataGrid1->isColumnHidden(13), !c.passes) << c.user;
        EXPECT_EQ(w->FrameInfo->isHidden(), !c.passes) << c.user;
        EXPECT_EQ(messages->texts(), c.passes ? QStringList{} : QStringList{"Anda Tidak Mempunyai Akses"}) << c.user;
    }
    // Unticking with a manager's name and password still typed leaves it ticked.
    w->Check2->click();
    EXPECT_TRUE(w->Check2->isChecked());
    // The columns stay shown when the list is read again.
    w->Option1->click();
    EXPECT_FALSE(w->DataGrid1->isColumnHidden(14));
}

TEST_F(ItemProfitTest, ItemWindowsHandTheItemOverAndLogIt)
{
    auto *list = dynamic_cast<inventory *>(ui::openWindow("inventory"));
    ASSERT_NE(list, nullptr);
    // Finds the grid row of item A1 by its id, or -1.
    const int row = [&] {
        for (int r = 0; r < list->DataGrid1->model()->rowCount(); ++r)
            if (ui::rowValue(list->DataGrid1, r, "id").toLongLong() == goods) return r;
        return -1;
    }();
    ASSERT_GE(row, 0);
    list->DataGrid1->setCurrentIndex(list->DataGrid1->model()->index(row, 1));
    list->lostprofitbtn_Click();
    auto *w = ui::loadedForm<inventorylabarugiitem>("inventorylabarugiitem");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->itemdesc->text(), "Nama A1");
    EXPECT_TRUE(w->Option3->isChecked());
    // Opening from the list logs the view with the item's code.
    EXPECT_EQ(db::scalar("select notes from log order by id desc limit 1").toString(),
              "Lihat Laba/Rugi Inventory, Kode = A1");

    // Gone meanwhile (another workstation): the window opens empty and nothing is logged.
    const qint64 logged = db::scalar("select count(*) from log").toLongLong();
    db::execute("delete from inventory where id = ?", {goods});
    list->lostprofitbtn_Click();
    w = ui::loadedForm<inventorylabarugiitem>("inventorylabarugiitem");
    ASSERT_NE(w, nullptr);
    // When the item is gone, the window takes 0 as its item.
    EXPECT_EQ(w->itemid->text(), "0");
    EXPECT_EQ(db::scalar("select count(*) from log").toLongLong(), logged);

    auto *editor = dynamic_cast<addeditinv *>(ui::openWindow("addeditinv"));
    ASSERT_NE(editor, nullptr);
    editor->saveid->setText(QString::number(consigned));
    editor->iname->setText("T1");
    // From the editor the item comes from saveid, and the log text reads 'Saldo Inventory'.
    editor->lostprofitbtn_Click();
    w = ui::loadedForm<inventorylabarugiitem>("inventorylabarugiitem");
    EXPECT_EQ(w->itemname->text(), "T1");
    EXPECT_EQ(db::scalar("select notes from log order by id desc limit 1").toString(),
              "Lihat Laba/Rugi Saldo Inventory, Kode = T1");
}

}  // namespace
