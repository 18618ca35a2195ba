/*
 * Lists saved goods usage lines between two dates, highest id first. The constructor passes the
 * widgets, four presets, captions, the date column and two money columns to
 * PeriodListForm::setupList, and listSql builds the query with its bound dates. openWithPeriod
 * opens the window through the registry and checks one preset radio.
 */
#include "stock/historyPemakaianBarang.h"

#include "platform/db/database.h"
#include "platform/ui/registry.h"

NORV_REGISTER_WINDOW(historyPemakaianBarang)

historyPemakaianBarang::historyPemakaianBarang(QWidget *parent) : PeriodListForm(parent)
{
    setupUi(this);
    Setup s;
    s.grid = DataGrid1;
    s.options = {Option1, Option2, Option3, Option4};
    // Matched with the four options by position.
    s.days = {7, 14, 30, 90};
    s.start = startdate;
    s.end = enddate;
    s.startMask = startdatemask;
    s.endMask = enddatemask;
    s.sdatebtn = sdatebtn;
    s.edatebtn = edatebtn;
    s.filterbtn = Filterbtn;
    s.clearbtn = clearbtn;
    s.closebtn = exit;
    // Thirteen captions, one per column of listSql, in the same order: Kode Bahan shows itemname
    // and Nama Bahan shows itemdesc.
    s.columns = {{"ID", 600},         {"ID Bahan", 600},      {"No Bukti", 1500},  {"Tgl", 1000},
                 {"Kode Bahan", 1500}, {"Nama Bahan", 2500},  {"No Faktur", 1200}, {"No Nota", 1200},
                 {"   Jumlah", 900},  {"  Satuan", 800},     {"Harga Satuan", 1500}, {"Total Harga", 1500},
                 {"No Urut", 1000}};
    s.dateColumns = {3};
    s.datePattern = QStringLiteral("d MMM yy");
    // Columns 10 and 11 are cost and costtotal.
    s.moneyColumns = {10, 11};
    setupList(s);
}

historyPemakaianBarang *historyPemakaianBarang::openWithPeriod(int option)
{
    // The result is null if no window opened or it is not this class.
    auto *w = dynamic_cast<historyPemakaianBarang *>(ui::openWindow(QStringLiteral("historyPemakaianBarang")));
    if (!w) return nullptr;
    const QList<QRadioButton *> options{w->Option1, w->Option2, w->Option3, w->Option4};
    // Options 1 to 4 choose Option1 to Option4; any other number, such as 0 or 5, falls back to
    // Option3.
    options.value(option - 1, w->Option3)->setChecked(true);
    return w;
}

QString historyPemakaianBarang::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    QString sql = QStringLiteral(
        "select id, itemid, nobukti, transdate, itemname, itemdesc, nofaktur, nonota, qty, unit, cost, costtotal, "
        "ticketnumber from historypemakaianbarang where transdate >= ?");
    params << db::date(from);
    if (to.isValid()) {
        sql += QStringLiteral(" and transdate <= ?");
        params << db::date(to);
    }
    // No end date bound means every line from the start date on.
    return sql + QStringLiteral(" order by id desc");
}
