#pragma once
// Transfers between cash boxes and bank accounts (table transferkas): one
// row and two ledger lines, saved together in one db::Transaction with their
// numbers drawn inside it.
#include <QString>

namespace cashbank {

struct TransferValues {
    QString dateText;  // m/d/yyyy
    QString fromName, toName;
    QString fromAccount, toAccount;
    double amount = 0;
    QString notes;
};

// Ledger book and number kind of an account by its listed name: the three
// cash boxes by name, every other account the bank book.
struct Book {
    QString book;
    QString kind;
};
Book bookOfName(const QString &name);

// Saves the transfer and returns its id. The source balance is read again
// inside the save: an amount above it is refused with "Pemindahan Kas/Bank
// Tidak Bisa (Saldo Tidak Cukup)". A date or an amount out of range
// (core/bounds.h) is refused first.
qint64 transferKasBank(const TransferValues &v);
// The transfer this workstation saved last; 0 when none.
qint64 lastSavedTransfer();

}  // namespace cashbank
