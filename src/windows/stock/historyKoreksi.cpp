/*
 * Lists saved quantity corrections joined with their items between two dates. The constructor
 * hands the grid, period options, their day counts, the date boxes, the buttons and the column
 * captions to PeriodListForm::setupList. listSql supplies the query and its bound dates for the
 * period the base class has settled on.
 */
#include "stock/historyKoreksi.h"

#include "platform/db/database.h"
#include "platform/ui/registry.h"

NORV_REGISTER_WINDOW(historyKoreksi)

historyKoreksi::historyKoreksi(QWidget *parent) : PeriodListForm(parent)
{
    setupUi(this);
    Setup s;
    s.grid = DataGrid1;
    s.options = {Option1, Option2, Option3, Option4, Option5};
    // Matched with the options by position: Option1 is 7 days and Option5 is 180.
    s.days = {7, 14, 30, 90, 180};
    s.start = startdatehistorykoreksi;
    s.end = enddatehistorykoreksi;
    s.startMask = startdatehistorykoreksimask;
    s.endMask = enddatehistorykoreksimask;
    s.sdatebtn = sdatebtn;
    s.edatebtn = edatebtn;
    s.filterbtn = Filterbtn;
    s.clearbtn = clearbtn;
    s.closebtn = recclosebtn;
    // Twelve captions cover the first twelve columns of listSql; the trailing id has none. Kode
    // Barang shows itemname and Nama Barang shows itemdesc, as the query orders them.
    s.columns = {{"Tgl Koreksi", 1100}, {"Kode Barang", 1500},   {"Nama Barang", 2500}, {"Tipe", 1200},
                 {"Kelompok", 1200},    {"Qty Sebelum", 1100},   {"Qty Dikoreksi", 1100}, {"Qty Setelah", 1100},
                 {"Satuan", 800},       {"Jenis Koreksi", 1300}, {"Keterangan", 2500}, {"Korektor", 1500}};
    // Column 0 is actiondate.
    s.dateColumns = {0};
    s.datePattern = QStringLiteral("dd MMM yy");
    setupList(s);
}

QString historyKoreksi::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    QString sql = QStringLiteral(
        "select inventorykoreksi.actiondate, inventory.itemname, inventory.itemdesc, inventory.type, inventory.jenis, "
        "inventorykoreksi.prevqty, inventorykoreksi.qty, inventorykoreksi.nowqty, inventorykoreksi.unit, "
        "inventorykoreksi.koreksitype, inventorykoreksi.koreksidesc, inventorykoreksi.employee, inventorykoreksi.id "
        "from inventory, inventorykoreksi where inventory.id = inventorykoreksi.itemid "
        "and inventorykoreksi.actiondate >= ?");
    // The start date is always bound; the end is bound only when valid, so an invalid end lists
    // everything from the start onward.
    params << db::date(from);
    if (to.isValid()) {
        sql += QStringLiteral(" and inventorykoreksi.actiondate <= ?");
        params << db::date(to);
    }
    // Saved order breaks ties within a day, so every page is read alike.
    return sql + QStringLiteral(" order by inventorykoreksi.actiondate desc, inventorykoreksi.id");
}
