// Purchasing figures on an empty database and on a year of a busy shop
// (1 January up to and including the measured day, 31 December): purchases
// saved through the purchase save, payments through the payable payment, and
// the lists "1 Tahun" as their windows load them, each beside the same work
// through SQLite's C API (the statements the saves run, in one transaction
// per document as they commit; the same selects fetched whole).
// NORV_BENCH_PURCHASES_PER_DAY (default 40) and NORV_BENCH_PAYMENTS (default
// 5000) make a run smaller.
#include "../benchsupport.h"
#include "core/numbering.h"
#include "ledger/ledger.h"
#include "items/finditems.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"
#include "purchasing/polines.h"
#include "purchasing/purchasestore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <cstdio>

namespace {

// Times the purchase save, the payable payment save and three "1 Tahun" list loads against the
// same statements run by hand through SQLite, first on an empty database and then after a busy
// year of purchases. measure drives each run: it adds vendors and items, fills the year through
// the engine when busy, reopens the database, then collects one engine/plain pair per figure.
// Every purchase needs purchaseNo first, because purchaseNo refills the entry window's line table
// that both the engine save and RawSaves read. RawSaves keeps its prepared statements for a whole
// figure and draws its document numbers from the same counters the engine uses.
const int kVendors = bench::sized(300, 10);
const int kItems = bench::sized(2000, 50);
const int kLines = 8;
const QDate kYearEnd(2025, 12, 31);
// The busy fill's first day: 1 January, or ten days back on a small run.
const QDate kFillFrom = bench::small() ? kYearEnd.addDays(-9) : QDate(2025, 1, 1);

// Clamps the setting to at least 1, so a zero or negative value still gives one purchase a day and
// asks for at least one payment.
int envNumber(const char *name, int fallback) { return qMax(1, bench::envNumber(name, fallback)); }

// Elapsed time in milliseconds, kept as a fraction: 2,500,000 ns gives 2.5.
double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

// The masters' ids as the database gave them.
QList<qint64> g_vendors, g_items;

// Adds the vendors and items in one transaction and keeps their ids in g_vendors and g_items. The
// lists are cleared first, so ids from an earlier call never mix with this database's ids. Vendor
// codes are SUP plus three digits (SUP007) and item names are BRG plus five digits. Item i costs
// 1000 + i and converts PACK to 6 pieces and BOX to 24. The find form is rebuilt after the commit.
void addMasters()
{
    db::Transaction tx;
    g_vendors.clear();
    g_items.clear();
    for (int i = 0; i < kVendors; ++i)
        g_vendors << db::insert("insert into vendor (vendorcode, vendorname, status, vendorcredit) values (?, ?, -1, 100000000)",
                    {QStringLiteral("SUP%1").arg(i, 3, 10, QChar('0')), QStringLiteral("Supplier %1").arg(i)});
    for (int i = 0; i < kItems; ++i)
        g_items << db::insert("insert into inventory (itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, "
                    "unitconversion) values (?, ?, 'T', 'G', 'BARANG', 100, 'PCS', ?, ?, 'PACK:6,BOX:24')",
                    {QStringLiteral("BRG%1").arg(i, 5, 10, QChar('0')), QStringLiteral("Barang %1").arg(i), 1000 + i,
                     1500 + i});
    tx.commit();
    items::rebuildFindForm(items::Rebuild::Automatic, QString());
}

// The n-th purchase: 8 lines, in turn paid in cash, by transfer, or on credit.
purchasing::Purchase purchaseNo(int n, const QDate &date)
{
    // The entry window's lines, written in one go (it is not what is measured).
    db::Transaction tx;
    // Empties the work table before writing, so each purchase carries exactly its own 8 lines.
    purchasing::deleteDummyPOItems();
    const QString table = purchasing::poLinesTable();
    static const char *units[] = {"PCS", "PACK", "BOX"};
    for (int l = 0; l < kLines; ++l) {
        const qint64 item = g_items.at((n * kLines + l * 37) % kItems);
        db::execute("insert into " + table + " (itemid, itemname, qty, received, unit, cost, costtotal) "
                    "values (?, 'X', 2, 1, ?, 1000, 2000)",
                    {item, QString::fromLatin1(units[l % 3])});
    }
    tx.commit();
    purchasing::Purchase p;
    p.date = date;
    // The vendor id and its SUP code both follow n % kVendors, so they always name the same
    // vendor.
    p.vendorId = g_vendors.at(n % kVendors);
    p.vendorCode = QStringLiteral("SUP%1").arg(n % kVendors, 3, 10, QChar('0'));
    p.outletId = 1;
    p.discount = 100;
    p.shipping = 50;
    // The payment kind rotates with n: 0 pays 5000 cash from Kas Besar, 1 transfers 5000, and any
    // other value leaves the whole amount owed.
    switch (n % 3) {
    case 0: p.cash = true; p.cashBox = {"Kas Besar", "100.001"}; p.cashAmount = 5000; break;
    case 1: p.transfer = true; p.bank = {"101.001", date, "BCA", "", "1", 5000}; break;
    default: p.hutang = true;
    }
    return p;
}

// The statements of the purchase and payment saves, as the engine runs them
// on a month whose stock and account rows are open, through SQLite's C API:
// the right, every number drawn with its symbol, each line's item, month,
// stock, group and search rows, the header, each ledger line with its role,
// balance and number, the bank row and the payment.
struct RawSaves {
    bench::RawTransaction tx;
    // Reads the work table's quantities and costs; savePurchase runs this before its transaction
    // opens.
    bench::Raw ranges{"select qty, cost from " + purchasing::poLinesTable() + " order by id"};
    bench::Raw right{"select 1 from employee where id = ? and managepembelian <> 0 and aktif <> 0"};
    bench::Raw payRight{"select 1 from employee where id = ? and managehutang <> 0 and aktif <> 0"};
    // Each counter gives the year's last ticket of its document kind; number() adds one to it.
    bench::Raw poCounter{core::lastTicketStatement("po", "tahun = ?")};
    bench::Raw paymentCounter{core::lastTicketStatement("payment", "tahun = ?")};
    bench::Raw transferCounter{core::lastTicketStatement("transferout", "tahun = ?")};
    bench::Raw lines{"select itemid, itemname, qty, cost, unit from " + purchasing::poLinesTable() + " order by id"};
    bench::Raw conversion{"select unitconversion from inventory where id = ?"};
    bench::Raw poitem{"insert into poitems (transdate, ponumber, itemid, qty, received, unit, cost) values (?, ?, ?, ?, ?, ?, ?)"};
    bench::Raw head{"insert into po (transdate, ponumber, nomemo, transdatevendor, ponumbervendor, vendorid, "
                    "subtotalpurchase, discount, shippingcost, totalpurchase, total, ticketnumber, tahun, notes, "
                    "outletid, payment, Orderer, paymentstatus) values (?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?)"};
    bench::Raw transferRow{"insert into transferout (codeacct, custcode, nobukti, bankname, notransfer, noac, jumlah, "
                           "transdate, tgltransfer, ticketnumber, tahun) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"};
    bench::Raw payment{"insert into payment (transdate, nobukti, ponumber, total, paymentnotes, ticketnumber, tahun, "
                       "cash, transfer, dp) values (?, ?, ?, ?, '', ?, ?, ?, ?, ?)"};
    bench::Raw readPo{"select totalpurchase, total from po where ponumber = ?"};
    // Adds the payment to po.total and sets paymentstatus to -1 only once the new total covers
    // totalpurchase, compared in whole cents after rounding. For example, adding 1000 to 14950
    // against a totalpurchase of 15950 settles it.
    bench::Raw paidPo{"update po set paymentstatus = case when round((total + ?) * 100) >= round(totalpurchase * 100) "
                      "then -1 else paymentstatus end, total = round(total + ?, 2) where ponumber = ?"};
    bench::Raw credit{"select vendorcredit from vendor where id = ?"};
    // Takes the amount from the vendor's credit only if enough is left. The third parameter is the
    // amount in cents, compared with the credit in cents; when the credit is too low, the update
    // changes no row.
    bench::Raw useCredit{"update vendor set vendorcredit = round(vendorcredit - ?, 2) where id = ? and "
                         "round(vendorcredit * 100) >= ?"};
    bench::RawItemMove goodsIn{true};
    bench::RawPosting ledger;
    // Raised on every number drawn, so two draws against the same counter value still give
    // different numbers.
    int serial = 0;

    // A number drawn: the counter, then its symbol (read twice, as the save
    // reads it again to take the counter back from the number).
    QString number(bench::Raw &counter, const char *kind, const QVariantList &values, bool again = true)
    {
        // Example: for kind "po" with the counter at 4 and serial at 0, next is 5 and serial
        // becomes 1, giving PO900006. Only the first two letters of the kind, upper-cased, form
        // the prefix, so "transferout" gives TR.
        const int next = counter.scalar(values).toInt() + 1;
        ledger.symbol.scalar({QLatin1String(kind)});
        // With again false the second read is skipped, as the transfer path of savePurchase does
        // for the payment number.
        if (again) ledger.symbol.scalar({QLatin1String(kind)});
        return QStringLiteral("%1%2").arg(QString::fromLatin1(kind).left(2).toUpper()).arg(next + 900000 + ++serial);
    }

    // Replays one purchase save for p. With the 8 lines purchaseNo writes (qty 2, cost 1000),
    // subtotal is 16000 and grand is 16000 - 100 + 50 = 15950. A cash purchase then owes 10950 and
    // a credit one owes 15950. The lines come from the work table, so purchaseNo must have filled
    // it just before this call.
    void savePurchase(int n, const purchasing::Purchase &p)
    {
        const QDate date = p.date;
        const QString day = bench::dateText(date);
        ranges.run({});
        while (ranges.next()) ranges.readRow();
        ranges.finish();
        tx.begin.run();
        right.scalar({1});
        // n is appended to the drawn number, so two purchases that draw the same number still get
        // different numbers.
        const QString po = number(poCounter, "po", {date.year()}) + QString::number(n);
        struct Line {
            qint64 item;
            QVariant qty, cost, unit;
        };
        QList<Line> read;
        lines.run({});
        while (lines.next()) read.append({lines.integer(0), lines.value(2), lines.value(3), lines.value(4)});
        lines.finish();
        double subtotal = 0;
        for (const Line &l : read) {
            conversion.scalar({l.item});
            // Each line is written as received in full: the quantity is bound to both qty and
            // received.
            poitem.changed({day, po, l.item, l.qty, l.qty, l.unit, l.cost});
            subtotal += l.qty.toDouble() * l.cost.toDouble();
            // Moves 2 units in per line, with the same unit factors the items were added with.
            goodsIn.run(l.item, 2, date, {{"PCS", 1}, {"PACK", 6}, {"BOX", 24}});
        }
        const double grand = subtotal - 100 + 50;
        const double cash = p.cash ? 5000.0 : 0.0, transfer = p.transfer ? 5000.0 : 0.0;
        // The header binds grand as totalpurchase, binds cash plus transfer as both the paid total
        // and the payment, and sets ticket 90000 + n with payment status 0.
        head.changed({day, po, "1900-01-01", QVariant(), p.vendorId, subtotal, 100.0, 50.0, grand, cash + transfer,
                      90000 + n, date.year(), QVariant(), 1, cash + transfer, QVariant(), 0});
        QString paid;
        if (p.cash) ledger.post(nullptr, p.cashBox.account, false, cash, -cash, "Kas Besar", "mutasibesar", date);
        if (p.transfer) {
            // The bank document number is drawn first, then the transferout row is written under
            // the vendor's code.
            const QString bank = number(transferCounter, "transferout", {date.year()});
            transferRow.changed({p.bank.account, p.vendorCode, bank, "BCA", "", "1", transfer, day, day, 1, date.year()});
            // The bank line's number is drawn before the payment's, its balance written after.
            const int ticket = ledger.counter.scalar({"Bank", date.year()}).toInt() + 1;
            ledger.symbol.scalar({"mutasibank"});
            paid = number(paymentCounter, "payment", {date.year()}, false);
            ledger.balance(p.bank.account, false, transfer, -transfer, date);
            ledger.line(ticket, p.bank.account, false, transfer, "Bank", date);
        }
        // Whatever cash and transfer leave unpaid is credited to payables 200.001. Inventory
        // 103.001 is debited the whole grand total.
        const double owed = grand - cash - transfer;
        ledger.post("Hutang Dagang", QStringLiteral("200.001"), false, owed, owed, "Akun", "mutasiakun", date);
        ledger.post("Persediaan Barang", QStringLiteral("103.001"), true, grand, grand, "Akun", "mutasiakun", date);
        if (cash + transfer > 0) {
            // Draws the payment number here unless the transfer path already drew it; in that case
            // only the symbol is read again.
            if (paid.isEmpty()) paid = number(paymentCounter, "payment", {date.year()});
            else ledger.symbol.scalar({"payment"});
            payment.changed({day, paid, po, cash + transfer, 1, date.year(), cash, transfer, 0.0});
        }
        tx.commit.run();
    }

    // A payment of `amount` on the purchase: cash, a transfer or the deposit in turn.
    void savePayment(int n, const QString &po, qint64 vendor, double amount, const QDate &date)
    {
        // The kind follows n % 3: 0 pays from Kas Kecil 100.002, 1 pays by transfer from 101.001,
        // and 2 pays from the vendor's deposit, whose credit is read first and then reduced.
        const QString day = bench::dateText(date);
        tx.begin.run();
        payRight.scalar({1});
        readPo.run({po});
        while (readPo.next()) readPo.readRow();
        readPo.finish();
        if (n % 3 == 2) credit.scalar({vendor});
        paidPo.changed({amount, amount, po});
        const QString paid = number(paymentCounter, "payment", {date.year()});
        ledger.roles.scalar({"Hutang Dagang"});
        switch (n % 3) {
        case 0: ledger.post(nullptr, "100.002", false, amount, -amount, "Kas Kecil", "mutasikecil", date); break;
        case 1: {
            const QString bank = number(transferCounter, "transferout", {date.year()});
            transferRow.changed({"101.001", "S", bank, "BCA", "", "1", amount, day, day, 1, date.year()});
            ledger.post(nullptr, "101.001", false, amount, -amount, "Bank", "mutasibank", date);
            break;
        }
        default:
            // Binds the amount in cents as the floor the credit must meet: paying 1000 needs at
            // least 100000 cents of credit.
            useCredit.changed({amount, vendor, amount * 100});
            ledger.post("Piutang Uang Muka", "102.002", false, amount, -amount, "Akun", "mutasiakun", date);
        }
        // Every kind ends with a debit of payables 200.001 for the amount.
        ledger.post(nullptr, "200.001", true, amount, -amount, "Akun", "mutasiakun", date);
        // The payment row puts the amount in the cash, transfer or deposit column according to the
        // kind, and 0 in the other two.
        payment.changed({day, paid, po, amount, 1, date.year(), n % 3 == 0 ? amount : 0.0, n % 3 == 1 ? amount : 0.0,
                         n % 3 == 2 ? amount : 0.0});
        tx.commit.run();
    }
};

// Purchases of 8 lines: ms per save, the entry window's lines written untimed before each.
bench::Pair purchases(int count, int offset, const QDate &date)
{
    // Alternates one purchase per side. The engine saves purchase offset + i and the raw side
    // saves offset + count + i. With count 200 and offset 1000000, the engine takes 1000000 to
    // 1000199 and the raw side 1000200 to 1000399. Only the saves are timed; purchaseNo runs
    // outside the timer. Returns the mean ms per save for each side.
    QElapsedTimer t;
    double engine = 0, plain = 0;
    std::unique_ptr<RawSaves> raw;  // prepared once the lines' work table exists
    for (int i = 0; i < count; ++i) {
        const purchasing::Purchase p = purchaseNo(offset + i, date);
        if (!raw) raw = std::make_unique<RawSaves>();
        t.start();
        purchasing::savePurchase(p);
        engine += ms(t);
        const purchasing::Purchase q = purchaseNo(offset + count + i, date);
        t.start();
        raw->savePurchase(offset + count + i, q);
        plain += ms(t);
    }
    return {engine / count, plain / count};
}

bench::Pair payments(int count)
{
    // Takes up to count open purchases whose number starts with PO, lowest id first, each with its
    // unpaid remainder.
    const auto open = db::rows("select ponumber, vendorid, totalpurchase - total from po "
                               "where paymentstatus = 0 and ponumber like 'PO%' order by id limit ?",
                               {count});
    // An empty list stops the run before the averages below divide by its size.
    if (open.isEmpty()) bench::Program::fail("no open purchase to pay");
    QElapsedTimer t;
    t.start();
    int n = 0;
    for (const QSqlRecord &r : open) {
        purchasing::PayablePayment p;
        p.poNumber = r.value(0).toString();
        p.vendorId = r.value(1).toLongLong();
        p.vendorCode = p.vendorName = QStringLiteral("S");
        p.date = kYearEnd;
        // Pays at most 1000 of the remainder: 10950 owed gives 1000, and 600 owed gives 600.
        const double amount = std::min(1000.0, r.value(2).toDouble());
        switch (n++ % 3) {
        case 0: p.cash = true; p.cashBox = {"Kas Kecil", "100.002"}; p.cashAmount = amount; break;
        case 1: p.transfer = true; p.bank = {"101.001", kYearEnd, "BCA", "", "1", amount}; break;
        default: p.deposit = true; p.depositAmount = amount;
        }
        purchasing::savePayablePayment(p);
    }
    const double engine = ms(t);
    // RawSaves is built after the engine's payments. It replays the same purchases, amounts and
    // kind order, with k following the same sequence as the engine's n, and takes its remainders
    // from the list read before either side ran.
    RawSaves raw;
    t.start();
    int k = 0;
    for (const QSqlRecord &r : open)
        raw.savePayment(k++, r.value(0).toString(), r.value(1).toLongLong(), std::min(1000.0, r.value(2).toDouble()),
                        kYearEnd);
    // Both figures are averaged over the purchases found, which can be fewer than count.
    return {engine / open.size(), ms(t) / open.size()};
}

// A list window's "1 Tahun" against its statement fetched whole.
bench::Pair list(const char *window, const char *entry, const QString &sql, const QVariantList &params)
{
    // The window opens on its month; the figure is the change to "1 Tahun".
    ui::openRegisteredEntry(QLatin1String(entry));
    QWidget *w = ui::loaded(QLatin1String(window));
    QElapsedTimer t;
    // Only checking Option6 is timed; opening the entry and unloading the window stay outside the
    // timer.
    t.start();
    w->findChild<QAbstractButton *>(QStringLiteral("Option6"))->setChecked(true);
    const double engine = ms(t);
    bench::Raw q(sql);
    t.start();
    // The raw side runs the same statement and steps through every row, counting them for the
    // printed line.
    q.run(params);
    int rows = 0;
    while (q.next()) ++rows;
    q.finish();
    const double plain = ms(t);
    std::printf("  %s \"1 Tahun\": %d rows\n", window, rows);
    ui::unload(QLatin1String(window));
    return {engine, plain};
}

bench::Figures measure(const bench::Place &place, bool busy)
{
    // One Program per place and database kind, labelled busy or empty.
    bench::Program program(place, busy ? "busy" : "empty");
    testsupport::loginAs(1);
    // Fixes today at kYearEnd for the saves and windows; it is reset to an empty date at the end.
    ledger::setToday(kYearEnd);
    addMasters();
    const int perDay = envNumber("NORV_BENCH_PURCHASES_PER_DAY", bench::sized(40, 1));
    if (busy) {
        QElapsedTimer t;
        t.start();
        int n = 0;
        // Fills every day from kFillFrom through kYearEnd inclusive. At 40 a day over 365 days
        // that is 14600 purchases, each through the engine save.
        for (QDate d = kFillFrom; d <= kYearEnd; d = d.addDays(1))
            for (int i = 0; i < perDay; ++i) purchasing::savePurchase(purchaseNo(n++, d));
        std::printf("  busy year saved through the purchase save: %d purchases of %d lines in %.1f s\n", n, kLines,
                    ms(t) / 1000);
        // Reopens the database before any figure is taken.
        bench::reopen();
    }
    bench::Figures out;
    // Numbering from 1000000 keeps the measured purchases' n apart from the 0 upward range the
    // busy fill used.
    out.append({QStringLiteral("purchase of 8 lines"), purchases(bench::sized(200, 5), 1000000, kYearEnd)});
    out.append({QStringLiteral("payable payment (cash, transfer, deposit)"),
                payments(busy ? envNumber("NORV_BENCH_PAYMENTS", bench::sized(5000, 5)) : bench::sized(150, 5))});
    // The lists' lower bound is 360 days before 31 December, which is 5 January.
    const QVariantList from{bench::dateText(kYearEnd.addDays(-360))};
    out.append({QStringLiteral("po \"1 Tahun\""),
                list("po", "potabelshort",
                     "select po.*, vendor.vendorcode, vendor.vendorname from po, vendor where po.vendorid = vendor.id "
                     "and po.transdate >= ? order by po.id desc",
                     from)});
    // The window also sums the year; the raw side runs that sum too.
    bench::Pair detail = list("PoDetail", "potabeldetailshort",
                              "select po.transdate, po.ponumber, vendor.vendorcode, inventory.itemname, poitems.qty, "
                              "poitems.cost from po, vendor, masteroutlet, inventory, poitems where po.vendorid = "
                              "vendor.id and po.ponumber = poitems.ponumber and poitems.itemid = inventory.id and "
                              "po.outletid = masteroutlet.id and po.transdate >= ? order by po.transdate desc, "
                              "poitems.id desc",
                              from);
    {
        // The raw year sum is timed separately and added to the detail list's plain figure.
        bench::Raw total("select sum(poitems.qty * poitems.cost) from po, masteroutlet, poitems where po.ponumber = "
                         "poitems.ponumber and po.outletid = masteroutlet.id and po.transdate >= ?");
        QElapsedTimer t;
        t.start();
        total.scalar(from);
        detail.plain += ms(t);
    }
    out.append({QStringLiteral("PoDetail \"1 Tahun\" with its total"), detail});
    out.append({QStringLiteral("historyAP \"1 Tahun\""),
                list("historyAP", "historyapshort",
                     "select payment.*, po.totalpurchase, vendor.vendorcode from payment, po, vendor where po.vendorid "
                     "= vendor.id and po.ponumber = payment.ponumber and payment.transdate > ? order by payment.id desc",
                     from)});
    // Closes every window and clears the fixed day before the Program ends.
    ui::unloadAll();
    ledger::setToday(QDate());
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the windows open without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Runs measure through runEverywhere inside bench::guarded, whose result is the exit code.
    return bench::guarded([] { bench::runEverywhere("purchasing", measure); });
}
