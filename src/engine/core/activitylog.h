#pragma once
// The activity log (table Log) and the log of item-search rebuilds.
#include <QString>

namespace core {

void insertToLog(const QString &employeeName, const QString &note);
void insertToHistoryDatabaseMaintenance(const QString &employeeName);

}  // namespace core
