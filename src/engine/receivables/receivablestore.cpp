/*
 * Checks, refuses and saves the documents of receivables: a payment against a sales invoice, a
 * deposit taken from a customer, and the customer master (save, delete). Typed box texts become
 * amounts and dates through amountOf, amount and dateOf. checkPayment answers the window without
 * writing anything. savePayment and postDeposit first run their range checks and read their boxes,
 * and only then open a transaction. That transaction re-reads the stored balances, draws the
 * document numbers, writes the rows, ledger lines and log lines, and commits at its end. A Refused
 * thrown before commit leaves the transaction uncommitted.
 */
#include "receivables/receivablestore.h"

#include "core/activitylog.h"
#include "core/bounds.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/passwords.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QSqlRecord>
#include <cmath>

namespace receivables {

// Reads a typed amount. Blanks give 0, while a non-number, an infinite value or a negative value
// gives nullopt. For example, " 12.5 " gives 12.5, "" gives 0, and both "-1" and "abc" give
// nullopt.
std::optional<double> amountOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

// Compares money as whole cents rather than as doubles. The value goes through db::money, is
// scaled by 100 and is rounded to the nearest integer, so two sums that differ only by
// floating-point noise compare equal.
qint64 cents(double amount) { return qint64(std::llround(db::money(amount) * 100.0)); }

QString invalidAmountMessage(const QString &box) { return QStringLiteral("Angka tidak valid: ") + box; }

namespace {

// Throws where amountOf gives nullopt, naming the box and putting the focus on it. A blank box
// still reads as 0.
double amount(const QString &text, const char *box)
{
    const auto v = amountOf(text);
    if (!v) throw Refused({invalidAmountMessage(QLatin1String(box))}, QLatin1String(box));
    return db::money(*v);
}

// An empty or unreadable date is refused, naming the box, but no focus is set.
QDate dateOf(const QString &text, const char *box)
{
    const QDate d = core::parseDateValue(text.trimmed());
    if (!d.isValid()) throw Refused({QStringLiteral("Tanggal tidak valid: ") + QLatin1String(box)});
    return d;
}

// Posts one ledger line. Side "d" is a debit and "k" a credit; both are used below.
void post(const QString &text, const QString &account, const char *side, double value, const QString &book,
          const QDate &date)
{
    ledger::postLines(text, {{account, QLatin1String(side), value}}, book, date);
}

// Two lines, matching the header's single message that is split by "\r".
const QStringList kDepositShort{QStringLiteral("Jumlah DP yang akan dikeluarkan lebih besar dari Saldo DP"),
                                QStringLiteral("Saldo DP Kurang")};
const QString kOverpaid = QStringLiteral("Masih Ada Sisa / Kelebihan Pembayaran");

// The account and book of a cash box; empty for any other text.
struct CashBox {
    QString account, book;
};
// The name is trimmed before matching. Any other text gives an empty account, and callers then
// post no cash-box line.
CashBox cashBox(const QString &name)
{
    const QString n = name.trimmed();
    if (n == QLatin1String("Kas Besar")) return {QStringLiteral("100.001"), n};
    if (n == QLatin1String("Kas Kecil")) return {QStringLiteral("100.002"), n};
    return {};
}

// A box's amount in range; a text that is no amount is left to the other checks.
void requireBoxAmount(const QString &name, const QString &text)
{
    if (const auto a = amountOf(text)) core::requireAmount(name, *a);
}

// A typed date in range; an empty or unreadable one is left to the other checks.
void requireBoxDate(const QString &name, const QString &text)
{
    const QDate d = core::parseDateValue(text.trimmed());
    if (d.isValid()) core::requireDocumentDate(name, d);
}

}  // namespace

// Only the ticked boxes are checked, and the transfer date only when transfer is ticked. The
// payment date is checked whatever is ticked.
void checkPaymentRanges(const PaymentValues &v)
{
    requireBoxDate(QStringLiteral("Tanggal Pembayaran"), v.orderdateRec);
    if (v.checkCash) requireBoxAmount(QStringLiteral("Jumlah Cash"), v.cash);
    if (v.checkTransfer) {
        requireBoxAmount(QStringLiteral("Jumlah Transfer"), v.jmlTransfer);
        requireBoxDate(QStringLiteral("Tanggal Transfer"), v.tgltransfer);
    }
    if (v.checkDP) requireBoxAmount(QStringLiteral("Jumlah DP"), v.dp);
}

// Unlike the payment check, the cash and transfer amounts are range-checked even when their boxes
// are unticked. The deposit amount is already a number, so it goes straight to requireAmount.
void checkDepositRanges(const DepositValues &v)
{
    requireBoxDate(QStringLiteral("Tanggal"), v.startdate);
    core::requireAmount(QStringLiteral("Jumlah Uang Muka"), v.amount);
    requireBoxAmount(QStringLiteral("Jumlah Cash"), v.cash);
    requireBoxAmount(QStringLiteral("Jumlah Transfer"), v.jmlTransfer);
    if (v.checkTransfer) requireBoxDate(QStringLiteral("Tanggal Transfer"), v.tgltransfer);
}

// The amount is rounded by db::money before the positive check, so a value that rounds to 0 is
// refused.
void checkDepositAmount(double amount)
{
    core::requirePositiveAmount(QStringLiteral("Jumlah Uang Muka"), db::money(amount));
}

// Nothing is written. A Check with no lines means the payment may go ahead. The order of the tests
// decides which single message the user sees: type chosen, boxes filled, bank picks, readable
// amounts, total not zero, deposit covered, and total not above the balance.
Check checkPayment(const PaymentValues &v)
{
    Check c;
    // Each refusal fills c and returns a copy of it, so the first failing test ends the check.
    auto refuse = [&c](const QStringList &lines, const QString &focus = QString()) {
        c.lines = lines;
        c.focus = focus;
        return c;
    };
    if (!v.checkCash && !v.checkTransfer && !v.checkDP) return refuse({QStringLiteral("Pilih Jenis Pembayaran")});
    if (v.checkCash && v.cash.trimmed().isEmpty())
        return refuse({QStringLiteral("Isi Jumlah Pembayaran Cash")}, QStringLiteral("cash"));
    if (v.checkTransfer) {
        if (!v.bankChosen) return refuse({QStringLiteral("Pilih Dari ke Bank Customer")});
        if (v.jmlTransfer.trimmed().isEmpty()) return refuse({QStringLiteral("Isi Jumlah Pembayaran Transfer")});
        if (v.tgltransfer.trimmed().isEmpty()) return refuse({QStringLiteral("Pilih Tanggal Transfer")});
        if (!v.bankPicked) return refuse({QStringLiteral("Pilih Masuk ke Bank")});
    }
    // A box that holds no amount is refused by name, never read as 0.
    const struct {
        bool ticked;
        const QString &text;
        const char *box;
    } boxes[] = {{v.checkCash, v.cash, "cash"}, {v.checkTransfer, v.jmlTransfer, "jmlTransfer"}, {v.checkDP, v.dp, "dp"}};
    double total = 0;
    for (const auto &b : boxes) {
        if (!b.ticked) continue;
        const auto a = amountOf(b.text);
        if (!a) return refuse({invalidAmountMessage(QLatin1String(b.box))}, QLatin1String(b.box));
        total += *a;
    }
    // Cash, transfer and DP that all read as 0 (for example, three ticked boxes left blank) are
    // refused here.
    if (cents(total) == 0) return refuse({QStringLiteral("Jumlah Pembayaran tidak boleh 0")});
    const double deposit = v.checkDP ? amountOf(v.dp).value_or(0) : 0.0;
    // For example, a DP of 200 against a saldodp of 150 compares 20000 cents with 15000 cents and
    // is refused with kDepositShort.
    if (v.checkDP && cents(deposit) > cents(core::moneyValue(v.saldodp))) return refuse(kDepositShort);
    // Whichever part holds it, an excess would credit the receivable beyond the invoice.
    if (cents(total) > cents(amountOf(v.sisahidden).value_or(0))) return refuse({kOverpaid});
    return c;
}

// All reading and range checks happen before the transaction opens. The amount of an unticked part
// is 0, so total is the sum of the ticked parts only.
QString savePayment(const PaymentValues &v, const QString &writer)
{
    checkPaymentRanges(v);
    const QDate date = dateOf(v.orderdateRec, "orderdateRec");
    const double cash = v.checkCash ? amount(v.cash, "cash") : 0.0;
    const double transfer = v.checkTransfer ? amount(v.jmlTransfer, "jmlTransfer") : 0.0;
    const double deposit = v.checkDP ? amount(v.dp, "dp") : 0.0;
    const double total = db::money(cash + transfer + deposit);
    const QDate transferDate = v.checkTransfer ? dateOf(v.tgltransfer, "tgltransfer") : QDate();

    db::Transaction tx;
    // The right is checked inside the transaction, before anything is written.
    core::requireOwnRight("managepiutang");
    // The invoice and the balance as they stand now, not as the window read them.
    const auto inv = db::rows("select totalsales, total, outletid, jenissales from salesinfo where nofaktur = ?",
                              {v.nofaktur.trimmed()});
    // The open balance is totalsales minus what has been paid so far. An invoice number with no
    // row gives 0, so any payment above 0 is refused.
    const double open = inv.isEmpty() ? 0.0
                                      : inv.first().value("totalsales").toDouble() - inv.first().value("total").toDouble();
    if (cents(total) > cents(open)) throw Refused({kOverpaid});
    if (cents(deposit) > 0) {
        // Drawn only while the balance covers it, so a second workstation can't spend it again.
        const int drawn = db::execute("update customers set credit = round(credit - ?, 2) where id = ? and credit >= ?",
                                      {deposit, v.custid, deposit - 0.005});
        if (drawn == 0) throw Refused(kDepositShort);
    }
    // Adds to the stored paid total rather than writing a value the window read.
    db::execute("update salesinfo set total = round(total + ?, 2) where nofaktur = ?", {total, v.nofaktur.trimmed()});
    // Marks the invoice paid only once the stored total reaches totalsales to within half a cent.
    // A partial payment leaves statuspaid as it was.
    db::execute("update salesinfo set statuspaid = ? where nofaktur = ? and total >= totalsales - 0.005",
                {db::yesNo(true), v.nofaktur.trimmed()});
    // The outlet and sales type are copied from the invoice row that was re-read. A missing row
    // gives 0 and an empty type.
    const qint64 outletId = inv.isEmpty() ? 0 : inv.first().value("outletid").toLongLong();
    const QString salesType = inv.isEmpty() ? QString() : inv.first().value("jenissales").toString();

    // The receipt number is drawn inside the transaction, from the payment date. It appears in
    // every ledger text and in the receivepayment row.
    const QString receipt = core::createNomorDokumen(QStringLiteral("receivepayment"), core::dateValueText(date));
    const QString receivable = ledger::getAcctProperty(QStringLiteral("Piutang Usaha"));
    const QString akun = QStringLiteral("Akun");
    const QString tail = " - NO INVOICE: " + v.nofaktur + " - NO PEMBAYARAN: " + receipt;
    // The cash-box debit is posted only for a known box. The credit to the receivable account
    // always carries the cash amount.
    if (v.checkCash) {
        const CashBox box = cashBox(v.comboKas);
        if (!box.account.isEmpty())
            post("PEMBAYARAN PENJUALAN INVENTORY: " + v.custcode + " - " + v.custname + " - NO FAKTUR: " + v.nofaktur +
                     " No PEMBAYARAN : " + receipt,
                 box.account, "d", cash, box.book, date);
        post(("PEMBAYARAN : " + v.custcode + " - " + v.custname + " - NO FAKTUR: " + v.nofaktur +
              " No PEMBAYARAN : " + receipt)
                 .trimmed(),
             receivable, "k", cash, akun, date);
    }
    if (v.checkTransfer) {
        const QString kind = QStringLiteral("Transferin");
        // The transfer gets its own number from its own sequence. Its counter and the year of the
        // transfer date go into the transferin row.
        const QString number = core::createNomorDokumen(kind, core::dateValueText(date)).trimmed();
        db::execute("insert into transferin (codeacct, custcode, nobukti, bankname, notransfer, noac, jumlah, transdate, "
                    "tgltransfer, ticketnumber, tahun) values (?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?)",
                    {v.bankAccount, v.custcode, number, v.bankname, v.noAC.trimmed(), transfer,
                     db::date(transferDate), db::date(transferDate),
                     core::counterOfNumber(number, core::documentSymbol(kind)), transferDate.year()});
        // The bank debit and the receivable credit are dated on the payment date, while transferin
        // holds the transfer date in both of its date columns.
        post("PEMBAYARAN : " + v.custname + tail, v.bankAccount, "d", transfer, QStringLiteral("Bank"), date);
        post(("PEMBAYARAN : " + v.custname + tail).trimmed(), receivable, "k", transfer, akun, date);
    }
    // A deposit part moves the amount from the advance-payment liability to the receivable. A
    // deposit that rounds to 0 cents posts nothing.
    if (v.checkDP && cents(deposit) > 0) {
        post("PEMBAYARAN DARI DP: " + v.custname + tail, ledger::getAcctProperty(QStringLiteral("Hutang Uang Muka")),
             "d", deposit, akun, date);
        post(("PEMBAYARAN : " + v.custname + tail).trimmed(), receivable, "k", deposit, akun, date);
    }
    // The receivepayment row stores total both as the total and as the payment, with kembali 0,
    // together with the split into cash, transfer and dp.
    db::execute("insert into receivepayment (transdate, nobukti, nofaktur, total, paymentnotes, ticketnumber, tahun, "
                "payment, kembali, notespayment, cash, transfer, dp, outletid, jenissales, employee2) "
                "values (?, ?, ?, ?, '', ?, ?, ?, 0, '', ?, ?, ?, ?, ?, ?)",
                {db::date(date), receipt, v.nofaktur, total,
                 core::counterOfNumber(receipt, core::documentSymbol(QStringLiteral("receivepayment"))), date.year(),
                 total, cash, transfer, deposit, outletId, salesType, writer});
    tx.commit();
    return receipt;
}

// The cash and transfer boxes are read whether or not they are ticked, so an unreadable one is
// refused even when unticked. The transfer date is read only when transfer is ticked.
qint64 postDeposit(const DepositValues &v, const QString &writer)
{
    checkDepositRanges(v);
    const QDate date = dateOf(v.startdate, "startdate");
    const double amountValue = db::money(v.amount);
    const double cash = amount(v.cash, "cash");
    const double transfer = amount(v.jmlTransfer, "jmlTransfer");
    const QDate transferDate = v.checkTransfer ? dateOf(v.tgltransfer, "tgltransfer") : QDate();

    db::Transaction tx;
    core::requireOwnRight("managecustomer");
    // The zero-amount refusal runs inside the transaction, after the right check.
    checkDepositAmount(amountValue);
    const QString text = "UANG MUKA / DP DARI PELANGGAN: " + v.custname;
    // The full deposit amount is credited to the advance-payment liability, whatever split between
    // cash and transfer is typed.
    post(text.trimmed(), ledger::getAcctProperty(QStringLiteral("Hutang Uang Muka")), "k", amountValue,
         QStringLiteral("Akun"), date);
    // Added to the stored balance, never written over it.
    if (db::execute("update customers set credit = round(credit + ?, 2) where id = ?", {amountValue, v.customerId}) == 0)
        throw Refused({QStringLiteral("Data Customer tidak ditemukan")});
    // The new credithistory row starts as OPEN, and its id is what postDeposit returns.
    const qint64 id = db::insert("insert into credithistory (creditamount, creditdate, customerid, cash, transfer, "
                                 "notescredit, status) values (?, ?, ?, ?, ?, ?, 'OPEN')",
                                 {amountValue, db::date(date), v.customerId, cash, transfer, v.notes});
    core::insertToLog(writer, text + " - " + core::plainAmount(amountValue));
    // The cash line needs the box ticked, a positive amount in cents and a known cash box. Missing
    // any of these posts no line.
    if (v.checkCash && cents(cash) > 0) {
        const CashBox box = cashBox(v.combo1);
        if (!box.account.isEmpty()) post(text.trimmed(), box.account, "d", cash, box.book, date);
    }
    if (v.checkTransfer) {
        const QString kind = QStringLiteral("transferin");
        const QString number = core::createNomorDokumen(kind, core::dateValueText(date)).trimmed();
        db::execute("insert into transferin (codeacct, custcode, nobukti, bankname, notransfer, noac, jumlah, transdate, "
                    "tgltransfer, ticketnumber, tahun) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {v.bankAccount, v.custcode, number, v.bankname, v.noTransfer.trimmed(), v.noAC.trimmed(), transfer,
                     db::date(transferDate), db::date(transferDate),
                     core::counterOfNumber(number, core::documentSymbol(kind)), transferDate.year()});
        // Unlike savePayment, the bank debit of a deposit is dated on the transfer date.
        post(text, v.bankAccount, "d", transfer, QStringLiteral("Bank"), transferDate);
    }
    // A second log line carries the total as the window displayed it, after the first log line
    // that has the rounded amount.
    core::insertToLog(writer, "Input Data Uang Muka dari Pelanggan, Nama : " + v.custname + " - " + v.displaytotalp);
    tx.commit();
    return id;
}

// Codes are unique only within an outlet. The code is trimmed, so a code with spaces around it
// matches the stored one.
bool customerCodeTaken(const QString &code, qint64 outletId)
{
    return db::exists("select id from customers where custcode = ? and outletid = ?", {code.trimmed(), outletId});
}

QStringList duplicateCodeMessage(const QString &typedCode)
{
    return {"Kode : " + typedCode + " Sudah Ada!", QStringLiteral("Silahkan Isi Kode Yang Lain")};
}

qint64 saveCustomer(const CustomerValues &v, const QString &writer, const QDate &today)
{
    // Either right is enough, and the empty-code refusal happens before any write.
    db::Transaction tx;
    // The point of sale adds customers too.
    core::requireOwnRight({"managecustomer", "managetransaksi"});
    if (v.custcode.trimmed().isEmpty()) throw Refused({kEmptyCode}, QStringLiteral("custcode"));
    // These five trimmed values fill the first five placeholders of both the update and the
    // insert, so their order must match both column lists.
    const QVariantList common{v.custcode.trimmed(), v.custname.trimmed(), v.address.trimmed(), v.city.trimmed(),
                              v.phone.trimmed()};
    qint64 id = v.saveid;
    QString prefix;
    if (v.saveid != 0) {
        // An edit also resets the franchise, package and deposit columns and marks the customer as
        // a member. An id that no longer exists changes 0 rows and is refused.
        const int changed = db::execute(
            "update customers set custcode = ?, custname = ?, address = ?, city = ?, phone = ?, notes = ?, status = ?, "
            "flagfranchise = 0, paketid = 0, deposit = 0, depositunit = '', discount = ?, outletid = ?, "
            "statusmember = ?, hp = ? where id = ?",
            common + QVariantList{v.notes.trimmed(), db::yesNo(v.active), db::money(v.discount), v.outletId,
                                  db::yesNo(true), v.hp.trimmed(), v.saveid});
        if (changed == 0) throw Refused({QStringLiteral("Data Customer ini sudah tidak ada")});
        prefix = QStringLiteral("Rubah Data Customer, Nama : ");
    } else {
        // Checked again here: another workstation may have taken the code since the window asked.
        if (customerCodeTaken(v.custcode, v.outletId))
            throw Refused(duplicateCodeMessage(v.custcode), QStringLiteral("custcode"));
        // A new customer starts with a credit of 0 and today as its first date.
        id = db::insert("insert into customers (custcode, custname, address, city, phone, hp, notes, status, "
                        "flagfranchise, paketid, deposit, depositunit, discount, outletid, statusmember, firstdate, "
                        "credit) values (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, '', ?, ?, ?, ?, 0)",
                        common + QVariantList{v.hp.trimmed(), v.notes, db::yesNo(v.active), db::money(v.discount),
                                              v.outletId, db::yesNo(true), db::date(today)});
        prefix = QStringLiteral("Input Data Customer, Nama : ");
    }
    // The log line names the code, not the customer's name, despite its prefix.
    core::insertToLog(writer, prefix + v.custcode);
    tx.commit();
    return id;
}

// The references are listed in a fixed order (Invoice, DP, Pengeluaran Barang), and that order is
// how referencesMessage joins them.
QStringList customerReferences(qint64 id)
{
    QStringList refs;
    if (db::exists("select id from salesinfo where customerid = ?", {id})) refs << QStringLiteral("Invoice");
    if (db::exists("select id from credithistory where customerid = ?", {id})) refs << QStringLiteral("Uang Muka / DP");
    if (db::exists("select id from inventoryout where customerid = ?", {id}))
        refs << QStringLiteral("Pengeluaran Barang");
    return refs;
}

QString referencesMessage(const QStringList &refs)
{
    return "Data Customer ini tidak bisa dihapus, masih dipakai di : " + refs.join(QStringLiteral(", "));
}

// Both the user and the supervisor who unlocked deleting must hold managecustomer. The references
// are checked again inside the transaction, just before the delete.
void deleteCustomer(qint64 id, int supervisorId)
{
    db::Transaction tx;
    core::requireOwnRight("managecustomer", kNoDeleteRight);
    core::requireRight(supervisorId, "managecustomer", kNoDeleteRight);
    const QStringList refs = customerReferences(id);
    if (!refs.isEmpty()) throw Refused({referencesMessage(refs)});
    db::execute("delete from customers where id = ?", {id});
    tx.commit();
}

}  // namespace receivables
