#pragma once
// Receivables, customers and deposits: the payment of an unpaid invoice, the
// customer deposit posting, the customer save and delete.
//
// A window checks and asks, then calls one of the stores below. Each store is
// one db::Transaction with every number drawn inside it: what it writes lands
// together or not at all. A store throws Refused when a value it re-reads
// inside the transaction no longer allows the save (the window shows its
// lines and keeps its entries), db::Error on a database failure. Amounts are
// rounded to cents at every write and compared in cents.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace receivables {

// A save refused by a value read inside its transaction; nothing is written.
class Refused : public std::runtime_error {
public:
    explicit Refused(const QStringList &lines, const QString &focus = QString())
        : std::runtime_error(lines.join('\n').toStdString()), m_lines(lines), m_focus(focus) {}
    const QStringList &lines() const { return m_lines; }
    const QString &focus() const { return m_focus; }

private:
    QStringList m_lines;
    QString m_focus;
};

// The amount of an amount box: 0 for an empty or blank text; nothing for a
// text that is no number ("1.2.3", ".") or a negative one.
std::optional<double> amountOf(const QString &text);
// Whole cents of an amount, for comparisons.
qint64 cents(double amount);
// The message of a box whose text is no amount.
QString invalidAmountMessage(const QString &box);

// What receiveable2 holds when "Rekam Pembayaran" is clicked.
struct PaymentValues {
    bool checkCash = false, checkTransfer = false, checkDP = false;
    QString cash, jmlTransfer, dp;  // the amount boxes as typed
    QString totPayment;             // hidden payment total
    QString comboKas;               // "Kas Besar" or "Kas Kecil"
    QString kasAccount;             // its account number (ListKasCode)
    bool bankChosen = false;        // listbank has a selection
    bool bankPicked = false;        // combobank shows one of its entries
    QString bankAccount;            // listbank text
    QString bankname, noAC, tgltransfer;  // tgltransfer m/d/yyyy
    QString orderdateRec;           // payment date m/d/yyyy
    QString nofaktur, custcode, custname;
    qint64 custid = 0;
    QString sisahidden;             // the open amount as shown
    QString saldodp;                // the deposit balance as shown (money text)
};

// The checks of the payment in their order; empty when it may be asked.
struct Check {
    QStringList lines;
    QString focus;
    bool passed() const { return lines.isEmpty(); }
};
Check checkPayment(const PaymentValues &v);
// Refuses (db::Error naming the box and its rule) a date or an amount out of
// range (core/bounds.h); savePayment runs it first, the window before its
// other checks.
void checkPaymentRanges(const PaymentValues &v);

// Records the payment: the invoice's paid amount and flag, the ledger lines
// of each kind, the transfer, the deposit drawn (conditionally, so two
// workstations can't spend it twice) and the receipt. The open amount and
// the deposit balance are read again inside the transaction. Returns the
// receipt number.
QString savePayment(const PaymentValues &v, const QString &writer);

// What prepaidpayment hands to its posting.
struct DepositValues {
    qint64 customerId = 0;
    QString custcode, custname;  // custid box (the code) and fnamelabel
    double amount = 0;
    QString startdate;           // deposit date m/d/yyyy
    QString cash, jmlTransfer, notes;
    bool checkCash = false, checkTransfer = false;
    QString combo1;              // the cash box chosen
    QString bankAccount;         // listbank text
    QString bankname, noTransfer, noAC, tgltransfer;
    QString displaytotalp;       // for the window's log line
};
// Posts a deposit: liability line, balance, history row, the posting's log
// line, cash and bank lines, the transfer, and the window's log line. A
// deposit of no money is refused (checkDepositAmount). Returns the new
// credithistory id.
qint64 postDeposit(const DepositValues &v, const QString &writer);
// The same for a deposit; postDeposit runs it first.
void checkDepositRanges(const DepositValues &v);
// Refuses (db::Error) a deposit of no money: 0 once rounded to the cent.
// postDeposit runs it inside its transaction, the window before its question.
void checkDepositAmount(double amount);

// What addeditcust saves.
struct CustomerValues {
    qint64 saveid = 0;
    QString custcode, custname, address, city, phone, hp, notes;  // as typed
    bool active = true;
    double discount = 0;
    qint64 outletId = 0;
};
inline const QString kEmptyCode = QStringLiteral("Kode Customer tidak boleh kosong");
// Whether another customer of the outlet has the code (trimmed, letter case ignored).
bool customerCodeTaken(const QString &code, qint64 outletId);
// The refusal of a new customer's code that the outlet already has.
QStringList duplicateCodeMessage(const QString &typedCode);
// Inserts (saveid 0) or updates the customer with its log line. A code of
// blanks is refused (kEmptyCode); a new code is checked again inside the
// transaction; an edit of a customer deleted meanwhile is refused. Returns
// the customer's id.
qint64 saveCustomer(const CustomerValues &v, const QString &writer, const QDate &today);

// The documents that still refer to a customer ("Invoice", "Uang Muka / DP",
// "Pengeluaran Barang"); empty when none.
QStringList customerReferences(qint64 id);
// The refusal naming them.
QString referencesMessage(const QStringList &refs);
// Deletes a customer that no document refers to (checked again inside the
// transaction).
// The supervisor who unlocked deleting must still hold the customer right.
void deleteCustomer(qint64 id, int supervisorId);
inline const QString kNoDeleteRight = QStringLiteral("Anda Tidak Mempunyai Akses ini");

}  // namespace receivables
