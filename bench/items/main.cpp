// Item saves one at a time, each committed as the editor commits it: a new
// goods item with two conversion units and opening stock (its row, the
// ledger pair of its stock value, its first stock month, its search rows and
// the log line). The engine saves through items::insertItem; the plain side
// runs the statements that save amounts to, prepared once. Both run on an
// empty database and on a year of a busy shop, on disk and on memory.
#include "../benchsupport.h"
#include "core/session.h"
#include "items/itemstore.h"
#include "ledger/ledger.h"

#include <QApplication>
#include <QDateTime>

namespace {

const QDate kDay = bench::kPostingDay;

struct NewItem {
    QString code, desc;
    double qty, cost, retail;
};

NewItem itemAt(int i)
{
    // The code is the index zero-padded to six digits behind a letter: W with the absolute value
    // for a negative index, N otherwise. The two ranges never share a code, and past 999999 the
    // code simply gets longer.
    const QString code = i < 0 ? QStringLiteral("W%1").arg(-i, 6, 10, QChar('0')) : QStringLiteral("N%1").arg(i, 6, 10, QChar('0'));
    // k feeds every derived figure. For i = 1234: code N001234, qty 100 + 34 = 134, cost 1000 +
    // 334 = 1334, retail 1500 + 334 = 1834. For i = -7: code W000007, qty 107, cost 1007, retail
    // 1507.
    const int k = i < 0 ? -i : i;
    return {code, QStringLiteral("Barang baru %1").arg(k), double(100 + k % 50), 1000.0 + k % 900, 1500.0 + k % 900};
}

// A plain code per side: both sides save the same items under their own codes.
void engineSave(int i)
{
    const NewItem n = itemAt(i);
    items::ItemValues v;
    v.itemname = QStringLiteral("E") + n.code;
    v.itemdesc = n.desc;
    v.category = QStringLiteral("BARANG");
    v.unit = QStringLiteral("PCS");
    v.qty = n.qty;
    v.cost = n.cost;
    v.retail = n.retail;
    // The conversion text names the PACK 6 and BOX 24 factors that the plain side also uses for
    // its three search rows.
    v.unitconversion = QStringLiteral("PACK:6,BOX:24");
    // The user name passed here is the same one the plain side writes into its log line.
    items::insertItem(v, QStringLiteral("ADMINISTRATOR"));
}

// Every statement is prepared once, when the struct is built, and save runs them in a fixed order
// inside one transaction per item.
struct RawItems {
    // Read once. It picks the counter's and the movement insert's shape, and save must add the
    // tahun value exactly when it is set.
    bool year = bench::yearColumn();
    bench::RawTransaction tx;
    bench::Raw exists{QStringLiteral("select id from inventory where itemname = ?")};
    bench::Raw item{QStringLiteral(
        "insert into inventory (itemname, unit, itemdesc, category, jenis, cost, qty, qtymin, qtymax, comment, type, "
        "retail, flagtitipan, vendorid, costx, retailx, bagipersensup, bagihargasup, bagipersenour, bagihargaour, "
        "picture, unitconversion) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?)")};
    // Returns one row of two columns: the first account for Modal and the second for Persediaan
    // Barang. When a field appears more than once, the lowest id wins.
    bench::Raw roles{QStringLiteral(
        "select (select properties from ACcTproperties where field = ? order by id limit 1), "
        "(select properties from ACcTproperties where field = ? order by id limit 1)")};
    // Adds to the running columns of only those kasakun rows whose codeacct matches and whose
    // transdate falls between the two bounds, rounding each sum to two places.
    bench::Raw balance{QStringLiteral(
        "update kasakun set mutasidebit = round(mutasidebit + ?, 2), mutasicredit = round(mutasicredit + ?, 2), "
        "saldoakhir = round(saldoakhir + ?, 2) where codeacct = ? and transdate >= ? and transdate <= ?")};
    bench::Raw counter{year ? core::lastTicketStatement("mutasiakun", "jenis = ? and tahun = ?")
                              : QStringLiteral("select max(ticketnumber) from mutasiakun where transdate >= ? and "
                                               "transdate <= ? and jenis = ?")};
    bench::Raw symbol{QStringLiteral("select symbol from tblsymbol where tableid = ? order by id")};
    // Both lines of the ledger pair go in one statement. That is 8 parameters per row, or 9 with
    // tahun; dk2 and flag are fixed empty strings.
    bench::Raw lines{year ? QStringLiteral("insert into mutasiakun (ticketnumber, transdate, tahun, nomutasi, "
                                             "keterangan, codeacct, dk, amount, dk2, jenis, flag) values "
                                             "(?, ?, ?, ?, ?, ?, ?, ?, '', ?, ''), (?, ?, ?, ?, ?, ?, ?, ?, '', ?, '')")
                            : QStringLiteral("insert into mutasiakun (ticketnumber, transdate, nomutasi, keterangan, "
                                             "codeacct, dk, amount, dk2, jenis, flag) values "
                                             "(?, ?, ?, ?, ?, ?, ?, '', ?, ''), (?, ?, ?, ?, ?, ?, ?, '', ?, '')")};
    // Writes the first stock row only if the item exists with the given category and has no
    // saldoitem row yet in the month's range. The concatenation makes category an expression, so
    // SQLite uses no index on that column for the test.
    bench::Raw stock{QStringLiteral(
        "insert into saldoitem (itemid, transdate, mutasidebit, mutasicredit, saldoawal, saldoakhir) "
        "select ?, ?, ?, 0, 0, ? where exists "
        "(select 1 from inventory where inventory.id = ? and inventory.category || '' = ?) "
        "and not exists (select 1 from saldoitem where itemid = ? and transdate >= ? and transdate < ?)")};
    // Three rows of 13 parameters each, one row per unit, in a single insert.
    bench::Raw find{QStringLiteral(
        "insert into dummyfindform (itemid, itemname, itemdesc, type, jenis, category, qty, unit, cost, retail, "
        "costx, retailx, nomor) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?), (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?), "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")};
    // empcode becomes the employee name when an employee with that exact name exists, and an empty
    // string otherwise.
    bench::Raw log{QStringLiteral("INSERT INTO Log (empcode, transdate, timez, notes) VALUES "
                                    "(coalesce((select empname from employee where empname = ? limit 1), ''), ?, ?, ?)")};

    void save(int i)
    {
        const NewItem n = itemAt(i);
        const QString code = QStringLiteral("P") + n.code;
        const QString empty = QStringLiteral("");
        tx.begin.run();
        // A taken code ends the run through bench::Program::fail before anything is inserted.
        if (exists.scalar({code}).isValid()) bench::Program::fail("duplicate code");
        const double cost = bench::cents(n.cost), retail = bench::cents(n.retail);
        // The 20 values match the 20 placeholders in order: 12 before the two literal zeros and 8
        // after them. The new row id keys the stock and search rows.
        const qint64 id = item.run({code, "PCS", n.desc, "BARANG", empty, cost, n.qty, 0.0, 0.0, empty, empty, retail,
                                    0.0, 0.0, 0.0, 0.0, 0.0, 0.0, empty, "PACK:6,BOX:24"})
                              .lastInsertId();
        // The opening stock value is quantity times cost, rounded to cents. For i = 1234 that is
        // 134 × 1334 = 178756.
        const double value = bench::cents(n.qty * n.cost);
        bench::Raw &r = roles.run({"Modal", "Persediaan Barang"});
        // next reads the single row, and finish releases the statement so the next save can run it
        // again.
        r.next();
        const QString capital = r.value(0).toString().trimmed(), stockAccount = r.value(1).toString().trimmed();
        r.finish();
        const QString from = bench::monthFrom(), to = bench::monthTo();
        // Both postings raise saldoakhir by the value. The capital account takes it as a credit
        // and the stock account as a debit.
        balance.changed({0.0, value, value, capital, from, to});
        balance.changed({value, 0.0, value, stockAccount, from, to});
        const QVariant max = year ? counter.scalar({"Akun", kDay.year()})
                                  : counter.scalar({bench::dateText(QDate(kDay.year(), 1, 1)),
                                                    bench::dateText(QDate(kDay.year(), 12, 31)), "Akun"});
        // With no lines yet in the book the counter starts at 1. Otherwise the pair follows the
        // maximum: a max of 41 gives capital 42 and stock 43.
        const int ticket = max.isNull() ? 1 : max.toInt() + 1;
        const QVariant s = symbol.scalar({"mutasiakun"});
        // Without a symbol row the prefix falls back to XX. The six date digits follow it, then
        // the ticket padded to five digits, so ticket 42 ends in 00042.
        const QString head = (s.isNull() ? QStringLiteral("XX") : s.toString()) + kDay.toString("yyMMdd");
        QVariantList values;
        // The capital side posts as k with the first ticket and the stock side as d with the next.
        // The references stay valid because capital and stockAccount outlive the loop.
        const struct { const char *side; const QString &account; int ticket; } pair[] = {
            {"k", capital, ticket}, {"d", stockAccount, ticket + 1}};
        for (const auto &p : pair) {
            QVariantList one{p.ticket, bench::dateText(kDay), head + QString::number(p.ticket).rightJustified(5, '0'),
                             "INPUT INVENTORY BARU", p.account, p.side, value, "Akun"};
            // tahun goes in right after transdate, matching the column order of the year form of
            // the insert.
            if (year) one.insert(2, kDay.year());
            values += one;
        }
        lines.changed(values);
        // The stock row is dated the last day of the posting month with debit and saldoakhir both
        // equal to qty. The duplicate test covers monthFrom up to, but not including, the first
        // day of the next month.
        stock.changed({id, bench::dateText(QDate(kDay.year(), kDay.month(), kDay.daysInMonth())), n.qty, n.qty, id, "BARANG", id, from,
                       bench::dateText(QDate(kDay.year(), kDay.month(), 1).addMonths(1))});
        QVariantList rows;
        const struct { const char *unit; double factor; } units[] = {{"PCS", 1}, {"PACK", 6}, {"BOX", 24}};
        int nomor = 0;
        // Quantity is floor-divided by each factor and prices are multiplied by it. qty 134 gives
        // 134 PCS, 22 PACK and 5 BOX; cost 1334 gives 8004 for a pack and 32016 for a box. nomor
        // counts 1 to 3.
        for (const auto &u : units)
            rows += QVariantList{id, code, n.desc, empty, empty, "BARANG", std::floor(n.qty / u.factor), u.unit,
                                 bench::cents(cost * u.factor), bench::cents(retail * u.factor), 0.0, 0.0, ++nomor};
        find.changed(rows);
        // The log's date and time come from the wall clock, not the posting day. The time is in
        // 12-hour form with AM or PM.
        const QDateTime now = QDateTime::currentDateTime();
        log.changed({"ADMINISTRATOR", bench::dateText(now.date()), now.time().toString("h:mm:ss AP"),
                     QStringLiteral("Input Inventory, Kode = ") + code});
        tx.commit.run();
    }
};

}  // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is built so that no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The saves run as the built-in user, who holds every right.
    core::loginValues().loginid = QStringLiteral("1");
    // A first argument overrides the save count; text that is not a number gives 0.
    const int saves = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : bench::sized(2000, 40);
    std::printf("items: %d new goods items with two conversion units, one transaction each; busy = %d items, %d lines\n",
                saves, bench::busyItems(), bench::busyLines());
    return bench::guarded([&] {
        bench::runEverywhere("one item save per transaction", [&](const bench::Place &place, bool busy) {
            // Both sides get the same count: the free function drives the engine and the member
            // pointer drives a RawItems object.
            return bench::runWorkload(place, busy, saves, engineSave, &RawItems::save);
        });
    });
}
