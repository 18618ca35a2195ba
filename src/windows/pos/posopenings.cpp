// The point of sale as windows of other subsystems open it with values:
// registered by window name with the values it takes, so an opener includes
// nothing of it.
#include "platform/ui/registry.h"
#include "pos/pointsale.h"

namespace {

// The invoice list hands in a stored invoice for revision and the employee
// who unlocked the revision; false when the invoice is not opened.
[[maybe_unused]] const bool kPointSaleOpening = ui::registerOpening<qint64, int>(
    QStringLiteral("pointsale"),
    [](qint64 invoiceId, int editorId) { return pointsale::openForRevision(invoiceId, editorId) != nullptr; });

}  // namespace
