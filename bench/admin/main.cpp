// Administration figures on one year of a busy shop (300 invoices a day with
// 8 lines, their receipts and ledger lines; a log of 180 days at 1,000
// entries a day; 5,000 deleted invoices), each beside the plain work it
// amounts to:
//   - the online backup beside a plain copy of the closed file (MB/s);
//   - the reset of transactions beside the same deletes as plain statements
//     in one transaction;
//   - the log window's load (purge) with "1 Bulan", and the deleted-invoice
//     list on "1 Tahun", each beside its plain select read to the end.
// NORV_BENCH_DAYS shortens the year for a quick run. SQLite only: the
// reset is measured twice on one file, restored from a copy in between.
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

const QDate kToday(2025, 1, 15);

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariable(name).toInt(&ok);
    return ok && v > 0 ? v : fallback;
}

QString dateText(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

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
    for (int i = 0; i < 2000; ++i)
        run(item, {QStringLiteral("B%1").arg(i), QStringLiteral("Barang %1").arg(i), 50 + i % 20, 1000 + i, 1500 + i});
    QSqlQuery info = prepared("insert into salesinfo (transdate, nofaktur, nonota, customerid, outletid, totalsales, "
                              "total, ticketnumber, tahun) values (?, ?, ?, 1, 1, 80000, 80000, ?, ?)");
    QSqlQuery line = prepared("insert into sales (nofaktur, transdate, itemid, qty, unit, itemprice, itemcost, outletid) "
                              "values (?, ?, ?, 1, 'PCS', 10000, 7000, 1)");
    QSqlQuery receipt = prepared("insert into receivepayment (transdate, nobukti, nofaktur, total, outletid) "
                                 "values (?, ?, ?, 80000, 1)");
    QSqlQuery ledgerLine = prepared("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, "
                                    "dk, amount, jenis) values (?, ?, ?, ?, 'PENJUALAN', ?, ?, 80000, 'Kas Besar')");
    int n = 0;
    const QDate first = kToday.addDays(-days);
    for (int d = 0; d < days; ++d) {
        const QDate day = first.addDays(d);
        const QString dt = dateText(day);
        for (int k = 0; k < 300; ++k, ++n) {
            const QString no = QStringLiteral("AA%1").arg(n, 8, 10, QChar('0'));
            run(info, {dt, no, no, n, day.year()});
            for (int l = 0; l < 8; ++l) run(line, {no, dt, 1 + (n * 8 + l) % 2000});
            run(receipt, {dt, "PP" + no, no});
            run(ledgerLine, {2 * n, dt, day.year(), "KB" + no, "100.001", "d"});
            run(ledgerLine, {2 * n + 1, dt, day.year(), "KB" + no + "k", "400.001", "k"});
        }
    }
    QSqlQuery log = prepared("insert into Log (empcode, transdate, timez, notes) values (?, ?, '9:00:00 AM', ?)");
    for (int d = 0; d <= 180; ++d)
        for (int k = 0; k < 1000; ++k)
            run(log, {QStringLiteral("KASIR%1").arg(k % 7), dateText(kToday.addDays(-d)),
                      QStringLiteral("Input Transaksi, NO INVOICE = %1").arg(k)});
    QSqlQuery deleted = prepared("insert into historydeletetransaction (nonota, nofaktur, invoicedate, customerid, "
                                 "totalsales, transdate, employee) values (?, ?, ?, ?, 50000, ?, 'KASIR')");
    for (int i = 0; i < 5000; ++i)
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

// Reads every row of a plain statement.
int readAll(const QString &sql, const QVariantList &values)
{
    QSqlQuery q = prepared(sql);
    q.setForwardOnly(true);
    run(q, values);
    int rows = 0;
    while (q.next()) ++rows;
    return rows;
}

void line(const char *what, double engine, double plain, const char *plainWhat)
{
    std::printf("%-40s %9.3f s   %-44s %9.3f s   ratio %.2f\n", what, engine, plainWhat, plain, engine / plain);
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (testsupport::onServer()) qunsetenv("NORV_TEST_ENGINE");
    const int days = envNumber("NORV_BENCH_DAYS", 365);
    testsupport::TempProgram program;
    testsupport::loginAs(1);
    ledger::setToday(kToday);
    auto *area = testsupport::openMdiFrame({1366, 768});
    const QString file = db::parseConString(db::getConString()).dataSource;

    std::printf("empty database\n");
    {
        const double b = seconds([] { admin::backupDatabase("empty.sqlite"); });
        const double mb = QFileInfo(QDir(admin::backupFolder()).filePath("empty.sqlite")).size() / 1e6;
        std::printf("  online backup %.1f MB in %.3f s\n", mb, b);
        const double log = seconds([] {
            ui::openWindow("LogSystem");
            ui::loadedForm<LogSystem>("LogSystem")->Option1->click();
        });
        const double del = seconds([] { historydeletetransaction::openFromMenu(); });
        std::printf("  log window load + \"1 Bulan\" %.3f s; deleted-invoice list %.3f s\n", log, del);
    }

    const double fill = seconds([days] { fillBusyYear(days); });
    std::printf("\nbusy year (%d days) written in %.1f s\n", days, fill);
    QSqlQuery(db::connection()).exec("PRAGMA wal_checkpoint(TRUNCATE)");

    // Backup: the online copy beside a copy of the closed file.
    const double backup = seconds([] { admin::backupDatabase("busy.sqlite"); });
    const double mb = QFileInfo(QDir(admin::backupFolder()).filePath("busy.sqlite")).size() / 1e6;
    ui::unloadAll();
    testsupport::processEvents();
    db::closeConnection();
    const QString snapshot = file + ".snapshot";
    QFile::remove(snapshot);
    const double copy = seconds([&] { QFile::copy(file, snapshot); });
    std::printf("\n%-40s %9.3f s (%.0f MB/s)   plain copy of the closed file %9.3f s (%.0f MB/s)   ratio %.2f\n",
                "online backup", backup, mb / backup, copy, mb / copy, backup / copy);

    // The log window's load: purge, then "1 Bulan" with its employee list.
    auto restoreOldDay = [] {
        QSqlQuery q = prepared("insert into Log (empcode, transdate, timez, notes) values ('KASIR', ?, '9:00:00 AM', 'lama')");
        QSqlQuery(db::connection()).exec("BEGIN");
        for (int k = 0; k < 1000; ++k) run(q, {dateText(kToday.addDays(-181))});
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
        QSqlQuery q = prepared("delete from Log where transdate < ?");
        run(q, {dateText(kToday.addDays(-180))});
        readAll("select id, transdate, timez, empcode, notes from Log where transdate >= ? order by id desc", {start});
        readAll("select distinct empcode from Log where transdate >= ? order by empcode", {start});
    });
    line("log window load with purge + \"1 Bulan\"", logWindow, logPlain, "plain delete + selects read to the end");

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
    line("deleted-invoice list \"1 Tahun\"", delWindow, delPlain, "plain select read to the end");

    // The reset, then the same deletes plainly on the restored file.
    ui::unloadAll();
    testsupport::processEvents();
    db::closeConnection();
    QFile::remove(snapshot);
    QFile::copy(file, snapshot);
    const QStringList tables = admin::resetTables();
    const double reset = seconds([] { admin::resetTransactions(kToday); });
    db::closeConnection();
    QFile::remove(file);
    QFile::remove(file + "-wal");
    QFile::remove(file + "-shm");
    QFile::copy(snapshot, file);
    const double plainReset = seconds([&] {
        QSqlQuery(db::connection()).exec("BEGIN IMMEDIATE");
        for (const QString &t : tables) QSqlQuery(db::connection()).exec("DELETE FROM " + t);
        QSqlQuery(db::connection()).exec("COMMIT");
    });
    line("reset of transactions", reset, plainReset, "the same deletes, one transaction");
    QFile::remove(snapshot);

    std::printf("\ntargets: the reset and the lists under 2 s each\n");
    testsupport::closeMdiFrame(area);
    ledger::setToday(QDate());
    return 0;
}
