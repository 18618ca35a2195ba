// Staff figures: 50 employees over 12 months. Pay slips and attendance rows
// saved through the staff store against the same statements prepared by hand
// (one transaction per save), the slip recap, the combined slip print of one
// period, the attendance recap of 360 days and the absence report grouped by
// name over the year against their plain selects, and one supervisor check
// at the production hashing cost. Each on an empty database and on a busy
// one (NORV_BENCH_ITEMS / NORV_BENCH_LINES size the busy year).
#include "../benchsupport.h"

#include "core/passwords.h"
#include "core/session.h"
#include "hr/absenrecaps.h"
#include "hr/hrstore.h"
#include "hr/payrollwindows.h"
#include "platform/report/report.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTableView>

namespace {

const int kEmployees = bench::sized(50, 5);
const int kMonths = 12;
const int kDays = bench::sized(300, 10);  // attendance days per employee: 15,000 rows
const int kRuns = bench::sized(10, 2);
const QDate kToday = bench::kPostingDay;

// Filled by addEmployees and read by the save lambdas as g_emps.at(n % kEmployees). It must be
// filled before any slip or attendance save.
QList<qint64> g_emps;

// One transaction for all employees. Each gets an employee row and a payroll row with gajipokok
// 3000000 + i × 1000: employee 07 gets 3007000.
void addEmployees()
{
    db::Transaction tx;
    g_emps.clear();
    for (int i = 0; i < kEmployees; ++i) {
        const qint64 id = db::insert("insert into employee (empname, title, username, aktif) values (?, 'Staf', ?, -1)",
                                     {QStringLiteral("Karyawan %1").arg(i, 2, 10, QChar('0')),
                                      QStringLiteral("user%1").arg(i)});
        db::insert("insert into payroll (empid, gajipokok, note) values (?, ?, '')", {id, 3000000 + i * 1000});
        g_emps << id;
    }
    tx.commit();
}

// The i-th save of a side taking turns: its number and its year. The warm-up
// saves, numbered below 0, take a year of their own, so no save repeats one.
std::pair<int, int> turn(int i, int year, int warmYear)
{
    // Warm-up index -1 maps to number 0 and -3 to number 2, both in warmYear. Non-negative indices
    // keep their number in year.
    return i < 0 ? std::pair{-1 - i, warmYear} : std::pair{i, year};
}

// Average milliseconds per operation, one engine and one plain figure for each of the six
// measures.
struct Figures {
    double slipEngine = 0, slipPlain = 0, absenEngine = 0, absenPlain = 0;
    double recapEngine = 0, recapPlain = 0, printEngine = 0, printPlain = 0;
    double listEngine = 0, listPlain = 0, groupEngine = 0, groupPlain = 0;
};

// The raw side of a slip: the right, the test, the insert and the log line in
// one transaction.
struct RawSlip {
    bench::RawTransaction tx;
    // Bound with employee id 1, the id the run logs in as. The row is fetched but not used
    // further.
    bench::Raw right{"select 1 from employee where id = ? and managekaryawan <> 0 and aktif <> 0"};
    bench::Raw test{"select 1 from payroll2 where empid = ? and periode = ?"};
    bench::Raw insert{"insert into payroll2 (empid, transdate, periodedate, periode, gajipokok, bonus, totalgaji, "
                        "notes, terbilang, dibuatoleh, diterimaoleh) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"};
    bench::Raw log{"insert into Log (empcode, transdate, timez, notes) values (?, ?, '9:00:00 AM', ?)"};
    void save(qint64 emp, int month, int year)
    {
        tx.begin.run();
        right.scalar({1});
        const QString periode = hr::periodText(month, year);
        test.scalar({emp, periode});
        // totalgaji is gajipokok plus bonus: 3000000 + 100000 = 3100000.
        insert.changed({emp, bench::dateText(kToday), bench::dateText(hr::periodDate(month, year)), periode, 3000000.0,
                        100000.0, 3100000.0, QString(), QStringLiteral("Tiga Juta Seratus Ribu Rupiah"),
                        QStringLiteral("ADMINISTRATOR"), QStringLiteral("x")});
        log.changed({QStringLiteral("ADMINISTRATOR"), bench::dateText(kToday), QStringLiteral("Input Payroll, Nama = x, Periode : ") + periode});
        tx.commit.run();
    }
};

struct RawAbsen {
    bench::RawTransaction tx;
    bench::Raw right{"select 1 from employee where id = ? and managekaryawan <> 0 and aktif <> 0"};
    // Looked up for each day, as the engine's attendance save does, before the insert.
    bench::Raw lookup{"select id from absen where empid = ? and transdate = ? and kategori = 'Masuk' order by id"};
    bench::Raw insert{"insert into absen (transdate, empid, alasan, notes, employee, kategori, jamdatang, jampulang) "
                        "values (?, ?, 'Hadir', '', 'ADMINISTRATOR', 'Masuk', '08:00', '17:00')"};
    bench::Raw log{"insert into Log (empcode, transdate, timez, notes) values (?, ?, '9:00:00 AM', ?)"};
    void save(qint64 emp, const QDate &day)
    {
        tx.begin.run();
        right.scalar({1});
        lookup.scalar({emp, bench::dateText(day)});
        insert.changed({bench::dateText(day), emp});
        log.changed({QStringLiteral("ADMINISTRATOR"), bench::dateText(kToday), QStringLiteral("Simpan Data Absen Input Kehadiran Karyawan = x")});
        tx.commit.run();
    }
};

// Prepares the statement once and steps through every row on each run, reading only column 0. It
// returns the mean time per run in milliseconds.
double plainSelectMs(const QString &sql, const QVariantList &params, int runs)
{
    bench::Raw q(sql);
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < runs; ++r) {
        bench::Raw &rows = q.run(params);
        while (rows.next()) rows.value(0);
        rows.finish();
    }
    // Nanoseconds divided by 1e6 give milliseconds, then the total is split over the runs.
    return t.nsecsElapsed() / 1e6 / runs;
}

// Times runs calls of fn and returns the mean per call in milliseconds.
template <class F>
double timedMs(int runs, F fn)
{
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < runs; ++r) fn();
    return t.nsecsElapsed() / 1e6 / runs;
}

bench::Figures run(const bench::Place &place, bool busy)
{
    // Each run gets its own program at this place, labelled busy or empty. The posting day and
    // login are set before any data is written.
    bench::Program program(place, busy ? "busy" : "empty");
    ledger::setToday(kToday);
    testsupport::loginAs(1, 2);
    if (busy) {
        const int items = bench::envNumber("NORV_BENCH_ITEMS", 20000), lines = bench::envNumber("NORV_BENCH_LINES", 200000);
        const double s = bench::fillBusyYear(items, lines);
        std::printf("  busy year written in %.1f s (%d items, %d ledger lines)\n", s, items, lines);
        // The database is reopened after the busy year is written, before the employees are added.
        bench::reopen();
    }
    addEmployees();
    Figures f;

    // Slips: the engine pays 2024, the plain side 2023, one slip per employee
    // and period, month by month in turn (their warm-ups pay 2022 and 2021).
    {
        RawSlip plain;
        const bench::Pair p = bench::alternate(
            kMonths * kEmployees, kMonths,
            [&](int i) {
                const auto [n, y] = turn(i, 2024, 2022);
                // Numbers walk every employee before the month moves on. With 50 employees, n 0 to
                // 49 is month 1 and n 599 is employee 49 in month 12.
                const int m = n / kEmployees + 1;
                hr::saveSlip({g_emps.at(n % kEmployees), kToday, hr::periodDate(m, y), hr::periodText(m, y), 3000000,
                              100000, QString(), QStringLiteral("Tiga Juta Seratus Ribu Rupiah"),
                              QStringLiteral("ADMINISTRATOR"), QStringLiteral("x")},
                             QStringLiteral("x"));
            },
            [&](int i) {
                const auto [n, y] = turn(i, 2023, 2021);
                plain.save(g_emps.at(n % kEmployees), n / kEmployees + 1, y);
            });
        f.slipEngine = p.engine;
        f.slipPlain = p.plain;
    }

    // Attendance: the engine over 2024's days, the plain side over 2023's,
    // day by day in turn (their warm-ups over 2022's and 2021's).
    {
        RawAbsen plain;
        const bench::Pair p = bench::alternate(
            kDays * kEmployees, kDays,
            [&](int i) {
                const auto [n, y] = turn(i, 2024, 2022);
                // The day is January 1 of the side's year plus n / kEmployees, so each employee
                // gets one row per day, day by day.
                hr::saveAttendance({g_emps.at(n % kEmployees), QDate(y, 1, 1).addDays(n / kEmployees),
                                    QStringLiteral("Hadir"), QString(), QStringLiteral("08:00"),
                                    QStringLiteral("17:00")},
                                   QStringLiteral("x"));
            },
            [&](int i) {
                const auto [n, y] = turn(i, 2023, 2021);
                plain.save(g_emps.at(n % kEmployees), QDate(y, 1, 1).addDays(n / kEmployees));
            });
        f.absenEngine = p.engine;
        f.absenPlain = p.plain;
    }
    // Two absences a month for each employee, for the absence report.
    for (int m = 1; m <= kMonths; ++m)
        for (qint64 e : g_emps)
            for (int day : {5, 20})
                hr::saveAbsence({e, QDate(2024, m, day), QStringLiteral("Sakit"), QString(), QString(), QString()},
                                QStringLiteral("x"));

    // Every query measure averages over the same number of runs.
    const int runs = kRuns;
    const QString recapSql =
        "select employee.id as employeeid, employee.empname, employee.title, payroll2.id, payroll2.empid, "
        "payroll2.transdate, payroll2.periodedate, payroll2.periode, payroll2.gajipokok, payroll2.bonus, "
        "payroll2.totalgaji from employee, payroll2 where employee.id = payroll2.empid "
        "order by payroll2.periodedate desc, employee.empname, payroll2.id";
    auto *recap = ui::form<historypayroll>("historypayroll");
    f.recapEngine = timedMs(runs, [&] { recap->DisplayGridHistoryPayroll(); });
    f.recapPlain = plainSelectMs(recapSql, {}, runs);

    // The combo is set to the same June 2024 period that the plain select binds.
    recap->Combo1->setCurrentIndex(recap->Combo1->findText(hr::periodText(6, 2024)));
    f.printEngine = timedMs(runs, [&] { printing::reportKey("crpayrollslipall")().format(); });
    f.printPlain = plainSelectMs(
        "select employee.id as employeeid, employee.empname, employee.title, payroll2.* from employee, payroll2 "
        "where employee.id = payroll2.empid and payroll2.periode = ?",
        {hr::periodText(6, 2024)}, runs);

    // The attendance recap of 360 days back from the measured day.
    auto *list = ui::form<historyAbsen>("historyAbsen");
    // Each run toggles two options, so halving the mean gives the time of one refresh.
    f.listEngine = timedMs(runs, [&] {
        list->Option5->setChecked(true);
        list->Option6->setChecked(true);
    }) / 2;
    QVariantList params;
    // absenRecapSql returns the text and fills params. The null end date leaves the range open
    // after the start 360 days back.
    const QString listSql = hr::absenRecapSql("Masuk", kToday.addDays(-360), QDate(), params);
    f.listPlain = plainSelectMs(listSql, params, runs);

    auto *report = ui::form<LaporanAbsenTidakHadir>("LaporanAbsenTidakHadir");
    // The dates cover 2024 in month/day/year form, the same range the plain select is given.
    report->startdate->setText("1/1/2024");
    report->enddate->setText("12/31/2024");
    f.groupEngine = timedMs(runs, [&] { report->printbtn_Click(); });
    QVariantList gp;
    const QString groupSql = hr::absenRecapSql("Tidak Masuk", QDate(2024, 1, 1), QDate(2024, 12, 31), gp);
    f.groupPlain = plainSelectMs(groupSql, gp, runs);
    // Forms are unloaded and the posting day cleared, so the next place and busy setting start
    // from nothing.
    ui::unloadAll();
    ledger::setToday(QDate());
    return {{QStringLiteral("pay slip save"), {f.slipEngine, f.slipPlain}},
            {QStringLiteral("attendance row save"), {f.absenEngine, f.absenPlain}},
            {QStringLiteral("slip recap, all slips"), {f.recapEngine, f.recapPlain}},
            {QStringLiteral("crpayrollslipall, one period (formatted)"), {f.printEngine, f.printPlain}},
            {QStringLiteral("attendance recap, 360 days (first page)"), {f.listEngine, f.listPlain}},
            {QStringLiteral("absence report by name, a year (formatted)"), {f.groupEngine, f.groupPlain}}};
}

// Runs in its own program with full-cost hashing. It sets employee 1's password and times one
// findSupervisor call against the mean of ten plain selects.
void supervisorCheck(const bench::Place &place)
{
    bench::Program program(place, "check");
    core::setLightHashing(false);
    core::setEmployeePassword(1, "rahasia");
    QElapsedTimer t;
    t.start();
    const int id = core::findSupervisor("admin", "rahasia", "managekaryawan");
    const double ms = t.nsecsElapsed() / 1e6;
    const double plain = plainSelectMs(
        "select id, userpassword from employee where managekaryawan <> 0 and username = ? order by id", {"admin"}, 10);
    std::printf("  supervisor check at production cost: %.1f ms (found %d); its plain select %.3f ms\n", ms, id, plain);
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("payroll: %d employees, %d months of slips, %d attendance days each\n", kEmployees, kMonths, kDays);
    return bench::guarded([&] {
        // Light hashing keeps the payroll runs from paying the password cost. Each supervisor
        // check switches it off, and the loop switches it back on afterwards.
        core::setLightHashing(true);
        bench::runEverywhere("payroll", run);
        for (const bench::Place &place : bench::places()) {
            std::printf("\n[%s: %s]\n", qPrintable(place.label), qPrintable(place.folder));
            supervisorCheck(place);
            core::setLightHashing(true);
        }
    });
}
