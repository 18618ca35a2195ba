// Deleting an invoice voids the whole sale: a real sale and its payments are
// stored, the invoice is deleted through the list as a person does it, and
// every balance of the books, the customer's deposit and the transfer history
// are back where they were before the sale.
#include "records.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "pos/cartlines.h"
#include "pos/salestore.h"
#include "receivables/receivablestore.h"
#include "salesrecords/memo.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMap>
#include <QMouseEvent>
#include <QSqlRecord>
#include <QStyleOptionButton>

namespace {

// A left click where a person would click the button: its middle, or the
// box of a check box.
void clickButton(QAbstractButton *b)
{
    // Starts at the button's centre; for a check box the point moves to the centre of the
    // indicator box that its style draws.
    QPoint at = b->rect().center();
    if (auto *box = qobject_cast<QCheckBox *>(b)) {
        QStyleOptionButton opt;
        opt.initFrom(box);
        at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box).center();
    }
    testsupport::click(b, at);
}

// Tables whose type column books() reads, treating each value as an account code for
// ledger::getSaldoAkhirAkun.
const char *const kChart[] = {"assetlist", "liabilitylist", "modallist", "pendapatanlist", "expenselist"};

class VoidSaleTest : public records::RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        area = testsupport::openMdiFrame({1366, 768});
        // Boss, with password Rahasia1 and the right managerekaptransaksihapus, is the user
        // deleteThroughList types in to reach the delete button.
        testsupport::addEmployee("Super", "Boss", "Rahasia1", {"managerekaptransaksihapus"});
        // Account 101.002 is named BANK MANDIRI, and the deletion questions in the cases quote
        // that name beside the code.
        db::execute("insert into assetlist (code, type, name, amount, fixed, codeInternal) "
                    "values (101, '101.002', 'BANK MANDIRI', 0, 0, '')");
        // 500 in stock covers every 4-unit sale the tests make.
        goods = item("G1", "BARANG", 500);
    }
    void TearDown() override
    {
        testsupport::closeMdiFrame(area);
        RecordsTest::TearDown();
    }

    // Tests fill this with brace lists, so field order matters: the cash, transfer and credit
    // flags, then the cash text, the transfer text, kas and bank.
    struct Sale {
        bool cash = false, transfer = false, credit = false;
        QString cashText, transferText, kas = "Kas Besar", bank = "101.002";
    };
    // A sale of 100 000 less a discount of 5 000 plus 7 000 shipping, as
    // the point of sale stores it; gives its invoice number.
    QString sell(const Sale &s)
    {
        // The cart is emptied before its single line goes in, so the sale holds only 4 x 25 000 =
        // 100 000, matching subtotalhidden.
        pos::clearDummySalesInv();
        db::execute("insert into " + pos::cartTable() +
                        " (itemid, itemname, qty, unit, itemprice, totalprice, cost, newedit) "
                        "values (?, 'G1', 4, 'PCS', 25000, 100000, 1000, '')",
                    {goods});
        pos::SaleValues v;
        v.custid = customer1;
        v.custcode = "C001";
        v.custname = "Budi Master";
        v.orderdate = "2/3/2015";
        v.nonota = "NT";
        v.outletIndex = 0;
        v.outletId = outlet1;
        v.outletName = "Toko";
        v.salesTypeIndex = 0;
        v.salesType = "UMUM";
        v.cartHasCurrentRow = true;
        v.checkCash = s.cash;
        v.checkTransfer = s.transfer;
        v.checkPiutang = s.credit;
        v.cash = s.cashText;
        v.comboKas = s.kas;
        // kasAccount follows comboKas: Kas Besar gives 100.001, Kas Kecil 100.002 and any other
        // name 100.003. The refund lines in the cases quote these same codes.
        v.kasAccount = s.kas == "Kas Besar" ? "100.001" : s.kas == "Kas Kecil" ? "100.002" : "100.003";
        v.jmlTransfer = s.transferText;
        v.tgltransfer = "2/3/2015";
        v.bankIndex = 0;
        v.bankAccount = s.bank;
        v.bankName = "Bank";
        v.subtotalhidden = "100000";
        v.discount = "5000";
        v.disc = "5000";
        v.jenisdisc = "rp";
        v.shippingcost = "7000";
        // 100 000 - 5 000 + 7 000 = 102 000, the Total Invoice that every deletion question shows.
        v.grandtotalhidden = "102000";
        v.subtotalx = v.grandtotalx = "0";
        const qint64 id = pos::saveSale(v);
        // saveSale returns a salesinfo id, which is turned into the invoice number the tests work
        // with.
        return db::scalar("select nofaktur from salesinfo where id = ?", {id}).toString();
    }

    struct Payment {
        double cash = 0, transfer = 0, dp = 0;
        QString kas = "Kas Kecil", bank = "101.001";
    };
    void pay(const QString &nofaktur, const Payment &p)
    {
        receivables::PaymentValues v;
        // Each box is ticked only for a positive amount. For example, {30000, 20000, 0} pays 30
        // 000 cash from the default Kas Kecil and 20 000 by transfer to the default 101.001.
        v.checkCash = p.cash > 0;
        v.checkTransfer = p.transfer > 0;
        v.checkDP = p.dp > 0;
        v.cash = QString::number(p.cash);
        v.jmlTransfer = QString::number(p.transfer);
        v.dp = QString::number(p.dp);
        v.comboKas = p.kas;
        v.bankChosen = v.bankPicked = true;
        v.bankAccount = p.bank;
        v.bankname = "Bank";
        v.tgltransfer = v.orderdateRec = "2/3/2015";
        v.nofaktur = nofaktur;
        v.custcode = "C001";
        v.custname = "Budi Master";
        v.custid = customer1;
        receivables::savePayment(v, "kasir");
    }

    // Every account's balance and the customer's deposit.
    QMap<QString, double> books() const
    {
        // Keys are account codes, with the customer's deposit beside them under "credit", so one
        // map comparison covers both.
        QMap<QString, double> out;
        for (const char *table : kChart)
            for (const QSqlRecord &r : db::rows(QStringLiteral("select type from %1").arg(table)))
                out[r.value(0).toString()] = ledger::getSaldoAkhirAkun(r.value(0).toString());
        out["credit"] = num("select credit from customers where id = ?", {customer1});
        return out;
    }

    // Deletes the invoice through the list, by mouse and keys.
    void deleteThroughList(const QString &nofaktur)
    {
        memo *w = memo::openList("sales", &memo::Option6);
        // A failed ASSERT here leaves only this helper; the calling test goes on and fails on its
        // message checks.
        ASSERT_TRUE(w);
        testsupport::typeText(w->userhapus, "Boss");
        testsupport::typeText(w->passwdsu, "Rahasia1");
        // The user and password are typed first; ticking Check1 after that is what must make
        // delbtn visible.
        clickButton(w->Check1);
        ASSERT_TRUE(w->delbtn->isVisibleTo(w));
        int row = -1;
        // If several rows hold the number, the last one is taken; if none does, row stays -1 and
        // the helper stops at the next ASSERT.
        for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
            if (ui::rowValue(w->DataGrid1, r, "nofaktur").toString() == nofaktur) row = r;
        ASSERT_GE(row, 0);
        testsupport::clickCell(w->DataGrid1, row, 2);
        clickButton(w->delbtn);
        // Runs pending events before the caller reads the messages and the tables.
        testsupport::processEvents();
    }

    QMdiArea *area = nullptr;
    qint64 goods = 0;
};

TEST_F(VoidSaleTest, DeletionPutsEveryBalanceBackAsBeforeTheSale)
{
    struct Case {
        const char *name;
        Sale sale;
        QList<Payment> payments;
        QStringList question;  // the lines the question adds
        int monthsLater = 0;   // the deletion's month after the sale's
    };
    // Cash with change: 150 000 is handed over, but only the 102 000 the sale kept is given back.
    // In "a mix" the sale takes 20 000 cash and 30 000 by transfer to 101.001; the payments add 10
    // 000 cash to Kas Besar, 5 000 by transfer to 101.002 and 15 000 + 5 000 from the deposit. The
    // question therefore lists 30 000, 30 000, 5 000 and 20 000, and the remaining 17 000 of 102
    // 000 was still owed.
    const Case cases[] = {
        {"cash with change", {true, false, false, "150000", "", "Kas Besar"}, {},
         {"Dikembalikan dari KAS BESAR (100.001) : " + core::formatRupiah(102000.0)}},
        {"transfer", {false, true, false, "", "102000"}, {},
         {"Dikembalikan dari BANK MANDIRI (101.002) : " + core::formatRupiah(102000.0)}},
        {"transfer overpaid", {false, true, false, "", "110000"}, {},
         {"Dikembalikan dari BANK MANDIRI (101.002) : " + core::formatRupiah(102000.0)}},
        {"credit, then a part paid", {false, false, true}, {{30000, 20000, 0}},
         {"Dikembalikan dari KAS KECIL (100.002) : " + core::formatRupiah(30000.0),
          "Dikembalikan dari BANK (101.001) : " + core::formatRupiah(20000.0)}},
        {"deposit drawn", {false, false, true}, {{0, 0, 40000}},
         {"Dikembalikan ke Saldo DP Customer : " + core::formatRupiah(40000.0)}},
        {"a mix", {true, true, false, "20000", "30000", "Kas Besar", "101.001"},
         {{10000, 0, 15000, "Kas Besar"}, {0, 5000, 5000, "Kas Kecil", "101.002"}},
         {"Dikembalikan dari KAS BESAR (100.001) : " + core::formatRupiah(30000.0),
          "Dikembalikan dari BANK (101.001) : " + core::formatRupiah(30000.0),
          "Dikembalikan dari BANK MANDIRI (101.002) : " + core::formatRupiah(5000.0),
          "Dikembalikan ke Saldo DP Customer : " + core::formatRupiah(20000.0)}},
        {"deleted in the next month", {true, false, false, "40000", "", "Kas Kecil"}, {{0, 0, 10000}},
         {"Dikembalikan dari KAS KECIL (100.002) : " + core::formatRupiah(40000.0),
          "Dikembalikan ke Saldo DP Customer : " + core::formatRupiah(10000.0)},
         1},
    };

    // A deposit to draw on, and a sale that stays.
    receivables::DepositValues d;
    // A deposit of 60 000 is posted before any case. The drawing cases take 40 000, 20 000 and 10
    // 000 from it, and each deletion puts its share back.
    d.customerId = customer1;
    d.custcode = "C001";
    d.custname = "Budi Master";
    d.amount = 60000;
    d.startdate = "2/3/2015";
    d.cash = "60000";
    d.checkCash = true;
    d.combo1 = "Kas Besar";
    receivables::postDeposit(d, "kasir");
    // This cash sale and the transfer sale after it stay through every case, so netsales at the
    // end must still include both of their totals.
    sell({true, false, false, "102000"});
    // A sale paid by the same transfer that stays: its record stays too.
    sell({false, true, false, "", "102000"});
    // Ids of transferin rows in id order, compared as a whole before and after each deletion.
    const auto transfers = [] {
        QList<qint64> ids;
        for (const QSqlRecord &r : db::rows("select id from transferin order by id")) ids << r.value(0).toLongLong();
        return ids;
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Snapshot taken before the sale: the balances, the last ledger line id, the credithistory
        // count and the transfer ids.
        const QMap<QString, double> before = books();
        const qint64 lastLine = db::scalar("select max(id) from mutasiakun").toLongLong();
        const int histories = int(num("select count(*) from credithistory"));
        const QList<qint64> transfersBefore = transfers();

        const QString number = sell(c.sale);
        for (const Payment &p : c.payments) pay(number, p);
        // With monthsLater 1 the deletion happens on 2015-03-03; with 0 it stays on kToday.
        ledger::setToday(records::kToday.addMonths(c.monthsLater));
        messages->clear();
        deleteThroughList(number);

        // Exactly two messages: the question, whose lines are joined by carriage returns, and the
        // notice that the data was deleted.
        ASSERT_EQ(messages->messages.size(), 2);
        EXPECT_EQ(messages->messages[0].text,
                  (QStringList{"Yakin Hapus Data Transaksi No Invoice : " + number + " ?",
                               "Nama Cust : Budi Master", "Total Invoice : " + core::formatRupiah(102000.0)} +
                   c.question)
                      .join('\r'));
        EXPECT_EQ(messages->messages[1].text, "Data Transaksi telah dihapus");
        EXPECT_FALSE(db::exists("select id from salesinfo where nofaktur = ?", {number}));
        // The transfer history agrees with the bank: the sale's transfers went with it.
        EXPECT_EQ(transfers(), transfersBefore);

        const QMap<QString, double> after = books();
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_DOUBLE_EQ(after.value(it.key()), it.value()) << qPrintable(it.key());
        // The cash book and the ledger must each still balance, debits against credits.
        EXPECT_DOUBLE_EQ(num("select sum(mutasidebit) from kasakun"), num("select sum(mutasicredit) from kasakun"));
        EXPECT_DOUBLE_EQ(num("select sum(amount) from mutasiakun where dk = 'd'"),
                         num("select sum(amount) from mutasiakun where dk = 'k'"));
        // The profit and loss shows what the sales list still holds.
        EXPECT_DOUBLE_EQ(ledger::createLabaRugiFigures(records::kToday, records::kToday).netsales,
                         num("select sum(totalsales) from salesinfo"));

        // Every line of the deletion names the invoice.
        const auto lines = db::rows("select keterangan from mutasiakun where id > ? and keterangan like 'PENG%'",
                                    {lastLine});
        EXPECT_FALSE(lines.isEmpty());
        for (const QSqlRecord &l : lines)
            EXPECT_TRUE(l.value(0).toString().contains(" - NO INVOICE: " + number + " - NO NOTA: NT - OUTLET : "))
                << qPrintable(l.value(0).toString());
        // In every case whose question ends with the deposit line, each payment draws on the
        // deposit. credithistory therefore grows by one per payment in those cases and stays
        // unchanged in the others.
        const bool drawn = c.question.last().startsWith("Dikembalikan ke Saldo DP");
        EXPECT_EQ(num("select count(*) from credithistory") - histories, drawn ? c.payments.size() : 0);
    }
}

TEST_F(VoidSaleTest, OnlyTheNewestReceiptOfAReusedNumberIsReversed)
{
    // The newest invoice deleted frees its numbers: the next sale draws the
    // same invoice and receipt numbers, and its deletion must not take back
    // the first sale's money a second time.
    const QMap<QString, double> before = books();
    // Deleting the newest invoice frees its number, so the second sale is expected to reuse it;
    // the ASSERT stops the test if it does not.
    const QString first = sell({true, false, false, "102000"});
    deleteThroughList(first);
    const QString second = sell({true, false, false, "102000", "", "Kas Kecil"});
    ASSERT_EQ(second, first);
    messages->clear();
    deleteThroughList(second);
    ASSERT_EQ(messages->messages.size(), 2);
    // Only Kas Kecil, the second sale's cash account, may be named. A Kas Besar line would mean
    // the first sale's receipt was reversed a second time.
    EXPECT_TRUE(messages->messages[0].text.endsWith(
        "\rDikembalikan dari KAS KECIL (100.002) : " + core::formatRupiah(102000.0)));
    // Compared with before the first sale, so both sales and both deletions must cancel out.
    const QMap<QString, double> after = books();
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_DOUBLE_EQ(after.value(it.key()), it.value()) << qPrintable(it.key());
}

}  // namespace
