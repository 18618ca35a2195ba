/*
 * Tests for the point-of-sale store: saving a new sale, checking the cashier's input, building the
 * confirmation summary and revising a saved invoice, each judged by the rows it leaves in the
 * database. SaleStoreTest logs in, fixes the ledger's today and the first outlet and walk-in
 * customer, then gives helpers that add inventory items and cart lines and fill a baseline
 * pos::SaleValues that each test alters before calling checkSale, saveSale or saleSummary.
 * RevisionTest builds on it with one credit invoice already saved, which its tests load with
 * loadSaleForRevision, edit through the cart and twin tables, and pass to reviseSale. Many tests
 * run a table of cases in a loop, resetting the ledger rows between cases so each case's sums are
 * its own.
 */
#include "fixture.h"
#include "core/moneytext.h"
#include "core/session.h"
#include "ledger/ledger.h"
#include "items/finditems.h"
#include "platform/db/database.h"
#include "pos/cartlines.h"
#include "pos/salestore.h"
#include "receivables/receivablestore.h"

#include <QSqlRecord>
#include <cmath>
#include <functional>

namespace {

// The sale day is made the ledger's today in SetUp and matches the "2/3/2015" order date the
// values carry, read month first, so due dates and last-transaction dates can be compared against
// it.
const QDate kSaleDay(2015, 2, 3);

// Fixture for saving sales; its helpers write straight to the tables so each test states only the
// cart and window values it cares about.
class SaleStoreTest : public AppFixture {
protected:
    // Order matters: the base fixture must be up before the login, the today date and the lookups
    // of the first outlet and the UMUM customer. The inventory group starts at quantity 100 so
    // stock moves on grouped items show as 100 minus the quantity sold. endRevision runs so no
    // revision state is left open.
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
        ledger::setToday(kSaleDay);
        outletId = db::scalar("select id from masteroutlet order by id").toLongLong();
        umum = db::scalar("select id from customers where custcode = 'UMUM'").toLongLong();
        group = db::insert("insert into inventoryGroupName (itemnamegroup, qty) values ('G', 100)");
        pos::endRevision();
    }
    // Clears the fixed today date before the base fixture tears down.
    void TearDown() override
    {
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    // Inserts an item with 100 in stock, retail 2000, costx 1400 and retailx 1900; later tests
    // expect these numbers in the sales rows. A null conversion is stored as SQL NULL rather than
    // an empty string. With inGroup the item is linked to the fixture's group so its sales also
    // move the group quantity. The item is then added to the find form so that table's quantity
    // can be checked.
    qint64 item(const QString &code, const QString &category = "BARANG", const QString &conv = QString(),
                double cost = 1500, bool inGroup = false)
    {
        const qint64 id = db::insert("insert into inventory (itemname, itemdesc, category, unit, unitconversion, qty, "
                                     "cost, retail, costx, retailx) values (?, ?, ?, 'PCS', ?, 100, ?, 2000, 1400, 1900)",
                                     {code, code + " desc", category, conv.isNull() ? QVariant() : conv, cost});
        if (inGroup) db::execute("insert into inventoryGroupitem (inventorygroupnameid, itemid) values (?, ?)", {group, id});
        items::insertFindFormItem(QString::number(id));
        return id;
    }
    // Adds a cart row whose total is qty times price and whose cost is always 1000. An empty
    // string is stored in newedit unless the caller marks the line, as the revision tests do with
    // "newedit" for an added line.
    qint64 line(qint64 itemId, double qty, double price, const QString &unit = "PCS", const QVariant &newedit = {})
    {
        return db::insert("insert into " + pos::cartTable() +
                              " (itemid, itemname, qty, unit, itemprice, totalprice, cost, newedit) "
                              "values (?, 'X', ?, ?, ?, ?, 1000, ?)",
                          {itemId, qty, unit, price, qty * price, newedit.isValid() ? newedit : QVariant(QString())});
    }
    // Baseline window values for a valid sale to the UMUM customer at the first outlet, nothing
    // ticked as payment. Both hidden totals are set to the grand total with a leading space, and
    // sales saved with these values go through, so the store accepts that text. Callers tick a
    // payment method and change what the case is about.
    pos::SaleValues values(double grand) const
    {
        pos::SaleValues v;
        v.custid = umum;
        v.custcode = "UMUM";
        v.custname = "UMUM";
        v.orderdate = "2/3/2015";
        v.nofaktur = "shown";
        v.outletIndex = 0;
        v.outletId = outletId;
        v.outletName = "Toko Pusat";
        v.salesTypeIndex = 0;
        v.salesType = "UMUM";
        v.cartHasCurrentRow = true;
        v.comboKas = "Kas Besar";
        v.kasAccount = "100.001";
        v.bankAccount = "101.001";
        v.bankName = "BCA";
        v.tgltransfer = "2/3/2015";
        v.bankIndex = 0;
        v.subtotalhidden = v.grandtotalhidden = " " + QString::number(grand);
        v.subtotalx = v.grandtotalx = "0";
        return v;
    }
    // Returns 0 when the query yields NULL, so a sum over no rows reads as zero instead of failing
    // a comparison.
    static double num(const QString &sql, const QVariantList &p = {})
    {
        const QVariant v = db::scalar(sql, p);
        return v.isNull() ? 0.0 : v.toDouble();
    }
    // Sums ledger lines of one book and side, "d" for debit and "k" for credit; the tests use "Kas
    // Besar" for cash, "Bank" for transfers and "Akun" for revenue and receivables.
    static double moved(const QString &book, const QString &side)
    {
        return num("select sum(amount) from mutasiakun where jenis = ? and dk = ?", {book, side});
    }
    static double stockOf(qint64 id) { return num("select qty from inventory where id = ?", {id}); }
    // Every posting's balance movements: debits equal credits.
    static void expectBalanced()
    {
        EXPECT_DOUBLE_EQ(num("select sum(mutasidebit) from kasakun"), num("select sum(mutasicredit) from kasakun"));
    }
    qint64 outletId = 0, umum = 0, group = 0;
};

TEST_F(SaleStoreTest, PaymentsPostBalancedLinesAndTheirRows)
{
    // One payment scenario: which boxes are ticked, the text typed into them, and the expected
    // cash line, bank line, receivable, change, receipt total and paid flag.
    struct Case {
        const char *name;
        bool cash, transfer, credit;
        const char *cashText, *transferText;
        double cashLine, bankLine, receivable, change, receiptTotal;
        bool paid;
    };
    // Grand total 100 000 each time.
    const Case cases[] = {
        {"cash exact", true, false, false, "100000", "", 100000, 0, 0, 0, 100000, true},
        {"cash overpaid", true, false, false, "150000", "", 100000, 0, 0, 50000, 100000, true},
        {"transfer", false, true, false, "", "100000", 0, 100000, 0, 0, 100000, true},
        {"mixed, change off cash", true, true, false, "50000", "60000", 40000, 60000, 0, 10000, 100000, true},
        {"mixed short", true, true, false, "30000", "20000", 30000, 20000, 50000, 0, 50000, false},
        {"transfer overpaid, no cash", false, true, false, "", "120000", 0, 100000, 0, 20000, 100000, true},
        {"unticked transfer box counts 0", true, false, false, "40000", "60000", 40000, 0, 60000, 0, 40000, false},
        {"credit ignores the boxes", false, false, true, "500", "700", 0, 0, 100000, 0, 0, false},
    };
    // Worked cases, grand total 100 000: mixed 50 000 cash and 60 000 transfer pays 110 000, the
    // 10 000 change comes off cash, so the cash line is 40 000; mixed short 30 000 plus 20 000
    // leaves 50 000 receivable; with the transfer box unticked its 60 000 counts as nothing, so 60
    // 000 stays receivable.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Ledger lines and account movements are wiped each case so moved and expectBalanced see
        // only this case's posting.
        db::execute("delete from mutasiakun");
        db::execute("update kasakun set mutasidebit = 0, mutasicredit = 0");
        pos::clearDummySalesInv();
        // The pointer difference is the case's index, giving each case its own item code K0 to K7.
        line(item(QStringLiteral("K%1").arg(&c - cases)), 1, 100000);
        pos::SaleValues v = values(100000);
        v.checkCash = c.cash;
        v.checkTransfer = c.transfer;
        v.checkPiutang = c.credit;
        v.cash = c.cashText;
        v.jmlTransfer = c.transferText;
        const qint64 id = pos::saveSale(v);
        const QSqlRecord h = db::rows("select * from salesinfo where id = ?", {id}).first();
        const QString nofaktur = h.value("nofaktur").toString();
        EXPECT_EQ(h.value("totalsales").toDouble(), 100000);
        EXPECT_EQ(h.value("kembali").toDouble(), c.change);
        EXPECT_EQ(h.value("total").toDouble(), c.receiptTotal);
        // A paid invoice is stored with statuspaid -1, an unpaid one with 0.
        EXPECT_EQ(h.value("statuspaid").toInt(), c.paid ? -1 : 0);
        EXPECT_EQ(moved("Kas Besar", "d"), c.cashLine);
        EXPECT_EQ(moved("Bank", "d"), c.bankLine);
        EXPECT_EQ(moved("Akun", "d"), c.receivable);
        // Revenue is always credited at the full grand total, whatever was paid.
        EXPECT_EQ(moved("Akun", "k"), 100000);
        expectBalanced();
        const auto receipt = db::rows("select * from receivepayment where nofaktur = ?", {nofaktur});
        // A credit sale takes no money, so its receipt total is 0 and no receipt row is expected.
        ASSERT_EQ(receipt.size(), c.receiptTotal > 0 ? 1 : 0);
        if (!receipt.isEmpty()) {
            EXPECT_EQ(receipt[0].value("total").toDouble(), c.receiptTotal);
            EXPECT_EQ(receipt[0].value("kembali").toDouble(), c.change);
            EXPECT_EQ(receipt[0].value("cash").toDouble(), c.cashLine);
            EXPECT_EQ(receipt[0].value("transfer").toDouble(), c.bankLine);
            // The receipt's ticket number equals the last five characters of its voucher number
            // read as a number.
            EXPECT_EQ(receipt[0].value("ticketnumber").toInt(),
                      receipt[0].value("nobukti").toString().right(5).toInt());
        }
        // The transfer record keeps the amount transferred, overpaid or not.
        if (c.transfer)
            EXPECT_EQ(num("select jumlah from transferin order by id desc limit 1"), QString(c.transferText).toDouble());
        // Every case expects the customer's last transaction date set to the sale day.
        EXPECT_EQ(db::toDate(db::scalar("select lastdatetransaction from customers where id = ?", {umum})), kSaleDay);
        EXPECT_TRUE(db::exists("select id from Log where notes = ?",
                               {"Input Transaksi, NO INVOICE = " + nofaktur + " - OUTLET : Toko Pusat"}));
    }
    // Four cases tick the transfer box, and each adds one transfer record kept across the loop.
    EXPECT_EQ(num("select count(*) from transferin"), 4);
}

// Revenue is the grand total after discount and shipping, and the receivable
// is what of it stays unpaid, so the ledger balances whatever the subtotal.
TEST_F(SaleStoreTest, DiscountAndShippingPostRevenueAndReceivableAtTheGrandTotal)
{
    // One discount and shipping scenario with its expected grand total and postings; the subtotal
    // is always 100 000.
    struct Case {
        const char *name;
        const char *discount, *shipping;
        double grand;
        bool cash, transfer, credit;
        const char *cashText, *transferText;
        double cashLine, bankLine, receivable;
        bool paid;
    };
    // The cart's subtotal is 100 000 each time.
    const Case cases[] = {
        {"discount, on credit", "10000", "0", 90000, false, false, true, "", "", 0, 0, 90000, false},
        {"discount and shipping, part cash", "10000", "5000", 95000, true, false, false, "50000", "", 50000, 0, 45000, false},
        {"shipping, cash overpaid", "0", "20000", 120000, true, false, false, "150000", "", 120000, 0, 0, true},
        {"discount, exact transfer", "25000.50", "0", 74999.50, false, true, false, "", "74999.50", 0, 74999.50, 0, true},
    };
    // For example, 10 000 off and 5 000 shipping give 95 000; 50 000 cash leaves 45 000
    // receivable. With 20 000 shipping and 150 000 cash the cash line is 120 000, not the amount
    // handed over.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db::execute("delete from mutasiakun");
        db::execute("update kasakun set mutasidebit = 0, mutasicredit = 0");
        pos::clearDummySalesInv();
        line(item(QStringLiteral("D%1").arg(&c - cases)), 1, 100000);
        pos::SaleValues v = values(c.grand);
        v.subtotalhidden = "100000";
        // The grand total is written with two decimals so the 74 999.50 case keeps its cents.
        v.grandtotalhidden = QString::number(c.grand, 'f', 2);
        // Both the amount field and the entered discount get the same text; with jenisdisc "rp" it
        // is a fixed amount, not a percentage.
        v.discount = v.disc = c.discount;
        v.jenisdisc = "rp";
        v.shippingcost = c.shipping;
        v.checkCash = c.cash;
        v.checkTransfer = c.transfer;
        v.checkPiutang = c.credit;
        v.cash = c.cashText;
        v.jmlTransfer = c.transferText;
        const qint64 id = pos::saveSale(v);
        const QSqlRecord h = db::rows("select * from salesinfo where id = ?", {id}).first();
        EXPECT_EQ(h.value("subtotal").toDouble(), 100000);
        EXPECT_EQ(h.value("discount").toDouble(), QString(c.discount).toDouble());
        EXPECT_EQ(h.value("shippingcost").toDouble(), QString(c.shipping).toDouble());
        EXPECT_EQ(h.value("totalsales").toDouble(), c.grand);
        EXPECT_EQ(h.value("statuspaid").toInt(), c.paid ? -1 : 0);
        EXPECT_EQ(moved("Kas Besar", "d"), c.cashLine);
        EXPECT_EQ(moved("Bank", "d"), c.bankLine);
        EXPECT_EQ(moved("Akun", "d"), c.receivable);
        EXPECT_EQ(moved("Akun", "k"), c.grand);
        // The whole ledger is compared in whole cents through llround, so a half-rupiah total
        // cannot fail on floating-point noise.
        EXPECT_EQ(std::llround(num("select sum(amount) from mutasiakun where dk = 'd'") * 100),
                  std::llround(num("select sum(amount) from mutasiakun where dk = 'k'") * 100));
        expectBalanced();
    }
}

// "Piutang" makes it a credit sale whatever else is ticked: no money is
// taken, so no cash or bank line, transfer record or receipt.
TEST_F(SaleStoreTest, CreditTickedWithOtherMethodsIsACreditSale)
{
    // Two ways of ticking other methods together with credit; both must come out as a pure credit
    // sale.
    const struct {
        const char *name;
        bool transfer;
    } cases[] = {{"cash and credit", false}, {"cash, transfer and credit", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db::execute("delete from mutasiakun");
        pos::clearDummySalesInv();
        line(item(QStringLiteral("P%1").arg(&c - cases)), 1, 100000);
        pos::SaleValues v = values(100000);
        v.checkCash = v.checkPiutang = true;
        v.cash = "60000";
        v.checkTransfer = c.transfer;
        v.jmlTransfer = c.transfer ? "40000" : "";
        // The check step must accept credit ticked together with cash and transfer before the save
        // is tried.
        ASSERT_TRUE(pos::checkSale(v).passed());
        const qint64 id = pos::saveSale(v);
        const QSqlRecord h = db::rows("select * from salesinfo where id = ?", {id}).first();
        EXPECT_EQ(h.value("total").toDouble(), 0);
        EXPECT_EQ(h.value("payment").toDouble(), 0);
        EXPECT_EQ(h.value("kembali").toDouble(), 0);
        EXPECT_EQ(h.value("statuspaid").toInt(), 0);
        EXPECT_EQ(moved("Kas Besar", "d"), 0);
        EXPECT_EQ(moved("Bank", "d"), 0);
        // All 100 000 goes to the receivable even though 60 000 cash was typed.
        EXPECT_EQ(moved("Akun", "d"), 100000);
        EXPECT_EQ(moved("Akun", "k"), 100000);
        EXPECT_FALSE(db::exists("select id from receivepayment where nofaktur = ?", {h.value("nofaktur")}));
        expectBalanced();
    }
    // No transfer record is expected in either case.
    EXPECT_EQ(num("select count(*) from transferin"), 0);
}

// A boxed item in the group and a service with no conversion are sold together: 2 BOX at 20 000
// and one service at 7 000 make 47 000.
TEST_F(SaleStoreTest, LinesMoveStockByUnitFactorAndServicesMoveNone)
{
    // The conversion text gives 12 PCS per BOX, so 2 BOX take 24 PCS from stock.
    const qint64 boxed = item("BX", "BARANG", "PCS:1,BOX:12", 1500, true);
    const qint64 service = item("SV", "JASA", QString(), 5000, false);
    line(boxed, 2, 20000, "BOX");
    line(service, 1, 7000);
    pos::SaleValues v = values(47000);
    v.checkCash = true;
    v.cash = "47000";
    // The notes hold a quote and a percent sign to show they are stored as typed.
    v.notes = "Kirim sore, 'jangan' 100%";
    const qint64 id = pos::saveSale(v);

    // Stock, group quantity, the item balance's credit and the find form's PCS quantity all move
    // by 24, the boxes times the unit factor.
    EXPECT_EQ(stockOf(boxed), 100 - 24);
    EXPECT_EQ(num("select qty from inventoryGroupName where id = ?", {group}), 100 - 24);
    EXPECT_EQ(num("select mutasicredit from saldoitem where itemid = ?", {boxed}), 24);
    EXPECT_EQ(num("select qty from dummyfindform where itemid = ? and unit = 'PCS'", {boxed}), 76);
    // A JASA item keeps its stock and gets no item balance row.
    EXPECT_EQ(stockOf(service), 100);
    EXPECT_FALSE(db::exists("select id from saldoitem where itemid = ?", {service}));

    const auto rows = db::rows("select * from sales order by id");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("qty").toDouble(), 2);
    EXPECT_EQ(rows[0].value("unit").toString(), "BOX");
    EXPECT_EQ(rows[0].value("itemcost").toDouble(), 1000);  // the cart's cost
    EXPECT_EQ(rows[0].value("itempricex").toDouble(), 1900);
    EXPECT_EQ(rows[0].value("itemcostx").toDouble(), 1400);
    const QSqlRecord h = db::rows("select * from salesinfo where id = ?", {id}).first();
    // Real cost uses the inventory cost times the unit factor, 1500 times 12 is 18 000 per box,
    // plus the service's 5000, while the sales row keeps the cart's cost of 1000.
    EXPECT_EQ(h.value("realcost").toDouble(), 18000 * 2 + 5000);
    EXPECT_EQ(h.value("notes").toString(), v.notes);
    // The year column comes from the sale date.
    EXPECT_EQ(h.value("tahun").toInt(), 2015);
    expectBalanced();
}

// pilih1 on the outlet chooses the invoice number style: with 0 the number contains a slash, with
// -1 it does not.
TEST_F(SaleStoreTest, InvoiceCounterIsTheOneDrawnInEitherStyle)
{
    for (int style1 : {-1, 0}) {
        SCOPED_TRACE(style1);
        db::execute("update masteroutlet set pilih1 = ?", {style1});
        // Two sales per style. The -1 style runs first and gets ticket numbers 1 and 2; the 0
        // style then gets 3 and 4, so one counter runs on across both styles.
        for (int n = 0; n < 2; ++n) {
            pos::clearDummySalesInv();
            line(item(QStringLiteral("C%1%2").arg(style1).arg(n)), 1, 10);
            pos::SaleValues v = values(10);
            v.checkPiutang = true;
            const qint64 id = pos::saveSale(v);
            const QString number = db::scalar("select nofaktur from salesinfo where id = ?", {id}).toString();
            EXPECT_EQ(number.contains('/'), style1 == 0) << qPrintable(number);
            EXPECT_EQ(db::scalar("select ticketnumber from salesinfo where id = ?", {id}).toInt(),
                      style1 ? n + 1 : n + 3);
        }
    }
}

// Refusing updates to the customers table makes the save throw partway through; every earlier
// write must be undone.
TEST_F(SaleStoreTest, FailingSaveLeavesNothing)
{
    const qint64 a = item("A", "BARANG", QString(), 1500, true);
    line(a, 3, 1000);
    pos::SaleValues v = values(3000);
    v.checkCash = true;
    v.cash = "3000";
    const double logs = num("select count(*) from Log");
    testsupport::refuseUpdates("customers", "gagal");
    EXPECT_THROW(pos::saveSale(v), db::Error);
    // No sale, header, receipt, ledger or item balance row may survive the failure.
    for (const char *t : {"sales", "salesinfo", "receivepayment", "mutasiakun", "saldoitem"})
        EXPECT_EQ(num(QStringLiteral("select count(*) from %1").arg(t)), 0) << t;
    EXPECT_EQ(stockOf(a), 100);
    EXPECT_EQ(num("select qty from inventoryGroupName where id = ?", {group}), 100);
    // The log count is taken before the save, so a log line written before the failure would show
    // here.
    EXPECT_EQ(num("select count(*) from Log"), logs);
    expectBalanced();
}

// Each case breaks one bound; the save must throw with that field's message and leave the counted
// tables and stock as they were.
TEST_F(SaleStoreTest, OutOfRangeValuesAreRefusedByNameAndWriteNothing)
{
    // Message texts are compared exactly, so they must match the store's wording character for
    // character.
    const QString qty = "Kolom QTY harus diisi angka lebih dari 0 sampai 1.000.000.000";
    const QString price = "Kolom Harga Satuan (Rp) harus diisi angka 0 sampai 1.000.000.000.000";
    const QString kTerms = "Syarat harus diisi angka 0 sampai 3.650 hari";
    struct Case {
        const char *name;
        double qty, price;
        std::function<void(pos::SaleValues &)> change;
        QString message;
    };
    const auto none = [](pos::SaleValues &) {};
    // The line total case uses a quantity and a price each inside its own bound, 10^6 times 10^7,
    // whose product 10^13 exceeds the line total's bound of 10^12.
    const Case cases[] = {
        {"quantity -5", -5, 1000, none, qty},
        {"quantity 0", 0, 1000, none, qty},
        {"quantity 10^15", 1e15, 1000, none, qty},
        {"price -1000", 1, -1000, none, price},
        {"price 10^15", 1, 1e15, none, price},
        {"line total past the bound", 1e6, 1e7, none,
         "Kolom Total Harga (Rp) harus diisi angka 0 sampai 1.000.000.000.000"},
        {"cash -100", 1, 1000, [](pos::SaleValues &v) { v.cash = "-100"; },
         "Jumlah Cash harus diisi angka 0 sampai 1.000.000.000.000"},
        {"shipping 10^15", 1, 1000, [](pos::SaleValues &v) { v.shippingcost = "1e15"; },
         "Ongkos Kirim harus diisi angka 0 sampai 1.000.000.000.000"},
        {"discount below minus the bound", 1, 1000, [](pos::SaleValues &v) { v.discount = "-2e12"; },
         "Diskon harus diisi angka -1.000.000.000.000 sampai 1.000.000.000.000"},
        {"date 2100", 1, 1000, [](pos::SaleValues &v) { v.orderdate = "1/1/2100"; },
         "Tgl Invoice harus di antara 1/1/1900 dan 31/12/2099"},
        {"transfer date 1899", 1, 1000,
         [](pos::SaleValues &v) {
             // The transfer is ticked with a valid amount of 0 so that only its date is out of
             // range.
             v.checkTransfer = true;
             v.jmlTransfer = "0";
             v.tgltransfer = "12/31/1899";
         },
         "Tanggal Transfer harus di antara 1/1/1900 dan 31/12/2099"},
        {"terms -5", 1, 1000, [](pos::SaleValues &v) { v.terms = "-5"; }, kTerms},
        {"terms 3651", 1, 1000, [](pos::SaleValues &v) { v.terms = "3651"; }, kTerms},
        {"terms 10^9", 1, 1000, [](pos::SaleValues &v) { v.terms = "1000000000"; }, kTerms},
        {"terms 10^12", 1, 1000, [](pos::SaleValues &v) { v.terms = "1000000000000"; }, kTerms},
    };
    const qint64 id = item("R");
    // Snapshot of the tables a save would touch plus item R's stock, compared after every case.
    const auto counts = [] {
        return QList<double>{num("select count(*) from sales"), num("select count(*) from salesinfo"),
                             num("select count(*) from mutasiakun"), num("select count(*) from receivepayment"),
                             num("select qty from inventory where itemname = 'R'")};
    };
    const QList<double> before = counts();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cart is cleared and refilled each case so only the current quantity and price are in
        // it.
        pos::clearDummySalesInv();
        line(id, c.qty, c.price);
        pos::SaleValues v = values(1000);
        v.checkCash = true;
        v.cash = "1000";
        c.change(v);
        try {
            pos::saveSale(v);
            ADD_FAILURE() << "saved";
        } catch (const db::Error &e) {
            // Only db::Error counts as a refusal; any other exception escapes and fails the test.
            EXPECT_EQ(e.text(), c.message);
        }
        EXPECT_EQ(counts(), before);
    }
}

// Three sales at 999 999 999 999.99, one cent below the 10^12 bound, must save and sum without
// losing a cent.
TEST_F(SaleStoreTest, AnAmountAtTheBoundSavesAndTheLedgerBalancesToTheCent)
{
    for (int i = 0; i < 3; ++i) {
        pos::clearDummySalesInv();
        line(item(QStringLiteral("BIG%1").arg(i)), 1, 999999999999.99);
        // Grand total argument 0 is overridden on the next line by the bound amount.
        pos::SaleValues v = values(0);
        v.subtotalhidden = v.grandtotalhidden = "999999999999.99";
        v.checkCash = true;
        // Cash of exactly 10^12 overpays and is still within the cash bound.
        v.cash = "1000000000000";
        pos::saveSale(v);
    }
    EXPECT_EQ(num("select count(*) from salesinfo where totalsales = 999999999999.99"), 3);
    const auto cents = [](double x) { return std::llround(x * 100); };
    // Three times 99 999 999 999 999 cents is 299 999 999 999 997 cents of revenue.
    EXPECT_EQ(cents(moved("Akun", "k")), 299999999999997LL);
    EXPECT_EQ(cents(num("select sum(amount) from mutasiakun where dk = 'd'")),
              cents(num("select sum(amount) from mutasiakun where dk = 'k'")));
    EXPECT_EQ(cents(num("select sum(mutasidebit) from kasakun")), cents(num("select sum(mutasicredit) from kasakun")));
}

// Terms of 0 and 3650 days, the two ends of the allowed range, give a due date that many days
// after the sale day.
TEST_F(SaleStoreTest, TermsUpToTenYearsGiveTheDueDate)
{
    for (const int days : {0, 3650}) {
        pos::clearDummySalesInv();
        line(item(QStringLiteral("T%1").arg(days)), 1, 1000);
        pos::SaleValues v = values(1000);
        v.checkPiutang = true;
        v.terms = QString::number(days);
        const qint64 id = pos::saveSale(v);
        EXPECT_EQ(num("select terms from salesinfo where id = ?", {id}), days);
        EXPECT_EQ(db::toDate(db::scalar("select paymentdue from salesinfo where id = ?", {id})), kSaleDay.addDays(days));
    }
}

// The store posts its own sums of the cart; a window whose figures are not
// those sums (a fault in its arithmetic) is refused before anything is written.
TEST_F(SaleStoreTest, WindowTotalsThatAreNotTheCartsAreRefusedAndWriteNothing)
{
    // Builds the expected refusal text: the figure's name, the window's value and the store's own
    // sum, both formatted as rupiah, then a second part after a carriage return.
    const auto refusal = [](const char *figure, const char *shown, const char *own) {
        return QStringLiteral("%1 di layar (%2) tidak sama dengan jumlah dari daftar barang (%3)\rInvoice tidak disimpan")
            .arg(QLatin1String(figure), core::formatRupiah(QString::fromLatin1(shown).toDouble()),
                 core::formatRupiah(QString::fromLatin1(own).toDouble()));
    };
    struct Case {
        const char *name;
        std::function<void(pos::SaleValues &)> change;
        QString message;
    };
    // Two lines of 60 000 and 42 000, 5 000 off and 7 000 shipping: 104 000.
    const Case cases[] = {
        {"a line left out of the grand total",
         [](pos::SaleValues &v) { v.subtotalhidden = "60000"; v.grandtotalhidden = "62000"; },
         refusal("Sub Total", "60000", "102000")},
        {"grand total without the shipping", [](pos::SaleValues &v) { v.grandtotalhidden = "97000"; },
         refusal("Grand Total", "97000", "104000")},
        {"grand total a cent off", [](pos::SaleValues &v) { v.grandtotalhidden = "104000.01"; },
         refusal("Grand Total", "104000.01", "104000")},
        {"percent taken from another subtotal",
         [](pos::SaleValues &v) {
             v.jenisdisc = "persen";
             v.disc = "10";
             v.discount = "6000";
             v.grandtotalhidden = "103000";
         },
         refusal("Diskon", "6000", "10200")},
    };
    // Item A as three at 20 000 and item B at 42 000 make the 102 000 subtotal the baseline values
    // state.
    const qint64 a = item("A"), b = item("B");
    line(a, 3, 20000);
    line(b, 1, 42000);
    // Counts every table a save writes, including Log and the transfer records, plus total stock
    // and total debit movement.
    const auto counts = [] {
        QList<double> out;
        for (const char *t : {"sales", "salesinfo", "mutasiakun", "receivepayment", "transferin", "saldoitem", "Log"})
            out << num(QStringLiteral("select count(*) from %1").arg(t));
        return out << num("select sum(qty) from inventory") << num("select sum(mutasidebit) from kasakun");
    };
    const QList<double> before = counts();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pos::SaleValues v = values(0);
        v.subtotalhidden = "102000";
        v.discount = v.disc = "5000";
        v.jenisdisc = "rp";
        v.shippingcost = "7000";
        v.grandtotalhidden = "104000";
        // Cash 4000 and transfer 100 000 exactly cover the 104 000, so payment alone would let the
        // sale through.
        v.checkCash = v.checkTransfer = true;
        v.cash = "4000";
        v.jmlTransfer = "100000";
        c.change(v);
        try {
            pos::saveSale(v);
            ADD_FAILURE() << "saved";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), c.message);
        }
        EXPECT_EQ(counts(), before);
    }
}

TEST_F(SaleStoreTest, ASalePostsTheStoresOwnSumsRoundedToTheCent)
{
    // 1.25 x 333.33 + 2 x 0.37 = 417.4025; 12.5 % off is 52.1753125; 0.5 shipping.
    line(item("A"), 1.25, 333.33);
    line(item("B"), 2, 0.37);
    pos::SaleValues v = values(0);
    v.jenisdisc = "persen";
    v.disc = "12.5";
    v.shippingcost = "0.5";
    // Within half a cent of the store's sums, each on the other side of a rounding.
    v.subtotalhidden = " 417.406";
    v.discount = "52.1739";
    v.grandtotalhidden = " 365.7249";
    v.checkPiutang = true;
    const qint64 id = pos::saveSale(v);
    const QSqlRecord h = db::rows("select * from salesinfo where id = ?", {id}).first();
    EXPECT_DOUBLE_EQ(h.value("subtotal").toDouble(), 417.40);
    EXPECT_DOUBLE_EQ(h.value("discount").toDouble(), 52.18);
    EXPECT_DOUBLE_EQ(h.value("totalsales").toDouble(), 365.73);
    // Real sales equals the rounded grand total as well.
    EXPECT_DOUBLE_EQ(h.value("realsales").toDouble(), 365.73);
    EXPECT_DOUBLE_EQ(moved("Akun", "k"), 365.73);
    EXPECT_DOUBLE_EQ(moved("Akun", "d"), 365.73);
    expectBalanced();
}

// A new employee logged in as the clerk is refused at save time even though the check step was
// skipped; no header row appears.
TEST_F(SaleStoreTest, SaveRechecksTheSalesRight)
{
    // The employee is created with an empty rights list.
    const int clerk = testsupport::addEmployee("KASIR", "kasir", "k", {});
    testsupport::loginAs(clerk, 2);
    line(item("A"), 1, 10);
    pos::SaleValues v = values(10);
    v.checkPiutang = true;
    EXPECT_THROW(pos::saveSale(v), db::Error);
    EXPECT_EQ(num("select count(*) from salesinfo"), 0);
}

// Each case breaks some fields; checkSale reports only the first failing check, except the
// transfer group, which reports all three missing transfer fields together. focus names the field
// that gets the cursor, empty when none.
TEST_F(SaleStoreTest, ChecksRefuseInOrder)
{
    struct Case {
        const char *name;
        std::function<void(pos::SaleValues &)> change;
        QStringList messages;
        QString focus;
    };
    // "no customer, no date" expects only the customer message, so the customer is checked before
    // the date; "empty cart before empty cash" and "empty cash before empty transfer" fix the
    // order of those too.
    const Case cases[] = {
        {"no customer, no date", [](auto &v) { v.custid = 0; v.orderdate.clear(); }, {"Pilih Customer"}, ""},
        {"no date", [](auto &v) { v.orderdate.clear(); }, {"Pilih Tanggal Invoice"}, ""},
        {"no outlet", [](auto &v) { v.outletIndex = -1; }, {"Outlet tidak boleh kosong"}, ""},
        {"no type", [](auto &v) { v.salesTypeIndex = -1; }, {"Kategori tidak boleh kosong"}, ""},
        {"empty cart before empty cash", [](auto &v) { v.cartHasCurrentRow = false; v.checkCash = true; },
         {"Barang Masih Kosong"}, ""},
        {"empty cash before empty transfer", [](auto &v) { v.checkCash = v.checkTransfer = true; },
         {"Jumlah Cash Masih Kosong"}, "cash"},
        {"no method", [](auto &) {}, {"Pilih Jenis Pembayaran"}, ""},
        {"transfer group all three",
         [](auto &v) { v.checkTransfer = true; v.tgltransfer.clear(); v.bankIndex = -1; },
         {"Jumlah Transfer Masih Kosong", "Tanggal Transfer Masih Kosong", "Pilih Masuk ke Bank"}, "jmlTransfer"},
        {"revision stops after the type", [](auto &v) { v.saveid = 5; v.cartHasCurrentRow = false; }, {}, ""},
        {"amount not a number", [](auto &v) { v.checkCash = true; v.cash = "1.2.3"; }, {"Angka tidak valid: cash"}, ""},
        {"passes", [](auto &v) { v.checkPiutang = true; }, {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pos::SaleValues v = values(100);
        c.change(v);
        const pos::SaleCheck r = pos::checkSale(v);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.focus, c.focus);
    }
}

// The summary is one string with carriage returns between its lines; the order date "2/3/2015"
// appears as "3/2/2015", day first.
TEST_F(SaleStoreTest, SummaryReadsAsTheCashierSeesIt)
{
    pos::SaleValues v = values(85000);
    v.nofaktur = "AB15020300012";
    v.grandtotalCaption = "Rp.85.000,00";
    v.outletName = "Toko Pusat";
    v.salesType = "Eceran";
    // The last line depends on the paid figure against the grand total caption: more gives the
    // change line, equal the paid line, less the shortfall line.
    const struct { const char *paid, *status; } cases[] = {{"Rp.100.000,00", "ADA SISA KEMBALI UANG"},
                                                          {"Rp.85.000,00", "TRANSAKSI LUNAS"},
                                                          {"Rp.0", "MASIH ADA KEKURANGAN PEMBAYARAN"}};
    for (const auto &c : cases) {
        v.displaytotalp = c.paid;
        EXPECT_EQ(pos::saleSummary(v), QStringList({"Yakin Simpan Invoice?", "No Invoice: AB15020300012",
                                                    "Tgl Invoice : 3/2/2015", "Customer : UMUM",
                                                    "Grand Total : Rp.85.000,00", QString(46, '-'),
                                                    "Outlet : Toko Pusat", "Kategori : Eceran", "", c.status})
                                           .join('\r'));
    }
}

// Starts each test from one saved credit invoice: A as 2 PCS at 10 000, B at 20 000 and C at 5
// 000, grand total 45 000.
class RevisionTest : public SaleStoreTest {
protected:
    void SetUp() override
    {
        SaleStoreTest::SetUp();
        // A converts 10 PCS to a BOX and belongs to the group, so a revision to one box takes 10
        // from stock.
        a = item("A", "BARANG", "PCS:1,BOX:10", 1000, true);
        b = item("B");
        c = item("C");
        line(a, 2, 10000);
        line(b, 1, 20000);
        line(c, 1, 5000);
        pos::SaleValues v = values(45000);
        v.checkPiutang = true;
        invoice = pos::saveSale(v);
        nofaktur = db::scalar("select nofaktur from salesinfo where id = ?", {invoice}).toString();
        // The sale's own ledger lines are deleted, so moved and counts see only what a revision
        // posts.
        db::execute("delete from mutasiakun");
    }
    // Values for revising the fixture's invoice; saveid and the invoice number mark it as a
    // revision.
    pos::SaleValues revision(double grand)
    {
        pos::SaleValues v = values(grand);
        v.saveid = invoice;
        v.nofaktur = nofaktur;
        return v;
    }
    // Cart row id of an item, for editing a loaded line in place.
    qint64 cartRowOf(qint64 itemId)
    {
        return db::scalar("select id from " + pos::cartTable() + " where itemid = ?", {itemId}).toLongLong();
    }
    qint64 a = 0, b = 0, c = 0, invoice = 0;
    QString nofaktur;
};

// Loading copies the invoice's three lines into the twin table. After the edits the grand total is
// 90 000 for A, 5 000 for C and 15 000 for D, 110 000.
TEST_F(RevisionTest, AddedRemovedAndEditedLines)
{
    const auto loaded = pos::loadSaleForRevision(invoice, 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->totalsales, 45000);
    EXPECT_EQ(num("select count(*) from " + pos::cartTwinTable()), 3);
    // B removed, A from 2 PCS to 1 BOX, D added.
    const qint64 bSales = db::scalar("select salesid from " + pos::cartTable() + " where itemid = ?", {b}).toLongLong();
    db::execute("delete from " + pos::cartTable() + " where itemid = ?", {b});
    db::execute("update " + pos::cartTwinTable() + " set deleteornew = 'delete' where salesid = ?", {bSales});
    db::execute("update " + pos::cartTable() + " set qty = 1, unit = 'BOX', itemprice = 90000 where id = ?",
                {cartRowOf(a)});
    const qint64 d = item("D");
    // A line added during revision is flagged "newedit" so the store inserts it rather than
    // updating a sales row.
    line(d, 3, 5000, "PCS", "newedit");
    pos::reviseSale(revision(90000 + 5000 + 15000));

    // A's two PCS go back and ten are taken: 100 minus 10, the same for the group. B's stock and
    // balance return to 100.
    EXPECT_EQ(stockOf(a), 100 - 10);
    EXPECT_EQ(num("select qty from inventoryGroupName where id = ?", {group}), 100 - 10);
    EXPECT_EQ(stockOf(b), 100);
    EXPECT_EQ(stockOf(c), 99);
    EXPECT_EQ(stockOf(d), 97);
    EXPECT_EQ(num("select saldoakhir from saldoitem where itemid = ?", {b}), 100);
    EXPECT_EQ(num("select count(*) from sales where nofaktur = ?", {nofaktur}), 3);
    EXPECT_FALSE(db::exists("select id from sales where id = ?", {bSales}));
    EXPECT_EQ(num("select qty from sales where nofaktur = ? and itemid = ?", {nofaktur, a}), 1);
    const QSqlRecord added = db::rows("select * from sales where itemid = ?", {d}).first();
    EXPECT_EQ(added.value("itempricex").toDouble(), 1900);
    EXPECT_EQ(added.value("jenissales").toString(), "UMUM");
    const QSqlRecord h = db::rows("select * from salesinfo where id = ?", {invoice}).first();
    EXPECT_EQ(h.value("totalsales").toDouble(), 110000);
    // Real cost: A's box at 1000 times 10, C at 1500 and D's three at 1500.
    EXPECT_EQ(h.value("realcost").toDouble(), 10000 + 1500 + 3 * 1500);
    // The x subtotal is retailx 1900 times the PCS sold: 10 of A, 1 of C, 3 of D.
    EXPECT_EQ(h.value("subtotalx").toDouble(), 1900 * (10 + 1 + 3));
    EXPECT_EQ(h.value("statuspaid").toInt(), 0);
    // Only the rise of 65 000, from 45 000 to 110 000, is posted, debit and credit alike, with the
    // "added receivable" note.
    EXPECT_EQ(moved("Akun", "d"), 65000);
    EXPECT_EQ(moved("Akun", "k"), 65000);
    EXPECT_TRUE(db::exists("select id from mutasiakun where keterangan like 'REVISI INVOICE - PENAMBAHAN PIUTANG%'"));
    expectBalanced();
    // Saved once: a second save needs the invoice reopened.
    EXPECT_THROW(pos::reviseSale(revision(110000)), db::Error);
}

// Revising without loading first throws. After loading, 5 000 off and 5 000 shipping keep the
// total at 45 000, so the header changes but no ledger line is posted and A's stock stays at 98.
TEST_F(RevisionTest, UnchangedTotalPostsNothingAndEntryIsRequired)
{
    EXPECT_THROW(pos::reviseSale(revision(45000)), db::Error);
    ASSERT_TRUE(pos::loadSaleForRevision(invoice, 1));
    pos::SaleValues v = revision(45000);
    v.discount = "5000";
    v.shippingcost = "5000";
    v.nonota = "N-1";
    pos::reviseSale(v);
    const QSqlRecord h = db::rows("select * from salesinfo where id = ?", {invoice}).first();
    EXPECT_EQ(h.value("discount").toDouble(), 5000);
    EXPECT_EQ(h.value("nonota").toString(), "N-1");
    EXPECT_EQ(num("select count(*) from mutasiakun"), 0);
    EXPECT_EQ(stockOf(a), 98);
}

// A payment taken at another workstation while the revision is open counts
// at the save: a paid invoice is no longer revised, and one revised down to
// exactly what was paid is paid.
TEST_F(RevisionTest, PaymentTakenWhileTheRevisionIsOpenCountsAtTheSave)
{
    // Each case records a payment after the revision is loaded and before it is saved, then
    // expects the revision's outcome.
    const struct {
        const char *name;
        const char *payment;
        double revised;
        bool saved, paid;
    } cases[] = {
        {"paid in full meanwhile", "45000", 40000, false, true},
        {"part paid, revised down to exactly it", "30000", 30000, true, true},
        {"part paid, revised a cent above it", "30000", 30000.01, true, false},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        // The first case uses the fixture's invoice; later ones save a fresh 45 000 credit invoice
        // of B at 20 000 and C at 25 000 because earlier cases paid or revised theirs.
        if (&k != cases) {
            pos::clearDummySalesInv();
            line(b, 1, 20000);
            line(c, 1, 25000);
            pos::SaleValues v = values(45000);
            v.checkPiutang = true;
            invoice = pos::saveSale(v);
            nofaktur = db::scalar("select nofaktur from salesinfo where id = ?", {invoice}).toString();
        }
        ASSERT_TRUE(pos::loadSaleForRevision(invoice, 1));

        receivables::PaymentValues pay;
        pay.checkCash = true;
        pay.cash = pay.totPayment = k.payment;
        pay.comboKas = "Kas Besar";
        pay.kasAccount = "100.001";
        pay.orderdateRec = "2/3/2015";
        pay.nofaktur = nofaktur;
        pay.custcode = pay.custname = "UMUM";
        pay.custid = umum;
        pay.sisahidden = "45000";
        pay.saldodp = "Rp.0,00";
        receivables::savePayment(pay, "KASIR LAIN");
        // The payment's ledger lines are removed so the checks below see only the revision's
        // lines.
        db::execute("delete from mutasiakun");

        pos::SaleValues v = revision(k.revised);
        v.subtotalhidden = "45000";
        v.grandtotalhidden = QString::number(k.revised, 'f', 2);
        // The drop to the revised total is given as a discount so the window's figures add up: 45
        // 000 minus 15 000 gives 30 000.
        v.discount = QString::number(45000 - k.revised, 'f', 2);
        if (k.saved) {
            pos::reviseSale(v);
        } else {
            try {
                pos::reviseSale(v);
                ADD_FAILURE() << "revised";
            } catch (const db::Error &e) {
                EXPECT_EQ(e.text(), pos::kRevisionRefused);
            }
        }
        const QSqlRecord h = db::rows("select * from salesinfo where id = ?", {invoice}).first();
        // A refused revision leaves the total at 45 000; the amount received is unchanged either
        // way.
        EXPECT_EQ(h.value("totalsales").toDouble(), k.saved ? k.revised : 45000);
        EXPECT_EQ(h.value("total").toDouble(), QString(k.payment).toDouble());
        EXPECT_EQ(h.value("statuspaid").toInt(), k.paid ? -1 : 0);
        // A saved revision posts the drop, for example 15 000 or 14 999.99, on both sides of the
        // receivable book; a refused one posts nothing.
        EXPECT_EQ(moved("Akun", "k"), k.saved ? db::money(45000 - k.revised) : 0);
        EXPECT_EQ(moved("Akun", "d"), k.saved ? db::money(45000 - k.revised) : 0);
    }
}

// What was received on the invoice stays received: a revision below it is
// refused whole, down to exactly it settles the invoice.
TEST_F(RevisionTest, NeverBelowWhatWasReceived)
{
    // 30 000 is received on the 45 000 invoice, leaving 15 000 on the receivable account.
    receivables::PaymentValues pay;
    pay.checkCash = true;
    pay.cash = pay.totPayment = "30000";
    pay.comboKas = "Kas Besar";
    pay.kasAccount = "100.001";
    pay.orderdateRec = "2/3/2015";
    pay.nofaktur = nofaktur;
    pay.custcode = pay.custname = "UMUM";
    pay.custid = umum;
    receivables::savePayment(pay, "KASIR");
    const QString receivable = ledger::getAcctProperty("Piutang Usaha");
    ASSERT_EQ(ledger::getSaldoAkhirAkun(receivable), 15000);
    // Snapshot of total, paid flag, ledger lines, receivable balance, sales rows and B's stock, to
    // show the refused revision changed none of them.
    const auto state = [&] {
        return QList<double>{num("select totalsales from salesinfo where id = ?", {invoice}),
                             num("select statuspaid from salesinfo where id = ?", {invoice}),
                             num("select count(*) from mutasiakun"), ledger::getSaldoAkhirAkun(receivable),
                             num("select count(*) from sales"), stockOf(b)};
    };
    const QList<double> before = state();

    // B taken out and 5 000 off: 20 000.
    ASSERT_TRUE(pos::loadSaleForRevision(invoice, 1));
    const qint64 bSales = db::scalar("select salesid from " + pos::cartTable() + " where itemid = ?", {b}).toLongLong();
    db::execute("delete from " + pos::cartTable() + " where itemid = ?", {b});
    db::execute("update " + pos::cartTwinTable() + " set deleteornew = 'delete' where salesid = ?", {bSales});
    pos::SaleValues v = revision(20000);
    // Without B the subtotal is 25 000; with 5 000 off the grand total of 20 000 is below the 30
    // 000 received.
    v.subtotalhidden = "25000";
    v.discount = "5000";
    try {
        pos::reviseSale(v);
        ADD_FAILURE() << "revised";
    } catch (const db::Error &e) {
        // The refusal names the amount already received, formatted as rupiah.
        EXPECT_EQ(e.text(), "Grand Total tidak boleh lebih kecil dari pembayaran yang sudah diterima: " +
                                core::formatRupiah(30000.0));
    }
    EXPECT_EQ(state(), before);

    // The same edit with 5 000 shipping instead of the discount reaches exactly 30 000: it saves,
    // marks the invoice paid and brings the receivable to zero.
    v.discount = "0";
    v.shippingcost = "5000";
    v.grandtotalhidden = "30000";
    pos::reviseSale(v);
    EXPECT_EQ(num("select totalsales from salesinfo where id = ?", {invoice}), 30000);
    EXPECT_EQ(num("select statuspaid from salesinfo where id = ?", {invoice}), -1);
    EXPECT_EQ(ledger::getSaldoAkhirAkun(receivable), 0);
    expectBalanced();
}

// An invoice forced to paid still loads, with statuspaid set so the window can show it, but
// reviseSale throws. An id with no invoice loads as empty.
TEST_F(RevisionTest, PaidInvoiceOpensForViewingOnly)
{
    db::execute("update salesinfo set total = totalsales, statuspaid = -1 where id = ?", {invoice});
    const auto loaded = pos::loadSaleForRevision(invoice, 1);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->statuspaid);
    EXPECT_THROW(pos::reviseSale(revision(1)), db::Error);
    EXPECT_FALSE(pos::loadSaleForRevision(invoice + 100, 1));
}

}  // namespace
