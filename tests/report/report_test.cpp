/*
 * Tests the report engine from packed Rows storage to painted pages and the Viewer. Each test
 * defines a named layout from JSON with report::defineLayout and fetches its shared instance with
 * report::layout. It feeds that instance Rows with setDataSource and formats it into a Document,
 * whose pages hold Placed objects with a name, text and rectangle in twips. Formulas and format
 * handlers are registered under a layout name and act on every later run of that layout. Some
 * tests therefore register nullptr at the end to remove their handler. Viewers format from a
 * report instance and also decide when its rows are discarded.
 */
#include "fixture.h"
#include "platform/db/database.h"
#include "platform/report/report.h"
#include "platform/report/viewer.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace {

using report::Rows;

// Outlet and kind are the two group levels; the rows come unsorted.
Rows salesRows()
{
    // The rows arrive in neither outlet nor kind order, and within a group the input order is
    // kept. That is why a2 prints before a3 under A/x, and the group header shows "A" from its
    // first row.
    return Rows({"outlet", "kind", "item", "qty", "price"},
                {{"B", "x", "b1", 2, 1500.5},
                 {"A", "y", "a1", 1, 1000.0},
                 {"A", "x", "a2", 3, 2000.0},
                 {"a", "x", "a3", 1, 250.25},  // letter case does not split a group
                 {"B", "x", "b2", 1, 100.0}});
}

// Two group levels with a header and footer each. The outer footer forces a page break. Summaries
// are scoped by group level, or cover the whole report when no scope is given. "amount" is not a
// column: it resolves through the formula registered under the layout's name.
const QByteArray kGrouped = R"({
  "page": "A4",
  "groups": [{"column": "outlet"}, {"column": "kind"}],
  "sections": [
    {"name": "GroupHeaderSection1", "kind": "groupHeader", "group": 1, "height": 300, "objects": [
      {"name": "Outlet", "type": "field", "column": "outlet", "width": 2000, "height": 280}]},
    {"name": "GroupHeaderSection2", "kind": "groupHeader", "group": 2, "height": 300, "objects": [
      {"name": "Kind", "type": "field", "column": "kind", "width": 2000, "height": 280}]},
    {"name": "DetailSection1", "kind": "detail", "height": 300, "objects": [
      {"name": "Item", "type": "field", "column": "item", "width": 1000, "height": 280},
      {"name": "Qty", "type": "field", "column": "qty", "format": "number", "decimals": 0, "left": 1000, "width": 800, "height": 280},
      {"name": "Price", "type": "field", "column": "price", "format": "number", "left": 2000, "width": 1500, "height": 280},
      {"name": "Amount", "type": "field", "formula": "amount", "format": "rupiah", "left": 4000, "width": 2000, "height": 280}]},
    {"name": "GroupFooterSection2", "kind": "groupFooter", "group": 2, "height": 300, "objects": [
      {"name": "KindTotal", "type": "field", "summary": "sum", "formula": "amount", "scope": 2, "format": "rupiah", "width": 2000, "height": 280}]},
    {"name": "GroupFooterSection1", "kind": "groupFooter", "group": 1, "height": 300, "newPageAfter": true, "objects": [
      {"name": "OutletTotal", "type": "field", "summary": "sum", "formula": "amount", "scope": 1, "format": "rupiah", "width": 2000, "height": 280},
      {"name": "OutletCount", "type": "field", "summary": "count", "column": "item", "scope": 1, "left": 2000, "width": 500, "height": 280}]},
    {"name": "ReportFooterSection1", "kind": "reportFooter", "height": 300, "objects": [
      {"name": "GrandTotal", "type": "field", "summary": "sum", "formula": "amount", "format": "rupiah", "width": 2000, "height": 280},
      {"name": "MaxPrice", "type": "field", "summary": "max", "column": "price", "format": "number", "decimals": 1, "left": 2000, "width": 1500, "height": 280}]},
    {"name": "PageFooterSection1", "kind": "pageFooter", "height": 300, "objects": [
      {"name": "PageNo", "type": "field", "special": "pageNofM", "width": 3000, "height": 280}]}
  ]})";

class ReportTest : public AppFixture {
protected:
    // Registered once for the suite under TestGrouped, and evaluated per row as qty × price. For
    // example, b1 gives 2 × 1500.5 = 3001.
    static void SetUpTestSuite()
    {
        report::registerFormula("TestGrouped", "amount", [](const Rows &rows, int row) {
            return rows.value(row, "qty").toDouble() * rows.value(row, "price").toDouble();
        });
    }
};

// Rows are kept packed; every value comes back as it went in: its type, its
// null, a null text apart from an empty one, repeated texts shared.
TEST_F(ReportTest, RowsGiveBackEveryValueAsStored)
{
    // Covers typed nulls, the invalid variant, a 64-bit value beyond double's exact range, the
    // largest quint64, a null text apart from an empty one, an invalid date, bytes holding a zero
    // byte, and a float.
    const QVariantList values{QVariant(),
                              QVariant(QMetaType::fromType<QString>()),
                              QVariant(QMetaType::fromType<double>()),
                              QVariant(QMetaType::fromType<QDate>()),
                              42,
                              qint64(-9007199254740993),
                              quint64(18446744073709551615ull),
                              uint(7),
                              -0.1,
                              true,
                              QString(),
                              QString(""),
                              QStringLiteral("Kué"),
                              QDate(2024, 2, 29),
                              QDate(),
                              QByteArray("\x00\x01", 2),
                              QDateTime(QDate(2024, 1, 1), QTime(8, 30)),
                              QVariant::fromValue(1.5f)};
    QList<QVariantList> rows;
    // Each value goes in columns a and c, so both copies can be checked. The same text in B is
    // used to check that one stored text serves every row.
    for (const QVariant &v : values) rows << QVariantList{v, QStringLiteral("same"), v};
    // A row shorter than the column list must still load; its missing cells read back as invalid.
    rows << QVariantList{QStringLiteral("short")};
    const Rows r({"a", "B", "c"}, rows);
    ASSERT_EQ(r.count(), values.size() + 1);
    for (int i = 0; i < values.size(); ++i) {
        for (int c : {0, 2}) {
            const QVariant got = r.value(i, c);
            EXPECT_EQ(got.metaType(), values[i].metaType()) << i;
            EXPECT_EQ(got.isNull(), values[i].isNull()) << i;
            EXPECT_EQ(got.isValid(), values[i].isValid()) << i;
            EXPECT_TRUE(got == values[i]) << i;
        }
        // toString keeps a null QString apart from an empty one, e.g. values 10 and 11.
        EXPECT_EQ(r.value(i, 0).toString().isNull(), values[i].toString().isNull()) << i;
        EXPECT_EQ(r.textKey(i, 1), r.textKey(0, 1));  // one text for every row
        EXPECT_GE(r.textKey(i, 1), 0);
    }
    // Column names match without regard to case: "b" finds B and "C" finds c. Row 12 holds "Kué".
    // An out-of-range column or a negative row gives an invalid value.
    EXPECT_EQ(r.value(values.size(), "a"), QVariant(QStringLiteral("short")));
    EXPECT_FALSE(r.value(values.size(), "b").isValid());  // a short row's missing values
    EXPECT_FALSE(r.value(0, 3).isValid());
    EXPECT_FALSE(r.value(-1, 0).isValid());
    EXPECT_EQ(r.value(12, "C"), QVariant(QStringLiteral("Kué")));

    // A statement's rows come as the engine's driver gives them (texts as
    // they are read, repeated, empty, null or beyond ASCII); a whole number
    // as a signed one, which Qt's server driver gives unsigned when positive.
    db::execute("create table packed (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, amount REAL, day DATE)");
    // Row i stores a null name when i % 4 == 3, otherwise an empty one when i % 5 == 1, otherwise
    // "Kué" plus i % 1500. Every text therefore appears twice over 3000 rows.
    for (int i = 0; i < 3000; ++i)
        db::insert("insert into packed (name, amount, day) values (?, ?, ?)",
                   {i % 4 == 3   ? QVariant()
                    : i % 5 == 1 ? QVariant(QString(""))
                                 : QVariant(QStringLiteral("Kué %1").arg(i % 1500)),
                    i * 0.25,
                    db::date(QDate(2024, 1, 1).addDays(i % 30))});
    // twice is computed by the engine. A bound 0 reads every row and 5000 reads none, yet the
    // empty result still has its five columns.
    const QString sql = QStringLiteral("select id, name, amount, day, amount * 2 as twice from packed where id > ? "
                                       "order by id");
    const Rows packed = report::query(sql, {0});
    const QList<QSqlRecord> plain = db::rows(sql, {0});
    ASSERT_EQ(packed.count(), plain.size());
    EXPECT_EQ(packed.columns(), (QStringList{"id", "name", "amount", "day", "twice"}));
    for (int i = 0; i < plain.size(); ++i)
        for (int c = 0; c < 5; ++c) {
            const QVariant want = plain[i].value(c), got = packed.value(i, c);
            // Unsigned 64-bit values from the driver must come back as qlonglong; every other type
            // must match exactly.
            ASSERT_EQ(got.metaType(), want.typeId() == QMetaType::ULongLong ? QMetaType::fromType<qlonglong>()
                                                                              : want.metaType())
                << i << " " << c;
            ASSERT_EQ(got.isNull(), want.isNull()) << i << " " << c;
            ASSERT_EQ(got.toString(), want.toString()) << i << " " << c;
            ASSERT_EQ(got.toString().isNull(), want.toString().isNull()) << i << " " << c;
        }
    // Equal texts read from the statement are kept once, apart from others.
    EXPECT_EQ(packed.textKey(1, 1), packed.textKey(6, 1));
    EXPECT_NE(packed.textKey(0, 1), packed.textKey(2, 1));
    EXPECT_EQ(packed.textKey(3, 1), -1);
    EXPECT_EQ(packed.textKey(0, 2), -1);
    EXPECT_TRUE(report::query(sql, {5000}).isEmpty());
    EXPECT_EQ(report::query(sql, {5000}).columns().size(), 5);
}

TEST_F(ReportTest, GroupsSummariesFormatsAndGroupPageBreaks)
{
    report::defineLayout("TestGrouped", kGrouped);
    report::Report &r = report::layout("TestGrouped");
    r.setDataSource(salesRows());
    const report::Document doc = r.format();

    // Outlet A/x is 3 × 2000 + 1 × 250.25 = 6250.25, and A/y is 1000, so outlet A totals 7250.25
    // over 3 items. B/x is 3001 + 100 = 3101. The grand total is 10351.25 and the largest price is
    // 2000.0. Numbers use "." for thousands and "," for decimals, and rupiah adds "Rp.".
    ASSERT_EQ(doc.pageCount(), 2);  // the outer group footer starts a new page
    EXPECT_EQ(doc.texts(0), (QStringList{
        "A", "x", "a2", "3", "2.000,00", "Rp.6.000,00", "a3", "1", "250,25", "Rp.250,25", "Rp.6.250,25",
        "y", "a1", "1", "1.000,00", "Rp.1.000,00", "Rp.1.000,00",
        "Rp.7.250,25", "3", "Halaman 1 dari 2"}));
    EXPECT_EQ(doc.texts(1), (QStringList{
        "B", "x", "b1", "2", "1.500,50", "Rp.3.001,00", "b2", "1", "100,00", "Rp.100,00", "Rp.3.101,00",
        "Rp.3.101,00", "2", "Rp.10.351,25", "2.000,0", "Halaman 2 dari 2"}));

    // Sections stack from the top margin; the page footer sits on the bottom margin.
    const auto outlets = doc.find("Outlet");
    ASSERT_EQ(outlets.size(), 2);
    // Margins are 720 twips. The page footer's top is A4's 16838 minus the bottom margin and its
    // own 300. The second Item (a3) sits below the outlet header, the kind header and a2's line,
    // 300 each.
    EXPECT_EQ(outlets[0]->rect, QRect(720, 720, 2000, 280));
    EXPECT_EQ(outlets[1]->rect.top(), 720);
    EXPECT_EQ(doc.find("PageNo")[0]->rect.top(), 16838 - 720 - 300);
    EXPECT_EQ(doc.find("Item")[1]->rect.top(), 720 + 300 + 300 + 300);
}

TEST_F(ReportTest, PagesBreakWhenTheBodyIsFullAndARollGrowsWithItsContent)
{
    // %1 is filled with the paper name, so the same design serves the paged, roll and footerless
    // runs below.
    const QByteArray design = R"({
      "page": "%1",
      "sections": [
        {"name": "ReportHeaderSection1", "kind": "reportHeader", "height": 1000, "objects": [
          {"name": "Title", "type": "field", "special": "title", "width": 3000, "height": 300}]},
        {"name": "PageHeaderSection1", "kind": "pageHeader", "height": 500, "objects": [
          {"name": "Caption", "type": "text", "text": "Nama", "width": 3000, "height": 300}]},
        {"name": "DetailSection1", "kind": "detail", "height": 1000, "objects": [
          {"name": "No", "type": "field", "special": "recordNumber", "width": 500, "height": 300},
          {"name": "Name", "type": "field", "column": "name", "left": 600, "width": 2000, "height": 300}]},
        {"name": "ReportFooterSection1", "kind": "reportFooter", "height": 300, "objects": [
          {"name": "Count", "type": "field", "summary": "count", "column": "name", "width": 500, "height": 300}]},
        {"name": "PageFooterSection1", "kind": "pageFooter", "height": 400, "objects": [
          {"name": "PageNo", "type": "field", "special": "pageNofM", "width": 3000, "height": 300}]}
      ]})";
    QList<QVariantList> names;
    for (int i = 1; i <= 20; ++i) names << QVariantList{QStringLiteral("row %1").arg(i)};

    // Quarter A4 is 8419 twips high: the body runs to 8419 - 720 - 400 = 7299.
    report::defineLayout("TestPaged", QString::fromUtf8(design).arg("A4/4").toUtf8());
    report::Report &r = report::layout("TestPaged");
    r.setTitle("Daftar");
    r.setDataSource(Rows({"name"}, names));
    const report::Document doc = r.format();
    // Page 1 starts its body at 720 + 1000 + 500 = 2220. Five 1000-high rows end at 7220, and a
    // sixth would end at 8220, past 7299. Later pages start at 1220 and take six rows. The split
    // is 5, 6, 6, leaving 3 rows and the report footer for page 4.
    ASSERT_EQ(doc.pageCount(), 4);  // 5 + 6 + 6 + 3 rows
    EXPECT_EQ(doc.pageSize, QSize(5953, 8419));
    QStringList allNames;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList t = doc.texts(p);
        EXPECT_EQ(t.count("Nama"), 1) << "page header on page " << p + 1;
        EXPECT_EQ(t.last(), QStringLiteral("Halaman %1 dari 4").arg(p + 1));
        for (const report::Placed &o : doc.pages[p].objects)
            if (o.name == "Name") allNames << o.text;
    }
    EXPECT_EQ(allNames.size(), 20);
    EXPECT_EQ(allNames.first(), "row 1");
    EXPECT_EQ(allNames.last(), "row 20");
    EXPECT_EQ(doc.texts(0).mid(0, 2), (QStringList{"Daftar", "Nama"}));
    EXPECT_EQ(doc.find("No").last()->text, "20");
    EXPECT_EQ(doc.find("Count")[0]->text, "20");
    // No row crosses the body's bottom edge.
    for (const report::Placed *o : doc.find("Name")) EXPECT_LE(o->rect.top() + 1000, 7299) << o->text.toStdString();

    // A 75 mm roll is one page as long as its content, whatever breaks the design asks for.
    report::defineLayout("TestRoll", QString::fromUtf8(design).arg("roll75")
                                         .replace(R"("kind": "detail",)", R"("kind": "detail", "newPageAfter": true,)")
                                         .toUtf8());
    report::Report &roll = report::layout("TestRoll");
    roll.setDataSource(Rows({"name"}, names.mid(0, 3)));
    const report::Document slip = roll.format();
    ASSERT_EQ(slip.pageCount(), 1);
    EXPECT_EQ(slip.pageSize, QSize(4252, 720 + 1000 + 500 + 3 * 1000 + 300 + 400 + 720));
    EXPECT_EQ(slip.texts(0).last(), "Halaman 1 dari 1");

    // A page footer its handler hides gives its height to the body: rows of
    // 900 from 2220 fill the first page to 6720 with it, to 7620 without.
    const QByteArray shorter = QString::fromUtf8(design).arg("A4/4").replace(R"("height": 1000, "objects": [
          {"name": "No")", R"("height": 900, "objects": [
          {"name": "No")").toUtf8();
    // Fails if the raw-string search text, whitespace included, stopped matching the design.
    ASSERT_NE(shorter, QString::fromUtf8(design).arg("A4/4").toUtf8());
    for (const bool footer : {true, false}) {
        report::defineLayout("TestFooterless", shorter);
        report::registerFormatHandler("TestFooterless", [footer](report::FormatEvent &e) {
            // The footer is suppressed while the report header formats, so the setting is already
            // in place for the first page's layout.
            if (e.section() == "ReportHeaderSection1") e.setSuppressed("PageFooterSection1", !footer);
        });
        report::Report &f = report::layout("TestFooterless");
        f.setDataSource(Rows({"name"}, names));
        const report::Document d = f.format();
        EXPECT_EQ(d.pages[0].objects.count() - (footer ? 1 : 0), 2 + 2 * (footer ? 5 : 6)) << footer;
        EXPECT_EQ(d.find("PageNo").isEmpty(), !footer);
    }
}

TEST_F(ReportTest, TextsSurviveDiscardingTheDataAndRunsDoNotMix)
{
    report::defineLayout("TestShared", R"({
      "sections": [
        {"name": "PageHeaderSection1", "kind": "pageHeader", "height": 300, "objects": [
          {"name": "Period", "type": "text", "text": "design", "width": 3000, "height": 300}]},
        {"name": "DetailSection1", "kind": "detail", "height": 300, "objects": [
          {"name": "Name", "type": "field", "column": "name", "width": 3000, "height": 300}]}]})");
    report::Report &first = report::layout("TestShared");
    // Layout names match without regard to case and map to one shared instance.
    EXPECT_EQ(&first, &report::layout("testshared"));  // one instance per layout name

    first.setText("Period", "Periode : 01 Mar 2015 - 31 Mar 2015");
    first.setDataSource(Rows({"name"}, {{"one"}, {"two"}}));
    // Discarding drops the bound rows but keeps the text set through setText, so the run prints
    // the period caption and no detail lines.
    first.discardSavedData();
    EXPECT_EQ(first.format().texts(), (QStringList{"Periode : 01 Mar 2015 - 31 Mar 2015"}));

    // Another window showing the same layout binds its own rows only.
    report::Report &again = report::layout("TestShared");
    again.discardSavedData();
    again.setDataSource(Rows({"name"}, {{"three"}}));
    EXPECT_EQ(again.format().texts(), (QStringList{"Periode : 01 Mar 2015 - 31 Mar 2015", "three"}));
    EXPECT_THROW(again.setText("NoSuchObject", "x"), report::Error);
    EXPECT_THROW(report::layout("NoSuchLayout"), report::Error);
}

TEST_F(ReportTest, FormatHandlerSettingsDoNotCompoundOverPagesOrPasses)
{
    report::defineLayout("TestHandler", R"({
      "page": "A4/4",
      "sections": [
        {"name": "PageHeaderSection1", "kind": "pageHeader", "height": 2000, "objects": [
          {"name": "Logo", "type": "picture", "width": 300, "height": 250},
          {"name": "Slogan", "type": "text", "text": "slogan", "left": 100, "width": 2000, "height": 300}]},
        {"name": "DetailSection1", "kind": "detail", "height": 1000, "objects": [
          {"name": "Price", "type": "field", "column": "price", "format": "number", "width": 1500, "height": 300},
          {"name": "Qty", "type": "field", "column": "qty", "format": "number", "left": 1500, "width": 1500, "height": 300},
          {"name": "Cost", "type": "field", "column": "price", "format": "number", "left": 3000, "width": 1500, "height": 300}]}]})");
    int pageHeaders = 0;
    QList<int> detailPages;  // the page each line's Format event reports
    report::registerFormatHandler("TestHandler", [&](report::FormatEvent &e) {
        if (e.section() == "DetailSection1") detailPages << e.pageNumber();
        if (e.section() == "PageHeaderSection1") {
            ++pageHeaders;
            report::ReportObject &logo = e.object("Logo");
            logo.setPicture("/no/such/logo.png");  // passed over without a message
            // Sizes are computed from the design each time: 250 × 4.6 = 1150 high and 300 × 5.5 =
            // 1650 wide. They stay at that size on every page and both passes instead of growing.
            logo.height = int(std::nearbyint(logo.design.height() * 4.6));
            logo.width = int(std::nearbyint(logo.design.width() * 5.5));
            // left is relative to the section, so the slogan lands at the 720 margin plus 2500.
            e.object("Slogan").left = 2500;
        } else if (e.section() == "DetailSection1") {
            // Only Price and Qty are changed on each detail pass. Cost reads the same price column
            // and keeps the design's format.
            e.object("Price").fieldSetting = 0;
            e.object("Qty").fieldSetting = 0;
            e.object("Qty").secondFieldSetting = 0;
        }
    });
    QList<QVariantList> rows;
    // Twelve 1000-high lines under a 2000-high page header cannot fit one quarter-A4 page, so the
    // run spans more than one.
    for (int i = 0; i < 12; ++i) rows << QVariantList{1500.5, 2.5};
    report::Report &r = report::layout("TestHandler");
    r.setDataSource(Rows({"price", "qty"}, rows));

    const report::Document first = r.format();
    QList<int> printedOn;
    for (int p = 0; p < first.pageCount(); ++p)
        for (const report::Placed &o : first.pages[p].objects)
            if (o.name == "Price") printedOn << p + 1;
    // The page number reported for each detail line must be the page it prints on. That includes a
    // line that starts a new page.
    EXPECT_EQ(detailPages, printedOn);  // also the line that opens a new page
    const report::Document second = r.format();
    ASSERT_GT(first.pageCount(), 1);
    // Two full format passes, with one page-header event per page in each.
    EXPECT_EQ(pageHeaders, 2 * first.pageCount());
    for (const report::Document *doc : {&first, &second}) {
        for (const report::Placed *logo : doc->find("Logo")) {
            EXPECT_EQ(logo->rect.size(), QSize(1650, 1150));
            EXPECT_TRUE(logo->picture.isNull());
        }
        for (const report::Placed *s : doc->find("Slogan")) EXPECT_EQ(s->rect.left(), 720 + 2500);
        for (const report::Placed *p : doc->find("Price")) EXPECT_EQ(p->text, "1.500");   // 1500.5 to even
        for (const report::Placed *q : doc->find("Qty")) EXPECT_EQ(q->text, "2");         // rounded first, to even
        for (const report::Placed *c : doc->find("Cost")) EXPECT_EQ(c->text, "1.500,50"); // not named: as designed
    }
    // The run state keeps the design: the handler changed its pass only.
    EXPECT_EQ(r.object("Logo").height, 250);
    EXPECT_EQ(r.object("Price").fieldSetting, 2);
    EXPECT_TRUE(messages->texts().isEmpty());
    // Removes the handler so later runs of this layout format as designed.
    report::registerFormatHandler("TestHandler", nullptr);
}

TEST_F(ReportTest, NumberText)
{
    // Rounding 2 rounds halves to even: 2.5 gives 2, 3.5 gives 4 and 0.125 gives 0,12. Negative
    // values that round to zero show no minus sign. 999.996 carries into 1.000,00. Rounding 0 on
    // 12.34 yields 12,00: whole first, then two decimals shown.
    const struct { double value; int decimals, rounding; const char *text; } cases[] = {
        {1234.5, 2, 2, "1.234,50"}, {-1234.5, 2, 2, "-1.234,50"}, {1234567.891, 0, 2, "1.234.568"},
        {2.5, 0, 2, "2"},           {3.5, 0, 2, "4"},             {0.125, 2, 2, "0,12"},
        {-0.001, 2, 2, "0,00"},     {999.996, 2, 2, "1.000,00"},  {12.34, 2, 0, "12,00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(report::formatNumber(c.value, c.decimals, c.rounding), c.text) << c.value;
}

TEST_F(ReportTest, ViewerPagesAndZooms)
{
    report::Document doc;
    doc.pageSize = report::paperSize("A4");
    doc.pages.resize(4);
    report::Viewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    // Pages count from 1, and 0 means no document. The page buttons stop at the first and last
    // page instead of wrapping.
    EXPECT_EQ(viewer.currentPage(), 0);
    viewer.setDocument(doc);
    EXPECT_EQ(viewer.pageCount(), 4);
    EXPECT_EQ(viewer.currentPage(), 1);
    viewer.showNextPage();
    viewer.showNextPage();
    EXPECT_EQ(viewer.currentPage(), 3);
    viewer.showLastPage();
    viewer.showNextPage();
    EXPECT_EQ(viewer.currentPage(), 4);
    viewer.showPreviousPage();
    EXPECT_EQ(viewer.currentPage(), 3);
    viewer.showFirstPage();
    viewer.showPreviousPage();
    EXPECT_EQ(viewer.currentPage(), 1);

    // A page turned at a large zoom is shown from its top.
    viewer.setZoom(200);
    // Scrolled to the bottom at 200%, turning the page must return the scroll bar to 0.
    QScrollBar *bar = viewer.findChild<QScrollArea *>()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    viewer.showNextPage();
    EXPECT_EQ(viewer.currentPage(), 2);
    EXPECT_EQ(bar->value(), 0);
    viewer.showFirstPage();

    viewer.setZoom(report::Viewer::PageWidth);
    const double width = viewer.scale();
    viewer.setZoom(report::Viewer::WholePage);
    // At 100% one twip is logicalDpiX / 1440 pixels, since an inch is 1440 twips; 200% doubles it.
    EXPECT_LT(viewer.scale(), width);  // a portrait page fits by its height
    viewer.setZoom(100);
    EXPECT_DOUBLE_EQ(viewer.scale(), viewer.logicalDpiX() / 1440.0);
    viewer.setZoom(200);
    EXPECT_DOUBLE_EQ(viewer.scale(), 2 * viewer.logicalDpiX() / 1440.0);
}

// What a page shows, object by object.
QStringList pageContent(const report::Page &page)
{
    // One line per object: name, left,top, text, and " hidden" for an invisible one. Two pages
    // compare equal only when positions and visibility match too.
    QStringList out;
    for (const report::Placed &p : page.objects)
        out << QStringLiteral("%1 %2,%3 %4%5").arg(p.name).arg(p.rect.left()).arg(p.rect.top()).arg(p.text,
                                                                                                   p.visible ? "" : " hidden");
    return out;
}

TEST_F(ReportTest, PagesLaidOutWhenShownAreThoseOfTheWholeDocument)
{
    // Pages break on a full body and after each outlet; a handler hides every
    // third line's section and a field of the others, so the breaks depend on it.
    report::defineLayout("TestGroupedLazy", kGrouped);
    // Formulas are looked up per layout name, so this layout needs its own registration of the
    // same qty × price.
    report::registerFormula("TestGroupedLazy", "amount", [](const Rows &rows, int row) {
        return rows.value(row, "qty").toDouble() * rows.value(row, "price").toDouble();
    });
    // Row i has qty i. Every third line (qty % 3 == 0) loses its whole detail section, and lines
    // with qty % 3 == 1 lose only the Price field. Page breaks therefore depend on the handler.
    report::registerFormatHandler("TestGroupedLazy", [](report::FormatEvent &e) {
        if (e.section() != "DetailSection1") return;
        const int qty = e.value("qty").toInt();
        e.setSuppressed("DetailSection1", qty % 3 == 0);
        e.setSuppressed("Price", qty % 3 == 1);
    });
    QList<QVariantList> rows;
    for (int i = 0; i < 400; ++i)
        rows << QVariantList{QStringLiteral("O%1").arg(i % 3), i % 4 ? "x" : "y", QStringLiteral("item %1").arg(i), i, 100.0 + i};
    report::Report &r = report::layout("TestGroupedLazy");
    r.setDataSource(Rows({"outlet", "kind", "item", "qty", "price"}, rows));

    const report::Document whole = r.format();
    // paginate settles page count and size but places nothing. formatPage(p, total) must then
    // rebuild each page exactly as the full format placed it.
    const report::Document pages = r.paginate();
    ASSERT_GT(whole.pageCount(), 6);
    ASSERT_EQ(pages.pageCount(), whole.pageCount());
    EXPECT_EQ(pages.pageSize, whole.pageSize);
    for (int p = 0; p < whole.pageCount(); ++p) {
        EXPECT_TRUE(pages.pages[p].objects.isEmpty());
        EXPECT_EQ(pageContent(r.formatPage(p, pages.pageCount())), pageContent(whole.pages[p])) << "page " << p + 1;
    }

    // The viewer formats from the report as it stood: feeding the shared
    // instance again changes nothing it shows, pages or prints.
    report::Viewer viewer;
    viewer.resize(800, 600);
    // Rows given after viewReport must not reach the viewer. Its pages, including the last, and
    // its PDF export still show the 400-row run.
    viewer.setReportSource(&r);
    viewer.viewReport();
    r.setDataSource(Rows({"outlet", "kind", "item", "qty", "price"}, {{"Z", "x", "other", 1, 1.0}}));
    viewer.showLastPage();
    EXPECT_EQ(viewer.pageCount(), whole.pageCount());
    EXPECT_EQ(viewer.currentPage(), whole.pageCount());
    for (int p = 0; p < whole.pageCount(); ++p)
        EXPECT_EQ(pageContent(viewer.document().pages[p]), pageContent(whole.pages[p])) << "page " << p + 1;
    QTemporaryDir dir;
    viewer.exportPdf(dir.filePath("lazy.pdf"));
    EXPECT_GT(QFile(dir.filePath("lazy.pdf")).size(), 0);
    report::registerFormatHandler("TestGroupedLazy", nullptr);
}

// A layout keeps its rows only while a viewer shows them: the viewer that
// leaves them (another report, closed, gone) discards them from the shared
// instance, unless the layout was given other rows since.
TEST_F(ReportTest, AViewerLetsGoOfTheRowsItLeaves)
{
    report::defineLayout("TestHeldA", kGrouped);
    report::defineLayout("TestHeldB", kGrouped);
    report::Report &a = report::layout("TestHeldA");
    report::Report &b = report::layout("TestHeldB");
    auto viewer = std::make_unique<report::Viewer>();
    viewer->resize(800, 600);
    // Binds the report to the single viewer and shows it, which is how a viewer takes or releases
    // a layout's rows.
    auto view = [&](report::Report &r) {
        viewer->setReportSource(&r);
        viewer->viewReport();
    };

    a.setDataSource(salesRows());
    view(a);
    view(a);  // shown again: the rows stay
    EXPECT_EQ(a.data().count(), 5);
    b.setDataSource(Rows({"outlet", "kind", "item", "qty", "price"}, {{"C", "x", "c1", 1, 10.0}}));
    // Moving the viewer to b discards a's rows from the shared instance, while b's single row
    // stays bound.
    view(b);
    EXPECT_TRUE(a.data().isEmpty());
    EXPECT_EQ(b.data().count(), 1);
    EXPECT_EQ(viewer->pageCount(), 1);

    // New rows given to the layout while the old ones are shown stay.
    b.setDataSource(salesRows());
    viewer->closeReport();
    EXPECT_EQ(viewer->pageCount(), 0);
    EXPECT_EQ(viewer->reportSource(), nullptr);
    EXPECT_EQ(b.data().count(), 5);

    // Closing before a run reads again leaves one copy: the shown rows go.
    view(b);
    viewer->closeReport();
    EXPECT_TRUE(b.data().isEmpty());

    // A second viewer keeps showing its own copy when the first one leaves.
    a.setDataSource(salesRows());
    view(a);
    report::Viewer other;
    other.resize(800, 600);
    other.setReportSource(&a);
    other.viewReport();
    const QStringList shown = other.document().texts();
    // Destroying the first viewer discards a's rows from the instance. The second viewer still
    // shows its two pages with the same texts.
    viewer.reset();
    EXPECT_TRUE(a.data().isEmpty());
    other.showLastPage();
    EXPECT_EQ(other.document().texts(), shown);
    EXPECT_EQ(other.pageCount(), 2);
}

TEST_F(ReportTest, ChartCarriesItsPointsAndIsDrawnInItsBox)
{
    // sort false keeps the outlets in row order. %1 picks the chart kind, and the category column
    // is formatted as a date with the "dd mmm" pattern, so 2024-03-01 shows as "01 Mar".
    const QByteArray layout = R"({
      "page": "A4",
      "groups": [{"column": "outlet", "sort": false}],
      "sections": [
        {"name": "ReportHeaderSection1", "kind": "reportHeader", "height": 3000, "objects": [
          {"name": "Chart", "type": "chart", "chart": "%1", "category": "day", "value": "amount",
           "format": "date", "pattern": "dd mmm", "left": 0, "top": 0, "width": 6000, "height": 3000}]},
        {"name": "GroupFooterSection1", "kind": "groupFooter", "group": 1, "height": 1500, "objects": [
          {"name": "OutletChart", "type": "chart", "category": "outlet", "value": "amount", "scope": 1,
           "width": 3000, "height": 1500}]}
      ]})";
    const Rows rows({"outlet", "day", "amount"}, {{"A", "2024-03-01", 1500.5},
                                                   {"A", "2024-03-02", QVariant()},
                                                   {"B", "2024-03-05", 250.0}});
    for (const char *kind : {"column", "line"}) {
        SCOPED_TRACE(kind);
        report::defineLayout("TestChart", QString::fromLatin1(layout).arg(QLatin1String(kind)).toUtf8());
        report::Report &r = report::layout("TestChart");
        r.setDataSource(rows);
        const report::Document doc = r.format();
        const auto charts = doc.find("Chart");
        ASSERT_EQ(charts.size(), 1);
        EXPECT_EQ(charts[0]->chart, QLatin1String(kind));
        EXPECT_EQ(charts[0]->categories, QStringList({"01 Mar", "02 Mar", "05 Mar"}));
        EXPECT_EQ(charts[0]->values, QList<double>({1500.5, 0, 250}));  // no value is drawn as 0
        // A chart in a group section shows that group's rows only.
        const auto perOutlet = doc.find("OutletChart");
        ASSERT_EQ(perOutlet.size(), 2);
        // The second group footer's chart holds only outlet B's row.
        EXPECT_EQ(perOutlet[1]->categories, QStringList({"B"}));

        // The chart is drawn into its box.
        QImage page(doc.pageSize / 10, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            painter.scale(0.1, 0.1);
            report::paintPage(painter, doc, 0);
        }
        const QRect box(charts[0]->rect.topLeft() / 10, charts[0]->rect.size() / 10);
        int inked = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) inked += page.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(inked, 100);
        EXPECT_EQ(page.pixel(box.left() - 5, box.top() + 5), qRgb(255, 255, 255));
    }
    // An unknown chart kind is rejected when the layout is defined, not when it is formatted.
    EXPECT_THROW(report::defineLayout("TestChart", QString::fromLatin1(layout).arg("pie").toUtf8()), report::Error);
}

TEST_F(ReportTest, TextTallerThanItsBoxShowsItsFirstLine)
{
    // Two lines in a box one line high, and the same text in a box that just
    // holds it: the first box shows the first line as the second one does.
    const QString layout = R"({
      "page": "A4",
      "sections": [
        {"name": "ReportHeaderSection1", "kind": "reportHeader", "height": 2000, "objects": [
          {"name": "Short", "type": "text", "text": "Laporan TOP\nJumlah : 10", "align": "center",
           "left": 0, "top": 0, "width": 4000, "height": 300},
          {"name": "Fitting", "type": "text", "text": "Laporan TOP\nJumlah : 10", "align": "center",
           "left": 5000, "top": 0, "width": 4000, "height": %1}]}
      ]})";
    // A first run measures the height the two-line text needs. The layout is then defined again
    // with the second box just that high.
    report::defineLayout("TestTallText", layout.arg(300).toUtf8());
    const report::Placed first = *report::layout("TestTallText").format().find("Short").value(0);
    const int needs = report::textSize(first).height();
    ASSERT_GT(needs, first.rect.height());
    report::defineLayout("TestTallText", layout.arg(needs).toUtf8());
    const report::Document doc = report::layout("TestTallText").format();

    QImage page(doc.pageSize / 5, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.scale(0.2, 0.2);
        report::paintPage(painter, doc, 0);
    }
    const QRect shortBox(doc.find("Short")[0]->rect.topLeft() / 5, doc.find("Short")[0]->rect.size() / 5);
    const QPoint fittingAt = doc.find("Fitting")[0]->rect.topLeft() / 5;
    int inked = 0, differing = 0;
    for (int y = 0; y < shortBox.height(); ++y)
        for (int x = 0; x < shortBox.width(); ++x) {
            const QRgb shown = page.pixel(shortBox.topLeft() + QPoint(x, y));
            inked += shown != qRgb(255, 255, 255);
            differing += shown != page.pixel(fittingAt + QPoint(x, y));
        }
    EXPECT_GT(inked, 50);
    // The short box must match, pixel for pixel, the same area at the top-left of the fitting box.
    // It shows the first line drawn as the fitting box draws it, with nothing from the second
    // line.
    EXPECT_EQ(differing, 0);
}

}  // namespace

namespace {

TEST_F(ReportTest, PdfExportProposesTheReportsTitleAndTheDay)
{
    // Business name in large type, the report's name beneath it, a period line.
    report::defineLayout("TestNamed", R"({
      "sections": [
        {"name": "ReportHeaderSection1", "kind": "reportHeader", "height": 1200, "objects": [
          {"name": "Text1", "type": "text", "text": "", "width": 6000, "height": 400, "font": {"size": 14}},
          {"name": "Text2", "type": "text", "text": "", "top": 400, "width": 6000, "height": 400, "font": {"size": 12}},
          {"name": "Text3", "type": "text", "text": "", "top": 800, "width": 6000, "height": 400}]},
        {"name": "DetailSection1", "kind": "detail", "height": 300, "objects": [
          {"name": "Name", "type": "field", "column": "name", "width": 3000, "height": 300}]}]})");
    // Fixed day so the proposed names end in 2026-12-14.
    const QDate day(2026, 12, 14);
    struct Case {
        const char *title, *business, *heading, *caption;
        bool windowNamesReport;
        const char *proposed;
    } cases[] = {
        {"LAPORAN MUTASI 100.001 / Kas", "TOKO MAJU", "", "Cetak", true, "LAPORAN MUTASI 100.001 - Kas 2026-12-14.pdf"},
        {"", "TOKO MAJU", "Laporan Penjualan", "Laporan - laporan", true, "Laporan Penjualan 2026-12-14.pdf"},
        {"", "TOKO MAJU", "Periode : 1 - 31", "Laporan Laba / Rugi", true, "Laporan Laba - Rugi 2026-12-14.pdf"},
        {"", "TOKO: \"MAJU\"?", "Periode", "Cetak", false, "TOKO- -MAJU-- 2026-12-14.pdf"},
        {"", "", "", "", true, "Laporan 2026-12-14.pdf"},
    };
    for (const Case &c : cases) {
        report::Report &r = report::layout("TestNamed");
        r.discardSavedData();
        // One empty row is enough for viewReport to format; only the names and texts matter here.
        r.setDataSource(Rows({"name"}, {{""}}));
        r.setTitle(c.title);
        r.setText("Text1", c.business);
        r.setText("Text2", c.heading);
        QWidget host;
        host.setWindowTitle(c.caption);
        // The viewer is owned by host, so each case's viewer is destroyed with its host at the end
        // of the loop body.
        auto *viewer = new report::Viewer(&host);
        viewer->setWindowNamesReport(c.windowNamesReport);
        viewer->setReportSource(&r);
        viewer->viewReport();
        EXPECT_EQ(viewer->proposedPdfName(day), c.proposed) << c.title << c.heading;
    }
}

}  // namespace
