/*
 * Checks and posts point-of-sale invoices built from the cart work table. checkSale and
 * checkSaleRanges screen the window's values. saveSale then writes the sales rows, moves stock and
 * writes the salesinfo, payment and ledger rows, all in one transaction. loadSaleForRevision
 * copies a stored invoice into the cart and its twin. When that invoice is unpaid, it records the
 * invoice and its editor in file-level state, and reviseSale requires that state. The revision
 * applies removed, changed and added lines, recomputes the invoice and posts only the change in
 * its grand total. endRevision, a successful reviseSale or the next load clears that state.
 */
#include "pos/salestore.h"

#include "core/activitylog.h"
#include "core/bounds.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/passwords.h"
#include "core/session.h"
#include "items/itemstore.h"
#include "items/unitconversion.h"
#include "ledger/ledger.h"
#include "items/finditems.h"
#include "platform/db/database.h"
#include "pos/cartlines.h"
#include "items/stockbalance.h"

#include <QSqlRecord>
#include <QTime>
#include <cmath>

namespace pos {

namespace {

// A plain number text of a box or hidden twin; empty reads 0.
std::optional<double> numberOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

double amount(const QString &text, const char *box)
{
    const auto v = numberOf(text);
    // Throwing db::Error means a bad box inside saveSale or reviseSale stops the save before its
    // commit.
    if (!v) throw db::Error(QStringLiteral("Angka tidak valid: ") + QLatin1String(box));
    return *v;
}

QDate dateOf(const QString &text, const char *box)
{
    const QDate d = core::parseDateValue(text.trimmed());
    // An unreadable date throws, naming the box; it is never replaced by a default date.
    if (!d.isValid()) throw db::Error(QStringLiteral("Tanggal tidak valid: ") + QLatin1String(box));
    return d;
}

// The cash boxes a sale may post to, with their number kinds.
bool isCashBox(const QString &text)
{
    const QString t = text.trimmed();
    // Only these three names match, after trimming and with exact letter case; saveSale refuses
    // any other cash box.
    return t == QLatin1String("Kas Besar") || t == QLatin1String("Kas Kecil") || t == QLatin1String("Kas Sementara");
}

// Checked inside the callers' transactions, after they open.
void requireSalesRight() { core::requireOwnRight("managetransaksi", kNoRight); }

struct Item {
    // Stays false when no inventory row has the id; goods is then also false, so moveStock moves
    // nothing and the costs read 0.
    bool found = false;
    bool goods = false;
    QString unitconversion;
    double cost = 0, costx = 0, retailx = 0;
    double bagipersensup = 0, bagihargasup = 0, bagipersenour = 0, bagihargaour = 0;
};

Item readItem(qint64 id)
{
    Item it;
    const auto r = db::rows("select category, unitconversion, cost, costx, retailx, bagipersensup, bagihargasup, "
                            "bagipersenour, bagihargaour from inventory where id = ?",
                            {id});
    if (r.isEmpty()) return it;
    const QSqlRecord &row = r.first();
    it.found = true;
    // Any category other than BARANG, in any letter case, counts as a service and never moves
    // stock.
    it.goods = row.value("category").toString().compare(QLatin1String("BARANG"), Qt::CaseInsensitive) == 0;
    it.unitconversion = row.value("unitconversion").toString();
    it.cost = row.value("cost").toDouble();
    it.costx = row.value("costx").toDouble();
    it.retailx = row.value("retailx").toDouble();
    it.bagipersensup = row.value("bagipersensup").toDouble();
    it.bagihargasup = row.value("bagihargasup").toDouble();
    it.bagipersenour = row.value("bagipersenour").toDouble();
    it.bagihargaour = row.value("bagihargaour").toDouble();
    return it;
}

// Cost of goods of one line unit: the item's cost times the unit's factor
// (the base unit's cost rounded to cents).
double lineUnitCost(const Item &it, const QString &unit)
{
    const double factor = items::unitFactor(it.unitconversion, unit);
    // With factor 12 and an item cost of 1000.125, the unit cost is 12001.5, left unrounded; only
    // the base unit goes through roundHalfEven.
    return factor == 1.0 ? db::roundHalfEven(it.cost, 2) : it.cost * factor;
}

// Moves a goods item's stock by a base quantity: down for a sale ("k"), up
// when a line is given back ("d"). Services move nothing.
void moveStock(qint64 itemId, const Item &it, double base, const QString &side)
{
    // Services, unknown items and zero quantities leave every table untouched.
    if (!it.goods || base == 0) return;
    // The month row is posted before the stock changes, so a month it opens
    // starts from the stock before the movement.
    items::updateSaldoItem(base, itemId, side);
    // Only "d" raises stock; any other side lowers it.
    const bool up = side == QLatin1String("d");
    db::execute(up ? "update inventory set qty = qty + ? where id = ?" : "update inventory set qty = qty - ? where id = ?",
                {base, itemId});
    items::moveGroupQty(itemId, base, up);
    // Called last, after the inventory and group quantities have changed.
    items::updateFindFormItem(itemId);
}

struct Line {
    qint64 itemid = 0;
    double qty = 0, itemprice = 0, cost = 0;
    QString unit;
};

Line lineOf(const QSqlRecord &r)
{
    // Values are read by column name, so each query feeding this must select itemid, qty,
    // itemprice, cost and unit; a missing column reads as 0 or empty.
    return {r.value("itemid").toLongLong(), r.value("qty").toDouble(), r.value("itemprice").toDouble(),
            r.value("cost").toDouble(), r.value("unit").toString()};
}

// One sales row with all its columns.
void insertSalesRow(const QDate &date, const QString &nofaktur, const Line &l, const Item &it, qint64 outletId,
                    const QString &salesType)
{
    // Price and cost are stored through db::money. The x columns and share figures come from the
    // item's current inventory row, not from the cart.
    db::execute("insert into sales (transdate, nofaktur, itemid, qty, unit, itemprice, itemcost, outletid, jenissales, "
                "itempricex, itemcostx, bagipersensup, bagihargasup, bagipersenour, bagihargaour) "
                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {db::date(date), nofaktur, l.itemid, l.qty, l.unit, db::money(l.itemprice), db::money(l.cost), outletId,
                 salesType, db::money(it.retailx), db::money(it.costx), it.bagipersensup, it.bagihargasup,
                 it.bagipersenour, it.bagihargaour});
}

void postOne(const QString &text, const QString &account, const QString &side, double value, const QString &book,
             const QDate &date)
{
    // Posts a single line on one side; callers pair debit and credit calls themselves so the
    // amounts balance.
    ledger::postLines(text.trimmed(), {{account, side, value}}, book, date);
}

// Set only by loadSaleForRevision, and only for an unpaid invoice. reviseSale refuses any saveid
// that differs from it.
qint64 g_revisionInvoice = 0;  // the invoice the revision entry loaded on this workstation
int g_revisionEditor = 0;       // who unlocked that revision in the invoice list

// The terms a sale may give: none up to ten years of credit.
constexpr int kMaxTermDays = 3650;

// The invoice's figures as the store posts them: the sum of the cart lines
// it writes (quantity times the price as stored), the discount given (a
// percent taken from that sum, as the window takes it), the shipping cost
// given, and subtotal - discount + shipping. Each is rounded to the cent only
// when it is written.
struct Totals {
    double subtotal = 0, discount = 0, shipping = 0, grand = 0;
};

Totals totalsOf(const SaleValues &v, double subtotal)
{
    Totals t;
    t.subtotal = subtotal;
    // With a subtotal of 200000, jenisdisc "persen" and disc "10", the discount is 20000; with
    // shipping "5000", grand is 185000. Any other jenisdisc takes the discount box as an amount.
    t.discount = v.jenisdisc == QLatin1String("persen") ? subtotal * amount(v.disc, "disc") / 100
                                                        : amount(v.discount, "discount");
    t.shipping = amount(v.shippingcost, "shippingcost");
    t.grand = subtotal - t.discount + t.shipping;
    return t;
}

// One line's part of the subtotal: its quantity at the price its row keeps.
double lineTotal(double qty, double price) { return qty * db::money(price); }

// Rows with a null itemname are skipped. Each remaining price goes through db::money before it is
// multiplied, as saveSale does.
Totals cartTotals(const SaleValues &v)
{
    double subtotal = 0;
    for (const QSqlRecord &r :
         db::rows("select qty, itemprice from " + cartTable() + " where itemname is not null order by id"))
        subtotal += lineTotal(r.value("qty").toDouble(), r.value("itemprice").toDouble());
    return totalsOf(v, subtotal);
}

// Refuses a sale whose figures on the window are not the store's own: a fault
// of the window must never reach the books. Less than half a cent apart is
// the rounding of the two ways of summing, never a different sale.
void requireWindowTotals(const SaleValues &v, const Totals &t)
{
    // Shipping is not compared. For a percent discount, the window's discount box must hold the
    // computed amount.
    const struct { const char *name; const QString &shown; double own; } figures[] = {
        {"Sub Total", v.subtotalhidden, t.subtotal},
        {"Diskon", v.discount, t.discount},
        {"Grand Total", v.grandtotalhidden, t.grand}};
    for (const auto &f : figures) {
        const double shown = amount(f.shown, f.name);
        // A shown 185000.004 against an own 185000 passes; 185000.01 refuses the sale.
        if (std::abs(shown - f.own) < 0.005) continue;
        throw db::Error(QStringLiteral("%1 di layar (%2) tidak sama dengan jumlah dari daftar barang (%3)\r"
                                       "Invoice tidak disimpan")
                            .arg(QLatin1String(f.name), core::formatRupiah(db::money(shown)),
                                 core::formatRupiah(db::money(f.own))));
    }
}

}  // namespace

void giveBackLineStock(qint64 itemId, double qty, const QString &unit)
{
    // Only stock moves back; no sales row is read or removed.
    const Item it = readItem(itemId);
    moveStock(itemId, it, items::baseQuantity(it.unitconversion, qty, unit), QStringLiteral("d"));
}

double getCostX(qint64 itemId)
{
    const QVariant v = db::scalar("select costx from inventory where id = ?", {itemId});
    // A missing item and a null column both give 0.
    return v.isNull() ? 0.0 : v.toDouble();
}

double getRetailX(qint64 itemId)
{
    const QVariant v = db::scalar("select retailx from inventory where id = ?", {itemId});
    return v.isNull() ? 0.0 : v.toDouble();
}

QString getPilihanNota()
{
    // Uses the active outlet with the lowest id. When both flags are set, pilih2 wins; with
    // neither flag or no active outlet the result is empty.
    const auto r = db::rows("select pilih1, pilih2 from masteroutlet where defaultaktif = -1 order by id");
    if (r.isEmpty()) return QString();
    if (db::isYes(r.first().value("pilih2"))) return QStringLiteral("pilih2");
    if (db::isYes(r.first().value("pilih1"))) return QStringLiteral("pilih1");
    return QString();
}

SaleCheck checkSale(const SaleValues &v)
{
    SaleCheck c;
    // The first refusal that names a box sets the focus; later ones keep it.
    auto refuse = [&](const char *message, const char *focus = "") {
        c.messages << QString::fromUtf8(message);
        if (c.focus.isEmpty()) c.focus = QString::fromLatin1(focus);
    };
    // The comma operator records the refusal and then returns c at once.
    if (v.custid == 0) return refuse("Pilih Customer"), c;
    if (v.orderdate.trimmed().isEmpty()) return refuse("Pilih Tanggal Invoice"), c;
    if (v.outletIndex < 0) return refuse("Outlet tidak boleh kosong"), c;
    if (v.salesTypeIndex < 0) return refuse("Kategori tidak boleh kosong"), c;
    // A revision (saveid not 0) skips the cart and payment checks.
    if (v.saveid == 0) {
        if (!v.cartHasCurrentRow) return refuse("Barang Masih Kosong"), c;
        if (v.checkCash && v.cash.isEmpty()) return refuse("Jumlah Cash Masih Kosong", "cash"), c;
        if (!v.checkCash && !v.checkPiutang && !v.checkTransfer) return refuse("Pilih Jenis Pembayaran"), c;
        if (v.checkTransfer) {
            // The transfer checks collect up to three messages before returning. With the amount
            // and date both empty there are two messages, and the focus is jmlTransfer.
            if (v.jmlTransfer.isEmpty()) refuse("Jumlah Transfer Masih Kosong", "jmlTransfer");
            if (v.tgltransfer.trimmed().isEmpty()) refuse("Tanggal Transfer Masih Kosong");
            if (v.bankIndex < 0) refuse("Pilih Masuk ke Bank");
            if (!c.passed()) return c;
        }
    }
    // Boxes that do not read as numbers are refused by name, never read as 0.
    const struct { const QString &text; const char *box; bool counts; } boxes[] = {
        {v.discount, "discount", true},       {v.shippingcost, "shippingcost", true},
        {v.cash, "cash", v.saveid == 0 && v.checkCash}, {v.jmlTransfer, "jmlTransfer", v.saveid == 0 && v.checkTransfer},
        {v.disc, "disc", true},               {v.terms, "terms", v.saveid == 0}};
    // Unreadable number boxes add messages but never set a focus.
    for (const auto &b : boxes)
        if (b.counts && !numberOf(b.text)) c.messages << QStringLiteral("Angka tidak valid: ") + QLatin1String(b.box);
    return c;
}

void checkSaleRanges(const SaleValues &v)
{
    // A new sale that is not on credit; revisions never check payment boxes.
    const bool paying = v.saveid == 0 && !v.checkPiutang;
    if (v.saveid == 0 && !v.orderdate.trimmed().isEmpty())
        core::requireDocumentDate(QStringLiteral("Tgl Invoice"), core::parseDateValue(v.orderdate.trimmed()));
    if (paying && v.checkTransfer && !v.tgltransfer.trimmed().isEmpty())
        core::requireDocumentDate(QStringLiteral("Tanggal Transfer"), core::parseDateValue(v.tgltransfer.trimmed()));
    // For qty 3 at 2500, the quantity, the price and the total 7500 each pass through the core
    // bounds.
    for (const QSqlRecord &r :
         db::rows("select qty, itemprice from " + cartTable() + " where itemname is not null order by id")) {
        const double qty = r.value("qty").toDouble(), price = r.value("itemprice").toDouble();
        core::requireQuantity(QStringLiteral("Kolom QTY"), qty);
        core::requireAmount(QStringLiteral("Kolom Harga Satuan (Rp)"), price);
        core::requireAmount(QStringLiteral("Kolom Total Harga (Rp)"), qty * price);
    }
    auto check = [](const QString &text, const QString &name, bool signedAmount) {
        const auto value = numberOf(text);
        // Unreadable text is skipped here; checkSale and amount refuse it by name.
        if (!value) return;
        if (signedAmount)
            core::requireSignedAmount(name, *value);
        else
            core::requireAmount(name, *value);
    };
    // Only the discount may be negative.
    check(v.discount, QStringLiteral("Diskon"), true);
    check(v.shippingcost, QStringLiteral("Ongkos Kirim"), false);
    if (paying && v.checkCash) check(v.cash, QStringLiteral("Jumlah Cash"), false);
    if (paying && v.checkTransfer) check(v.jmlTransfer, QStringLiteral("Jumlah Transfer"), false);
    check(v.subtotalhidden, QStringLiteral("Sub Total"), false);
    check(v.grandtotalhidden, QStringLiteral("Grand Total"), false);
    // A due date before the sale, or past any date the books hold, is no term.
    if (v.saveid == 0)
        if (const auto days = numberOf(v.terms); days && !(*days >= 0 && *days <= kMaxTermDays))
            throw db::Error(QStringLiteral("Syarat harus diisi angka 0 sampai 3.650 hari"));
}

QString saleSummary(const SaleValues &v)
{
    // An unreadable grand total reads as 0, so the status then compares 0 with the amount paid.
    const double grand = numberOf(v.grandtotalhidden).value_or(0);
    const double paid = core::moneyValue(v.displaytotalp);
    // Exact double comparison picks one of three status texts.
    const QString status = grand > paid    ? QStringLiteral("MASIH ADA KEKURANGAN PEMBAYARAN")
                           : grand == paid ? QStringLiteral("TRANSAKSI LUNAS")
                                           : QStringLiteral("ADA SISA KEMBALI UANG");
    return QStringList{QStringLiteral("Yakin Simpan Invoice?"),
                       QStringLiteral("No Invoice: ") + v.nofaktur,
                       QStringLiteral("Tgl Invoice : ") + core::formatTanggalMask(v.orderdate),
                       QStringLiteral("Customer : ") + v.custcode,
                       QStringLiteral("Grand Total : ") + v.grandtotalCaption,
                       QString(46, QLatin1Char('-')),
                       QStringLiteral("Outlet : ") + v.outletName,
                       QStringLiteral("Kategori : ") + v.salesType,
                       QString(),
                       status}
        .join(QLatin1Char('\r'));
}

qint64 saveSale(const SaleValues &v)
{
    // Every parse and range check runs before the transaction, so a bad box throws before anything
    // is written.
    checkSaleRanges(v);
    const QDate date = dateOf(v.orderdate, "orderdate");
    const double disc = amount(v.disc, "disc");
    const double subtotalx = amount(v.subtotalx, "subtotalx");
    const double grandx = amount(v.grandtotalx, "grandtotalx");
    const int terms = int(amount(v.terms, "terms"));
    // Only a ticked method's box counts; a credit sale takes no payment.
    const double cashIn = v.checkCash && !v.checkPiutang ? amount(v.cash, "cash") : 0.0;
    const double transferIn = v.checkTransfer && !v.checkPiutang ? amount(v.jmlTransfer, "jmlTransfer") : 0.0;
    // A negative transfer is refused with the same cash message.
    if (cashIn < 0 || transferIn < 0) throw db::Error(QStringLiteral("Angka tidak valid: cash"));
    if (v.checkCash && !v.checkPiutang && !isCashBox(v.comboKas))
        throw db::Error(QStringLiteral("Kas tidak dikenal: ") + v.comboKas);
    // The empty date is only used inside the transfer branch.
    const QDate transferDate =
        v.checkTransfer && !v.checkPiutang ? dateOf(v.tgltransfer, "tgltransfer") : db::emptyDate();

    const QString writer = core::writername();

    db::Transaction tx;
    requireSalesRight();
    int invoiceTicket = 0;
    // The invoice number is taken inside the transaction, after the right is checked.
    const QString nofaktur = core::createNomorFaktur(int(v.outletId), core::dateValueText(date), &invoiceTicket);
    if (nofaktur.isEmpty()) throw db::Error(QStringLiteral("Outlet aktif tidak ada"));

    double realcost = 0, linesTotal = 0;
    for (const QSqlRecord &r : db::rows("select itemid, qty, unit, itemprice, cost from " + cartTable() +
                                        " where itemname is not null order by id")) {
        const Line l = lineOf(r);
        const Item it = readItem(l.itemid);
        // realcost uses the item's current inventory cost, while the sales row keeps the cart's
        // cost. Two units with factor 12 at a cost of 1000 add 24000.
        realcost += lineUnitCost(it, l.unit) * l.qty;
        linesTotal += lineTotal(l.qty, l.itemprice);
        insertSalesRow(date, nofaktur, l, it, v.outletId, v.salesType);
        // Stock moves by the line's base quantity, line by line, as each row is written.
        moveStock(l.itemid, it, items::baseQuantity(it.unitconversion, l.qty, l.unit), QStringLiteral("k"));
    }
    // The invoice's figures are the sums of the lines just written; a refusal
    // here takes those lines back with the rest.
    const Totals totals = totalsOf(v, linesTotal);
    requireWindowTotals(v, totals);
    const double subtotal = totals.subtotal, discount = totals.discount, shipping = totals.shipping;
    const double grand = db::money(totals.grand);
    const double paid = db::money(cashIn + transferIn);
    // Change comes off cash first and the remainder off the transfer. With grand 100000, cash 5000
    // and transfer 110000, paid is 115000 and change is 15000. Cash becomes 0, the transfer
    // becomes 100000, and received is 100000.
    const double change = db::money(std::max(0.0, paid - grand));
    const double offCash = std::min(change, cashIn);
    const double cashAmount = db::money(cashIn - offCash);
    const double transferAmount = db::money(transferIn - (change - offCash));
    // received equals min(paid, grand), so it never exceeds the grand total.
    const double received = db::money(paid - change);

    const qint64 id = db::insert(
        "insert into salesinfo (transdate, tglfaktur, timereceive, nofaktur, nonota, customerid, nama, alamat, notelp, "
        "subtotal, disc, jenisdisc, discount, shippingcost, totalsales, total, realsales, ticketnumber, tahun, notes, "
        "outletid, payment, kembali, terms, paymentdue, employee, jenissales, subtotalx, totalsalesx, realcost) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {db::date(date), db::date(date), QTime::currentTime().toString("hh:mm:ss"), nofaktur, v.nonota, v.custid,
         v.custname, v.custaddress, v.custphone, db::money(subtotal), disc, v.jenisdisc, db::money(discount),
         db::money(shipping), db::money(grand), received, db::money(grand), invoiceTicket, date.year(), v.notes,
         v.outletId, paid, change, terms, db::date(date.addDays(terms)), writer, v.salesType, db::money(subtotalx),
         db::money(grandx), db::money(realcost)});
    // Because received is min(paid, grand), the invoice is marked paid exactly when paid reaches
    // grand.
    db::execute("update salesinfo set statuspaid = ? where id = ?", {db::yesNo(received >= db::money(grand)), id});

    int receiptTicket = 0;
    // The receipt number is taken even when nothing is paid; it appears in the ledger texts either
    // way.
    const QString receipt =
        core::createNomorDokumen(QStringLiteral("receivepayment"), core::dateValueText(date), &receiptTicket);
    const QString customer = v.custcode + " - " + v.custname;
    // Debits the cash account with cash net of change, in the chosen cash box's book.
    if (v.checkCash && !v.checkPiutang)
        postOne("PEMBAYARAN : " + customer + " - NO FAKTUR: " + nofaktur + " No PEMBAYARAN : " + receipt, v.kasAccount,
                QStringLiteral("d"), cashAmount, v.comboKas.trimmed(), date);
    if (v.checkTransfer && !v.checkPiutang) {
        // The record keeps what the customer transferred; change given back
        // off an overpaid transfer only lowers the bank's ledger line.
        int transferTicket = 0;
        const QString number =
            core::createNomorDokumen(QStringLiteral("Transferin"), core::dateValueText(date), &transferTicket);
        db::execute("insert into transferin (codeacct, custcode, nobukti, bankname, notransfer, noac, jumlah, transdate, "
                    "tgltransfer, ticketnumber, tahun) values (?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?)",
                    {v.bankAccount, v.custcode, number.trimmed(), v.bankName, v.noAC.trimmed(), db::money(transferIn),
                     db::date(transferDate), db::date(transferDate), transferTicket, transferDate.year()});
        postOne("PEMBAYARAN : " + v.custname + " - NO INVOICE: " + nofaktur + " - NO PEMBAYARAN: " + receipt,
                v.bankAccount, QStringLiteral("d"), transferAmount, QStringLiteral("Bank"), date);
    }
    const QStringList roles = ledger::getAcctProperties({QStringLiteral("Piutang Usaha"), QStringLiteral("Pendapatan Usaha")});
    // Cash plus transfer plus this receivable makes up grand, which balances the revenue credit
    // below. With grand 100000 and 30000 in cash, the receivable is 70000. A zero receivable is
    // still posted.
    const double receivable = db::money(grand - cashAmount - transferAmount);
    postOne("PIUTANG USAHA : " + customer + " - NO FAKTUR: " + nofaktur + " No PEMBAYARAN : ", roles.at(0),
            QStringLiteral("d"), receivable, QStringLiteral("Akun"), date);
    postOne("PENDAPATAN USAHA : " + customer + " - NO FAKTUR: " + nofaktur + " - OUTLET : " + v.outletName,
            roles.at(1), QStringLiteral("k"), grand, QStringLiteral("Akun"), date);

    // A payment row is written only when some money came in.
    if (paid > 0)
        db::execute("insert into receivepayment (transdate, nobukti, nofaktur, total, paymentnotes, ticketnumber, tahun, "
                    "payment, kembali, notespayment, cash, transfer, outletid, jenissales, employee2) "
                    "values (?, ?, ?, ?, '', ?, ?, ?, ?, '', ?, ?, ?, ?, ?)",
                    {db::date(date), receipt, nofaktur, received, receiptTicket, date.year(),
                     paid, change, cashAmount, transferAmount, v.outletId, v.salesType, writer});
    db::execute("update customers set lastdatetransaction = ? where id = ?", {db::date(date), v.custid});
    core::insertToLog(writer, "Input Transaksi, NO INVOICE = " + nofaktur + " - OUTLET : " + v.outletName);
    tx.commit();
    return id;
}

std::optional<StoredInvoice> loadSaleForRevision(qint64 invoiceId, int editorId)
{
    // Cleared first, so a missing invoice or a failure leaves no revision unlocked.
    g_revisionInvoice = 0;
    g_revisionEditor = 0;
    const auto h = db::rows("select s.id, s.customerid, s.nama, s.alamat, s.notelp, s.nonota, s.transdate, s.nofaktur, "
                            "s.statuspaid, s.subtotal, s.discount, s.shippingcost, s.totalsales, s.total "
                            "from salesinfo s join customers c on s.customerid = c.id where s.id = ?",
                            {invoiceId});
    // The join with customers means an invoice whose customer row is gone reads as not found.
    if (h.isEmpty()) return std::nullopt;
    const QSqlRecord &r = h.first();
    StoredInvoice inv;
    inv.id = r.value("id").toLongLong();
    inv.customerid = r.value("customerid").toLongLong();
    inv.nama = r.value("nama").toString();
    inv.alamat = r.value("alamat").toString();
    inv.notelp = r.value("notelp").toString();
    inv.nonota = r.value("nonota").toString();
    inv.transdate = db::toDate(r.value("transdate"));
    inv.nofaktur = r.value("nofaktur").toString();
    inv.statuspaid = db::isYes(r.value("statuspaid"));
    inv.subtotal = r.value("subtotal").toDouble();
    inv.discount = r.value("discount").toDouble();
    inv.shippingcost = r.value("shippingcost").toDouble();
    inv.totalsales = r.value("totalsales").toDouble();
    inv.total = r.value("total").toDouble();

    db::Transaction tx;
    // The cart and the twin are rebuilt inside one transaction. Each stored line becomes a cart
    // row carrying its salesid, its stored cost and a db::money total, plus a twin row.
    clearDummySalesInv();
    const QString cart = cartTable(), twin = cartTwinTable();
    for (const QSqlRecord &l : db::rows(
             "select i.itemname, i.itemdesc, i.type, i.category, s.id, s.itemid, s.qty, s.unit, s.itemprice, s.itemcost "
             "from sales s join inventory i on s.itemid = i.id where s.nofaktur = ? order by s.id",
             {inv.nofaktur})) {
        const double qty = l.value("qty").toDouble(), price = l.value("itemprice").toDouble();
        db::execute("insert into " + cart +
                        " (itemid, itemname, itemdesc, type, category, cost, qty, unit, itemprice, totalprice, notes, "
                        "salesid) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?)",
                    {l.value("itemid"), l.value("itemname"), l.value("itemdesc"), l.value("type"), l.value("category"),
                     l.value("itemcost"), qty, l.value("unit"), price, db::money(qty * price), l.value("id")});
        db::execute("insert into " + twin + " (salesid, itemid) values (?, ?)", {l.value("id"), l.value("itemid")});
    }
    renumberDummySalesInv();
    tx.commit();
    // A paid invoice still loads for viewing but stays locked, so reviseSale refuses it.
    if (!inv.statuspaid) {
        g_revisionInvoice = inv.id;
        g_revisionEditor = editorId;
    }
    return inv;
}

void endRevision()
{
    g_revisionInvoice = 0;
    g_revisionEditor = 0;
}

void reviseSale(const SaleValues &v)
{
    // Only the invoice loaded and unlocked on this workstation may be revised.
    if (v.saveid == 0 || v.saveid != g_revisionInvoice) throw db::Error(kRevisionRefused);
    checkSaleRanges(v);

    db::Transaction tx;
    requireSalesRight();
    // The revision right of whoever unlocked it in the invoice list, as it stands now.
    core::requireRight(g_revisionEditor, "managerekaptransaksiedit", kNoRight);
    // The totals cover every named cart line, stored and added alike.
    const Totals totals = cartTotals(v);
    requireWindowTotals(v, totals);
    const double subtotal = totals.subtotal, discount = totals.discount, shipping = totals.shipping;
    const double grand = db::money(totals.grand);
    const auto h = db::rows("select nofaktur, transdate, total, totalsales, statuspaid from salesinfo where id = ?",
                            {v.saveid});
    // statuspaid is read again inside the transaction, so an invoice settled after loading is
    // refused.
    if (h.isEmpty() || db::isYes(h.first().value("statuspaid"))) throw db::Error(kRevisionRefused);
    const QString nofaktur = h.first().value("nofaktur").toString();
    const QDate date = db::toDate(h.first().value("transdate"));
    const double paidSoFar = db::money(h.first().value("total").toDouble());
    const double oldGrand = db::money(h.first().value("totalsales").toDouble());
    // What was received stays received: the invoice may come down to it, never below.
    if (std::llround(grand * 100) < std::llround(paidSoFar * 100))
        throw db::Error(kBelowReceived.arg(core::formatRupiah(paidSoFar)));

    // Removed lines: their rows go and their stock comes back.
    for (const QSqlRecord &t : db::rows("select salesid from " + cartTwinTable() + " where deleteornew = 'delete'")) {
        const auto s = db::rows("select id, itemid, qty, unit from sales where id = ? and nofaktur = ?",
                                {t.value(0), nofaktur});
        // A salesid that does not belong to this invoice is skipped.
        if (s.isEmpty()) continue;
        const qint64 itemId = s.first().value("itemid").toLongLong();
        const Item it = readItem(itemId);
        db::execute("delete from sales where id = ?", {s.first().value("id")});
        moveStock(itemId, it,
                  items::baseQuantity(it.unitconversion, s.first().value("qty").toDouble(), s.first().value("unit").toString()),
                  QStringLiteral("d"));
    }
    // Stored lines still in the cart: rewritten when quantity, unit, price or
    // cost changed, with the difference of their stock.
    for (const QSqlRecord &r : db::rows("select salesid, itemid, qty, unit, itemprice, cost from " + cartTable() +
                                        " where salesid is not null and newedit is null and itemname is not null")) {
        const Line l = lineOf(r);
        const auto s = db::rows("select itemid, qty, unit, itemprice, itemcost from sales where id = ? and nofaktur = ?",
                                {r.value("salesid"), nofaktur});
        if (s.isEmpty()) continue;
        const double oldQty = s.first().value("qty").toDouble();
        const QString oldUnit = s.first().value("unit").toString();
        // Quantity and unit are compared exactly; price and cost are compared after db::money.
        if (oldQty == l.qty && oldUnit == l.unit && db::money(s.first().value("itemprice").toDouble()) == db::money(l.itemprice) &&
            db::money(s.first().value("itemcost").toDouble()) == db::money(l.cost))
            continue;
        const Item it = readItem(l.itemid);
        db::execute("update sales set qty = ?, unit = ?, itemprice = ?, itemcost = ? where id = ?",
                    {l.qty, l.unit, db::money(l.itemprice), db::money(l.cost), r.value("salesid")});
        // Both quantities go through the item's current conversion, so unit changes count too.
        // Going from 2 to 5 base units moves 3 down; going from 5 to 2 gives 3 back.
        const double diff = items::baseQuantity(it.unitconversion, l.qty, l.unit) -
                            items::baseQuantity(it.unitconversion, oldQty, oldUnit);
        if (diff > 0) moveStock(l.itemid, it, diff, QStringLiteral("k"));
        if (diff < 0) moveStock(l.itemid, it, -diff, QStringLiteral("d"));
    }
    // Added lines, as a sale writes them.
    for (const QSqlRecord &r : db::rows("select itemid, qty, unit, itemprice, cost from " + cartTable() +
                                        " where newedit = 'newedit' and itemname is not null order by id")) {
        const Line l = lineOf(r);
        const Item it = readItem(l.itemid);
        insertSalesRow(date, nofaktur, l, it, v.outletId, v.salesType);
        moveStock(l.itemid, it, items::baseQuantity(it.unitconversion, l.qty, l.unit), QStringLiteral("k"));
    }
    // The invoice's cost of goods and alternative totals, from the lines it now has.
    double realcost = 0, subtotalx = 0;
    // The figures are recomputed over all of the invoice's sales rows after the deletions, edits
    // and additions. Unlike saveSale, subtotalx here comes from retailx: 5000 with factor 12 and
    // qty 2 adds 120000.
    for (const QSqlRecord &s : db::rows("select itemid, qty, unit from sales where nofaktur = ?", {nofaktur})) {
        const Item it = readItem(s.value("itemid").toLongLong());
        const double qty = s.value("qty").toDouble();
        const QString unit = s.value("unit").toString();
        realcost += lineUnitCost(it, unit) * qty;
        subtotalx += it.retailx * items::unitFactor(it.unitconversion, unit) * qty;
    }
    // The received total and the invoice date stay as stored; statuspaid follows whether the new
    // grand is covered.
    db::execute("update salesinfo set statuspaid = ?, nonota = ?, subtotal = ?, discount = ?, shippingcost = ?, "
                "totalsales = ?, realcost = ?, subtotalx = ?, totalsalesx = ? where id = ?",
                {db::yesNo(paidSoFar >= grand), v.nonota, db::money(subtotal), db::money(discount), db::money(shipping),
                 grand, db::money(realcost), db::money(subtotalx), db::money(subtotalx - discount + shipping),
                 v.saveid});

    // Both figures are rounded through db::money, so exact comparison applies. Going from 100000
    // to 120000 debits receivables by 20000 and credits revenue by 20000; a decrease reverses the
    // sides.
    if (oldGrand != grand) {
        const bool more = grand > oldGrand;
        const double diff = db::money(std::abs(grand - oldGrand));
        const QString tail = " : " + v.custcode + " - " + v.custname + " - NO FAKTUR: " + nofaktur;
        const QString kind = more ? QStringLiteral("PENAMBAHAN") : QStringLiteral("PENGURANGAN");
        const QStringList roles =
            ledger::getAcctProperties({QStringLiteral("Piutang Usaha"), QStringLiteral("Pendapatan Usaha")});
        postOne("REVISI INVOICE - " + kind + " PIUTANG USAHA" + tail, roles.at(0), more ? "d" : "k", diff,
                QStringLiteral("Akun"), date);
        postOne("REVISI INVOICE - " + kind + " PENDAPATAN USAHA" + tail + " - OUTLET : " + v.outletName, roles.at(1),
                more ? "k" : "d", diff, QStringLiteral("Akun"), date);
    }
    tx.commit();
    // Cleared only after the commit, so a refused or failed revision stays unlocked and can be
    // saved again.
    g_revisionInvoice = 0;
}

}  // namespace pos
