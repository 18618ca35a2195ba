/*
 * Lists incoming and outgoing bank transfers for a period. Both windows share TransferRecap, which
 * is built with its table name: transferin or transferout. Each constructor runs setupUi and then
 * setup, which hands its widgets to setupList. listSql builds the query for the period from that
 * table name. openOnOneMonth is the menu's way in and lands on the one-month option.
 */
#include "cashbank/transferrecaps.h"

#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

NORV_REGISTER_WINDOW(historytransferin)
NORV_REGISTER_WINDOW(historytransferout)
NORV_REGISTER_ENTRY("rekaptransferinshort", [] { cashbank::TransferRecap::openOnOneMonth("historytransferin"); })
NORV_REGISTER_ENTRY("rekaptransferoutshort", [] { cashbank::TransferRecap::openOnOneMonth("historytransferout"); })

namespace cashbank {

template <class UiT>
void TransferRecap::setup(UiT *u, const char *codeCaption)
{
    Setup s;
    s.grid = u->DataGrid1;
    // Options pair with the day counts by position, so Option3 is the 30-day period kept in
    // m_month.
    s.options = {u->Option1, u->Option2, u->Option3, u->Option4, u->Option5, u->Option6};
    s.days = {7, 14, 30, 90, 180, 360};
    s.start = u->startdate;
    s.end = u->enddate;
    s.startMask = u->startdatemask;
    s.endMask = u->enddatemask;
    s.sdatebtn = u->sdatebtn;
    s.edatebtn = u->edatebtn;
    s.filterbtn = u->Filterbtn;
    s.clearbtn = u->clearbtn;
    s.closebtn = u->recclosebtn;
    // Captions follow the select order of listSql: codeCaption titles custcode, and "Bank
    // Penerima" shows assetlist.name.
    s.columns = {{"id", 600, false},          {"transdate", 1000, false}, {"No. Bukti", 1800},
                 {"codeacct", 800, false},    {"No. Transfer", 1600},     {"Tgl Transfer", 1200},
                 {"Bank Pengirim", 1800},     {"No. Ac", 1600},           {"Jumlah (Rp)", 1600},
                 {QLatin1String(codeCaption), 1500}, {"ticketnumber", 800, false}, {"Bank Penerima", 2200}};
    // Column 5 is tgltransfer and column 8 is jumlah.
    s.dateColumns = {5};
    s.datePattern = QStringLiteral("dd MMM yy");
    s.moneyColumns = {8};
    setupList(s);
    m_month = u->Option3;
}

QString TransferRecap::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    const QString t = m_table;
    // The join keeps only transfers whose codeacct matches an assetlist type; the table name goes
    // in by arg, and the dates go in as bound parameters.
    QString sql = QStringLiteral("select %1.id, %1.transdate, %1.nobukti, %1.codeacct, %1.notransfer, %1.tgltransfer, "
                                 "%1.bankname, %1.noac, %1.jumlah, %1.custcode, %1.ticketnumber, assetlist.name "
                                 "from %1, assetlist where %1.codeacct = assetlist.type and %1.transdate >= ?")
                      .arg(t);
    params << db::date(from);
    // An invalid end date leaves the period open, so every transfer from the start date on is
    // listed.
    if (to.isValid()) {
        sql += QStringLiteral(" and %1.transdate <= ?").arg(t);
        params << db::date(to);
    }
    return sql + QStringLiteral(" order by %1.transdate desc, %1.id desc").arg(t);
}

void TransferRecap::openOnOneMonth(const QString &window)
{
    auto *w = dynamic_cast<TransferRecap *>(ui::showWindow(window));
    // Returns when the window is not a TransferRecap or setup has not set m_month.
    if (!w || !w->m_month) return;
    // Chosen again, the option lists afresh as a click would.
    if (w->m_month->isChecked()) w->listFrom(w->periodFilter()->chosen().from);
    else w->m_month->setChecked(true);
}

}  // namespace cashbank

historytransferin::historytransferin(QWidget *parent) : TransferRecap("transferin", parent)
{
    setupUi(this);
    // setupUi must come first, since setup reads the generated widgets.
    setup<Ui::historytransferin>(this, "Kode Pelanggan");
}

historytransferout::historytransferout(QWidget *parent) : TransferRecap("transferout", parent)
{
    setupUi(this);
    setup<Ui::historytransferout>(this, "Kode Supplier");
}
