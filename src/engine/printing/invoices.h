#pragma once
// Invoice prints: the fifteen invoice layouts, their report keys and the
// hand-over of a saved invoice to the print window.
#include "platform/report/report.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace printing {

// "Format 1a" ... "Format 3d", "Format 4", "Format 5", "Format 6", in that order.
const QStringList &notaLayouts();
// The layout object of a layout name ("Format 1a" -> "CRMemo1aReport"); empty for no layout.
QString notaReport(const QString &layoutName);
// The report key of a layout name, compared exactly: the invoice-list key
// ("crmemo1a") or, with saved = true, the key of the invoice just saved
// ("crmemo1aload"); empty when the name is none of the fifteen.
QString notaKey(const QString &layoutName, bool saved);

// The invoice list hands the number of its current invoice here: the list
// keys call the source at every run of the print window, so a rerun prints
// the row current then. Without a source, or when it gives an empty text,
// a list key prints no invoice.
using ListInvoiceSource = std::function<QString()>;
bool setListInvoiceSource(ListInvoiceSource source);

// Opens the print window with the key when the chosen layout is one of the
// fifteen; otherwise does nothing. The "load" keys print the invoice with this
// id (the one this workstation saved), on every rerun of the window.
void printNota(qint64 invoiceId, const QString &key);
// The invoice id handed over last on this workstation; 0 before any.
qint64 notaInvoiceId();

// Binds one invoice's lines to a layout and sets the run's texts (amount in
// words, place and date, receipt texts). preview: the invoice layout
// window's sample, which binds the lines without payment and time to every
// layout and leaves the receipts' city alone.
report::Report &runNota(const QString &layoutName, const QString &nofaktur, bool preview = false);

}  // namespace printing
