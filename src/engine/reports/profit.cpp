/*
 * Computes the profit figures of the sales lines over a half-open date range and writes them into
 * a per-login work table or the shared labarugi table, then reads them back for the report. Each
 * run opens one db::Transaction, deletes the previous rows, inserts the new ones and queries them
 * before commit. Sales total and cost of goods come from summed statements that salesFilter
 * narrows. Cash spent comes from the outgoing lines of the two cash accounts in mutasiakun. The
 * price columns switch between the normal set and the "x" set by the "Setting" value read at each
 * run, except in runLaporanInOut.
 */
#include "reports/profit.h"

#include "core/moneytext.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/db/cellstore.h"
#include "platform/db/database.h"
#include "reports/salesreports.h"

#include <QLocale>

namespace reports {

namespace {

// Account numbers of the "Kas Besar" and "Kas Kecil" cash boxes, matched against
// mutasiakun.codeacct.
const char kKasBesar[] = "100.001";
const char kKasKecil[] = "100.002";

// Any value other than 1 selects the alternative price and cost columns, the ones ending in x.
bool normalPrices() { return core::settingNumber(QStringLiteral("Setting"), 0) == 1; }

// The period, outlet and sales-type conditions of one table's rows.
QString salesFilter(const QString &table, const ProfitPeriod &p, QVariantList &params)
{
    // Half-open range: rows dated exactly p.period.to are left out. Values are appended to params
    // in placeholder order, so this fragment must come after every other placeholder of the
    // statement.
    QString sql = QStringLiteral(" and %1.transdate >= ? and %1.transdate < ?").arg(table);
    params << db::date(p.period.from) << db::date(p.period.to);
    // An outletId of 0 adds no condition and so covers every outlet; periodOutlet names the outlet
    // column for the given table.
    if (p.outletId != 0) {
        sql += QStringLiteral(" and %1 = ?").arg(periodOutlet(table));
        params << p.outletId;
    }
    if (!p.salesType.isEmpty()) {
        sql += QStringLiteral(" and %1.jenissales = ?").arg(table);
        params << p.salesType;
    }
    return sql;
}

// The first value of a period's statement, or an invalid one without a row,
// planned for its own period (see db::firstRowPlanned).
QVariant periodValue(const QString &sql, const QVariantList &params)
{
    return db::firstRowPlanned(sql, params).value(0);
}

// A sum over no rows comes back NULL and reads as 0; the result goes through db::money before any
// subtraction.
double sumOf(const QString &sql, const QVariantList &params) { return db::money(periodValue(sql, params).toDouble()); }

double salesTotal(const ProfitPeriod &p, bool normal)
{
    QVariantList params;
    // "where 1 = 1" lets salesFilter start every condition with " and".
    const QString sql = QStringLiteral("select sum(salesinfo.%1) from salesinfo where 1 = 1")
                            .arg(normal ? QLatin1String("totalsales") : QLatin1String("totalsalesx")) +
                        salesFilter(QStringLiteral("salesinfo"), p, params);
    return sumOf(sql, params);
}

// Lines whose item is gone count in no cost of goods.
double costOfGoods(const ProfitPeriod &p, bool normal)
{
    QVariantList params;
    // A month's lines by their days, each looking up its item; over a year,
    // the items in turn, each with its lines of the period (see
    // runProfitSummary), which costs less than a look-up for every line.
    const QString from = p.monthly ? QStringLiteral(" from sales cross join inventory")
                                   : QStringLiteral(" from inventory cross join sales");
    // Each line's quantity times its unit cost, summed; the join condition sits in the where
    // clause, so a line without an inventory row drops out.
    const QString sql = QStringLiteral("select sum(sales.qty * sales.%1)")
                            .arg(normal ? QLatin1String("itemcost") : QLatin1String("itemcostx")) +
                        from + QStringLiteral(" where inventory.id = sales.itemid") +
                        salesFilter(QStringLiteral("sales"), p, params);
    return sumOf(sql, params);
}

// Outgoing lines of a cash box, transfers between accounts left out.
const char kSpentWhere[] = " from mutasiakun where codeacct = ? and dk = 'k' and flag <> 'TRANSFER KE NON BIAYA' "
                           "and transdate >= ? and transdate < ?";

// Only the account and the dates narrow this sum: unlike the sales totals, it ignores the outlet
// and the sales type.
double cashSpent(const char *box, const ProfitPeriod &p)
{
    return sumOf(QStringLiteral("select sum(amount)") + QLatin1String(kSpentWhere),
                 {QLatin1String(box), db::date(p.period.from), db::date(p.period.to)});
}

}  // namespace

double profitPercentage(double sales, double cost)
{
    // Guards the division by a zero cost; a zero sales total also gives 0 rather than -100. For
    // example, sales 150 and cost 100 give 50 / 100 * 100 = 50.00.
    if (sales == 0 || cost == 0) return 0;
    // The profit in cents first, so a tie of the money amounts stays a tie.
    return db::roundHalfEven(db::money(sales - cost) / cost * 100.0, 2);
}

QString purchaseNote(const DateRange &month)
{
    // At most one row, the earliest by date, with ties going to the lower id.
    const auto r = db::rows("select notes, sumpoamount from ponotes where transdate >= ? and transdate < ? "
                            "order by transdate, id limit 1",
                            {db::date(month.from), db::date(month.to)});
    if (r.isEmpty()) return QString();
    return r.first().value("notes").toString() + QLatin1Char(' ') +
           core::formatRupiah(r.first().value("sumpoamount").toDouble());
}

report::Rows runLostProfit(const ProfitPeriod &p)
{
    // The work table belongs to this login's slot, so its delete touches no other workstation's
    // rows.
    const QString table = core::workTable(QStringLiteral("dummylostprofit"));
    db::Transaction tx;
    const bool normal = normalPrices();
    const double sales = salesTotal(p, normal);
    const double cost = costOfGoods(p, normal);
    // Only a monthly run reads the purchase note; a yearly run stores an empty one.
    const QString note = p.monthly ? purchaseNote(p.period) : QString();
    // The delete and the single insert leave exactly one row in the table after each run.
    db::execute(QStringLiteral("delete from %1").arg(table));
    // The temporary-cash column is always written as 0. For example, sales 1,000,000 and cost
    // 800,000 give a gross profit of 200,000 and a percentage of 25.00.
    db::execute(QStringLiteral("insert into %1 (totalomset, cogs, brutosales, prosentase, totalkasbesar, "
                               "totalkaskecil, totalkassementara, notespopay) values (?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(table),
                {sales, cost, db::money(sales - cost), profitPercentage(sales, cost), cashSpent(kKasBesar, p),
                 cashSpent(kKasKecil, p), 0.0, note});
    report::Rows rows = report::query(QStringLiteral("select * from %1").arg(table));
    tx.commit();
    return rows;
}

report::Rows runLaporanInOut(const ProfitPeriod &p)
{
    const QString table = core::workTable(QStringLiteral("dummylaporaninout"));
    db::Transaction tx;
    const double sales = salesTotal(p, true);
    const double cost = costOfGoods(p, true);
    db::execute(QStringLiteral("delete from %1").arg(table));
    // Every row is read before the first is written (the server answers one
    // statement at a time), and each is written once with the summary
    // figures, which are known when both boxes are read.
    QList<QVariantList> rows{{QStringLiteral("Transaksi"), QStringLiteral("PENERIMAAN TRANSAKSI PENJUALAN"), sales}};
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    auto box = [&](const char *account, const QString &group) {
        const QVariantList range{QLatin1String(account), db::date(p.period.from), db::date(p.period.to)};
        // This test does not exclude the 'TRANSFER KE NON BIAYA' flag, so a box whose only
        // outgoing lines carry it passes the test, lists no row and sums 0.
        if (!periodValue("select 1 from mutasiakun where codeacct = ? and dk = 'k' and transdate >= ? and "
                         "transdate < ?",
                         range)
                 .isValid()) {
            // A placeholder row with amount 0 keeps the box's group in the report when it has no
            // outgoing lines.
            rows.append({group, QStringLiteral("Pengeluaran ") + group, 0.0});
            return 0.0;
        }
        double sum = 0;
        db::eachCell(QStringLiteral("select transdate, keterangan, amount") + QLatin1String(kSpentWhere) +
                         QLatin1String(" order by transdate, id"),
                     range, [&](const db::Cells &r) {
                         const double amount = r.value(2).toDouble();
                         // The description is the date with an English short month name and a
                         // two-digit year, then " - " and the line's text.
                         rows.append({group,
                                      english.toString(db::toDate(r.value(0)), QStringLiteral("dd MMM yy")) +
                                          QLatin1String(" - ") + r.value(1).toString(),
                                      amount});
                         sum += amount;
                         return true;
                     });
        // The amounts are summed unrounded and rounded once at the end, not line by line.
        return db::money(sum);
    };
    const double kasBesar = box(kKasBesar, QStringLiteral("Kas Besar"));
    const double kasKecil = box(kKasKecil, QStringLiteral("Kas Kecil"));
    // The order follows the column list from sumcogs to notespopay; sumamount carries the sales
    // total.
    const QVariantList summary{cost,     db::money(sales - cost), profitPercentage(sales, cost),
                               kasBesar, kasKecil,                0.0,
                               sales,    p.monthly ? purchaseNote(p.period) : QString()};
    // Appending the eight summary values gives every row eleven values, one for each of the eleven
    // columns and types below.
    for (QVariantList &row : rows) row += summary;
    const QString number = QStringLiteral("double precision");
    db::insertRows(table,
                   {QStringLiteral("codeacct"), QStringLiteral("docfrom"), QStringLiteral("amount"),
                    QStringLiteral("sumcogs"), QStringLiteral("sumbrutosales"), QStringLiteral("prosentase"),
                    QStringLiteral("sumamountkasbesar"), QStringLiteral("sumamountkaskecil"),
                    QStringLiteral("sumamountkassementara"), QStringLiteral("sumamount"), QStringLiteral("notespopay")},
                   {QStringLiteral("text"), QStringLiteral("text"), number, number, number, number, number, number,
                    number, number, QStringLiteral("text")},
                   rows);
    report::Rows out = report::query(QStringLiteral("select * from %1 order by id").arg(table));
    tx.commit();
    return out;
}

report::Rows runProfitSummary(const SummaryChoice &c)
{
    const bool normal = normalPrices();
    QString sql = QStringLiteral("select sum(sales.qty * sales.%1) as totalitemprice, sum(sales.qty * sales.%2) as "
                                 "totalitemcost from inventory cross join sales where sales.itemid = inventory.id and "
                                 "sales.transdate >= ? and sales.transdate < ?")
                      .arg(normal ? QLatin1String("itemprice") : QLatin1String("itempricex"),
                           normal ? QLatin1String("itemcost") : QLatin1String("itemcostx"));
    // Read item by item through the lines' item index, which holds every
    // column summed here: a year's lines never look up their item one by one.
    QVariantList params{db::date(c.days.from), db::date(c.days.to)};
    switch (c.consignment) {
    case SummaryChoice::All: break;
    // coalesce counts a missing flag as not consigned, while the Consigned test "<> 0" leaves rows
    // with a NULL flag out.
    case SummaryChoice::NotConsigned: sql += QLatin1String(" and coalesce(inventory.flagtitipan, 0) = 0"); break;
    case SummaryChoice::Consigned:
        sql += QLatin1String(" and inventory.flagtitipan <> 0");
        // A vendorId of 0 keeps the lines of every supplier's consigned items.
        if (c.vendorId != 0) {
            sql += QLatin1String(" and inventory.vendorid = ?");
            params << c.vendorId;
        }
        break;
    }
    if (c.outletId != 0) {
        sql += QLatin1String(" and sales.outletid = ?");
        params << c.outletId;
    }
    if (!c.salesType.isEmpty()) {
        sql += QLatin1String(" and sales.jenissales = ?");
        params << c.salesType;
    }
    // The read, the delete, the insert and the read-back share one transaction, since labarugi is
    // one table shared by every workstation.
    db::Transaction tx;
    const auto r = db::rows(sql, params);
    // An empty result and a NULL sum both come out as 0.
    const double sales = r.isEmpty() ? 0 : db::money(r.first().value("totalitemprice").toDouble());
    const double cost = r.isEmpty() ? 0 : db::money(r.first().value("totalitemcost").toDouble());
    // labarugi is not a per-login table: this delete removes whatever row the last run of any
    // workstation left.
    db::execute("delete from labarugi");
    db::execute("insert into labarugi (netsales, cogs, labarugi, prosentase) values (?, ?, ?, ?)",
                {sales, cost, db::money(sales - cost), profitPercentage(sales, cost)});
    report::Rows rows = report::query("select * from labarugi");
    tx.commit();
    return rows;
}

}  // namespace reports
