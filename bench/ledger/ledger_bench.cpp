// Ledger postings one document at a time, each committed as the program
// commits it: a cash sale of two lines, the cash side in one of the five
// books in turn, the revenue in the general book. The engine posts through
// the public procedures (number, balance, movement line per line); the plain
// side runs the statements that work amounts to, prepared once. Both run on
// an empty database and on a year of a busy shop, on disk and on memory.
#include "../benchsupport.h"
#include "core/numbering.h"
#include "ledger/ledger.h"

#include <QApplication>

namespace {

const QDate kDay = bench::kPostingDay;
// The day as month/day/year without zero padding, the form createNomorDokumen is given.
const QString kDayText = QStringLiteral("%1/%2/%3").arg(kDay.month()).arg(kDay.day()).arg(kDay.year());

// Amounts stay above 1000 and carry a fraction of a cent before rounding. For i = 200: 1000 + 200
// mod 97 (6) + 0.125 = 1006.125.
double amountOf(int i) { return 1000.0 + (i < 0 ? -i : i) % 97 + 0.125; }
// The five books take turns: index 7 and index -2 both pick share 2.
const bench::BookShare &bookOf(int i) { return bench::kBookShares[(i < 0 ? -i : i) % 5]; }

void engineDocument(int i)
{
    // Each posting takes its number before its balance update and movement line. The cash side
    // comes first as a debit in its own book, then revenue as a credit to 500.001 in Akun, all
    // inside one transaction.
    const bench::BookShare &b = bookOf(i);
    const double amount = amountOf(i);
    db::Transaction tx;
    const QString cash = core::createNomorDokumen(b.kind, kDayText);
    ledger::updateKasAkun(amount, b.account, "d", b.book);
    ledger::insertMutasiAkun("Penjualan tunai", amount, "d", cash, b.account, b.book, kDay);
    const QString revenue = core::createNomorDokumen("mutasiakun", kDayText);
    ledger::updateKasAkun(amount, "500.001", "k", "Akun");
    ledger::insertMutasiAkun("Penjualan tunai", amount, "k", revenue, "500.001", "Akun", kDay);
    tx.commit();
}

// The same statements prepared once through SQLite's C API.
struct RawLedger {
    bool year = bench::yearColumn();
    bench::RawTransaction tx;
    // The ticket counter is kept per book: with the year column, per jenis and tahun; without it,
    // per jenis over the year's first to last day.
    bench::Raw counter{year ? core::lastTicketStatement("mutasiakun", "jenis = ? and tahun = ?")
                              : QStringLiteral("select max(ticketnumber) from mutasiakun where transdate >= ? and "
                                               "transdate <= ? and jenis = ?")};
    bench::Raw symbol{QStringLiteral("select symbol from tblsymbol where tableid = ? order by id")};
    bench::Raw balance{QStringLiteral(
        "update kasakun set mutasidebit = round(mutasidebit + ?, 2), mutasicredit = round(mutasicredit + ?, 2), "
        "saldoakhir = round(saldoakhir + ?, 2) where codeacct = ? and transdate >= ? and transdate <= ?")};
    bench::Raw line{year ? QStringLiteral("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, "
                                            "keterangan, codeacct, dk, amount, dk2, jenis, flag) values "
                                            "(?, ?, ?, ?, ?, ?, ?, ?, '', ?, '')")
                           : QStringLiteral("insert into mutasiakun (ticketnumber, transdate, nomutasi, keterangan, "
                                            "codeacct, dk, amount, dk2, jenis, flag) values "
                                            "(?, ?, ?, ?, ?, ?, ?, '', ?, '')")};

    // One movement line: next ticket in the book, document number, month balance, then the insert,
    // the same order the engine uses.
    void postLine(const char *kind, const char *book, const QString &account, bool debit, double amount)
    {
        const QVariant max = year ? counter.scalar({QString::fromLatin1(book), kDay.year()})
                                  : counter.scalar({bench::dateText(QDate(kDay.year(), 1, 1)),
                                                    bench::dateText(QDate(kDay.year(), 12, 31)), QString::fromLatin1(book)});
        // An empty book starts at ticket 1. Otherwise the ticket is the maximum plus one.
        const int ticket = max.isNull() ? 1 : max.toInt() + 1;
        const QVariant s = symbol.scalar({QString::fromLatin1(kind)});
        // The number is the symbol of the kind, or XX without one, then six date digits, then the
        // ticket padded to five digits.
        const QString number = (s.isNull() ? QStringLiteral("XX") : s.toString()) + kDay.toString("yyMMdd") +
                               QString::number(ticket).rightJustified(5, '0');
        const double value = bench::cents(amount);
        // A debit always raises saldoakhir. A credit lowers it only for account codes starting
        // with 1, so the 500.001 revenue credit raises it by the value.
        const int effect = debit ? 1 : (account.startsWith('1') ? -1 : 1);
        balance.changed({debit ? value : 0.0, debit ? 0.0 : value, effect * value, account,
                         bench::monthFrom(), bench::monthTo()});
        QVariantList values{ticket, bench::dateText(kDay), number, QStringLiteral("PENJUALAN TUNAI"), account,
                            QString::fromLatin1(debit ? "d" : "k"), value, QString::fromLatin1(book)};
        // tahun goes right after transdate, matching the year form of the insert.
        if (year) values.insert(2, kDay.year());
        line.changed(values);
    }
    void document(int i)
    {
        const bench::BookShare &b = bookOf(i);
        tx.begin.run();
        // Both calls share the document's amount. The revenue line draws its ticket from the Akun
        // counter, whatever the cash book was.
        postLine(b.kind, b.book, QString::fromLatin1(b.account), true, amountOf(i));
        postLine("mutasiakun", "Akun", QStringLiteral("500.001"), false, amountOf(i));
        tx.commit.run();
    }
};

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A first argument overrides the document count; text that is not a number gives 0.
    const int documents = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : bench::sized(2000, 40);
    std::printf("ledger: %d cash-sale documents of two lines, one transaction each; busy = %d items, %d lines\n",
                documents, bench::busyItems(), bench::busyLines());
    return bench::guarded([&] {
        bench::runEverywhere("one document per transaction", [&](const bench::Place &place, bool busy) {
            return bench::runWorkload(place, busy, documents, engineDocument, &RawLedger::document);
        });
    });
}
