// Administration figures on an empty database and on one year of a busy shop
// up to and including the measured day (300 invoices a day with 8 lines,
// their receipts and ledger lines; a log of 180 days at 1,000 entries a day;
// 5,000 deleted invoices), each beside the raw work it amounts to:
//   - the online backup beside a copy of the closed file;
//   - the reset of transactions beside the same deletes through SQLite's C
//     API in one transaction;
//   - the log window's load (purge) with "1 Bulan", and the deleted-invoice
//     list on "1 Tahun", each beside its select read to the end.
// NORV_BENCH_DAYS shortens the year for a quick run. SQLite on disk only (a
// backup and a file copy; also under the test server): the reset is measured
// twice on one file, restored from a copy in between.
#include "../benchsupport.h"
#include "admin/LogSystem.h"
#include "admin/adminstore.h"
#include "admin/backup.h"
#include "admin/historydeletetransaction.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

const QDate kToday = bench::kPostingDay;
const int kPerDay = bench::sized(300, 5);
const int kLogPerDay = bench::sized(1000, 10);
const int kDeleted = bench::sized(5000, 50);
const int kItems = bench::sized(2000, 50);

QString dateText(const QDate &d) { return bench::dateText(d); }

void run(QSqlQuery &q, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values.at(i));
    if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
}

QSqlQuery prepared(const QString &sql)
{
    QSqlQuery q(db::connection());
    if (!q.prepare(sql)) qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
    return q;
}

void fillBusyYear(int days)
{
    QSqlQuery(db::connection()).exec("BEGIN");
    QSqlQuery item = prepared("insert into inventory (itemname, itemdesc, category, qty, unit, cost, retail, flagtitipan) "
                              "values (?, ?, 'BARANG', ?, 'PCS', ?, ?, 0)");
    QList<qint64> items;
    for (int i = 0; i < kItems; ++i) {
        run(item, {QStringLiteral("B%1").arg(i), QStringLiteral("Barang %1").arg(i), 50 + i % 20, 1000 + i, 1500 + i});
        items << item.lastInsertId().toLongLong();
    }
    QSqlQuery info = prepared("insert into salesinfo (transdate, nofaktur, nonota, customerid, outletid, totalsales, "
                              "total, ticketnumber, tahun) values (?, ?, ?, 1, 1, 80000, 80000, ?, ?)");
    QSqlQuery line = prepared("insert into sales (nofaktur, transdate, itemid, qty, unit, itemprice, itemcost, outletid) "
                              "values (?, ?, ?, 1, 'PCS', 10000, 7000, 1)");
    QSqlQuery receipt = prepared("insert into receivepayment (transdate, nobukti, nofaktur, total, outletid) "
                                 "values (?, ?, ?, 80000, 1)");
    QSqlQuery ledgerLine = prepared("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, "
                                    "dk, amount, jenis) values (?, ?, ?, ?, 'PENJUALAN', ?, ?, 80000, 'Kas Besar')");
    int n = 0;
    const QDate first = kToday.addDays(1 - days);
    for (int d = 0; d < days; ++d) {
        const QDate day = first.addDays(d);
        const QString dt = dateText(day);
        for (int k = 0; k < kPerDay; ++k, ++n) {
            const QString no = QStringLiteral("AA%1").arg(n, 8, 10, QChar('0'));
            run(info, {dt, no, no, n, day.year()});
            for (int l = 0; l < 8; ++l) run(line, {no, dt, items.at((n * 8 + l) % kItems)});
            run(receipt, {dt, "PP" + no, no});
            run(ledgerLine, {2 * n, dt, day.year(), "KB" + no, "100.001", "d"});
            run(ledgerLine, {2 * n + 1, dt, day.year(), "KB" + no + "k", "400.001", "k"});
        }
    }
    QSqlQuery log = prepared("insert into Log (empcode, transdate, timez, notes) values (?, ?, '9:00:00 AM', ?)");
    for (int d = 0; d <= 180; ++d)
        for (int k = 0; k < kLogPerDay; ++k)
            run(log, {QStringLiteral("KASIR%1").arg(k % 7), dateText(kToday.addDays(-d)),
                      QStringLiteral("Input Transaksi, NO INVOICE = %1").arg(k)});
    QSqlQuery deleted = prepared("insert into historydeletetransaction (nonota, nofaktur, invoicedate, customerid, "
                                 "totalsales, transdate, employee) values (?, ?, ?, ?, 50000, ?, 'KASIR')");
    for (int i = 0; i < kDeleted; ++i)
        run(deleted, {QStringLiteral("N%1").arg(i), QStringLiteral("F%1").arg(i), dateText(kToday.addDays(-(i % 365) - 1)),
                      1 + i % 3, dateText(kToday.addDays(-(i % 365)))});
    QSqlQuery(db::connection()).exec("COMMIT");
}

double seconds(const std::function<void()> &fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return t.nsecsElapsed() / 1e9;
}

// Reads every row of a statement through SQLite's C API.
int readAll(const QString &sql, const QVariantList &values)
{
    bench::Raw q(sql);
    q.run(values);
    int rows = 0;
    while (q.next()) ++rows;
    q.finish();
    return rows;
}


// One database, empty or holding the busy year: the four figures in ms.
bench::Figures measure(const bench::Place &place, bool busy)
{
    bench::Program program(place, busy ? "busy" : "empty");
    testsupport::loginAs(1);
    ledger::setToday(kToday);
    auto *area = testsupport::openMdiFrame({1366, 768});
    const QString file = db::parseConString(db::getConString()).dataSource;
    const int days = bench::envNumber("NORV_BENCH_DAYS", bench::sized(365, 3));
    if (busy) {
        const double fill = seconds([days] { fillBusyYear(days); });
        std::printf("  busy year (%d days) written in %.1f s\n", days, fill);
        bench::reopen();
    }
    QSqlQuery(db::connection()).exec("PRAGMA wal_checkpoint(TRUNCATE)");
    bench::Figures out;

    // Backup: the online copy beside a copy of the closed file.
    const QString name = busy ? QStringLiteral("busy.sqlite") : QStringLiteral("empty.sqlite");
    const double backup = seconds([&] { admin::backupDatabase(name); });
    const double mb = QFileInfo(QDir(admin::backupFolder()).filePath(name)).size() / 1e6;
    db::closeConnection();
    const QString snapshot = file + ".snapshot";
    QFile::remove(snapshot);
    const double copy = seconds([&] { QFile::copy(file, snapshot); });
    std::printf("  online backup of %.1f MB: %.0f MB/s; a copy of the closed file %.0f MB/s\n", mb, mb / backup,
                mb / copy);
    out.append({QStringLiteral("online backup (beside a file copy)"), {backup * 1e3, copy * 1e3}});

    // The log window's load: purge, then "1 Bulan" with its employee list.
    auto restoreOldDay = [] {
        QSqlQuery q = prepared("insert into Log (empcode, transdate, timez, notes) values ('KASIR', ?, '9:00:00 AM', 'lama')");
        QSqlQuery(db::connection()).exec("BEGIN");
        for (int k = 0; k < kLogPerDay; ++k) run(q, {dateText(kToday.addDays(-181))});
        QSqlQuery(db::connection()).exec("COMMIT");
    };
    restoreOldDay();
    const double logWindow = seconds([] {
        ui::openWindow("LogSystem");
        ui::loadedForm<LogSystem>("LogSystem")->Option1->click();
    });
    restoreOldDay();
    const QString start = dateText(kToday.addDays(-30));
    const double logPlain = seconds([&] {
        bench::Raw purge("delete from Log where transdate < ?");
        purge.changed({dateText(kToday.addDays(-180))});
        readAll("select id, transdate, timez, empcode, notes from Log where transdate >= ? order by id desc", {start});
        readAll("select distinct empcode from Log where transdate >= ? order by empcode", {start});
    });
    out.append({QStringLiteral("log window load with purge + \"1 Bulan\""), {logWindow * 1e3, logPlain * 1e3}});

    const double delWindow = seconds([] {
        historydeletetransaction::openFromMenu();
        ui::loadedForm<historydeletetransaction>("historydeletetransaction")->Option6->click();
    });
    const double delPlain = seconds([] {
        readAll("select h.nonota, h.nofaktur, h.invoicedate, c.custcode, c.custname, c.address, h.totalsales, "
                "h.transdate, h.employee from historydeletetransaction h left join customers c on h.customerid = c.id "
                "where h.transdate >= ? order by h.transdate desc, h.id desc",
                {dateText(kToday.addDays(-360))});
    });
    out.append({QStringLiteral("deleted-invoice list \"1 Tahun\""), {delWindow * 1e3, delPlain * 1e3}});

    // The reset, then the same deletes through the C API on the restored file.
    ui::unloadAll();
    testsupport::processEvents();
    db::closeConnection();
    QFile::remove(snapshot);
    QFile::copy(file, snapshot);
    const QStringList tables = admin::resetTables();
    const double reset = seconds([] { admin::resetTransactions(kToday); });
    db::closeConnection();
    for (const QString &f : {file, file + "-wal", file + "-shm"}) QFile::remove(f);
    QFile::copy(snapshot, file);
    const double plainReset = seconds([&] {
        bench::RawTransaction tx;
        tx.begin.run();
        for (const QString &t : tables) bench::Raw("DELETE FROM " + t).changed({});
        tx.commit.run();
    });
    out.append({QStringLiteral("reset of transactions"), {reset * 1e3, plainReset * 1e3}});
    QFile::remove(snapshot);
    testsupport::closeMdiFrame(area);
    ledger::setToday(QDate());
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A backup and a file copy: SQLite on disk only, also under the test server.
    const QList<bench::Place> where{bench::places().first()};
    qunsetenv("NORV_TEST_ENGINE");
    const int code = bench::guarded([&] { bench::runEverywhere("admin", measure, where); });
    if (code == 0) std::printf("\ntargets: the reset and the lists under 2 s each\n");
    return code;
}
