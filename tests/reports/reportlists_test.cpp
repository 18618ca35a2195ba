/*
 * Tests the report filter helpers. The helpers fill outlet, sales type, year and month combo boxes
 * from the database and settings, and the chosen-value readers turn the current entry back into an
 * id, name or number. Other tests cover the half-open date ranges and the month period names. Each
 * test fills widgets with a reports fill function and reads them back with the matching chosen
 * reader.
 */
#include "core/settings.h"
#include "fixture.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "reports/reportlists.h"

#include <QComboBox>
#include <QGroupBox>

namespace {

// Collects every item text of a combo box in index order, so a whole list can be compared in one
// expectation.
QStringList entries(const QComboBox &box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
    return out;
}

class ReportListsTest : public AppFixture {
protected:
    void TearDown() override
    {
        // Hands ledger an empty QDate after each test, because the year test fixes today with
        // setToday; this runs before the base fixture's teardown.
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    // Inserts an outlet row and returns its new id; the flag goes through db::yesNo, and the
    // default false writes the non-active value.
    qint64 outlet(const QString &name, bool active = false)
    {
        return db::insert("insert into masteroutlet (mastername, defaultaktif) values (?, ?)",
                          {name, db::yesNo(active)});
    }
};

TEST_F(ReportListsTest, OutletListOpensOnTheFirstOutletNamedAsTheActiveOne)
{
    db::execute("delete from masteroutlet");
    const qint64 a = outlet("TOKO A");
    const qint64 b = outlet("TOKO B");
    outlet("TOKO B", true);  // same name as an earlier outlet: the earlier one is chosen
    QComboBox names, ids;
    reports::fillOutletList(&names, &ids);
    // The all-outlets entry comes first, then one entry per row; same names are kept, so three
    // rows give four entries.
    EXPECT_EQ(entries(names), QStringList({"<< SEMUA >>", "TOKO A", "TOKO B", "TOKO B"}));
    // The id list runs parallel to the names; the all entry holds -1, and only the first three are
    // compared because the third row's id is not kept.
    EXPECT_EQ(entries(ids).mid(0, 3), QStringList({"-1", QString::number(a), QString::number(b)}));
    // Index 2 is outlet b, the first entry with the active row's name, not the active row itself
    // at index 3.
    EXPECT_EQ(names.currentIndex(), 2);
    EXPECT_EQ(ids.currentIndex(), 2);
    EXPECT_EQ(reports::chosenOutletId(&names, &ids), b);

    names.setCurrentIndex(0);
    // followOutlet moves the id list to the names list's index; the -1 of the all entry then reads
    // as 0 from chosenOutletId.
    reports::followOutlet(&names, &ids);
    EXPECT_EQ(ids.currentText(), "-1");
    EXPECT_EQ(reports::chosenOutletId(&names, &ids), 0);

    // Without an active outlet the list opens on all outlets.
    db::execute("update masteroutlet set defaultaktif = 0");
    reports::fillOutletList(&names, &ids);
    EXPECT_EQ(names.currentIndex(), 0);
    EXPECT_EQ(names.count(), 4);  // filled afresh, not appended
}

TEST_F(ReportListsTest, SalesTypeListKeepsToTheDefaultTypeUnderTheOtherPriceSet)
{
    db::execute("delete from masterjenissales");
    db::execute("insert into masterjenissales (namajenissales, defaultaktif) values ('RESELLER', 0), "
                "('GROSIR', -1), ('ECERAN', 0)");
    // Each case gives the Setting value, whether GROSIR carries the default flag, the entry
    // expected to be current, and whether the frame stays shown; only "1" keeps the frame and
    // opens on all types.
    struct Case {
        const char *setting;
        bool hasDefault;
        QString chosen;
        bool frameShown;
    } cases[] = {
        {"1", true, "<< SEMUA >>", true},
        {"0", true, "GROSIR", false},
        {"2", false, "<< SEMUA >>", false},
        {"", true, "GROSIR", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        core::setDBProperty("Setting", c.setting);
        db::execute("update masterjenissales set defaultaktif = ? where namajenissales = 'GROSIR'",
                    {db::yesNo(c.hasDefault)});
        QComboBox types;
        QGroupBox frame;
        // Shown first so the test can see fillSalesTypeList hide it.
        frame.show();
        reports::fillSalesTypeList(&types, &frame);
        // Names come sorted after the all entry, whatever their insert order.
        EXPECT_EQ(entries(types), QStringList({"<< SEMUA >>", "ECERAN", "GROSIR", "RESELLER"}));
        EXPECT_EQ(types.currentText(), c.chosen);
        EXPECT_EQ(frame.isVisible(), c.frameShown);
        // The all entry reads as an empty type name.
        EXPECT_EQ(reports::chosenSalesType(&types), c.chosen == "<< SEMUA >>" ? QString() : c.chosen);
    }
}

TEST_F(ReportListsTest, YearListRunsFromTheStartYearOrHoldsThisYear)
{
    ledger::setToday(QDate(2026, 3, 9));
    // DBStart is month/day/year; with today fixed in 2026, 1/15/2023 gives 2023 through 2026,
    // while an empty, unparsable or later start gives only 2026.
    struct Case {
        const char *dbstart;
        QStringList years;
    } cases[] = {
        {"1/15/2023", {"2023", "2024", "2025", "2026"}},
        {"12/31/2026", {"2026"}},
        {"", {"2026"}},
        {"not a date", {"2026"}},
        {"2/1/2027", {"2026"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dbstart);
        core::setDBProperty("DBStart", c.dbstart);
        QComboBox years;
        reports::fillYearList(&years);
        EXPECT_EQ(entries(years), c.years);
        EXPECT_EQ(years.currentText(), "2026");
        EXPECT_EQ(reports::chosenYear(&years), 2026);
    }
}

TEST_F(ReportListsTest, OnlyAnEntryPickedFromTheListIsAChoice)
{
    QComboBox months;
    // Editable, so typed text can differ from the picked entry.
    months.setEditable(true);
    reports::fillMonthList(&months);
    EXPECT_EQ(months.count(), 12);
    // Freshly filled, no month counts as picked yet, so the reader gives 0.
    EXPECT_EQ(reports::chosenMonth(&months), 0);
    months.setCurrentIndex(2);
    // Index 2 reads as month 3: month numbers are index plus one.
    EXPECT_EQ(reports::chosenMonth(&months), 3);
    months.setEditText("4");  // typed over the entry
    // Text typed over an entry is no choice, even when it names a month.
    EXPECT_EQ(reports::chosenMonth(&months), 0);

    QComboBox years;
    years.addItems({"2026", "26", "abcd"});
    // Only the four-digit 2026 reads as a year; "26" and "abcd" both give 0.
    const int expected[] = {2026, 0, 0};
    for (int i = 0; i < 3; ++i) {
        years.setCurrentIndex(i);
        EXPECT_EQ(reports::chosenYear(&years), expected[i]) << i;
    }
}

TEST_F(ReportListsTest, RangesAreHalfOpenAndMonthNamesEndWithTheDash)
{
    // Each range ends on the first day after the period, so February 2024 runs from 2/1 up to 3/1
    // and December ends on the next 1 January.
    const auto feb = reports::monthRange(2024, 2);
    EXPECT_EQ(feb.from, QDate(2024, 2, 1));
    EXPECT_EQ(feb.to, QDate(2024, 3, 1));
    const auto dec = reports::monthRange(2024, 12);
    EXPECT_EQ(dec.to, QDate(2025, 1, 1));
    const auto year = reports::yearRange(2024);
    EXPECT_EQ(year.from, QDate(2024, 1, 1));
    EXPECT_EQ(year.to, QDate(2025, 1, 1));
    // dayRange's end is the day after its last day: 2/29 becomes 3/1.
    const auto days = reports::dayRange(QDate(2024, 1, 31), QDate(2024, 2, 29));
    EXPECT_EQ(days.to, QDate(2024, 3, 1));
    const auto backwards = reports::dayRange(QDate(2024, 2, 2), QDate(2024, 2, 1));
    EXPECT_EQ(backwards.from, backwards.to);  // no day at all

    EXPECT_EQ(reports::monthPeriodName(3), "MARET - ");
    EXPECT_EQ(reports::monthPeriodName(12), "DESEMBER - ");
    // A month outside 1 to 12 gives an empty name.
    EXPECT_EQ(reports::monthPeriodName(13), "");
}

}  // namespace
