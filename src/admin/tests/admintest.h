#pragma once
// Shared set-up of the administration tests: the built-in user logged in, a
// fixed today and an MDI frame the windows open in.
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QMdiArea>
#include <QSqlRecord>

class AdminTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1);
        ledger::setToday(today);
        area = testsupport::openMdiFrame({1366, 768});
    }
    void TearDown() override
    {
        testsupport::closeMdiFrame(area);
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    template <class T>
    T *open(const char *name)
    {
        return dynamic_cast<T *>(ui::openWindow(QLatin1String(name)));
    }
    // Every insert into the table fails, on either engine. The table name is
    // the test's own.
    void refuseInserts(const QString &table)
    {
        if (testsupport::onServer()) {
            db::execute(QStringLiteral("create function refuse_ins_%1() returns trigger as $$ begin raise exception "
                                       "'refused'; end $$ language plpgsql").arg(table));
            db::execute(QStringLiteral("create trigger refuse_ins_%1 before insert on %1 for each row execute "
                                       "function refuse_ins_%1()").arg(table));
            return;
        }
        db::execute(QStringLiteral("create trigger refuse_ins_%1 before insert on %1 begin select raise(abort, "
                                   "'refused'); end").arg(table));
    }
    int count(const QString &table) { return db::scalar("select count(*) from " + table).toInt(); }
    const QDate today{2024, 6, 15};
    QMdiArea *area = nullptr;
};
