/*
 * Checks the date picker that opener windows show through a date button or through
 * pickers::openDatePicker. The picker starts on today's date. A calendar click writes the chosen
 * date into the value box and then into the display box of the pair handed over last, then hides.
 * Each case opens the real window, watches both boxes' textChanged, and unloads the window before
 * the next case.
 */
#include "fixture.h"
#include "pickers/DatePicker.h"
#include "pickers/datekeys.h"
#include "platform/ui/registry.h"
#include "standins.h"

#include <QPushButton>

namespace {

using DatePickerTest = AppFixture;

// Fetched by name from the form registry on each call, so every check sees whatever form is
// currently loaded under "DatePicker".
DatePicker *picker() { return ui::loadedForm<DatePicker>("DatePicker"); }

TEST_F(DatePickerTest, EachStockDateButtonFillsItsPairValueBoxFirst)
{
    const struct { const char *window, *button, *value, *display; } cases[] = {
        {"historyitem", "sdatebtn", "startdate", "startdatemask"},
        {"historyitem", "edatebtn", "enddate", "enddatemask"},
        {"historyinventoryin", "sdatebtn", "startdate", "startdatemask"},
        {"historyinventoryin", "edatebtn", "enddate", "enddatemask"},
        {"historyinventoryout", "sdatebtn", "startdate", "startdatemask"},
        {"historyinventoryout", "edatebtn", "enddate", "enddatemask"},
        {"historyKoreksi", "sdatebtn", "startdatehistorykoreksi", "startdatehistorykoreksimask"},
        {"historyKoreksi", "edatebtn", "enddatehistorykoreksi", "enddatehistorykoreksimask"},
        {"addinoutinventory", "orderdatebtn", "orderdate", "orderdatemask"},
        {"historyPemakaianBarang", "sdatebtn", "startdate", "startdatemask"},
        {"historyPemakaianBarang", "edatebtn", "enddate", "enddatemask"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.button);
        QWidget *w = ui::openWindow(QLatin1String(c.window));
        ASSERT_NE(w, nullptr);
        const QString value = QLatin1String(c.value), display = QLatin1String(c.display);
        QStringList writes;
        for (const QString &box : {value, display}) {
            auto *e = w->findChild<QLineEdit *>(box);
            ASSERT_NE(e, nullptr);
            // Each write is recorded as "box=text", so the list also shows which box of the pair
            // was filled first.
            QObject::connect(e, &QLineEdit::textChanged, e, [&writes, box](const QString &t) { writes << box + "=" + t; });
        }
        w->findChild<QPushButton *>(QLatin1String(c.button))->click();
        EXPECT_EQ(picker()->Calendar1->selectedDate(), QDate::currentDate());
        picker()->Calendar1_Click(QDate(2015, 7, 3));
        // 3 July 2015 reaches the value box month first, as "7/3/2015", and the display box day
        // first, as "3/7/2015". Only the first two writes are compared, so any later writes from
        // the window's own handlers do not count.
        EXPECT_EQ(writes.mid(0, 2), (QStringList{value + "=7/3/2015", display + "=3/7/2015"}));
        EXPECT_TRUE(picker()->isHidden());
        ui::unload(QLatin1String(c.window));
        // Pending events are processed so the unloaded window is gone before the next case opens a
        // window under the same name.
        testsupport::processEvents();
    }
}

TEST_F(DatePickerTest, OnlyTheLastPairOfAnOpenWindowIsFilled)
{
    StandIn *earlier = openStandIn("earlierwindow", {"tgl", "tglmask"});
    StandIn *later = openStandIn("laterwindow", {"tanggal", "tanggalmask"});
    auto box = [](StandIn *w, const char *name) { return w->findChild<QLineEdit *>(QLatin1String(name)); };

    // The pair handed over last wins.
    pickers::openDatePicker(box(earlier, "tgl"), box(earlier, "tglmask"));
    pickers::openDatePicker(box(later, "tanggal"), box(later, "tanggalmask"));
    // 25 December 2014 goes only to the later pair: "12/25/2014" and "25/12/2014".
    picker()->Calendar1_Click(QDate(2014, 12, 25));
    EXPECT_EQ(later->writes, (QStringList{"tanggal=12/25/2014", "tanggalmask=25/12/2014"}));
    EXPECT_TRUE(earlier->writes.isEmpty());

    // A window closed meanwhile takes no date, is not opened again, and the
    // picker still hides.
    pickers::openDatePicker(box(later, "tanggal"), box(later, "tanggalmask"));
    ui::unload("laterwindow");
    testsupport::processEvents();
    picker()->Calendar1_Click(QDate(2014, 12, 26));
    // The picker must not load the closed window again just to write into it.
    EXPECT_EQ(ui::loaded("laterwindow"), nullptr);
    EXPECT_TRUE(picker()->isHidden());
    EXPECT_TRUE(earlier->writes.isEmpty());
    ui::unload("earlierwindow");
}

}  // namespace
