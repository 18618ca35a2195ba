#include "platform/ui/messages.h"
#include "platform/ui/periodfilter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 3, 15);

// A period strip as a window lays it out, with the periods it tells.
struct Strip {
    QWidget window;
    QRadioButton *day, *week, *month;
    QLineEdit *start, *end, *startShown, *endShown;
    QPushButton *filter, *clear;
    ui::PeriodFilter *period;
    QList<ui::Period> told;
    int clears = 0;

    explicit Strip(ui::PeriodFilter::Trigger trigger)
    {
        auto *l = new QVBoxLayout(&window);
        l->addWidget(day = new QRadioButton(QStringLiteral("Hari Ini"), &window));
        l->addWidget(week = new QRadioButton(QStringLiteral("1 Minggu"), &window));
        l->addWidget(month = new QRadioButton(QStringLiteral("1 Bulan"), &window));
        for (QLineEdit **b : {&start, &end, &startShown, &endShown}) l->addWidget(*b = new QLineEdit(&window));
        l->addWidget(filter = new QPushButton(QStringLiteral("Filter"), &window));
        l->addWidget(clear = new QPushButton(QStringLiteral("Clear"), &window));
        ui::PeriodFilter::Controls c;
        c.options = {{day, 0}, {week, 7}, {month, 30}};
        c.start = start;
        c.end = end;
        c.startShown = startShown;
        c.endShown = endShown;
        c.filter = filter;
        c.clear = clear;
        c.trigger = trigger;
        c.today = [] { return kToday; };
        period = new ui::PeriodFilter(c, &window);
        QObject::connect(period, &ui::PeriodFilter::periodChosen, [this](const ui::Period &p) { told << p; });
        QObject::connect(period, &ui::PeriodFilter::cleared, [this] { ++clears; });
        window.show();
    }
};

// At the left edge, where an option button's round box is.
void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

// Each option tells its days back from today with an open end; a click on
// the option already chosen lists again only where the window asks for it,
// and choosing an option by code tells it only where a turn-on does.
TEST(PeriodFilter, OptionsTellTheirDaysBackFromToday)
{
    for (auto trigger : {ui::PeriodFilter::Trigger::Toggled, ui::PeriodFilter::Trigger::Clicked}) {
        const bool byClick = trigger == ui::PeriodFilter::Trigger::Clicked;
        SCOPED_TRACE(byClick ? "clicked" : "toggled");
        Strip s(trigger);
        const struct { QRadioButton *option; int index, days; QDate from; } cases[] = {
            {s.week, 1, 7, QDate(2026, 3, 8)},
            {s.month, 2, 30, QDate(2026, 2, 13)},
            {s.day, 0, 0, kToday},
        };
        for (const auto &c : cases) {
            s.told.clear();
            click(c.option);
            ASSERT_EQ(s.told.size(), 1);
            EXPECT_EQ(s.told[0].from, c.from);
            EXPECT_FALSE(s.told[0].to.isValid());
            EXPECT_EQ(s.told[0].option, c.index);
            EXPECT_EQ(s.told[0].days, c.days);
            EXPECT_EQ(s.period->chosen().from, c.from);
        }
        s.told.clear();
        click(s.day);
        EXPECT_EQ(s.told.size(), byClick ? 1 : 0);
        s.told.clear();
        s.week->setChecked(true);
        EXPECT_EQ(s.told.size(), byClick ? 0 : 1);
    }
    Strip none(ui::PeriodFilter::Trigger::Toggled);
    EXPECT_FALSE(none.period->chosen().from.isValid());
}

// Filter tells the range of the two value boxes, or says why not once and
// tells nothing; Clear empties the four boxes and tells no period.
TEST(PeriodFilter, FilterTellsTheRangeOrRefusesAndClearEmptiesTheBoxes)
{
    const struct { const char *start, *end; QDate from, to; } cases[] = {
        {"3/1/2026", "3/15/2026", QDate(2026, 3, 1), QDate(2026, 3, 15)},
        {" 12/31/2025", "1/2/2026 ", QDate(2025, 12, 31), QDate(2026, 1, 2)},
        {"", "3/15/2026", {}, {}},
        {"3/1/2026", "", {}, {}},
        {"", "", {}, {}},
        {"13/1/2026", "3/15/2026", {}, {}},
        {"3/1/2026", "2/30/2026", {}, {}},
        {"kemarin", "3/15/2026", {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " - " + c.end);
        ui::MessageRecorder messages;
        Strip s(ui::PeriodFilter::Trigger::Toggled);
        s.start->setText(QString::fromLatin1(c.start));
        s.end->setText(QString::fromLatin1(c.end));
        click(s.filter);
        if (c.from.isValid()) {
            EXPECT_TRUE(messages.texts().isEmpty());
            ASSERT_EQ(s.told.size(), 1);
            EXPECT_EQ(s.told[0].from, c.from);
            EXPECT_EQ(s.told[0].to, c.to);
            EXPECT_EQ(s.told[0].option, -1);
        } else {
            EXPECT_EQ(messages.texts(), QStringList{"Tanggal awal dan akhir tidak boleh kosong"});
            EXPECT_TRUE(s.told.isEmpty());
        }
    }

    Strip s(ui::PeriodFilter::Trigger::Toggled);
    for (QLineEdit *b : {s.start, s.end, s.startShown, s.endShown}) b->setText(QStringLiteral("3/1/2026"));
    click(s.clear);
    for (QLineEdit *b : {s.start, s.end, s.startShown, s.endShown}) EXPECT_TRUE(b->text().isEmpty());
    EXPECT_EQ(s.clears, 1);
    EXPECT_TRUE(s.told.isEmpty());
}

}  // namespace
