#pragma once
// Employees (who are also the users), attendance, basic salaries and pay
// slips. Every save and delete here runs in one db::Transaction together with
// its activity-log line, so either both land or neither; a database error is
// thrown as db::Error and leaves nothing behind. Each one first checks, inside
// its transaction, that the logged-in user is active and still holds the
// employee right (refused with core::kNoRight, a deletion with kNoDeleteRight).
// The built-in employee (id 1) is never edited or deleted here.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace hr {

// The 23 rights columns, left column of the editor first, then the right one.
const QStringList &rightColumns();
// The text columns of the editor (everything but dates, rights, flags, bonus
// and the password).
const QStringList &textColumns();

struct EmployeeData {
    qint64 id = 0;                  // 0: a new employee
    QHash<QString, QString> texts;  // text columns as they are to be stored
    QHash<QString, bool> flags;     // every right, "flagsales" and "aktif"
    double bonus = 0;
    QDate birthdate, firstworkdate;  // invalid: no date (1900-01-01)
    QString password;                // empty on an edit: the stored one stays
};

// Whether another employee already has the user name (letter case ignored).
bool usernameTaken(const QString &username, qint64 exceptId);
// Inserts or updates the row and writes "Input Karyawan, Nama = " or
// "Rubah Karyawan, Nama = " + logName. The password is stored as a hash.
// Throws db::Error for a user name taken meanwhile or an edited row that is
// gone. Returns the employee's id.
qint64 saveEmployee(const EmployeeData &e, const QString &logName);

enum class DeleteResult { Deleted, Gone, HasData };
// Deletes an employee without attendance, salary or slips (never id 1); the
// supervisor who unlocked deleting must still hold the employee right.
DeleteResult deleteEmployee(qint64 id, int supervisorId);
inline const QString kNoDeleteRight = QStringLiteral("Anda Tidak Mempunyai Akses ini");

// The attendance row ("Masuk") of an employee on a day; 0 when none.
qint64 findAttendance(qint64 empid, const QDate &day);

struct Attendance {
    qint64 empid = 0;
    QDate day;
    QString alasan, notes, jamdatang, jampulang;
};
// Saves the day's attendance: updates the day's row when it has one (the
// lookup runs inside the transaction), otherwise inserts. Returns true for an
// update. The log line names logName.
bool saveAttendance(const Attendance &a, const QString &logName);
// Adds an absence ("Tidak Masuk") row.
void saveAbsence(const Attendance &a, const QString &logName);

// The salary row id of an employee; 0 when none.
qint64 salaryRowId(qint64 empid);
// Inserts or updates the employee's one salary row; true for an update. The
// amount lies from 0 within the amount bound.
bool saveSalary(qint64 empid, double amount, const QString &note, const QString &logName);

struct Slip {
    qint64 empid = 0;
    QDate transdate, periodedate;
    QString periode;
    double gajipokok = 0, bonus = 0;
    QString notes, terbilang, dibuatoleh, diterimaoleh;
};
// The period text of a month: "MARET 2015".
QString periodText(int month, int year);
// The last day of a month.
QDate periodDate(int month, int year);
// Saves a slip unless the employee has one for the period text already
// (false then, nothing written). The total is basic salary + bonus in cents;
// each of the three lies from 0 within the amount bound.
bool saveSlip(const Slip &s, const QString &logName);

}  // namespace hr
