// Cash and bank vouchers, transfers and the account browser over a busy
// shop's year. The engine saves through the program's own procedures; the
// plain side runs the statements that work amounts to (the same balance
// updates and movement inserts in one transaction per document, the
// browser's selects), prepared once. Figures: documents per second and
// milliseconds per browser step, each beside its plain SQL with the ratio.
#include "../benchsupport.h"
#include "cashbank/accountbook.h"
#include "cashbank/transfers.h"
#include "cashbank/vouchers.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/session.h"
#include "platform/ui/grid.h"
#include "printing/reportkeys.h"

#include <QApplication>
#include <QTableView>

namespace {

// Each voucher uses exactly this many lines, one per entry of kExpenses and in the same order, so
// it must not exceed the three entries there.
const int kLinesPerVoucher = 3;
const char *const kExpenses[] = {"600.001", "600.002", "600.003"};

// The busy fill's days end on the measured day; by default they start on 1 January.
int days() { return bench::envNumber("NORV_BENCH_DAYS", bench::sized(bench::busyDays(), 5)); }
// The environment variable, when set, overrides the count; otherwise bench::sized picks between
// the two given numbers.
int vouchersPerDay() { return bench::envNumber("NORV_BENCH_VOUCHERS", bench::sized(20, 2)); }
int transfersPerDay() { return bench::envNumber("NORV_BENCH_TRANSFERS", bench::sized(10, 1)); }
int documentsMeasured() { return bench::sized(200, 10); }

// Maps a busy-fill index to a date so that the last index lands on the measured day. With days() =
// 5, d = 0 is four days before kPostingDay and d = 4 is kPostingDay itself.
QDate dayOf(int d) { return bench::kPostingDay.addDays(d - days() + 1); }

// Saves one cash voucher through the engine. Each line's amount is 1000 + (i + l) % 97, so it
// stays within 1000..1096; for i = 96 and l = 2 it is 1000 + 98 % 97 = 1001.
void engineVoucher(int i, const QDate &day)
{
    // The line table is emptied first, so lines left over from an earlier voucher are not saved
    // with this one.
    cashbank::deleteDummyBiaya();
    for (int l = 0; l < kLinesPerVoucher; ++l)
        cashbank::addVoucherLine("BIAYA", QStringLiteral("nota %1").arg(i), 1000 + (i + l) % 97, kExpenses[l]);
    cashbank::saveCashVoucher(true, *cashbank::cashBoxByName("Kas Besar"), core::dateValueText(day), 600);
}

void engineTransfer(int i, const QDate &day)
{
    // Even indexes move money from Kas Besar to Bank and odd ones move it back, for 500 to 549
    // each time.
    const bool out = i % 2 == 0;
    cashbank::transferKasBank({core::dateValueText(day), out ? "KAS BESAR" : "BANK", out ? "BANK" : "KAS BESAR",
                               out ? "100.001" : "101.001", out ? "101.001" : "100.001", 500.0 + i % 50, "bench"});
}

// What a voucher amounts to in raw statements: per line a numbered counter
// line and a cash line under the voucher number, in one transaction.
struct RawSide {
    bench::RawTransaction tx;
    // Returns the highest ticket stored so far for one book (jenis) and one year; next() turns
    // that into the following number.
    bench::Raw counter{core::lastTicketStatement("mutasiakun", "jenis = ? and tahun = ?")};
    // Adds the amount to mutasidebit or mutasicredit, depending on the side, and moves saldoakhir
    // by effect × amount. Every kasakun row of the account between bench::monthFrom() and
    // bench::monthTo() is touched.
    bench::Raw balance{QStringLiteral(
        "update kasakun set mutasidebit = round(mutasidebit + ?, 2), mutasicredit = round(mutasicredit + ?, 2), "
        "saldoakhir = round(saldoakhir + ?, 2) where codeacct = ? and transdate >= ? and transdate <= ?")};
    bench::Raw line{QStringLiteral("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, keterangan, "
                                     "codeacct, dk, amount, dk2, jenis, flag) values (?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?)")};
    bench::Raw transferCounter{core::lastTicketStatement("transferkas", "tahun = ?")};
    bench::Raw transferRow{QStringLiteral("insert into transferkas (ticketnumber, tahun, mutasidari, mutasike, amount, "
                                            "transdate, notes, nomutasi) values (?, ?, ?, ?, ?, ?, ?, ?)")};
    bench::Raw wipeLines{QStringLiteral("delete from ") + cashbank::dummyBiaya()};
    bench::Raw addLine{QStringLiteral("insert into ") + cashbank::dummyBiaya() +
                         " (jenis, keterangan, jumlah, codeacct, nobukti) values ('BIAYA', ?, ?, ?, '')"};
    bench::Raw readLines{QStringLiteral("select jenis, keterangan, jumlah, codeacct from ") + cashbank::dummyBiaya() +
                           " order by nobiaya"};
    // All plain documents are dated on the measured day, and both the ticket counters and the year
    // column use its year.
    QDate day = bench::kPostingDay;

    // Reads the counter inside the open transaction, so a ticket inserted earlier in the same
    // document is already counted. With no rows the result is 1; with a maximum of 41 it is 42.
    int next(const char *book)
    {
        const QVariant max = counter.scalar({QString::fromLatin1(book), day.year()});
        return max.isNull() ? 1 : max.toInt() + 1;
    }
    // One movement costs one balance update and one line insert. The ticket also becomes the
    // line's number: ticket 7 gives "XX7".
    void post(const QString &account, bool debit, int effect, double amount, const char *book, int ticket,
              const QString &flag = QStringLiteral(""))
    {
        balance.changed({debit ? amount : 0.0, debit ? 0.0 : amount, effect * amount, account, bench::monthFrom(),
                         bench::monthTo()});
        line.changed({ticket, bench::dateText(day), day.year(), QStringLiteral("XX%1").arg(ticket), "BIAYA", account,
                      QString::fromLatin1(debit ? "d" : "k"), amount, QString::fromLatin1(book), flag});
    }
    // The lines typed one at a time (each stored at once), then the save.
    void voucher(int i)
    {
        // Clearing the lines and adding each line commit on their own, as the window stores each
        // line as soon as it is typed. Only the final save shares a transaction.
        tx.begin.run();
        wipeLines.changed({});
        tx.commit.run();
        for (int l = 0; l < kLinesPerVoucher; ++l) {
            tx.begin.run();
            addLine.changed({QStringLiteral("nota %1").arg(i), double(1000 + (i + l) % 97), QString::fromLatin1(kExpenses[l])});
            tx.commit.run();
        }
        tx.begin.run();
        // The stored lines are stepped through without their values being read. This matches the
        // save reading back what was typed.
        bench::Raw &q = readLines.run({});
        while (q.next()) {
        }
        q.finish();
        // The cash ticket is taken once, so all three cash lines share one number. Each expense
        // line calls next("Akun") after the previous insert, so those lines get consecutive
        // numbers.
        const int cash = next("Kas Besar");
        for (int l = 0; l < kLinesPerVoucher; ++l) {
            const double amount = 1000 + (i + l) % 97;
            post(QString::fromLatin1(kExpenses[l]), true, 1, amount, "Akun", next("Akun"));
            post(QStringLiteral("100.001"), false, -1, amount, "Kas Besar", cash);
        }
        // The typed lines are emptied inside the save's transaction, so they commit or roll back
        // together with the postings.
        wipeLines.changed({});
        tx.commit.run();
    }
    // Unlike engineTransfer, the plain transfer always moves money from Kas Besar to Bank. Its row
    // number and movement number come from a single counter read: t = 5 gives nomutasi "TK5".
    void transfer(int i)
    {
        tx.begin.run();
        const QVariant max = transferCounter.scalar({day.year()});
        const int t = max.isNull() ? 1 : max.toInt() + 1;
        const double amount = 500 + i % 50;
        transferRow.changed({t, day.year(), "KAS BESAR", "BANK", amount, bench::dateText(day), "bench",
                             QStringLiteral("TK%1").arg(t)});
        // The cash side is a credit (effect -1) flagged as a transfer, and the bank side a debit;
        // each draws its own book's next ticket.
        post(QStringLiteral("100.001"), false, -1, amount, "Kas Besar", next("Kas Besar"),
             QStringLiteral("TRANSFER KE NON BIAYA"));
        post(QStringLiteral("101.001"), true, 1, amount, "Bank", next("Bank"));
        tx.commit.run();
    }
};

void documents(bench::Figures &out, int n)
{
    // The raw statements are prepared once here and reused for every plain document in both
    // figures.
    RawSide plain;
    int e = 0;
    // The engine side numbers its vouchers with its own counter e. The plain side gets the index
    // from bench::alternate, which may be negative, so its absolute value is used.
    out.append({QStringLiteral("cash voucher, 3 lines"),
                bench::alternate(n, 5, [&](int) { engineVoucher(e++, bench::kPostingDay); },
                                 [&](int i) { plain.voucher(i < 0 ? -i : i); })});
    out.append({QStringLiteral("transfer"),
                bench::alternate(n, 5, [&](int i) { engineTransfer(i < 0 ? -i : i, bench::kPostingDay); },
                                 [&](int i) { plain.transfer(i < 0 ? -i : i); })});
}

// Gives Kas Besar at least `lines` movement lines in the month of the day.
void topUpMonth(const QDate &day, int lines)
{
    // For example, a day in February 2024 gives 1 Feb to 29 Feb.
    const QDate first(day.year(), day.month(), 1), last = first.addMonths(1).addDays(-1);
    const int have = db::scalar("select count(*) from mutasiakun where codeacct = '100.001' and transdate >= ? and "
                                "transdate <= ?", {bench::dateText(first), bench::dateText(last)}).toInt();
    // Only the shortfall is written. With 10 lines present and 50 wanted, indexes 10 to 49 are
    // inserted in a single transaction.
    if (have >= lines) return;
    db::Transaction tx;
    // Amounts run from 100 to 106. Every index divisible by 3 is a debit and the rest are credits.
    // Dates wrap across the month: index 31 in a 30-day month falls on the 2nd.
    for (int i = have; i < lines; ++i)
        ledger::insertMutasiAkun("TAMBAHAN", 100 + i % 7, i % 3 ? "k" : "d",
                                 core::createNomorDokumen("mutasibesar", core::dateValueText(day)), "100.001",
                                 "Kas Besar", first.addDays(i % first.daysInMonth()));
    tx.commit();
}

// The browser's steps on Kas Besar for the month of the measured day and its year.
void browser(bench::Figures &out, const QDate &month)
{
    const QDate first(month.year(), month.month(), 1), last = first.addMonths(1).addDays(-1);
    const QVariantList range{"100.001", bench::dateText(first), bench::dateText(last)};
    // Counted before measuring and printed, so each browser figure can be read against the month's
    // size.
    const int lines = db::scalar("select count(*) from mutasiakun where codeacct = ? and transdate >= ? and transdate <= ?",
                                 range).toInt();
    std::printf(" browser on Kas Besar, %s: %d movement lines in the month\n",
                qPrintable(first.toString("MMM yyyy")), lines);
    // Serves as the target view that bindPagedGrid fills on the engine side.
    QTableView grid;
    // All plain statements are prepared here, before any timing, and are reused on every step.
    bench::Raw chart{QStringLiteral("select code from assetlist where type = ?")};
    bench::Raw yearFirst{QStringLiteral("select saldoawal from kasakun where codeacct = ? and transdate >= ? and "
                                          "transdate <= ? order by transdate, id limit 1")};
    bench::Raw yearLast{QStringLiteral("select saldoakhir from kasakun where codeacct = ? and transdate >= ? and "
                                         "transdate <= ? order by transdate desc, id desc limit 1")};
    bench::Raw month1{QStringLiteral("select saldoawal, mutasidebit, mutasicredit, saldoakhir from kasakun where "
                                       "codeacct = ? and transdate >= ? and transdate <= ? order by transdate, id limit 1")};
    bench::Raw year1{QStringLiteral("select sum(mutasidebit), sum(mutasicredit) from kasakun where codeacct = ? and "
                                      "transdate >= ? and transdate <= ?")};
    // The 256-row limit stands for the first page the grid shows, in the grid's own order.
    bench::Raw page{QStringLiteral("select * from mutasiakun where codeacct = ? and transdate >= ? and transdate <= ? "
                                     "order by transdate desc, nomutasi desc, id desc limit 256")};
    bench::Raw all{QStringLiteral("select * from mutasiakun where codeacct = ? and transdate >= ? and transdate <= ? "
                                    "order by transdate, id")};
    bench::Raw cardLines{QStringLiteral("select transdate, nomutasi, keterangan, dk, amount from mutasiakun where "
                                        "codeacct = ? and transdate >= ? and transdate <= ? order by transdate, id")};
    bench::RawTransaction tx;
    bench::Raw wipe{QStringLiteral("delete from ") + cashbank::dummyMutasi()};
    bench::Raw card{QStringLiteral("insert into ") + cashbank::dummyMutasi() +
                      " (transdate, nomutasi, keterangan, dk, amount, saldo, dk2) values (?, ?, ?, ?, ?, ?, ?)"};
    // Covers the whole calendar year of the measured month, for the yearly totals and the yearly
    // print.
    const QVariantList yearRange{"100.001", bench::dateText(QDate(first.year(), 1, 1)),
                                 bench::dateText(QDate(first.year(), 12, 31))};
    // Every value of every row read, as the window and the report read them.
    auto drain = [](bench::Raw &q) {
        int n = 0;
        while (q.next()) {
            q.readRow();
            ++n;
        }
        q.finish();
        return n;
    };
    const int steps = bench::sized(20, 4);
    // Compares the engine's account summary with five single-value selects: the chart lookup, the
    // month's first balance row, the year's sums, and the year's first and last balances.
    out.append({QStringLiteral("browser summary (month and year)"), bench::alternate(steps, 2, [&](int) { cashbank::accountSummary("100.001", first); },
                                                        [&](int) {
                                                            chart.scalar({"100.001"});
                                                            month1.scalar(range);
                                                            year1.scalar(yearRange);
                                                            yearFirst.scalar(yearRange);
                                                            yearLast.scalar(yearRange);
                                                        })});
    out.append({QStringLiteral("browser month list (first page)"),
           bench::alternate(steps, 2,
                            [&](int) {
                                ui::bindPagedGrid(&grid, "select * from mutasiakun where codeacct = ? and transdate >= ? "
                                                         "and transdate <= ? order by transdate desc, nomutasi desc, id desc",
                                                  range);
                            },
                            [&](int) { drain(page.run(range)); })});
    // The card rebuild runs in one transaction: clear the card table, read the month's lines, then
    // insert them with a running balance.
    out.append({QStringLiteral("browser month card"), bench::alternate(bench::sized(10, 2), 2, [&](int) { cashbank::createDummyMutasi(first.month(), first.year(), "100.001"); },
                                          [&](int) {
                                              tx.begin.run();
                                              wipe.changed({});
                                              bench::Raw &q = cardLines.run(range);
                                              double b = 0;
                                              QList<QVariantList> rows;
                                              // All rows are copied into memory and the select is
                                              // finished before any insert is made on the same
                                              // connection.
                                              while (q.next())
                                                  rows.append({q.value(0), q.value(1), q.value(2), q.value(3),
                                                               q.value(4)});
                                              q.finish();
                                              // Debits add to the running balance and credits
                                              // subtract from it, so "d" 100 then "k" 30 give 100
                                              // and then 70. The dk2 value stores the opposite
                                              // side.
                                              for (const QVariantList &r : rows) {
                                                  const bool d = r[3].toString() == "d";
                                                  b += d ? r[4].toDouble() : -r[4].toDouble();
                                                  card.changed({r[0], r[1], r[2], r[3], r[4], b, d ? "k" : "d"});
                                              }
                                              tx.commit.run();
                                          })});
    out.append({QStringLiteral("year movement print (rows bound)"),
           bench::alternate(bench::sized(4, 2), 2,
                            [&](int) {
                                // The print binds the whole year's rows in date order, and the
                                // plain side drains the same select.
                                printing::bindLayout("CRMutasiTableReport",
                                                     "select * from mutasiakun where codeacct = ? and transdate >= ? and "
                                                     "transdate <= ? order by transdate asc, id",
                                                     yearRange);
                            },
                            [&](int) { drain(all.run(yearRange)); })});
}

bench::Figures run(const bench::Place &place, bool busy)
{
    // The program is opened at the given place on either the busy or the empty data set.
    bench::Program program(place, busy ? "busy" : "empty");
    ledger::setToday(bench::kPostingDay);
    // Both accounts get a debit of 1e12 before any document is written.
    ledger::updateKasAkun(1e12, "100.001", "d", "Kas Besar");
    ledger::updateKasAkun(1e12, "101.001", "d", "Bank");
    if (busy) {
        // The busy days up to and including the measured day, through the
        // engine; each day's documents join one transaction, so the year is
        // written in minutes (the documents one transaction each are measured).
        QElapsedTimer t;
        // Voucher time and transfer time are added up separately across all days and printed in
        // seconds.
        qint64 vt = 0, tt = 0;
        int vouchers = 0, transfers = 0;
        for (int d = 0; d < days(); ++d) {
            const QDate day = dayOf(d);
            // One transaction spans all of a day's documents. The measured documents later commit
            // one each.
            db::Transaction tx;
            t.start();
            for (int v = 0; v < vouchersPerDay(); ++v) engineVoucher(vouchers++, day);
            vt += t.nsecsElapsed();
            t.start();
            for (int x = 0; x < transfersPerDay(); ++x) engineTransfer(transfers++, day);
            tt += t.nsecsElapsed();
            tx.commit();
        }
        std::printf("  busy year (one transaction per day): %d vouchers of %d lines in %.1f s, %d transfers in %.1f s\n",
                    vouchers, kLinesPerVoucher, vt / 1e9, transfers, tt / 1e9);
        // Makes sure the measured month holds enough Kas Besar lines before the browser is timed.
        topUpMonth(bench::kPostingDay, bench::sized(3000, 50));
        bench::reopen();
    }
    bench::Figures out;
    documents(out, documentsMeasured());
    browser(out, bench::kPostingDay);
    // Sets today back to a null date once the figures are taken.
    ledger::setToday(QDate());
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    // Widgets such as the grid and the print layout need a platform; offscreen lets them run
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The saves run as the built-in user, who holds every right.
    core::loginValues().loginid = QStringLiteral("1");
    std::printf("cashbank: %d days of %d cash vouchers (3 lines) and %d transfers; then the browser on Kas Besar\n",
                days(), vouchersPerDay(), transfersPerDay());
    // Every place except /dev/shm is measured.
    QList<bench::Place> where = bench::places();
    where.removeIf([](const bench::Place &p) { return p.folder == QLatin1String("/dev/shm"); });
    return bench::guarded([&] { bench::runEverywhere("cashbank", run, where); });
}
