#include "journal/statements.h"

#include "core/bounds.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/passwords.h"
#include "core/session.h"
#include "core/settings.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QSet>
#include <QSqlRecord>
#include <cmath>

namespace journal {

namespace {

const char *const kProfitColumns =
    "(netsales-cogs) as grossmargin, (netsales-cogs-biayaop) as earningops, "
    "(netsales-cogs-biayaop-biayalain+pendapatanlain) as compearnings";

QString statementTable() { return core::workTable(QStringLiteral("dummyneraca")); }

report::Rows statementRows()
{
    return report::query(QStringLiteral("select * from %1 order by id").arg(statementTable()));
}

// The statement in the work table copied under the period text, in its
// order; its amounts were written rounded to the cent.
void archiveStatement(const QString &archive, const QDate &today, const QString &period)
{
    db::execute(QStringLiteral("insert into %1 (name, type, amount, amount2, transdate, keteranganperiode) select "
                               "coalesce(name, ''), coalesce(type, ''), coalesce(amount, 0), coalesce(amount2, 0), ?, "
                               "? from %2 order by id")
                    .arg(archive, statementTable()),
                {db::date(today), period});
}

bool above(double v) { return db::money(v) > 0; }
bool below(double v) { return db::money(v) < 0; }

// Brings month-end balances to 0 in the order given: a positive balance on
// the closing side, a negative one by its absolute amount on the other. The
// lines are posted together (numbered in turn, as one by one); an account
// met a second time is closed from its balance after the lines before it.
struct AccountCloser {
    QDate today, end;
    QList<ledger::PostingLine> lines;
    QSet<QString> seen;

    void close(const QString &account, double balance, const QString &closingSide, const QString &text)
    {
        if (seen.contains(account.toLower())) {
            post();
            balance = ledger::getSaldoAkhirBulan(account, end);
        }
        seen.insert(account.toLower());
        if (!above(balance) && !below(balance)) return;
        const QString other = closingSide == QLatin1String("d") ? QStringLiteral("k") : QStringLiteral("d");
        lines.append({account, above(balance) ? closingSide : other, db::money(std::abs(balance)), text});
    }
    void post()
    {
        if (!lines.isEmpty()) ledger::postLines(QString(), lines, QStringLiteral("Akun"), today);
        lines.clear();
    }
};

// The capital the next month starts with: its month row and its "MODAL AWAL" line.
void carryCapital(double capital, const QDate &today)
{
    const QDate next = core::getAwalBulanBerikut(today);
    const QString account = QStringLiteral("400.001");
    // The next month holds no row yet: closeBooks refuses a ledger with rows
    // after the period.
    db::execute("insert into kasakun (codeacct, transdate, mutasidebit, mutasicredit, saldoawal, saldoakhir, jenis) "
                "values (?, ?, 0, 0, ?, ?, 'Akun')",
                {account, db::date(next), db::money(capital), db::money(capital)});
    // Numbered for its own date: in December that is the next year's count,
    // so no number of the closing year is used twice.
    const QString kind = QStringLiteral("mutasiakun");
    const int ticket = core::nextTicketNumber(kind, next);
    const QString number = core::nomorDokumenText(core::documentSymbol(kind), next, ticket);
    db::execute("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, dk, amount, "
                "dk2, jenis) values (?, ?, ?, ?, 'MODAL AWAL', ?, 'k', ?, '', 'Akun')",
                {ticket, db::date(next), next.year(), number, account, db::money(capital)});
}

}  // namespace

QDate lastClosedDay() { return db::toDate(db::scalar("select max(transdateakhir) from historytutupbuku")); }

QDate periodStart()
{
    const QDate last = lastClosedDay();
    if (last.isValid()) return last.addDays(1);
    return core::parseDateValue(core::getDBProperty(QStringLiteral("DBStart")));
}

QDate profitPeriodStart(const QDate &today)
{
    const QDate last = lastClosedDay();
    if (last.isValid() && last == today) return today;
    return periodStart();
}

QString periodText(const QDate &start, const QDate &end)
{
    return core::ddMmmYyyy(start) + QStringLiteral(" - ") + core::ddMmmYyyy(end);
}

report::Rows buildTrialBalance(const QDate &start, const QDate &end)
{
    db::Transaction tx;
    ledger::fillKasAkunMonth(end);
    ledger::createNeracaSaldo(start, end);
    report::Rows rows = statementRows();
    tx.commit();
    return rows;
}

report::Rows buildBalanceSheet(const QDate &start, const QDate &end)
{
    db::Transaction tx;
    // createNeraca empties the work table and writes the profit and loss row
    // from the figures it computes.
    ledger::fillKasAkunMonth(end);
    ledger::createNeraca(start, end);
    report::Rows rows = statementRows();
    tx.commit();
    return rows;
}

report::Rows buildProfitAndLoss(const QDate &start, const QDate &end)
{
    db::Transaction tx;
    ledger::createLabaRugi(start, end);
    report::Rows rows =
        report::query(QStringLiteral("select %1, labarugi.* from labarugi").arg(QLatin1String(kProfitColumns)));
    tx.commit();
    return rows;
}

report::Rows archivedProfitAndLoss(const QString &period)
{
    return report::query(
        QStringLiteral("select %1, labarugiarchive.* from labarugiarchive where keteranganperiode = ? order by id")
            .arg(QLatin1String(kProfitColumns)),
        {period});
}

bool isDayClosed(const QDate &day)
{
    return db::exists("select id from historytutupbuku where transdateakhir = ?", {db::date(day)});
}

QDate laterLedgerDate(const QDate &end)
{
    return db::toDate(db::scalar("select max(transdate) from kasakun where transdate > ?", {db::date(end)}));
}

bool insertToHistoryTutupBuku(const QDate &start, const QDate &end)
{
    const QString period = periodText(start, end);
    if (db::exists("select id from historytutupbuku where keteranganperiode = ?", {period})) return false;
    db::execute("insert into historytutupbuku (transdateawal, transdateakhir, keteranganperiode) values (?, ?, ?)",
                {db::date(start), db::date(end), period});
    return true;
}

Closing closeBooks(const QDate &today)
{
    core::requireDocumentDate(QStringLiteral("Tanggal Tutup Buku"), today);
    Closing out;
    db::Transaction tx;
    core::requireOwnRight("manageakunting", kNoClosingRight);
    if (isDayClosed(today)) {
        out.result = ClosingResult::AlreadyClosed;
        return out;
    }
    const QDate start = periodStart();
    const QDate end = core::parseDateValue(ledger::getEndOfMonth(today));
    out.period = periodText(start, end);
    // Month rows after the period mean the clock went back: closing under
    // them would count a later capital movement twice and leave the later
    // month's revenue and expense rows with this month's balances, so that
    // month's balance sheet would not balance.
    out.later = laterLedgerDate(end);
    if (out.later.isValid()) {
        out.result = ClosingResult::LaterMonth;
        return out;
    }

    ledger::fillKasAkunMonth(end);
    ledger::createNeracaSaldo(start, end);
    archiveStatement(QStringLiteral("neracasaldoarchive"), today, out.period);

    const ledger::ProfitAndLoss p = ledger::createLabaRugiFigures(start, end);
    db::execute("insert into labarugiarchive (netsales, cogs, biayaop, biayalain, pendapatanlain, labarugi, prive, "
                "modalasetlama, modalasetbaru, transdate, keteranganperiode) values (?, 0, ?, 0, 0, ?, ?, ?, ?, ?, ?)",
                {p.netsales, p.biayaop, p.labarugi, p.prive, p.modalasetlama, p.modalasetbaru, db::date(end),
                 out.period});

    ledger::createNeraca(start, end);
    archiveStatement(QStringLiteral("neracaarchive"), today, out.period);

    carryCapital(p.modalasetbaru, today);

    AccountCloser closer{today, end, {}, {}};
    const QString drawings = QStringLiteral("400.002");
    closer.close(drawings, ledger::getSaldoAkhirBulan(drawings, end), QStringLiteral("k"),
                 QStringLiteral("MENUTUP AKUN 400.002 - PRIVE"));
    for (const ledger::AccountBalance &a : ledger::getSaldoAkhirBulanOf(QStringLiteral("pendapatanlist"), end))
        closer.close(a.account, a.balance, QStringLiteral("d"), QStringLiteral("MENUTUP AKUN ") + a.account);
    for (const ledger::AccountBalance &a : ledger::getSaldoAkhirBulanOf(QStringLiteral("expenselist"), end))
        closer.close(a.account, a.balance, QStringLiteral("k"), QStringLiteral("MENUTUP AKUN ") + a.account);
    closer.post();

    if (!insertToHistoryTutupBuku(start, end)) out.result = ClosingResult::HistoryExists;
    tx.commit();
    return out;
}

}  // namespace journal
