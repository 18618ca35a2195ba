#pragma once
// Saving the documents of purchasing and payables: a purchase received at
// once, the payment of a purchase's payable, a deposit paid to a supplier,
// and the supplier master (save, delete). Each save is one transaction: its
// rows, numbers (drawn inside), stock, ledger lines, transfer and log lines
// land together or not at all. A refusal or a database failure throws
// db::Error with the message to show and leaves nothing written.
#include <QDate>
#include <QString>
#include <optional>

namespace purchasing {

inline const QString kOverpaid = QStringLiteral("Masih Ada Sisa / Kelebihan Pembayaran");
inline const QString kDepositShort =
    QStringLiteral("Jumlah DP yang akan dikeluarkan lebih besar dari Saldo DP\rSaldo DP Kurang");

// A cash box of the payment frames: "Kas Besar" (100.001) or "Kas Kecil" (100.002).
struct CashBox {
    QString name;     // the ledger book
    QString account;  // its account number
};

struct BankTransfer {
    QString account;   // the business's bank account that pays
    QDate date;        // transfer date
    QString bankname;  // the supplier's bank, as typed
    QString notransfer;
    QString noac;
    double amount = 0;
};

struct Purchase {
    QDate date;  // purchase (receipt) date
    QDate vendorDate;
    QString vendorInvoice, orderer, notes;
    qint64 vendorId = 0;
    QString vendorCode;
    qint64 outletId = 0;
    double discount = 0, shipping = 0;
    bool hutang = false;  // on credit: nothing paid at once
    bool cash = false;
    CashBox cashBox;
    double cashAmount = 0;
    bool transfer = false;
    BankTransfer bank;
    // The sub total and grand total the window showed when the user
    // confirmed; the store refuses the purchase when its own differ.
    std::optional<double> shownSubtotal, shownGrandTotal;
};

struct SavedPurchase {
    qint64 id = 0;
    QString number;
    double subtotal = 0, grandTotal = 0, paid = 0;
};

// Grand total of lines: subtotal - discount + shipping cost, in cents.
double grandTotalOf(double subtotal, double discount, double shipping);

// The lines of the workstation's dummypoitems become a purchase under one
// number drawn for its date. Every line raises stock by its base quantity
// (the unit's factor in the item's conversion list); the subtotal is summed
// from the lines as stored, each line's total in cents as the window shows
// it, the grand total is subtotal - discount + shipping. A shown total that
// is not the store's own is refused, naming both. Cash (when ticked) and
// transfer (when ticked) are paid at once; more than the grand total is
// refused (kOverpaid).
SavedPurchase savePurchase(const Purchase &p);
// Refuses (db::Error naming the box or column and its rule) a value out of
// range: the dates given, the lines' quantities, costs and totals, the
// subtotal, discount, shipping cost and the amounts paid at once.
// savePurchase runs it first.
void checkPurchaseRanges(const Purchase &p);

struct PayablePayment {
    QString poNumber;
    qint64 vendorId = 0;
    QString vendorCode, vendorName;
    QDate date;  // payment date
    bool cash = false;
    CashBox cashBox;
    double cashAmount = 0;
    bool transfer = false;
    BankTransfer bank;
    bool deposit = false;
    double depositAmount = 0;
};

// Pays part or all of a purchase's remaining debt. The remaining debt and the
// supplier's deposit are read again here: cash + transfer + deposit above the
// debt is refused (kOverpaid), a deposit part above the balance too
// (kDepositShort); the deposit is drawn by a conditional update. Returns the
// payment number.
QString savePayablePayment(const PayablePayment &p);
// The range refusal of a payment's date and amounts (savePayablePayment runs it).
void checkPayablePaymentRanges(const PayablePayment &p);

struct VendorDeposit {
    qint64 vendorId = 0;
    QString vendorCode, vendorName;
    double amount = 0;
    QDate date;  // deposit date
    QString notes;
    bool cash = false;
    QString cashBoxText;  // "Kas Besar" or "Kas Kecil"; anything else posts no cash line
    double cashAmount = 0;
    bool transfer = false;
    BankTransfer bank;  // an invalid date stands for 1/1/1900
    QString author;
    QString windowLogNote;  // the deposit window's own log line, written after the posting's
};
// Posts a deposit paid to a supplier: the deposit account debited, the
// supplier's balance raised, the deposit row, the log lines, the cash box and
// bank credited, the transfer row. A deposit of no money is refused
// (checkVendorDepositAmount). Returns the deposit row's id.
qint64 postVendorDeposit(const VendorDeposit &d);
// The range refusal of a deposit's dates and amounts (postVendorDeposit runs it).
void checkVendorDepositRanges(const VendorDeposit &d);
// Refuses (db::Error) a deposit of no money: 0 once rounded to the cent.
// postVendorDeposit runs it inside its transaction, the window before its
// question.
void checkVendorDepositAmount(double amount);

struct Vendor {
    qint64 id = 0;  // 0: a new supplier
    QString code, name, address, city, phone, hp, notes;
    bool active = true;
    bool consignment = false;
    QString author;
    QString typedCode;  // the code box as typed, for the log line
};
inline const QString kVendorGone = QStringLiteral("Data Supplier tidak ditemukan, mungkin sudah dihapus");
inline const QString kEmptyVendorCode = QStringLiteral("Kode Supplier tidak boleh kosong");
// Inserts or updates the supplier with its log line; a code of blanks is
// refused (kEmptyVendorCode), and so is an edit of a supplier that is gone
// (kVendorGone). Returns the id.
qint64 saveVendor(const Vendor &v);

// What still refers to the supplier ("Pembelian", "Uang Muka / DP",
// "Penerimaan Barang"), empty when nothing does.
QStringList vendorReferences(qint64 vendorId);
// The refusal naming them.
QString vendorInUseMessage(const QStringList &references);
// Deletes a supplier nothing refers to; refused with vendorInUseMessage
// otherwise (checked again inside the transaction).
// The supervisor who unlocked deleting must still hold the supplier right.
void deleteVendor(qint64 vendorId, int supervisorId);
inline const QString kNoDeleteRight = QStringLiteral("Anda Tidak Mempunyai Akses ini");

}  // namespace purchasing
