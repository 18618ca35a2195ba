/*
 * Each test starts logged in, with the ledger's day set to kToday. SetUp takes the first outlet
 * already in masteroutlet and adds a second one, two customers and the JASA sales type, and keeps
 * their ids in the fields. invoice() and line() then write salesinfo and sales rows directly; a
 * line reads its date back from the invoice, so the invoice must be written first. TearDown clears
 * the ledger's day before the base teardown.
 */
#pragma once
// A small shop for the sales-records tests: two outlets, two customers, two
// sales types and invoices written straight into the tables, on a fixed day.
#include "fixture.h"
#include "core/moneytext.h"
#include "core/session.h"
#include "core/settings.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QDate>
#include <QStringList>

namespace records {

// Every date the helpers write is counted back from this day, and SetUp gives it to the ledger as
// its today.
inline const QDate kToday(2015, 2, 3);

// With every field left at its default, the invoice is a 100 000 sale on kToday, still unpaid, at
// the first outlet and for the first customer.
struct Invoice {
    QString nofaktur;
    int daysBack = 0;  // from kToday; negative: a later date
    // totalsales is written to both subtotal and totalsales, and statuspaid is set once total
    // reaches it, so total = 100000 marks the default invoice as paid.
    double totalsales = 100000, total = 0;
    qint64 outlet = 0;        // 0: the first outlet
    QString jenissales = "UMUM";
    QString nama = "Pembeli";
    qint64 customer = 0;      // 0: the first customer
    QString nonota = "N1";
    // Written to both subtotalx and totalsalesx.
    double totalsalesx = 90000;
    QString employee = "kasir";
};

class RecordsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
        core::loginValues().writername = "Admin";
        ledger::setToday(kToday);
        // The first outlet by id is looked up, not created; invoices whose outlet is 0 are written
        // to it.
        outlet1 = db::scalar("select id from masteroutlet order by id").toLongLong();
        outlet2 = db::insert("insert into masteroutlet (mastername, symbol, defaultaktif) values ('Cabang', 'CB', 0)");
        // customer1 has an address and a city; customer2 has only a code and a name.
        customer1 = db::insert("insert into customers (custcode, custname, address, city) "
                               "values ('C001', 'Budi Master', 'Jl. A', 'Kota')");
        customer2 = db::insert("insert into customers (custcode, custname) values ('C002', 'Sari')");
        db::execute("insert into masterjenissales (namajenissales, defaultaktif) values ('JASA', 0)");
    }
    void TearDown() override
    {
        // Clears the ledger's today before the base teardown, so no later code sees kToday left
        // over.
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    qint64 invoice(const Invoice &i)
    {
        // daysBack 3 gives 2015-01-31 and -1 gives 2015-02-04.
        const QDate d = kToday.addDays(-i.daysBack);
        // ticket is incremented before use, so the invoices of one test get ticket numbers 1, 2, 3
        // and on in the order they are written; tahun is the year of the invoice date.
        return db::insert(
            "insert into salesinfo (transdate, nofaktur, nonota, customerid, nama, subtotal, totalsales, total, "
            "ticketnumber, tahun, outletid, employee, jenissales, subtotalx, totalsalesx, statuspaid) "
            "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {db::date(d), i.nofaktur, i.nonota, i.customer ? i.customer : customer1, i.nama, i.totalsales, i.totalsales,
             i.total, ++ticket, d.year(), i.outlet ? i.outlet : outlet1, i.employee, i.jenissales, i.totalsalesx,
             i.totalsalesx, db::yesNo(i.total >= i.totalsales)});
    }
    // An inventory row at cost 1000 and retail 2000. A null conv stores SQL NULL in
    // unitconversion, not an empty string.
    qint64 item(const QString &code, const QString &category = "BARANG", double qty = 100,
                const QString &conv = QString())
    {
        return db::insert("insert into inventory (itemname, itemdesc, category, unit, unitconversion, qty, cost, retail) "
                          "values (?, ?, ?, 'PCS', ?, ?, 1000, 2000)",
                          {code, code + " nama", category, conv.isNull() ? QVariant() : conv, qty});
    }
    qint64 line(const QString &nofaktur, qint64 itemId, double qty, double price, double cost,
                const QString &unit = "PCS", double pricex = 0, double costx = 0)
    {
        // A line carries its invoice's date, as a sale writes it.
        const QVariant date = db::scalar("select transdate from salesinfo where nofaktur = ?", {nofaktur});
        // If no invoice has this number, date comes back null and the line falls back to kToday.
        return db::insert("insert into sales (transdate, nofaktur, itemid, qty, unit, itemprice, itemcost, "
                          "itempricex, itemcostx) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {date.isNull() ? db::date(kToday) : date, nofaktur, itemId, qty, unit, price, cost, pricex,
                           costx});
    }
    // A null result, as sum() gives over no rows, reads as 0.
    static double num(const QString &sql, const QVariantList &p = {})
    {
        const QVariant v = db::scalar(sql, p);
        return v.isNull() ? 0.0 : v.toDouble();
    }
    qint64 outlet1 = 0, outlet2 = 0, customer1 = 0, customer2 = 0;
    // Source of the ticket numbers invoice() writes. gtest builds a new fixture for each test, so
    // it starts at 0 every time.
    int ticket = 0;
};

}  // namespace records
