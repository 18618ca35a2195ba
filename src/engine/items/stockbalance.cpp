#include "items/stockbalance.h"

#include "core/moneytext.h"
#include "core/settings.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QSqlRecord>

namespace items {

namespace {

struct Item {
    bool goods = false;
    double qty = 0;
};

Item readItem(qint64 itemId)
{
    Item it;
    const auto r = db::rows("select category, qty from inventory where id = ?", {itemId});
    if (r.isEmpty()) return it;
    it.goods = r.first().value("category").toString() == QLatin1String("BARANG");
    it.qty = r.first().value("qty").toDouble();
    return it;
}

QDate firstOfMonth(const QDate &d) { return QDate(d.year(), d.month(), 1); }

void insertRow(qint64 itemId, const QDate &monthEnd, double debit, double credit, double opening, double closing)
{
    db::execute("insert into saldoitem (itemid, transdate, mutasidebit, mutasicredit, saldoawal, saldoakhir) "
                "values (?, ?, ?, ?, ?, ?)",
                {itemId, db::date(monthEnd), debit, credit, opening, closing});
}

// The posting month's row: opens at the stock found, carries the movement.
void insertPostingRow(qint64 itemId, const QDate &today, double q, bool receipt, double stock)
{
    insertRow(itemId, endOfMonth(today), receipt ? q : 0.0, receipt ? 0.0 : q, stock,
              receipt ? stock + q : stock - q);
}

// Posts to the goods item's row of today's month in one statement; false when
// it changed nothing (no such row, or not a goods item). The row is matched by
// its month alone: whatever its day, it lies before the next month's first day.
// The kind is compared in its exact letter case: a concatenation carries no
// case-insensitive collation on either engine.
bool postToMonthRow(qint64 itemId, const QDate &today, double q, bool receipt)
{
    static const QString debit = QStringLiteral(
        "update saldoitem set mutasidebit = mutasidebit + ?, saldoakhir = saldoakhir + ? "
        "where itemid = ? and transdate >= ? and transdate < ? and exists "
        "(select 1 from inventory where inventory.id = saldoitem.itemid and inventory.category || '' = ?)");
    static const QString credit = QStringLiteral(
        "update saldoitem set mutasicredit = mutasicredit + ?, saldoakhir = saldoakhir - ? "
        "where itemid = ? and transdate >= ? and transdate < ? and exists "
        "(select 1 from inventory where inventory.id = saldoitem.itemid and inventory.category || '' = ?)");
    return db::execute(receipt ? debit : credit,
                       {q, q, itemId, db::date(firstOfMonth(today)),
                        db::date(core::getAwalBulanBerikut(today)), QStringLiteral("BARANG")}) > 0;
}

}  // namespace

QDate endOfMonth(const QDate &d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

void updateSaldoItem(double quantity, qint64 itemId, const QString &side)
{
    updateSaldoItem(quantity, itemId, side, ledger::today());
}

void updateSaldoItem(double quantity, qint64 itemId, const QString &side, const QDate &today)
{
    // The look-up and the insert that follows it form one unit, so two
    // workstations never open the same month twice.
    db::Transaction tx;
    const bool receipt = side == QLatin1String("d");
    // The usual case: the month is open already.
    if (postToMonthRow(itemId, today, quantity, receipt)) {
        tx.commit();
        return;
    }
    const Item item = readItem(itemId);
    if (!item.goods) {
        tx.commit();
        return;
    }
    const double stockNow = item.qty;  // nothing has been written yet

    QDate w = db::toDate(db::scalar("select max(transdate) from saldoitem where itemid = ?", {itemId}));
    if (!w.isValid()) w = core::parseDateValue(core::getDBProperty(QStringLiteral("DBStart")).trimmed());
    const QDate postingEnd = endOfMonth(today);

    if (!w.isValid() || endOfMonth(w) >= postingEnd) {
        // No start month, the start month is this month, or the latest row lies
        // after today (the clock was set back): open this month alone rather
        // than drop the movement.
        insertPostingRow(itemId, today, quantity, receipt, stockNow);
        tx.commit();
        return;
    }
    // Gap months since the latest row carry the stock unchanged.
    while (postingEnd > endOfMonth(w)) {
        w = core::getAwalBulanBerikut(w);
        if (endOfMonth(w) == postingEnd)
            insertPostingRow(itemId, today, quantity, receipt, stockNow);
        else
            insertRow(itemId, endOfMonth(w), 0, 0, stockNow, stockNow);
    }
    tx.commit();
}

void postOpeningStock(qint64 itemId, double quantity) { postOpeningStock(itemId, quantity, ledger::today()); }

void postOpeningStock(qint64 itemId, double quantity, const QDate &today)
{
    db::Transaction tx;
    // A goods item without a row this month (a new item): one insert opens
    // the month at 0 and closes it at the quantity.
    const int opened = db::execute(
        "insert into saldoitem (itemid, transdate, mutasidebit, mutasicredit, saldoawal, saldoakhir) "
        "select ?, ?, ?, 0, 0, ? where exists "
        "(select 1 from inventory where inventory.id = ? and inventory.category || '' = ?) "
        "and not exists (select 1 from saldoitem where itemid = ? and transdate >= ? and transdate < ?)",
        {itemId, db::date(endOfMonth(today)), quantity, quantity, itemId, QStringLiteral("BARANG"), itemId,
         db::date(firstOfMonth(today)), db::date(core::getAwalBulanBerikut(today))});
    if (opened == 0) postToMonthRow(itemId, today, quantity, true);
    tx.commit();
}

}  // namespace items
