/*
 * Keeps a journal being typed in two work tables of fixed, pre-numbered slot rows. The line table
 * holds the entry being typed, and the batch table holds finished entries, each followed by one
 * typeless separator row. addLine fills the lowest free line slot. moveToBatch checks capacity,
 * balance and emptiness, then copies the lines behind the packed batch under the next entry
 * number. recordJournal posts every batch line to its book and the ledger, and stores the batch
 * under one journal number. fillDummySecondJurnal loads a recorded journal back into the batch.
 */
#include "journal/journalstore.h"

#include "core/bounds.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/passwords.h"
#include "core/session.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QSqlRecord>
#include <cmath>

namespace journal {

namespace {

// Fills the table with ids 1 to count; once it holds that many rows, the count query alone returns
// it. Batch slots start with jurnalid 99, the same value that freed batch rows get.
QString slotTable(const QString &base, int count, bool batch)
{
    const QString table = core::workTable(base);
    if (db::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt() >= count) return table;
    db::Transaction tx;
    const QString sql = batch ? QStringLiteral("insert into %1 (id, jurnalid) values (?, 99) on conflict do nothing")
                              : QStringLiteral("insert into %1 (id) values (?) on conflict do nothing");
    for (int id = 1; id <= count; ++id) db::execute(sql.arg(table), {id});
    tx.commit();
    return table;
}

// Null reads as an empty text and as 0, so free slot columns compare and add like blank ones.
QString text(const QVariant &v) { return v.isNull() ? QString(QLatin1String("")) : v.toString(); }
double number(const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); }
const QString kAmountName = QStringLiteral("Jumlah Debit/Credit");
// Totals are compared in whole cents: 0.1 + 0.2 differs from 0.3 as doubles, but as cents 10 + 20
// equals 30.
qint64 cents(double amount) { return qint64(std::llround(db::money(amount) * 100.0)); }

// This is the shape of a free batch row; a separator has the same shape and differs only by
// standing right after a line.
const char *const kFreeBatchRow =
    "jurnalid = 99, nomor = null, type = null, debit = null, credit = null, jenisdebit = null, jeniscredit = null, "
    "keterangan = null";

void freeBatchRows(const QString &table, const QString &where, const QVariantList &params)
{
    db::execute(QStringLiteral("update %1 set %2 where %3").arg(table, QLatin1String(kFreeBatchRow), where), params);
}

// One line row of the batch, as the compaction passes write it.
void writeBatchLine(const QString &table, int id, const QString &nomor, int jurnalid, const QSqlRecord &r)
{
    db::execute(QStringLiteral("update %1 set nomor = ?, jurnalid = ?, credit = ?, debit = ?, type = ?, "
                               "jeniscredit = ?, jenisdebit = ?, keterangan = ? where id = ?")
                    .arg(table),
                {nomor, jurnalid, number(r.value("credit")), number(r.value("debit")), text(r.value("type")).trimmed(),
                 text(r.value("jeniscredit")), text(r.value("jenisdebit")), r.value("keterangan"), id});
}

// A row is a line when its account (type) is a non-empty text, so free rows, separators and rows
// with type '' are not lines.
bool hasType(const QSqlRecord &r) { return !text(r.value("type")).isEmpty(); }

// The batch laid out again from id 1: lines in order, one separator behind
// each entry, every row after the last separator free. Returns the rows used.
int compactBatch(const QString &table)
{
    // w never passes the id being read, so each line moves down or stays. Example: entry 1 at ids
    // 1 and 2, free ids 3 and 4, entry 2 at id 5, and free id 6 give lines at 1, 2 and 4 with
    // separators at 3 and 5, and the method returns 5.
    int w = 0;
    bool lastWasLine = false;
    for (const QSqlRecord &r : db::rows(QStringLiteral("select * from %1 order by id").arg(table))) {
        if (hasType(r)) {
            writeBatchLine(table, ++w, text(r.value("nomor")), r.value("jurnalid").toInt(), r);
            lastWasLine = true;
        } else if (lastWasLine) {
            freeBatchRows(table, QStringLiteral("id = ?"), {++w});
            lastWasLine = false;
        }
    }
    freeBatchRows(table, QStringLiteral("id > ?"), {w});
    return w;
}

}  // namespace

QString lineTable() { return slotTable(QStringLiteral("dummyjurnal"), kLineSlots, false); }
QString batchTable() { return slotTable(QStringLiteral("dummysecondjurnal"), kBatchSlots, true); }

// count(type) counts every row whose type is not null, including a type of ''.
int lineCount() { return db::scalar(QStringLiteral("select count(type) from %1").arg(lineTable())).toInt(); }

bool addLine(const NewLine &line)
{
    // The amount is checked before the table is touched.
    core::requireAmount(kAmountName, line.amount);
    const QString table = lineTable();
    db::Transaction tx;
    const QVariant slot = db::scalar(QStringLiteral("select min(id) from %1 where type is null").arg(table));
    // When no slot is free, the method returns false and leaves without a commit.
    if (slot.isNull() || !slot.isValid()) return false;
    const double amount = db::money(line.amount);
    // The side is kept by which pair of columns is filled; recordJournal reads a line with an
    // empty jeniscredit as a debit.
    if (line.debit)
        db::execute(QStringLiteral("update %1 set jenisdebit = ?, debit = ?, keterangan = ?, type = ? where id = ?")
                        .arg(table),
                    {line.accountName, amount, line.note, line.account.trimmed(), slot});
    else
        db::execute(QStringLiteral("update %1 set jeniscredit = ?, credit = ?, keterangan = ?, type = ? where id = ?")
                        .arg(table),
                    {line.accountName, amount, line.note, line.account.trimmed(), slot});
    tx.commit();
    return true;
}

void freeLineSlot(int index)
{
    // index is 0-based and the slot id 1-based, so index 0 frees id 1.
    db::execute(QStringLiteral("update %1 set type = null, debit = null, credit = null, jenisdebit = null, "
                               "jeniscredit = null, keterangan = null where id = ?")
                    .arg(lineTable()),
                {index + 1});
}

void shiftLines(int index)
{
    const QString table = lineTable();
    db::Transaction tx;
    // Lines from id index+1 on are copied down to start at index+1, then the row after the last
    // copy is freed. Example: with lines at ids 1 to 4 and id 2 already freed, ids 3 and 4 move to
    // 2 and 3, and id 4 is freed.
    const auto lines =
        db::rows(QStringLiteral("select * from %1 where type <> '' and id >= ? order by id").arg(table), {index + 1});
    int k = 0;
    for (const QSqlRecord &r : lines) {
        db::execute(QStringLiteral("update %1 set credit = ?, debit = ?, type = ?, jeniscredit = ?, jenisdebit = ?, "
                                   "keterangan = ? where id = ?")
                        .arg(table),
                    {number(r.value("credit")), number(r.value("debit")), text(r.value("type")).trimmed(),
                     text(r.value("jeniscredit")), text(r.value("jenisdebit")), r.value("keterangan"),
                     index + 1 + k});
        ++k;
    }
    freeLineSlot(index + k);
    tx.commit();
}

void clearLines()
{
    db::execute(QStringLiteral("update %1 set type = null, debit = null, credit = null, jenisdebit = null, "
                               "jeniscredit = null, keterangan = null")
                    .arg(lineTable()));
}

Totals lineTotals()
{
    Totals t;
    for (const QSqlRecord &r : db::rows(QStringLiteral("select * from %1 order by id").arg(lineTable()))) {
        // Lines are packed from id 1, so the first row with neither account name ends the sum.
        if (text(r.value("jenisdebit")).isEmpty() && text(r.value("jeniscredit")).isEmpty()) break;
        t.debitCents += cents(number(r.value("debit")));
        t.creditCents += cents(number(r.value("credit")));
    }
    return t;
}

int batchEntries()
{
    // Free rows carry 99 and are left out, so an empty batch gives 0.
    const QVariant v = db::scalar(QStringLiteral("select max(jurnalid) from %1 where jurnalid <> 99").arg(batchTable()));
    return v.isNull() || !v.isValid() ? 0 : v.toInt();
}

MoveResult moveToBatch()
{
    const QString lines = lineTable();
    const QString batch = batchTable();
    db::Transaction tx;
    const int t = lineCount();
    // count(jenisdebit) counts the batch lines, because writeBatchLine stores a null name as an
    // empty text and only free rows hold null.
    const int held = db::scalar(QStringLiteral("select count(jenisdebit) from %1").arg(batch)).toInt();
    // The highest entry number, as a number: one separator row per entry.
    const int total = t + held + batchEntries();
    // Example: 3 typed lines plus 10 batch lines in 4 entries need 17 rows, refused unless
    // kBatchCapacity is above 17.
    if (total >= kBatchCapacity) return MoveResult::Full;
    const Totals totals = lineTotals();
    // These early returns leave without a commit, before anything has been written.
    if (totals.debitCents != totals.creditCents) return MoveResult::Unbalanced;
    const auto first = db::rows(QStringLiteral("select jenisdebit, jeniscredit from %1 order by id limit 1").arg(lines));
    if (first.isEmpty() ||
        (text(first.first().value(0)).isEmpty() && text(first.first().value(1)).isEmpty()))
        return MoveResult::Empty;

    // Compacting first puts the new entry right behind the last separator; the free row after its
    // last line then serves as its separator.
    const int w = compactBatch(batch);
    const int e = batchEntries() + 1;
    int k = 0;
    for (const QSqlRecord &r : db::rows(QStringLiteral("select * from %1 order by id").arg(lines))) {
        if (!hasType(r)) break;
        // Only the entry's first row shows its number in nomor, and every row gets jurnalid e.
        writeBatchLine(batch, w + 1 + k, k == 0 ? QString::number(e) : QString(QLatin1String("")), e, r);
        ++k;
    }
    // The lines leave the line table in the same commit that adds them to the batch.
    clearLines();
    tx.commit();
    return MoveResult::Moved;
}

void deleteEntry(int k)
{
    const QString table = batchTable();
    db::Transaction tx;
    // The entry's rows are freed first. The pass below then skips them, numbers each later entry
    // one lower, and packs the batch from id 1. Example: deleting entry 2 of 3 makes entry 3 entry
    // 2.
    freeBatchRows(table, QStringLiteral("jurnalid = ?"), {k});
    int w = 0;
    bool lastWasLine = false;
    int prev = -1;
    for (const QSqlRecord &r : db::rows(QStringLiteral("select * from %1 order by id").arg(table))) {
        const int old = r.value("jurnalid").isNull() ? kSeparator : r.value("jurnalid").toInt();
        const int renumbered = old > k && old != kSeparator ? old - 1 : old;
        QString nomor = QStringLiteral("");
        // nomor is filled only where the original entry number changes, so each entry's first line
        // shows its new number.
        if (old == kSeparator || old != prev) {
            nomor = QString::number(renumbered);
            prev = old;
        }
        if (renumbered != kSeparator && hasType(r)) {
            writeBatchLine(table, ++w, nomor, renumbered, r);
            lastWasLine = true;
        } else if (renumbered == kSeparator && lastWasLine) {
            freeBatchRows(table, QStringLiteral("id = ?"), {++w});
            lastWasLine = false;
        }
    }
    freeBatchRows(table, QStringLiteral("id > ?"), {w});
    tx.commit();
}

void clearBatch() { freeBatchRows(batchTable(), QStringLiteral("1 = 1"), {}); }

Book bookOf(const QString &account)
{
    const QString a = account.trimmed();
    // An account starting with 101 goes to the bank book, each of the three 100.00x cash accounts
    // to its own book, and every other account to the general account book.
    if (a.left(3) == QLatin1String("101")) return {QStringLiteral("Bank"), QStringLiteral("mutasibank")};
    if (a == QLatin1String("100.001")) return {QStringLiteral("Kas Besar"), QStringLiteral("mutasibesar")};
    if (a == QLatin1String("100.002")) return {QStringLiteral("Kas Kecil"), QStringLiteral("mutasikecil")};
    if (a == QLatin1String("100.003")) return {QStringLiteral("Kas Sementara"), QStringLiteral("mutasisementara")};
    return {QStringLiteral("Akun"), QStringLiteral("mutasiakun")};
}

QString recordJournal(const QDate &date)
{
    // The date checks run before the transaction, and the right check runs inside it.
    if (!date.isValid()) throw db::Error(QStringLiteral("Tanggal jurnal tidak valid"));
    core::requireDocumentDate(QStringLiteral("Tanggal"), date);
    const QString batch = batchTable();
    const QString dateText = core::dateValueText(date);
    db::Transaction tx;
    core::requireOwnRight("manageakunting");
    const auto rows = db::rows(QStringLiteral("select * from %1 order by id").arg(batch));
    bool anyLine = false;
    for (const QSqlRecord &r : rows) anyLine = anyLine || hasType(r);
    // A batch without any line records nothing and returns an empty number; no ticket is drawn, so
    // no number is used up.
    if (!anyLine) return QString();

    // The number's whole counter is its ticketnumber, so numbering goes on
    // past 9,999 journals a year without repeating a number.
    const int ticket = core::nextTicketNumber(QStringLiteral("jurnal"), date);
    const QString jurnalno = core::nomorDokumenText(core::documentSymbol(QStringLiteral("jurnal")), date, ticket);
    const QString insert = QStringLiteral(
        "insert into jurnal (ticketnumber, tahun, jurnalno, jurnalid, jenisdebit, jeniscredit, debit, credit, "
        "keterangan, type, transdate) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString none = QStringLiteral("");

    int previous = 0;
    // At most kBatchSlots rows are read. Two rows in a row whose jurnalid is kSeparator (a null
    // jurnalid counts as one) end the batch.
    for (int i = 0; i < rows.size() && i < kBatchSlots; ++i) {
        const QSqlRecord &r = rows[i];
        const int jurnalid = r.value("jurnalid").isNull() ? kSeparator : r.value("jurnalid").toInt();
        if (i > 0 && jurnalid == kSeparator && previous == kSeparator) break;
        previous = jurnalid;
        // Separators and typeless rows are stored as separator rows with blank texts and zero
        // amounts, so the recorded journal keeps the entry boundaries that fillDummySecondJurnal
        // reads back.
        if (jurnalid == kSeparator || !hasType(r)) {
            db::execute(insert, {ticket, date.year(), jurnalno, kSeparator, none, none, 0.0, 0.0, none, none,
                                 db::date(date)});
            continue;
        }
        const QString account = text(r.value("type")).trimmed();
        const bool debit = text(r.value("jeniscredit")).isEmpty();
        const double amount = db::money(debit ? number(r.value("debit")) : number(r.value("credit")));
        core::requireAmount(kAmountName, amount);
        const QString side = debit ? QStringLiteral("d") : QStringLiteral("k");
        const QString note = text(r.value("keterangan"));
        const Book book = bookOf(account);
        // Every line draws its own mutation number from its book's kind, while the journal number
        // is shared by all rows.
        const QString nomutasi = core::createNomorDokumen(book.kind, dateText);
        ledger::updateKasAkun(amount, account, side, book.book);
        ledger::insertMutasiAkun(note.trimmed().isEmpty() ? QStringLiteral("Jurnal Umum") : QStringLiteral("JU - ") + note,
                                 amount, side, nomutasi, account, book.book, date);
        // Names and the note are stored upper-cased and the account trimmed; the unused side gets
        // an empty name and 0.
        db::execute(insert, {ticket, date.year(), jurnalno, jurnalid, debit ? text(r.value("jenisdebit")).toUpper() : none,
                             debit ? none : text(r.value("jeniscredit")).toUpper(), debit ? amount : 0.0,
                             debit ? 0.0 : amount, note.toUpper(), account, db::date(date)});
    }
    tx.commit();
    return jurnalno;
}

void clearDummySecondJurnal() { clearBatch(); }

QDate fillDummySecondJurnal(const QString &jurnalno)
{
    const QString table = batchTable();
    db::Transaction tx;
    // The batch is emptied and refilled in one transaction from the rows stored under the journal
    // number.
    clearDummySecondJurnal();
    QDate last;
    QString previous = QStringLiteral("");
    int n = 0;
    bool lastWasLine = false;
    for (const QSqlRecord &r : db::rows("select * from jurnal where jurnalno = ? order by id", {jurnalno})) {
        // The returned date is that of the last row read, so an unknown journal number returns an
        // invalid QDate.
        last = db::toDate(r.value("transdate"));
        const QString id = r.value("jurnalid").toString();
        QString nomor = QStringLiteral("");
        if (id != previous) {
            nomor = id;
            previous = id;
        }
        if (hasType(r)) {
            // Lines beyond kBatchSlots are counted but not written.
            if (n < kBatchSlots) writeBatchLine(table, n + 1, nomor, r.value("jurnalid").toInt(), r);
            ++n;
            lastWasLine = true;
        } else if (lastWasLine) {
            ++n;
            // The separator gets type '' and jurnalid 99, and hasType treats it as no line.
            db::execute(QStringLiteral("update %1 set nomor = null, jurnalid = 99, type = '', debit = null, "
                                       "credit = null, jenisdebit = null, jeniscredit = null, keterangan = null "
                                       "where id = ?")
                            .arg(table),
                        {n});
            lastWasLine = false;
        }
    }
    tx.commit();
    return last;
}

}  // namespace journal
