#pragma once
// Sales records: the statements behind the invoice list (memo) and the line
// list (memoDetail), their totals, and the deletion of an invoice.
//
// Every value a user chooses or types is bound; a column or sort is only ever
// taken from the fixed lists here. Search texts keep "%" and "_" as pattern
// characters. deleteInvoice is one transaction: nothing of it is stored unless
// all of it is.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace salesrecords {

// The filters the two list windows share.
struct ListFilter {
    bool allInvoices = true;           // invoice list: every invoice, or only the unpaid ones
    qint64 outletId = -1;              // -1: every outlet
    std::optional<QString> salesType;  // trimmed name; none: every sales type
    bool normalAmounts = true;         // the setting "Setting" is 1 (else the alternative amounts)
};

// Whether the setting "Setting" reads as the number 1.
bool normalAmounts();

// A list statement in the parts its grid reads it by, a page at a time along
// the invoice date (see bindList): "select ... from ...", its condition and its
// order, which starts with the invoice date, newest first, and ends with a
// unique column.
struct ListStatement {
    QString select, where, order;
    QVariantList params;
    bool dated = false;  // the filter keeps a range of dates: no invoice without one
    QString sql() const;  // the whole statement
};

// ---- invoice list ----

// The columns of the invoice list, in grid order (the first 21 are shown).
extern const char *const kMemoFields[25];
// The list from `from` on (no bound when invalid), up to `to` when valid,
// newest first.
ListStatement memoList(const ListFilter &f, const QDate &from, const QDate &to);
// The list of every date whose `column` contains the typed text; column is
// one of the search columns named by memoSearchColumn.
ListStatement memoSearch(const ListFilter &f, const QString &column, const QString &typed);
// The searched column: entry 0..4 of the category box, or -1 for a typed
// category; allOutlets tells whether the outlet box is on its first entry.
QString memoSearchColumn(int entry, bool allOutlets);
// The sum of the listed grand totals (0 for no rows).
double memoTotal(const ListFilter &f, const QDate &from, const QDate &to);

// ---- line list ----

// The sixteen columns of the line list, in grid order.
extern const char *const kDetailFields[16];
// Period or range list of the lines, newest date then newest line first.
ListStatement detailList(const ListFilter &f, const QDate &from, const QDate &to);
// Search over one of the seven columns (entry 0..6, -1 typed) of every date.
ListStatement detailSearch(const ListFilter &f, int entry, const QString &typed);
// The lines of one invoice, always in the normal prices.
ListStatement invoiceLines(const QString &nofaktur);

struct DetailTotals {
    double sales = 0;   // total sales
    double profit = 0;  // total profit
};
DetailTotals detailTotals(const ListFilter &f, const QDate &from, const QDate &to);
// Profit over cost in percent, two decimals (half to even), from the amounts
// as shown (cents); 0 for no sales or no cost.
double marginOf(double sales, double profit);
// "33,33 %", "0 %", "-12,5 %": the decimal comma of every number shown.
QString marginText(double margin);

// ---- deletion ----

// One amount received on an invoice, at the sale or by a later payment, as
// its ledger line holds it: the cash box, bank account or deposit it went
// into. Found through the invoice's receipts: the newest debit line of the
// receipt's date whose text names the invoice and ends in the receipt number
// (as the sale and the payment window write them), on a cash box, a bank
// account or the deposit account, of the amount the receipt gives that way.
struct ReceivedAmount {
    QString receipt;   // receivepayment.nobukti
    QString account;   // the line's account
    QString book;      // the line's book ("Kas Besar", "Bank", "Akun", ...)
    double amount = 0;
    bool deposit = false;  // drawn from the customer's deposit
};
QList<ReceivedAmount> receivedAmounts(const QString &nofaktur);
// The lines the deletion's question adds for the money it gives back: per
// cash box or bank account (by its name in the chart) and for the deposit,
// in the order first received; empty when nothing was received.
QStringList reversalLines(const QString &nofaktur);

// Deletes the invoice numbered nofaktur, voiding the whole sale: the unpaid
// remainder taken back from receivables and revenue (two ledger lines,
// numbers drawn inside), every received amount taken back out of the cash
// box or bank account it went into against revenue (a drawn deposit back to
// the customer's credit with its history row), the stock of its goods lines
// given back, the deletion recorded and logged, and its header, lines and
// receipts deleted, with the transfer records of the amounts received by
// transfer. outletText ends the ledger texts. Refused (kNoDeleteRight) unless
// the user still holds a right that opens the invoice list and deleterId, who
// unlocked deleting, still holds the deletion right (both active). Returns
// false, having changed nothing, when the invoice (or its customer) no longer
// exists. Throws db::Error on any failure, with nothing changed.
bool deleteInvoice(const QString &nofaktur, const QString &outletText, int deleterId);
inline const QString kNoDeleteRight = QStringLiteral("Anda Tidak Mempunyai Akses Hapus Transaksi");

}  // namespace salesrecords
