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
    int count(const QString &table) { return db::scalar("select count(*) from " + table).toInt(); }
    const QDate today{2024, 6, 15};
    QMdiArea *area = nullptr;
};
