// The receivable windows that windows of other subsystems open with values:
// registered by window name with the values they take, so an opener
// includes none of them.
#include "platform/ui/registry.h"
#include "receivables/receiveable2.h"

namespace {

// The invoice list hands in an unpaid invoice by its number.
[[maybe_unused]] const bool kPaymentOpening = ui::registerOpening<QString>(
    QStringLiteral("receiveable2"),
    [](QString invoiceNumber) { return receiveable2::openForInvoice(invoiceNumber) != nullptr; });

}  // namespace
