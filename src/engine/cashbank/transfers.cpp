/*
 * Saves a transfer between two accounts. It checks the date, amount and source balance, stores a
 * transferkas row, then credits the source and debits the target through the ledger, all in one
 * transaction. Each ledger line's book and number kind come from bookOfName on the listed name.
 * The id of the last committed transfer is kept per process.
 */
#include "cashbank/transfers.h"

#include "core/bounds.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/passwords.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <utility>

namespace cashbank {

namespace {
// Set only after a commit, so a refused or failed save keeps the earlier id.
qint64 g_lastSaved = 0;
}

Book bookOfName(const QString &name)
{
    const QString n = name.trimmed();
    // Match ignores case and outer spaces. The returned book uses the canonical spelling.
    for (const auto &[box, kind] : {std::pair{"Kas Besar", "mutasibesar"}, std::pair{"Kas Kecil", "mutasikecil"},
                                    std::pair{"Kas Sementara", "mutasisementara"}})
        if (n.compare(QLatin1String(box), Qt::CaseInsensitive) == 0) return {QLatin1String(box), QLatin1String(kind)};
    return {QStringLiteral("Bank"), QStringLiteral("mutasibank")};
}

qint64 transferKasBank(const TransferValues &v)
{
    const QDate date = core::parseDateValue(v.dateText);
    if (!date.isValid()) throw db::Error(QStringLiteral("Tanggal Transfer tidak valid"));
    // Range checks run before the transaction opens.
    core::requireDocumentDate(QStringLiteral("Tanggal"), date);
    core::requireAmount(QStringLiteral("Jumlah Pemindahan"), v.amount);
    const QString from = v.fromAccount.trimmed(), to = v.toAccount.trimmed();
    const double amount = db::money(v.amount);
    const QString dateText = core::dateValueText(date);
    db::Transaction tx;
    core::requireOwnRight("managefinance");
    // Read again inside the save: another workstation may have drawn on it.
    if (qRound64(db::money(ledger::getSaldoAkhirAkun(from)) * 100) < qRound64(amount * 100))
        throw db::Error(QStringLiteral("Pemindahan Kas/Bank Tidak Bisa (Saldo Tidak Cukup)"));
    const QString number = core::createNomorDokumen(QStringLiteral("transferkas"), dateText);
    const qint64 id = db::insert("insert into transferkas (ticketnumber, tahun, mutasidari, mutasike, amount, transdate, "
                                 "notes, nomutasi) values (?, ?, ?, ?, ?, ?, ?, ?)",
                                 {core::counterOfNumber(number, core::documentSymbol(QStringLiteral("transferkas"))),
                                  date.year(), v.fromName, v.toName, amount, db::date(date), v.notes, number});
    // The book is chosen by the listed name, while the posting goes to fromAccount.
    const Book source = bookOfName(v.fromName);
    const QString sourceNo = core::createNomorDokumen(source.kind, dateText);
    // Both line texts carry the transfer's number as a reference.
    const QString sourceText = QStringLiteral("TRANSFER Ke : ") + v.toName.toUpper() + QStringLiteral(" -- REF#:") + number;
    ledger::updateKasAkun(amount, from, QStringLiteral("k"), source.book);
    ledger::insertMutasiAkun(sourceText, amount, QStringLiteral("k"), sourceNo, from, source.book, date);
    const Book target = bookOfName(v.toName);
    const QString targetNo = core::createNomorDokumen(target.kind, dateText);
    const QString targetText = QStringLiteral("TRANSFER Dari : ") + v.fromName.toUpper() + QStringLiteral(" -- REF#:") + number;
    ledger::updateKasAkun(amount, to, QStringLiteral("d"), target.book);
    ledger::insertMutasiAkun(targetText, amount, QStringLiteral("d"), targetNo, to, target.book, date);
    tx.commit();
    g_lastSaved = id;
    return id;
}

qint64 lastSavedTransfer() { return g_lastSaved; }

}  // namespace cashbank
