// The stock documents driven through their windows: correction, goods in and
// out, goods usage, and their lists with the vouchers.
#include "core/moneytext.h"
#include "core/settings.h"
#include "fixture.h"
#include "items/addeditinv.h"
#include "items/itemstore.h"
#include "ledger/ledger.h"
#include "pickers/FindInOutForm.h"
#include "pickers/partnerfinders.h"
#include "platform/db/database.h"
#include "platform/ui/numbers.h"
#include "platform/report/viewer.h"
#include "platform/ui/registry.h"
#include "printing/CRGENERALFORM.h"
#include "stock/addinoutinventory.h"
#include "stock/addpemakaianbarang.h"
#include "stock/historyKoreksi.h"
#include "stock/historyPemakaianBarang.h"
#include "stock/historyinventoryin.h"
#include "stock/historyinventoryout.h"
#include "stock/inventoryKoreksi.h"
#include "stock/stockdocs.h"

#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cmath>

namespace {

// Every document date, number and period in these tests is reckoned from this day, which SetUp
// gives to the ledger.
const QDate kToday(2026, 3, 20);

class DocumentsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1);
        ledger::setToday(kToday);
        core::setDBProperty("DBStart", "1/1/2026");
    }
    void TearDown() override
    {
        // Unloads every window a test left open, then clears the ledger's day.
        ui::unloadAll();
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    // A goods item with a stock, a cost and "BOX:12,PACK:6" as its units.
    qint64 addItem(const QString &code, double qty, double cost, const QString &units = "BOX:12,PACK:6")
    {
        // With "BOX:12,PACK:6" a box is 12 PCS and a pack 6, as the goods-in test's 2 BOX = 24 PCS
        // shows. An empty string gives PCS only. Retail is always twice the cost.
        items::ItemValues v;
        v.itemname = code;
        v.itemdesc = "Barang " + code;
        v.category = "BARANG";
        v.jenis = "UMUM";
        v.type = "T1";
        v.unit = "PCS";
        v.qty = qty;
        v.cost = cost;
        v.retail = cost * 2;
        v.unitconversion = units;
        return items::insertItem(v, "admin");
    }
    static qint64 addGroup(qint64 itemId, double qty)
    {
        // A group named G with its own qty, linked to one item. The tests check that it moves by
        // the same base quantity as the item.
        const qint64 g = db::insert("insert into inventoryGroupName (itemnamegroup, qty) values ('G', ?)", {qty});
        db::execute("insert into inventoryGroupitem (inventorygroupnameid, itemid) values (?, ?)", {g, itemId});
        return g;
    }
    static double stockOf(qint64 id) { return db::scalar("select qty from inventory where id = ?", {id}).toDouble(); }
    static int count(const QString &table) { return db::scalar("select count(*) from " + table).toInt(); }
    // Ledger lines written after the items' opening lines: "account side amount".
    static QStringList ledgerLines(qint64 afterId)
    {
        // Lines come back in id order, so a pair's order is checked as well; amounts are printed
        // as QVariant text, for example 1250 or 24010.5.
        QStringList out;
        for (const QSqlRecord &r :
             db::rows("select codeacct, dk, amount from mutasiakun where id > ? order by id", {afterId}))
            out << r.value(0).toString() + " " + r.value(1).toString() + " " + r.value(2).toString();
        return out;
    }
    // coalesce makes an empty ledger give 0, and ledgerLines(0) then returns every line.
    static qint64 lastLedgerId() { return db::scalar("select coalesce(max(id), 0) from mutasiakun").toLongLong(); }
    // Stands in for the goods finder: a line of the item in the unit, qty 1.
    static void pickLine(qint64 itemId, const QString &unit, double unitCost)
    {
        // Adds one line with qty and received both 1 and with cost and costtotal both unitCost,
        // copying type and jenis from the item. The add-in/out window must already be open,
        // because refreshLines is invoked on it by name.
        db::execute("insert into " + db::workTable("dummyinoutitem", "2") +
                        " (itemid, itemname, itemdesc, type, category, qty, received, unit, cost, costtotal) "
                        "select id, itemname, itemdesc, type, jenis, 1, 1, ?, ?, ? from inventory where id = ?",
                    {unit, unitCost, unitCost, itemId});
        ui::loaded("addinoutinventory")->metaObject()->invokeMethod(ui::loaded("addinoutinventory"), "refreshLines");
    }
};

inventoryKoreksi *openCorrection(qint64 itemId)
{
    // Opens the item's editor and presses its correction button; returns null if no correction
    // window got loaded.
    addeditinv *editor = addeditinv::openForEdit(itemId);
    editor->Koreksibtn->click();
    return ui::loadedForm<inventoryKoreksi>("inventoryKoreksi");
}

TEST_F(DocumentsTest, CorrectionMovesEveryTableByTheDifferenceAndBooksItsValue)
{
    // K1 starts at 12 PCS costing 250, in a group of 40. "-" with 5 shows 7 and books 5 x 250 =
    // 1250; 3 with no side chosen shows 15 and books 750; typing the count 20 makes the difference
    // 8, worth 2000.
    const struct {
        const char *option;  // "" none chosen, "+", "-"
        const char *typed;   // Jml Koreksi
        const char *counted; // typed over Jml Sebenarnya afterwards; "" keeps the computed figure
        const char *shown;   // Jml Sebenarnya before the save
        double diff;
        const char *kind;
    } cases[] = {
        {"-", "5", "", "7", 5, "KOREKSI (-)"},
        {"", "3", "", "15", 3, "KOREKSI (+)"},  // typing selects "+"
        {"-", "12", "", "0", 12, "KOREKSI (-)"},  // down to nothing
        {"", "", "20", "20", 8, "KOREKSI (+)"},  // the counted figure typed: valued by what it moves
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.option) + c.typed + "/" + c.counted);
        // Each case starts from an emptied inventory, so the new K1's saldoitem row and ledger
        // lines belong to it alone.
        db::execute("delete from inventory");
        const qint64 id = addItem("K1", 12, 250);
        const qint64 group = addGroup(id, 40);
        const qint64 ledgerStart = lastLedgerId();
        inventoryKoreksi *w = openCorrection(id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->qtyinfo->text(), "12");
        EXPECT_EQ(w->unitinfo->text(), "PCS");
        if (QString(c.option) == "-") w->Option2->setChecked(true);
        w->qtykoreksi->setText(c.typed);
        if (*c.counted) w->qty->setText(c.counted);
        EXPECT_EQ(w->qty->text(), c.shown);
        // Typing a quantity picks a side if none was chosen; only typing the count straight in may
        // leave both options unticked.
        EXPECT_TRUE(w->Option1->isChecked() || w->Option2->isChecked() || !*c.typed);
        // The spaces show how the description is kept: the row stores it exactly as typed, while
        // the ledger note upper-cases it without the trailing space.
        w->keterangan->setPlainText(" hitung ulang ");
        messages->clear();
        w->koreksibtn->click();
        EXPECT_EQ(messages->texts(), (QStringList{"Yakin Koreksi?", "Inventory Koreksi Telah disimpan"}));
        EXPECT_TRUE(w->isHidden());
        const bool down = QString(c.kind) == "KOREKSI (-)";
        const double moved = down ? -c.diff : c.diff;
        // The stock, the group and the finder table's PCS row all move by the signed difference.
        EXPECT_EQ(stockOf(id), 12 + moved);
        EXPECT_EQ(db::scalar("select qty from inventoryGroupName where id = ?", {group}).toDouble(), 40 + moved);
        EXPECT_EQ(db::scalar("select qty from dummyfindform where itemid = ? and unit = 'PCS'", {id}).toDouble(),
                  12 + moved);
        const auto month = db::rows("select mutasidebit, mutasicredit, saldoakhir from saldoitem where itemid = ?", {id});
        ASSERT_EQ(month.size(), 1);
        // The month's debit already holds the 12 K1 started with, so an increase of 3 shows 15
        // there, while a decrease of 5 shows 5 as credit.
        EXPECT_EQ(month[0].value(down ? "mutasicredit" : "mutasidebit").toDouble(), down ? c.diff : 12 + c.diff);
        EXPECT_EQ(month[0].value("saldoakhir").toDouble(), 12 + moved);
        const QString value = QString::number(c.diff * 250);
        // One ledger pair per correction, worth the difference times the cost of 250; the debit
        // and credit sides swap between increase and decrease.
        const QStringList pair = down ? QStringList{"400.001 d " + value, "103.001 k " + value}
                                      : QStringList{"400.001 k " + value, "103.001 d " + value};
        EXPECT_EQ(ledgerLines(ledgerStart), pair);
        EXPECT_EQ(db::scalar("select keterangan from mutasiakun order by id desc").toString(),
                  QString(c.kind) + " BARANG: K1 =  HITUNG ULANG");
        const auto row = db::rows("select * from inventorykoreksi order by id desc").first();
        EXPECT_EQ(row.value("koreksitype").toString(), c.kind);
        EXPECT_EQ(row.value("qty").toDouble(), c.diff);
        EXPECT_EQ(row.value("prevqty").toDouble(), 12);
        EXPECT_EQ(row.value("nowqty").toDouble(), 12 + moved);
        EXPECT_EQ(row.value("koreksidesc").toString(), " hitung ulang ");
        EXPECT_EQ(db::toDate(row.value("actiondate")), kToday);
        EXPECT_EQ(db::scalar("select notes from Log order by id desc").toString(), "Koreksi Inventory, Kode = K1");
    }
}

TEST_F(DocumentsTest, CorrectionRefusesInOrderAndWritesNothing)
{
    const qint64 id = addItem("K1", 12, 250);
    const int logs = count("Log");
    // Each refusal stops at the first failing check. "1O" has a letter O, so it is not a number;
    // 12 equals the stock, so nothing would change. The last case passes every check and is
    // stopped only by answering no.
    const struct {
        const char *partid, *qty;
        QList<bool> answers;
        QString expected;
    } cases[] = {
        {"", "", {}, "Barang yg dikoreksi tidak boleh kosong!"},
        {"1", "", {}, "QTY Koreksi tidak boleh kosong!"},
        {"1", "12", {}, "QTY Persediaan dan QTY Koreksi tidak boleh sama!"},
        {"1", "1O", {}, "Jml Sebenarnya harus berupa angka!"},
        {"1", "-8", {}, "Jml Sebenarnya harus diisi angka 0 sampai 1.000.000.000"},
        {"1", "10", {false}, "Yakin Koreksi?"},
    };
    for (const auto &c : cases) {
        inventoryKoreksi *w = openCorrection(id);
        // An empty partid means no item is chosen; otherwise it holds the item's id.
        w->partid->setText(*c.partid ? QString::number(id) : QString());
        w->qty->setText(c.qty);
        messages->clear();
        messages->answers = c.answers;
        w->koreksibtn->click();
        EXPECT_EQ(messages->texts(), QStringList{c.expected});
        // No refusal writes anything: no correction row, no log line, and the stock stays at 12.
        EXPECT_EQ(count("inventorykoreksi"), 0);
        EXPECT_EQ(count("Log"), logs);
        EXPECT_EQ(stockOf(id), 12);
    }
    // The editor's button does nothing for an item not saved yet.
    addeditinv *editor = addeditinv::openForNewItem();
    // The correction window is unloaded first, so a window left over from the loop cannot make the
    // check pass.
    ui::unload("inventoryKoreksi");
    editor->Koreksibtn->click();
    EXPECT_EQ(ui::loaded("inventoryKoreksi"), nullptr);
}

TEST_F(DocumentsTest, CorrectionRefusesACountOrCostOutOfRangeByName)
{
    const qint64 id = addItem("K1", 8, 250);
    const QString counted = "Jml Sebenarnya harus diisi angka 0 sampai 1.000.000.000";
    const QString costed = "Harga Pokok harus diisi angka 0 sampai 1.000.000.000.000";
    const QString valued = "Nilai Koreksi harus diisi angka 0 sampai 1.000.000.000.000";
    // The count must be 0 to 1e9 and the cost 0 to 1e12; NaN fails the count check like a negative
    // does. {1e9, 1e4} is within both limits, so only the value check is left to refuse it. {0, 0}
    // then saves and sets the stock to 0, and {1e9, 1e3} is saved from there.
    const struct {
        double now, cost;
        QString message;  // empty: saved
    } cases[] = {
        {-20, 250, counted},
        {-5, 250, counted},
        {1e15, 250, counted},
        {std::nan(""), 250, counted},
        {10, -1000, costed},
        {10, 1e13, costed},
        {1e9, 1e4, valued},
        {0, 0, ""},
        {1e9, 1e3, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.now) + " at " + std::to_string(c.cost));
        const double before = stockOf(id);
        const int corrections = count("inventorykoreksi"), logs = count("Log");
        const qint64 ledgerStart = lastLedgerId();
        QString refusal;
        // saveKoreksi throws db::Error carrying the refusal text; a successful save leaves refusal
        // empty.
        try {
            stock::saveKoreksi({id, "K1", "PCS", "", "admin", before, c.now, c.cost});
        } catch (const db::Error &e) {
            refusal = e.text();
        }
        EXPECT_EQ(refusal, c.message);
        // A refused save changes nothing in the stock, the corrections, the log or the ledger.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(stockOf(id), before);
            EXPECT_EQ(count("inventorykoreksi"), corrections);
            EXPECT_EQ(count("Log"), logs);
            EXPECT_EQ(ledgerLines(ledgerStart), QStringList{});
        } else {
            EXPECT_EQ(stockOf(id), c.now);
        }
    }
}

TEST_F(DocumentsTest, GoodsInAndOutSaveOneDocumentByBaseQuantity)
{
    // Fixed ids 7 and 9, which are later typed into custid to pick the partner.
    db::execute("insert into vendor (id, vendorcode, vendorname, address, phone, notes) values (7, 'SUP1', 'Pak Budi', 'Jl. Mawar', '021', 'n')");
    db::execute("insert into customers (id, custcode, custname, address) values (9, 'C1', 'Bu Ani', 'Jl. Melati')");
    for (const bool in : {true, false}) {
        SCOPED_TRACE(in ? "in" : "out");
        // The codes differ between in and out (A1/A2, B1/B2) because the inventory is not cleared
        // between the two passes; b has no units besides PCS.
        const qint64 a = addItem(in ? "A1" : "A2", 100, 1000);
        const qint64 b = addItem(in ? "B1" : "B2", 100, 10.5, "");
        const qint64 group = addGroup(a, 500);
        const qint64 ledgerStart = lastLedgerId();
        const int logs = count("Log");
        addinoutinventory *w = addinoutinventory::openNew(in);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Label1->text(), in ? "PENERIMAAN BARANG TANPA PEMBELIAN" : "PENGELUARAN BARANG TANPA PENJUALAN");
        EXPECT_EQ(w->Frame2->title(), in ? "Supplier" : "Customer");
        EXPECT_EQ(w->orderdate->text(), "3/20/2026");
        EXPECT_EQ(w->orderdatemask->text(), "20/3/2026");
        const QString number = (in ? "BM" : "BK") + QString("26032000001");
        EXPECT_EQ(w->nofaktur->text(), number);
        EXPECT_EQ(w->totalqtylabel->text(), "0");

        w->custid->setText(in ? "7" : "9");
        EXPECT_EQ(w->custcode->text(), in ? "SUP1" : "C1");
        EXPECT_EQ(w->custaddress->text(), in ? "Jl. Mawar" : "Jl. Melati");
        // A box line at 12 x 1000 = 12000 and a PCS line at 10.5.
        pickLine(a, "BOX", 12000);
        pickLine(b, "PCS", 10.5);
        EXPECT_EQ(w->totalqtylabel->text(), " 2");
        // QTY 2 on the box line: 24 base units.
        ASSERT_TRUE(testsupport::editCell(w->DataGrid2, 0, 7, "2"));
        // The quantity label sums the lines as typed, 2 BOX + 1 PCS = 3, not in base units.
        EXPECT_EQ(w->totalqtylabel->text(), " 3");
        // 2 x 12000 + 10.5 = 24010.5.
        EXPECT_EQ(w->subtotalhidden->text(), "24010.5");
        // The quotes in the notes must be stored exactly as typed.
        w->notes->setPlainText("Kiriman 'pagi'");
        messages->clear();
        w->savebtn->click();
        EXPECT_EQ(messages->texts(), (QStringList{in ? "Yakin Simpan PEMASUKAN BARANG ?" : "Yakin Simpan PENGELUARAN BARANG ?",
                                                  "Data telah disimpan"}));
        EXPECT_TRUE(w->isHidden());

        const QString table = in ? "inventoryin" : "inventoryout";
        QStringList rows;
        // Rows keep the document's own unit and qty (2 BOX), while the stock checked below moves
        // by base units.
        for (const QSqlRecord &r : db::rows("select * from " + table + " order by id"))
            rows << QStringList{r.value("nobukti").toString(), r.value("ticketnumber").toString(),
                                r.value("tahun").toString(), r.value("qty").toString(), r.value("unit").toString(),
                                r.value(in ? "vendorid" : "customerid").toString(),
                                r.value(in ? "vendornamez" : "custnamez").toString(), r.value("notes").toString()}
                        .join("|");
        const QString partner = in ? "7|Pak Budi" : "9|Bu Ani";
        EXPECT_EQ(rows, (QStringList{number + "|1|2026|2|BOX|" + partner + "|Kiriman 'pagi'",
                                     number + "|1|2026|1|PCS|" + partner + "|Kiriman 'pagi'"}));
        // Goods in adds and goods out subtracts: a moves by 2 x 12 = 24 and b by 1.
        const double sign = in ? 1 : -1;
        EXPECT_EQ(stockOf(a), 100 + sign * 24);
        EXPECT_EQ(stockOf(b), 100 + sign * 1);
        EXPECT_EQ(db::scalar("select qty from inventoryGroupName where id = ?", {group}).toDouble(), 500 + sign * 24);
        EXPECT_EQ(db::scalar("select saldoakhir from saldoitem where itemid = ?", {a}).toDouble(), 100 + sign * 24);
        // One pair for the document: 1000 x 12 x 2 + 10.5 x 1 x 1.
        EXPECT_EQ(ledgerLines(ledgerStart), in ? (QStringList{"400.001 k 24010.5", "103.001 d 24010.5"})
                                               : (QStringList{"400.001 d 24010.5", "103.001 k 24010.5"}));
        // One log line for the whole document, not one per line.
        EXPECT_EQ(count("Log"), logs + 1);
        EXPECT_EQ(db::scalar("select notes from Log order by id desc").toString(),
                  in ? "Input Masuk Barang - No. Bukti:" + number + " - Kode Supplier : SUP1"
                     : "Input Keluar Barang - No. Bukti:" + number + " - Kode Pelanggan : C1");
        // The next document takes the next number.
        EXPECT_EQ(addinoutinventory::openNew(in)->nofaktur->text(), (in ? "BM" : "BK") + QString("26032000002"));
    }
}

TEST_F(DocumentsTest, GoodsInAndOutRefuseInOrderAndWriteNothing)
{
    db::execute("insert into vendor (id, vendorcode, vendorname) values (7, 'SUP1', 'Pak Budi')");
    db::execute("insert into customers (id, custcode, custname) values (9, 'C1', 'Bu Ani')");
    const qint64 a = addItem("A1", 100, 1000);
    const qint64 gone = addItem("X9", 5, 10);
    const int logs = count("Log");
    const qint64 ledgerStart = lastLedgerId();
    // The checks run in this order: partner (custid 0 counts as none), date, lines, the question,
    // then the items. A line whose item was deleted after it was picked is refused after the
    // question, and the message names X9.
    const struct {
        bool in;
        const char *custid, *date;
        int lines;  // 2 adds a line of an item deleted meanwhile
        QList<bool> answers;
        QStringList expected;
    } cases[] = {
        {true, "0", "", 0, {}, {"Pilih Supplier"}},
        {false, "0", "", 0, {}, {"Pilih Customer"}},
        {true, "7", "", 1, {}, {"Pilih Tanggal"}},
        {false, "9", "3/20/2026", 0, {}, {"Barang Masih Kosong"}},
        {true, "7", "3/20/2026", 1, {false}, {"Yakin Simpan PEMASUKAN BARANG ?"}},
        {false, "9", "3/20/2026", 2, {}, {"Yakin Simpan PENGELUARAN BARANG ?", stock::kItemGone.arg("X9")}},
    };
    for (const auto &c : cases) {
        addinoutinventory *w = addinoutinventory::openNew(c.in);
        w->custid->setText(c.custid);
        w->orderdate->setText(c.date);
        if (c.lines >= 1) pickLine(a, "BOX", 12000);
        if (c.lines >= 2) pickLine(gone, "PCS", 10);
        // X9's line is picked while the item exists, and only then is the item removed.
        if (c.lines >= 2) db::execute("delete from inventory where id = ?", {gone});
        messages->clear();
        messages->answers = c.answers;
        w->savebtn->click();
        EXPECT_EQ(messages->texts(), c.expected);
        // A refused save keeps the window open and writes nothing, not even the line for the item
        // that still exists.
        EXPECT_FALSE(w->isHidden());
        EXPECT_EQ(count("inventoryin") + count("inventoryout"), 0);
        EXPECT_EQ(stockOf(a), 100);
        EXPECT_EQ(ledgerLines(ledgerStart), QStringList{});
        EXPECT_EQ(count("Log"), logs);
    }
}

TEST_F(DocumentsTest, GoodsInAndOutRefuseAQuantityOrDateOutOfRangeByName)
{
    const qint64 a = addItem("A1", 100, 1000);
    // qty must be above 0 and at most 1e9; dates must lie from 1/1/1900 to 31/12/2099; a null date
    // is asked for just like an empty box.
    const QString qty = "Kolom QTY harus diisi angka lebih dari 0 sampai 1.000.000.000";
    const struct {
        bool in;
        double qty;
        QDate date;
        QString message;
    } cases[] = {
        {true, -5, {2026, 3, 20}, qty},
        {false, 0, {2026, 3, 20}, qty},
        {true, 1e15, {2026, 3, 20}, qty},
        {false, 1, {2100, 1, 1}, "Tanggal harus di antara 1/1/1900 dan 31/12/2099"},
        {true, 1, {1899, 12, 31}, "Tanggal harus di antara 1/1/1900 dan 31/12/2099"},
        {true, 1, QDate(), "Pilih Tanggal"},
        {false, 1, QDate(), "Pilih Tanggal"},
    };
    const int logs = count("Log");
    const qint64 ledgerStart = lastLedgerId();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qty);
        // saveInOut is called directly, once the window has set up its work table and a line has
        // been picked; that line's qty is then overwritten in the table.
        addinoutinventory::openNew(c.in);
        pickLine(a, "PCS", 1000);
        db::execute("update " + db::workTable("dummyinoutitem", "2") + " set qty = ?", {c.qty});
        stock::InOutDocument d;
        d.goodsIn = c.in;
        d.partnerId = 7;
        d.date = c.date;
        try {
            stock::saveInOut(d);
            // Getting here means no refusal was thrown.
            ADD_FAILURE() << "saved";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), c.message);
        }
        EXPECT_EQ(count("inventoryin") + count("inventoryout"), 0);
        EXPECT_EQ(stockOf(a), 100);
        EXPECT_EQ(ledgerLines(ledgerStart), QStringList{});
        EXPECT_EQ(count("Log"), logs);
    }
}

TEST_F(DocumentsTest, LinesRenumberAndTotalAfterEditsAndDeletes)
{
    const qint64 a = addItem("A1", 10, 1500), b = addItem("B1", 10, 100), c = addItem("C1", 10, 100);
    addinoutinventory *w = addinoutinventory::openNew(true);
    pickLine(a, "PCS", 1500);
    pickLine(b, "PACK", 600);
    pickLine(c, "PCS", 100);
    auto *m = w->DataGrid2->model();
    // A refused cell keeps the line as it was and says which column.
    const struct { const char *typed; const char *total; const char *qtyTotal; bool refused; } edits[] = {
        {"3", "4500", " 5", false},        {"", "4500", " 5", true},         {"abc", "4500", " 5", true},
        {"0", "4500", " 5", true},         {"0,5", "750", " 2.5", false},    {"-1", "750", " 2.5", true},
        {"2.5", "750", " 2.5", true},      {"1000000001", "750", " 2.5", true},
        {"1.000", "1500000", " 1002", false},
    };
    for (const auto &e : edits) {
        messages->clear();
        ASSERT_TRUE(testsupport::editCell(w->DataGrid2, 0, 7, e.typed)) << e.typed;
        EXPECT_EQ(ui::rowValue(w->DataGrid2, 0, "costtotal").toString(), e.total) << e.typed;
        EXPECT_EQ(w->totalqtylabel->text(), e.qtyTotal) << e.typed;
        // Text that reads as a number but is out of range gets the range message; text that does
        // not read as a number gets numberRefusal's wording.
        EXPECT_EQ(messages->texts(),
                  !e.refused ? QStringList()
                  : ui::readNumber(e.typed, ui::kQuantity)
                      ? QStringList{"Kolom QTY harus diisi angka lebih dari 0 sampai 1.000.000.000"}
                      : QStringList{ui::numberRefusal("Kolom QTY", ui::kQuantity)})
            << e.typed;
    }
    // Column 3 cannot be edited with F2.
    EXPECT_FALSE(testsupport::editCell(w->DataGrid2, 0, 3, "x", testsupport::CellEdit::F2));
    // Row 1 (B1) is chosen and deleted, and the remaining lines renumber from 1.
    testsupport::clickCell(w->DataGrid2, 1, 3);
    w->delitembtn->click();
    QStringList numbered;
    for (int r = 0; r < m->rowCount(); ++r)
        numbered << ui::rowValue(w->DataGrid2, r, "nomor").toString() + ui::rowValue(w->DataGrid2, r, "itemname").toString();
    EXPECT_EQ(numbered, (QStringList{"1A1", "2C1"}));
    EXPECT_TRUE(w->DataGrid2->isColumnHidden(10));
    EXPECT_TRUE(w->DataGrid2->isColumnHidden(11));
}

TEST_F(DocumentsTest, UsageAddsPerItemAndSavesOneNumber)
{
    // a costs 1000.555, which the usage row stores as 1000.56.
    const qint64 a = addItem("A1", 10, 1000.555), b = addItem("B1", 4, 50);
    addItem("Z0", 0, 1);  // no stock: not offered
    auto *w = dynamic_cast<addpemakaianbarang *>(ui::openWindow("addpemakaianbarang"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->comboname->count(), 2);
    // The stock limit counts what is already in the batch: 4 and 6 reach a's 10, so 1 more is
    // refused. A qty of 0 is accepted into the batch but not saved.
    const struct {
        int item;  // -1 none chosen
        const char *qty;
        QString expected;
    } steps[] = {
        {-1, "1", "Silahkan Pilih Bahan pemakaian"},
        {0, "", "Silahkan Isi Jumlah Pemakaian"},
        {0, "11", "Jumlah melebihi Persediaan Barang"},
        {0, "4", "Data Ditambah"},
        {0, "6", "Data Ditambah"},  // 10 in all: equal to the stock
        {0, "1", "Jumlah melebihi Persediaan Barang"},
        {1, "0", "Data Ditambah"},  // kept in the batch, skipped by the save
    };
    for (const auto &s : steps) {
        w->comboname->setCurrentIndex(s.item);
        if (s.item >= 0) w->comboname_Click();
        w->itemjml->setText(s.qty);
        messages->clear();
        w->pilihbtn->click();
        EXPECT_EQ(messages->texts(), QStringList{s.expected}) << s.qty;
    }
    // Pasted text is refused naming the box.
    w->itemjml->setText("1x");
    messages->clear();
    w->pilihbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Jumlah harus berupa angka!"});

    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Pemakaian Barang Telah disimpan"});
    // The 4 and 6 of a make one row of 10; 10 x 1000.56 = 10005.6.
    const auto rows = db::rows("select * from historypemakaianbarang");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("nobukti").toString(), "PB26032000001");
    EXPECT_EQ(rows[0].value("ticketnumber").toInt(), 1);
    EXPECT_EQ(rows[0].value("tahun").toInt(), 2026);
    EXPECT_EQ(rows[0].value("qty").toDouble(), 10);
    EXPECT_EQ(rows[0].value("cost").toDouble(), 1000.56);
    EXPECT_EQ(rows[0].value("costtotal").toDouble(), 10005.6);
    EXPECT_EQ(rows[0].value("nofaktur").toString(), "");
    EXPECT_EQ(stockOf(a), 0);
    // b's line of 0 leaves its stock at 4.
    EXPECT_EQ(stockOf(b), 4);
    // The finder table's PCS row follows the stock down to 0.
    EXPECT_EQ(db::scalar("select qty from dummyfindform where itemid = ? and unit = 'PCS'", {a}).toDouble(), 0);

    // An empty batch, and an item with usage lines can no longer be deleted.
    w = dynamic_cast<addpemakaianbarang *>(ui::openWindow("addpemakaianbarang"));
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Tidak ada barang yang dipakai"});
    // a now has usage lines, and items::itemReferences reports them.
    EXPECT_EQ(items::itemReferences(a), QStringList{"Pemakaian Barang"});
}

TEST_F(DocumentsTest, ListsByPeriodRangeAndSearchAndPrintTheVoucher)
{
    db::execute("insert into vendor (id, vendorcode, vendorname) values (7, 'SUP1', 'Pak Budi')");
    db::execute("insert into customers (id, custcode, custname) values (9, 'C1', 'Bu Ani')");
    const qint64 a = addItem("A_1", 100, 1000), b = addItem("B1", 100, 10);
    // Documents of several dates: today, 20, 45 and 200 days back.
    for (int back : {200, 45, 20, 0}) {
        for (bool in : {true, false}) {
            addinoutinventory *w = addinoutinventory::openNew(in);
            w->custid->setText(in ? "7" : "9");
            w->orderdate->setText(core::dateValueText(kToday.addDays(-back)));
            pickLine(a, "PCS", 1000);
            pickLine(b, "PCS", 10);
            w->savebtn->click();
        }
        // saveKoreksi dates the correction today, so its actiondate is rewritten to the loop's
        // day; each correction moves A_1 from 0 to 1 at cost 1.
        stock::saveKoreksi({a, "A_1", "PCS", "", "admin", 0, 1, 1});
        db::execute("update inventorykoreksi set actiondate = ? where id = (select max(id) from inventorykoreksi)",
                    {db::date(kToday.addDays(-back))});
    }
    // Four documents of two lines each make 8 rows. If a save was refused, its messages are
    // printed with the failure.
    ASSERT_EQ(count("inventoryin"), 8) << messages->texts().join("\n").toStdString();
    auto rowsOf = [](QTableView *g) { return g->model()->rowCount(); };

    for (bool in : {true, false}) {
        SCOPED_TRACE(in ? "in" : "out");
        auto *w = dynamic_cast<stock::InOutListForm *>(ui::openWindow(in ? "historyinventoryin" : "historyinventoryout"));
        ASSERT_NE(w, nullptr);
        QTableView *grid = w->findChild<QTableView *>("DataGrid1");
        auto option = [w](int n) { w->findChild<QRadioButton *>(QString("Option%1").arg(n))->setChecked(true); };
        // Each option takes in one more document, 2 rows at a time: today, then 20, 45 and 200
        // days back.
        const struct { int option, rows; } periods[] = {{1, 2}, {3, 4}, {4, 6}, {6, 8}};
        for (const auto &p : periods) {
            option(p.option);
            EXPECT_EQ(rowsOf(grid), p.rows) << p.option << messages->texts().join("\n").toStdString();
        }
        EXPECT_EQ(db::toDate(ui::rowValue(grid, 0, "transdate")), kToday);  // newest first
        EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), in ? "Kode Supplier" : "Kode Pelanggan");
        EXPECT_TRUE(grid->isColumnHidden(10));

        auto *start = w->findChild<QLineEdit *>("startdate");
        auto *end = w->findChild<QLineEdit *>("enddate");
        // A one-day range 20 days back holds one document's two lines.
        start->setText(core::dateValueText(kToday.addDays(-20)));
        end->setText(core::dateValueText(kToday.addDays(-20)));
        testsupport::click(w->findChild<QPushButton *>("Filterbtn"));
        EXPECT_EQ(rowsOf(grid), 2);
        // Once the dates are cleared, filtering is refused and the grid keeps its two rows.
        testsupport::click(w->findChild<QPushButton *>("clearbtn"));
        messages->clear();
        testsupport::click(w->findChild<QPushButton *>("Filterbtn"));
        EXPECT_EQ(messages->texts(), QStringList{"Tanggal awal dan akhir tidak boleh kosong"});
        EXPECT_EQ(rowsOf(grid), 2);

        // Search by item code: "_" keeps its pattern meaning; every period.
        auto *category = w->findChild<QComboBox *>("Category");
        auto *search = w->findChild<QLineEdit *>("SearchText");
        // Category 3 searches item codes: A_ matches A_1's line in all four documents.
        category->setCurrentIndex(3);
        search->setText("A_");
        EXPECT_EQ(rowsOf(grid), 4);
        category->setCurrentIndex(0);
        // With category 0, 00003 finds one document's two lines, and currentNumber is that
        // document's number.
        search->setText("00003");
        EXPECT_EQ(rowsOf(grid), 2);
        const QString number = w->currentNumber();
        EXPECT_TRUE(number.endsWith("00003"));

        // The voucher prints both lines of the document.
        w->findChild<QPushButton *>("printbtn")->click();
        auto *print = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
        ASSERT_NE(print, nullptr);
        report::Viewer *viewer = print->CRViewer91;
        ASSERT_EQ(viewer->pageCount(), 1);
        QStringList codes;
        // Field21 holds each line's item code and Field1 the number; the export must write a file
        // that starts with the PDF signature.
        for (const report::Placed *p : viewer->document().find("Field21")) codes << p->text;
        EXPECT_EQ(codes, (QStringList{"A_1", "B1"}));
        EXPECT_EQ(viewer->document().find("Field1")[0]->text, number);
        QTemporaryDir dir;
        viewer->exportPdf(dir.filePath("bukti.pdf"));
        QFile pdf(dir.filePath("bukti.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

        // With a search that finds no rows, printing is refused.
        search->setText("tidak ada");
        messages->clear();
        w->printbtn_Click();
        EXPECT_EQ(messages->texts(), QStringList{"Data Kosong!"});
    }

    auto *k = dynamic_cast<historyKoreksi *>(ui::openWindow("historyKoreksi"));
    // Pointers to the window's option members, so one loop can tick each of them. Options 1, 3 and
    // 5 list 1, 2 and 3 of the four corrections.
    const struct { QRadioButton *historyKoreksi::*option; int rows; } corrections[] = {
        {&historyKoreksi::Option1, 1}, {&historyKoreksi::Option3, 2}, {&historyKoreksi::Option5, 3}};
    for (const auto &c : corrections) {
        (k->*c.option)->setChecked(true);
        EXPECT_EQ(rowsOf(k->DataGrid1), c.rows);
    }
    EXPECT_EQ(ui::rowValue(k->DataGrid1, 0, "itemname").toString(), "A_1");
    // Every correction is of A_1, so once that item is deleted Option4 lists none.
    db::execute("delete from inventory where id = ?", {a});
    k->Option4->setChecked(true);
    EXPECT_EQ(rowsOf(k->DataGrid1), 0);
}

TEST_F(DocumentsTest, UsageListByPeriodAndRange)
{
    const qint64 a = addItem("A1", 100, 10);
    // For each day, one line goes into the work table, the ledger's today is moved to that day and
    // the usage is saved. The three documents are thus dated today, 10 and 60 days back, and the
    // table is emptied before the next one.
    for (int back : {0, 10, 60}) {
        db::execute("insert into " + db::workTable("dummypemakaian", "2") +
                        " (id, itemid, itemname, qty, unit, cost, costtotal) values (?, ?, 'A1', 1, 'PCS', 10, 10)",
                    {a, a});
        ledger::setToday(kToday.addDays(-back));
        stock::savePemakaian();
        db::execute("delete from " + db::workTable("dummypemakaian", "2"));
    }
    // kToday is restored before the list reckons its periods.
    ledger::setToday(kToday);
    // Period 3 preselects Option3, which holds the two recent documents; Option4 adds the one from
    // 60 days back.
    historyPemakaianBarang *w = historyPemakaianBarang::openWithPeriod(3);
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 2);
    w->Option4->setChecked(true);
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 3);
    EXPECT_EQ(ui::rowValue(w->DataGrid1, 0, "nobukti").toString(), "PB26011900003");  // the newest saved first
    // A start date alone is refused; once the end date is also set, only the document from 10 days
    // back falls in the range.
    w->startdate->setText(core::dateValueText(kToday.addDays(-10)));
    messages->clear();
    w->Filterbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Tanggal awal dan akhir tidak boleh kosong"});
    w->enddate->setText(core::dateValueText(kToday.addDays(-10)));
    w->Filterbtn->click();
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 1);
}

}  // namespace

namespace {

// The document's own buttons reach the real supplier finder and goods finder.
TEST_F(DocumentsTest, TheFindersFillTheDocument)
{
    // The finder opened by searchbtn must offer this vendor, so that chosebtn can fill custcode.
    db::execute("insert into vendor (vendorcode, vendorname, status) values ('SUP9', 'Toko Sembilan', -1)");
    // F1 has 10 in stock, and choosing it in the goods finder adds one line of it.
    addItem("F1", 10, 500);
    addinoutinventory *w = addinoutinventory::openNew(true);
    w->searchbtn->click();
    auto *vendors = ui::loadedForm<findvendorinout>("findvendorinout");
    ASSERT_NE(vendors, nullptr);
    vendors->chosebtn->click();
    EXPECT_EQ(w->custcode->text(), "SUP9");

    w->findbtn->click();
    auto *goods = ui::loadedForm<FindInOutForm>("FindInOutForm");
    ASSERT_NE(goods, nullptr);
    goods->chosebtn->click();
    ASSERT_EQ(w->DataGrid2->model()->rowCount(), 1);
    EXPECT_EQ(w->totalqtylabel->text(), " 1");
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->last(), "Data telah disimpan");
    // Saved as goods in, the one unit takes F1 from 10 to 11.
    EXPECT_EQ(db::scalar("select qty from inventory where itemname = 'F1'").toDouble(), 11);
}

}  // namespace
