/*
 * Covers the full rebuild of the goods list dummyfindform, run by hand from the maintenance window
 * or automatically when the main window loads. A rebuild clears the list, writes every item's rows
 * and records a history row with the user's name or "OTOMATIS". A manual run also writes a Log
 * entry and a finish message. On load the main window rebuilds when rows are missing or left over,
 * but not when the list is empty or there are no items. SetUp adds one goods item with a LUSIN
 * conversion and one service.
 */
#include "fixture.h"
#include "mainwindow/MDIForm1.h"
#include "pickers/dbmaintenance.h"
#include "items/finditems.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QSqlRecord>
#include <QTimer>

namespace {

class RebuildTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1);
        addItems();
    }
    static void addItems()
    {
        db::execute("insert into inventory (itemname, itemdesc, category, qty, unit, cost, retail, unitconversion) "
                    "values ('A', 'Kopi', 'BARANG', 30, 'PCS', 1000, 1500, 'LUSIN:12')");
        db::execute("insert into inventory (itemname, itemdesc, category, qty, unit, cost, retail) "
                    "values ('B', 'Servis', 'JASA', 0, 'X', 5000, 7000)");
    }
    static QStringList list()
    {
        QStringList out;
        for (const QSqlRecord &r : db::rows("select * from dummyfindform order by nomor"))
            out << QStringLiteral("%1/%2 %3 #%4").arg(r.value("itemname").toString(), r.value("unit").toString(),
                                                      r.value("qty").toString(), r.value("nomor").toString());
        return out;
    }
    static QStringList history()
    {
        QStringList out;
        for (const QSqlRecord &r : db::rows("select empcode from historydatabasemaintenance order by id"))
            out << r.value(0).toString();
        return out;
    }
    static QStringList log()
    {
        QStringList out;
        for (const QSqlRecord &r : db::rows("select empcode, notes from Log order by id"))
            out << r.value(0).toString() + ": " + r.value(1).toString();
        return out;
    }
    // A's 30 PCS give 30 / 12 = 2 LUSIN, and the service B keeps its single row, so the rows are
    // numbered 1 to 3.
    const QStringList full{"A/PCS 30 #1", "A/LUSIN 2 #2", "B/X 0 #3"};
};

TEST_F(RebuildTest, ManualRebuildWritesEveryItemRecordsTheUserAndLogs)
{
    // A stale row for an item that does not exist must be gone after the rebuild.
    db::execute("insert into dummyfindform (itemid, itemname, unit, nomor) values (99, 'OLD', 'PCS', 1)");
    auto *w = dbmaintenance::openFromMenu();
    EXPECT_TRUE(w->Option3->isChecked());
    w->dbmainbtn->click();
    EXPECT_EQ(list(), full);
    const QString name = db::scalar("select empname from employee where id = 1").toString();
    EXPECT_EQ(history(), (QStringList{name}));
    EXPECT_EQ(log(), (QStringList{name + ": Database Maintenance"}));
    // The progress bar counts items, not rows: two items give a maximum of 2 against three rows.
    EXPECT_EQ(w->ProgressBar1->maximum(), 2);
    EXPECT_EQ(w->ProgressBar1->value(), 2);
    EXPECT_EQ(messages->texts(), (QStringList{"Database Maintenance sudah dilakukan"}));
    EXPECT_TRUE(w->isHidden());

    // The history lists runs after the day N days ago, newest first.
    db::execute("insert into historydatabasemaintenance (empcode, transdate, timez) values ('OLD', ?, '9:00:00 AM')",
                {db::date(QDate::currentDate().addDays(-30))});
    w = dbmaintenance::openFromMenu();
    EXPECT_EQ(w->DataGrid2->model()->rowCount(), 2);
    // Option1 narrows the history so the run from 30 days ago drops out, leaving only the run just
    // made.
    w->Option1->setChecked(true);
    EXPECT_EQ(w->DataGrid2->model()->rowCount(), 1);
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 3);
}

TEST_F(RebuildTest, FailedRebuildLeavesTheOldListWhole)
{
    // An automatic run records "OTOMATIS" as the user and writes no Log entry.
    items::rebuildFindForm(items::Rebuild::Automatic, QString());
    EXPECT_EQ(history(), (QStringList{"OTOMATIS"}));
    EXPECT_TRUE(log().isEmpty());
    db::execute("update inventory set qty = 50");
    // The history row is the last write of the rebuild.
    testsupport::refuseInserts("historydatabasemaintenance", "full");
    // The refused history insert makes the manual run throw db::Error after its list writes, and
    // those writes are undone: the list still shows qty 30, not the new 50.
    EXPECT_THROW(items::rebuildFindForm(items::Rebuild::Manual, "x"), db::Error);
    EXPECT_EQ(list(), full);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(RebuildTest, MainWindowLoadRebuildsOnlyWhenRowsAreMissingOrLeftOver)
{
    // Rebuilding through the automatic path leaves the list in its expected state.
    const auto rebuilt = [] { items::rebuildFindForm(items::Rebuild::Automatic, QString()); };
    const struct {
        const char *name;
        std::function<void()> prepare;
        bool rebuilds;
    } cases[] = {
        // Item A has a conversion unit: its two rows are what it should have.
        {"list as rebuilt", rebuilt, false},
        {"list as the item saves left it",
         [] {
             for (const QSqlRecord &r : db::rows("select id from inventory"))
                 items::insertFindFormItem(r.value(0).toString());
         },
         false},
        {"entries that give no row",
         [&] {
             // Entries that give no row are not counted as due, so the rebuilt list still matches
             // and no new rebuild starts.
             db::execute("update inventory set unitconversion = 'LUSIN:12,BAD,DUS:0' where itemname = 'A'");
             rebuilt();
         },
         false},
        {"a row missing",
         [&] {
             rebuilt();
             db::execute("delete from dummyfindform where unit = 'LUSIN'");
         },
         true},
        {"a row left over",
         [&] {
             rebuilt();
             db::execute("insert into dummyfindform (itemid, itemname, unit) values (99, 'GONE', 'PCS')");
         },
         true},
        {"list empty", [] {}, false},
        {"no items",
         [] {
             // With no items nothing is due, and a leftover row alone does not start a rebuild.
             db::execute("insert into dummyfindform (itemid, unit) values (1, 'PCS')");
             db::execute("delete from inventory");
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *t : {"inventory", "dummyfindform", "historydatabasemaintenance"})
            db::execute(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        addItems();
        messages->clear();
        c.prepare();
        const int before = history().size();
        // Unloading and then fetching MDIForm1 loads it afresh, which runs its load check. Timer1
        // is stopped right after so it does not fire during the checks.
        ui::unload("MDIForm1");
        ui::form<MDIForm1>("MDIForm1")->Timer1->stop();
        if (c.rebuilds) {
            // A rebuild shows one notice before it starts and one after it finishes.
            EXPECT_EQ(messages->texts(),
                      (QStringList{"Akan dilakukan Database Maintenance secara Otomatis\nTunggu Sebentar . . . .",
                                   "Database Maintenance sudah dilakukan\nSilahan Launjutkan Aktivitas Anda"}));
            EXPECT_EQ(history().size(), before + 1);
            EXPECT_EQ(list(), full);
        } else {
            EXPECT_TRUE(messages->texts().isEmpty());
            EXPECT_EQ(history().size(), before);
        }
        // Unloaded again so the next case's fetch loads the window from scratch.
        ui::unload("MDIForm1");
    }
}

}  // namespace
