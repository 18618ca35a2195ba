#pragma once
// Shared set-up of the accounts, cash and bank tests: a logged-in user on
// slot 2, a fixed today, and readers of the ledger rows.
#include "core/settings.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QSqlRecord>

class CashBankTest : public AppFixture {
protected:
    static inline const QDate kToday{2024, 3, 15};
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1);
        ledger::setToday(kToday);
        core::setDBProperty("DBStart", "1/1/2023");
    }
    void TearDown() override
    {
        ui::unloadAll();
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    // Gives the account a balance through the ledger, as a posting would.
    void fund(const QString &account, double amount, const QString &book = "Akun")
    {
        ledger::updateKasAkun(amount, account, "d", book);
    }
    double balance(const QString &account) { return ledger::getSaldoAkhirAkun(account); }
    struct Movement {
        QString account, side, book, nomutasi, text, flag;
        double amount = 0;
        QDate date;
    };
    QList<Movement> movements(const QString &where = "1 = 1", const QVariantList &params = {})
    {
        QList<Movement> out;
        for (const QSqlRecord &r : db::rows("select codeacct, dk, jenis, nomutasi, keterangan, flag, amount, transdate "
                                            "from mutasiakun where " + where + " order by id", params))
            out.append({r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                        r.value(4).toString(), r.value(5).toString(), r.value(6).toDouble(), db::toDate(r.value(7))});
        return out;
    }
    int count(const QString &table) { return db::scalar("select count(*) from " + table).toInt(); }
};
