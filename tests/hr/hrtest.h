#pragma once
// Shared set-up of the staff tests: a logged-in user, a fixed today, an MDI
// frame, and helpers that add employees and read the log.
#include "core/settings.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"

#include <QMdiArea>
#include <QSqlRecord>
#include <QTableView>

class HrTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1);
        ledger::setToday(QDate(2024, 3, 15));
        core::setDBProperty("DBStart", "1/1/2022");
        area = testsupport::openMdiFrame({1366, 768});
    }
    void TearDown() override
    {
        testsupport::closeMdiFrame(area);
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    qint64 addEmp(const QString &name, const QString &city = QString(), bool aktif = true)
    {
        return db::insert("insert into employee (empname, city, address, title, username, aktif) values (?, ?, ?, ?, ?, ?)",
                          {name, city, "Jl. " + name, "Staf", name.toLower(), db::yesNo(aktif)});
    }
    int logLines(const QString &note) { return db::scalar("select count(*) from Log where notes = ?", {note}).toInt(); }
    template <class T>
    T *open(const char *name)
    {
        return dynamic_cast<T *>(ui::openWindow(QLatin1String(name)));
    }
    // A column of every row of a grid.
    static QStringList column(QTableView *grid, const QString &field)
    {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r) out << ui::rowValue(grid, r, field).toString();
        return out;
    }
    // Makes a row of the grid current, as a user moving to it.
    static void pick(QTableView *grid, int row) { grid->setCurrentIndex(grid->model()->index(row, 1)); }
    static int rowOf(QTableView *grid, const QString &field, const QVariant &value)
    {
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (ui::rowValue(grid, r, field).toString() == value.toString()) return r;
        return -1;
    }
    QMdiArea *area = nullptr;
};
