// The general journal and the month-end closing on a chart of 200 accounts:
// journals of four lines recorded through the journal store, the trial
// balance, profit and loss and balance sheet of every month of a year of
// 20,000 ledger lines a month, and the closing of December, which holds
// 20,000 lines and the measured day; each beside the same statements run
// through SQLite's C API. The empty run has the chart and its month rows but
// no ledger lines.
#include "../benchsupport.h"
#include "core/numbering.h"
#include "core/session.h"
#include "core/settings.h"
#include "journal/journalstore.h"
#include "journal/statements.h"
#include "ledger/ledger.h"

#include <QApplication>

namespace {

const QDate kToday(2026, 12, 31);
const int kPerClass = 40;
const char *const kTables[] = {"assetlist", "liabilitylist", "modallist", "pendapatanlist", "expenselist"};
const char *const kHeads[] = {"110", "210", "410", "510", "610"};

QString account(int cls, int i) { return QStringLiteral("%1.%2").arg(kHeads[cls]).arg(i + 1, 3, 10, QChar('0')); }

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
    db::Transaction tx;
    for (int c = 0; c < 5; ++c)
        for (int i = 0; i < kPerClass - 4; ++i)
            db::execute(QStringLiteral("insert into %1 (id, code, type, name, fixed) values (?, ?, ?, ?, 0)")
                            .arg(QLatin1String(kTables[c])),
                        {i + 1, QString(kHeads[c]).toInt(), account(c, i), QStringLiteral("AKUN %1").arg(account(c, i))});
    const QStringList accounts = chartAccounts();
    bench::Raw month(QStringLiteral("insert into kasakun (codeacct, transdate, saldoawal, mutasidebit, mutasicredit, "
                                      "saldoakhir, jenis) values (?, ?, ?, ?, ?, ?, 'Akun')"));
    bench::Raw line(QStringLiteral("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, "
                                     "codeacct, dk, amount, dk2, jenis, flag) values (?, ?, 2026, ?, 'JU', ?, ?, ?, '', "
                                     "'Akun', '')"));
    int ticket = 0;
    for (int m = 1; m <= 12; ++m) {
        const QDate first(2026, m, 1);
        for (int a = 0; a < accounts.size(); ++a)
            month.changed({accounts[a], bench::dateText(first), 100.0 * m, 10.0, 5.0, 100.0 * m + 5});
        for (int i = 0; i < linesPerMonth; ++i) {
            ++ticket;
            const QDate d = first.addDays(i % first.daysInMonth());
            line.changed({ticket, bench::dateText(d), QStringLiteral("MA%1%2").arg(d.toString("yyMMdd")).arg(ticket, 5, 10, QChar('0')),
                          accounts[i % accounts.size()], i % 2 ? "d" : "k", 10.0 + i % 50});
        }
    }
    tx.commit();
}

// A batch of one entry of four lines, written before the timed recording.
void fillBatch(int i)
{
    const QString t = journal::batchTable();
    journal::clearBatch();
    const QString a1 = account(4, i % 30), a2 = account(0, i % 30), a3 = account(3, i % 30), a4 = account(1, i % 30);
    const double v = 100.0 + i % 7;
    const QString sql = QStringLiteral("update %1 set nomor = ?, jurnalid = 1, jenisdebit = ?, jeniscredit = ?, "
                                       "debit = ?, credit = ?, keterangan = 'B', type = ? where id = ?")
                            .arg(t);
    db::execute(sql, {"1", "X", "", v, 0.0, a1, 1});
    db::execute(sql, {"", "X", "", v, 0.0, a2, 2});
    db::execute(sql, {"", "", "Y", 0.0, v, a3, 3});
    db::execute(sql, {"", "", "Y", 0.0, v, a4, 4});
}

struct RawJournal {
    bench::RawTransaction tx;
    bench::Raw jurnalMax{QStringLiteral("select max(ticketnumber) from jurnal where tahun = ?")};
    bench::Raw counter{QStringLiteral("select max(ticketnumber) from mutasiakun where jenis = ? and tahun = ?")};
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
    void record(int i)
    {
        const QString day = bench::dateText(kToday);
        const double v = 100.0 + i % 7;
        tx.begin.run();
        const QVariant jm = jurnalMax.scalar({2026});
        const int jt = jm.isNull() ? 1 : jm.toInt() + 1;
        const QString no = symbol.scalar({QStringLiteral("jurnal")}).toString() + kToday.toString("yyMMdd") +
                           QString::number(jt).rightJustified(5, '0');
        const QString accounts[] = {account(4, i % 30), account(0, i % 30), account(3, i % 30), account(1, i % 30)};
        for (int k = 0; k < 4; ++k) {
            const bool debit = k < 2;
            const QVariant max = counter.scalar({QStringLiteral("Akun"), 2026});
            const int ticket = max.isNull() ? 1 : max.toInt() + 1;
            const QString number = symbol.scalar({QStringLiteral("mutasiakun")}).toString() +
                                   kToday.toString("yyMMdd") + QString::number(ticket).rightJustified(5, '0');
            balance.changed({debit ? v : 0.0, debit ? 0.0 : v, v, accounts[k], bench::dateText(QDate(2026, 12, 1)), day});
            line.changed({ticket, day, 2026, number, QStringLiteral("JU - B"), accounts[k], debit ? "d" : "k", v});
            row.changed({jt, 2026, no, 1, debit ? "X" : "", debit ? "" : "Y", debit ? v : 0.0, debit ? 0.0 : v,
                         QStringLiteral("B"), accounts[k], day});
        }
        row.changed({jt, 2026, no, 99, "", "", 0.0, 0.0, "", "", day});
        tx.commit.run();
    }
};

// The per-account month-balance selects of one statement.
struct RawStatement {
    QStringList accounts = chartAccounts();
    bench::Raw month{QStringLiteral("select saldoakhir from kasakun where codeacct = ? and transdate >= ? and "
                                      "transdate <= ? order by id limit 1")};
    double run(int m)
    {
        double sum = 0;
        const QDate first(2026, m, 1);
        for (const QString &a : accounts)
            sum += month.scalar({a, bench::dateText(first), bench::dateText(first.addMonths(1).addDays(-1))}).toDouble();
        return sum;
    }
};

// The closing's selects and inserts as plain statements in one transaction.
double plainClosing()
{
    QElapsedTimer t;
    t.start();
    const QStringList accounts = chartAccounts();
    bench::RawTransaction tx;
    bench::Raw month{QStringLiteral("select saldoakhir from kasakun where codeacct = ? and transdate >= ? and "
                                      "transdate <= ? order by id limit 1")};
    bench::Raw archive{QStringLiteral("insert into neracaarchive (name, type, amount, amount2, transdate, "
                                        "keteranganperiode) values (?, ?, ?, ?, ?, 'P')")};
    bench::Raw update{QStringLiteral("update kasakun set mutasidebit = round(mutasidebit + ?, 2), saldoakhir = "
                                       "round(saldoakhir - ?, 2) where codeacct = ? and transdate >= ? and transdate <= ?")};
    bench::Raw line{QStringLiteral("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, "
                                     "codeacct, dk, amount, dk2, jenis, flag) values (?, ?, 2026, ?, 'MENUTUP', ?, 'd', "
                                     "?, '', 'Akun', '')")};
    const QString from = bench::dateText(QDate(2026, 12, 1)), to = bench::dateText(kToday);
    tx.begin.run();
    for (int pass = 0; pass < 2; ++pass)
        for (const QString &a : accounts) {
            const double b = month.scalar({a, from, to}).toDouble();
            archive.changed({a, a, b, 0.0, to});
        }
    int ticket = 900000;
    for (const QString &a : accounts) {
        if (!a.startsWith('5') && !a.startsWith('6')) continue;
        const double b = month.scalar({a, from, to}).toDouble();
        update.changed({b, b, a, from, to});
        line.changed({++ticket, to, QStringLiteral("MA261231%1").arg(ticket), a, b});
    }
    tx.commit.run();
    return t.nsecsElapsed() / 1e9;
}

bench::Figures run(const bench::Place &place, bool busy, int journals, int linesPerMonth)
{
    bench::Program program(place, busy ? "busy" : "empty");
    ledger::setToday(kToday);
    core::setDBProperty("DBStart", "1/1/2026");
    QElapsedTimer t;
    t.start();
    fillYear(busy ? linesPerMonth : 0);
    if (busy) {
        std::printf("  year written in %.1f s (200 accounts, %d ledger lines a month)\n", t.nsecsElapsed() / 1e9,
                    linesPerMonth);
        bench::reopen();
    }
    bench::Figures out;

    // Journals: only the recording is timed; the batch is written before it.
    qint64 engineNs = 0, plainNs = 0;
    {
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
    out.append({QStringLiteral("journal of 4 lines"), {engineNs / 1e6 / journals, plainNs / 1e6 / journals}});

    // Statements of each month.
    double tb = 0, pl = 0, bs = 0, pst = 0;
    {
        RawStatement statement;
        const QDate start(2026, 1, 1);
        for (int m = 1; m <= 12; ++m) {
            const QDate end = QDate(2026, m, 1).addMonths(1).addDays(-1);
            t.start();
            journal::buildTrialBalance(start, end);
            tb += t.nsecsElapsed() / 1e6;
            t.start();
            journal::buildProfitAndLoss(start, end);
            pl += t.nsecsElapsed() / 1e6;
            t.start();
            journal::buildBalanceSheet(start, end);
            bs += t.nsecsElapsed() / 1e6;
            t.start();
            statement.run(m);
            pst += t.nsecsElapsed() / 1e6;
        }
    }
    out.append({QStringLiteral("trial balance of a month"), {tb / 12, pst / 12}});
    out.append({QStringLiteral("profit and loss of a month"), {pl / 12, pst / 12}});
    out.append({QStringLiteral("balance sheet of a month"), {bs / 12, pst / 12}});

    t.start();
    journal::closeBooks(kToday);
    const double closing = t.nsecsElapsed() / 1e6;
    out.append({QStringLiteral("closing of December"), {closing, plainClosing() * 1e3}});
    ledger::setToday(QDate());
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The saves run as the built-in user, who holds every right.
    core::loginValues().loginid = QStringLiteral("1");
    const int journals = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : bench::sized(2000, 20);
    const int lines = bench::envNumber("NORV_BENCH_MONTH_LINES", bench::sized(20000, 200));
    std::printf("closing: %d journals of 4 lines; statements of 12 months; a closing; %d ledger lines a month\n",
                journals, lines);
    return bench::guarded([&] {
        bench::runEverywhere("closing", [&](const bench::Place &place, bool busy) {
            return run(place, busy, journals, lines);
        });
    });
}
