// Posting rate of the ledger engine against the same rows written with plain
// statements: 20,000 ledger lines over 50 accounts and 3 months.
#include "core/numbering.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>
#include <memory>

namespace {

const int kLines = 20000;
const int kAccounts = 50;
const QDate kMonths[] = {QDate(2024, 3, 1), QDate(2024, 4, 1), QDate(2024, 5, 1)};

// The default chart plus expense accounts up to 50 accounts.
QStringList prepareChart()
{
    QStringList accounts;
    for (const char *table : {"assetlist", "liabilitylist", "modallist", "pendapatanlist", "expenselist"})
        for (const QSqlRecord &r : db::rows(QStringLiteral("select type from %1 order by type").arg(table)))
            accounts << r.value(0).toString();
    for (int i = 1; accounts.size() < kAccounts; ++i) {
        const QString type = QStringLiteral("602.%1").arg(i, 3, 10, QChar('0'));
        db::execute("insert into expenselist (code, type, name, fixed) values (602, ?, ?, 0)", {type, "BIAYA " + type});
        accounts << type;
    }
    return accounts;
}

struct LineSpec {
    QDate month;
    QString account;
    QString side;
    double amount;
};

LineSpec lineAt(int i, const QStringList &accounts)
{
    const QDate month = kMonths[(i * 3) / kLines];
    // Pairs of lines: debit one account, credit the next.
    const int pair = i / 2;
    const QString account = accounts[(pair + (i % 2)) % accounts.size()];
    return {month, account, i % 2 ? QStringLiteral("k") : QStringLiteral("d"), 1000.0 + (pair % 97)};
}

struct Parts {
    qint64 numbering = 0, balance = 0, movement = 0;
};

// Engine: number, balance and movement per line; commitEvery lines per transaction.
double runEngine(int commitEvery, Parts *parts = nullptr)
{
    Parts local;
    Parts &p = parts ? *parts : local;
    QElapsedTimer part;
    testsupport::TempProgram program;
    const QStringList accounts = prepareChart();
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<db::Transaction> tx;
    for (int i = 0; i < kLines; ++i) {
        if (!tx) tx = std::make_unique<db::Transaction>();
        const LineSpec l = lineAt(i, accounts);
        ledger::setToday(l.month.addDays(9));
        const QString date = QStringLiteral("%1/10/%2").arg(l.month.month()).arg(l.month.year());
        part.start();
        const QString number = core::createNomorDokumen("mutasiakun", date);
        p.numbering += part.nsecsElapsed();
        part.start();
        ledger::updateKasAkun(l.amount, l.account, l.side, "Akun");
        p.balance += part.nsecsElapsed();
        part.start();
        ledger::insertMutasiAkun("bench", l.amount, l.side, number, l.account, "Akun", date);
        p.movement += part.nsecsElapsed();
        if ((i + 1) % commitEvery == 0) {
            tx->commit();
            tx.reset();
        }
    }
    if (tx) tx->commit();
    const double seconds = timer.nsecsElapsed() / 1e9;
    ledger::setToday(QDate());
    return seconds;
}

// The same rows with prepared statements in one transaction.
double runPlain()
{
    testsupport::TempProgram program;
    const QStringList accounts = prepareChart();
    QSqlDatabase conn = db::connection();
    QElapsedTimer timer;
    timer.start();
    db::Transaction tx;
    QSqlQuery update(conn), insertRow(conn), insertLine(conn);
    update.prepare("update kasakun set mutasidebit = mutasidebit + ?, mutasicredit = mutasicredit + ?, "
                   "saldoakhir = saldoakhir + ? where codeacct = ? and transdate >= ? and transdate <= ?");
    insertRow.prepare("insert into kasakun (codeacct, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir, "
                      "jenis) values (?, ?, 0, ?, ?, ?, 'Akun')");
    insertLine.prepare("insert into mutasiakun (ticketnumber, transdate, nomutasi, keterangan, codeacct, dk, amount, "
                       "dk2, jenis, flag) values (?, ?, ?, 'BENCH', ?, ?, ?, '', 'Akun', '')");
    for (int i = 0; i < kLines; ++i) {
        const LineSpec l = lineAt(i, accounts);
        const bool debit = l.side == "d";
        const QVariant first = db::date(l.month), last = db::date(l.month.addMonths(1).addDays(-1));
        const QVariantList u = {debit ? l.amount : 0.0, debit ? 0.0 : l.amount, debit ? l.amount : -l.amount,
                                l.account, first, last};
        for (const QVariant &v : u) update.addBindValue(v);
        update.exec();
        if (update.numRowsAffected() == 0) {
            for (const QVariant &v : {QVariant(l.account), first, u[0], u[1], u[2]}) insertRow.addBindValue(v);
            insertRow.exec();
        }
        for (const QVariant &v : {QVariant(i + 1), db::date(l.month.addDays(9)),
                                  QVariant(QStringLiteral("XX%1").arg(i + 1, 5, 10, QChar('0'))), QVariant(l.account),
                                  QVariant(l.side), QVariant(l.amount)})
            insertLine.addBindValue(v);
        insertLine.exec();
    }
    tx.commit();
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        Parts parts;
        const double engine = runEngine(kLines, &parts);
        const double perDocument = runEngine(2);
        const double plain = runPlain();
        std::printf("ledger lines: %d over %d accounts and 3 months\n", kLines, kAccounts);
        std::printf("engine, one transaction:        %10.0f lines/s (%.3f s)\n", kLines / engine, engine);
        std::printf("  of which numbering %.3f s, balance %.3f s, movement line %.3f s\n", parts.numbering / 1e9,
                    parts.balance / 1e9, parts.movement / 1e9);
        std::printf("engine, one transaction per pair: %8.0f lines/s (%.3f s)\n", kLines / perDocument, perDocument);
        std::printf("plain statements, one transaction: %7.0f lines/s (%.3f s)\n", kLines / plain, plain);
        std::printf("ratio plain / engine (one transaction): %.2f\n", engine / plain);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
