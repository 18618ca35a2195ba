#pragma once
// The chart of accounts: sub-categories (codeacct) and one account table per
// category. Sub-categories and accounts are only added and renamed, never
// deleted or renumbered.
//
// Each save runs in one db::Transaction with its numbers drawn inside it: a
// refusal (db::Error with the message to show) or a database error leaves
// nothing stored.
#include <QList>
#include <QString>

namespace cashbank {

// One account category as the windows offer it.
struct Category {
    QString name;    // "Asset", "Liability", "Modal", "Pendapatan", "Biaya", "PPN"
    QString letter;  // codeacct.type
    QString table;   // assetlist ...
    int base = 0;    // first sub-category code; the range is base .. base + 99
};
// By the window's name ("Asset"), the letter ("A") or the table name, letter
// case ignored; nullptr when there is none.
const Category *categoryByName(const QString &name);
const Category *categoryByLetter(const QString &letter);
const Category *categoryByTable(const QString &table);
// The account table of an account number by its first three digits; nullptr
// outside the five classes.
const Category *categoryOfAccount(const QString &account);

struct NewSubCategory {
    QString name;
    QString letter;
};
struct SavedSubCategory {
    QString name;
    int code = 0;
};
// Numbers each new sub-category after the highest code of its letter (the
// base code for the first) and stores it; a code past the category's range
// is refused.
QList<SavedSubCategory> saveNewCodeAcct(const QList<NewSubCategory> &rows);
void updateCodeAcctName(int code, const QString &name);

struct NewAccount {
    QString name;
    int code = 0;          // sub-category
    double opening = 0;    // the typed opening value
};
struct SavedAccount {
    QString name;    // upper-cased
    QString number;  // GGG.NNN
};
// Numbers each account within its sub-category (1000th refused), stores it
// and posts its opening value on the account's normal side, except for the
// cash, fixed-asset, capital and retained-earnings sub-categories and the
// role accounts (102.001, 102.002, 200.001, 201.001, 201.002).
QList<SavedAccount> saveNewAccounts(const QString &table, const QList<NewAccount> &rows);
void updateAccountList(const QString &table, const QString &number, const QString &name);

// "105.001" from 105 and 1.
QString accountNumber(int code, int running);

}  // namespace cashbank
