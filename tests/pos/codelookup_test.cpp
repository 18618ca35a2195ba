/*
 * Checks findCodeRows against dummyfindform. A typed code must match exactly, ignoring case and
 * surrounding blanks. The matching rows come back ordered by nomor, so the base unit (nomor 1)
 * comes first. "%", "_" and apostrophes are plain characters. For example, " AB-1 " gives PCS,
 * PACK, BOX although BOX was inserted first. "ab-" matches no row because prefixes don't count,
 * "a_" doesn't match "a%", and an empty text returns nothing.
 */
#include "fixture.h"
#include "platform/db/database.h"
#include "pos/codelookup.h"

namespace {

class CodeLookupTest : public AppFixture {};

TEST_F(CodeLookupTest, ExactCodeBaseUnitFirstBlanksAndCaseIgnoredPatternsPlain)
{
    // Conversion units inserted before the base unit: the order comes from the numbering.
    const struct {
        int id;
        const char *code, *unit;
        int nomor;
    } rows[] = {{5, "ab-1", "BOX", 3}, {5, "ab-1", "PCS", 1}, {5, "ab-1", "PACK", 2}, {6, "ab-10", "PCS", 1},
                {7, "a%", "PCS", 1},   {8, "x'1", "PCS", 1}};
    // Rows go in in the listed order, so any other order in the result must come from nomor.
    for (const auto &r : rows)
        db::execute("insert into dummyfindform (itemid, itemname, unit, nomor, category) values (?, ?, ?, ?, 'BARANG')",
                    {r.id, r.code, r.unit, r.nomor});
    const struct {
        const char *typed;
        QStringList units;
    } cases[] = {{" AB-1 ", {"PCS", "PACK", "BOX"}}, {"ab-10", {"PCS"}}, {"ab-", {}}, {"a%", {"PCS"}},
                 {"a_", {}},                          {"x'1", {"PCS"}},  {"", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList units;
        for (const QSqlRecord &r : pos::findCodeRows(c.typed)) units << r.value("unit").toString();
        EXPECT_EQ(units, c.units);
    }
}

}  // namespace
