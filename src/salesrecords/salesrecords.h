#pragma once
// Sales records: the statements behind the invoice list (memo) and the line
// list (memoDetail), their totals, and the deletion of an invoice.
//
// Every value a user chooses or types is bound; a column or sort is only ever
// taken from the fixed lists here. Search texts keep "%" and "_" as pattern
// characters. deleteInvoice is one transaction: nothing of it is stored unless
// all of it is.
#include <QDate>
#include <QString>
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

// ---- invoice list ----

// The columns of the invoice list, in grid order (the first 21 are shown).
extern const char *const kMemoFields[25];
// The list from `from` on (no bound when invalid), up to `to` when valid,
// newest first.
QString memoListSql(const ListFilter &f, const QDate &from, const QDate &to, QVariantList &params);
// The list of every date whose `column` contains the typed text; column is
// one of the search columns named by memoSearchColumn.
QString memoSearchSql(const ListFilter &f, const QString &column, const QString &typed, QVariantList &params);
// The searched column: entry 0..4 of the category box, or -1 for a typed
// category; allOutlets tells whether the outlet box is on its first entry.
QString memoSearchColumn(int entry, bool allOutlets);
// The sum of the listed grand totals (0 for no rows).
double memoTotal(const ListFilter &f, const QDate &from, const QDate &to);

// ---- line list ----

// The sixteen columns of the line list, in grid order.
extern const char *const kDetailFields[16];
// Period or range list of the lines, newest date then newest line first.
QString detailListSql(const ListFilter &f, const QDate &from, const QDate &to, QVariantList &params);
// Search over one of the seven columns (entry 0..6, -1 typed) of every date.
QString detailSearchSql(const ListFilter &f, int entry, const QString &typed, QVariantList &params);
// The lines of one invoice, always in the normal prices.
QString invoiceLinesSql(const QString &nofaktur, QVariantList &params);

struct DetailTotals {
    double sales = 0;   // total sales
    double profit = 0;  // total profit
};
DetailTotals detailTotals(const ListFilter &f, const QDate &from, const QDate &to);
// Profit over cost in percent, two decimals (half to even), from the amounts
// as shown (cents); 0 for no sales or no cost.
double marginOf(double sales, double profit);
// "33.33 %", "0 %", "-12.5 %".
QString marginText(double margin);

// ---- deletion ----

// Deletes the invoice numbered nofaktur: the unpaid remainder taken back from
// receivables and revenue (two ledger lines, numbers drawn inside), the stock
// of its goods lines given back, the deletion recorded and logged, and its
// header, lines and receipts deleted. outletText ends the ledger texts.
// Returns false, having changed nothing, when the invoice (or its customer)
// no longer exists. Throws db::Error on any failure, with nothing changed.
bool deleteInvoice(const QString &nofaktur, const QString &outletText);

}  // namespace salesrecords
