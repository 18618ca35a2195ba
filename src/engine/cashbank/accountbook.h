#pragma once
// One account seen through its monthly balance rows (kasakun) and movement
// lines (mutasiakun): the browser's month and year summary, the month
// movement card with its running balance, and the balance correction.
#include <QDate>
#include <QString>

namespace cashbank {

struct AccountSummary {
    bool inChart = false;  // the account has its row in its account table
    QString subCategory;   // code of its sub-category
    QString classWord;     // "ASSET", "LIABILITY", "MODAL", "PENDAPATAN", "EXPENSE"
    double monthOpening = 0, monthDebit = 0, monthCredit = 0, monthClosing = 0;
    double yearOpening = 0, yearDebit = 0, yearCredit = 0, yearClosing = 0;
};
// The figures of the date's month and of its calendar year. A month without
// a row opens and closes at the closing balance of the latest row before it
// (0 when none), never at a later month's.
AccountSummary accountSummary(const QString &account, const QDate &date);

// The workstation's card table (dummymutasi + login slot).
QString dummyMutasi();
// Rewrites the card of the account's month: a "SALDO AWAL BULAN" line dated
// the first day of the month with the month's opening balance (as the
// summary finds it), then each movement line of the month in date order
// with the balance after it, by the account's normal side.
void createDummyMutasi(int month, int year, const QString &account);

// Sets the account's balance to the value: posts the difference from the
// balance read inside the save as "KOREKSI (+)" or "KOREKSI (-)" (with
// " / " + the note), in the account's book; a cash box or bank account gets
// the same amount on the other side of capital "400.001" ("KOREKSI MODAL").
// Refused inside the save unless the logged-in user still holds the finance
// right (core::kNoRight) and the supervisor who unlocked the correction still
// does too (kNoFinanceRight), both active.
void postCorrection(const QString &account, double newValue, const QString &notes, int supervisorId);
inline const QString kNoFinanceRight = QStringLiteral("Anda Tidak Mempunyai Akses Finance");

}  // namespace cashbank
