/*
 * Builds one item's movement list for a period in this slot's work table, then sums it by kind
 * into the slot's totals table. The list is emptied and refilled by one insert-select per source:
 * purchase lines, sales lines, goods in, goods out and corrections. Each row carries its kind as a
 * bound value. The list is then read back grouped by kind and written as a single totals row.
 * Every statement runs inside one transaction, and the commit comes only after the totals row is
 * in.
 */
#include "stock/history.h"

#include "core/session.h"
#include "platform/db/database.h"

#include <QSqlRecord>

namespace stock {

namespace {

// The list's columns, filled by one insert-select per source.
const QString kColumns = QStringLiteral("(itemid, transdate, nobukti, type, qty, unit, customersupplier)");

}  // namespace

void createHistoryItem(qint64 itemId, const QDate &first, const QDate &last)
{
    const QString list = core::workTable(QStringLiteral("dummyhistoryitem"));
    const QString totals = core::workTable(QStringLiteral("dummyhistoryitemakumulasi"));
    // Both days whole: stored values that carry a time of day still fall in.
    const QVariant from = db::date(first);
    // The range is half-open: the day after last is paired with "<" in every where clause. For
    // first = the 1st and last = the 31st of a month, a row stamped 17:30 on the 31st still falls
    // before the 1st of the next month and is kept.
    const QVariant to = db::date(last.addDays(1));
    // kColumns fixes the column order, so every select below must list its seven values in that
    // order.
    const QString head = "insert into " + list + ' ' + kColumns;
    // Kinds are bound; the casts give the server their type in a select list.
    const QString kind = QStringLiteral("cast(? as varchar(20))");

    db::Transaction tx;
    db::execute("delete from " + list);
    // Purchase lines need both tables because the vendor comes through the po header. A vendor row
    // that is gone gives '' through the left join.
    if (db::tableExists("poitems") && db::tableExists("po")) {
        db::execute(head + " select p.itemid, p.transdate, p.ponumber, " + kind +
                        ", p.qty, p.unit, coalesce(v.vendorcode, '') from poitems p"
                        " join po on po.ponumber = p.ponumber left join vendor v on v.id = po.vendorid"
                        " where p.itemid = ? and p.transdate >= ? and p.transdate < ?",
                    {kBeli, itemId, from, to});
    }
    if (db::tableExists("sales")) {
        // Without salesinfo, every sales row gets an empty partner code. With it, max() picks a
        // single code when several headers share one nofaktur, and coalesce gives '' when none
        // match.
        const bool headers = db::tableExists("salesinfo");
        db::execute(head + " select s.itemid, s.transdate, s.nofaktur, " + kind + ", s.qty, s.unit, " +
                        (headers ? QStringLiteral("coalesce((select max(c.custcode) from salesinfo h join customers c "
                                                  "on c.id = h.customerid where h.nofaktur = s.nofaktur), '')")
                                 : QStringLiteral("''")) +
                        " from sales s where s.itemid = ? and s.transdate >= ? and s.transdate < ?",
                    {kJual, itemId, from, to});
    }
    // Goods in and out are read without checking that their tables exist. The order by clause only
    // sets the order in which rows go into the list.
    db::execute(head + " select i.itemid, i.transdate, i.nobukti, " + kind +
                    ", i.qty, i.unit, coalesce(v.vendorcode, '') from inventoryin i"
                    " left join vendor v on v.id = i.vendorid"
                    " where i.itemid = ? and i.transdate >= ? and i.transdate < ? order by i.id",
                {kMasuk, itemId, from, to});
    db::execute(head + " select o.itemid, o.transdate, o.nobukti, " + kind +
                    ", o.qty, o.unit, coalesce(c.custcode, '') from inventoryout o"
                    " left join customers c on c.id = o.customerid"
                    " where o.itemid = ? and o.transdate >= ? and o.transdate < ? order by o.id",
                {kKeluar, itemId, from, to});
    // A correction has no document number; its kind may be missing.
    db::execute(head + " select k.itemid, k.actiondate, '', coalesce(k.koreksitype, ''), k.qty, k.unit, " + kind +
                    " || coalesce(k.employee, '') from inventorykoreksi k"
                    " where k.itemid = ? and k.actiondate >= ? and k.actiondate < ? order by k.id",
                {QStringLiteral("Korektor: "), itemId, from, to});

    // The six totals follow the order of kinds. A correction row takes its kind from koreksitype,
    // so a correction whose stored kind is empty, or matches none of the six names, counts in no
    // total.
    double sums[6] = {0, 0, 0, 0, 0, 0};
    const QString kinds[6] = {kBeli, kJual, kMasuk, kKeluar, kKoreksiPlus, kKoreksiMinus};
    // Grouping happens on the server, but the match here ignores case. That is why += is used:
    // groups such as 'beli' and 'BELI' both add into sums[0].
    for (const QSqlRecord &r : db::rows("select type, sum(qty) from " + list + " group by type")) {
        const QString t = r.value(0).toString();
        for (int i = 0; i < 6; ++i)
            if (t.compare(kinds[i], Qt::CaseInsensitive) == 0) sums[i] += r.value(1).toDouble();
    }
    // The totals table holds one row, replaced on each build. returbeli and returjual are always
    // written as 0.
    db::execute("delete from " + totals);
    db::execute("insert into " + totals +
                    " (itemid, beli, jual, masuk, keluar, koreksiplus, koreksiminus, returbeli, returjual)"
                    " values (?, ?, ?, ?, ?, ?, ?, 0, 0)",
                {itemId, sums[0], sums[1], sums[2], sums[3], sums[4], sums[5]});
    // Any throw before this line leaves tx uncommitted, so neither work table shows a partial
    // build.
    tx.commit();
}

}  // namespace stock
