#pragma once
// Document numbers: symbol, yymmdd and a yearly counter per kind, five digits
// at least (past 99999 it goes on with more digits; it never wraps).
//
// Every counted table (each generic kind's own table, salesinfo and the
// ledger lines of mutasiakun) carries an integer ticketnumber and an integer
// tahun, the year of its transdate, written with every row and kept in step
// by any writer that changes the row's date. Each has an index whose leading
// columns pin the kind and year and end in ticketnumber, so the year's highest
// counter is read from the index whatever the size of the table:
// mutasiakun (jenis, tahun, ticketnumber), salesinfo (outletid, tahun,
// ticketnumber), any other kind's table (tahun, ticketnumber).
#include <QDate>
#include <QString>

namespace core {

// The next number of a document kind for a date ("m/d/yyyy"; empty = today).
// For "salesinfo" use createNomorFaktur. Draw it inside the save's
// transaction; showing a number reserves nothing. Given counter, it receives
// the number's counter (the row's ticketnumber), so a save need not read the
// number back.
QString createNomorDokumen(const QString &kind, const QString &dateText = QString(), int *counter = nullptr);
// Sales invoice number for the outlet chosen in the sale; empty without an
// active outlet. counter as for createNomorDokumen.
QString createNomorFaktur(int outletId, const QString &dateText = QString(), int *counter = nullptr);
// The counter part of a number drawn for the kind and date (for ticketnumber):
// one more than the highest ticketnumber of the kind in the date's year.
int nextTicketNumber(const QString &kind, const QDate &date, int outletId = 0);
// The statement that reads the highest ticketnumber of `table` under `where`
// (no row when there is none). An ordered read of one row, so the counter's
// index serves it even where the planner's figures say the table is empty.
QString lastTicketStatement(const QString &table, const QString &where);
// The symbol of a kind as its numbers carry it ("XX" when it has none).
QString documentSymbol(const QString &kind);
// symbol + yymmdd + counter (the layout of every kind but sales invoices).
QString nomorDokumenText(const QString &symbol, const QDate &date, int counter);
// A sales invoice number laid out in one of the two outlet styles: style 1 is
// symbol + yymmdd + counter, style 2 is counter/symbol/yyyy.
QString nomorFakturText(const QString &symbol, const QDate &date, int counter, bool style1);
// The counter of a number laid out as symbol + yymmdd + counter: all the
// digits after the symbol and the six date digits. symbol is the kind's symbol
// when known; it only matters when the number's final run of digits is longer
// than date and five digits (a longer counter, or a symbol ending in a digit).
// A number whose final run is shorter reads its last five characters, as text
// that is not a number reads 0.
int counterOfNumber(const QString &number, const QString &symbol = QString());

}  // namespace core
