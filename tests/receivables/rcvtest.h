/*
 * Gives each receivables test a logged-in session, the ledger's today pinned to kToday and a
 * DBStart property. On teardown it unloads every form and clears the pinned day, both before
 * AppFixture's own teardown. The static helpers write outlets, customers, invoices and receipts
 * straight into their tables. Each helper uses the outlet flagged defaultaktif = -1 whenever its
 * outlet argument is 0. The reader helpers turn scalars, row counts and ledger lines into values a
 * test can compare as plain text.
 */
#pragma once
// The shop every receivables test starts from: logged in, a fixed today, and
// helpers that write customers, invoices and receipts as the sale leaves them.
#include "core/moneytext.h"
#include "core/session.h"
#include "core/settings.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"

#include <QSqlRecord>

class ReceivablesTest : public AppFixture {
protected:
    // One fixed day for the pinned ledger date, every new customer's firstdate and the helpers'
    // default invoice date, so date filters and period captions come out the same on any run.
    static inline const QDate kToday{2026, 3, 20};
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1);
        ledger::setToday(kToday);
        core::setDBProperty("DBStart", "1/1/2026");
    }
    void TearDown() override
    {
        // Open forms are unloaded and the pinned day reset before AppFixture::TearDown, so neither
        // carries into the next test.
        ui::unloadAll();
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    static qint64 activeOutlet() { return db::scalar("select id from masteroutlet where defaultaktif = -1").toLongLong(); }
    static qint64 addOutlet(const QString &name)
    {
        // New outlets go in with defaultaktif 0, so activeOutlet keeps returning the original one.
        // Slogan, address and phone are built from the name: "B OUTLET" gives "Slogan B OUTLET",
        // "Jalan B OUTLET" and "0800-B OUTLET".
        return db::insert("insert into masteroutlet (mastername, symbol, companyslogan, companyaddress, companyphone, "
                          "defaultaktif) values (?, 'XY', ?, ?, ?, 0)",
                          {name, "Slogan " + name, "Jalan " + name, "0800-" + name});
    }
    static qint64 addCustomer(const QString &code, double credit = 0, qint64 outlet = 0, const QString &name = QString())
    {
        // An empty name becomes "Nama " plus the code, so K1 gets "Nama K1". Outlet 0 falls back
        // to the active outlet, and status is always written as -1.
        return db::insert("insert into customers (custcode, custname, address, city, phone, hp, notes, status, outletid, "
                          "credit, firstdate) values (?, ?, 'Jl. Satu', 'Kota', '021', '0812', '', -1, ?, ?, ?)",
                          {code, name.isEmpty() ? "Nama " + code : name, outlet ? outlet : activeOutlet(), credit,
                           db::date(kToday)});
    }
    // An invoice of the customer: grand total, already paid, its date.
    static qint64 addInvoice(const QString &nofaktur, qint64 custid, double grand, double paid,
                             const QDate &date = kToday, qint64 outlet = 0)
    {
        // subtotal and totalsales get grand, totalsalesx gets twice grand, and total gets the paid
        // amount. statuspaid is yes once paid reaches grand. For example, grand 1000 with paid 0
        // writes totalsalesx 2000 and statuspaid no.
        return db::insert("insert into salesinfo (transdate, tglfaktur, nofaktur, nonota, customerid, nama, subtotal, "
                          "discount, shippingcost, totalsales, totalsalesx, total, outletid, jenissales, statuspaid, "
                          "ticketnumber, tahun) values (?, ?, ?, 'N1', ?, ?, ?, 0, 0, ?, ?, ?, ?, 'UMUM', ?, 1, ?)",
                          {db::date(date), db::date(date), nofaktur, custid, "Pembeli " + nofaktur, grand, grand,
                           grand * 2, paid, outlet ? outlet : activeOutlet(), db::yesNo(paid >= grand), date.year()});
    }
    static qint64 addReceipt(const QString &nobukti, const QString &nofaktur, const QDate &date, const QVariant &cash,
                             const QVariant &transfer, const QVariant &dp, qint64 outlet = 0,
                             const QString &type = QStringLiteral("UMUM"), const QString &cashier = QStringLiteral("kasir"))
    {
        return db::insert("insert into receivepayment (transdate, nobukti, nofaktur, total, cash, transfer, dp, outletid, "
                          "jenissales, employee2, payment, kembali, ticketnumber, tahun) "
                          "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 1, ?)",
                          {db::date(date), nobukti, nofaktur, cash.toDouble() + transfer.toDouble() + dp.toDouble(),
                           cash, transfer, dp, outlet ? outlet : activeOutlet(), type, cashier, date.year()});
    }
    static double number(const QString &sql, const QVariantList &params = {}) { return db::scalar(sql, params).toDouble(); }
    static int count(const QString &table) { return db::scalar("select count(*) from " + table).toInt(); }
    // coalesce gives 0 on an empty mutasiakun, so an id taken before an action lets ledgerLines
    // list exactly the lines written after it.
    static qint64 lastLedgerId() { return db::scalar("select coalesce(max(id), 0) from mutasiakun").toLongLong(); }
    // Ledger lines after an id: "account side amount book".
    static QStringList ledgerLines(qint64 afterId)
    {
        // Lines come in id order, and amounts go through QString::number, so 150.0 reads "150" and
        // 12.5 reads "12.5".
        QStringList out;
        for (const QSqlRecord &r :
             db::rows("select codeacct, dk, amount, jenis from mutasiakun where id > ? order by id", {afterId}))
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(r.value(0).toString(), r.value(1).toString(), QString::number(r.value(2).toDouble()),
                            r.value(3).toString());
        return out;
    }
};
