// A second program on the same database, for tests of several workstations:
//   norvworker <program folder> start
//   norvworker <program folder> items <prefix> <count>
//   norvworker <program folder> numbers <count>
//   norvworker <program folder> shop <prefix> <count>   (an item, then a number, count times)
//   norvworker <program folder> employee <user name>     (a new employee with that user name)
//   norvworker <program folder> hold                     (begins a save, writes a row, prints "ready" and
//                                                         waits there until its input ends; nothing is stored)
//   norvworker <program folder> afterwaiter <key>        (server: holds advisory lock <key>, prints "ready",
//                                                         draws a number once another session waits for the
//                                                         key, then lets the key go)
// Exits 0 when every operation succeeded; prints the first failure otherwise.
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/passwords.h"
#include "core/session.h"
#include "core/startup.h"
#include "hr/hrstore.h"
#include "items/itemstore.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    db::setProgramFolder(args.at(1));
    core::setLightHashing(true);
    const QString action = args.at(2);
    try {
        core::startDatabase();
        core::LoginValues &login = core::loginValues();
        login.logintableid = QStringLiteral("2");
        login.loginid = QStringLiteral("1");
        const auto saveItem = [](const QString &code) {
            items::ItemValues v;
            v.itemname = code;
            v.itemdesc = code;
            v.category = QStringLiteral("BARANG");
            v.unit = QStringLiteral("PCS");
            v.qty = 10;
            v.cost = 1000;
            v.retail = 1500;
            items::insertItem(v, QStringLiteral("WORKER"));
        };
        const auto drawNumber = [] {
            const QDate today = ledger::today();
            db::Transaction tx;
            const QString number = core::createNomorDokumen(QStringLiteral("mutasiakun"), core::dateValueText(today));
            ledger::insertMutasiAkun(QStringLiteral("WORKER"), 1, QStringLiteral("d"), number,
                                     QStringLiteral("100.001"), QStringLiteral("Akun"), today);
            tx.commit();
        };
        const auto code = [&](int i) { return QStringLiteral("%1%2").arg(args.value(3)).arg(i, 4, 10, QChar('0')); };
        if (action == "items") {
            for (int i = 0; i < args.value(4).toInt(); ++i) saveItem(code(i));
        } else if (action == "numbers") {
            for (int i = 0; i < args.value(3).toInt(); ++i) drawNumber();
        } else if (action == "shop") {
            for (int i = 0; i < args.value(4).toInt(); ++i) {
                saveItem(code(i));
                drawNumber();
            }
        } else if (action == "employee") {
            hr::EmployeeData e;
            e.texts.insert(QStringLiteral("empname"), QStringLiteral("WORKER"));
            e.texts.insert(QStringLiteral("username"), args.value(3));
            e.flags.insert(QStringLiteral("aktif"), true);
            e.password = QStringLiteral("worker");
            hr::saveEmployee(e, QStringLiteral("WORKER"));
        } else if (action == "hold") {
            db::Transaction tx;
            db::execute(QStringLiteral("insert into Log (notes) values ('DITAHAN')"));
            std::printf("ready\n");
            std::fflush(stdout);
            while (std::getchar() != EOF) {
            }
            return 0;
        } else if (action == "afterwaiter") {
            const qint64 key = args.value(3).toLongLong();
            db::scalar(QStringLiteral("select pg_advisory_lock(?)"), {key});
            std::printf("ready\n");
            std::fflush(stdout);
            while (!db::exists(QStringLiteral("select 1 from pg_locks where locktype = 'advisory' and not granted "
                                              "and objid::bigint = ?"),
                               {key}))
                QThread::msleep(5);
            drawNumber();
            db::scalar(QStringLiteral("select pg_advisory_unlock(?)"), {key});
        } else if (action != "start") {
            return 2;
        }
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", e.text().toUtf8().constData());
        return 1;
    }
    db::closeConnection();
    return 0;
}
