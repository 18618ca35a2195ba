// 20,000 goods items with two conversion units each; 2,000 goods-in and 2,000
// goods-out documents of 10 lines saved as the window saves them, against the
// same rows and updates written by plain statements, one transaction per
// document; on an empty database and on a busy one (a year of documents).
#include "documents.h"

#include "core/session.h"
#include "core/settings.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "pickers/finditems.h"
#include "platform/db/database.h"
#include "stock/stockdocs.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

const int kItems = 20000;
const int kDocs = 2000;
const int kLines = 10;
const char *const kUnits[] = {"PCS", "PACK", "BOX"};
const QDate kDay(2026, 3, 20);

void fillLines(int doc)
{
    const QString table = core::workTable(QStringLiteral("dummyinoutitem"));
    db::execute("delete from " + table);
    for (int l = 0; l < kLines; ++l) {
        const int item = 1 + (doc * 37 + l * 1009) % kItems;
        db::execute("insert into " + table +
                        " (itemid, itemname, qty, unit, cost, costtotal) values (?, ?, ?, ?, 1000, 1000)",
                    {item, QStringLiteral("BRG%1").arg(item), 1 + l % 3, QString::fromLatin1(kUnits[l % 3])});
    }
}

// The same rows and updates, each statement written once, no lookups.
void plainDocument(bool in, int doc)
{
    const QString t = in ? QStringLiteral("inventoryin") : QStringLiteral("inventoryout");
    const QString partner = in ? QStringLiteral("vendorid") : QStringLiteral("customerid");
    const QString name = in ? QStringLiteral("vendornamez") : QStringLiteral("custnamez");
    const QString sign = in ? QStringLiteral("+") : QStringLiteral("-");
    db::Transaction tx;
    const int ticket = db::scalar("select coalesce(max(ticketnumber), 0) + 1 from " + t + " where tahun = ?",
                                  {kDay.year()}).toInt();
    const QString number = QStringLiteral("PL%1").arg(ticket, 5, 10, QChar('0'));
    double amount = 0;
    for (int l = 0; l < kLines; ++l) {
        const int item = 1 + (doc * 37 + l * 1009) % kItems;
        const double qty = 1 + l % 3, base = qty * (l % 3 == 0 ? 1 : l % 3 == 1 ? 6 : 12);
        amount += 1000 * base;
        db::execute("insert into " + t + " (transdate, nobukti, itemid, qty, unit, " + partner +
                        ", notes, empname, ticketnumber, tahun, " + name + ") values (?, ?, ?, ?, ?, 1, '', 'B', ?, ?, 'P')",
                    {db::date(kDay), number, item, qty, QString::fromLatin1(kUnits[l % 3]), ticket, kDay.year()});
        db::execute("update saldoitem set mutasidebit = mutasidebit + ?, saldoakhir = saldoakhir " + sign +
                        " ? where itemid = ? and transdate >= ? and transdate < ?",
                    {base, base, item, db::date(QDate(2026, 3, 1)), db::date(QDate(2026, 4, 1))});
        db::execute("update inventory set qty = qty " + sign + " ? where id = ?", {base, item});
        db::execute("update inventoryGroupName set qty = qty " + sign + " ? where id = (select inventorygroupnameid "
                        "from inventoryGroupitem where itemid = ? order by id limit 1)",
                    {base, item});
        db::execute("update dummyfindform set qty = qty " + sign + " ? where itemid = ?", {base, item});
    }
    for (const char *acct : {"400.001", "103.001"}) {
        db::execute("update kasakun set mutasidebit = mutasidebit + ?, saldoakhir = saldoakhir + ? "
                    "where codeacct = ? and transdate >= ? and transdate < ?",
                    {amount, amount, QString::fromLatin1(acct), db::date(QDate(2026, 3, 1)), db::date(QDate(2026, 4, 1))});
        const int n = db::scalar("select coalesce(max(ticketnumber), 0) + 1 from mutasiakun where jenis = 'Akun'").toInt();
        db::execute("insert into mutasiakun (ticketnumber, transdate, nomutasi, keterangan, codeacct, dk, amount, jenis) "
                    "values (?, ?, ?, 'BENCH', ?, 'd', ?, 'Akun')",
                    {n, db::date(kDay), QString::number(n), QString::fromLatin1(acct), amount});
    }
    db::execute("insert into Log (empcode, transdate, timez, notes) values ('B', ?, '1:00:00 PM', ?)",
                {db::date(kDay), number});
    tx.commit();
}

struct Figures {
    double saved = 0, plain = 0;  // ms per document
};

Figures measure()
{
    Figures f;
    QElapsedTimer t;
    qint64 ns = 0;
    for (const bool in : {true, false}) {
        for (int d = 0; d < kDocs; ++d) {
            fillLines(d);
            t.restart();
            stock::saveInOut({in, 1, QStringLiteral("P1"), QStringLiteral("Partner"), QString(), QStringLiteral("B"), kDay});
            ns += t.nsecsElapsed();
        }
    }
    f.saved = ns / 1e6 / (2 * kDocs);
    t.restart();
    for (const bool in : {true, false})
        for (int d = 0; d < kDocs; ++d) plainDocument(in, d);
    f.plain = t.nsecsElapsed() / 1e6 / (2 * kDocs);
    return f;
}

}  // namespace

void benchDocuments()
{
    testsupport::TempProgram program;
    testsupport::loginAs(1);
    core::setDBProperty("DBStart", "1/1/2026");
    ledger::setToday(kDay);
    db::execute("insert into vendor (id, vendorcode, vendorname) values (1, 'P1', 'Partner')");
    db::execute("insert into customers (id, custcode, custname) values (1, 'P1', 'Partner')");
    {
        db::Transaction tx;
        const qint64 group = db::insert("insert into inventoryGroupName (itemnamegroup, qty) values ('G', 0)");
        for (int i = 1; i <= kItems; ++i) {
            db::execute("insert into inventory (id, itemname, itemdesc, category, unit, qty, cost, retail, unitconversion) "
                        "values (?, ?, ?, 'BARANG', 'PCS', 1000, 1000, 1500, 'PACK:6,BOX:12')",
                        {i, QStringLiteral("BRG%1").arg(i), QStringLiteral("Barang %1").arg(i)});
            db::execute("insert into saldoitem (itemid, transdate, saldoawal, saldoakhir) values (?, ?, 1000, 1000)",
                        {i, db::date(QDate(2026, 3, 31))});
            pickers::insertFindFormItem(QString::number(i));
            if (i % 10 == 0)
                db::execute("insert into inventoryGroupitem (inventorygroupnameid, itemid) values (?, ?)", {group, i});
        }
        tx.commit();
    }
    const Figures empty = measure();
    std::printf("empty database: saved %.2f ms/document, plain %.2f ms/document, ratio %.2f\n", empty.saved,
                empty.plain, empty.saved / empty.plain);
    // A busy database: a year of documents already in every table touched.
    {
        db::Transaction tx;
        for (int d = 0; d < 20000; ++d) {
            const QDate day = QDate(2025, 1, 1).addDays(d % 365);
            for (const char *t : {"inventoryin", "inventoryout"})
                db::execute(QStringLiteral("insert into %1 (transdate, nobukti, itemid, qty, unit, notes, empname, "
                                           "ticketnumber, tahun) values (?, ?, ?, 1, 'PCS', '', 'B', ?, 2025)")
                                .arg(QLatin1String(t)),
                            {db::date(day), QStringLiteral("OLD%1").arg(d), 1 + d % kItems, d + 1});
            db::execute("insert into mutasiakun (ticketnumber, transdate, nomutasi, codeacct, dk, amount, jenis) "
                        "values (?, ?, ?, '103.001', 'd', 1, 'Akun')",
                        {d + 1, db::date(day), QString::number(d)});
            db::execute("insert into Log (empcode, transdate, notes) values ('B', ?, 'old')", {db::date(day)});
        }
        tx.commit();
    }
    const Figures busy = measure();
    std::printf("busy database: saved %.2f ms/document, plain %.2f ms/document, ratio %.2f\n", busy.saved, busy.plain,
                busy.saved / busy.plain);
    ledger::setToday(QDate());
}
