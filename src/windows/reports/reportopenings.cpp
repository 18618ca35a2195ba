// The report windows that windows of other subsystems open with values:
// registered by window name with the values they take, so an opener
// includes none of them.
#include "platform/ui/registry.h"
#include "reports/inventorylabarugiitem.h"

namespace {

// The item list and editor hand in an item; true when it is a stored item.
[[maybe_unused]] const bool kLabaRugiItemOpening = ui::registerOpening<qint64>(
    QStringLiteral("inventorylabarugiitem"),
    [](qint64 itemId) { return inventorylabarugiitem::openForItem(itemId).has_value(); });

}  // namespace
