/*
 * Builds cash and bank vouchers from the workstation's line table and posts them. Lines are added
 * and removed one at a time. saveCashVoucher or saveBankVoucher then reads them all inside one
 * transaction, checks amounts, the right and, for payments, the balance, and posts each line on
 * the cash or bank account and on the line's counter account. Both empty the table before commit.
 * counterRule picks the counter book by sub-category code.
 */
#include "cashbank/vouchers.h"

#include "core/bounds.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/passwords.h"
#include "core/session.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QSqlRecord>

namespace cashbank {

namespace {

struct Line {
    QString text;
    double amount = 0;
    QString account;
};

QList<Line> voucherLines()
{
    QList<Line> lines;
    // Ordered by nobiaya, the order of entry.
    for (const QSqlRecord &r : db::rows(QStringLiteral("select jenis, keterangan, jumlah, codeacct from %1 order by nobiaya")
                                            .arg(dummyBiaya()))) {
        const QString note = r.value("keterangan").toString().trimmed();
        // JENIS upper-cased, plus " - " and the note when the note isn't blank: "listrik" with
        // "kantor" gives "LISTRIK - kantor".
        QString text = r.value("jenis").toString().toUpper();
        if (!note.isEmpty()) text += QStringLiteral(" - ") + note;
        lines.append({text.trimmed(), db::money(r.value("jumlah").toDouble()), r.value("codeacct").toString().trimmed()});
    }
    return lines;
}

// Read inside the save, so two workstations paying from one box at once can't
// together take more than its balance.
// Every line and their total within the amount bound.
void checkLineRanges(const QList<Line> &lines)
{
    double total = 0;
    for (const Line &l : lines) {
        core::requireAmount(QStringLiteral("Jumlah"), l.amount);
        total += l.amount;
    }
    // The total is checked too, since every line can pass while their sum exceeds the bound.
    core::requireAmount(QStringLiteral("Total"), total);
}

void checkBalance(const QString &account, double total, const QString &message)
{
    // Compared in whole cents; a total equal to the balance passes.
    if (qRound64(db::money(total) * 100) > qRound64(db::money(ledger::getSaldoAkhirAkun(account)) * 100))
        throw db::Error(message);
}

void postCounter(const CounterRule &rule, const Line &l, const QString &side, const QDate &date)
{
    // Posts the line's amount on its own account, with a number drawn per line.
    if (!rule.posts) return;
    ledger::updateKasAkun(l.amount, l.account, side, rule.book);
    const QString m = core::createNomorDokumen(rule.kind, core::dateValueText(date));
    ledger::insertMutasiAkun(l.text, l.amount, side, m, l.account, rule.book, date);
}

}  // namespace

QString dummyBiaya() { return core::workTable(QStringLiteral("dummybiaya")); }

void deleteDummyBiaya()
{
    db::Transaction tx;
    db::execute(QStringLiteral("delete from %1").arg(dummyBiaya()));
    tx.commit();
}

void addVoucherLine(const QString &jenis, const QString &keterangan, double jumlah, const QString &codeacct)
{
    core::requireAmount(QStringLiteral("Jumlah"), jumlah);
    db::Transaction tx;
    db::execute(QStringLiteral("insert into %1 (jenis, keterangan, jumlah, codeacct, nobukti) values (?, ?, ?, ?, '')")
                    .arg(dummyBiaya()),
                {jenis, keterangan, db::money(jumlah), codeacct.trimmed()});
    tx.commit();
}

void deleteVoucherLine(qint64 nobiaya)
{
    db::Transaction tx;
    db::execute(QStringLiteral("delete from %1 where nobiaya = ?").arg(dummyBiaya()), {nobiaya});
    tx.commit();
}

double totalBiaya()
{
    const QVariant v = db::scalar(QStringLiteral("select sum(jumlah) from %1").arg(dummyBiaya()));
    // An empty table gives 0.
    return v.isValid() && !v.isNull() ? db::money(v.toDouble()) : 0.0;
}

const QList<CashBox> &cashBoxes()
{
    // Only these two boxes are offered for vouchers.
    static const QList<CashBox> boxes = {{"Kas Besar", "100.001", "Kas Besar", "mutasibesar"},
                                         {"Kas Kecil", "100.002", "Kas Kecil", "mutasikecil"}};
    return boxes;
}

const CashBox *cashBoxByName(const QString &name)
{
    for (const CashBox &b : cashBoxes())
        if (name.trimmed().compare(b.name, Qt::CaseInsensitive) == 0) return &b;
    return nullptr;
}

CounterRule counterRule(int c)
{
    const QString akun = QStringLiteral("Akun"), kind = QStringLiteral("mutasiakun");
    // Codes 100 to 199 post in the Bank book; 200 to 299 and 400 to 699 in Akun. Any other code,
    // such as 300 to 399 or 700 and up, returns a default-constructed rule.
    if (c >= 100 && c < 200) return {true, "Bank", "mutasibank", "Penambahan Asset telah dicatat"};
    if (c >= 200 && c < 300) return {true, akun, kind, "Pembayaran Kewajiban Hutang telah dicatat"};
    if (c >= 400 && c < 500) return {true, akun, kind, "Perubahan Modal telah dicatat"};
    if (c >= 500 && c < 600) return {true, akun, kind, "Rugi telah dicatat"};
    if (c >= 600 && c < 700) return {true, akun, kind, "Biaya2 telah dicatat"};
    return {};
}

QString saveCashVoucher(bool payment, const CashBox &box, const QString &dateText, int subCategory)
{
    const QDate date = core::parseDateValue(dateText);
    if (!date.isValid()) throw db::Error(QStringLiteral("Tanggal tidak valid"));
    core::requireDocumentDate(QStringLiteral("Tanggal"), date);
    const CounterRule rule = counterRule(subCategory);
    // The counter line takes the side opposite the cash line, so the voucher
    // balances whatever the category.
    const QString cashSide = payment ? QStringLiteral("k") : QStringLiteral("d");
    const QString counterSide = payment ? QStringLiteral("d") : QStringLiteral("k");
    db::Transaction tx;
    core::requireOwnRight("managefinance");
    const QList<Line> lines = voucherLines();
    checkLineRanges(lines);
    // Only a payment checks the box's balance; a receipt adds to it.
    if (payment) {
        double total = 0;
        for (const Line &l : lines) total += l.amount;
        checkBalance(box.account, total, QStringLiteral("Saldo Kas ini tidak Cukup, Silahkan Pilih Kas yg lain!"));
    }
    // One number covers every cash line of the voucher, while the bank voucher draws one per line.
    const QString n = core::createNomorDokumen(box.kind, core::dateValueText(date));
    for (const Line &l : lines) {
        postCounter(rule, l, counterSide, date);
        ledger::updateKasAkun(l.amount, box.account, cashSide, box.book);
        ledger::insertMutasiAkun(l.text, l.amount, cashSide, n, box.account, box.book, date);
    }
    // Clearing the lines in the same transaction means a failed save keeps them for another try.
    db::execute(QStringLiteral("delete from %1").arg(dummyBiaya()));
    tx.commit();
    return n;
}

void saveBankVoucher(const QString &bankAccount, int subCategory)
{
    const QString account = bankAccount.trimmed();
    if (account.isEmpty()) throw db::Error(QStringLiteral("Bank tidak boleh kosong!"));
    const CounterRule rule = counterRule(subCategory);
    // A bank voucher is dated today and is always a payment: the bank is credited and the counter
    // account debited.
    const QDate date = ledger::today();
    db::Transaction tx;
    core::requireOwnRight("managefinance");
    const QList<Line> lines = voucherLines();
    checkLineRanges(lines);
    double total = 0;
    for (const Line &l : lines) total += l.amount;
    checkBalance(account, total, QStringLiteral("Saldo Bank ini tidak Cukup, Silahkan Pilih Bank yg lain!"));
    for (const Line &l : lines) {
        postCounter(rule, l, QStringLiteral("d"), date);
        ledger::updateKasAkun(l.amount, account, QStringLiteral("k"), QStringLiteral("Bank"));
        const QString b = core::createNomorDokumen(QStringLiteral("mutasibank"), core::dateValueText(date));
        ledger::insertMutasiAkun(l.text, l.amount, QStringLiteral("k"), b, account, QStringLiteral("Bank"), date);
    }
    db::execute(QStringLiteral("delete from %1").arg(dummyBiaya()));
    tx.commit();
}

}  // namespace cashbank
