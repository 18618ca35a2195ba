// The invoice list gives the invoice prints the number of its current
// invoice, read at every run of a list key.
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "printing/invoices.h"
#include "salesrecords/memo.h"

namespace {

// Empty while the list is not loaded or has no current row.
QString memoCurrentInvoice()
{
    auto *w = ui::loadedForm<memo>(QStringLiteral("memo"));
    if (!w) return {};
    const int row = ui::currentRow(w->DataGrid1);
    if (row < 0) return {};
    const QVariant v = ui::rowValue(w->DataGrid1, row, QStringLiteral("nofaktur"));
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

[[maybe_unused]] const bool kMemoInvoiceSource = printing::setListInvoiceSource(memoCurrentInvoice);

}  // namespace
