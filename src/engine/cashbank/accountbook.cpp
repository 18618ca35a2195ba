/*
 * Builds one account's views from its monthly balance rows in kasakun and its movement lines in
 * mutasiakun. accountSummary and createDummyMutasi share monthOpening, so the card's first line
 * and the summary's month opening agree. debitNormal decides which side raises the balance; it
 * drives both the card's running balance and the side of a correction. postCorrection reads the
 * balance, posts the difference through the ledger and, for cash boxes and banks, mirrors it on
 * capital 400.001, all inside one transaction.
 */
#include "cashbank/accountbook.h"

#include "cashbank/chartstore.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/passwords.h"
#include "core/session.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QSqlRecord>

namespace cashbank {

namespace {

// Null or invalid reads as 0, as with a SUM or a scalar over no rows.
double number(const QVariant &v) { return v.isValid() && !v.isNull() ? v.toDouble() : 0.0; }

// An account with no category counts as debit-normal. Capital is credit-normal except 400.002; A
// and E are debit-normal; L and P are credit-normal. For example, "401.001" gives false and
// "600.010" gives true.
bool debitNormal(const QString &account)
{
    const Category *c = categoryOfAccount(account);
    if (!c) return true;
    if (c->letter == QLatin1String("M")) return account.trimmed() == QLatin1String("400.002");
    return c->letter == QLatin1String("A") || c->letter == QLatin1String("E");
}

// Opening balance of the month: the first row of the month, else the closing
// balance of the latest row before it.
double monthOpening(const QString &account, const QDate &first, const QDate &last, QSqlRecord *row)
{
    // Takes the month's first row by date and then id. Its saldoawal is the opening, and the
    // caller gets the whole row for the month's debit, credit and closing.
    const auto rows = db::rows("select saldoawal, mutasidebit, mutasicredit, saldoakhir from kasakun "
                               "where codeacct = ? and transdate >= ? and transdate <= ? order by transdate, id limit 1",
                               {account, db::date(first), db::date(last)});
    if (!rows.isEmpty()) {
        if (row) *row = rows.first();
        return number(rows.first().value("saldoawal"));
    }
    // No row in the month: takes the closing of the latest earlier row. With none, the scalar is
    // null and the result is 0.
    return number(db::scalar("select saldoakhir from kasakun where codeacct = ? and transdate < ? "
                             "order by transdate desc, id desc limit 1",
                             {account, db::date(first)}));
}

}  // namespace

AccountSummary accountSummary(const QString &accountText, const QDate &date)
{
    AccountSummary s;
    const QString account = accountText.trimmed();
    if (const Category *c = categoryOfAccount(account)) {
        // The account number is matched against column type, and column code holds the
        // sub-category.
        const auto found = db::rows(QStringLiteral("select code from %1 where type = ?").arg(c->table), {account});
        if (!found.isEmpty()) {
            s.inChart = true;
            s.subCategory = found.first().value(0).toString().trimmed();
            // Drops the last four characters of the table name and upper-cases the rest:
            // "assetlist" gives "ASSET" and "expenselist" gives "EXPENSE".
            s.classWord = c->table.left(c->table.size() - 4).toUpper();
        }
    }
    const QDate first(date.year(), date.month(), 1);
    // Gives the month's last day whatever its length, 28 to 31.
    const QDate last = first.addMonths(1).addDays(-1);
    QSqlRecord row;
    s.monthOpening = monthOpening(account, first, last, &row);
    // Only the month's first row supplies debit, credit and closing. A month without a row closes
    // at its opening.
    if (!row.isEmpty()) {
        s.monthDebit = number(row.value("mutasidebit"));
        s.monthCredit = number(row.value("mutasicredit"));
        s.monthClosing = number(row.value("saldoakhir"));
    } else {
        s.monthClosing = s.monthOpening;
    }
    const QVariantList year = {account, db::date(QDate(date.year(), 1, 1)), db::date(QDate(date.year(), 12, 31))};
    // Sums every row of the calendar year. A sum over no rows is null and reads as 0.
    const auto sums = db::rows("select sum(mutasidebit), sum(mutasicredit) from kasakun "
                               "where codeacct = ? and transdate >= ? and transdate <= ?", year);
    if (!sums.isEmpty()) {
        s.yearDebit = number(sums.first().value(0));
        s.yearCredit = number(sums.first().value(1));
    }
    // Year opening comes from the year's first row and closing from its last. Unlike the month,
    // there is no fallback to earlier years, so both are 0 for a year without rows.
    s.yearOpening = number(db::scalar("select saldoawal from kasakun where codeacct = ? and transdate >= ? "
                                      "and transdate <= ? order by transdate, id limit 1", year));
    s.yearClosing = number(db::scalar("select saldoakhir from kasakun where codeacct = ? and transdate >= ? "
                                      "and transdate <= ? order by transdate desc, id desc limit 1", year));
    return s;
}

QString dummyMutasi() { return core::workTable(QStringLiteral("dummymutasi")); }

void createDummyMutasi(int month, int year, const QString &accountText)
{
    const QString account = accountText.trimmed();
    const QString table = dummyMutasi();
    const QDate first(year, month, 1);
    // A month outside 1 to 12 makes an invalid date and is refused before anything is deleted.
    if (!first.isValid()) throw db::Error(QStringLiteral("Bulan atau tahun tidak valid"));
    const QDate last = first.addMonths(1).addDays(-1);
    const bool plus = debitNormal(account);
    // The delete and all inserts share one transaction, so a failure leaves the previous card in
    // place.
    db::Transaction tx;
    db::execute(QStringLiteral("delete from %1").arg(table));
    // The balance is rounded through db::money at every step, so the running balance does not
    // drift.
    double balance = db::money(monthOpening(account, first, last, nullptr));
    db::execute(QStringLiteral("insert into %1 (transdate, nomutasi, keterangan, dk, amount, saldo) "
                               "values (?, '', 'SALDO AWAL BULAN', '', 0, ?)")
                    .arg(table),
                {db::date(first), balance});
    const auto lines = db::rows("select transdate, nomutasi, keterangan, dk, amount from mutasiakun "
                                "where codeacct = ? and transdate >= ? and transdate <= ? order by transdate, id",
                                {account, db::date(first), db::date(last)});
    // Written a batch at a time: a busy month holds thousands of lines.
    const int batch = 100;
    for (int start = 0; start < lines.size(); start += batch) {
        QString sql = QStringLiteral("insert into %1 (transdate, nomutasi, keterangan, dk, amount, saldo, dk2) values ")
                          .arg(table);
        QVariantList values;
        for (int i = start; i < lines.size() && i < start + batch; ++i) {
            const QSqlRecord &l = lines[i];
            const bool debit = l.value("dk").toString().trimmed() == QLatin1String("d");
            const double amount = number(l.value("amount"));
            // A line on the normal side adds and the other side subtracts. An asset at 100 with a
            // "k" line of 30 goes to 70; a liability at 100 with a "k" line of 30 goes to 130.
            balance = db::money(balance + ((debit == plus) ? amount : -amount));
            if (i > start) sql += QLatin1Char(',');
            // Seven placeholders per row, so one statement binds at most 700 values.
            sql += QLatin1String("(?, ?, ?, ?, ?, ?, ?)");
            values << l.value("transdate") << l.value("nomutasi") << l.value("keterangan") << l.value("dk") << amount
                   << balance << (debit ? QStringLiteral("k") : QStringLiteral("d"));
        }
        db::execute(sql, values);
    }
    tx.commit();
}

void postCorrection(const QString &accountText, double newValue, const QString &notes, int supervisorId)
{
    const QString account = accountText.trimmed();
    const Category *c = categoryOfAccount(account);
    // An empty account or one outside the five classes is refused before the transaction opens.
    if (account.isEmpty() || !c) throw db::Error(QStringLiteral("Silahkan Pilih Akun yg mau diganti!"));
    const QDate today = ledger::today();
    const QString todayText = core::dateValueText(today);
    db::Transaction tx;
    // Both rights are checked inside the transaction, so they are read at save time.
    core::requireOwnRight("managefinance");
    core::requireRight(supervisorId, "managefinance", kNoFinanceRight);
    // The balance read inside the save, so the account ends at the typed value.
    const double old = db::money(ledger::getSaldoAkhirAkun(account));
    const double target = db::money(newValue);
    // For an asset moving from 500 to 300: rises is false, amount is 200, and debit is false, so
    // it posts "k". For a liability moving from 500 to 700: rises is true and debitNormal is
    // false, so it posts "k", a credit that raises it.
    const bool rises = old < target;
    const double amount = db::money(rises ? target - old : old - target);
    const bool debit = rises == debitNormal(account);
    const QString side = debit ? QStringLiteral("d") : QStringLiteral("k");
    QString text = rises ? QStringLiteral("KOREKSI (+)") : QStringLiteral("KOREKSI (-)");
    if (!notes.trimmed().isEmpty()) text += QStringLiteral(" / ") + notes;

    // Defaults to the Akun book. Class A cash boxes and banks get their own book and a capital
    // mirror; any other asset reverts capital to false and stays in Akun.
    QString book = QStringLiteral("Akun"), kind = QStringLiteral("mutasiakun");
    bool capital = false;
    if (c->letter == QLatin1String("A")) {
        capital = true;
        if (account == QLatin1String("100.001")) book = QStringLiteral("Kas Besar"), kind = QStringLiteral("mutasibesar");
        else if (account == QLatin1String("100.002")) book = QStringLiteral("Kas Kecil"), kind = QStringLiteral("mutasikecil");
        else if (account == QLatin1String("100.003"))
            book = QStringLiteral("Kas Sementara"), kind = QStringLiteral("mutasisementara");
        else if (account.left(3) == QLatin1String("101")) book = QStringLiteral("Bank"), kind = QStringLiteral("mutasibank");
        else capital = false;
    }
    const QString n1 = core::createNomorDokumen(kind, todayText);
    ledger::updateKasAkun(amount, account, side, book);
    ledger::insertMutasiAkun(text, amount, side, n1, account, book, today);
    if (capital) {
        // The capital line takes the side opposite the account line and draws its own mutasiakun
        // number.
        const QString other = debit ? QStringLiteral("k") : QStringLiteral("d");
        const QString n2 = core::createNomorDokumen(QStringLiteral("mutasiakun"), todayText);
        ledger::updateKasAkun(amount, QStringLiteral("400.001"), other, QStringLiteral("Akun"));
        ledger::insertMutasiAkun(QStringLiteral("KOREKSI MODAL"), amount, other, n2, QStringLiteral("400.001"),
                                 QStringLiteral("Akun"), today);
    }
    tx.commit();
}

}  // namespace cashbank
