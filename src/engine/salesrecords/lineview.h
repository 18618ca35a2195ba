#pragma once
// The line view of one invoice, opened from the invoice list.
#include <QString>

namespace salesrecords {

// Opens the line list afresh on the lines of the invoice, without totals.
void showInvoiceLines(const QString &nofaktur);

}  // namespace salesrecords
