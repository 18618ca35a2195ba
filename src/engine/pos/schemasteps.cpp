#include "pos/schemasteps.h"

#include "platform/db/database.h"

namespace pos {

// Each index serves its statements by its shape alone, so the plan is right
// before the engine has gathered any statistics:
// - an outlet's invoices of a few days, instead of every invoice of the
//   outlet's year read through its counter index;
// - the lines of a period with every column the line reports read, so no
//   line is read from the table;
// - the lines of each item in date order with the columns the year reports
//   sum, so a year's ranking or profit walks the items once instead of
//   looking up an item for every line;
// - the items in description order, the order a ranking groups them in;
// - a customer's invoices in date order with the amounts a ranking sums.
void addReportIndexes()
{
    db::execute("CREATE INDEX IF NOT EXISTS salesinfo_outlet_date ON salesinfo(outletid, transdate)");
    db::execute("CREATE INDEX IF NOT EXISTS sales_date_cover ON sales(transdate, itemid, qty, itemprice, itemcost, "
                "itempricex, itemcostx, outletid, jenissales, unit, nofaktur)");
    db::execute("CREATE INDEX IF NOT EXISTS sales_item_cover ON sales(itemid, transdate, outletid, jenissales, qty, "
                "itemprice, itemcost, itempricex, itemcostx)");
    db::execute("CREATE INDEX IF NOT EXISTS inventory_itemdesc ON inventory(itemdesc)");
    db::execute("CREATE INDEX IF NOT EXISTS salesinfo_customer_cover ON salesinfo(customerid, transdate, outletid, "
                "jenissales, totalsales, totalsalesx, total)");
}

// A customer's invoices of a period with their numbers, and an invoice's
// lines with their quantities, so a year's ranking by quantity reads indexes
// only. The indexes that are the first columns of a covering one go: each
// cost every sale a write and served nothing the wider one does not.
void addInvoiceIndexes()
{
    db::execute("DROP INDEX IF EXISTS salesinfo_customer_cover");
    db::execute("DROP INDEX IF EXISTS salesinfo_customer");
    db::execute("CREATE INDEX IF NOT EXISTS salesinfo_customer_invoice ON salesinfo(customerid, transdate, outletid, "
                "jenissales, totalsales, totalsalesx, total, nofaktur)");
    db::execute("DROP INDEX IF EXISTS sales_nofaktur");
    db::execute("CREATE INDEX IF NOT EXISTS sales_nofaktur_qty ON sales(nofaktur, qty)");
    db::execute("DROP INDEX IF EXISTS sales_item_date");
    db::execute("DROP INDEX IF EXISTS sales_date");
}

// An invoice's lines with the amounts the line list totals, so a month's
// totals read no line from the table; it serves the ranking by quantity as
// the index it replaces did.
void addInvoiceLineAmounts()
{
    db::execute("CREATE INDEX IF NOT EXISTS sales_nofaktur_cover ON sales(nofaktur, qty, itemprice, itemcost, "
                "itempricex, itemcostx)");
    db::execute("DROP INDEX IF EXISTS sales_nofaktur_qty");
}

}  // namespace pos
