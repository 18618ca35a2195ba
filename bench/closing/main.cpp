// The general journal and the month-end closing on a chart of 200 accounts:
// journals of four lines recorded through the journal store, the trial
// balance, profit and loss and balance sheet of every month of a year of
// 20,000 ledger lines a month, and the closing of December, which holds
// 20,000 lines and the measured day; each beside the same statements run
// through SQLite's C API. The empty run has the chart and its month rows but
// no ledger lines. NORV_BENCH_PROFILE=1 prints the time SQLite spends in each
// statement of a journal and of a month's statements on either side.
#include "../benchsupport.h"
#include "core/numbering.h"
#include "core/session.h"
#include "core/settings.h"
#include "journal/journalstore.h"
#include "journal/statements.h"
#include "ledger/ledger.h"

#include <QApplication>

namespace {

// The fixed day every step takes as today: run sets it with ledger::setToday and clears it at the
// end, journals are dated and numbered by it, and closeBooks closes on it, so every journal lands
// in December's month rows and the closing covers the whole of 2026.
const QDate kToday(2026, 12, 31);
// fillYear adds kPerClass - 4 = 36 accounts to each of the five tables, coded 001 to 036, and
// fillBatch and record pick among the first 30 of them with i % 30.
const int kPerClass = 40;
// Kept in parallel with kHeads: index c pairs a chart table with its code head, so class 0 is
// assets under "110", 3 is revenue under "510" and 4 is expense under "610".
const char *const kTables[] = {"assetlist", "liabilitylist", "modallist", "pendapatanlist", "expenselist"};
// The plain closing tells revenue accounts by their leading '5', which only "510" among these
// heads gives.
const char *const kHeads[] = {"110", "210", "410", "510", "610"};

// Head, a dot, then the index plus one padded to three digits: account(2, 4) gives "410.005".
QString account(int cls, int i) { return QStringLiteral("%1.%2").arg(kHeads[cls]).arg(i + 1, 3, 10, QChar('0')); }

// Reads the type column of all five tables in kTables order, so it also returns any accounts the
// tables held before fillYear added its own; the selects have no order by.
QStringList chartAccounts()
{
    QStringList out;
    for (const char *t : kTables)
        for (const QSqlRecord &r : db::rows(QStringLiteral("select type from %1").arg(QLatin1String(t))))
            out << r.value(0).toString();
    return out;
}

// 200 accounts, their month rows for the year and 20,000 ledger lines a month.
void fillYear(int linesPerMonth)
{
    // All chart rows, month rows and ledger lines go in under this one transaction and are
    // committed together at its end.
    db::Transaction tx;
    for (int c = 0; c < 5; ++c)
        for (int i = 0; i < kPerClass - 4; ++i)
            db::execute(QStringLiteral("insert into %1 (id, code, type, name, fixed) values (?, ?, ?, ?, 0)")
                            .arg(QLatin1String(kTables[c])),
                        {i + 1, QString(kHeads[c]).toInt(), account(c, i), QStringLiteral("AKUN %1").arg(account(c, i))});
    // The chart is read back after the inserts, so the month rows and ledger lines below cover
    // pre-existing accounts as well.
    const QStringList accounts = chartAccounts();
    // Each month's row for an account opens at 100 * m and moves 10 debit, 5 credit: March gives
    // 300, 10, 5 and a closing balance of 305.
    bench::Raw month(QStringLiteral("insert into kasakun (codeacct, transdate, saldoawal, mutasidebit, mutasicredit, "
                                      "saldoakhir, jenis) values (?, ?, ?, ?, ?, ?, 'Akun')"));
    bench::Raw line(QStringLiteral("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, "
                                     "codeacct, dk, amount, dk2, jenis, flag) values (?, ?, 2026, ?, 'JU', ?, ?, ?, '', "
                                     "'Akun', '')"));
    // One counter runs through the year, so no ticket repeats: at 20,000 lines a month December's
    // lines take tickets 220,001 to 240,000.
    int ticket = 0;
    for (int m = 1; m <= 12; ++m) {
        const QDate first(2026, m, 1);
        // One row per account per month, dated the month's first day.
        for (int a = 0; a < accounts.size(); ++a)
            month.changed({accounts[a], bench::dateText(first), 100.0 * m, 10.0, 5.0, 100.0 * m + 5});
        for (int i = 0; i < linesPerMonth; ++i) {
            ++ticket;
            const QDate d = first.addDays(i % first.daysInMonth());
            // The number is "MA", the yyMMdd date and the ticket padded to at least five digits.
            // Accounts cycle with i, odd lines are "d" and even lines "k", and amounts run 10 to
            // 59.
            line.changed({ticket, bench::dateText(d), QStringLiteral("MA%1%2").arg(d.toString("yyMMdd")).arg(ticket, 5, 10, QChar('0')),
                          accounts[i % accounts.size()], i % 2 ? "d" : "k", 10.0 + i % 50});
        }
    }
    tx.commit();
}

// A batch of one entry of four lines, written before the timed recording.
void fillBatch(int i)
{
    // The update below only changes rows that already exist, so the batch table must hold rows
    // with ids 1 to 4 once clearBatch has run.
    const QString t = journal::batchTable();
    journal::clearBatch();
    // Expense, asset, revenue and liability accounts of the same index i % 30, the same four that
    // RawJournal::record chooses for the same i.
    const QString a1 = account(4, i % 30), a2 = account(0, i % 30), a3 = account(3, i % 30), a4 = account(1, i % 30);
    // v runs 100 to 106.
    const double v = 100.0 + i % 7;
    const QString sql = QStringLiteral("update %1 set nomor = ?, jurnalid = 1, jenisdebit = ?, jeniscredit = ?, "
                                       "debit = ?, credit = ?, keterangan = 'B', type = ? where id = ?")
                            .arg(t);
    // Only the first row carries the number "1"; rows 1 and 2 debit v and rows 3 and 4 credit v,
    // so the entry balances at 2v on each side.
    db::execute(sql, {"1", "X", "", v, 0.0, a1, 1});
    db::execute(sql, {"", "X", "", v, 0.0, a2, 2});
    db::execute(sql, {"", "", "Y", 0.0, v, a3, 3});
    db::execute(sql, {"", "", "Y", 0.0, v, a4, 4});
}

// Replays one journal's recording as prepared statements, for comparison with
// journal::recordJournal.
struct RawJournal {
    // record wraps its body in this begin and commit; the count of the batch table is read before
    // begin.
    bench::RawTransaction tx;
    // The work table's size, the right, and the batch's rows, every column read.
    bench::Raw batchSize{QStringLiteral("select count(*) from %1").arg(journal::batchTable())};
    bench::Raw right{"select 1 from employee where id = ? and manageakunting <> 0 and aktif <> 0"};
    bench::Raw batch{QStringLiteral("select * from %1 order by id").arg(journal::batchTable())};
    bench::Raw jurnalMax{core::lastTicketStatement("jurnal", "tahun = ?")};
    bench::Raw capitalUpdate{QStringLiteral("update kasakun set saldoakhir = round(? + saldoakhir - saldoawal, 2), "
                                            "saldoawal = ? where id = ?")};
    bench::Raw counter{core::lastTicketStatement("mutasiakun", "jenis = ? and tahun = ?")};
    bench::Raw symbol{QStringLiteral("select symbol from tblsymbol where tableid = ? order by id")};
    bench::Raw balance{QStringLiteral(
        "update kasakun set mutasidebit = round(mutasidebit + ?, 2), mutasicredit = round(mutasicredit + ?, 2), "
        "saldoakhir = round(saldoakhir + ?, 2) where codeacct = ? and transdate >= ? and transdate <= ?")};
    bench::Raw line{QStringLiteral("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, "
                                     "codeacct, dk, amount, dk2, jenis, flag) values (?, ?, ?, ?, ?, ?, ?, ?, '', "
                                     "'Akun', '')")};
    bench::Raw row{QStringLiteral("insert into jurnal (ticketnumber, tahun, jurnalno, jurnalid, jenisdebit, "
                                    "jeniscredit, debit, credit, keterangan, type, transdate) values "
                                    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")};
    // Uses i only to pick the accounts and the amount, so calls with the same i record the same
    // entry again under new numbers.
    void record(int i)
    {
        const QString day = bench::dateText(kToday);
        const double v = 100.0 + i % 7;
        batchSize.scalar({});
        tx.begin.run();
        // Checks the logged-in user's accounting right.
        right.scalar({core::loginValues().loginid.toLongLong()});
        // Reads every column of every batch row and drops them.
        bench::Raw &rows = batch.run({});
        while (rows.next()) rows.readRow();
        rows.finish();
        const QVariant jm = jurnalMax.scalar({2026});
        // Next journal ticket: an empty jurnal for 2026 gives 1, otherwise one past the latest, so
        // 41 gives 42.
        const int jt = jm.isNull() ? 1 : jm.toInt() + 1;
        // Symbol of "jurnal", "261231" and the ticket padded to five digits; ticket 42 ends in
        // "26123100042".
        const QString no = symbol.scalar({QStringLiteral("jurnal")}).toString() + kToday.toString("yyMMdd") +
                           QString::number(jt).rightJustified(5, '0');
        const QString accounts[] = {account(4, i % 30), account(0, i % 30), account(3, i % 30), account(1, i % 30)};
        for (int k = 0; k < 4; ++k) {
            const bool debit = k < 2;
            // The counter is read again for each line because the line inserted just before raises
            // it; the four lines take consecutive tickets.
            const QVariant max = counter.scalar({QStringLiteral("Akun"), 2026});
            const int ticket = max.isNull() ? 1 : max.toInt() + 1;
            const QString number = symbol.scalar({QStringLiteral("mutasiakun")}).toString() +
                                   kToday.toString("yyMMdd") + QString::number(ticket).rightJustified(5, '0');
            // Adds v to the debit or credit movement, and v to the closing balance on either side,
            // of every row of the account dated from December 1 to today.
            balance.changed({debit ? v : 0.0, debit ? 0.0 : v, v, accounts[k], bench::dateText(QDate(2026, 12, 1)), day});
            // A counter past five digits: the line's number alone no longer
            // tells it, and the symbol is read again to split the number.
            if (ticket > 99999) symbol.scalar({QStringLiteral("mutasiakun")});
            line.changed({ticket, day, 2026, number, QStringLiteral("JU - B"), accounts[k], debit ? "d" : "k", v});
            // Each ledger line also gets a jurnal row under the same ticket jt and number no, with
            // jurnalid 1.
            row.changed({jt, 2026, no, 1, debit ? "X" : "", debit ? "" : "Y", debit ? v : 0.0, debit ? 0.0 : v,
                         QStringLiteral("B"), accounts[k], day});
        }
        // After the four lines, a fifth jurnal row follows with jurnalid 99, empty sides and zero
        // amounts.
        row.changed({jt, 2026, no, 99, "", "", 0.0, 0.0, "", "", day});
        tx.commit.run();
    }
};

// The plain statements of the statements and of the closing: the same rows
// written into the work table and read back, each class of accounts by one
// statement with its month balances.
const char *const kMonthBalance = "coalesce((select k.saldoakhir from kasakun k where k.codeacct = c.type and "
                                  "k.transdate >= ? and k.transdate <= ? order by k.id limit 1), 0)";
// Unlike kMonthBalance, which takes an account's first row inside the bound period, this takes its
// newest row overall, the lowest id winning a tie of dates.
const char *const kLatest = "(select k.saldoakhir from kasakun k where k.codeacct = c.type order by k.transdate desc, "
                            "k.id limit 1)";

struct PlainStatements {
    // The work table that trial balance and balance sheet rows are written to and read back from.
    QString work = core::workTable(QStringLiteral("dummyneraca"));
    // Accounts of the chart without a row in the month: the month fill's look-up.
    bench::Raw unopened{[] {
        QStringList parts;
        for (const char *t : kTables)
            parts << QStringLiteral("select c.type from %1 c where not exists (select 1 from kasakun k where "
                                    "k.codeacct = c.type and k.transdate >= ? and k.transdate <= ?)")
                         .arg(QLatin1String(t));
        return parts.join(QStringLiteral(" union all "));
    }()};
    bench::Raw clear{QStringLiteral("delete from %1").arg(work)};
    // Section heads carry type '---'; blank rows separate the sections.
    bench::Raw head{QStringLiteral("insert into %1 (name, type) values (?, '---')").arg(work)};
    bench::Raw blank{QStringLiteral("insert into %1 (name) values (null)").arg(work)};
    // One class: name, code, amount, amount2 as expressions of c (with b its
    // month balance); nourut numbered on from a bound start, or empty.
    QString classSql(const char *table, const char *name, const char *code, const char *amount, const char *amount2,
                     bool numbered, bool modal = false)
    {
        // Parameters bind in the order they appear in the statement: a ? inside amount2 comes
        // first, then the nourut start, then from and to of the month balance. bsModal is bound as
        // {value, start, from, to} for that reason, and the unnumbered classes take only {from,
        // to}. Only modal rows are limited to fixed = 0.
        return QStringLiteral("insert into %1 (name, type, code, amount, amount2, nourut) select %2, '    ' || c.type, "
                              "%3, %4, %5, %6 from (select c.type, c.name, c.codeInternal, c.fixed, %7 as b from %8 c) "
                              "c %9 order by c.type")
            .arg(work, QLatin1String(name), QLatin1String(code), QLatin1String(amount), QLatin1String(amount2),
                 numbered ? QStringLiteral("? + row_number() over (order by c.type)") : QStringLiteral("null"),
                 QLatin1String(kMonthBalance), QLatin1String(table),
                 modal ? QStringLiteral("where c.fixed = 0") : QString());
    }
    // Trial balance: asset balances go to amount and liability balances to amount2.
    bench::Raw tbAsset{classSql("assetlist", "' - ' || c.name", "'-'", "c.b", "null", true)};
    bench::Raw tbLiability{classSql("liabilitylist", "' - ' || c.name", "'-'", "null", "c.b", true)};
    // Account 400.002 shows its codeInternal and puts its balance in amount; every other capital
    // account puts its balance in amount2.
    bench::Raw tbModal{classSql("modallist", "' - ' || c.name",
                                "case when c.type = '400.002' then c.codeInternal else '-' end",
                                "case when c.type = '400.002' then c.b end",
                                "case when c.type = '400.002' then null else c.b end", true, true)};
    // Revenue and expense rows are not numbered, so these two statements take no start parameter.
    bench::Raw tbRevenue{classSql("pendapatanlist", "'    ' || c.name", "null", "null", "c.b", false)};
    bench::Raw tbExpense{classSql("expenselist", "'    ' || c.name", "null", "c.b", "null", false)};
    bench::Raw bsAsset{classSql("assetlist", "' - ' || c.name", "''", "c.b", "null", true)};
    bench::Raw bsLiability{classSql("liabilitylist", "' - ' || c.name", "c.codeInternal", "null", "c.b", true)};
    // Account 400.001 shows the bound amount in amount2 in place of its month balance.
    bench::Raw bsModal{classSql("modallist", "' - ' || c.name", "c.codeInternal",
                                "case when c.type = '400.002' then c.b end",
                                "case when c.type = '400.002' then null when c.type = '400.001' then ? else c.b end",
                                true, true)};
    bench::Raw read{QStringLiteral("select * from %1 order by id").arg(work)};
    // Total revenue and total expense over every account's latest balance, then the latest
    // balances of 400.002 and 400.001, read as prive and lama.
    bench::Raw figures{QStringLiteral("select (select coalesce(sum(%1), 0) from pendapatanlist c), (select "
                                      "coalesce(sum(%1), 0) from expenselist c), (select %1 from modallist c where "
                                      "c.type = '400.002'), (select %1 from modallist c where c.type = '400.001')")
                           .arg(QLatin1String(kLatest))};
    // The table is emptied before each insert, so it holds the single profit row written last.
    bench::Raw clearProfit{QStringLiteral("delete from labarugi")};
    bench::Raw profit{QStringLiteral("insert into labarugi (netsales, cogs, biayaop, biayalain, pendapatanlain, "
                                     "labarugi, prive, modalasetlama, modalasetbaru) values (?, 0, ?, 0, 0, ?, ?, ?, ?)")};
    // cogs, biayalain and pendapatanlain are written as 0, so the gross margin equals netsales and
    // the operating earnings equal labarugi.
    bench::Raw readProfit{QStringLiteral("select (netsales-cogs) as grossmargin, (netsales-cogs-biayaop) as earningops, "
                                         "(netsales-cogs-biayaop-biayalain+pendapatanlain) as compearnings, "
                                         "labarugi.* from labarugi")};
    struct Profit {
        double netsales, biayaop, labarugi, prive, lama, baru;
    };

    // Runs the look-up of accounts without a month row and drops every row it returns.
    void opened(const QString &from, const QString &to)
    {
        QVariantList p;
        for (int i = 0; i < 5; ++i) p << from << to;
        unopened.run(p);
        while (unopened.next()) unopened.value(0);
        unopened.finish();
    }
    // Sums the first seven columns of every row as doubles; values that are not numbers add 0.
    double readRows(bench::Raw &q)
    {
        double sum = 0;
        q.run({});
        while (q.next())
            for (int c = 0; c < 7; ++c) sum += q.value(c).toDouble();
        q.finish();
        return sum;
    }
    // Writes the profit row and returns its figures: netsales 5000, biayaop 3000, lama 10000 and
    // prive 500 give labarugi 2000 and baru 11,500.
    Profit profitFigures()
    {
        figures.run({});
        figures.next();
        Profit f{};
        f.netsales = figures.number(0);
        f.biayaop = figures.number(1);
        f.prive = figures.number(2);
        f.lama = figures.number(3);
        figures.finish();
        f.labarugi = f.netsales - f.biayaop;
        f.baru = f.labarugi + f.lama - f.prive;
        clearProfit.changed({});
        profit.changed({f.netsales, f.biayaop, f.labarugi, f.prive, f.lama, f.baru});
        return f;
    }
    // The sections must go in this order: n carries the numbered rows written so far, so
    // liabilities number on from the last asset and capital from the last liability. Forty asset
    // rows take 1 to 40, and liabilities start at 41.
    void trialBalanceRows(const QString &from, const QString &to)
    {
        clear.changed({});
        head.changed({"ASSET"});
        int n = tbAsset.changed({0, from, to});
        blank.changed({});
        head.changed({"LIABILITY"});
        n += tbLiability.changed({n, from, to});
        blank.changed({});
        head.changed({"MODAL"});
        tbModal.changed({n, from, to});
        blank.changed({});
        head.changed({"PENDAPATAN"});
        tbRevenue.changed({from, to});
        blank.changed({});
        head.changed({"BIAYA"});
        tbExpense.changed({from, to});
    }
    // Writes only the asset, liability and capital sections. Account 400.001 is shown at f.baru +
    // f.prive.
    void balanceSheetRows(const QString &from, const QString &to, const Profit &f)
    {
        clear.changed({});
        head.changed({"ASSET"});
        int n = bsAsset.changed({0, from, to});
        blank.changed({});
        head.changed({"LIABILITY"});
        n += bsLiability.changed({n, from, to});
        blank.changed({});
        head.changed({"MODAL"});
        bsModal.changed({f.baru + f.prive, n, from, to});
    }
    // The look-up, the rows and their reading share one transaction.
    double trialBalance(const QString &from, const QString &to)
    {
        tx.begin.run();
        opened(from, to);
        trialBalanceRows(from, to);
        const double sum = readRows(read);
        tx.commit.run();
        return sum;
    }
    double profitAndLoss()
    {
        tx.begin.run();
        profitFigures();
        const double sum = readRows(readProfit);
        tx.commit.run();
        return sum;
    }
    // profitFigures rewrites the profit row inside this transaction before the capital rows take
    // their figures from it.
    double balanceSheet(const QString &from, const QString &to)
    {
        tx.begin.run();
        opened(from, to);
        balanceSheetRows(from, to, profitFigures());
        const double sum = readRows(read);
        tx.commit.run();
        return sum;
    }
    bench::RawTransaction tx;
};

// The closing as plain statements in one transaction: the trial balance and
// the balance sheet written, archived and read as the statements above, the
// profit row and its archive, the capital carried into January with its
// line, every revenue and expense account closed, and the history row.
double plainClosing()
{
    // The engine's closing ran first: its January capital row goes, or the
    // plain side would find a later month and have no row to write.
    db::execute("delete from kasakun where codeacct = '400.001' and transdate >= '2027-01-01'");
    // The timer starts before the statements are prepared, so preparing them counts in the plain
    // closing's time.
    QElapsedTimer t;
    t.start();
    PlainStatements s;
    bench::Raw right{QStringLiteral("select manageakunting from employee where id = ?")};
    bench::Raw closed{QStringLiteral("select id from historytutupbuku where transdateakhir = ?")};
    bench::Raw lastClosed{QStringLiteral("select max(transdateakhir) from historytutupbuku")};
    // Copies the work table's rows in order into an archive table, nulls as '' or 0, each stamped
    // with the closing date and the period text.
    const QString archiveSql = QStringLiteral("insert into %1 (name, type, amount, amount2, transdate, "
                                              "keteranganperiode) select coalesce(name, ''), coalesce(type, ''), "
                                              "coalesce(amount, 0), coalesce(amount2, 0), ?, ? from %2 order by id");
    bench::Raw trialArchive{archiveSql.arg(QStringLiteral("neracasaldoarchive"), s.work)};
    bench::Raw sheetArchive{archiveSql.arg(QStringLiteral("neracaarchive"), s.work)};
    bench::Raw profitArchive{QStringLiteral("insert into labarugiarchive (netsales, cogs, biayaop, biayalain, "
                                            "pendapatanlain, labarugi, prive, modalasetlama, modalasetbaru, "
                                            "transdate, keteranganperiode) values (?, 0, ?, 0, 0, ?, ?, ?, ?, ?, ?)")};
    bench::Raw later{QStringLiteral("select max(transdate) from kasakun where transdate > ?")};
    bench::Raw capitalNew{QStringLiteral("insert into kasakun (codeacct, transdate, mutasidebit, mutasicredit, "
                                         "saldoawal, saldoakhir, jenis) values (?, ?, 0, 0, ?, ?, 'Akun')")};
    bench::Raw counter{core::lastTicketStatement("mutasiakun", "jenis = ? and tahun = ?")};
    bench::Raw symbol{QStringLiteral("select symbol from tblsymbol where tableid = ? order by id")};
    bench::Raw line{QStringLiteral("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, "
                                   "codeacct, dk, amount, dk2, jenis, flag) values (?, ?, ?, ?, ?, ?, ?, ?, '', 'Akun', "
                                   "?)")};
    bench::Raw balances{QStringLiteral("select '400.002' as type, 1 as head, (select k.saldoakhir from kasakun k where "
                                       "k.codeacct = '400.002' and k.transdate >= ? and k.transdate <= ? order by k.id "
                                       "limit 1) as b union all select * from (select c.type, 2, %1 from "
                                       "pendapatanlist c order by c.recid) r union all select * from (select c.type, "
                                       "3, %1 from expenselist c order by c.recid) e")
                           .arg(QLatin1String(kMonthBalance))};
    bench::Raw update{QStringLiteral("update kasakun set mutasidebit = round(mutasidebit + ?, 2), mutasicredit = "
                                     "round(mutasicredit + ?, 2), saldoakhir = round(saldoakhir + ?, 2) where codeacct "
                                     "= ? and transdate >= ? and transdate <= ?")};
    bench::Raw history{QStringLiteral("select id from historytutupbuku where keteranganperiode = ?")};
    bench::Raw historyNew{QStringLiteral("insert into historytutupbuku (transdateawal, transdateakhir, "
                                         "keteranganperiode) values (?, ?, ?)")};
    // December's bounds; the period text is fixed to the year.
    const QString from = bench::dateText(QDate(2026, 12, 1)), to = bench::dateText(kToday);
    const QString period = QStringLiteral("01 Jan 2026 - 31 Dec 2026");
    // Everything from the checks to the history row runs in one transaction.
    s.tx.begin.run();
    // The results of these four reads are not used below; they add only their reading time.
    right.scalar({1});
    closed.scalar({to});
    lastClosed.scalar({});
    later.scalar({to});
    s.opened(from, to);
    // Each archive must directly follow its rows, because balanceSheetRows clears the work table
    // the trial balance was written to.
    s.trialBalanceRows(from, to);
    trialArchive.changed({to, period});
    const PlainStatements::Profit f = s.profitFigures();
    profitArchive.changed({f.netsales, f.biayaop, f.labarugi, f.prive, f.lama, f.baru, to, period});
    s.balanceSheetRows(from, to, f);
    sheetArchive.changed({to, period});
    // The capital of January.
    const QString jan = bench::dateText(QDate(2027, 1, 1));
    // January's capital row opens and closes at the new capital f.baru.
    capitalNew.changed({QStringLiteral("400.001"), jan, f.baru, f.baru});
    // The opening line is numbered in 2027's own counter; an empty year starts at ticket 1.
    const QVariant next = counter.scalar({QStringLiteral("Akun"), 2027});
    const int nextTicket = next.isNull() ? 1 : next.toInt() + 1;
    const QString sym = symbol.scalar({QStringLiteral("mutasiakun")}).toString();
    line.changed({nextTicket, jan, 2027, sym + QStringLiteral("270101") + QString::number(nextTicket).rightJustified(5, '0'),
                  QStringLiteral("MODAL AWAL"), QStringLiteral("400.001"), QStringLiteral("k"), f.baru, QVariant()});
    // The closing lines.
    QVariantList p{from, to, from, to, from, to};
    QList<std::tuple<QString, QString, double>> closing;
    balances.run(p);
    while (balances.next()) {
        // It runs after the engine's closing, which left these balances at 0:
        // every account gets its line, as the engine's closing wrote them.
        const double b = balances.number(2);
        // head is 1 for 400.002, 2 for revenue and 3 for expense. A positive revenue balance is
        // closed on "d", and the others on "k"; a negative balance takes the other side at its
        // absolute value. An expense at 250 gives ("k", 250), and revenue at -30 gives ("k", 30).
        const int head = int(balances.number(1));
        const QString closingSide = head == 2 ? QStringLiteral("d") : QStringLiteral("k");
        const QString other = head == 2 ? QStringLiteral("k") : QStringLiteral("d");
        closing.append({balances.value(0).toString(), b > 0 ? closingSide : other, std::abs(b)});
    }
    balances.finish();
    // Closing lines number on from 2026's latest ticket and take one each, in the order the
    // balances were read.
    const QVariant max = counter.scalar({QStringLiteral("Akun"), 2026});
    int ticket = max.isNull() ? 1 : max.toInt() + 1;
    const QString closingSym = symbol.scalar({QStringLiteral("mutasiakun")}).toString();
    for (const auto &[account, side, amount] : closing) {
        const bool d = side == QLatin1String("d");
        // The amount goes to the debit or credit movement of its side. The closing balance moves
        // by -amount when the account starts with '5' and the side is "d", or when it does not and
        // the side is "k"; otherwise it moves by +amount. Revenue closed by "d" at 500 moves by
        // -500, and an expense closed by "k" at 250 moves by -250.
        update.changed({d ? amount : 0.0, d ? 0.0 : amount, (account.startsWith('5') == d ? -1 : 1) * amount, account,
                        from, to});
        line.changed({ticket, to, 2026, closingSym + QStringLiteral("261231") + QString::number(ticket).rightJustified(5, '0'),
                      QStringLiteral("MENUTUP AKUN ") + account, account, side, amount, QString()});
        ++ticket;
    }
    // The history row is written only when none exists for the period, so a second closing of the
    // same year adds none.
    if (history.scalar({period}).isNull()) historyNew.changed({QStringLiteral("2026-01-01"), to, period});
    s.tx.commit.run();
    // Returns seconds; run converts them to ms.
    return t.nsecsElapsed() / 1e9;
}

bench::Figures run(const bench::Place &place, bool busy, int journals, int linesPerMonth)
{
    bench::Program program(place, busy ? "busy" : "empty");
    // Ledger dates are fixed to kToday for the whole run and cleared before returning.
    ledger::setToday(kToday);
    core::setDBProperty("DBStart", "1/1/2026");
    QElapsedTimer t;
    t.start();
    // The empty run still writes the chart and its month rows, with no ledger lines.
    fillYear(busy ? linesPerMonth : 0);
    if (busy) {
        std::printf("  year written in %.1f s (200 accounts, %d ledger lines a month)\n", t.nsecsElapsed() / 1e9,
                    linesPerMonth);
        // The database is reopened after the year is written, only on the busy run.
        bench::reopen();
    }
    bench::Figures out;

    // Journals: only the recording is timed; the batch is written before it.
    qint64 engineNs = 0, plainNs = 0;
    {
        // Each journal is recorded by the engine and then by the plain statements; only those two
        // calls are timed, and the batch is written before them.
        RawJournal plain;
        for (int i = 0; i < journals; ++i) {
            fillBatch(i);
            t.start();
            journal::recordJournal(kToday);
            engineNs += t.nsecsElapsed();
            t.start();
            plain.record(i);
            plainNs += t.nsecsElapsed();
        }
    }
    // Mean ms per journal on each side.
    out.append({QStringLiteral("journal of 4 lines"), {engineNs / 1e6 / journals, plainNs / 1e6 / journals}});

    // Statements of each month, each beside its plain statements.
    double tb = 0, pl = 0, bs = 0, ptb = 0, ppl = 0, pbs = 0;
    {
        PlainStatements plain;
        const QDate start(2026, 1, 1);
        for (int m = 1; m <= 12; ++m) {
            // The month's last day: for m = 2, March 1 less one day gives February 28.
            const QDate end = QDate(2026, m, 1).addMonths(1).addDays(-1);
            const QString from = bench::dateText(QDate(2026, m, 1)), to = bench::dateText(end);
            t.start();
            // The engine is given January 1 to the month's end, the plain side the month's own
            // bounds.
            journal::buildTrialBalance(start, end);
            tb += t.nsecsElapsed() / 1e6;
            t.start();
            plain.trialBalance(from, to);
            ptb += t.nsecsElapsed() / 1e6;
            t.start();
            journal::buildProfitAndLoss(start, end);
            pl += t.nsecsElapsed() / 1e6;
            t.start();
            plain.profitAndLoss();
            ppl += t.nsecsElapsed() / 1e6;
            t.start();
            journal::buildBalanceSheet(start, end);
            bs += t.nsecsElapsed() / 1e6;
            t.start();
            plain.balanceSheet(from, to);
            pbs += t.nsecsElapsed() / 1e6;
        }
    }
    // Each figure is the mean over the twelve months.
    out.append({QStringLiteral("trial balance of a month"), {tb / 12, ptb / 12}});
    out.append({QStringLiteral("profit and loss of a month"), {pl / 12, ppl / 12}});
    out.append({QStringLiteral("balance sheet of a month"), {bs / 12, pbs / 12}});

    if (bench::envNumber("NORV_BENCH_PROFILE", 0) != 0) {
        PlainStatements plain;
        // The profile runs on November's statements.
        const QDate start(2026, 1, 1), end(2026, 11, 30);
        const QString from = bench::dateText(QDate(2026, 11, 1)), to = bench::dateText(end);
        // Set-up that does nothing, for the statements that need no batch.
        const auto none = [](int) {};
        RawJournal journal;
        bench::printProfile("journal, engine", 20, [](int i) { fillBatch(40000 + i); },
                            [] { journal::recordJournal(kToday); });
        bench::printProfile("journal, plain", 20, [](int i) { fillBatch(50000 + i); },
                            [&] { journal.record(50000); });
        bench::printProfile("trial balance, engine", 20, none, [&] { journal::buildTrialBalance(start, end); });
        bench::printProfile("trial balance, plain", 20, none, [&] { plain.trialBalance(from, to); });
        bench::printProfile("profit and loss, engine", 20, none, [&] { journal::buildProfitAndLoss(start, end); });
        bench::printProfile("profit and loss, plain", 20, none, [&] { plain.profitAndLoss(); });
        bench::printProfile("balance sheet, engine", 20, none, [&] { journal::buildBalanceSheet(start, end); });
        bench::printProfile("balance sheet, plain", 20, none, [&] { plain.balanceSheet(from, to); });
    }

    t.start();
    // The engine closes first; plainClosing then removes the January capital row the engine wrote
    // before doing its own closing.
    journal::closeBooks(kToday);
    const double closing = t.nsecsElapsed() / 1e6;
    // plainClosing returns seconds, scaled here to ms like the engine's figure.
    out.append({QStringLiteral("closing of December"), {closing, plainClosing() * 1e3}});
    ledger::setToday(QDate());
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is built, so the windows need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The saves run as the built-in user, who holds every right.
    core::loginValues().loginid = QStringLiteral("1");
    // Journal count from the first argument, or bench::sized(2000, 20) without one.
    const int journals = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : bench::sized(2000, 20);
    // Ledger lines a month from NORV_BENCH_MONTH_LINES, or bench::sized(20000, 200).
    const int lines = bench::envNumber("NORV_BENCH_MONTH_LINES", bench::sized(20000, 200));
    std::printf("closing: %d journals of 4 lines; statements of 12 months; a closing; %d ledger lines a month\n",
                journals, lines);
    return bench::guarded([&] {
        // runEverywhere calls run for each place and busy flag and takes its figures.
        bench::runEverywhere("closing", [&](const bench::Place &place, bool busy) {
            return run(place, busy, journals, lines);
        });
    });
}
