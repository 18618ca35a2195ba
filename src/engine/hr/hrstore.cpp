/*
 * Stores employees, attendance, basic salaries and pay slips, binding every value and taking
 * column names only from fixed lists. Each write opens a db::Transaction and checks the caller's
 * right inside it. It then looks up, writes and logs before commit, so an early return or a throw
 * leaves nothing committed. Employee updates and deletes carry "id > 1" so row 1 is never touched,
 * and a zero row count is reported as a vanished row.
 */
#include "hr/hrstore.h"

#include "core/activitylog.h"
#include "core/bounds.h"
#include "core/moneytext.h"
#include "core/passwords.h"
#include "core/session.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

namespace hr {

namespace {

const QString kBasicName = QStringLiteral("Gaji Pokok");

}  // namespace

const QStringList &rightColumns()
{
    // saveEmployee splices each name into its statements as a column, so every entry must be an
    // employee column.
    static const QStringList list = {
        "managetransaksi", "managerekaptransaksi", "managerekaptransaksiedit", "managerekaptransaksihapus",
        "managepiutang", "managehistoryar", "managecustomer", "managelaporan", "managekaryawan",
        "managepembelian", "managehutang", "managemasterservice", "manageinventory", "manageinoutinventory",
        "manageeditinventory", "managedeleteinventory", "manageprivateinventory", "managesupplier",
        "managefinance", "manageakunting", "managesetting", "manageprofitlost", "managesales"};
    return list;
}

const QStringList &textColumns()
{
    static const QStringList list = {"empname", "title", "noidentitas", "citybirthdate", "address", "city",
                                     "phone", "addressnow", "notes", "namasdr", "alamatsdr", "telpsdr",
                                     "hubungansdr", "namasdr2", "alamatsdr2", "telpsdr2", "hubungansdr2",
                                     "username"};
    return list;
}

bool usernameTaken(const QString &username, qint64 exceptId)
{
    return db::exists("select 1 from employee where username = ? and id <> ?", {username, exceptId});
}

qint64 saveEmployee(const EmployeeData &e, const QString &logName)
{
    // Hashing takes a moment; it is done before the write lock is taken.
    const QString hash = e.password.isEmpty() ? QString() : core::hashPassword(e.password);
    QStringList columns;
    QVariantList values;
    for (const QString &c : textColumns()) {
        columns << c;
        values << e.texts.value(c);
    }
    // A flag missing from the hash reads as false and is stored through db::yesNo.
    for (const QString &c : rightColumns() + QStringList{"flagsales", "aktif"}) {
        columns << c;
        values << db::yesNo(e.flags.value(c));
    }
    columns << "bonus" << "birthdate" << "firstworkdate";
    // An invalid date is stored as db::emptyDate(), not as null.
    values << e.bonus << db::date(e.birthdate.isValid() ? e.birthdate : db::emptyDate())
           << db::date(e.firstworkdate.isValid() ? e.firstworkdate : db::emptyDate());
    if (!hash.isEmpty()) {
        columns << "userpassword";
        values << hash;
    }

    db::Transaction t;
    core::requireOwnRight("managekaryawan");
    // For a new employee e.id is 0, so the name is compared against every row except one with id
    // 0.
    if (usernameTaken(e.texts.value("username"), e.id))
        throw db::Error(QStringLiteral("Username sudah dipakai Karyawan lain"));
    qint64 id = e.id;
    if (id == 0) {
        QStringList marks;
        // Example: 18 text columns, 23 rights plus 2 flags, and 3 more give 46 marks, or 47 with a
        // password.
        for (int i = 0; i < columns.size(); ++i) marks << "?";
        id = db::insert("insert into employee (" + columns.join(',') + ") values (" + marks.join(',') + ")", values);
        core::insertToLog(core::writername(), "Input Karyawan, Nama = " + logName);
    } else {
        QStringList sets;
        for (const QString &c : columns) sets << c + " = ?";
        // The id goes last to match the trailing "where id = ?". The id > 1 guard makes an edit of
        // row 1 report as gone.
        values << id;
        if (db::execute("update employee set " + sets.join(',') + " where id = ? and id > 1", values) == 0)
            throw db::Error(QStringLiteral("Data Karyawan ini sudah tidak ada"));
        core::insertToLog(core::writername(), "Rubah Karyawan, Nama = " + logName);
    }
    t.commit();
    return id;
}

DeleteResult deleteEmployee(qint64 id, int supervisorId)
{
    db::Transaction t;
    core::requireOwnRight("managekaryawan", kNoDeleteRight);
    // The logged-in user and the supervisor who unlocked deleting must both hold the right at this
    // moment. Both are refused with kNoDeleteRight.
    core::requireRight(supervisorId, "managekaryawan", kNoDeleteRight);
    // Any attendance, salary row or slip blocks the delete, and this return skips commit.
    if (db::exists("select 1 from absen where empid = ?", {id}) ||
        db::exists("select 1 from payroll where empid = ?", {id}) ||
        db::exists("select 1 from payroll2 where empid = ?", {id}))
        return DeleteResult::HasData;
    // Zero rows means the employee was removed meanwhile or the id is 1 or lower.
    if (db::execute("delete from employee where id = ? and id > 1", {id}) == 0) return DeleteResult::Gone;
    t.commit();
    return DeleteResult::Deleted;
}

qint64 findAttendance(qint64 empid, const QDate &day)
{
    // When a day has several Masuk rows, the lowest id wins.
    return db::scalar("select id from absen where empid = ? and transdate = ? and kategori = 'Masuk' order by id",
                      {empid, db::date(day)})
        .toLongLong();
}

bool saveAttendance(const Attendance &a, const QString &logName)
{
    db::Transaction t;
    core::requireOwnRight("managekaryawan");
    const qint64 id = findAttendance(a.empid, a.day);
    if (id == 0) {
        // A new row trims alasan and records the writer's trimmed name. The update below stores
        // alasan as given and leaves the recorder unchanged.
        db::insert("insert into absen (transdate, empid, alasan, notes, employee, kategori, jamdatang, jampulang) "
                   "values (?, ?, ?, ?, ?, 'Masuk', ?, ?)",
                   {db::date(a.day), a.empid, a.alasan.trimmed(), a.notes, core::writername().trimmed(),
                    a.jamdatang, a.jampulang});
        core::insertToLog(core::writername(), "Simpan Data Absen Input Kehadiran Karyawan = " + logName);
    } else {
        db::execute("update absen set alasan = ?, notes = ?, jamdatang = ?, jampulang = ? where id = ?",
                    {a.alasan, a.notes, a.jamdatang, a.jampulang, id});
        core::insertToLog(core::writername(), "Rubah Data Absen Input Kehadiran Karyawan = " + logName);
    }
    t.commit();
    // id was found before the write, so true means an existing row was updated.
    return id != 0;
}

void saveAbsence(const Attendance &a, const QString &logName)
{
    db::Transaction t;
    core::requireOwnRight("managekaryawan");
    // Nothing is looked up first, so each call adds another absence row.
    db::insert("insert into absen (transdate, empid, alasan, notes, employee, kategori) "
               "values (?, ?, ?, ?, ?, 'Tidak Masuk')",
               {db::date(a.day), a.empid, a.alasan.trimmed(), a.notes, core::writername().trimmed()});
    core::insertToLog(core::writername(), "Data Absen Input Ketidakhadiran Karyawan = " + logName);
    t.commit();
}

qint64 salaryRowId(qint64 empid)
{
    return db::scalar("select id from payroll where empid = ?", {empid}).toLongLong();
}

bool saveSalary(qint64 empid, double amount, const QString &note, const QString &logName)
{
    db::Transaction t;
    core::requireOwnRight("managekaryawan");
    // The bound is checked on the raw amount, and db::money converts it only for storage.
    core::requireAmount(kBasicName, amount);
    const qint64 id = salaryRowId(empid);
    if (id == 0) {
        db::insert("insert into payroll (empid, gajipokok, note) values (?, ?, ?)", {empid, db::money(amount), note});
        core::insertToLog(core::writername(), "Input Set Payroll, Nama = " + logName);
    } else {
        db::execute("update payroll set gajipokok = ?, note = ? where id = ?", {db::money(amount), note, id});
        core::insertToLog(core::writername(), "Rubah Set Payroll, Nama = " + logName);
    }
    t.commit();
    return id != 0;
}

QString periodText(int month, int year)
{
    // Example: month 3, year 2015 gives getNamaBulan(3) followed by " 2015".
    return core::getNamaBulan(month) + ' ' + QString::number(year);
}

QDate periodDate(int month, int year)
{
    // Builds the month's first day, lets ledger::getEndOfMonth find the last one and parses its
    // text form back. The month must lie from 1 to 12, or the starting QDate is invalid.
    return core::parseDateValue(ledger::getEndOfMonth(QDate(year, month, 1)));
}

bool saveSlip(const Slip &s, const QString &logName)
{
    // The total is built from these converted parts, so totalgaji comes from the same values
    // stored in gajipokok and bonus.
    const double basic = db::money(s.gajipokok), bonus = db::money(s.bonus);
    db::Transaction t;
    core::requireOwnRight("managekaryawan");
    core::requireAmount(kBasicName, s.gajipokok);
    core::requireAmount(QStringLiteral("Bonus"), s.bonus);
    // The two raw parts are each checked; the total is checked on the converted sum.
    core::requireAmount(QStringLiteral("Total Gaji"), basic + bonus);
    // A slip already stored for this employee and period text returns false here, before any write
    // and without commit.
    if (db::exists("select 1 from payroll2 where empid = ? and periode = ?", {s.empid, s.periode.trimmed()}))
        return false;
    db::insert("insert into payroll2 (empid, transdate, periodedate, periode, gajipokok, bonus, totalgaji, notes, "
               "terbilang, dibuatoleh, diterimaoleh) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {s.empid, db::date(s.transdate), db::date(s.periodedate), s.periode, basic, bonus,
                db::money(basic + bonus), s.notes, s.terbilang, s.dibuatoleh, s.diterimaoleh});
    core::insertToLog(core::writername(), "Input Payroll, Nama = " + logName + ", Periode : " + s.periode);
    t.commit();
    return true;
}

}  // namespace hr
