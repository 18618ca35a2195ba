#include "core/activitylog.h"

#include "core/moneytext.h"
#include "platform/db/database.h"

#include <QDateTime>

namespace core {

namespace {
// The employee's name as stored, or the fallback when no employee has it.
QString storedEmployeeName(const QString &name, const QString &fallback)
{
    const QVariant v = db::scalar("select empname from employee where empname = ?", {name.trimmed()});
    return v.isValid() && !v.isNull() ? v.toString().trimmed() : fallback;
}
}  // namespace

void insertToLog(const QString &employeeName, const QString &note)
{
    const QDateTime now = QDateTime::currentDateTime();
    QString cleaned = note;
    cleaned.replace('\'', ' ');
    // The name as stored is found in the insert itself. It equals the trimmed
    // name but for letter case, so it has no blanks around it to trim.
    db::execute("INSERT INTO Log (empcode, transdate, timez, notes) VALUES "
                "(coalesce((select empname from employee where empname = ? limit 1), ''), ?, ?, ?)",
                {employeeName.trimmed(), db::date(now.date()), longTimeText(now.time()), cleaned.trimmed()});
}

void insertToHistoryDatabaseMaintenance(const QString &employeeName)
{
    const QDateTime now = QDateTime::currentDateTime();
    db::execute("INSERT INTO historydatabasemaintenance (empcode, transdate, timez) VALUES (?, ?, ?)",
                {storedEmployeeName(employeeName, QStringLiteral("OTOMATIS")), db::date(now.date()),
                 longTimeText(now.time())});
}

}  // namespace core
