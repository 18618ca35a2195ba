/*
 * StockViewTest extends AppFixture. SetUp runs the base set-up first, then logs in user 1, fixes
 * today at 2024-03-15, sets DBStart and opens a 1366×768 MDI frame. TearDown closes the frame and
 * clears today before running the base tear-down. The helpers insert rows straight into inventory,
 * inventoryin, inventoryout and inventorykoreksi.
 */
#pragma once
// Shared set-up of the history and balance tests: a logged-in user, a fixed
// today, an MDI frame, and helpers that write movement rows.
#include "core/settings.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QMdiArea>
#include <QRadioButton>
#include <QSqlRecord>

class StockViewTest : public AppFixture {
protected:
    // The base set-up has to run first so that the login, today and the setting apply to a
    // prepared application.
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1);
        ledger::setToday(QDate(2024, 3, 15));
        core::setDBProperty("DBStart", "1/1/2022");
        area = testsupport::openMdiFrame({1366, 768});
    }
    // Runs in reverse order of SetUp, and resetting today keeps the fixed date from leaking into
    // later tests.
    void TearDown() override
    {
        testsupport::closeMdiFrame(area);
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    // Stores the code as itemname and "Nama " plus the code as itemdesc, and returns the id from
    // db::insert. The defaults give a stock value of 3 × 1500 = 4500.
    qint64 addItem(const QString &code, const QString &category = "BARANG", double qty = 3, double cost = 1500)
    {
        return db::insert("insert into inventory (itemname, itemdesc, category, type, jenis, qty, unit, cost) "
                          "values (?, ?, ?, 'T1', 'GRUP A', ?, 'PCS', ?)",
                          {code, "Nama " + code, category, qty, cost});
    }
    void goodsIn(qint64 item, const QDate &d, double qty, const QString &unit, qint64 vendor, const QString &no)
    {
        db::execute("insert into inventoryin (transdate, nobukti, itemid, qty, unit, vendorid) values (?, ?, ?, ?, ?, ?)",
                    {db::date(d), no, item, qty, unit, vendor});
    }
    // Issues are always written in PCS.
    void goodsOut(qint64 item, const QDate &d, double qty, qint64 customer, const QString &no)
    {
        db::execute("insert into inventoryout (transdate, nobukti, itemid, qty, unit, customerid) "
                    "values (?, ?, ?, ?, 'PCS', ?)",
                    {db::date(d), no, item, qty, customer});
    }
    // kind may be a null QVariant, which stores a correction of no known type. The employee is
    // always Budi.
    void correction(qint64 item, const QDate &d, double qty, const QVariant &kind)
    {
        db::execute("insert into inventorykoreksi (itemid, actiondate, qty, unit, koreksitype, employee) "
                    "values (?, ?, ?, 'PCS', ?, 'Budi')",
                    {item, db::date(d), qty, kind});
    }
    // Counts the Log rows whose notes match the given text exactly.
    int logLines(const QString &note)
    {
        return db::scalar("select count(*) from Log where notes = ?", {note}).toInt();
    }
    // Opened in SetUp and closed in TearDown.
    QMdiArea *area = nullptr;
};
