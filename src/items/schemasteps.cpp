// Changes to the item tables already landed, in order (numbers 20 to 29).
#include "platform/db/database.h"

namespace {

// The item list reads a kind of item a page at a time in one of its four
// orders, each page continuing after the last row read: an index per order,
// ending with the id that settles ties, finds that row and reads on from it.
void addItemListOrders()
{
    for (const char *column : {"itemname", "itemdesc", "type", "jenis"})
        db::execute(QStringLiteral("CREATE INDEX IF NOT EXISTS inventory_list_%1 ON inventory(category, %1, id)")
                        .arg(QLatin1String(column)));
}

const bool itemStepRegistered = db::addSchemaStep(20, addItemListOrders);

}  // namespace
