/*
 * Tests the purchasing store functions directly, with no windows: purchase save, payable payment,
 * supplier deposit, supplier save and supplier delete. Each test stages rows with the fixture
 * helpers (addVendor, addItem and addLine for purchase lines), calls one store function, and reads
 * the tables back. It checks ledger lines through movements(), document rows, stock, balances and
 * Log. A refusal arrives as db::Error whose text() is the exact user-facing message. Most refusal
 * cases compare table counts before and after, including a later step made to fail with
 * testsupport::refuseUpdates, to show that nothing was written.
 */
#include "purchasingtest.h"

#include "core/activitylog.h"
#include "core/moneytext.h"

#include <functional>
#include <limits>

namespace {

using purchasing::Purchase;

// Shared builder for a standard purchase: two staged lines plus a header with discount and
// shipping.
class PurchaseStoreTest : public PurchasingTest {
protected:
    // Lines worth 1000, discount 150 and shipping 50: a grand total of 900.
    Purchase purchase(qint64 vendor)
    {
        // 2 x 300 + 1 x 400 = 1000. The lines go through addLine rather than onto the Purchase
        // value, so staged lines must exist before savePurchase is called.
        addLine(addItem("A1"), 2, 300);
        addLine(addItem("B1"), 1, 400);
        Purchase p;
        p.date = QDate(2024, 3, 10);
        p.vendorId = vendor;
        p.vendorCode = "SUP1";
        p.outletId = outletId;
        p.discount = 150;
        p.shipping = 50;
        return p;
    }
};

TEST_F(PurchaseStoreTest, PaymentKindsGiveTheirLedgerLinesPaidFlagAndPaymentRow)
{
    // lines holds the expected ledger movements as "account d/k amount name". status is the po
    // paymentstatus, -1 when fully paid and 0 otherwise in these cases. paid is po.total, and
    // transfers is the expected transferout row count.
    struct Case {
        const char *name;
        bool hutang, cash, transfer;
        double cashAmount, transferAmount;
        QStringList lines;
        int status;
        double paid;
        int transfers;
    };
    // First case: 600 + 300 covers the 900 grand total, so there is no payable line and the status
    // is -1. On credit, the whole 900 is credited to 200.001. Part cash pays 300 and leaves 600 on
    // 200.001. Every case debits 103.001 with 900.
    const QList<Case> cases{
        {"cash and transfer pay all", false, true, true, 600, 300,
         {"100.001 k 600 Kas Besar", "101.001 k 300 Bank", "103.001 d 900 Akun"}, -1, 900, 1},
        {"on credit", true, false, false, 0, 0, {"200.001 k 900 Akun", "103.001 d 900 Akun"}, 0, 0, 0},
        {"part in cash", false, true, false, 300, 0,
         {"100.001 k 300 Kas Besar", "200.001 k 600 Akun", "103.001 d 900 Akun"}, 0, 300, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // movements() reads the whole ledger, and purchase() stages its two lines again. Without
        // clearing both, one case's rows would pile onto the next.
        db::execute("delete from mutasiakun");
        purchasing::deleteDummyPOItems();
        const qint64 vendor = addVendor("SUP1");
        Purchase p = purchase(vendor);
        p.hutang = c.hutang;
        p.cash = c.cash;
        p.cashBox = {"Kas Besar", "100.001"};
        p.cashAmount = c.cashAmount;
        p.transfer = c.transfer;
        // The transfer date is a day after the purchase date, so the transferout count filtered on
        // it finds only this save's transfer.
        p.bank = {"101.001", QDate(2024, 3, 11), "BCA", "", "123", c.transferAmount};
        const auto saved = purchasing::savePurchase(p);
        EXPECT_EQ(movements(), c.lines);
        const QSqlRecord po = db::rows("select * from po where id = ?", {saved.id}).first();
        EXPECT_EQ(po.value("subtotalpurchase").toDouble(), 1000);
        EXPECT_EQ(po.value("discount").toDouble(), 150);
        EXPECT_EQ(po.value("totalpurchase").toDouble(), 900);
        EXPECT_EQ(po.value("total").toDouble(), c.paid);
        EXPECT_EQ(po.value("paymentstatus").toInt(), c.status);
        // A payment row exists only when something is paid, and its cash plus transfer equals the
        // paid total (900 or 300).
        EXPECT_EQ(value("select count(*) from payment where ponumber = ?", {saved.number}), c.paid > 0 ? 1 : 0);
        if (c.paid > 0)
            EXPECT_EQ(value("select cash + transfer from payment where ponumber = ?", {saved.number}), c.paid);
        EXPECT_EQ(value("select count(*) from transferout where custcode = 'SUP1' and tgltransfer = ?",
                        {db::date(QDate(2024, 3, 11))}),
                  c.transfers);
        if (c.transfers) {
            // The bank line ends with the number of the payment row of its save.
            const QString pay = db::scalar("select nobukti from payment where ponumber = ?", {saved.number}).toString();
            // The leading % matches a bank line whose description ends with the payment's voucher
            // number.
            EXPECT_EQ(value("select count(*) from mutasiakun where jenis = 'Bank' and keterangan like ?", {"%" + pay}),
                      1);
        }
        // Each case adds a supplier with the same code SUP1. Without this delete, the transferout
        // count filtered on SUP1 and the date would grow from case to case.
        db::execute("delete from transferout");
    }
}

TEST_F(PurchaseStoreTest, StockRisesInBaseUnitsAndLinesKeepTheirUnit)
{
    // Items start with stock 10, as the expected numbers show. BOXED converts PACK to 6 and BOX to
    // 12 base units. ODD knows no DOZEN.
    const qint64 box = addItem("BOXED", "PACK:6,BOX:12", 10);
    const qint64 odd = addItem("ODD", "PACK:6", 10);
    // Group G starts at 5 and contains BOXED, so it rises with BOXED's base units.
    const qint64 group = db::insert("insert into inventoryGroupName (itemnamegroup, qty) values ('G', 5)");
    db::execute("insert into inventoryGroupitem (inventorygroupnameid, itemid) values (?, ?)", {group, box});
    addLine(box, 2, 100, "BOX");
    addLine(odd, 3, 100, "DOZEN");
    Purchase p;
    p.date = kToday;
    p.vendorId = addVendor("S");
    p.outletId = outletId;
    p.hutang = true;
    const QString number = purchasing::savePurchase(p).number;
    // 2 BOX x 12 = 24 base units, so 10 + 24 = 34. The group is 5 + 24 = 29, the stock ledger
    // debit is 24, and the PCS row of the lookup table also reads 34.
    EXPECT_EQ(value("select qty from inventory where id = ?", {box}), 34);
    // DOZEN is not a unit of ODD, so the 3 is added as it stands: 10 + 3 = 13.
    EXPECT_EQ(value("select qty from inventory where id = ?", {odd}), 13);
    EXPECT_EQ(value("select qty from inventoryGroupName where id = ?", {group}), 29);
    EXPECT_EQ(value("select mutasidebit from saldoitem where itemid = ?", {box}), 24);
    EXPECT_EQ(value("select qty from dummyfindform where itemid = ? and unit = 'PCS'", {box}), 34);
    // The stored line keeps the quantity and unit as entered (2 BOX), not the base units.
    const QSqlRecord line = db::rows("select qty, unit from poitems where ponumber = ? and itemid = ?", {number, box}).first();
    EXPECT_EQ(line.value("qty").toDouble(), 2);
    EXPECT_EQ(line.value("unit").toString(), "BOX");
}

TEST_F(PurchaseStoreTest, RefusalsAndFailuresLeaveNothingWritten)
{
    const qint64 vendor = addVendor("SUP1");
    // 20 is the starting stock of the two items staged by purchase(). Any change to it means stock
    // was posted.
    const auto nothingWritten = [&] {
        EXPECT_EQ(value("select count(*) from po"), 0);
        EXPECT_EQ(value("select count(*) from poitems"), 0);
        EXPECT_EQ(value("select count(*) from mutasiakun"), 0);
        EXPECT_EQ(value("select sum(qty) from inventory"), 20);
    };
    Purchase p = purchase(vendor);
    p.cash = true;
    p.cashBox = {"Kas Besar", "100.001"};
    p.cashAmount = 600;
    p.transfer = true;
    // 600 + 300.01 = 900.01, one cent over the 900 grand total, which must be refused as
    // kOverpaid.
    p.bank = {"101.001", kToday, "BCA", "", "1", 300.01};
    try {
        purchasing::savePurchase(p);
        ADD_FAILURE() << "an overpayment was saved";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.text(), purchasing::kOverpaid);
    }
    nothingWritten();
    // With exactly 900 the amounts pass. Refusing updates to kasakun then makes a later step fail,
    // and the assertions show the purchase, lines, ledger, stock, payment and transferout rows
    // were all left unwritten.
    p.bank.amount = 300;
    testsupport::refuseUpdates("kasakun", "disk full");
    EXPECT_THROW(purchasing::savePurchase(p), db::Error);
    nothingWritten();
    EXPECT_EQ(value("select count(*) from payment"), 0);
    EXPECT_EQ(value("select count(*) from transferout"), 0);
}

// Each line counts in cents as the window shows it; the store posts its own
// sums and refuses a purchase whose shown totals are not those sums.
TEST_F(PurchaseStoreTest, ShownTotalsMustBeTheStoresOwnSums)
{
    const qint64 vendor = addVendor("SUP1");
    // 0.5 x 2.01 = 1.005 -> 1.00 and 0.5 x 6.69 = 3.345 -> 3.34 (half to even): 4.34 + 1000,
    // where rounding only the sum would give 1004.35.
    addLine(addItem("A1"), 0.5, 2.01);
    addLine(addItem("B1"), 0.5, 6.69);
    // Lines sum to 4.34 + 1000 = 1004.34. With discount 4.34 and shipping 10, the grand total is
    // 1004.34 - 4.34 + 10 = 1010.
    addLine(addItem("C1"), 1, 1000);
    // Snapshot of document, line and ledger counts and total stock, compared after each refusal.
    const auto counts = [&] {
        return QList<double>{value("select count(*) from po"), value("select count(*) from poitems"),
                             value("select count(*) from mutasiakun"), value("select sum(qty) from inventory")};
    };
    const QList<double> before = counts();
    Purchase p;
    p.date = kToday;
    p.vendorId = vendor;
    p.vendorCode = "SUP1";
    p.outletId = outletId;
    p.hutang = true;
    p.discount = 4.34;
    p.shipping = 10;
    // Each case gets one shown total wrong. The subtotal shows only 4.34 instead of 1004.34, or
    // the grand total shows 1010.01 instead of 1010. The message names the shown value and the
    // store's sum, formatted by formatRupiah, with a "\r" line break before the closing sentence.
    const struct {
        const char *name;
        double subtotal, grand;
        QString message;
    } refused[] = {
        {"a line left out", 4.34, 10, "Sub Total di layar (" + core::formatRupiah(4.34) +
                                          ") tidak sama dengan jumlah dari daftar barang (" +
                                          core::formatRupiah(1004.34) + ")\rPembelian tidak disimpan"},
        {"grand total a cent off", 1004.34, 1010.01, "Grand Total di layar (" + core::formatRupiah(1010.01) +
                                                         ") tidak sama dengan jumlah dari daftar barang (" +
                                                         core::formatRupiah(1010.0) + ")\rPembelian tidak disimpan"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        p.shownSubtotal = c.subtotal;
        p.shownGrandTotal = c.grand;
        try {
            purchasing::savePurchase(p);
            ADD_FAILURE() << "saved";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), c.message);
        }
        EXPECT_EQ(counts(), before);
    }
    // The matching totals save. The stored subtotal, grand total and ledger debits all equal the
    // store's own sums.
    p.shownSubtotal = 1004.34;
    p.shownGrandTotal = 1010;
    const purchasing::SavedPurchase saved = purchasing::savePurchase(p);
    EXPECT_DOUBLE_EQ(saved.subtotal, 1004.34);
    EXPECT_DOUBLE_EQ(value("select subtotalpurchase from po where id = ?", {saved.id}), 1004.34);
    EXPECT_DOUBLE_EQ(value("select totalpurchase from po where id = ?", {saved.id}), 1010);
    EXPECT_DOUBLE_EQ(value("select sum(amount) from mutasiakun where dk = 'd'"), 1010);
}

TEST_F(PurchaseStoreTest, OutOfRangeValuesAreRefusedByNameBeforeAnyOtherRule)
{
    // The supplier gets a deposit balance of 1,000,000.
    const qint64 vendor = addVendor("SUP1", 1e6);
    const QString amount = " harus diisi angka 0 sampai 1.000.000.000.000";
    const QString qty = "Kolom QTY harus diisi angka lebih dari 0 sampai 1.000.000.000";
    struct Case {
        const char *name;
        double qty, cost;
        std::function<void(Purchase &)> change;
        QString message;
    };
    const auto none = [](Purchase &) {};
    // Cash is 100 against a one-line purchase of qty x cost. For quantity -5, the line is -500 and
    // 100 in cash would exceed it. Expecting the quantity message shows that the range checks run
    // before the overpayment rule.
    const Case cases[] = {
        // Paid in full at once: a bad line must not read as an overpayment.
        {"quantity -5", -5, 100, none, qty},
        {"quantity 0", 0, 100, none, qty},
        {"quantity 10^15", 1e15, 1, none, qty},
        {"cost -1000", 1, -1000, none, "Kolom Harga Satuan (Rp)" + amount},
        {"cost 10^15", 1, 1e15, none, "Kolom Harga Satuan (Rp)" + amount},
        {"shipping 10^15", 1, 100, [](Purchase &p) { p.shipping = 1e15; }, "Ongkos Kirim" + amount},
        {"cash -100", 1, 100, [](Purchase &p) { p.cashAmount = -100; }, "Jumlah Kas" + amount},
        {"date 2100", 1, 100, [](Purchase &p) { p.date = QDate(2100, 1, 1); },
         "Tanggal Pembelian harus di antara 1/1/1900 dan 31/12/2099"},
        {"vendor date 1899", 1, 100, [](Purchase &p) { p.vendorDate = QDate(1899, 12, 31); },
         "Tanggal Faktur Supplier harus di antara 1/1/1900 dan 31/12/2099"},
    };
    // The item's own stock is part of the snapshot, so a refused line must not change it.
    const qint64 item = addItem("Q1");
    const auto counts = [&] {
        return QList<double>{value("select count(*) from po"), value("select count(*) from poitems"),
                             value("select count(*) from mutasiakun"), value("select count(*) from payment"),
                             value("select qty from inventory where id = ?", {item})};
    };
    const QList<double> before = counts();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case clears the staged lines so the purchase holds only the one line added next.
        purchasing::deleteDummyPOItems();
        addLine(item, c.qty, c.cost);
        Purchase p;
        p.date = kToday;
        p.vendorId = vendor;
        p.vendorCode = "SUP1";
        p.outletId = outletId;
        p.cash = true;
        p.cashBox = {"Kas Besar", "100.001"};
        p.cashAmount = 100;
        // The change runs last, so it overrides exactly one field of the otherwise valid purchase.
        c.change(p);
        try {
            purchasing::savePurchase(p);
            ADD_FAILURE() << "saved";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), c.message);
        }
        EXPECT_EQ(counts(), before);
    }
}

class PaymentStoreTest : public PurchasingTest {};

TEST_F(PaymentStoreTest, EachWayPostsItsLinePairAndTheDepositIsDrawn)
{
    // Supplier balance 150000 and a 500000 purchase on credit. The ledger is then cleared so
    // movements() holds only the payment's lines.
    const qint64 vendor = addVendor("SUP1", 150000);
    const QString number = savedOnCredit(vendor, 500000);
    db::execute("delete from mutasiakun");
    purchasing::PayablePayment p;
    p.poNumber = number;
    p.vendorId = vendor;
    p.vendorCode = "SUP1";
    p.vendorName = "Nama SUP1";
    p.date = QDate(2024, 3, 12);
    p.cash = true;
    p.cashBox = {"Kas Kecil", "100.002"};
    p.cashAmount = 200000;
    p.transfer = true;
    // The account number is padded with blanks and is expected in transferout trimmed to "99".
    p.bank = {"101.001", QDate(2024, 3, 13), "BCA", "", " 99 ", 150000};
    p.deposit = true;
    p.depositAmount = 100000;
    const QString pay = purchasing::savePayablePayment(p);
    // Each way posts a credit to its source paired with a 200.001 debit: 200000 cash, 150000
    // transfer and 100000 deposit on 102.002.
    EXPECT_EQ(movements(), (QStringList{"100.002 k 200000 Kas Kecil", "200.001 d 200000 Akun", "101.001 k 150000 Bank",
                                        "200.001 d 150000 Akun", "102.002 k 100000 Akun", "200.001 d 100000 Akun"}));
    // 200000 + 150000 + 100000 = 450000 paid of 500000, so the status stays 0. The supplier
    // balance falls from 150000 to 50000.
    EXPECT_EQ(value("select total from po where ponumber = ?", {number}), 450000);
    EXPECT_EQ(value("select paymentstatus from po where ponumber = ?", {number}), 0);
    EXPECT_EQ(value("select vendorcredit from vendor where id = ?", {vendor}), 50000);
    const QSqlRecord row = db::rows("select * from payment where nobukti = ?", {pay}).first();
    EXPECT_EQ(row.value("total").toDouble(), 450000);
    EXPECT_EQ(row.value("dp").toDouble(), 100000);
    EXPECT_EQ(row.value("paymentnotes").toString(), "");
    EXPECT_EQ(db::scalar("select noac from transferout").toString(), "99");
    // Drawing the deposit adds no deposit-history row.
    EXPECT_EQ(value("select count(*) from vendorcredithistory"), 0);

    // The rest by transfer closes the purchase.
    p.cash = p.deposit = false;
    // The remaining 500000 - 450000 = 50000 by transfer alone pays the purchase in full, so the
    // status becomes -1.
    p.bank.amount = 50000;
    purchasing::savePayablePayment(p);
    EXPECT_EQ(value("select paymentstatus from po where ponumber = ?", {number}), -1);
}

TEST_F(PaymentStoreTest, DebtAndDepositAreReadAgainInsideTheSave)
{
    // Balance 100000 against a 500000 debt.
    const qint64 vendor = addVendor("SUP1", 100000);
    const QString number = savedOnCredit(vendor, 500000);
    const double ledgerLines = value("select count(*) from mutasiakun");
    struct Case {
        const char *name;
        double cash, transfer, deposit;
        QString message;
    };
    // Deposit 100000.01 is one cent over the balance and gives kDepositShort. A transfer of
    // 500000.01 is a cent over the debt. 200000 + 250000 + 60000 = 510000 is over the debt even
    // though each amount alone fits.
    const QList<Case> cases{
        {"deposit above the balance", 0, 0, 100000.01, purchasing::kDepositShort},
        {"transfer above the debt", 0, 500000.01, 0, purchasing::kOverpaid},
        {"all ways above the debt", 200000, 250000, 60000, purchasing::kOverpaid},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        purchasing::PayablePayment p;
        p.poNumber = number;
        p.vendorId = vendor;
        p.date = kToday;
        p.cash = c.cash > 0;
        p.cashBox = {"Kas Besar", "100.001"};
        p.cashAmount = c.cash;
        p.transfer = c.transfer > 0;
        p.bank = {"101.001", kToday, "", "", "", c.transfer};
        p.deposit = c.deposit > 0;
        p.depositAmount = c.deposit;
        try {
            purchasing::savePayablePayment(p);
            ADD_FAILURE() << "saved";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), c.message);
        }
        // Total, balance, payment rows and ledger count must all be as before the refused save.
        EXPECT_EQ(value("select total from po where ponumber = ?", {number}), 0);
        EXPECT_EQ(value("select vendorcredit from vendor where id = ?", {vendor}), 100000);
        EXPECT_EQ(value("select count(*) from payment"), 0);
        EXPECT_EQ(value("select count(*) from mutasiakun"), ledgerLines);
    }
}

class DepositStoreTest : public PurchasingTest {};

TEST_F(DepositStoreTest, PostingRaisesTheBalanceWithRowLinesTransferAndBothLogLines)
{
    const qint64 vendor = addVendor("SUP1");
    purchasing::VendorDeposit d;
    d.vendorId = vendor;
    d.vendorCode = "SUP1";
    d.vendorName = "Nama SUP1";
    d.amount = 150000;
    d.date = QDate(2024, 3, 10);
    d.notes = " catatan ";
    d.cash = true;
    d.cashBoxText = "Kas Kecil";
    d.cashAmount = 100000;
    d.transfer = true;
    // The transfer reference " T-1 " is stored trimmed, while the deposit notes keep their blanks.
    d.bank = {"101.001", QDate(2024, 3, 12), "BCA", " T-1 ", "77", 50000};
    d.author = "Budi";
    d.windowLogNote = "Input Data Uang Muka ke Supplier, Nama : Nama SUP1 - Rp.150.000,00";
    // 150000 is the sum of 100000 cash and 50000 transfer. The ledger debits 102.002 with the
    // whole amount, credits the cash box chosen by its text (100.002) and credits the bank.
    const qint64 id = purchasing::postVendorDeposit(d);
    EXPECT_EQ(value("select vendorcredit from vendor where id = ?", {vendor}), 150000);
    const QSqlRecord row = db::rows("select * from vendorcredithistory where id = ?", {id}).first();
    EXPECT_EQ(row.value("cash").toDouble(), 100000);
    EXPECT_EQ(row.value("transfer").toDouble(), 50000);
    EXPECT_EQ(row.value("status").toString(), "OPEN");
    EXPECT_EQ(row.value("notescredit").toString(), " catatan ");
    EXPECT_EQ(movements(), (QStringList{"102.002 d 150000 Akun", "100.002 k 100000 Kas Kecil", "101.001 k 50000 Bank"}));
    // The bank line and the transfer row take the transfer date, not the deposit date.
    EXPECT_EQ(db::toDate(db::scalar("select transdate from mutasiakun where jenis = 'Bank'")), QDate(2024, 3, 12));
    const QSqlRecord t = db::rows("select * from transferout").first();
    EXPECT_EQ(db::toDate(t.value("tgltransfer")), QDate(2024, 3, 12));
    EXPECT_EQ(t.value("notransfer").toString(), "T-1");
    // The voucher number contains the deposit date as two-digit year, month and day.
    EXPECT_TRUE(t.value("nobukti").toString().contains("240310"));
    // Two Log lines per deposit: first the store's own note, then the window note passed in.
    EXPECT_EQ(db::scalar("select notes from Log order by id").toString(), "UANG MUKA / DP KE SUPPLIER Nama SUP1 - 150000");
    EXPECT_EQ(db::scalar("select notes from Log order by id desc").toString(), d.windowLogNote);

    // A failing step leaves no trace of the deposit.
    testsupport::refuseUpdates("vendor", "disk full");
    EXPECT_THROW(purchasing::postVendorDeposit(d), db::Error);
    EXPECT_EQ(value("select count(*) from vendorcredithistory"), 1);
    EXPECT_EQ(value("select count(*) from Log"), 2);
}

class VendorStoreTest : public PurchasingTest {};

TEST_F(VendorStoreTest, SaveTrimsAsSpecifiedAndAnEditOfAGoneSupplierIsRefused)
{
    purchasing::Vendor v;
    // The code is stored trimmed.
    v.code = " S1 ";
    v.typedCode = " S1 ";
    v.name = " Nama ";
    v.notes = " catatan ";
    v.author = "Budi";
    const qint64 id = purchasing::saveVendor(v);
    QSqlRecord r = db::rows("select * from vendor where id = ?", {id}).first();
    EXPECT_EQ(r.value("vendorcode").toString(), "S1");
    EXPECT_EQ(r.value("notes").toString(), " catatan ");
    // A new supplier is stored with status -1 and a zero balance.
    EXPECT_EQ(r.value("status").toInt(), -1);
    EXPECT_EQ(r.value("vendorcredit").toDouble(), 0);
    // Setting the id turns the next save into an edit of the same row.
    v.id = id;
    v.consignment = true;
    purchasing::saveVendor(v);
    r = db::rows("select * from vendor where id = ?", {id}).first();
    // The insert kept the notes' blanks, but the edit stores them trimmed.
    EXPECT_EQ(r.value("notes").toString(), "catatan");
    EXPECT_EQ(r.value("statustitipbarang").toInt(), -1);
    EXPECT_EQ(value("select count(*) from Log where notes = 'Rubah Supplier, Kode =  S1'"), 1);
    // The row is deleted behind the edit. The save must refuse with kVendorGone rather than
    // recreate it.
    db::execute("delete from vendor where id = ?", {id});
    try {
        purchasing::saveVendor(v);
        ADD_FAILURE() << "saved";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.text(), purchasing::kVendorGone);
    }
    EXPECT_EQ(value("select count(*) from vendor"), 0);
}

TEST_F(VendorStoreTest, DeleteIsRefusedWhileDocumentsReferToTheSupplier)
{
    // Each supplier is referenced by one kind of document: a purchase, a deposit-history row or a
    // goods-received row. Supplier D has none.
    const qint64 bought = addVendor("A");
    savedOnCredit(bought, 1000);
    const qint64 deposited = addVendor("B");
    db::execute("insert into vendorcredithistory (vendorid, creditamount) values (?, 5)", {deposited});
    const qint64 received = addVendor("C");
    db::execute("insert into inventoryin (vendorid, nobukti) values (?, 'IN1')", {received});
    const qint64 free = addVendor("D");
    const struct { qint64 id; const char *names; } refused[] = {
        {bought, "Pembelian"}, {deposited, "Uang Muka / DP"}, {received, "Penerimaan Barang"}};
    for (const auto &r : refused) {
        try {
            purchasing::deleteVendor(r.id, 1);
            ADD_FAILURE() << r.names;
        } catch (const db::Error &e) {
            // The expected text is built by vendorInUseMessage from the single document name of
            // the case.
            EXPECT_EQ(e.text(), purchasing::vendorInUseMessage({r.names}));
        }
    }
    purchasing::deleteVendor(free, 1);
    // Four suppliers were added and only D could be deleted.
    EXPECT_EQ(value("select count(*) from vendor"), 3);
}

// The store is the last line: a deposit of no money, or past the bound, never
// lands, whoever calls it; a cent is a deposit.
TEST_F(DepositStoreTest, ADepositOfNoMoneyOrPastTheBoundIsRefused)
{
    const qint64 vendor = addVendor("SUP1");
    const QString range = "Jumlah Uang Muka harus diisi angka 0 sampai 1.000.000.000.000";
    const QString someMoney = "Jumlah Uang Muka harus diisi angka lebih dari 0 sampai 1.000.000.000.000";
    const struct {
        double amount;
        QString refusal;
    } cases[] = {
        {0, someMoney},
        {0.004, someMoney},  // no cent once rounded
        {-1, range},
        {1e12 + 1, range},
        {std::numeric_limits<double>::quiet_NaN(), range},
        {0.01, ""},
        {1e12, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        // Snapshot of history rows, ledger lines, Log lines and the supplier balance.
        const auto state = [&] {
            return QList<double>{value("select count(*) from vendorcredithistory"),
                                 value("select count(*) from mutasiakun"), value("select count(*) from Log"),
                                 value("select vendorcredit from vendor where id = ?", {vendor})};
        };
        const QList<double> before = state();
        purchasing::VendorDeposit d;
        d.vendorId = vendor;
        d.vendorCode = "SUP1";
        d.vendorName = "Nama SUP1";
        d.amount = c.amount;
        d.date = kToday;
        d.author = "Budi";
        try {
            purchasing::postVendorDeposit(d);
            // On success there is exactly one new history row, and the balance rises by the
            // amount.
            EXPECT_TRUE(c.refusal.isEmpty()) << "posted";
            EXPECT_EQ(state()[0], before[0] + 1);
            EXPECT_EQ(state()[3], before[3] + c.amount);
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), c.refusal);
            // A refusal must leave all four values unchanged.
            EXPECT_EQ(state(), before);
        }
    }
}

// The store is the last line: a code of blanks never lands, whoever calls it.
TEST_F(VendorStoreTest, ACodeOfBlanksIsRefusedOnANewSupplierAndAnEdit)
{
    const qint64 stored = addVendor("S1");
    const auto state = [&] {
        QStringList out;
        for (const QSqlRecord &r : db::rows("select id, vendorcode, vendorname from vendor order by id"))
            out << r.value(0).toString() + " " + r.value(1).toString() + " " + r.value(2).toString();
        return out << db::scalar("select count(*) from Log").toString();
    };
    const QStringList before = state();
    const struct {
        const char *code;
        qint64 id;
    } cases[] = {{"", 0}, {"   ", 0}, {"\t ", 0}, {"", stored}, {"  ", stored}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("'%1' %2").arg(c.code).arg(c.id).toStdString());
        purchasing::Vendor v;
        v.id = c.id;
        v.code = c.code;
        v.typedCode = c.code;
        v.name = "Nama";
        v.author = "Budi";
        try {
            purchasing::saveVendor(v);
            ADD_FAILURE() << "saved";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), "Kode Supplier tidak boleh kosong");
        }
        // The snapshot includes the Log count, so a refused save writes no log line either.
        EXPECT_EQ(state(), before);
    }
}

}  // namespace
