/*
 * Fixture base for the report tests. SetUp logs in, fixes today at 2024-06-20, sets DBStart and
 * Setting, replaces all outlets and sales types with known rows, and keeps the ids of the
 * customers and items it adds. Tests then write rows through the helpers and read a report's rows
 * back as strings with column(). TearDown closes an MDI frame only when openFrame made one, then
 * clears the fixed date before the base teardown.
 */
#pragma once
// A small shop for the report tests: two outlets, two sales types, customers,
// items, and helpers that write invoices, lines and receipts as the sale and
// the receivables save them.
#include "core/settings.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/report/report.h"
#include "platform/ui/registry.h"

#include <QDate>
#include <QMdiArea>

class SalesData : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The second argument selects which staging table the accumulation reports fill, the one
        // ending in 2; a transaction test switches to 3 and sees a separate table.
        testsupport::loginAs(1, 2);
        ledger::setToday(QDate(2024, 6, 20));
        core::setDBProperty("DBStart", "1/1/2023");
        core::setDBProperty("Setting", "1");
        db::execute("delete from masteroutlet");
        // Outlet A carries the default flag, so the outlet list opens on TOKO A.
        outletA = db::insert("insert into masteroutlet (mastername, defaultaktif) values ('TOKO A', -1)");
        outletB = db::insert("insert into masteroutlet (mastername, defaultaktif) values ('TOKO B', 0)");
        db::execute("delete from masterjenissales");
        // UMUM carries the default flag, which the window keeps to under Setting "0".
        db::execute("insert into masterjenissales (namajenissales, defaultaktif) values ('UMUM', -1), ('GROSIR', 0)");
        cust1 = db::insert("insert into customers (custcode, custname, address, city) values ('C001', 'Ani', 'Jl. A', 'Solo')");
        cust2 = db::insert("insert into customers (custcode, custname, address, city) values ('C002', 'Budi', 'Jl. B', 'Solo')");
        item1 = addItem("B001", "Barang Satu", "BARANG", "T1", "GA");
        item2 = addItem("B002", "Barang Dua", "BARANG", "T2", "GB");
        service = addItem("J001", "Jasa Pasang", "JASA", "T3", "GC");
    }
    void TearDown() override
    {
        if (area) testsupport::closeMdiFrame(area);
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    // Window tests call this before ui::openWindow; otherwise area stays null and TearDown skips
    // the close.
    void openFrame() { area = testsupport::openMdiFrame({1366, 768}); }

    qint64 addItem(const QString &code, const QString &name, const QString &category, const QString &type,
                   const QString &jenis)
    {
        // Returns the new id; the code goes into itemname and the name into itemdesc, with PCS as
        // the unit.
        return db::insert("insert into inventory (itemname, itemdesc, category, type, jenis, unit) values (?, ?, ?, ?, ?, 'PCS')",
                          {code, name, category, type, jenis});
    }
    // An invoice header; paid when total reaches totalsales.
    qint64 invoice(const QString &no, const QDate &d, qint64 outlet, const QString &type, qint64 customer,
                   double totalsales, double total, double totalsalesx = 0)
    {
        // nonota is "N" plus the number, nama is "Nama " plus the number, and subtotal repeats
        // totalsales; for example F2 with 200 sold and total 50 is stored unpaid.
        return db::insert("insert into salesinfo (nofaktur, nonota, transdate, outletid, jenissales, customerid, nama, "
                          "subtotal, totalsales, total, totalsalesx, statuspaid) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {no, "N" + no, db::date(d), outlet, type, customer, "Nama " + no, totalsales, totalsales,
                           total, totalsalesx, db::yesNo(total >= totalsales)});
    }
    qint64 line(const QString &no, const QDate &d, qint64 item, double qty, double price, double cost, qint64 outlet,
                const QString &type, const QString &unit = "PCS")
    {
        return db::insert("insert into sales (nofaktur, transdate, itemid, qty, unit, itemprice, itemcost, outletid, "
                          "jenissales) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {no, db::date(d), item, qty, unit, price, cost, outlet, type});
    }
    qint64 receipt(const QString &nobukti, const QString &no, const QDate &d, double payment, double total)
    {
        return db::insert("insert into receivepayment (nobukti, nofaktur, transdate, payment, total) values (?, ?, ?, ?, ?)",
                          {nobukti, no, db::date(d), payment, total});
    }

    // A column of every row of a report's rows.
    static QStringList column(const report::Rows &rows, const QString &name)
    {
        QStringList out;
        for (int i = 0; i < rows.count(); ++i) {
            // Dates become ISO text; doubles and 64-bit integers go through QString::number with
            // six significant digits, so 50.0 prints "50"; anything else uses toString.
            const QVariant v = rows.value(i, name);
            if (v.typeId() == QMetaType::QDate) out << v.toDate().toString(Qt::ISODate);
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)
                out << QString::number(v.toDouble());
            else out << v.toString();
        }
        return out;
    }

    // Filled by SetUp; zero before it runs.
    qint64 outletA = 0, outletB = 0, cust1 = 0, cust2 = 0, item1 = 0, item2 = 0, service = 0;
    QMdiArea *area = nullptr;
};
