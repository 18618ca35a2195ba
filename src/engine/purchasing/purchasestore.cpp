/*
 * Stores purchases, payments of payables, deposits to vendors and vendor records. Each save checks
 * dates and amounts first, then opens one db::Transaction, checks the user's right inside it,
 * writes its rows, stock and ledger lines, and commits last, so any db::Error leaves nothing
 * stored. Ledger lines go through post, which updates the month balance before inserting the
 * movement line numbered for its book. A bank transfer also adds a transferout row under a number
 * drawn for the document's date. Amounts are rounded by db::money and compared in whole cents.
 */
#include "purchasing/purchasestore.h"

#include "core/activitylog.h"
#include "core/bounds.h"
#include "core/inoutlines.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/passwords.h"
#include "items/itemstore.h"
#include "items/unitconversion.h"
#include "ledger/ledger.h"
#include "items/finditems.h"
#include "platform/db/database.h"
#include "purchasing/polines.h"
#include "items/stockbalance.h"
#include "stock/stockdocs.h"

#include <QSqlRecord>
#include <cmath>

namespace purchasing {

namespace {

const QString kAkun = QStringLiteral("Akun");
const QString kBank = QStringLiteral("Bank");
const QString kPoGone = QStringLiteral("Data Pembelian tidak ditemukan, mungkin sudah dihapus");

// Whole cents remove floating noise from comparisons: 0.1 + 0.2 and 0.3 both give 30.
qint64 cents(double amount) { return std::llround(db::money(amount) * 100.0); }

// One ledger line: the month balance, then the movement line numbered in its
// book's kind for the date.
void post(const QString &account, const QString &side, double amount, const QString &book, const QString &text,
          const QDate &date)
{
    // The month balance is updated before the movement line is written.
    ledger::updateKasAkun(amount, account, side, book);
    const QString dateText = core::dateValueText(date);
    const QString number = core::createNomorDokumen(ledger::numberKindOf(book), dateText);
    ledger::insertMutasiAkun(text, amount, side, number, account, book, dateText);
}

void requireCashBox(const CashBox &box)
{
    // Refused when the box name has no number kind or its account is blank.
    if (ledger::numberKindOf(box.name).isEmpty() || box.account.trimmed().isEmpty())
        throw db::Error(QStringLiteral("Pilih Keluar dari Kas"));
}

void refuseNegative(double amount)
{
    // NaN fails the finiteness test, so it is refused like a negative.
    if (!std::isfinite(amount) || amount < 0) throw db::Error(QStringLiteral("Jumlah tidak boleh negatif"));
}

// The outgoing transfer row under a number drawn for `numberDate`; the
// counter's year is that date's, as the number carries it.
void insertTransferOut(const BankTransfer &t, const QString &vendorCode, const QDate &numberDate,
                       const QDate &transferDate)
{
    const QString kind = QStringLiteral("transferout");
    // The counter comes from the number itself; the tahun column takes numberDate's year, while
    // transdate and tgltransfer both take transferDate.
    const QString number = core::createNomorDokumen(kind, core::dateValueText(numberDate)).trimmed();
    db::execute("insert into transferout (codeacct, custcode, nobukti, bankname, notransfer, noac, jumlah, transdate, "
                "tgltransfer, ticketnumber, tahun) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {t.account, vendorCode, number, t.bankname, t.notransfer.trimmed(), t.noac.trimmed(),
                 db::money(t.amount), db::date(transferDate), db::date(transferDate),
                 core::counterOfNumber(number, core::documentSymbol(kind)), numberDate.year()});
}

// An optional date (an invalid one stands for none) in range.
void requireOptionalDate(const QString &name, const QDate &date)
{
    // An unset date passes here; each save refuses a missing main date itself before calling the
    // checks.
    if (date.isValid()) core::requireDocumentDate(name, date);
}

void requireTransferRanges(const BankTransfer &t)
{
    requireOptionalDate(QStringLiteral("Tanggal Transfer"), t.date);
    core::requireAmount(QStringLiteral("Jumlah Transfer"), t.amount);
}

}  // namespace

void checkPurchaseRanges(const Purchase &p)
{
    requireOptionalDate(QStringLiteral("Tanggal Pembelian"), p.date);
    requireOptionalDate(QStringLiteral("Tanggal Faktur Supplier"), p.vendorDate);
    double subtotal = 0;
    // Every line is checked on its own and on its total: qty 3 at 1000 checks 3, 1000 and 3000,
    // and the running sum is checked once after the loop.
    for (const QSqlRecord &line : db::rows("select qty, cost from " + poLinesTable() + " order by id")) {
        const double qty = line.value("qty").toDouble(), cost = line.value("cost").toDouble();
        core::requireQuantity(QStringLiteral("Kolom QTY"), qty);
        core::requireAmount(QStringLiteral("Kolom Harga Satuan (Rp)"), cost);
        core::requireAmount(QStringLiteral("Kolom Total Harga (Rp)"), qty * cost);
        subtotal += qty * cost;
    }
    core::requireAmount(QStringLiteral("Sub Total"), subtotal);
    core::requireAmount(QStringLiteral("Discount"), p.discount);
    core::requireAmount(QStringLiteral("Ongkos Kirim"), p.shipping);
    // With hutang ticked the cash and transfer amounts count 0 in savePurchase, so they are not
    // checked either.
    if (p.cash && !p.hutang) core::requireAmount(QStringLiteral("Jumlah Kas"), p.cashAmount);
    if (p.transfer && !p.hutang) requireTransferRanges(p.bank);
}

void checkPayablePaymentRanges(const PayablePayment &p)
{
    requireOptionalDate(QStringLiteral("Tanggal Pembayaran"), p.date);
    if (p.cash) core::requireAmount(QStringLiteral("Jumlah Kas"), p.cashAmount);
    if (p.transfer) requireTransferRanges(p.bank);
    if (p.deposit) core::requireAmount(QStringLiteral("Jumlah DP"), p.depositAmount);
}

void checkVendorDepositRanges(const VendorDeposit &d)
{
    requireOptionalDate(QStringLiteral("Tanggal"), d.date);
    core::requireAmount(QStringLiteral("Jumlah Uang Muka"), d.amount);
    if (d.cash) core::requireAmount(QStringLiteral("Jumlah Cash"), d.cashAmount);
    if (d.transfer) requireTransferRanges(d.bank);
}

void checkVendorDepositAmount(double amount)
{
    // Rounded to the cent before the check, so it judges the figure that will be stored.
    core::requirePositiveAmount(QStringLiteral("Jumlah Uang Muka"), db::money(amount));
}

double grandTotalOf(double subtotal, double discount, double shipping)
{
    // Each term is rounded first and then the result: 150000 - 15000 + 10000 gives 145000.
    return db::money(db::money(subtotal) - db::money(discount) + db::money(shipping));
}

SavedPurchase savePurchase(const Purchase &p)
{
    if (!p.date.isValid()) throw db::Error(QStringLiteral("Pilih Tanggal Pembelian"));
    checkPurchaseRanges(p);
    // With hutang ticked both methods count 0 and the whole grand total becomes payable.
    const bool cash = p.cash && !p.hutang;
    const bool transfer = p.transfer && !p.hutang;
    if (cash) requireCashBox(p.cashBox);
    const double cashAmount = cash ? db::money(p.cashAmount) : 0.0;
    const double transferAmount = transfer ? db::money(p.bank.amount) : 0.0;
    // Discount and shipping are refused when negative as well, not only the payments.
    for (double a : {cashAmount, transferAmount, p.discount, p.shipping}) refuseNegative(a);

    const QString dateText = core::dateValueText(p.date);
    db::Transaction tx;
    // Checked inside the transaction, so a right withdrawn meanwhile refuses the save before
    // anything is written.
    core::requireOwnRight("managepembelian");
    SavedPurchase saved;
    const QString kind = QStringLiteral("po");
    saved.number = core::createNomorDokumen(kind, dateText);
    const int ticket = core::counterOfNumber(saved.number, core::documentSymbol(kind));

    double subtotal = 0;
    const auto lines = db::rows("select itemid, itemname, qty, cost, unit from " + poLinesTable() + " order by id");
    // An empty cart is refused inside the transaction.
    if (lines.isEmpty()) throw db::Error(QStringLiteral("Tidak ada barang yang dibeli"));
    for (const QSqlRecord &line : lines) {
        const qint64 itemId = line.value("itemid").toLongLong();
        const double qty = line.value("qty").toDouble();
        const double cost = db::money(line.value("cost").toDouble());
        const QString unit = line.value("unit").toString();
        const QVariant list = db::scalar("select unitconversion from inventory where id = ?", {itemId});
        // An invalid value means no inventory row, so the item is named from the line's own
        // itemname.
        if (!list.isValid()) throw db::Error(stock::kItemGone.arg(line.value("itemname").toString()));
        // Stock moves in base units, converted by the item's unitconversion list for the line's
        // unit.
        const double base = items::baseQuantity(list.toString(), qty, unit);
        // Each line is rounded to the cent before it is added, so the subtotal is the sum of
        // rounded lines.
        subtotal += db::money(qty * cost);
        // received is set to qty, so the whole order counts as received when it is saved.
        db::execute("insert into poitems (transdate, ponumber, itemid, qty, received, unit, cost) "
                    "values (?, ?, ?, ?, ?, ?, ?)",
                    {db::date(p.date), saved.number, itemId, qty, qty, unit, cost});
        // The month row first, so a month it opens starts from the stock before.
        items::updateSaldoItem(base, itemId, QStringLiteral("d"));
        db::execute("update inventory set qty = qty + ? where id = ?", {base, itemId});
        // The group and search rows are updated after inventory.qty, so they see the new stock.
        items::moveGroupQty(itemId, base, true);
        items::updateFindFormItem(itemId);
    }
    // The totals come from the lines as stored, never from the window's labels.
    saved.subtotal = db::money(subtotal);
    saved.grandTotal = grandTotalOf(saved.subtotal, p.discount, p.shipping);
    // A window's figure that is not the store's own never reaches the books.
    const struct { const char *name; const std::optional<double> &shown; double own; } figures[] = {
        {"Sub Total", p.shownSubtotal, saved.subtotal}, {"Grand Total", p.shownGrandTotal, saved.grandTotal}};
    // An absent window figure is not compared; a present one must match in cents, so 145000.004
    // shown against 145000 passes.
    for (const auto &f : figures)
        if (f.shown && cents(*f.shown) != cents(f.own))
            throw db::Error(QStringLiteral("%1 di layar (%2) tidak sama dengan jumlah dari daftar barang (%3)\r"
                                           "Pembelian tidak disimpan")
                                .arg(QLatin1String(f.name), core::formatRupiah(db::money(*f.shown)),
                                     core::formatRupiah(f.own)));
    saved.paid = db::money(cashAmount + transferAmount);
    // Paying more than the grand total is refused; exactly the total makes the purchase paid up.
    if (cents(saved.paid) > cents(saved.grandTotal)) throw db::Error(kOverpaid);
    const bool paidUp = cents(saved.paid) >= cents(saved.grandTotal);

    // Both total and payment store the amount paid now; a missing vendor date is stored as
    // db::emptyDate().
    saved.id = db::insert(
        "insert into po (transdate, ponumber, nomemo, transdatevendor, ponumbervendor, vendorid, subtotalpurchase, "
        "discount, shippingcost, totalpurchase, total, ticketnumber, tahun, notes, outletid, payment, Orderer, "
        "paymentstatus) values (?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {db::date(p.date), saved.number, db::date(p.vendorDate.isValid() ? p.vendorDate : db::emptyDate()),
         p.vendorInvoice, p.vendorId, saved.subtotal, db::money(p.discount), db::money(p.shipping), saved.grandTotal,
         saved.paid, ticket, p.date.year(), p.notes, p.outletId, saved.paid, p.orderer, db::yesNo(paidUp)});

    if (cash)
        post(p.cashBox.account, QStringLiteral("k"), cashAmount, p.cashBox.name,
             QStringLiteral("PEMBAYARAN DIDEPAN: ") + p.vendorCode + QStringLiteral(" -  NO PO: ") + saved.number +
                 QStringLiteral(" "),
             p.date);
    QString paymentNumber;
    if (transfer) {
        // A transfer without its own date uses the purchase date, and its number's year is always
        // the purchase date's.
        insertTransferOut(p.bank, p.vendorCode, p.date, p.bank.date.isValid() ? p.bank.date : p.date);
        const QString bankNumber = core::createNomorDokumen(QStringLiteral("mutasibank"), dateText);
        // The payment number drawn here is used again for the payment row below, so the bank line
        // and that row share it.
        paymentNumber = core::createNomorDokumen(QStringLiteral("payment"), dateText);
        // The bank line is posted directly instead of through post, because its number is drawn in
        // the mutasibank kind.
        ledger::updateKasAkun(transferAmount, p.bank.account, QStringLiteral("k"), kBank);
        ledger::insertMutasiAkun(QStringLiteral("PEMBAYARAN : ") + p.vendorCode + QStringLiteral(" - NO INVOICE: ") +
                                     saved.number + QStringLiteral(" - NO PEMBAYARAN: ") + paymentNumber,
                                 transferAmount, QStringLiteral("k"), bankNumber, p.bank.account, kBank, dateText);
    }
    // Grand 145000 with cash 50000 and transfer 20000 leaves 75000 payable; inventory is debited
    // the full 145000, matching the credits 50000 + 20000 + 75000.
    const double payable = p.hutang ? saved.grandTotal : db::money(saved.grandTotal - transferAmount - cashAmount);
    const QString text = (QStringLiteral("PEMBELIAN : ") + p.vendorCode + QStringLiteral(" - NO PO: ") + saved.number)
                             .trimmed();
    post(ledger::getAcctProperty(QStringLiteral("Hutang Dagang")), QStringLiteral("k"), payable, kAkun, text, p.date);
    post(ledger::getAcctProperty(QStringLiteral("Persediaan Barang")), QStringLiteral("d"), saved.grandTotal, kAkun,
         text, p.date);

    // A payment row is written only when something was paid; without a transfer its number is
    // drawn here.
    if (saved.paid > 0) {
        if (paymentNumber.isEmpty()) paymentNumber = core::createNomorDokumen(QStringLiteral("payment"), dateText);
        db::execute("insert into payment (transdate, nobukti, ponumber, total, paymentnotes, ticketnumber, tahun, cash, "
                    "transfer, dp) values (?, ?, ?, ?, '', ?, ?, ?, ?, 0)",
                    {db::date(p.date), paymentNumber, saved.number, saved.paid,
                     core::counterOfNumber(paymentNumber, core::documentSymbol(QStringLiteral("payment"))),
                     p.date.year(), cashAmount, transferAmount});
    }
    tx.commit();
    return saved;
}

QString savePayablePayment(const PayablePayment &p)
{
    if (!p.date.isValid()) throw db::Error(QStringLiteral("Pilih Tanggal Pembayaran"));
    checkPayablePaymentRanges(p);
    if (p.cash) requireCashBox(p.cashBox);
    const double c = p.cash ? db::money(p.cashAmount) : 0.0;
    const double x = p.transfer ? db::money(p.bank.amount) : 0.0;
    const double d = p.deposit ? db::money(p.depositAmount) : 0.0;
    for (double a : {c, x, d}) refuseNegative(a);
    // For example cash 100000, transfer 50000 and deposit 25000 give 175000.
    const double s = db::money(c + x + d);
    const QString dateText = core::dateValueText(p.date);

    db::Transaction tx;
    // The purchase list pays debts under either menu, purchases or payables.
    core::requireOwnRight({"managehutang", "managepembelian"});
    // The debt and the deposit as they are now, not as the window showed them.
    const auto po = db::rows("select totalpurchase, total from po where ponumber = ?", {p.poNumber});
    if (po.isEmpty()) throw db::Error(kPoGone);
    // The remaining debt is the purchase total minus what was paid on it so far.
    const double remaining = po.first().value("totalpurchase").toDouble() - po.first().value("total").toDouble();
    if (d > 0) {
        const QVariant balance = db::scalar("select vendorcredit from vendor where id = ?", {p.vendorId});
        // A missing vendor row is refused like a short deposit balance.
        if (!balance.isValid() || cents(d) > cents(balance.toDouble())) throw db::Error(kDepositShort);
    }
    // Paying more than the remaining debt is refused; exactly the remainder closes the purchase.
    if (cents(s) > cents(remaining)) throw db::Error(kOverpaid);

    // paymentstatus is assigned before total in the statement, so it compares the old total plus s
    // with the purchase total, in cents; a partial payment leaves the status as it was.
    db::execute("update po set paymentstatus = case when round((total + ?) * 100) >= round(totalpurchase * 100) "
                "then -1 else paymentstatus end, total = round(total + ?, 2) where ponumber = ?",
                {s, s, p.poNumber});
    const QString kind = QStringLiteral("payment");
    const QString number = core::createNomorDokumen(kind, dateText);
    const int ticket = core::counterOfNumber(number, core::documentSymbol(kind));
    const QString payables = ledger::getAcctProperty(QStringLiteral("Hutang Dagang"));

    // Each method credits its source account and debits trade payables by the same amount.
    if (p.cash) {
        const QString tc = QStringLiteral("PEMBAYARAN PEMBELIAN: ") + p.vendorCode + QStringLiteral(" - ") +
                           p.vendorName + QStringLiteral(" - NO PO: ") + p.poNumber +
                           QStringLiteral(" No PEMBAYARAN : ") + number;
        post(p.cashBox.account, QStringLiteral("k"), c, p.cashBox.name, tc, p.date);
        post(payables, QStringLiteral("d"), c, kAkun, tc.trimmed(), p.date);
    }
    if (p.transfer) {
        insertTransferOut(p.bank, p.vendorCode, p.date, p.bank.date.isValid() ? p.bank.date : p.date);
        const QString tb = QStringLiteral("PEMBAYARAN : ") + p.vendorName + QStringLiteral(" - NO INVOICE: ") +
                           p.poNumber + QStringLiteral(" - NO PEMBAYARAN: ") + number;
        post(p.bank.account, QStringLiteral("k"), x, kBank, tb, p.date);
        post(payables, QStringLiteral("d"), x, kAkun, tb.trimmed(), p.date);
    }
    if (p.deposit && d > 0) {
        // Drawn only while the balance covers it, whatever another workstation did.
        if (db::execute("update vendor set vendorcredit = round(vendorcredit - ?, 2) "
                        "where id = ? and round(vendorcredit * 100) >= ?",
                        {d, p.vendorId, cents(d)}) == 0)
            throw db::Error(kDepositShort);
        // The deposit account is credited and payables debited by the deposit drawn.
        const QString deposits = ledger::getAcctProperty(QStringLiteral("Piutang Uang Muka")).trimmed();
        post(deposits, QStringLiteral("k"), d, kAkun,
             QStringLiteral("PEMBAYARAN DARI DP: ") + p.vendorName + QStringLiteral(" - NO INVOICE: ") + p.poNumber +
                 QStringLiteral(" - NO PEMBAYARAN: ") + number,
             p.date);
        post(payables, QStringLiteral("d"), d, kAkun,
             (QStringLiteral("PEMBAYARAN : ") + p.vendorName + QStringLiteral(" - NO PO: ") + p.poNumber +
              QStringLiteral(" - NO PEMBAYARAN: ") + number)
                 .trimmed(),
             p.date);
    }
    // The row keeps the split into cash, transfer and deposit, with their sum as its total.
    db::execute("insert into payment (transdate, nobukti, ponumber, total, paymentnotes, ticketnumber, tahun, cash, "
                "transfer, dp) values (?, ?, ?, ?, '', ?, ?, ?, ?, ?)",
                {db::date(p.date), number, p.poNumber, s, ticket, p.date.year(), c, x, d});
    tx.commit();
    return number;
}

qint64 postVendorDeposit(const VendorDeposit &d)
{
    if (!d.date.isValid()) throw db::Error(QStringLiteral("Pilih Tanggal"));
    checkVendorDepositRanges(d);
    const double amount = db::money(d.amount);
    const double c = d.cash ? db::money(d.cashAmount) : 0.0;
    const double x = d.transfer ? db::money(d.bank.amount) : 0.0;
    for (double a : {amount, c, x}) refuseNegative(a);
    const QString t = QStringLiteral("UANG MUKA / DP KE SUPPLIER ") + d.vendorName;

    db::Transaction tx;
    core::requireOwnRight("managesupplier");
    // Checked after rounding, inside the transaction with the right.
    checkVendorDepositAmount(amount);
    // The deposit receivable is debited the full amount, whatever the split into cash and
    // transfer.
    post(ledger::getAcctProperty(QStringLiteral("Piutang Uang Muka")), QStringLiteral("d"), amount, kAkun,
         t.trimmed(), d.date);
    // No updated row means the vendor is gone, and nothing of the deposit stays.
    if (db::execute("update vendor set vendorcredit = round(vendorcredit + ?, 2) where id = ?",
                    {amount, d.vendorId}) == 0)
        throw db::Error(kVendorGone);
    const qint64 id = db::insert("insert into vendorcredithistory (creditamount, creditdate, vendorid, cash, transfer, "
                                 "notescredit, status) values (?, ?, ?, ?, ?, ?, 'OPEN')",
                                 {amount, db::date(d.date), d.vendorId, c, x, d.notes});
    core::insertToLog(d.author, t + QStringLiteral(" - ") + core::numberText(amount));
    // Only "Kas Besar" and "Kas Kecil" post a cash line, to fixed accounts; any other box text
    // posts none.
    if (d.cash && c > 0) {
        const QString box = d.cashBoxText.trimmed();
        if (box == QLatin1String("Kas Besar") || box == QLatin1String("Kas Kecil"))
            post(box == QLatin1String("Kas Besar") ? QStringLiteral("100.001") : QStringLiteral("100.002"),
                 QStringLiteral("k"), c, box, t.trimmed(), d.date);
    }
    if (d.transfer) {
        // Without a transfer date, 1900-01-01 is used for the row's dates and the bank line, while
        // the number's year still follows the deposit date.
        const QDate transferDate = d.bank.date.isValid() ? d.bank.date : QDate(1900, 1, 1);
        insertTransferOut(d.bank, d.vendorCode, d.date, transferDate);
        post(d.bank.account, QStringLiteral("k"), x, kBank, t, transferDate);
    }
    if (!d.windowLogNote.isEmpty()) core::insertToLog(d.author, d.windowLogNote);
    tx.commit();
    return id;
}

qint64 saveVendor(const Vendor &v)
{
    // Every text is trimmed except the notes of a new vendor, which are kept as typed.
    const QVariantList values{v.code.trimmed(), v.name.trimmed(), v.address.trimmed(), v.city.trimmed(),
                              v.phone.trimmed(), v.hp.trimmed(),  v.id != 0 ? v.notes.trimmed() : v.notes,
                              db::yesNo(v.active), db::yesNo(v.consignment)};
    db::Transaction tx;
    core::requireOwnRight("managesupplier");
    // A blank code is refused only after the right check.
    if (v.code.trimmed().isEmpty()) throw db::Error(kEmptyVendorCode);
    qint64 id = v.id;
    if (id != 0) {
        QVariantList params = values;
        params << id;
        // No updated row means the vendor is gone; the transaction then ends without commit.
        if (db::execute("update vendor set vendorcode = ?, vendorname = ?, address = ?, city = ?, phone = ?, hp = ?, "
                        "notes = ?, status = ?, statustitipbarang = ? where id = ?",
                        params) == 0)
            throw db::Error(kVendorGone);
        // The log names the code as typed, not the trimmed one stored.
        core::insertToLog(v.author, QStringLiteral("Rubah Supplier, Kode = ") + v.typedCode);
    } else {
        id = db::insert("insert into vendor (vendorcode, vendorname, address, city, phone, hp, notes, status, "
                        "statustitipbarang) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        values);
        core::insertToLog(v.author, QStringLiteral("Input Supplier, Kode = ") + v.typedCode);
    }
    tx.commit();
    return id;
}

QStringList vendorReferences(qint64 vendorId)
{
    // The labels follow the order of the checks: purchases, deposits, goods received.
    QStringList refs;
    if (db::exists("select 1 from po where vendorid = ?", {vendorId})) refs << QStringLiteral("Pembelian");
    if (db::exists("select 1 from vendorcredithistory where vendorid = ?", {vendorId}))
        refs << QStringLiteral("Uang Muka / DP");
    if (db::exists("select 1 from inventoryin where vendorid = ?", {vendorId}))
        refs << QStringLiteral("Penerimaan Barang");
    return refs;
}

QString vendorInUseMessage(const QStringList &references)
{
    // For example {"Pembelian", "Penerimaan Barang"} gives "... masih dipakai di data: Pembelian,
    // Penerimaan Barang".
    return QStringLiteral("Supplier ini tidak bisa dihapus, masih dipakai di data: ") +
           references.join(QStringLiteral(", "));
}

void deleteVendor(qint64 vendorId, int supervisorId)
{
    db::Transaction tx;
    // Both the user and the supervisor must hold managesupplier; either refusal gives
    // kNoDeleteRight.
    core::requireOwnRight("managesupplier", kNoDeleteRight);
    core::requireRight(supervisorId, "managesupplier", kNoDeleteRight);
    // The references are read in the same transaction as the delete.
    const QStringList refs = vendorReferences(vendorId);
    if (!refs.isEmpty()) throw db::Error(vendorInUseMessage(refs));
    db::execute("delete from vendor where id = ?", {vendorId});
    tx.commit();
}

}  // namespace purchasing
