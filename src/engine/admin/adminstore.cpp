/*
 * Runs the administrative writes of the settings editor: saving option switches, three resets and
 * a backfill of older receipts. Each writer opens a db::Transaction and commits only at its end,
 * so a throw leaves the rows as they were. resetTables reads the table catalogue and filters it.
 * resetTransactions and resetMasterData both empty those tables before writing their own rows, and
 * resetTransactions then books opening stock through the ledger and numbering helpers.
 */
#include "admin/adminstore.h"

#include "core/activitylog.h"
#include "core/numbering.h"
#include "core/settings.h"
#include "ledger/ledger.h"
#include "items/finditems.h"
#include "platform/db/database.h"

#include <QRegularExpression>
#include <QSet>

namespace admin {

bool switchTicked(const QString &value)
{
    // For example, " 1 " and "1.0" tick the switch, while "2", "yes" and empty text do not.
    bool ok = false;
    const double n = value.trimmed().toDouble(&ok);
    return ok && n == 1;
}

void saveOptionPanel(const QList<QPair<QString, bool>> &switches, const QString &barangJasa, const QString &writer)
{
    db::Transaction tx;
    // Each switch is stored as the text 1 or 0, in the order of the list.
    for (const auto &s : switches) core::setDBProperty(s.first, s.second ? QStringLiteral("1") : QStringLiteral("0"));
    // An empty word leaves the stored BarangJasa as it was.
    if (!barangJasa.isEmpty()) core::setDBProperty(QStringLiteral("BarangJasa"), barangJasa);
    core::insertToLog(writer, QStringLiteral("Update Pengaturan - Set Database Properties"));
    tx.commit();
}

QStringList resetTables()
{
    // Only a plain identifier that the catalogue knows reaches a statement.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList out;
    QSet<QString> seen;
    const auto rows = db::rows(QStringLiteral("select tablename from tablenames"));
    for (const QSqlRecord &r : rows) {
        const QString name = r.value(0).toString().trimmed();
        // Catalogue rows with spaces, dots or other characters are dropped, because the name is
        // pasted into DELETE text.
        if (!plain.match(name).hasMatch()) continue;
        const QString key = name.toLower();
        // The lower-cased key keeps the first spelling seen. Names with no table behind them are
        // skipped, so the DELETE never meets a missing table.
        if (seen.contains(key) || !db::tableExists(name)) continue;
        seen.insert(key);
        out << name;
    }
    return out;
}

namespace {

void emptyResetTables()
{
    // There is no WHERE clause: every row of each listed table is removed.
    for (const QString &t : resetTables()) db::execute(QStringLiteral("DELETE FROM ") + t);
}

// One side of the opening stock: the balance, then its movement line under a
// number of its own.
void bookOpeningStock(const QString &role, const QString &side, double amount, const QDate &today)
{
    // Each side first posts the balance change, then writes a mutasiakun line whose number is
    // drawn inside the caller's transaction.
    const QString account = ledger::getAcctProperty(role);
    ledger::updateKasAkun(amount, account, side, QStringLiteral("Akun"));
    // The date goes in as M/d/yyyy text, the form createNomorDokumen reads.
    const QString number = core::createNomorDokumen(QStringLiteral("mutasiakun"), today.toString(QStringLiteral("M/d/yyyy")));
    ledger::insertMutasiAkun(QStringLiteral("MASUK BARANG Dari Penerimaan Barang Tanpa Pembelian"), amount, side,
                             number, account, QStringLiteral("Akun"), today);
}

}  // namespace

void resetTransactions(const QDate &today)
{
    db::Transaction tx;
    emptyResetTables();
    // A null flagtitipan counts as not consignment.
    const QVariant total = db::scalar(QStringLiteral("select sum(qty * cost) as totalcost from inventory where coalesce(flagtitipan, 0) = 0"));
    // With no matching inventory rows the sum is NULL and nothing is booked; a sum of zero is
    // still booked on both sides.
    if (total.isValid() && !total.isNull()) {
        // Converted once and used for both sides, so the credit and the debit are equal.
        const double amount = db::money(total.toDouble());
        bookOpeningStock(QStringLiteral("Modal"), QStringLiteral("k"), amount, today);
        bookOpeningStock(QStringLiteral("Persediaan Barang"), QStringLiteral("d"), amount, today);
    }
    const auto items = db::rows(QStringLiteral("select id as itemid from inventory order by id"));
    // Refreshes the search row of every remaining item, in id order.
    for (const QSqlRecord &r : items) items::updateFindFormItem(r.value(0).toLongLong());
    tx.commit();
}

void resetAccounting()
{
    db::Transaction tx;
    db::execute(QStringLiteral("update kasakun set saldoawal = 0, saldoakhir = 0, mutasidebit = 0, mutasicredit = 0"));
    tx.commit();
}

void resetMasterData(const QDate &today)
{
    db::Transaction tx;
    for (const char *t : {"inventory", "inventoryGroupitem", "inventoryGroupName", "dummyfindform", "customers", "vendor"})
        db::execute(QStringLiteral("delete from ") + QLatin1String(t));
    emptyResetTables();
    qint64 outletId = 0;
    const auto outlet = db::rows(QStringLiteral(
        "select id, mastername, companyaddress, companycity, companyphone from masteroutlet where defaultaktif = -1 "
        "order by id"));
    // Without an active outlet no supplier row is added, and the walk-in customer gets outletid 0.
    if (!outlet.isEmpty()) {
        const QSqlRecord &o = outlet.first();
        outletId = o.value("id").toLongLong();
        const QString name = o.value("mastername").toString().trimmed();
        db::execute(QStringLiteral("insert into vendor (vendorcode, vendorname, address, city, phone, hp, notes, status, "
                                   "statustitipbarang) values (?, ?, ?, ?, ?, '', '', ?, ?)"),
                    {name, name, o.value("companyaddress").toString().trimmed(),
                     o.value("companycity").toString().trimmed(), o.value("companyphone").toString().trimmed(),
                     db::yesNo(true), db::yesNo(true)});
    }
    // The walk-in customer is inserted on every reset, with today as its first date.
    db::execute(QStringLiteral("insert into customers (custcode, custname, address, city, phone, hp, notes, status, "
                               "flagfranchise, paketid, deposit, depositunit, discount, outletid, statusmember, firstdate) "
                               "values ('UMUM', 'UMUM', '', '', '', '', 'Pelanggan Umum / Gabungan / Tanpa Nama', ?, 0, "
                               "0, 0, '', 0, ?, 0, ?)"),
                {db::yesNo(true), outletId, db::date(today)});
    tx.commit();
}

int updateOlderReceipts()
{
    db::Transaction tx;
    // The first invoice of the number, as a lookup by number finds it.
    int changed = db::execute(QStringLiteral(
        "update receivepayment set outletid = (select s.outletid from salesinfo s where s.nofaktur = "
        "receivepayment.nofaktur order by s.id limit 1) where outletid is null and exists (select 1 from salesinfo s "
        "where s.nofaktur = receivepayment.nofaktur)"));
    // Empty text counts as missing here as well as null, unlike the outlet step, which only fills
    // null.
    changed += db::execute(QStringLiteral(
        "update receivepayment set jenissales = (select s.jenissales from salesinfo s where s.nofaktur = "
        "receivepayment.nofaktur order by s.id limit 1) where (jenissales is null or jenissales = '') and exists "
        "(select 1 from salesinfo s where s.nofaktur = receivepayment.nofaktur)"));
    tx.commit();
    return changed;
}

}  // namespace admin
