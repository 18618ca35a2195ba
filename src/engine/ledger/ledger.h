#pragma once
// The general ledger: postings to the monthly account balances (kasakun) with
// their movement lines (mutasiakun), balance and role lookups, and the
// statement builders (trial balance, profit and loss, balance sheet).
//
// Every writer runs in a db::Transaction, so it joins the caller's save and
// a failure rolls the whole document back. Arguments are never changed.
//
// updateKasAkun, insertMutasiAkun and postLines are the entrance every
// posting passes: an amount outside -core::kMaxAmount to core::kMaxAmount,
// or not a number, throws db::Error naming the account; nothing of it is
// written and the caller's transaction can then only roll back.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ledger {

// Adds one ledger amount to the account's balance row of the current month,
// opening the month for every account when the account has no row yet.
// side "d" is debit, anything else credit; bookKind ("Kas Besar", "Kas Kecil",
// "Kas Sementara", "Bank", "Akun") is written only into a new row.
// An empty account number (an unset posting role) throws db::Error naming
// the role.
void updateKasAkun(double amount, const QString &codeacct, const QString &side, const QString &bookKind);

// Writes the movement line of a posting. The movement number comes from
// core::createNomorDokumen with the book's kind ("mutasibesar", ...), drawn
// inside the caller's transaction; its ticketnumber is the number's counter,
// all its digits (core::counterOfNumber). dateText is the document's date
// ("m/d/yyyy"). The line's tahun is the year of its date. An amount of 0
// writes nothing.
void insertMutasiAkun(const QString &keterangan, double amount, const QString &side, const QString &nomutasi,
                      const QString &codeacct, const QString &bookKind, const QString &dateText);
void insertMutasiAkun(const QString &keterangan, double amount, const QString &side, const QString &nomutasi,
                      const QString &codeacct, const QString &bookKind, const QDate &date);

// One line of a document's posting: side "d" is debit, anything else credit.
struct PostingLine {
    PostingLine(QString account, QString side, double amount, QString keterangan = {})
        : account(std::move(account)), side(std::move(side)), amount(amount), keterangan(std::move(keterangan))
    {
    }
    QString account;
    QString side;
    double amount = 0;
    QString keterangan;  // the line's own text; empty takes the document's
};
// Posts a document's lines to one book (bookKind as for updateKasAkun), in
// order, with the same result as updateKasAkun followed by a movement line
// numbered in the book's kind (createNomorDokumen, then insertMutasiAkun)
// for each line in turn: the book's symbol and highest counter are read once
// and the lines written in one statement.
void postLines(const QString &keterangan, const QList<PostingLine> &lines, const QString &bookKind,
               const QDate &date);
// The number kind of a ledger book ("Kas Besar" gives "mutasibesar"); empty
// for a text that is no book.
QString numberKindOf(const QString &bookKind);

// The account number of a posting role; empty when the role is not set.
QString getAcctProperty(const QString &role);
// The accounts of several roles read at once, in the order asked, as
// getAcctProperty gives each.
QStringList getAcctProperties(const QStringList &roles);
// Current balance: closing balance of the account's row with the latest date.
double getSaldoAkhirAkun(const QString &codeacct);
// Closing balance of the account's row in the date's month; 0 without one.
double getSaldoAkhirBulan(const QString &codeacct, const QDate &date);
// The accounts of one chart table ("assetlist" ... "expenselist") in the
// order they were entered, each with its getSaldoAkhirBulan of the date's
// month, read together.
struct AccountBalance {
    QString account;
    double balance = 0;
};
QList<AccountBalance> getSaldoAkhirBulanOf(const QString &table, const QDate &date);
// Last day of the date's month as "m/d/yyyy".
QString getEndOfMonth(const QDate &date);

// Gives every account of the chart without a row in the date's month one,
// dated that day and opened from its latest row before the month (no
// movements); an account with no earlier row gets none.
void fillKasAkunMonth(const QDate &date);
// Trial balance into dummyneraca + slot.
void createNeracaSaldo(const QDate &fromDate, const QDate &toDate);
// Profit and loss figures into the one row of labarugi; returns the profit.
double createLabaRugi(const QDate &fromDate, const QDate &toDate);
// The figures createLabaRugi writes (cogs, biayalain and pendapatanlain are 0).
struct ProfitAndLoss {
    double netsales = 0;
    double biayaop = 0;
    double labarugi = 0;
    double prive = 0;
    double modalasetlama = 0;
    double modalasetbaru = 0;
};
// createLabaRugi, giving back the figures it wrote, for a caller that must
// use its own computation whatever another workstation writes to labarugi.
ProfitAndLoss createLabaRugiFigures(const QDate &fromDate, const QDate &toDate);
// Balance sheet into dummyneraca + slot.
void createNeraca(const QDate &fromDate, const QDate &toDate);

// The date postings are booked to: today, unless a test fixed it.
QDate today();
// Fixes "today" for postings (tests); an invalid date returns to the clock.
void setToday(const QDate &date);

}  // namespace ledger
