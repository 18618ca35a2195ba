// The stock windows that windows of other subsystems open with an item (the
// item list and the item editor): registered by window name with the values
// they take, so an opener includes none of them.
#include "platform/ui/registry.h"
#include "stock/historyitem.h"
#include "stock/historysaldoitem.h"
#include "stock/inventoryKoreksi.h"

namespace {

[[maybe_unused]] const bool kStockOpenings = [] {
    ui::registerOpening<qint64, stock::ItemHeader>(
        QStringLiteral("historyitem"),
        [](qint64 id, stock::ItemHeader header) { return historyitem::openForItem(id, header) != nullptr; });
    ui::registerOpening<qint64, stock::ItemHeader>(
        QStringLiteral("historysaldoitem"),
        [](qint64 id, stock::ItemHeader header) { return historysaldoitem::openForItem(id, header) != nullptr; });
    ui::registerOpening<stock::ItemCorrection>(
        QStringLiteral("inventoryKoreksi"),
        [](stock::ItemCorrection item) { return inventoryKoreksi::openForItem(item) != nullptr; });
    return true;
}();

}  // namespace
