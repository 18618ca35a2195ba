/*
 * Derived purchasing test fixtures build on these helpers. SetUp pins the ledger's today to
 * kToday, records the first outlet and opens the frame. TearDown undoes these steps in reverse
 * order before AppFixture tears down. Suppliers, items and purchase lines are inserted straight
 * into the tables. savedOnCredit then saves, through purchasing::savePurchase, the line left in
 * the purchase lines table, so a test always gets a purchase of exactly one line whose cost is the
 * amount.
 */
#pragma once
// Shared set-up of the purchasing tests: a logged-in user, a fixed today, an
// MDI frame, and helpers that make suppliers, items and purchase lines.
#include "fixture.h"
#include "core/session.h"
#include "ledger/ledger.h"
#include "items/finditems.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"
#include "purchasing/polines.h"
#include "purchasing/purchasestore.h"

#include <QMdiArea>
#include <QSqlRecord>

class PurchasingTest : public AppFixture {
protected:
    // Tests place every row relative to this day. The default month-long lists include day -30 and
    // leave out day -31.
    static inline const QDate kToday{2024, 3, 15};
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
        ledger::setToday(kToday);
        // The lowest outlet id is used for every purchase saved through savedOnCredit.
        outletId = db::scalar("select id from masteroutlet order by id").toLongLong();
        area = testsupport::openMdiFrame({1366, 768});
    }
    void TearDown() override
    {
        testsupport::closeMdiFrame(area);
        // The pinned date is cleared so that the next fixture starts without it.
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    qint64 addVendor(const QString &code, double credit = 0)
    {
        // Every supplier starts with status -1, and its name is "Nama " followed by the code,
        // which is the form the windows' labels and messages are checked against.
        return db::insert("insert into vendor (vendorcode, vendorname, address, city, phone, status, vendorcredit) "
                          "values (?, ?, 'Jl. Mawar', 'Bandung', '022', -1, ?)",
                          {code, "Nama " + code, credit});
    }
    qint64 addItem(const QString &code, const QString &conversion = QString(), double qty = 10)
    {
        // A null conversion stores NULL in unitconversion, while an empty but non-null string is
        // stored as an empty string.
        const qint64 id = db::insert("insert into inventory (itemname, itemdesc, category, type, jenis, unit, "
                                     "unitconversion, qty, cost, retail) values (?, ?, 'BARANG', 'T1', 'GRUP A', "
                                     "'PCS', ?, ?, 1500, 2000)",
                                     {code, "Nama " + code, conversion.isNull() ? QVariant() : conversion, qty});
        items::insertFindFormItem(QString::number(id));
        return id;
    }
    qint64 addLine(qint64 item, double qty, double price, const QString &unit = "PCS")
    {
        // costtotal is qty × price; for example, one line at 500000 costs 500000.
        return db::insert("insert into " + purchasing::poLinesTable() +
                              " (itemid, itemname, itemdesc, qty, received, unit, cost, costtotal) "
                              "values (?, 'X', 'X', ?, 1, ?, ?, ?)",
                          {item, qty, unit, price, qty * price});
    }
    // A purchase of one line saved on credit; returns its number.
    QString savedOnCredit(qint64 vendor, double amount)
    {
        // Pending lines are cleared first, so the saved purchase holds only the line added next.
        purchasing::deleteDummyPOItems();
        // ++m_items gives each item a fresh code (I1, I2, ...), so several purchases in one test
        // never share an item.
        addLine(addItem("I" + QString::number(++m_items)), 1, amount);
        purchasing::Purchase p;
        p.date = kToday;
        p.vendorId = vendor;
        p.vendorCode = db::scalar("select vendorcode from vendor where id = ?", {vendor}).toString();
        p.outletId = outletId;
        p.hutang = true;
        return purchasing::savePurchase(p).number;
    }
    // Ledger movement lines as "account side amount book".
    QStringList movements(const QString &like = "%")
    {
        QStringList out;
        // Only rows whose keterangan matches the LIKE pattern are included, in insertion order.
        // Amounts are written with no decimals.
        for (const QSqlRecord &r : db::rows("select codeacct, dk, amount, jenis from mutasiakun where keterangan like ? "
                                            "order by id", {like}))
            out << QStringLiteral("%1 %2 %3 %4").arg(r.value(0).toString(), r.value(1).toString(),
                                                       QString::number(r.value(2).toDouble(), 'f', 0),
                                                       r.value(3).toString());
        return out;
    }
    // Returns every scalar as a double, so counts compare with plain integers and a NULL result
    // reads as 0.
    double value(const QString &sql, const QVariantList &params = {}) { return db::scalar(sql, params).toDouble(); }
    qint64 outletId = 0;
    QMdiArea *area = nullptr;
    // Counts the items made by savedOnCredit. It starts at 0 for each test.
    int m_items = 0;
};
