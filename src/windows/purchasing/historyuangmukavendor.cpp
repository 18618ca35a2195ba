/*
 * Lists the deposits paid to one supplier over a period or a date range, and prints the chosen
 * one. The constructor hands the grid, the period options with their day counts, the date boxes,
 * the buttons and the column layout to setupList. Each listing then comes from listSql, which
 * reads the supplier id from customerid, so that box must be filled before a period is ticked.
 * Command1 prints through the crvendorcredit key, which reads the id of the grid's current row.
 */
#include "purchasing/historyuangmukavendor.h"

#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

NORV_REGISTER_WINDOW(historyuangmukavendor)

historyuangmukavendor::historyuangmukavendor(QWidget *parent) : PeriodListForm(parent)
{
    setupUi(this);
    Setup s;
    s.grid = DataGrid1;
    s.options = {Option1, Option2, Option3, Option4, Option5};
    // Each day count pairs with the option at the same position, so Option3 stands for 30 days.
    s.days = {7, 14, 30, 90, 180};
    s.start = startdate;
    s.end = enddate;
    s.startMask = startdatemask;
    s.endMask = enddatemask;
    s.sdatebtn = sdatebtn;
    s.edatebtn = edatebtn;
    s.filterbtn = Filterbtn;
    s.clearbtn = clearbtn;
    s.closebtn = recclosebtn;
    // The id column has width 0 and is hidden, yet the print key still reads it by the field name
    // "id".
    s.columns = {{"id", 0, false},          {"Tanggal DP", 1400}, {"Jumlah DP", 1600}, {"Jumlah Cash", 1600},
                 {"Jumlah Transfer", 1600}, {"   Status", 1000},  {"Catatan", 3000}};
    s.dateColumns = {1};
    s.datePattern = QStringLiteral("dd MMM yyyy");
    s.moneyColumns = {2, 3, 4};
    s.centred = {1, 5};
    setupList(s);
    auto *right = new ui::RightMoneyDelegate(DataGrid1);
    for (int c : {2, 3, 4}) DataGrid1->setItemDelegateForColumn(c, right);
    DataGrid1->setItemDelegateForColumn(5, new ui::CenterDelegate(DataGrid1));
    on(Command1, &QPushButton::clicked, &historyuangmukavendor::Command1_Click);
}

void historyuangmukavendor::DisplayGridHistoryUangMukaVendor(const QString &sql, const QVariantList &params)
{
    bind(sql, params);
}

QString historyuangmukavendor::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    QString sql = QStringLiteral("select id, creditdate, creditamount, cash, transfer, status, notescredit "
                                 "from vendorcredithistory where creditdate >= ?");
    params << db::date(from);
    if (to.isValid()) {
        sql += " and creditdate <= ?";
        params << db::date(to);
    }
    // The supplier id is bound last because its placeholder ends the statement. A blank or
    // non-numeric box binds 0.
    params << customerid->text().trimmed().toLongLong();
    return sql + " and vendorid = ? order by creditdate desc, id desc";
}

void historyuangmukavendor::Command1_Click()
{
    // Without a current row there is no deposit id, so no print window opens.
    if (ui::currentRow(DataGrid1) < 0) return;
    printing::showPrintWindow(QStringLiteral("crvendorcredit"), false);
}
