#include "ledger/ledger.h"

#include "core/bounds.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/session.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>

namespace ledger {

namespace {

QDate g_today;
// The posting roles last found without an account, in lookup order, so that
// the refusal of a posting with an empty account can name them.
QStringList g_missingRoles;

enum class AccountClass { None, Asset, Liability, Equity, Revenue, Expense };

const char *const kClassTables[] = {"assetlist", "liabilitylist", "modallist", "pendapatanlist", "expenselist"};
const int kEquityClass = 2, kRevenueClass = 3, kExpenseClass = 4;  // their places in kClassTables

AccountClass classOf(const QString &account)
{
    bool ok = false;
    const int head = account.left(3).toInt(&ok);
    if (!ok) return AccountClass::None;
    if (head >= 100 && head <= 199) return AccountClass::Asset;
    if (head >= 200 && head <= 299) return AccountClass::Liability;
    if (head >= 400 && head <= 499) return AccountClass::Equity;
    if (head >= 500 && head <= 599) return AccountClass::Revenue;
    if (head >= 600 && head <= 699) return AccountClass::Expense;
    return AccountClass::None;
}

bool isAccount(const QString &account, double number)
{
    bool ok = false;
    const double value = account.trimmed().toDouble(&ok);
    return ok && value == number;
}

bool isDrawings(const QString &account) { return isAccount(account, 400.002); }
bool isCapital(const QString &account) { return isAccount(account, 400.001); }

// How a movement changes the balance: +1 raises it, -1 lowers it, 0 leaves
// it (accounts of no class).
int balanceEffect(const QString &account, bool debit)
{
    bool debitNormal = false;
    switch (classOf(account)) {
    case AccountClass::None: return 0;
    case AccountClass::Asset:
    case AccountClass::Expense: debitNormal = true; break;
    case AccountClass::Equity: debitNormal = isDrawings(account); break;
    case AccountClass::Liability:
    case AccountClass::Revenue: debitNormal = false; break;
    }
    return debitNormal == debit ? 1 : -1;
}

QString bookKindOf(const QString &table, const QString &account, int code)
{
    if (table != QLatin1String("assetlist")) return QStringLiteral("Akun");
    if (account == QLatin1String("100.001")) return QStringLiteral("Kas Besar");
    if (account == QLatin1String("100.002")) return QStringLiteral("Kas Kecil");
    if (account == QLatin1String("100.003")) return QStringLiteral("Kas Sementara");
    if (code == 101) return QStringLiteral("Bank");
    // Any other account, a stray one of the cash sub-category included, is
    // kept in the general book.
    return QStringLiteral("Akun");
}

struct MonthRange {
    QDate first;
    QDate last;
    QVariant from() const { return db::date(first); }
    QVariant to() const { return db::date(last); }
};

MonthRange monthOf(const QDate &date)
{
    const QDate first(date.year(), date.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

bool hasMonthRow(const QString &account, const MonthRange &month)
{
    return db::exists("select id from kasakun where codeacct = ? and transdate >= ? and transdate <= ?",
                     {account, month.from(), month.to()});
}

// The account's current balance: the closing balance of its latest dated row.
QVariant latestBalance(const QString &account)
{
    return db::scalar("select saldoakhir from kasakun where codeacct = ? order by transdate desc, id limit 1",
                     {account});
}

void insertMonthRow(const QString &account, const QDate &date, double opening, double debit, double credit,
                    double closing, const QString &bookKind)
{
    db::execute("insert into kasakun (codeacct, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir, jenis) "
              "values (?, ?, ?, ?, ?, ?, ?)",
              {account, db::date(date), db::money(opening), db::money(debit), db::money(credit), db::money(closing),
               bookKind});
}

struct ChartAccount {
    QString table;
    QString number;
    QString name;
    int code = 0;
    bool fixed = false;
    QString codeInternal;
    // Closing balance of the month's row when chart() is given a month; 0 without one.
    double monthBalance = 0;

    // An account from the chart columns type, name, code, fixed, codeInternal
    // read from `first` on; `asStored` tells whether its number needed no trimming.
    static ChartAccount read(const QString &table, const std::function<QVariant(int)> &value, int first, bool *asStored)
    {
        ChartAccount a;
        a.table = table;
        const QVariant type = value(first);
        a.number = type.toString().trimmed();
        a.name = value(first + 1).toString();
        a.code = value(first + 2).toInt();
        a.fixed = db::isYes(value(first + 3));
        a.codeInternal = value(first + 4).toString();
        *asStored = !type.isNull() && a.number == type.toString();
        return a;
    }
};

// The chart of one table, with each account's month balance when a month is
// given, in one statement: the month's row of each account is found through
// the account and date index. An account number that its trimming changed is
// looked up on its own, as the balance helpers do.
QList<ChartAccount> chart(const QString &table, bool byNumber, const MonthRange *month = nullptr)
{
    QString sql = QStringLiteral("select c.type, c.name, c.code, c.fixed, c.codeInternal");
    QVariantList params;
    if (month) {
        sql += QStringLiteral(", (select k.saldoakhir from kasakun k where k.codeacct = c.type and k.transdate >= ? "
                              "and k.transdate <= ? order by k.id limit 1)");
        params << month->from() << month->to();
    }
    sql += QStringLiteral(" from %1 c order by c.%2").arg(table, byNumber ? QStringLiteral("type") : QStringLiteral("recid"));
    QList<ChartAccount> out;
    QList<qsizetype> retrimmed;
    db::eachRow(sql, params, [&](const std::function<QVariant(int)> &value) {
        bool asStored = true;
        ChartAccount a = ChartAccount::read(table, value, 0, &asStored);
        if (month) a.monthBalance = value(5).toDouble();
        if (!asStored) retrimmed.append(out.size());
        out.append(a);
        return true;
    });
    // Looked up once the chart is read: one statement at a time on the connection.
    if (month)
        for (qsizetype i : retrimmed) out[i].monthBalance = getSaldoAkhirBulan(out[i].number, month->first);
    return out;
}

// The charts of several tables with each account's month balance, each
// table by number, in one statement: one round trip on a server.
QList<QList<ChartAccount>> chartsByNumber(const QStringList &tables, const MonthRange &month)
{
    QStringList parts;
    QVariantList params;
    for (int i = 0; i < tables.size(); ++i) {
        parts << QStringLiteral("select %1, c.type, c.name, c.code, c.fixed, c.codeInternal, (select k.saldoakhir "
                                "from kasakun k where k.codeacct = c.type and k.transdate >= ? and k.transdate <= ? "
                                "order by k.id limit 1) from %2 c")
                     .arg(i)
                     .arg(tables[i]);
        params << month.from() << month.to();
    }
    QList<QList<ChartAccount>> out(tables.size());
    QList<QPair<int, qsizetype>> retrimmed;
    db::eachRow(parts.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 1, 2"), params,
                [&](const std::function<QVariant(int)> &value) {
                    const int i = value(0).toInt();
                    bool asStored = true;
                    ChartAccount a = ChartAccount::read(tables[i], value, 1, &asStored);
                    a.monthBalance = value(6).toDouble();
                    if (!asStored) retrimmed.append({i, out[i].size()});
                    out[i].append(a);
                    return true;
                });
    // A number that its trimming changed is looked up on its own once all is read.
    for (const auto &[i, n] : retrimmed) out[i][n].monthBalance = getSaldoAkhirBulan(out[i][n].number, month.first);
    return out;
}

// Every account of the chart without a row in the month gets one: a zero
// row when it never had one, else its current balance carried forward.
void openMonth(const MonthRange &month)
{
    QSet<QString> opened;
    for (const QSqlRecord &r : db::rows("select codeacct from kasakun where transdate >= ? and transdate <= ?",
                                        {month.from(), month.to()}))
        opened.insert(r.value(0).toString().toLower());
    for (const char *table : kClassTables) {
        for (const ChartAccount &a : chart(QLatin1String(table), false)) {
            const QString key = a.number.toLower();
            if (key.isEmpty() || opened.contains(key)) continue;
            const QVariant balance = latestBalance(a.number);
            const double carried = balance.isValid() ? balance.toDouble() : 0.0;
            insertMonthRow(a.number, month.first, carried, 0, 0, carried, bookKindOf(a.table, a.number, a.code));
            opened.insert(key);
        }
    }
}

QString refusedAccountMessage()
{
    if (!g_missingRoles.isEmpty())
        return QStringLiteral("Akun untuk \"%1\" belum diatur. Data tidak disimpan.")
            .arg(g_missingRoles.join(QStringLiteral("\", \"")));
    return QStringLiteral("Nomor akun kosong. Data tidak disimpan.");
}

// A refused posting spoils the caller's save even when the caller catches
// the error: its transaction can then only roll back.
[[noreturn]] void refuse(const QString &message)
{
    if (db::Transaction::active()) {
        db::Transaction join;
        throw db::Error(message);
    }
    throw db::Error(message);
}

// The last guard before the books, whatever the document: an amount past the
// bound (or not a number at all) can't be summed to the cent, and the month
// totals would no longer equal their lines.
void requirePostable(double amount, const QString &account)
{
    const QString refusal = core::signedAmountRefusal(QStringLiteral("Jumlah posting akun ") + account, amount);
    if (!refusal.isEmpty()) refuse(refusal + QStringLiteral(". Data tidak disimpan."));
}

ProfitAndLoss computeProfitAndLoss()
{
    // The current balance of every revenue and expense account, and the
    // equity accounts without theirs, in one statement; each class is taken
    // in the order its accounts were entered.
    static const QString sql = [] {
        QStringList parts;
        for (int cls : {kEquityClass, kRevenueClass, kExpenseClass})
            parts << QStringLiteral("select %1, c.recid, c.type, %2 from %3 c")
                         .arg(cls)
                         .arg(cls == kEquityClass ? QStringLiteral("null")
                                                  : QStringLiteral("(select k.saldoakhir from kasakun k where "
                                                                   "k.codeacct = c.type order by k.transdate desc, "
                                                                   "k.id limit 1)"))
                         .arg(QLatin1String(kClassTables[cls]));
        return parts.join(QStringLiteral(" union all "));
    }();
    struct Balance {
        int cls;
        qint64 recid;
        QString number;
        double latest;
    };
    QList<Balance> balances;
    QList<qsizetype> retrimmed;
    db::eachRow(sql, {}, [&](const std::function<QVariant(int)> &value) {
        const int cls = value(0).toInt();
        const QVariant type = value(2);
        const QString number = type.toString().trimmed();
        // A number that its trimming changed is looked up on its own, as the balance helpers do.
        if (cls != kEquityClass && (type.isNull() || number != type.toString())) retrimmed.append(balances.size());
        balances.append({cls, value(1).toLongLong(), number, value(3).toDouble()});
        return true;
    });
    for (qsizetype i : retrimmed) balances[i].latest = getSaldoAkhirAkun(balances[i].number);
    std::stable_sort(balances.begin(), balances.end(), [](const Balance &x, const Balance &y) {
        return x.cls != y.cls ? x.cls < y.cls : x.recid < y.recid;
    });

    ProfitAndLoss p;
    for (const Balance &b : balances) {
        if (b.cls == kRevenueClass) p.netsales += b.latest;
        else if (b.cls == kExpenseClass) p.biayaop += b.latest;
    }
    p.netsales = db::money(p.netsales);
    p.biayaop = db::money(p.biayaop);
    p.labarugi = db::money(p.netsales - p.biayaop);
    // Drawings and capital: the last account of the list that is each.
    const Balance *drawings = nullptr, *capital = nullptr;
    for (const Balance &b : balances) {
        if (b.cls != kEquityClass) continue;
        if (isDrawings(b.number)) drawings = &b;
        else if (isCapital(b.number)) capital = &b;
    }
    if (drawings || capital) {
        const QVariantList both{drawings ? drawings->number : QString(), capital ? capital->number : QString()};
        const auto found = db::rows("select (select saldoakhir from kasakun where codeacct = ? order by transdate desc, "
                                    "id limit 1), (select saldoakhir from kasakun where codeacct = ? order by "
                                    "transdate desc, id limit 1)",
                                    both);
        if (drawings) p.prive = found.isEmpty() ? 0.0 : found.first().value(0).toDouble();
        if (capital) p.modalasetlama = found.isEmpty() ? 0.0 : found.first().value(1).toDouble();
    }
    p.modalasetbaru = db::money(p.labarugi + p.modalasetlama - p.prive);
    return p;
}

void writeProfitAndLoss(const ProfitAndLoss &p)
{
    db::Transaction tx;
    db::execute("delete from labarugi");
    db::execute("insert into labarugi (netsales, cogs, biayaop, biayalain, pendapatanlain, labarugi, prive, "
                "modalasetlama, modalasetbaru) values (?, 0, ?, 0, 0, ?, ?, ?, ?)",
                {p.netsales, p.biayaop, p.labarugi, p.prive, p.modalasetlama, p.modalasetbaru});
    tx.commit();
}

// One line of the statement work table; an invalid value leaves its column empty.
struct Line {
    QVariant name, type, code, amount, amount2, nourut;
};

// The lines in order, many to a statement: their ids follow the list.
void writeLines(const QString &table, const QList<Line> &lines)
{
    const qsizetype kRowsPerStatement = 100;
    for (qsizetype from = 0; from < lines.size(); from += kRowsPerStatement) {
        QString sql = QStringLiteral("insert into %1 (name, type, code, amount, amount2, nourut) values ").arg(table);
        QVariantList values;
        for (qsizetype i = from; i < lines.size() && i < from + kRowsPerStatement; ++i) {
            const Line &l = lines[i];
            if (i > from) sql += QLatin1Char(',');
            sql += QLatin1String("(?, ?, ?, ?, ?, ?)");
            values << l.name << l.type << l.code << l.amount << l.amount2 << l.nourut;
        }
        db::execute(sql, values);
    }
}

const QVariant kEmpty;

Line header(const QString &word) { return {word, QStringLiteral("---"), kEmpty, kEmpty, kEmpty, kEmpty}; }
Line blank() { return {}; }
QString accountType(const ChartAccount &a) { return QStringLiteral("    ") + a.number; }
QString sectionName(const ChartAccount &a) { return QStringLiteral(" - ") + a.name; }

QVariant monthBalance(const ChartAccount &a) { return db::money(a.monthBalance); }

QString statementTable()
{
    const QString table = core::workTable(QStringLiteral("dummyneraca"));
    db::execute(QStringLiteral("delete from %1").arg(table));
    return table;
}

const int kDateAndCounterDigits = 11;

// Length of the run of digits that ends the text.
int finalDigits(const QString &text)
{
    int run = 0;
    while (run < text.size() && text.at(text.size() - 1 - run) >= u'0' && text.at(text.size() - 1 - run) <= u'9')
        ++run;
    return run;
}

const char *const kMovementColumns =
    "ticketnumber, transdate, tahun, nomutasi, keterangan, codeacct, dk, amount, dk2, jenis, flag";
const char *const kMovementMarks = "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The values of one movement line, in the order of kMovementColumns.
QVariantList movementValues(const QString &keterangan, const QString &side, const QString &account, double value,
                            const QString &bookKind, const QDate &date, const QString &number, int ticket)
{
    const QString note = keterangan.toUpper();
    const QString flag = note.left(11) == QLatin1String("TRANSFER KE") ? QStringLiteral("TRANSFER KE NON BIAYA")
                                                                       : QString(QLatin1String(""));
    return {ticket, db::date(date), date.year(), number, note, account, side, value, QString(QLatin1String("")),
            bookKind, flag};
}

}  // namespace

QDate today() { return g_today.isValid() ? g_today : QDate::currentDate(); }
void setToday(const QDate &date) { g_today = date; }

void updateKasAkun(double amount, const QString &codeacct, const QString &side, const QString &bookKind)
{
    const QString account = codeacct.trimmed();
    if (account.isEmpty()) refuse(refusedAccountMessage());
    requirePostable(amount, account);
    const double value = db::money(amount);
    const bool debit = side == QLatin1String("d");
    const int effect = balanceEffect(account, debit);
    const MonthRange month = monthOf(today());

    db::Transaction tx;
    if (effect != 0) {
        // The database adds to the stored sums, so postings from several
        // workstations all count; rounding keeps them to the cent.
        const int changed =
            db::execute("update kasakun set mutasidebit = round(mutasidebit + ?, 2), "
                      "mutasicredit = round(mutasicredit + ?, 2), saldoakhir = round(saldoakhir + ?, 2) "
                      "where codeacct = ? and transdate >= ? and transdate <= ?",
                      {debit ? value : 0.0, debit ? 0.0 : value, effect * value, account, month.from(), month.to()});
        if (changed > 0) {
            tx.commit();
            return;
        }
    } else if (hasMonthRow(account, month)) {
        tx.commit();
        return;
    }
    if (effect != 0) {
        const QVariant latest = latestBalance(account);
        const double opening = latest.isValid() ? latest.toDouble() : 0.0;
        insertMonthRow(account, month.first, opening, debit ? value : 0.0, debit ? 0.0 : value,
                       opening + effect * value, bookKind);
    }
    openMonth(month);
    tx.commit();
}

void insertMutasiAkun(const QString &keterangan, double amount, const QString &side, const QString &nomutasi,
                      const QString &codeacct, const QString &bookKind, const QDate &date)
{
    const QString account = codeacct.trimmed();
    if (account.isEmpty()) refuse(refusedAccountMessage());
    requirePostable(amount, account);
    const double value = db::money(amount);
    if (value == 0) return;
    if (!date.isValid()) refuse(QStringLiteral("Tanggal mutasi tidak valid"));
    // A number whose counter part is not a number counts as 0: it never
    // raises the book's sequence. The symbol is read only when the number's
    // digits alone can't tell the counter (a long counter, or a symbol that
    // ends in a digit).
    const QString symbol = finalDigits(nomutasi) > kDateAndCounterDigits
                               ? core::documentSymbol(numberKindOf(bookKind))
                               : QString();
    const int ticket = core::counterOfNumber(nomutasi, symbol);
    db::execute(QStringLiteral("insert into mutasiakun (") + kMovementColumns + ") values " + kMovementMarks,
                movementValues(keterangan, side, account, value, bookKind, date, nomutasi, ticket));
}

void insertMutasiAkun(const QString &keterangan, double amount, const QString &side, const QString &nomutasi,
                      const QString &codeacct, const QString &bookKind, const QString &dateText)
{
    insertMutasiAkun(keterangan, amount, side, nomutasi, codeacct, bookKind, core::parseDateValue(dateText));
}

void postLines(const QString &keterangan, const QList<PostingLine> &lines, const QString &bookKind,
               const QDate &date)
{
    // Every line is checked before the first is written.
    for (const PostingLine &l : lines) requirePostable(l.amount, l.account.trimmed());
    db::Transaction tx;
    // Balances first: they touch kasakun alone, so the movement lines written
    // after them number exactly as when each line is posted in turn.
    for (const PostingLine &l : lines) updateKasAkun(l.amount, l.account, l.side, bookKind);
    QList<const PostingLine *> written;
    for (const PostingLine &l : lines)
        if (db::money(l.amount) != 0) written.append(&l);
    if (!written.isEmpty()) {
        if (!date.isValid()) refuse(QStringLiteral("Tanggal mutasi tidak valid"));
        const QString kind = numberKindOf(bookKind);
        if (kind.isEmpty()) refuse(QStringLiteral("Buku besar tidak dikenal: ") + bookKind);
        int ticket = core::nextTicketNumber(kind, date);
        const QString symbol = core::documentSymbol(kind);
        QString sql = QStringLiteral("insert into mutasiakun (") + kMovementColumns + ") values ";
        QVariantList values;
        for (const PostingLine *l : written) {
            if (!values.isEmpty()) sql += QLatin1Char(',');
            sql += QLatin1String(kMovementMarks);
            values += movementValues(l->keterangan.isEmpty() ? keterangan : l->keterangan, l->side, l->account.trimmed(), db::money(l->amount), bookKind, date,
                                     core::nomorDokumenText(symbol, date, ticket), ticket);
            ++ticket;
        }
        db::execute(sql, values);
    }
    tx.commit();
}

QString numberKindOf(const QString &bookKind)
{
    if (bookKind == QLatin1String("Kas Besar")) return QStringLiteral("mutasibesar");
    if (bookKind == QLatin1String("Kas Kecil")) return QStringLiteral("mutasikecil");
    if (bookKind == QLatin1String("Kas Sementara")) return QStringLiteral("mutasisementara");
    if (bookKind == QLatin1String("Bank")) return QStringLiteral("mutasibank");
    if (bookKind == QLatin1String("Akun")) return QStringLiteral("mutasiakun");
    return QString();
}

namespace {
// Keeps the list of unset roles as a lookup of the role found its account.
QString noteRole(const QString &field, const QVariant &properties)
{
    const QString account = properties.toString().trimmed();
    g_missingRoles.removeIf([&](const QString &r) { return r.compare(field, Qt::CaseInsensitive) == 0; });
    if (account.isEmpty()) g_missingRoles.append(field);
    return account;
}

const char *const kRoleAccount = "(select properties from ACcTproperties where field = ? order by id limit 1)";
}  // namespace

QString getAcctProperty(const QString &role)
{
    const QString field = role.trimmed();
    return noteRole(field, db::scalar(QStringLiteral("select ") + kRoleAccount, {field}));
}

QStringList getAcctProperties(const QStringList &roles)
{
    if (roles.isEmpty()) return {};
    QString sql = QStringLiteral("select ");
    QVariantList fields;
    for (const QString &role : roles) {
        if (!fields.isEmpty()) sql += QLatin1String(", ");
        sql += QLatin1String(kRoleAccount);
        fields << role.trimmed();
    }
    const auto found = db::rows(sql, fields);
    QStringList accounts;
    for (int i = 0; i < fields.size(); ++i)
        accounts << noteRole(fields[i].toString(), found.isEmpty() ? QVariant() : found.first().value(i));
    return accounts;
}

double getSaldoAkhirAkun(const QString &codeacct)
{
    const QVariant v = latestBalance(codeacct);
    return v.isValid() ? v.toDouble() : 0.0;
}

double getSaldoAkhirBulan(const QString &codeacct, const QDate &date)
{
    const MonthRange month = monthOf(date);
    const QVariant v = db::scalar("select saldoakhir from kasakun where codeacct = ? and transdate >= ? "
                                 "and transdate <= ? order by id limit 1",
                                 {codeacct.trimmed(), month.from(), month.to()});
    return v.isValid() ? v.toDouble() : 0.0;
}

QList<AccountBalance> getSaldoAkhirBulanOf(const QString &table, const QDate &date)
{
    // Only a chart table's name may reach the SQL text.
    if (std::none_of(std::begin(kClassTables), std::end(kClassTables),
                     [&](const char *t) { return table == QLatin1String(t); }))
        throw db::Error(QStringLiteral("Daftar akun tidak dikenal: ") + table);
    const MonthRange month = monthOf(date);
    QList<AccountBalance> out;
    for (const ChartAccount &a : chart(table, false, &month)) out.append({a.number, a.monthBalance});
    return out;
}

QString getEndOfMonth(const QDate &date)
{
    int days = 31;
    switch (date.month()) {
    case 4:
    case 6:
    case 9:
    case 11: days = 30; break;
    case 2: days = date.year() % 4 == 0 ? 29 : 28; break;
    default: break;
    }
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(days).arg(date.year());
}

void fillKasAkunMonth(const QDate &date)
{
    const MonthRange month = monthOf(date);
    db::Transaction tx;
    // The accounts without a row under their number as stored, class by
    // class in number order, in one statement; most months have none. A
    // number stored with blanks around it is looked up again trimmed (rows
    // are only ever written under trimmed numbers).
    static const QString unopened = [] {
        QStringList parts;
        for (int i = 0; i < int(std::size(kClassTables)); ++i)
            parts << QStringLiteral("select %1 as cls, c.type, c.code from %2 c where not exists (select 1 from kasakun "
                                    "k where k.codeacct = c.type and k.transdate >= ? and k.transdate <= ?)")
                         .arg(i)
                         .arg(QLatin1String(kClassTables[i]));
        return parts.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 1, 2");
    }();
    QVariantList params;
    for (int i = 0; i < int(std::size(kClassTables)); ++i) params << month.from() << month.to();
    struct Candidate {
        int cls;
        QVariant type;
        int code;
    };
    QList<Candidate> candidates;
    db::eachRow(unopened, params, [&](const std::function<QVariant(int)> &value) {
        candidates.append({value(0).toInt(), value(1), value(2).toInt()});
        return true;
    });
    // An account listed twice finds the row its first listing opened.
    QSet<QString> opened;
    for (const Candidate &c : candidates) {
        const QString number = c.type.toString().trimmed();
        if (number.isEmpty() || opened.contains(number.toLower())) continue;
        if (number != c.type.toString() && hasMonthRow(number, month)) continue;
        // Opened from the month before it, never from a later month.
        const QVariant earlier = db::scalar("select saldoakhir from kasakun where codeacct = ? and transdate < ? "
                                           "order by transdate desc, id desc limit 1",
                                           {number, month.from()});
        if (!earlier.isValid()) continue;
        const double balance = earlier.toDouble();
        insertMonthRow(number, date, balance, 0, 0, balance,
                       bookKindOf(QLatin1String(kClassTables[c.cls]), number, c.code));
        opened.insert(number.toLower());
    }
    tx.commit();
}

void createNeracaSaldo(const QDate &fromDate, const QDate &toDate)
{
    Q_UNUSED(fromDate);
    const MonthRange month = monthOf(toDate);
    db::Transaction tx;
    const QString table = statementTable();
    QList<Line> lines;
    int nourut = 0;
    const QString dash = QStringLiteral("-");
    const auto charts = chartsByNumber({QStringLiteral("assetlist"), QStringLiteral("liabilitylist"),
                                        QStringLiteral("modallist"), QStringLiteral("pendapatanlist"),
                                        QStringLiteral("expenselist")},
                                       month);

    lines << header("ASSET");
    for (const ChartAccount &a : charts[0])
        lines << Line{sectionName(a), accountType(a), dash, monthBalance(a), kEmpty, ++nourut};
    lines << blank();

    lines << header("LIABILITY");
    for (const ChartAccount &a : charts[1])
        lines << Line{sectionName(a), accountType(a), dash, kEmpty, monthBalance(a), ++nourut};
    lines << blank();

    lines << header("MODAL");
    for (const ChartAccount &a : charts[2]) {
        if (a.fixed) continue;
        if (isDrawings(a.number))
            lines << Line{sectionName(a), accountType(a), a.codeInternal, monthBalance(a), kEmpty, ++nourut};
        else
            lines << Line{sectionName(a), accountType(a), dash, kEmpty, monthBalance(a), ++nourut};
    }
    lines << blank();

    const QString indent = QStringLiteral("    ");
    lines << header("PENDAPATAN");
    for (const ChartAccount &a : charts[3])
        lines << Line{indent + a.name, accountType(a), kEmpty, kEmpty, monthBalance(a), kEmpty};
    lines << blank();

    lines << header("BIAYA");
    for (const ChartAccount &a : charts[4])
        lines << Line{indent + a.name, accountType(a), kEmpty, monthBalance(a), kEmpty, kEmpty};
    writeLines(table, lines);
    tx.commit();
}

double createLabaRugi(const QDate &fromDate, const QDate &toDate)
{
    return createLabaRugiFigures(fromDate, toDate).labarugi;
}

ProfitAndLoss createLabaRugiFigures(const QDate &fromDate, const QDate &toDate)
{
    // The figures are the current balances whatever the period.
    Q_UNUSED(fromDate);
    Q_UNUSED(toDate);
    const ProfitAndLoss p = computeProfitAndLoss();
    writeProfitAndLoss(p);
    return p;
}

void createNeraca(const QDate &fromDate, const QDate &toDate)
{
    Q_UNUSED(fromDate);
    const MonthRange month = monthOf(toDate);
    db::Transaction tx;
    // Capital plus profit comes from figures computed here, not from the
    // shared labarugi row another report may have rewritten.
    const ProfitAndLoss p = computeProfitAndLoss();
    const QString table = statementTable();
    QList<Line> lines;
    int nourut = 0;
    const QString none = QString(QLatin1String(""));
    const auto charts = chartsByNumber(
        {QStringLiteral("assetlist"), QStringLiteral("liabilitylist"), QStringLiteral("modallist")}, month);

    lines << header("ASSET");
    for (const ChartAccount &a : charts[0])
        lines << Line{sectionName(a), accountType(a), none, monthBalance(a), kEmpty, ++nourut};
    lines << blank();

    lines << header("LIABILITY");
    for (const ChartAccount &a : charts[1])
        lines << Line{sectionName(a), accountType(a), a.codeInternal, kEmpty, monthBalance(a), ++nourut};
    lines << blank();

    lines << header("MODAL");
    for (const ChartAccount &a : charts[2]) {
        if (a.fixed) continue;
        if (isDrawings(a.number))
            lines << Line{sectionName(a), accountType(a), a.codeInternal, monthBalance(a), kEmpty, ++nourut};
        else if (isCapital(a.number))
            lines << Line{sectionName(a), accountType(a), a.codeInternal, kEmpty, db::money(p.modalasetbaru + p.prive),
                          ++nourut};
        else
            lines << Line{sectionName(a), accountType(a), a.codeInternal, kEmpty, monthBalance(a), ++nourut};
    }
    writeLines(table, lines);

    // The profit and loss row is left as of the period after the last
    // closing; its figures are the current balances whatever the period, so
    // they are the ones computed above.
    writeProfitAndLoss(p);
    tx.commit();
}

}  // namespace ledger
