/*
 * Holds the fixed list of account categories and stores sub-categories and accounts. Lookups by
 * name, letter or table compare trimmed text and ignore case; categoryOfAccount instead reads the
 * number's first three digits. saveNewCodeAcct and saveNewAccounts draw each next number from the
 * current maximum inside their transaction and refuse one past its range. saveNewAccounts also
 * posts the opening value through the ledger, except for the sub-categories and accounts
 * postsNoOpening lists.
 */
#include "cashbank/chartstore.h"

#include "core/moneytext.h"
#include "core/numbering.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

namespace cashbank {

namespace {

const QList<Category> &categories()
{
    // Base codes step by 100, so the ranges base to base + 99 never overlap. The static list lives
    // for the whole program.
    static const QList<Category> list = {
        {"Asset", "A", "assetlist", 100},          {"Liability", "L", "liabilitylist", 200},
        {"Modal", "M", "modallist", 400},          {"Pendapatan", "P", "pendapatanlist", 500},
        {"Biaya", "E", "expenselist", 600},        {"PPN", "T", "ppnlist", 900},
    };
    return list;
}

// The pointer to member selects which field to compare. The returned pointer points into the
// static list.
const Category *find(const QString &text, QString Category::*field)
{
    const QString t = text.trimmed();
    for (const Category &c : categories())
        if (t.compare(c.*field, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// The table name is checked against the list before it is pasted into SQL text.
const Category &tableOrRefuse(const QString &table)
{
    const Category *c = categoryByTable(table);
    if (!c) throw db::Error(QStringLiteral("Tabel akun tidak dikenal: ") + table);
    return *c;
}

bool postsNoOpening(int code, const QString &number)
{
    static const QStringList roleAccounts = {"102.001", "102.002", "200.001", "201.001", "201.002"};
    // These sub-categories and accounts get no opening posting; only their account-table row holds
    // the amount.
    return code == 100 || code == 104 || code == 400 || code == 401 || roleAccounts.contains(number);
}

}  // namespace

const Category *categoryByName(const QString &name) { return find(name, &Category::name); }
const Category *categoryByLetter(const QString &letter) { return find(letter, &Category::letter); }
const Category *categoryByTable(const QString &table) { return find(table, &Category::table); }

const Category *categoryOfAccount(const QString &account)
{
    bool ok = false;
    // "105.001" gives 105. Non-numeric leading digits give nullptr.
    const int head = account.trimmed().left(3).toInt(&ok);
    if (!ok) return nullptr;
    for (const Category &c : categories())
        if (c.letter != QLatin1String("T") && head >= c.base && head <= c.base + 99) return &c;
    return nullptr;
}

QString accountNumber(int code, int running)
{
    // The running number is padded to three digits: 105 and 12 give "105.012".
    return QString::number(code) + QLatin1Char('.') + QStringLiteral("%1").arg(running, 3, 10, QLatin1Char('0'));
}

QList<SavedSubCategory> saveNewCodeAcct(const QList<NewSubCategory> &rows)
{
    QList<SavedSubCategory> saved;
    db::Transaction tx;
    for (const NewSubCategory &row : rows) {
        const Category *c = categoryByLetter(row.letter);
        if (!c) throw db::Error(QStringLiteral("Kategori Akun tidak dikenal: ") + row.letter);
        const QVariant max = db::scalar("select max(code) from codeacct where type = ?", {c->letter});
        // The next code after the highest of the letter. Modal with 400 and 401 gets 402; the
        // first of a letter gets its base.
        const int code = max.isValid() && !max.isNull() ? max.toInt() + 1 : c->base;
        // The class of an account is read from its first three digits: a code
        // past the range would belong to the next category.
        if (code > c->base + 99)
            throw db::Error(QStringLiteral("Sub-Kategori Akun %1 sudah penuh (kode %2 - %3)")
                                .arg(c->name)
                                .arg(c->base)
                                .arg(c->base + 99));
        db::execute("insert into codeacct (code, name, type) values (?, ?, ?)", {code, row.name, c->letter});
        // Saved codes come back in input order.
        saved.append({row.name, code});
    }
    tx.commit();
    return saved;
}

void updateCodeAcctName(int code, const QString &name)
{
    db::Transaction tx;
    db::execute("update codeacct set name = ? where code = ?", {name, code});
    tx.commit();
}

QList<SavedAccount> saveNewAccounts(const QString &table, const QList<NewAccount> &rows)
{
    const Category &c = tableOrRefuse(table);
    QList<SavedAccount> saved;
    const QDate today = ledger::today();
    const QString todayText = core::dateValueText(today);
    db::Transaction tx;
    for (const NewAccount &row : rows) {
        const QString name = row.name.toUpper();
        // The running number counts within the sub-category, taken from the highest id so far; the
        // first gets 1.
        const QVariant max = db::scalar(QStringLiteral("select max(id) from %1 where code = ?").arg(c.table), {row.code});
        const int running = max.isValid() && !max.isNull() ? max.toInt() + 1 : 1;
        // Three digits hold the running number in the account number.
        if (running > 999)
            throw db::Error(QStringLiteral("Sub-Kategori Akun %1 sudah berisi 999 akun, tidak bisa ditambah").arg(row.code));
        const QString number = accountNumber(row.code, running);
        const double opening = db::money(row.opening);
        // Column type holds the account number and amount holds the opening value.
        db::execute(QStringLiteral("insert into %1 (name, id, code, type, amount) values (?, ?, ?, ?, ?)").arg(c.table),
                    {name, running, row.code, number, opening});
        if (!postsNoOpening(row.code, number)) {
            const bool bank = row.code == 101;
            const QString book = bank ? QStringLiteral("Bank") : QStringLiteral("Akun");
            // The normal side, so the new balance is the typed value.
            const Category *cls = categoryOfAccount(number);
            // An account in class A or E posts its opening as "d", any other as "k". A new
            // liability 200.005 opening at 1,000 posts "k" and ends at 1,000.
            const bool debitNormal = cls && (cls->letter == QLatin1String("A") || cls->letter == QLatin1String("E"));
            const QString side = debitNormal ? QStringLiteral("d") : QStringLiteral("k");
            // The number kind follows the book: mutasibank for sub-category 101, mutasiakun
            // otherwise.
            const QString nomor = core::createNomorDokumen(bank ? QStringLiteral("mutasibank") : QStringLiteral("mutasiakun"),
                                                           todayText);
            ledger::updateKasAkun(opening, number, side, book);
            ledger::insertMutasiAkun(QStringLiteral("SALDO AWAL"), opening, side, nomor, number, book, today);
        }
        saved.append({name, number});
    }
    tx.commit();
    return saved;
}

void updateAccountList(const QString &table, const QString &number, const QString &name)
{
    const Category &c = tableOrRefuse(table);
    db::Transaction tx;
    // Renames the row whose type, the account number, matches.
    db::execute(QStringLiteral("update %1 set name = ? where type = ?").arg(c.table), {name, number});
    tx.commit();
}

}  // namespace cashbank
