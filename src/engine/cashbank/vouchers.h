#pragma once
// Cash and bank vouchers: the workstation's voucher lines (work table
// dummybiaya + login slot, shared by the cash and the bank voucher) and the
// saves that post them.
//
// A save is one db::Transaction: the voucher's numbers are drawn inside it,
// every line is posted and the work table emptied; on a refusal or an error
// nothing stays and the lines remain for a retry.
#include <QList>
#include <QString>

namespace cashbank {

// The workstation's voucher line table, created from its template.
QString dummyBiaya();
void deleteDummyBiaya();
// Appends a line; the amount is rounded to cents. An amount out of range
// (core/bounds.h) is refused, naming "Jumlah"; the saves check every line and
// the total again, and the cash voucher's date.
void addVoucherLine(const QString &jenis, const QString &keterangan, double jumlah, const QString &codeacct);
void deleteVoucherLine(qint64 nobiaya);
double totalBiaya();

// A cash box of the cash voucher and its ledger book.
struct CashBox {
    QString name;     // "Kas Besar"
    QString account;  // "100.001"
    QString book;     // "Kas Besar"
    QString kind;     // "mutasibesar"
};
const QList<CashBox> &cashBoxes();
// By name, trimmed and letter case ignored; nullptr for any other name.
const CashBox *cashBoxByName(const QString &name);

// How a voucher line's counter line is booked, by the sub-category C of the
// voucher's account; none outside 100-299 and 400-699.
struct CounterRule {
    bool posts = false;
    QString book;
    QString kind;
    QString closingMessage;
};
CounterRule counterRule(int subCategory);

// Posts the cash voucher: per line a counter line on the line's account and a
// cash line on the box under the one voucher number. A payment takes "k" on
// the box and "d" on the counter line, a receipt the other way round. A
// payment above the box's balance is refused ("Saldo Kas ini tidak Cukup,
// Silahkan Pilih Kas yg lain!"). Returns the voucher number.
QString saveCashVoucher(bool payment, const CashBox &box, const QString &dateText, int subCategory);
// Posts the bank payment, dated today: per line a "d" counter line and a "k"
// bank line with a number of its own. Refused above the bank's balance.
void saveBankVoucher(const QString &bankAccount, int subCategory);

}  // namespace cashbank
