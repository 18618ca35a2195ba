// A shop's month-end day from set-up to closing, driven through the windows
// by a person's input only, then the books checked against the day's own
// arithmetic.
#include "fixture.h"

#include "cashbank/cashout.h"
#include "cashbank/transferaccount.h"
#include "mainwindow/loginsequence.h"
#include "core/session.h"
#include "core/masteroutlet.h"
#include "core/settings.h"
#include "items/addeditinv.h"
#include "journal/jurnalumum.h"
#include "journal/statementwindows.h"
#include "journal/tutupbuku.h"
#include "ledger/ledger.h"
#include "pickers/partnerfinders.h"
#include "platform/db/database.h"
#include "platform/report/viewer.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "pos/pointsale.h"
#include "purchasing/addeditpo.h"
#include "purchasing/addeditvendor.h"
#include "purchasing/findPOForm.h"
#include "purchasing/payment.h"
#include "purchasing/po.h"
#include "purchasing/vendor.h"
#include "receivables/addeditcust.h"
#include "receivables/customer.h"
#include "receivables/prepaidpayment.h"
#include "receivables/receiveable2.h"
#include "reports/salesreports.h"
#include "salesrecords/memo.h"

#include <QCalendarWidget>
#include <QMdiArea>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

namespace {

using testsupport::CellEdit;
using testsupport::click;
using testsupport::pressKey;
using testsupport::typeText;

// The last day of a month: the closing runs on it.
const QDate kDay(2025, 1, 31);

// The day's figures. Prices are per base unit (PCS) unless named.
constexpr double kCoffeePrice = 8000, kServicePrice = 20000;
// Five boxes of 12 PCS give 60 PCS of coffee in stock.
constexpr double kBoxesBought = 5, kPcsPerBox = 12, kBoxPrice = 50000;
// 5 × 50,000 = 250,000, the payable before any payment.
constexpr double kPurchase = kBoxesBought * kBoxPrice;      // 250,000 on credit
constexpr double kPayablePaid = 40000;                      // part payment, from the big cash box
constexpr double kCashSaleQty = 3, kCashTendered = 50000;   // sale 1: cash, with change
// 3 × 8,000 = 24,000, so 50,000 tendered leaves 26,000 in change.
constexpr double kCashSale = kCashSaleQty * kCoffeePrice;   // 24,000
constexpr double kTransferSaleQty = 2;                      // sale 2: by transfer, deleted later
// Two coffees and one service: 2 × 8,000 + 20,000 = 36,000.
constexpr double kTransferSale = kTransferSaleQty * kCoffeePrice + kServicePrice;  // 36,000
constexpr double kCreditSaleQty = 5;                        // sale 3: on credit, revised with a service
// Saved as 5 × 8,000 = 40,000, then revised with one service of 20,000 to reach 60,000.
constexpr double kCreditSale = kCreditSaleQty * kCoffeePrice + kServicePrice;      // 60,000
constexpr double kReceived = 25000;                         // on the credit invoice, in cash
constexpr double kDeposit = 15000;                          // customer deposit, in cash
constexpr double kExpense = 10000;                          // rent paid from the big cash box
constexpr double kToBank = 5000;                            // cash carried to the bank
constexpr double kEquipment = 300000;                       // journal: equipment brought in as capital

// Runs the shop day inside a real MDI frame. SetUp logs in, pins the ledger date to kDay, and
// turns the program end that closing triggers into a flag. TearDown undoes the hook and the date
// so later tests do not inherit them.
class ShopDayTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
        // Every document saved during the test is dated kDay, so the month-end closing covers them
        // all.
        ledger::setToday(kDay);
        // Closing the month ends the program; the hook only records that, and the last step checks
        // it.
        core::setEndProgramHook([this] { ended = true; });
        // The shop works with a code box in the point of sale.
        core::setDBProperty("Barcode System", "1");
        // The frame is given a laptop-sized screen so the windows open at a usual size.
        area = testsupport::openMdiFrame({1366, 768});
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp.
        testsupport::closeMdiFrame(area);
        core::setEndProgramHook({});
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }

    // Chooses a list entry as a person does: opens the list by its arrow,
    // walks to the entry with the arrow keys and takes it with Enter.
    static void choose(QComboBox *box, const QString &text)
    {
        // The entry must exist before any key is pressed, otherwise the walk below could never
        // stop on it.
        const int target = box->findText(text);
        ASSERT_GE(target, 0) << box->objectName().toStdString() << " has no " << text.toStdString();
        // The click lands 4 pixels inside the right edge, where the arrow sits, and opens the list
        // as a mouse would.
        click(box, QPoint(box->width() - 4, box->height() / 2));
        QAbstractItemView *list = box->view();
        ASSERT_TRUE(list->isVisible()) << box->objectName().toStdString() << " did not open its list";
        // At most count + 1 key presses, so a list that stops moving cannot loop forever; the
        // assertion below then reports the miss.
        for (int guard = 0; list->currentIndex().row() != target && guard < box->count() + 1; ++guard)
            QTest::keyClick(list, list->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(list->currentIndex().row(), target);
        QTest::keyClick(list, Qt::Key_Return);
        testsupport::processEvents();
        // Checks that Enter actually took the entry and did not just move the highlight.
        ASSERT_EQ(box->currentText(), text);
    }
    // Picks a day in the date picker a date button opens: months back with
    // Page Up, the month's last day with End, taken with Enter.
    static void pickMonthEnd(QPushButton *dateButton, const QDate &monthEnd)
    {
        click(dateButton);
        auto *picker = ui::loaded("DatePicker");
        ASSERT_TRUE(picker);
        auto *calendar = picker->findChild<QCalendarWidget *>("Calendar1");
        ASSERT_TRUE(calendar);
        // Keys go to the calendar's focus proxy when it has one, since that widget handles
        // navigation.
        QWidget *days = calendar->focusProxy() ? calendar->focusProxy() : calendar;
        const QDate shown = calendar->selectedDate();
        // Months to go back, e.g. shown March 2025 and target January 2025 give 0 × 12 + 3 − 1 = 2
        // Page Ups; a target later than the shown month gives no presses.
        const int back = (shown.year() - monthEnd.year()) * 12 + shown.month() - monthEnd.month();
        for (int i = 0; i < back; ++i) QTest::keyClick(days, Qt::Key_PageUp);
        // End moves to the last day of the month now shown.
        QTest::keyClick(days, Qt::Key_End);
        ASSERT_EQ(calendar->selectedDate(), monthEnd);
        QTest::keyClick(days, Qt::Key_Return);
        testsupport::processEvents();
    }
    // Replaces what a box holds with typed text.
    static void retype(QWidget *box, const QString &text)
    {
        // Select all and delete empty the box, so the typed text replaces any default.
        pressKey(box, Qt::Key_A, Qt::ControlModifier);
        pressKey(box, Qt::Key_Delete);
        typeText(box, text);
    }
    // The grid row whose field holds the value (to know where to click).
    static int rowOf(QTableView *grid, const QString &field, const QVariant &value)
    {
        // Values are compared as text and the first match wins; with no match the test is marked
        // failed and -1 returned.
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (ui::rowValue(grid, r, field).toString() == value.toString()) return r;
        ADD_FAILURE() << "no row with " << field.toStdString() << " = " << value.toString().toStdString();
        return -1;
    }
    template <class W>
    static W *current(const QString &name)
    {
        // Only records a failure when the window is missing; callers stop with ASSERT_TRUE.
        W *w = ui::loadedForm<W>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // The account's closing balance as the ledger computes it.
    static double balance(const QString &account) { return ledger::getSaldoAkhirAkun(account); }
    static double number(const QString &sql, const QVariantList &params = {})
    {
        return db::scalar(sql, params).toDouble();
    }
    // Passes if the confirmation is among all messages shown, and clears them so the next step
    // starts empty.
    void expectSaved(const QString &confirmation)
    {
        EXPECT_TRUE(messages->texts().contains(confirmation)) << messages->texts().join(" | ").toStdString();
        messages->clear();
    }

    QMdiArea *area = nullptr;
    bool ended = false;
};

// Steps run in dependency order: outlet, items, partners, then documents using them, then reports
// and closing. Each step is traced by name so a failure shows where the day broke.
TEST_F(ShopDayTest, AMonthEndDayFromSetUpToClosingKeepsTheBooks)
{
    {
        SCOPED_TRACE("the outlet");
        ui::openWindow("masteroutlet");
        auto *w = current<masteroutlet>("masteroutlet");
        ASSERT_TRUE(w);
        retype(w->mastername, "TOKO SEJAHTERA");
        retype(w->caddress, "Jl. Merdeka 10");
        retype(w->ccity, "Bandung");
        click(w->addbtn);
        // The outlet just added becomes the active one.
        EXPECT_EQ(db::scalar("select mastername from masteroutlet where defaultaktif <> 0").toString(), "TOKO SEJAHTERA");
        messages->clear();
    }
    {
        SCOPED_TRACE("the items");
        addeditinv *w = addeditinv::openForNewItem();
        ASSERT_TRUE(w);
        choose(w->kelompok, "BARANG");
        typeText(w->iname, "KOPI");
        typeText(w->idesc, "Kopi Bubuk");
        typeText(w->Combo2, "PCS");
        typeText(w->cost, "4000");
        typeText(w->retail, "8000");
        // The second tab holds the unit conversions; BOX with 12 is set and stored as "BOX:12".
        click(w->SSTab1->tabBar(), w->SSTab1->tabBar()->tabRect(1).center());
        typeText(w->Combo1, "BOX");
        typeText(w->unit, "12");
        click(w->setbtn);
        click(w->add);
        expectSaved("Data Persediaan Barang telah ditambah");

        w = addeditinv::openForNewItem();
        ASSERT_TRUE(w);
        choose(w->kelompok, "JASA");
        typeText(w->iname, "SRV");
        typeText(w->idesc, "Servis Mesin");
        typeText(w->cost, "0");
        typeText(w->retail, "20000");
        click(w->add);
        expectSaved("Data Persediaan Barang telah ditambah");
        EXPECT_EQ(db::scalar("select unitconversion from inventory where itemname = 'KOPI'").toString(), "BOX:12");
        EXPECT_EQ(db::scalar("select category from inventory where itemname = 'SRV'").toString(), "JASA");
    }
    {
        SCOPED_TRACE("customer and supplier");
        ui::openWindow("addeditcust");
        auto *c = current<addeditcust>("addeditcust");
        ASSERT_TRUE(c);
        typeText(c->custcode, "C01");
        typeText(c->custname, "Budi");
        click(c->savebtn);
        expectSaved("Data Customer telah disimpan");

        ui::openWindow("vendor");
        auto *list = current<vendor>("vendor");
        ASSERT_TRUE(list);
        click(list->addbtn);
        auto *v = current<addeditvendor>("addeditvendor");
        ASSERT_TRUE(v);
        typeText(v->custcode, "S01");
        typeText(v->custname, "CV Sumber Kopi");
        click(v->savebtn);
        expectSaved("Data Supplier telah disimpan");
    }
    {
        SCOPED_TRACE("a purchase on credit");
        ASSERT_TRUE(ui::openRegisteredEntry("poaddshort"));
        auto *w = current<addeditpo>("addeditpo");
        ASSERT_TRUE(w);
        click(w->searchbtn);
        auto *finder = current<findvendorinout>("findvendorinout");
        ASSERT_TRUE(finder);
        typeText(finder->SearchText, "S01");
        click(finder->chosebtn);
        click(w->findbtn);
        auto *items = current<findPOForm>("findPOForm");
        ASSERT_TRUE(items);
        typeText(items->SearchText, "KOPI");
        // Picks the KOPI row priced per BOX, so quantity and price below are in boxes.
        testsupport::clickCell(items->DataGrid1, rowOf(items->DataGrid1, "unit", "BOX"), 1);
        click(items->chosebtn);
        messages->clear();
        // Box count and box price go into the first grid row.
        ASSERT_TRUE(testsupport::editCell(w->DataGrid2, 0, 7, QString::number(kBoxesBought)));
        ASSERT_TRUE(testsupport::editCell(w->DataGrid2, 0, 10, QString::number(kBoxPrice)));
        // A purchase opened this way is on credit by default.
        EXPECT_TRUE(w->CheckHutang->isChecked());
        click(w->savebtn);
        expectSaved("Pembelian telah disimpan");
    }
    {
        SCOPED_TRACE("sale 1: cash with change, a quantity changed in the cart");
        pointsale *w = pointsale::openNewSale(pointsale::Opener::ToolButton);
        ASSERT_TRUE(w);
        typeText(w->itemname, "KOPI");
        pressKey(w->itemname, Qt::Key_Return);
        // The quantity is edited in the cart after the item is added.
        ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 0, 8, QString::number(kCashSaleQty)));
        choose(w->ComboKas, "Kas Besar");
        typeText(w->cash, QString::number(kCashTendered));
        // The change field shows 50,000 − 24,000 = 26,000.
        EXPECT_EQ(w->kembalihidden->text(), QString::number(kCashTendered - kCashSale));
        const QString number = w->nofaktur->text();
        click(w->savebtn);
        EXPECT_TRUE(db::exists("select 1 from salesinfo where nofaktur = ?", {number}))
            << messages->texts().join(" | ").toStdString();
        messages->clear();
    }
    {
        SCOPED_TRACE("sale 2: by transfer");
        pointsale *w = pointsale::openNewSale(pointsale::Opener::ToolButton);
        ASSERT_TRUE(w);
        typeText(w->itemname, "KOPI");
        pressKey(w->itemname, Qt::Key_Return);
        typeText(w->itemname, "SRV");
        pressKey(w->itemname, Qt::Key_Return);
        // Sales 2 and 3 use the F2 and typing edit paths, where sale 1 used the default.
        ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 0, 8, QString::number(kTransferSaleQty), CellEdit::F2));
        // Cash is unticked before transfer is ticked, so the whole amount goes to the bank.
        click(w->Checkcash);
        click(w->CheckTransfer);
        choose(w->combobank, "BANK");
        // For kDay the typed text is "31/1/2025".
        typeText(w->tgltransferMask, kDay.toString("d/M/yyyy"));
        pressKey(w->tgltransferMask, Qt::Key_Return);
        typeText(w->jmlTransfer, QString::number(kTransferSale));
        const QString number = w->nofaktur->text();
        click(w->savebtn);
        EXPECT_TRUE(db::exists("select 1 from salesinfo where nofaktur = ?", {number}))
            << messages->texts().join(" | ").toStdString();
        messages->clear();
    }
    QString creditInvoice;
    {
        SCOPED_TRACE("sale 3: on credit to the customer");
        pointsale *w = pointsale::openNewSale(pointsale::Opener::ToolButton);
        ASSERT_TRUE(w);
        // Typing the code fills in the customer's name.
        retype(w->custcode, "C01");
        EXPECT_EQ(w->custname->text(), "Budi");
        typeText(w->itemname, "KOPI");
        pressKey(w->itemname, Qt::Key_Return);
        ASSERT_TRUE(testsupport::editCell(w->DataGrid1, 0, 8, QString::number(kCreditSaleQty), CellEdit::Typing));
        click(w->CheckPiutang);
        creditInvoice = w->nofaktur->text();
        const QString number = w->nofaktur->text();
        click(w->savebtn);
        EXPECT_TRUE(db::exists("select 1 from salesinfo where nofaktur = ?", {number}))
            << messages->texts().join(" | ").toStdString();
        messages->clear();
    }
    // The transfer sale is the only other invoice totalling 36,000: the cash sale is 24,000 and
    // the revised credit sale 60,000.
    const QString transferInvoice =
        db::scalar("select nofaktur from salesinfo where nofaktur <> ? and totalsales = ?", {creditInvoice, kTransferSale})
            .toString();
    ASSERT_FALSE(transferInvoice.isEmpty());
    {
        SCOPED_TRACE("the credit invoice revised from the invoice list");
        ASSERT_TRUE(ui::openRegisteredEntry("rekaptransaksishort"));
        auto *list = current<memo>("memo");
        ASSERT_TRUE(list);
        // Modifying needs its own unlock, and deleting below needs another with separate fields
        // and Check1.
        typeText(list->useredit, "admin");
        typeText(list->pass, "admin");
        click(list->Check2);
        testsupport::clickCell(list->DataGrid1, rowOf(list->DataGrid1, "nofaktur", creditInvoice), 2);
        click(list->modifybtn);
        auto *w = current<pointsale>("pointsale");
        ASSERT_TRUE(w);
        ASSERT_EQ(w->nofaktur->text(), creditInvoice);
        typeText(w->itemname, "SRV");
        pressKey(w->itemname, Qt::Key_Return);
        click(w->savebtn);
        expectSaved("Transaksi Penjualan telah dirubah");
    }
    {
        SCOPED_TRACE("the paid transfer invoice deleted from the invoice list");
        ASSERT_TRUE(ui::openRegisteredEntry("rekaptransaksishort"));
        auto *list = current<memo>("memo");
        ASSERT_TRUE(list);
        typeText(list->userhapus, "admin");
        typeText(list->passwdsu, "admin");
        click(list->Check1);
        testsupport::clickCell(list->DataGrid1, rowOf(list->DataGrid1, "nofaktur", transferInvoice), 2);
        // Answers yes to the delete confirmation.
        messages->answers = {true};
        click(list->delbtn);
        EXPECT_FALSE(db::exists("select 1 from salesinfo where nofaktur = ?", {transferInvoice}))
            << messages->texts().join(" | ").toStdString();
        messages->clear();
    }
    {
        SCOPED_TRACE("the payable paid in part");
        ASSERT_TRUE(ui::openRegisteredEntry("hutangtableshort"));
        auto *list = current<po>("po");
        ASSERT_TRUE(list);
        // The first row is the day's only purchase.
        testsupport::clickCell(list->DataGrid1, 0, 1);
        click(list->bayarbtn);
        auto *w = current<payment>("payment");
        ASSERT_TRUE(w);
        click(w->Checkcash);
        choose(w->ComboKas, "Kas Besar");
        typeText(w->cash, QString::number(kPayablePaid));
        click(w->savebtn);
        expectSaved("Pembayaran Penjualan Inventory telah disimpan");
    }
    {
        SCOPED_TRACE("a payment on the credit invoice");
        ASSERT_TRUE(ui::openRegisteredEntry("receivepaymentbtn"));
        auto *list = current<memo>("memo");
        ASSERT_TRUE(list);
        testsupport::clickCell(list->DataGrid1, rowOf(list->DataGrid1, "nofaktur", creditInvoice), 2);
        click(list->bayarbtn);
        auto *w = current<receiveable2>("receiveable2");
        ASSERT_TRUE(w);
        ASSERT_EQ(w->nofaktur->text(), creditInvoice);
        // A click would untick cash if it were already ticked, so it is clicked only when off.
        if (!w->Checkcash->isChecked()) click(w->Checkcash);
        choose(w->ComboKas, "Kas Besar");
        typeText(w->cash, QString::number(kReceived));
        click(w->savebtn);
        expectSaved("Pembayaran Penjualan Inventory telah disimpan");
    }
    {
        SCOPED_TRACE("a customer deposit");
        ui::openWindow("customer");
        auto *list = current<customer>("customer");
        ASSERT_TRUE(list);
        testsupport::clickCell(list->DataGrid1, rowOf(list->DataGrid1, "custcode", "C01"), 1);
        click(list->storecreditbtn);
        auto *w = current<prepaidpayment>("prepaidpayment");
        ASSERT_TRUE(w);
        typeText(w->storecredit, QString::number(kDeposit));
        // The whole deposit is paid in cash into the big cash box.
        click(w->Checkcash);
        choose(w->Combo1, "Kas Besar");
        typeText(w->cash, QString::number(kDeposit));
        click(w->Receivebtn);
        EXPECT_TRUE(messages->last().endsWith("Telah Diterima")) << messages->texts().join(" | ").toStdString();
        messages->clear();
    }
    {
        SCOPED_TRACE("a cash voucher");
        ASSERT_TRUE(ui::openRegisteredEntry("cashoutshort"));
        auto *w = current<cashout>("cashout");
        ASSERT_TRUE(w);
        choose(w->Combocategory, "Biaya");
        choose(w->Combo1, "BIAYA SEWA");
        typeText(w->totalexpense, QString::number(kExpense));
        // The expense line is added first; the cash box paying it is chosen afterwards and the
        // voucher saved.
        click(w->Addexpbtn);
        choose(w->Combo2, "Kas Besar");
        click(w->add);
        expectSaved("Biaya2 telah dicatat");
    }
    {
        SCOPED_TRACE("cash carried to the bank");
        ASSERT_TRUE(ui::openRegisteredEntry("transferkasshort"));
        auto *w = current<transferaccount>("transferaccount");
        ASSERT_TRUE(w);
        choose(w->combosaldofrom, "KAS BESAR");
        choose(w->Combosaldoto, "BANK");
        typeText(w->amount, QString::number(kToBank));
        click(w->transferbtn);
        expectSaved("Pemindahan antar Kas/Bank telah disimpan");
    }
    {
        SCOPED_TRACE("a journal entry");
        ASSERT_TRUE(ui::openRegisteredEntry("addjurnalumumshort"));
        auto *w = current<jurnalumum>("jurnalumum");
        ASSERT_TRUE(w);
        // Debit equipment and credit capital for the same amount, so the entry balances.
        const struct { const char *category, *account; bool debit; } lines[] = {
            {"Asset", "PERALATAN", true},
            {"Modal", "MODAL", false},
        };
        for (const auto &l : lines) {
            choose(w->Combocategory, l.category);
            choose(w->Combo1, l.account);
            typeText(w->totalexpense, QString::number(kEquipment));
            click(l.debit ? w->Option1 : w->Option2);
            click(w->Addexpbtn);
        }
        click(w->Command1);
        click(w->add);
        expectSaved("Jurnal telah dicatat");
    }

    // The books, from the day's own arithmetic. The deleted transfer sale
    // leaves no trace in any balance.
    const double cash = kCashSale - kPayablePaid + kReceived + kDeposit - kExpense - kToBank;
    // 24,000 + 60,000 = 84,000; the deleted transfer sale adds nothing.
    const double revenue = kCashSale + kCreditSale;
    {
        SCOPED_TRACE("the balances");
        // Cash is 24,000 − 40,000 + 25,000 + 15,000 − 10,000 − 5,000 = 9,000.
        EXPECT_DOUBLE_EQ(balance("100.001"), cash);
        EXPECT_DOUBLE_EQ(balance("100.002"), 0);
        EXPECT_DOUBLE_EQ(balance("100.003"), 0);
        // Only the 5,000 carried over remains, because deleting the transfer sale took its 36,000
        // off the bank.
        EXPECT_DOUBLE_EQ(balance("101.001"), kToBank);
        // 60,000 − 25,000 = 35,000 still owed by the customer.
        EXPECT_DOUBLE_EQ(balance("102.001"), kCreditSale - kReceived);
        // 250,000 − 40,000 = 210,000 still owed to the supplier.
        EXPECT_DOUBLE_EQ(balance("200.001"), kPurchase - kPayablePaid);
        // The deposit stands as a 15,000 liability, and the customer's credit shows the same
        // amount.
        EXPECT_DOUBLE_EQ(balance("201.001"), kDeposit);
        EXPECT_DOUBLE_EQ(balance("104.001"), kEquipment);
        EXPECT_DOUBLE_EQ(number("select credit from customers where custcode = 'C01'"), kDeposit);
        // 5 × 12 − 3 − 5 = 52 PCS; the deleted sale's 2 PCS came back.
        EXPECT_DOUBLE_EQ(number("select qty from inventory where itemname = 'KOPI'"),
                         kBoxesBought * kPcsPerBox - kCashSaleQty - kCreditSaleQty);
        // A service item never holds stock.
        EXPECT_DOUBLE_EQ(number("select qty from inventory where itemname = 'SRV'"), 0);
        // Every debit in the ledger is matched by a credit.
        EXPECT_DOUBLE_EQ(number("select sum(amount) from mutasiakun where dk = 'd'"),
                         number("select sum(amount) from mutasiakun where dk = 'k'"));
    }
    {
        SCOPED_TRACE("the statements and the sales report");
        reports::SalesFilter f;
        // The report covers the whole month up to kDay.
        f.first = QDate(kDay.year(), kDay.month(), 1);
        f.last = kDay;
        const report::Rows sales = reports::runTransactionReport(reports::Variant::Transaksi, f).rows;
        double reported = 0;
        // The report's total sales must add up to 84,000.
        for (int i = 0; i < sales.count(); ++i) reported += sales.value(i, "totalsales").toDouble();
        EXPECT_DOUBLE_EQ(reported, revenue);

        ui::openWindow("CRLabaRugi");
        auto *pl = current<journal::StatementWindow>("CRLabaRugi");
        ASSERT_TRUE(pl);
        // The statement is taken as at 31 January through the date picker.
        pickMonthEnd(pl->transferdatebtn, kDay);
        click(pl->printbtn);
        report::Report *r = pl->CRViewer91->reportSource();
        ASSERT_TRUE(r) << messages->texts().join(" | ").toStdString() << " " << pl->enddate->text().toStdString();
        ASSERT_EQ(r->data().count(), 1);
        // The profit and loss net sales equal the sales report total.
        EXPECT_DOUBLE_EQ(r->data().value(0, "netsales").toDouble(), reported);

        ui::openWindow("CRNeraca");
        auto *bs = current<journal::StatementWindow>("CRNeraca");
        ASSERT_TRUE(bs);
        pickMonthEnd(bs->transferdatebtn, kDay);
        click(bs->printbtn);
        ASSERT_TRUE(bs->CRViewer91->reportSource());
        // The balance sheet must render at least one page.
        EXPECT_GT(bs->CRViewer91->pageCount(), 0);
        messages->clear();
    }
    {
        SCOPED_TRACE("the month closed");
        ASSERT_TRUE(ui::openRegisteredEntry("tutupbukushort"));
        auto *w = current<tutupbuku>("tutupbuku");
        ASSERT_TRUE(w);
        typeText(w->passwdsu, "admin");
        // Check1 unlocks the closing with the typed admin password.
        click(w->Check1);
        click(w->tutupbukuBulanbtn);
        // Closing the month ran to the end, which is recorded by the hook from SetUp.
        EXPECT_TRUE(ended) << messages->texts().join(" | ").toStdString();
        // The archived net sales equal the month's revenue of 84,000.
        EXPECT_DOUBLE_EQ(number("select netsales from labarugiarchive"), revenue);
        // Money and stock carry into the new month untouched.
        EXPECT_DOUBLE_EQ(balance("100.001"), cash);
        EXPECT_DOUBLE_EQ(balance("102.001"), kCreditSale - kReceived);
    }
}

}  // namespace
