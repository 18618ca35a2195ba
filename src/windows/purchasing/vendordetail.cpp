/*
 * Lists one supplier's purchase orders over a date range, with the amount paid so far and what is
 * left to pay. The constructor hands the grid, date boxes, buttons and column layout to
 * PeriodListForm through Setup, and PeriodListForm asks listSql for the query. saveid names the
 * supplier: a change fills the supplier labels, and its value is bound as the supplier filter.
 */
#include "purchasing/vendordetail.h"

#include "platform/db/database.h"
#include "platform/ui/registry.h"
#include "purchasing/polists.h"

#include <QSqlRecord>

NORV_REGISTER_WINDOW(vendordetail)

vendordetail::vendordetail(QWidget *parent) : PeriodListForm(parent)
{
    setupUi(this);
    Setup s;
    s.grid = DataGrid1;
    s.start = startdate;
    s.end = enddate;
    s.startMask = startdatemask;
    s.endMask = enddatemask;
    s.sdatebtn = sdatebtn;
    s.edatebtn = edatebtn;
    s.filterbtn = Filterbtn;
    s.clearbtn = clearbtn;
    s.closebtn = closebtn;
    // The 21 entries line up by position with the 21 columns listSql selects, so the two lists
    // must change together.
    s.columns = {{"id", 0, false},          {"Tgl Faktur", 1000},    {"No PO", 1500},        {"No Nota", 0, false},
                 {"Kode Supplier", 1300},   {"Nama Supplier", 0, false}, {"Alamat", 15},     {"Nama", 15},
                 {"Nama", 1000},            {"Sub Total", 1300},     {"Discount", 1100},     {"Ongkos Kirim", 1200},
                 {"Grand Total", 1300},     {"Bayar", 0, false},     {"Kembali", 0, false},  {"Dibayar", 1300},
                 {"Sisa", 1300},            {"Lunas ?", 1100},       {"Karyawan", 0, false}, {"Outlet", 0, false},
                 {"Status Bayar", 0, false}};
    s.dateColumns = {1};
    s.datePattern = QStringLiteral("dd MMM yy");
    // These columns are subtotal, discount, shipping, grand total, paid and left to pay.
    s.moneyColumns = {9, 10, 11, 12, 15, 16};
    setupList(s);
    // Column 17 is po.paymentstatus, shown through PaidDelegate.
    DataGrid1->setItemDelegateForColumn(17, new purchasing::PaidDelegate(DataGrid1));
    on(saveid, &QLineEdit::textChanged, &vendordetail::saveid_Change);
}

void vendordetail::saveid_Change()
{
    const auto found = db::rows("select * from vendor where id = ?", {saveid->text().trimmed().toLongLong()});
    if (found.isEmpty()) {
        // An unknown id is reset to "0", which fires this handler again; the check stops the
        // second pass from setting "0" once more when id 0 has no row either.
        if (saveid->text() != QLatin1String("0")) saveid->setText(QStringLiteral("0"));
        return;
    }
    const QSqlRecord &r = found.first();
    auto text = [&r](const char *f) { return r.value(f).isNull() ? QString() : r.value(f).toString(); };
    custcode->setText(text("vendorcode"));
    custname->setText(text("vendorname"));
    custaddress->setText(text("address"));
    custphone->setText(text("phone"));
    // Unlike the other labels, hp is left as it was when the field is null.
    if (!r.value("hp").isNull()) custhp->setText(text("hp"));
}

QString vendordetail::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    // Left to pay is totalpurchase minus total, e.g. 5000000 − 2000000 = 3000000; the blank
    // literals only keep the column positions the grid expects.
    QString sql = QStringLiteral(
                      "select po.id, po.transdate, po.ponumber, po.nomemo, vendor.vendorcode, vendor.vendorname, "
                      "'' as address, '' as address2, '' as address3, po.subtotalpurchase, po.discount, "
                      "po.shippingcost, po.totalpurchase, '' as payment, '' as payment2, po.total, "
                      "(po.totalpurchase - po.total) as sisa, po.paymentstatus, "
                      "(po.totalpurchase - po.total) as sisa2, (po.totalpurchase - po.total) as sisa3, "
                      "(po.totalpurchase - po.total) as sisa4") +
                  purchasing::kPoFrom + " and po.transdate >= ?";
    // Parameters are added in the order of their placeholders: from, then to when valid, then the
    // supplier id.
    params << db::date(from);
    if (to.isValid()) {
        sql += " and po.transdate <= ?";
        params << db::date(to);
    }
    params << saveid->text().trimmed().toLongLong();
    return sql + " and po.vendorid = ? order by po.transdate desc, po.id desc";
}
