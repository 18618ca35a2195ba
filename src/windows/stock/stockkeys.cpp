// Report keys of the item balance and movement history windows.
#include "core/identity.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "stock/historysaldoitem.h"

namespace {

// Writes the business name into Text1 and the title into Text2, and returns the same report so
// calls can be chained.
report::Report &stockTitled(report::Report &r, const QString &title)
{
    r.setText("Text1", core::getNamaUsaha());
    r.setText("Text2", title);
    return r;
}

// The last history built on this workstation, with its item's header.
report::Report &mutasi(const char *layout, const char *title)
{
    // The work table's name is built into the statement, not bound; the rows come sorted by date
    // and then by id, with the item's type, group and unit under the names typeinv, category and
    // unitinv.
    const QString list = core::workTable("dummyhistoryitem");
    return stockTitled(printing::bindLayout(QLatin1String(layout),
                                       "select inventory.itemname, inventory.itemdesc, inventory.type as typeinv, "
                                       "inventory.jenis as category, inventory.unit as unitinv, " + list + ".* from " +
                                           list + ", inventory where inventory.id = " + list +
                                           ".itemid order by " + list + ".transdate, " + list + ".id"),
                  QLatin1String(title));
}

}  // namespace

// The item and year of the balance window; item 0 and no year print nothing.
NORV_REGISTER_REPORT_KEY("crsaldoitem", []() -> report::Report & {
    // These defaults are used when no balance window is loaded.
    qint64 item = 0;
    int year = 0;
    if (auto *w = ui::loadedForm<historysaldoitem>("historysaldoitem")) {
        item = w->saveid->text().trimmed().toLongLong();
        year = w->chosenYear();
    }
    // Year Y is covered as a half-open range from January 1 of Y to January 1 of Y+1, so times on
    // December 31 are included; with year 0, both ends fall on the same day and the range is
    // empty.
    const QDate from = year ? QDate(year, 1, 1) : QDate(1900, 1, 1);
    const QDate to = year ? QDate(year + 1, 1, 1) : from;
    return stockTitled(printing::bindLayout("CRRekapSaldoItemReport",
                                       "select inventory.itemname, inventory.itemdesc, inventory.type, "
                                       "inventory.jenis as category, inventory.unit, saldoitem.* from saldoitem, "
                                       "inventory where inventory.id = saldoitem.itemid and inventory.id = ? and "
                                       "saldoitem.transdate >= ? and saldoitem.transdate < ? "
                                       "order by saldoitem.transdate, saldoitem.id",
                                       {item, db::date(from), db::date(to)}),
                  "Rekap Saldo Inventory");
})

NORV_REGISTER_REPORT_KEY("crinventorymutasi", []() -> report::Report & {
    // The three movement keys share one statement and differ only in layout and title.
    return mutasi("CRInventoryMutasiReport", "Rekap Mutasi Inventory");
})
NORV_REGISTER_REPORT_KEY("crinventorymutasitanggal", []() -> report::Report & {
    return mutasi("CRInventoryMutasiGroupTanggalReport", "Rekap Mutasi Inventory Group Tanggal");
})
NORV_REGISTER_REPORT_KEY("crinventorymutasijenis", []() -> report::Report & {
    return mutasi("CRInventoryMutasiGroupJenisReport", "Rekap Mutasi Inventory Group Jenis");
})
