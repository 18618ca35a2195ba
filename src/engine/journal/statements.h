#pragma once
// Statements of the running period and the month-end closing.
//
// The running period starts on the day after the latest closed period
// (historytutupbuku), or on the setting "DBStart" before the first closing.
// The closing is one transaction: archives, the capital row of the next
// month, its "MODAL AWAL" line, the closing lines and the history row land
// together or not at all, so a rerun after a failure never doubles them.
#include "platform/report/report.h"

#include <QDate>
#include <QString>

namespace journal {

// The end of the latest closed period; invalid when none is closed.
QDate lastClosedDay();
// Start of the trial balance, balance sheet and closing.
QDate periodStart();
// Start of the profit and loss previews: today when the latest period ended
// today, else as periodStart.
QDate profitPeriodStart(const QDate &today);
// "dd mmm yyyy - dd mmm yyyy".
QString periodText(const QDate &start, const QDate &end);

// The trial balance, and the balance sheet, into dummyneraca + slot as of
// `end`, each in one transaction; their rows in id order.
report::Rows buildTrialBalance(const QDate &start, const QDate &end);
report::Rows buildBalanceSheet(const QDate &start, const QDate &end);
// The profit and loss row with its margins, computed and read in one
// transaction so the rows are this computation's own.
report::Rows buildProfitAndLoss(const QDate &start, const QDate &end);
// The same figures of a closed period from the archive.
report::Rows archivedProfitAndLoss(const QString &period);

// Whether a period ending on `day` is closed already.
bool isDayClosed(const QDate &day);

// Records a closed period; false, writing nothing, when its period text is
// recorded already.
bool insertToHistoryTutupBuku(const QDate &start, const QDate &end);

// The date of the latest month row of the ledger after `end`; invalid when
// there is none. Such rows exist only when the computer's clock went back.
QDate laterLedgerDate(const QDate &end);

enum class ClosingResult { Closed, AlreadyClosed, LaterMonth, HistoryExists };
struct Closing {
    ClosingResult result = ClosingResult::Closed;
    QString period;
    QDate later;  // with LaterMonth: the latest ledger date after the period
};
// Closes the books on `today` (the last day of its month). Refused, writing
// nothing, with AlreadyClosed when the day is closed already, and with
// LaterMonth when the ledger holds month rows after the period, both checked
// inside the transaction. HistoryExists: the period text was recorded before;
// the rest of the closing is written, the history row is not.
// A date outside 1900-2099 is refused (db::Error) before anything is read.
Closing closeBooks(const QDate &today);
inline const QString kNoClosingRight = QStringLiteral("Anda Tidak Mempunyai Akses Manager");

}  // namespace journal
