// Report keys of the combined-item groups.
#include "core/identity.h"
#include "printing/reportkeys.h"

namespace {

// Puts the business name in Text1 and the title in Text2, then returns the same report so a
// registration can bind and title it in one expression.
report::Report &titled(report::Report &r, const QString &title)
{
    r.setText("Text1", core::getNamaUsaha());
    r.setText("Text2", title);
    return r;
}

}  // namespace

// Every group with its quantity, by sheet number.
NORV_REGISTER_REPORT_KEY("crinventorygroup", []() -> report::Report & {
    // The group id after the sheet number keeps groups that share a number in a fixed order; the
    // quantity is named qtygroup, the same field name the detail report uses.
    return titled(printing::bindLayout("CRInventoryGroupReport",
                                       "select inventorygroupname.nomor, inventorygroupname.itemnamegroup, "
                                       "inventorygroupname.qty as qtygroup from inventorygroupname "
                                       "order by inventorygroupname.nomor, inventorygroupname.id"),
                  "Tabel Inventory Gabungan");
})

// One row per member that still exists; a group without members is left out.
NORV_REGISTER_REPORT_KEY("crinventorygroupdetail", []() -> report::Report & {
    // Ordering by sheet number, then group id, then item name keeps each group's members together
    // under their group.
    return titled(printing::bindLayout("CRInventoryGroupDetailReport",
                                       "select inventorygroupname.nomor, inventorygroupname.itemnamegroup, "
                                       "inventorygroupname.qty as qtygroup, inventory.itemname, inventory.qty "
                                       "from inventory, inventorygroupitem, inventorygroupname "
                                       "where inventorygroupname.id = inventorygroupitem.inventorygroupnameid "
                                       "and inventorygroupitem.itemid = inventory.id "
                                       "order by inventorygroupname.nomor, inventorygroupname.id, inventory.itemname"),
                  "Tabel Inventory Gabungan Detail");
})
