#pragma once
// Document numbers: symbol, yymmdd and a yearly five-digit counter per kind.
#include <QDate>
#include <QString>

namespace core {

// The next number of a document kind for a date ("m/d/yyyy"; empty = today).
// For "salesinfo" use createNomorFaktur. Throws db::Error when the year's
// counter would pass 99999. Draw it inside the save's transaction.
QString createNomorDokumen(const QString &kind, const QString &dateText = QString());
// Sales invoice number for the outlet chosen in the sale; empty without an
// active outlet.
QString createNomorFaktur(int outletId, const QString &dateText = QString());
// The counter part of a number drawn for the kind and date (for ticketnumber).
int nextTicketNumber(const QString &kind, const QDate &date, int outletId = 0);
// A sales invoice number laid out in one of the two outlet styles: style 1 is
// symbol + yymmdd + counter, style 2 is counter/symbol/yyyy.
QString nomorFakturText(const QString &symbol, const QDate &date, int counter, bool style1);

}  // namespace core
