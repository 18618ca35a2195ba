#include "fixture.h"
#include "pickers/DatePicker.h"
#include "pickers/datekeys.h"
#include "platform/ui/registry.h"
#include "standins.h"

namespace {

using DatePickerTest = AppFixture;

DatePicker *picker() { return ui::loadedForm<DatePicker>("DatePicker"); }

TEST_F(DatePickerTest, EachStockKeyFillsItsPairValueBoxFirst)
{
    const struct { const char *key, *window, *value, *display; } cases[] = {
        {"startdatehistoryitem", "historyitem", "startdate", "startdatemask"},
        {"enddatehistoryitem", "historyitem", "enddate", "enddatemask"},
        {"startdatehistoryinventoryin", "historyinventoryin", "startdate", "startdatemask"},
        {"enddatehistoryinventoryin", "historyinventoryin", "enddate", "enddatemask"},
        {"startdatehistoryinventoryout", "historyinventoryout", "startdate", "startdatemask"},
        {"enddatehistoryinventoryout", "historyinventoryout", "enddate", "enddatemask"},
        {"startdatehistorykoreksi", "historyKoreksi", "startdatehistorykoreksi", "startdatehistorykoreksimask"},
        {"enddatehistorykoreksi", "historyKoreksi", "enddatehistorykoreksi", "enddatehistorykoreksimask"},
        {"dateinoutinv", "addinoutinventory", "orderdate", "orderdatemask"},
        {"startdatehistorypemakaianbarang", "historyPemakaianBarang", "startdate", "startdatemask"},
        {"enddatehistorypemakaianbarang", "historyPemakaianBarang", "enddate", "enddatemask"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const QString value = QLatin1String(c.value), display = QLatin1String(c.display);
        StandIn *w = openStandIn(QLatin1String(c.window), {value, display});
        pickers::openDatePicker(QLatin1String(c.key));
        EXPECT_EQ(picker()->Calendar1->selectedDate(), QDate::currentDate());
        picker()->Calendar1_Click(QDate(2015, 7, 3));
        EXPECT_EQ(w->writes, (QStringList{value + "=7/3/2015", display + "=3/7/2015"}));
        EXPECT_TRUE(picker()->isHidden());
        ui::unload(QLatin1String(c.window));
    }
}

TEST_F(DatePickerTest, OnlyTheExactLastKeyOfAnOpenWindowIsFilled)
{
    pickers::registerDateKey("testkeylater", {"laterwindow", "tanggal", "tanggalmask"});
    StandIn *later = openStandIn("laterwindow", {"tanggal", "tanggalmask"});
    for (const QString &key : {QString("TestKeyLater"), QString("testkeylater "), QString(), QString("nokey")}) {
        pickers::openDatePicker(key);
        picker()->Calendar1_Click(QDate(2014, 12, 25));
        EXPECT_TRUE(picker()->isHidden());
    }
    EXPECT_TRUE(later->writes.isEmpty());

    // A key registered by another subsystem; the key written last wins.
    pickers::openDatePicker("dateinoutinv");
    pickers::openDatePicker("testkeylater");
    picker()->Calendar1_Click(QDate(2014, 12, 25));
    EXPECT_EQ(later->writes, (QStringList{"tanggal=12/25/2014", "tanggalmask=25/12/2014"}));

    // A window closed meanwhile is not opened again by a pick.
    ui::unload("laterwindow");
    pickers::openDatePicker("testkeylater");
    picker()->Calendar1_Click(QDate(2014, 12, 25));
    EXPECT_EQ(ui::loaded("laterwindow"), nullptr);
}

}  // namespace
