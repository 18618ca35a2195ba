// Every save behind a menu right checks that right again inside its
// transaction, so a right taken away, or an employee who leaves, counts at
// once on every workstation.
#include "cashbank/accountbook.h"
#include "cashbank/transfers.h"
#include "cashbank/vouchers.h"
#include "core/identity.h"
#include "core/outletstore.h"
#include "core/passwords.h"
#include "core/session.h"
#include "fixture.h"
#include "hr/hrstore.h"
#include "items/itemstore.h"
#include "journal/journalstore.h"
#include "journal/statements.h"
#include "platform/db/database.h"
#include "pos/cartlines.h"
#include "pos/salestore.h"
#include "purchasing/purchasestore.h"
#include "receivables/receivablestore.h"
#include "salesrecords/salesrecords.h"
#include "stock/stockdocs.h"

#include <functional>

namespace {

// Adds nothing of its own; every test here runs on AppFixture's setup as it stands.
class RightsTest : public AppFixture {};

// Row counts of every table the guarded saves write.
QList<int> snapshot()
{
    // The order is fixed, so two snapshots compare table by table, position by position. A save
    // that writes any of these tables and is then rolled back leaves every count as it was.
    static const char *const tables[] = {
        "log",       "mutasiakun", "kasakun",       "po",          "poitems",       "payment",
        "vendor",    "vendorcredithistory",         "customers",   "credithistory", "receivepayment",
        "transferin", "transferout", "transferkas", "jurnal",      "historytutupbuku", "labarugiarchive",
        "inventoryin", "inventoryout", "inventorykoreksi", "saldoitem", "payroll",   "payroll2",
        "absen",     "masteroutlet",
        "inventory", "dummyfindform", "employee", "salesinfo", "sales", "historydeletetransaction"};
    QList<int> counts;
    for (const char *t : tables)
        counts << db::scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))).toInt();
    return counts;
}

// The refusal a save gives, or "" when it went through.
QString refusalOf(const std::function<void()> &save)
{
    // Only std::runtime_error and its subclasses are caught. Any other exception escapes and fails
    // the test outright. A save that returns normally yields the empty string, so a test can
    // expect "" for success or the exact refusal text.
    try {
        save();
    } catch (const std::runtime_error &e) {  // db::Error and the stores' own refusals
        return QString::fromStdString(e.what());
    }
    return QString();
}

// Goods usage has no menu entry that a right disables: it saves for an
// employee who holds no right at all.
TEST_F(RightsTest, GoodsUsageIsBehindNoRight)
{
    // The three-argument addEmployee is given no rights list. This is the employee with "no right
    // at all" that the test relies on.
    testsupport::loginAs(testsupport::addEmployee("GUDANG", "gudang", "pw"));
    const qint64 itemId = db::insert("insert into inventory (itemname, itemdesc, qty) values ('B1', 'Barang', 5)");
    // The work-table line reuses the item's id as its own id. It uses 1 of the 5 in stock, at zero
    // cost.
    db::execute("insert into " + core::workTable("dummypemakaian") +
                    " (id, itemid, itemname, qty, unit, cost, costtotal) values (?, ?, 'B1', 1, 'PCS', 0, 0)",
                {itemId, itemId});
    EXPECT_EQ(refusalOf([] { stock::savePemakaian(); }), "");
    // One history row is the proof that the save went all the way through, not just that it did
    // not throw.
    EXPECT_EQ(db::scalar("select count(*) from historypemakaianbarang").toInt(), 1);
}

// For each case, taking away the named rights, or setting "aktif" to 0, must make the save throw
// the exact refusal and leave every table's row count unchanged. With the rights restored, the
// save must no longer give that refusal.
TEST_F(RightsTest, GuardedSaveRefusedOnceTheRightIsGoneOrTheEmployeeLeft)
{
    // Both the clerk and the boss start with every right column. Each case then clears only the
    // columns it tests.
    QStringList all = hr::rightColumns();
    const int clerk = testsupport::addEmployee("KASIR", "kasir", "pw", all);
    const int boss = testsupport::addEmployee("BOSS", "boss", "pw", all);
    testsupport::loginAs(clerk);
    const QDate day(2024, 1, 31);
    // The text form of day, 1/31/2024, is month/day/year, as the string-valued saves take it.
    const QString dayText = QStringLiteral("1/31/2024");
    const qint64 vendorId =
        db::insert("insert into vendor (vendorcode, vendorname) values ('V1', 'Supplier')");
    const qint64 customerId =
        db::insert("insert into customers (custcode, custname) values ('C1', 'Pelanggan')");
    const qint64 itemId = db::insert("insert into inventory (itemname, itemdesc) values ('B1', 'Barang')");
    // The leaver is created with no rights and is used only as the employee to delete.
    const int leaver = testsupport::addEmployee("KELUAR", "keluar", "pw");

    const purchasing::CashBox kasBesar{QStringLiteral("Kas Besar"), QStringLiteral("100.001")};
    // Unpaid invoices of 1 000 to revise and delete, of a customer and an
    // item of their own.
    pos::SaleValues sale;
    sale.custid = db::insert("insert into customers (custcode, custname) values ('C9', 'Pembeli')");
    sale.custcode = QStringLiteral("C9");
    const qint64 soldId = db::insert("insert into inventory (itemname, itemdesc) values ('B9', 'Barang')");
    sale.orderdate = dayText;
    sale.outletIndex = sale.salesTypeIndex = 0;
    sale.outletId = db::scalar("select id from masteroutlet order by id").toLongLong();
    sale.salesType = QStringLiteral("UMUM");
    sale.checkPiutang = true;
    sale.subtotalhidden = sale.grandtotalhidden = QStringLiteral("1000");
    // Each call empties the cart, puts in one line of 1 item at 1000 and saves it as an unpaid
    // invoice. It returns the new id and the invoice number that salesinfo gave it, which
    // deleteInvoice needs.
    const auto sell = [&] {
        pos::clearDummySalesInv();
        db::execute("insert into " + pos::cartTable() + " (itemid, itemname, qty, unit, itemprice, totalprice) "
                    "values (?, 'B9', 1, 'PCS', 1000, 1000)", {soldId});
        const qint64 id = pos::saveSale(sale);
        return std::pair{id, db::scalar("select nofaktur from salesinfo where id = ?", {id}).toString()};
    };
    // Three separate invoices are made, so the revision, the user's deletion and the supervisor's
    // deletion each work on their own invoice. The user's deletion case can delete its invoice and
    // still leave the supervisor's case one to delete.
    const auto revised = sell(), deleted = sell(), deletedBySupervisor = sell();
    const auto revise = [&] {
        // The boss is passed as the supervisor who unlocks the invoice. This is why the supervisor
        // case of "invoice revision" clears one of the boss's columns.
        pos::loadSaleForRevision(revised.first, boss);
        pos::SaleValues v = sale;
        v.saveid = revised.first;
        pos::reviseSale(v);
    };
    struct Case {
        const char *what;
        // Every column in this list is set to 0 at the same time, and all of them are restored
        // together.
        QStringList rights;    // taken away together
        bool bySupervisor;     // the right is the unlocking supervisor's, not the user's
        // The exact exception text the save must throw. Most cases use core::kNoRight; closing,
        // the supervisor's correction and the deletions have their own messages.
        QString refusal;
        std::function<void()> save;
    } cases[] = {
        {"purchase", {"managepembelian"}, false, core::kNoRight, [&] {
             purchasing::Purchase p;
             p.date = day;
             p.vendorId = vendorId;
             p.hutang = true;
             purchasing::savePurchase(p);
         }},
        {"payable payment", {"managehutang", "managepembelian"}, false, core::kNoRight, [&] {
             purchasing::PayablePayment p;
             p.poNumber = QStringLiteral("PO-1");
             p.vendorId = vendorId;
             p.date = day;
             p.cash = true;
             p.cashBox = kasBesar;
             p.cashAmount = 10;
             purchasing::savePayablePayment(p);
         }},
        {"supplier deposit", {"managesupplier"}, false, core::kNoRight, [&] {
             purchasing::VendorDeposit d;
             d.vendorId = vendorId;
             d.amount = 10;
             d.date = day;
             d.cash = true;
             d.cashBoxText = QStringLiteral("Kas Besar");
             d.cashAmount = 10;
             purchasing::postVendorDeposit(d);
         }},
        {"supplier", {"managesupplier"}, false, core::kNoRight, [&] {
             purchasing::Vendor v;
             v.code = v.typedCode = QStringLiteral("V2");
             v.name = QStringLiteral("Baru");
             purchasing::saveVendor(v);
         }},
        {"receivable payment", {"managepiutang"}, false, core::kNoRight, [&] {
             receivables::PaymentValues v;
             v.checkCash = true;
             v.cash = v.totPayment = QStringLiteral("10");
             v.comboKas = QStringLiteral("Kas Besar");
             v.kasAccount = QStringLiteral("100.001");
             v.orderdateRec = dayText;
             v.nofaktur = QStringLiteral("F-1");
             v.custid = customerId;
             receivables::savePayment(v, QStringLiteral("KASIR"));
         }},
        {"customer deposit", {"managecustomer"}, false, core::kNoRight, [&] {
             receivables::DepositValues v;
             v.customerId = customerId;
             v.amount = 10;
             v.startdate = dayText;
             v.checkCash = true;
             v.cash = QStringLiteral("10");
             v.combo1 = QStringLiteral("Kas Besar");
             receivables::postDeposit(v, QStringLiteral("KASIR"));
         }},
        {"customer", {"managecustomer", "managetransaksi"}, false, core::kNoRight, [&] {
             receivables::CustomerValues v;
             v.custcode = QStringLiteral("C2");
             v.custname = QStringLiteral("Baru");
             receivables::saveCustomer(v, QStringLiteral("KASIR"), day);
         }},
        {"cash voucher", {"managefinance"}, false, core::kNoRight,
         [&] { cashbank::saveCashVoucher(false, *cashbank::cashBoxByName("Kas Besar"), dayText, 400); }},
        {"bank voucher", {"managefinance"}, false, core::kNoRight,
         [&] { cashbank::saveBankVoucher(QStringLiteral("BANK"), 400); }},
        {"transfer", {"managefinance"}, false, core::kNoRight, [&] {
             cashbank::transferKasBank({dayText, QStringLiteral("KAS BESAR"), QStringLiteral("KAS KECIL"),
                                        QStringLiteral("100.001"), QStringLiteral("100.002"), 10, QString()});
         }},
        {"journal", {"manageakunting"}, false, core::kNoRight, [&] { journal::recordJournal(day); }},
        {"month-end closing", {"manageakunting"}, false, journal::kNoClosingRight,
         [&] { journal::closeBooks(day); }},
        {"item", {"manageinventory"}, false, core::kNoRight, [&] {
             items::ItemValues v;
             v.itemname = v.itemdesc = QStringLiteral("B2");
             v.category = QStringLiteral("BARANG");
             v.unit = QStringLiteral("PCS");
             items::insertItem(v, QStringLiteral("KASIR"));
         }},
        {"item edit", {"manageinventory"}, false, core::kNoRight, [&] {
             items::ItemValues v;
             v.itemname = v.itemdesc = QStringLiteral("B1");
             v.category = QStringLiteral("BARANG");
             v.unit = QStringLiteral("PCS");
             items::updateItem(itemId, v, QStringLiteral("KASIR"));
         }},
        {"employee", {"managekaryawan"}, false, core::kNoRight, [&] {
             hr::EmployeeData e;
             e.texts.insert(QStringLiteral("empname"), QStringLiteral("Baru"));
             e.texts.insert(QStringLiteral("username"), QStringLiteral("baru"));
             e.flags.insert(QStringLiteral("aktif"), true);
             e.password = QStringLiteral("pw");
             hr::saveEmployee(e, QStringLiteral("Baru"));
         }},
        {"goods in", {"manageinoutinventory"}, false, core::kNoRight, [&] {
             stock::saveInOut({true, vendorId, QStringLiteral("V1"), QStringLiteral("Supplier"), QString(),
                               QStringLiteral("KASIR"), day});
         }},
        {"goods out", {"manageinoutinventory"}, false, core::kNoRight, [&] {
             stock::saveInOut({false, customerId, QStringLiteral("C1"), QStringLiteral("Pelanggan"), QString(),
                               QStringLiteral("KASIR"), day});
         }},
        {"stock correction", {"manageinventory"}, false, core::kNoRight, [&] {
             stock::saveKoreksi({itemId, QStringLiteral("B1"), QStringLiteral("PCS"), QString(), QStringLiteral("KASIR"),
                                 0, 2, 100});
         }},
        {"salary", {"managekaryawan"}, false, core::kNoRight,
         [&] { hr::saveSalary(clerk, 1000, QString(), QStringLiteral("KASIR")); }},
        {"pay slip", {"managekaryawan"}, false, core::kNoRight, [&] {
             hr::saveSlip({clerk, day, day, QStringLiteral("JANUARI 2024"), 1000, 10}, QStringLiteral("KASIR"));
         }},
        {"attendance", {"managekaryawan"}, false, core::kNoRight, [&] {
             hr::saveAttendance({clerk, day, QStringLiteral("Hadir"), QString(), QStringLiteral("08:00"),
                                 QStringLiteral("17:00")},
                                QStringLiteral("KASIR"));
         }},
        {"absence", {"managekaryawan"}, false, core::kNoRight, [&] {
             hr::saveAbsence({clerk, day, QStringLiteral("Sakit"), QString(), QString(), QString()},
                             QStringLiteral("KASIR"));
         }},
        {"outlet", {"managesetting"}, false, core::kNoRight, [&] {
             core::OutletValues v;
             v.name = QStringLiteral("Cabang");
             v.symbol = QStringLiteral("CB");
             v.kind = QStringLiteral("OUTLET");
             // The new outlet is saved with id 0, while the edit case below passes the active
             // outlet's id.
             core::saveOutlet(0, v, v.name, nullptr);
         }},
        {"outlet edit", {"managesetting"}, false, core::kNoRight, [&] {
             core::OutletValues v;
             v.name = QStringLiteral("Toko");
             v.symbol = QStringLiteral("TK");
             v.kind = QStringLiteral("OUTLET");
             v.active = true;
             core::saveOutlet(core::activeOutletId(), v, v.name, nullptr);
         }},
        {"account correction", {"managefinance"}, false, core::kNoRight,
         [&] { cashbank::postCorrection(QStringLiteral("100.001"), 50, QString(), boss); }},
        {"account correction", {"managefinance"}, true, cashbank::kNoFinanceRight,
         [&] { cashbank::postCorrection(QStringLiteral("100.001"), 50, QString(), boss); }},
        // Deleting: the user's own menu right, then the supervisor's.
        {"supplier deletion", {"managesupplier"}, false, purchasing::kNoDeleteRight,
         [&] { purchasing::deleteVendor(vendorId, boss); }},
        {"supplier deletion", {"managesupplier"}, true, purchasing::kNoDeleteRight,
         [&] { purchasing::deleteVendor(vendorId, boss); }},
        {"customer deletion", {"managecustomer"}, false, receivables::kNoDeleteRight,
         [&] { receivables::deleteCustomer(customerId, boss); }},
        {"customer deletion", {"managecustomer"}, true, receivables::kNoDeleteRight,
         [&] { receivables::deleteCustomer(customerId, boss); }},
        {"item deletion", {"manageinventory"}, false, items::kNoDeleteRight,
         [&] { items::deleteItem(itemId, QStringLiteral("B1"), QStringLiteral("KASIR"), boss); }},
        {"item deletion", {"managedeleteinventory"}, true, items::kNoDeleteRight,
         [&] { items::deleteItem(itemId, QStringLiteral("B1"), QStringLiteral("KASIR"), boss); }},
        {"employee deletion", {"managekaryawan"}, false, hr::kNoDeleteRight,
         [&] { hr::deleteEmployee(leaver, boss); }},
        {"employee deletion", {"managekaryawan"}, true, hr::kNoDeleteRight,
         [&] { hr::deleteEmployee(leaver, boss); }},
        // An invoice's revision and deletion: the user's own right, then that
        // of the supervisor who unlocked it in the invoice list.
        {"invoice revision", {"managetransaksi"}, false, core::kNoRight, revise},
        {"invoice revision", {"managerekaptransaksiedit"}, true, core::kNoRight, revise},
        {"invoice deletion", {"managerekaptransaksi", "managepiutang"}, false, salesrecords::kNoDeleteRight,
         [&] { salesrecords::deleteInvoice(deleted.second, QStringLiteral("Toko"), boss); }},
        {"invoice deletion", {"managerekaptransaksihapus"}, true, salesrecords::kNoDeleteRight,
         [&] { salesrecords::deleteInvoice(deletedBySupervisor.second, QStringLiteral("Toko"), boss); }},
    };
    // Writes one value into each named column of one employee row. 0 takes a right away, or makes
    // "aktif" false, and -1 gives it back. The column name is spliced in because it cannot be
    // bound.
    const auto setAll = [](int id, const QStringList &columns, int value) {
        for (const QString &c : columns)
            db::execute(QStringLiteral("update employee set %1 = ? where id = ?").arg(c), {value, id});
    };
    // The cases run in order on one database. The closing call of each case holds its rights and
    // may succeed, so later cases see the rows it wrote and the records it deleted.
    for (const Case &c : cases) {
        // Several descriptions occur twice, such as "supplier deletion". The supervisor suffix
        // tells the two apart in a failure message.
        SCOPED_TRACE(std::string(c.what) + (c.bySupervisor ? " (supervisor)" : ""));
        // Supervisor cases take the rights from the boss and leave the clerk, who is logged in,
        // with every right.
        const int who = c.bySupervisor ? boss : clerk;
        // The right taken away, then the employee made inactive with every right.
        for (const bool leaves : {false, true}) {
            // The first pass clears the case's rights. The second clears only "aktif" while the
            // rights are held again. For example, the "purchase" case first sets the clerk's
            // managepembelian to 0, then restores it to -1 and sets aktif to 0.
            setAll(who, leaves ? QStringList{"aktif"} : c.rights, 0);
            const QList<int> before = snapshot();
            EXPECT_EQ(refusalOf(c.save), c.refusal) << (leaves ? "inactive" : "right removed");
            // Equal counts mean the refused save wrote nothing that stayed, in any of the tables
            // listed in snapshot().
            EXPECT_EQ(snapshot(), before) << (leaves ? "inactive" : "right removed");
            // The rights or "aktif" are restored before the next pass, so each pass tests exactly
            // one cause of refusal.
            setAll(who, leaves ? QStringList{"aktif"} : c.rights, -1);
        }
        // With the right held, the refusal is not the right's (the save may
        // still meet the document's own checks).
        EXPECT_NE(refusalOf(c.save), c.refusal);
    }
}

}  // namespace
