#include "reports/salesreports.h"

#include "core/identity.h"
#include "core/moneytext.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/ui/numbers.h"

#include <QMap>
#include <QRegularExpression>
#include <climits>

namespace reports {

namespace {

const QString kWorkDays = QStringLiteral("dummylaptransaksiakumulasipertanggal");
const QString kGoods = QStringLiteral("BARANG");

void addRange(QVariantList &params, const QDate &first, const QDate &last)
{
    const DateRange r = dayRange(first, last);
    params << db::date(r.from) << db::date(r.to);
}

// Titles of the line and recap variants: the base, then the outlet and the
// sales type as listed.
QString filterTitle(const QString &base, const SalesFilter &f, bool twoBlanks = false)
{
    if (!f.oneOutlet())
        return base + (f.oneType() ? QStringLiteral(" - Semua Outlet - Kategori:") + f.salesTypeText
                                   : QStringLiteral(" - Semua Outlet - Semua Kategori"));
    return base + QStringLiteral(" - Outlet:") + f.outletText + (twoBlanks ? QStringLiteral("  - ") : QStringLiteral(" - ")) +
           (f.oneType() ? QStringLiteral("Kategori:") + f.salesTypeText : QStringLiteral("Semua Kategori"));
}

// The invoice headers with their customer and outlet.
QString headerSelect(bool withType)
{
    return QStringLiteral(
               "select salesinfo.id, salesinfo.transdate, salesinfo.nofaktur, salesinfo.nonota, customers.custcode, "
               "customers.custname, customers.address, customers.city, salesinfo.nama, salesinfo.alamat, "
               "salesinfo.notelp, salesinfo.subtotal, salesinfo.discount, salesinfo.shippingcost, "
               "salesinfo.totalsales, salesinfo.payment, salesinfo.kembali, salesinfo.total, "
               "round(salesinfo.totalsales - salesinfo.total, 2) as sisa, salesinfo.statuspaid, salesinfo.nama, "
               "salesinfo.employee, ") +
           (withType ? QStringLiteral("salesinfo.jenissales, ") : QString()) +
           QStringLiteral("salesinfo.customerid, masteroutlet.mastername from salesinfo, customers, masteroutlet "
                          "where salesinfo.customerid = customers.id and salesinfo.outletid = masteroutlet.id and ");
}

// Invoice lines merged per invoice, date, price, cost, item and unit.
Statement mergedLines(bool withKinds, const SalesFilter &f, const QString &order)
{
    QVariantList params;
    const QString kinds = withKinds ? QStringLiteral("inventory.type, inventory.jenis, ") : QString();
    const QString sql =
        QStringLiteral("select sales.nofaktur, sales.transdate, inventory.itemname, inventory.itemdesc, ") + kinds +
        QStringLiteral("sales.unit, sum(sales.qty) as qty, sales.itemprice as itemprice, sales.itemcost as itemcost "
                       "from inventory, sales where sales.itemid = inventory.id and ") +
        filterSql(QStringLiteral("sales"), f, params) +
        QStringLiteral(" group by sales.nofaktur, sales.transdate, sales.itemprice, sales.itemcost, "
                       "inventory.itemname, inventory.itemdesc, ") +
        kinds + QStringLiteral("sales.unit order by ") + order;
    return {sql, params};
}

// Stages each day's sums in the work table: a select of the day, its sales,
// its total and its receipts.
void stageDays(const QString &w, const QString &sums, const QVariantList &params)
{
    const QString into =
        QStringLiteral("insert into %1 (transdate, totalsales, total, totalreceivepayment) ").arg(w);
    if (db::engine() != db::Engine::PostgreSQL) {
        db::execute(into + sums, params);
        return;
    }
    // The server sums a period with its parallel workers only in a statement
    // that writes nothing: the days are read first, then written at once.
    QList<QVariantList> days;
    db::eachRow(sums, params, [&](const std::function<QVariant(int)> &value) {
        days.append({value(0).toDate(), value(1), value(2), value(3)});
        return true;
    });
    db::insertRows(w, {QStringLiteral("transdate"), QStringLiteral("totalsales"), QStringLiteral("total"),
                       QStringLiteral("totalreceivepayment")},
                   {QStringLiteral("date"), QStringLiteral("double precision"), QStringLiteral("double precision"),
                    QStringLiteral("double precision")},
                   days);
}

// The accumulation days, staged in this workstation's table and read back by day.
report::Rows accumulate(bool lines, const SalesFilter &f)
{
    db::Transaction t;
    const QString w = accumulationTable();
    db::execute(QStringLiteral("delete from ") + w);
    const Statement days = accumulationDays(lines, f);
    stageDays(w, days.sql, days.params);
    report::Rows rows = report::query(accumulationRead());
    t.commit();
    return rows;
}

QString amountColumn() { return mainPriceSet() ? QStringLiteral("totalsales") : QStringLiteral("totalsalesx"); }

}  // namespace

Statement accumulationDays(bool lines, const SalesFilter &f)
{
    QVariantList params;
    if (lines) {
        const QString sql =
            QStringLiteral("select sales.transdate, round(sum(sales.qty * sales.itemprice), 2), 0, 0 from sales where ") +
            filterSql(QStringLiteral("sales"), f, params) + QStringLiteral(" group by sales.transdate");
        return {sql, params};
    }
    const QString days = QStringLiteral("select salesinfo.transdate, round(sum(salesinfo.totalsales), 2) as "
                                        "totalsales, round(sum(salesinfo.total), 2) as total from salesinfo "
                                        "where ") +
                         filterSql(QStringLiteral("salesinfo"), f, params) +
                         QStringLiteral(" group by salesinfo.transdate");
    // The day's receipts whatever the sales type; for one outlet, those
    // of its invoices. The period's receipts are summed by day at once,
    // not looked up again for every day.
    QString receipts = QStringLiteral("select receivepayment.transdate, round(sum(receivepayment.payment), 2) as "
                                      "paid from receivepayment");
    if (f.oneOutlet()) {
        // The period's receipts by day, each kept when its invoice is the
        // outlet's: not every invoice the outlet ever made.
        receipts += QStringLiteral(", salesinfo where salesinfo.nofaktur = receivepayment.nofaktur and ") +
                    narrowingOutlet(QStringLiteral("salesinfo")) + QStringLiteral(" = ? and ");
        params << f.outletId;
    } else {
        receipts += QStringLiteral(" where ");
    }
    receipts += QStringLiteral("receivepayment.transdate >= ? and receivepayment.transdate < ? group by "
                               "receivepayment.transdate");
    addRange(params, f.first, f.last);
    return {QStringLiteral("select d.transdate, d.totalsales, d.total, coalesce(p.paid, 0) from (") + days +
                QStringLiteral(") d left join (") + receipts + QStringLiteral(") p on p.transdate = d.transdate"),
            params};
}

QString accumulationTable() { return core::workTable(kWorkDays); }

QString accumulationRead()
{
    return QStringLiteral("select transdate, totalsales, total, totalreceivepayment from %1 order by transdate")
        .arg(accumulationTable());
}

QString narrowingOutlet(const QString &table)
{
    // SQLite is kept off the outlet's index by an expression; the server
    // weighs the outlet by its statistics, which an expression would hide.
    return (db::engine() == db::Engine::SQLite ? QStringLiteral("+") : QString()) + table + QStringLiteral(".outletid");
}

QString periodOutlet(const QString &table)
{
    return table == QLatin1String("sales") ? narrowingOutlet(table) : table + QStringLiteral(".outletid");
}

QString filterSql(const QString &table, const SalesFilter &f, QVariantList &params, bool withType,
                  const QString &dateColumn)
{
    const QString col = table + '.' + dateColumn;
    QString sql = col + QStringLiteral(" >= ? and ") + col + QStringLiteral(" < ?");
    addRange(params, f.first, f.last);
    if (f.oneOutlet()) {
        // A line's outlet narrows its days, never replaces them: the lines of
        // one outlet are a third of all its years, the days' lines a few.
        sql += QStringLiteral(" and %1 = ?").arg(periodOutlet(table));
        params << f.outletId;
    }
    if (withType && f.oneType()) {
        sql += QStringLiteral(" and %1.jenissales = ?").arg(table);
        params << f.salesType;
    }
    return sql;
}

QString periodText(const QDate &first, const QDate &last)
{
    return QStringLiteral("Periode : ") + core::ddMmmYyyy(first) + QStringLiteral(" - ") + core::ddMmmYyyy(last);
}

QString layoutOf(Variant v)
{
    switch (v) {
    case Variant::Transaksi: return QStringLiteral("CRMemoTblReport");
    case Variant::DetailInvoice: return QStringLiteral("CRMemoDetailTblReport");
    case Variant::DetailTanggal: return QStringLiteral("CRMemoDetailperTanggalTblReport");
    case Variant::DetailBarang: return QStringLiteral("CRMemoDetailperBarangTblReport");
    case Variant::DetailKategori: return QStringLiteral("CRMemoDetailperKategoriBarangTblReport");
    case Variant::Akumulasi: return QStringLiteral("CRMemoAkumulasiTblReport");
    case Variant::DetailAkumulasi: return QStringLiteral("CRMemoDetailAkumulasiTblReport");
    case Variant::DetailItem: return QStringLiteral("CRMemoDetailItemReport");
    case Variant::DetailLabaRugi: return QStringLiteral("CRMemoLabaRugiItemReport");
    case Variant::Lunas:
    case Variant::Piutang: return QStringLiteral("CRMemoTblReport");
    case Variant::ARPayment: return QStringLiteral("CRBayarPiutangTblReport");
    }
    return QString();
}

QString titleOf(Variant v, const SalesFilter &f)
{
    switch (v) {
    case Variant::Transaksi: return filterTitle(QStringLiteral("Laporan Transaksi"), f, true);
    case Variant::DetailInvoice: return filterTitle(QStringLiteral("Laporan Transaksi Detail"), f);
    case Variant::DetailTanggal: return filterTitle(QStringLiteral("Laporan Transaksi Detail Tanggal"), f);
    case Variant::DetailBarang: return filterTitle(QStringLiteral("Laporan Transaksi Detail Barang"), f);
    case Variant::DetailKategori: return filterTitle(QStringLiteral("Laporan Transaksi Detail Kategori Barang"), f);
    case Variant::Akumulasi: return QStringLiteral("Laporan Transaksi Akumulasi Per Tanggal");
    case Variant::DetailAkumulasi: return QStringLiteral("Laporan Transaksi Detail Akumulasi Per Tanggal");
    case Variant::DetailItem: return filterTitle(QStringLiteral("Laporan Transaksi Detail Barang"), f);
    case Variant::DetailLabaRugi: return filterTitle(QStringLiteral("Laporan Transaksi Detail Laba/Rugi"), f);
    case Variant::Lunas: return QStringLiteral("Laporan Transaksi Lunas");
    case Variant::Piutang: return QStringLiteral("Laporan Piutang");
    case Variant::ARPayment: return QStringLiteral("Laporan Pembayaran Piutang");
    }
    return QString();
}

Statement transactionStatement(Variant v, const SalesFilter &f)
{
    // The layouts group the merged lines; inside a group they are by day,
    // invoice and item.
    const QString lineOrder = QStringLiteral("sales.transdate, sales.nofaktur, inventory.itemname, sales.unit, "
                                             "sales.itemprice, sales.itemcost");
    QVariantList params;
    switch (v) {
    case Variant::Transaksi: {
        const QString sql = headerSelect(true) + filterSql(QStringLiteral("salesinfo"), f, params) +
                            (f.oneOutlet() ? QStringLiteral(" order by salesinfo.id")
                                           : QStringLiteral(" order by salesinfo.transdate, salesinfo.id"));
        return {sql, params};
    }
    case Variant::DetailInvoice:
    case Variant::DetailTanggal:
    case Variant::DetailBarang:
    case Variant::DetailKategori:
    case Variant::DetailItem: return mergedLines(true, f, lineOrder);
    case Variant::DetailLabaRugi: return mergedLines(false, f, lineOrder);
    case Variant::Akumulasi:
    case Variant::DetailAkumulasi: return accumulationDays(v == Variant::DetailAkumulasi, f);
    case Variant::Lunas:
    case Variant::Piutang: {
        const QString paid = v == Variant::Lunas ? QStringLiteral(" and salesinfo.statuspaid <> 0")
                                                 : QStringLiteral(" and salesinfo.statuspaid = 0");
        const QString sql = headerSelect(false) + filterSql(QStringLiteral("salesinfo"), f, params, false) + paid +
                            QStringLiteral(" order by salesinfo.transdate, salesinfo.id");
        return {sql, params};
    }
    case Variant::ARPayment: {
        // The period's receipts first, each with its invoice: SQLite would
        // otherwise go through every invoice each outlet ever made.
        addRange(params, f.first, f.last);
        QString outlet;
        if (f.oneOutlet()) {
            outlet = QStringLiteral(" and salesinfo.outletid = ?");
            params << f.outletId;
        }
        return {QStringLiteral("select receivepayment.transdate, receivepayment.nobukti, receivepayment.nofaktur, "
                               "salesinfo.nonota, customers.custcode, salesinfo.nama, salesinfo.alamat, "
                               "salesinfo.notelp, salesinfo.totalsales, receivepayment.total, masteroutlet.mastername "
                               "from receivepayment cross join salesinfo cross join customers cross join masteroutlet "
                               "where salesinfo.customerid = customers.id and "
                               "salesinfo.nofaktur = receivepayment.nofaktur and salesinfo.outletid = masteroutlet.id "
                               "and receivepayment.transdate >= ? and receivepayment.transdate < ?") +
                    outlet + QStringLiteral(" order by receivepayment.id"),
                params};
    }
    }
    return {};
}

TransactionReport runTransactionReport(Variant v, const SalesFilter &f)
{
    TransactionReport out;
    out.layout = layoutOf(v);
    out.title = titleOf(v, f);
    out.period = periodText(f.first, f.last);
    if (v == Variant::Akumulasi || v == Variant::DetailAkumulasi) {
        out.rows = accumulate(v == Variant::DetailAkumulasi, f);
        out.heading = f.oneOutlet() ? f.outletText : QStringLiteral("Outlet: ") + f.outletText;
        return out;
    }
    const Statement st = transactionStatement(v, f);
    out.rows = report::query(st.sql, st.params);
    if (v == Variant::Transaksi || v == Variant::Piutang) out.zeroField = QStringLiteral("Fieldtotalsales");
    if (v == Variant::DetailItem || v == Variant::DetailLabaRugi) out.heading = core::getNamaUsaha();
    return out;
}

// ---------------------------------------------------------------- laporan2

Statement salesPerDayStatement(int year, int month, const SalesFilter &f)
{
    const DateRange r = month ? monthRange(year, month) : yearRange(year);
    SalesFilter days = f;
    days.first = r.from;
    days.last = r.to.addDays(-1);
    QVariantList params;
    return {QStringLiteral("select salesinfo.transdate, round(coalesce(sum(salesinfo.%1), 0), 2) as "
                           "totalsales from salesinfo where ")
                    .arg(amountColumn()) +
                filterSql(QStringLiteral("salesinfo"), days, params) +
                QStringLiteral(" group by salesinfo.transdate order by salesinfo.transdate"),
            params};
}

report::Rows salesPerDay(int year, int month, const SalesFilter &f)
{
    const Statement st = salesPerDayStatement(year, month, f);
    return report::query(st.sql, st.params);
}

report::Rows salesPerMonth(int year, const SalesFilter &f)
{
    const report::Rows days = salesPerDay(year, 0, f);
    QMap<int, double> months;
    for (int i = 0; i < days.count(); ++i) {
        const QDate d = db::toDate(days.value(i, 0));
        months[d.month()] += days.value(i, 1).toDouble();
    }
    QList<QVariantList> rows;
    for (auto it = months.cbegin(); it != months.cend(); ++it)
        rows << QVariantList{QStringLiteral("%1 %2").arg(it.key(), 2, 10, QLatin1Char('0')).arg(year),
                             db::money(it.value())};
    return report::Rows({QStringLiteral("nofaktur"), QStringLiteral("totalsales")}, rows);
}

// ---------------------------------------------------------------- rankings

int rankingCount(const QString &text)
{
    const auto n = ui::readNumber(text, ui::kWhole);
    if (!n || *n <= 0) return 0;
    return int(std::min<double>(*n, INT_MAX));
}

QString rankingLayout(RankSubject subject, RankBasis basis, ChartForm form)
{
    static const char *const names[2][3][2] = {
        {{"CRGrafikCustomerReport", "CRTopCustomerReport"},
         {"CRGrafikCustomerKgReport", "CRTopCustomerKGReport"},
         {"CRGrafikCustomerTransaksiReport", "CRTopCustomerTransaksiReport"}},
        {{"CRGrafikInventoryReport", "CRTopInventoryReport"},
         {"CRGrafikInventoryQtyReport", "CRTopInventoryQtyReport"},
         {"CRGrafikInventoryTransaksiReport", "CRTopInventoryTransaksiReport"}},
    };
    return QLatin1String(names[int(subject)][int(basis)][int(form)]);
}

QString rankingTitle(RankSubject subject, RankBasis basis)
{
    static const char *const bases[3] = {"Rupiah", "%1", "Transaksi"};
    const bool items = subject == RankSubject::Items;
    QString b = QLatin1String(bases[int(basis)]);
    if (basis == RankBasis::Quantity) b = items ? QStringLiteral("Qty") : QStringLiteral("KG");
    const QString who = items ? QStringLiteral("Inventory") : QStringLiteral("Customer");
    return QStringLiteral("Laporan TOP %1 - %2 Terbanyak - Jumlah %1 yang ditampilkan : ").arg(who, b);
}

Statement rankingStatement(RankSubject subject, RankBasis basis, ChartForm form, int count, const SalesFilter &f)
{
    QVariantList params;
    // key, value, second value (shown beside it), the tables and the filter.
    QString key, value, second = QStringLiteral("cast(null as double precision)"), from;
    if (subject == RankSubject::Customers) {
        key = QStringLiteral("customers.custcode");
        // Each customer's invoices read in turn through its covering index.
        from = QStringLiteral(" from customers cross join salesinfo where salesinfo.customerid = customers.id and ");
        switch (basis) {
        case RankBasis::Amount:
            value = QStringLiteral("round(coalesce(sum(salesinfo.%1), 0), 2)").arg(amountColumn());
            if (form == ChartForm::Table)
                second = QStringLiteral("round(coalesce(sum(salesinfo.%1), 0), 2)")
                             .arg(mainPriceSet() ? QStringLiteral("total") : QStringLiteral("totalsalesx"));
            break;
        case RankBasis::Quantity:
            value = QStringLiteral("sum(sales.qty)");
            from = QStringLiteral(" from salesinfo, sales, customers where salesinfo.nofaktur = sales.nofaktur and "
                                  "salesinfo.customerid = customers.id and ");
            break;
        case RankBasis::Transactions: value = QStringLiteral("cast(count(salesinfo.id) as double precision)"); break;
        }
        from += filterSql(QStringLiteral("salesinfo"), f, params);
    } else {
        static const char *const values[3] = {"round(sum(sales.qty * sales.itemprice), 2)", "sum(sales.qty)",
                                              "cast(count(sales.id) as double precision)"};
        key = QStringLiteral("inventory.itemdesc");
        if (db::engine() == db::Engine::SQLite) {
            value = QLatin1String(values[int(basis)]);
            // The items in description order, each with its lines of the days:
            // the groups come out in order and no line looks up its item.
            from = QStringLiteral(" from inventory cross join sales where sales.itemid = inventory.id and ") +
                   filterSql(QStringLiteral("sales"), f, params);
        } else {
            // The server hashes a case-insensitive name at a price: each
            // item's lines are summed by its key first, and only the items'
            // sums are grouped by name (the same groups, a tenth of the work).
            // A line's id is never null: counting rows reads the lines'
            // index alone.
            static const char *const perItem[3] = {"sum(sales.qty * sales.itemprice)", "sum(sales.qty)", "count(*)"};
            static const char *const ofItems[3] = {"round(sum(lines.v), 2)", "sum(lines.v)",
                                                   "cast(sum(lines.v) as double precision)"};
            value = QLatin1String(ofItems[int(basis)]);
            from = QStringLiteral(" from inventory cross join (select sales.itemid, %1 as v from sales where ")
                       .arg(QLatin1String(perItem[int(basis)])) +
                   filterSql(QStringLiteral("sales"), f, params) +
                   QStringLiteral(" group by sales.itemid) lines where lines.itemid = inventory.id");
        }
    }
    QString shown;
    if (subject == RankSubject::Customers)
        shown = basis == RankBasis::Transactions ? QStringLiteral("k as custcode, v as counttransaksi")
                                                 : QStringLiteral("k as custcode, v as totalsales, s as total");
    else
        shown = basis == RankBasis::Amount       ? QStringLiteral("k as itemdesc, v as totalsales")
                  : basis == RankBasis::Quantity ? QStringLiteral("k as itemdesc, v as totalqty")
                                                 : QStringLiteral("k as itemdesc, v as counttransaksi");
    // Every group whose value reaches the N-th highest: a group's rank is one
    // more than the groups above it, so ties at the cut stay. A group without
    // a value is in no ranking.
    params << count;
    return {QStringLiteral("select %1 from (select %2 as k, %3 as v, %4 as s, rank() over (order by %3 "
                           "desc) as r%5 group by %2 having %3 is not null) g where r <= ? order by v "
                           "desc, k")
                .arg(shown, key, value, second, from),
            params};
}

report::Rows runRanking(RankSubject subject, RankBasis basis, ChartForm form, int count, const SalesFilter &f)
{
    const Statement st = rankingStatement(subject, basis, form, count, f);
    return report::query(st.sql, st.params);
}

// ---------------------------------------------------------------- inventory

Statement goodsListStatement()
{
    return {QStringLiteral("select inventory.* from inventory where inventory.category = ? "
                           "order by inventory.itemname, inventory.id"),
            {kGoods}};
}

report::Rows goodsList()
{
    const Statement st = goodsListStatement();
    return report::query(st.sql, st.params);
}

Statement stockRecapStatement(int year)
{
    const DateRange r = yearRange(year);
    const QVariantList params{kGoods, db::date(r.from), db::date(r.to)};
    if (db::engine() == db::Engine::SQLite) {
        // Items in the order of their description, each item with its months
        // in order: the rows come as the description index and the balance
        // index give them, and nothing is sorted.
        return {QStringLiteral("select inventory.itemdesc, saldoitem.transdate, saldoitem.saldoakhir "
                               "from inventory cross join saldoitem where inventory.id = saldoitem.itemid "
                               "and inventory.category = ? and saldoitem.transdate >= ? and "
                               "saldoitem.transdate < ? order by inventory.itemdesc, inventory.id, "
                               "saldoitem.transdate"),
                params};
    }
    // The server compares case-insensitive names at a price: the items are
    // ranked by description once (the rank sorts the lowered text, which is
    // how the server orders case-insensitive names). Read item by item in
    // that order, each item's months come from its balance index already in
    // order, and only an item's months are sorted again, not a year of rows.
    // A year without balances ranks no item.
    return {QStringLiteral("select i.itemdesc, s.transdate, s.saldoakhir from (select inventory.id, "
                           "inventory.itemdesc, dense_rank() over (order by lower(inventory.itemdesc::"
                           "text)) as place from inventory where inventory.category = ? and exists "
                           "(select 1 from saldoitem where saldoitem.transdate >= ? and "
                           "saldoitem.transdate < ?) order by place, inventory.id) "
                           "i cross join lateral (select saldoitem.transdate, saldoitem.saldoakhir from "
                           "saldoitem where saldoitem.itemid = i.id and saldoitem.transdate >= ? and "
                           "saldoitem.transdate < ? order by saldoitem.transdate) s order by i.place, "
                           "i.id, s.transdate"),
            params + QVariantList{db::date(r.from), db::date(r.to)}};
}

report::Rows stockRecap(int year)
{
    const Statement st = stockRecapStatement(year);
    return report::query(st.sql, st.params);
}

Statement stockWarningStatement()
{
    // Items without a supplier row are warned about too (the item editor stores vendorid 0).
    return {QStringLiteral("select inventory.*, vendor.vendorcode, vendor.vendorname from inventory "
                                        "left join vendor on vendor.id = inventory.vendorid where inventory.qty < "
                                        "inventory.qtymin and inventory.category = ? order by inventory.itemname, "
                                        "inventory.id"),
                         {kGoods}};
}

report::Rows stockWarning()
{
    const Statement st = stockWarningStatement();
    return report::query(st.sql, st.params);
}

// ---------------------------------------------------------------- consignment

report::Rows consignmentSales(qint64 supplierId, const SalesFilter &f)
{
    QVariantList params{supplierId};
    const QString groups = QStringLiteral(
        "sales.nofaktur, sales.transdate, inventory.itemdesc, inventory.type, inventory.category, sales.unit, "
        "sales.bagipersensup, sales.bagihargasup, sales.bagipersenour, sales.bagihargaour");
    return report::query(
        QStringLiteral("select sales.nofaktur, sales.transdate, inventory.itemdesc, inventory.type, "
                       "inventory.category, sales.unit, sum(sales.qty) as qty, round(sum(sales.qty * "
                       "sales.itemprice), 2) as itemprice, round(sum(sales.qty * sales.itemcost), 2) as itemcost, "
                       "sales.bagipersensup, sales.bagihargasup, sales.bagipersenour, sales.bagihargaour from "
                       "inventory, sales where sales.itemid = inventory.id and inventory.flagtitipan <> 0 and "
                       "inventory.vendorid = ? and ") +
            filterSql(QStringLiteral("sales"), f, params) + QStringLiteral(" group by ") + groups +
            QStringLiteral(" order by sales.transdate, sales.nofaktur, inventory.itemdesc, sales.unit"),
        params);
}

}  // namespace reports
