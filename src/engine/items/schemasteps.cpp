#include "items/schemasteps.h"

#include "platform/db/database.h"

namespace items {

// The item list reads a kind of item a page at a time in one of its four
// orders, each page continuing after the last row read: an index per order,
// ending with the id that settles ties, finds that row and reads on from it.
void addItemListOrders()
{
    for (const char *column : {"itemname", "itemdesc", "type", "jenis"})
        db::execute(QStringLiteral("CREATE INDEX IF NOT EXISTS inventory_list_%1 ON inventory(category, %1, id)")
                        .arg(QLatin1String(column)));
}

// A search for a code or a name matches the typed text anywhere in it, or at
// its start; on the server no ordered index serves either, so every row's
// text is lowered and matched. An index of the lowered texts' three-letter
// pieces finds the few rows that can match. A server without the extension
// that makes it, or where this login may not add it, keeps reading every row.
void addItemSearchIndexes()
{
    if (db::engine() != db::Engine::PostgreSQL ||
        !db::exists("select 1 from pg_available_extensions where name = 'pg_trgm' and (installed_version is not "
                    "null or has_database_privilege(current_database(), 'CREATE'))"))
        return;
    db::execute("CREATE EXTENSION IF NOT EXISTS pg_trgm");
    // The items, and the search rows of their units that the pickers and the
    // counter's code field read.
    for (const char *table : {"inventory", "dummyfindform"})
        for (const char *column : {"itemname", "itemdesc"})
            db::execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_%2_pieces ON %1 USING gin "
                                       "(lower(%2::text) gin_trgm_ops)")
                            .arg(QLatin1String(table), QLatin1String(column)));
}

// An item's monthly balances with the closing quantity, so a year's stock
// recap reads no balance row from the table; the month-end closing finds a
// month's row by it as by the index it replaces.
void addBalanceQuantities()
{
    db::execute("CREATE INDEX IF NOT EXISTS saldoitem_item_balance ON saldoitem(itemid, transdate, saldoakhir)");
    db::execute("DROP INDEX IF EXISTS saldoitem_item_date");
}

}  // namespace items
