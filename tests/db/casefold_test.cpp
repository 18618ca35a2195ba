/*
 * Checks that the database folds case for non-ASCII letters as it does for ASCII ones, in =, LIKE,
 * upper, lower, a NOCASE unique index and ordering, while accents still count. It also checks that
 * the LIKE matchers handle both wildcards and an escape character, and that the byte matcher for
 * ASCII agrees with the general one on every short pattern and text.
 */
#include "fixture.h"
#include "platform/db/casefold.h"
#include "platform/db/database.h"

namespace {

class CaseFoldTest : public AppFixture {};

TEST_F(CaseFoldTest, EqualityLikeAndOrderIgnoreTheCaseOfEveryLetter)
{
    // Added next to the units of the new database; the pcs case expects one of those to match.
    db::execute("insert into unitinv (unit) values (?)", {QStringLiteral("Kué")});
    db::execute("insert into unitinv (unit) values (?)", {QStringLiteral("ÇAY")});
    // Case is folded but accents are not, so KUE finds nothing.
    const struct {
        QString sql;
        QVariantList params;
        int expected;
    } cases[] = {
        {"select count(*) from unitinv where unit = ?", {QStringLiteral("KUÉ")}, 1},
        {"select count(*) from unitinv where unit = ?", {QStringLiteral("kué")}, 1},
        {"select count(*) from unitinv where unit = ?", {QStringLiteral("KUE")}, 0},
        {"select count(*) from unitinv where unit like ?", {QStringLiteral("%UÉ")}, 1},
        {"select count(*) from unitinv where unit like ?", {QStringLiteral("çay")}, 1},
        {"select count(*) from unitinv where unit like ?", {QStringLiteral("k_é")}, 1},
        {"select count(*) from unitinv where unit like ?", {QStringLiteral("pcs")}, 1},
        {"select count(*) from unitinv where upper(unit) = ?", {QStringLiteral("KUÉ")}, 1},
        {"select count(*) from unitinv where lower(unit) = ?", {QStringLiteral("çay")}, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db::scalar(c.sql, c.params).toInt(), c.expected) << c.sql.toStdString() << " "
                                                                   << c.params.value(0).toString().toStdString();
    // A unique index treats two spellings of one word as one.
    db::execute("create table casetest (id INTEGER PRIMARY KEY AUTOINCREMENT, code TEXT COLLATE NOCASE)");
    db::execute("create unique index casetest_code on casetest(code)");
    db::execute("insert into casetest (code) values (?)", {QStringLiteral("élan")});
    EXPECT_THROW(db::execute("insert into casetest (code) values (?)", {QStringLiteral("ÉLAN")}), db::Error);
    // Order: ignoring case, "b" sorts between "A" and "C".
    db::execute("insert into casetest (code) values ('C'), ('b'), ('A')");
    QStringList order;
    // élan sorts after z and is filtered out, leaving the three one-letter codes.
    for (const auto &r : db::rows("select code from casetest where code < 'z' order by code")) order << r.value(0).toString();
    EXPECT_EQ(order, QStringList({"A", "b", "C"}));
}

// The escape is passed only for patterns that use '!'. _ takes exactly one character, with É
// counting as one, and an accented letter doesn't match its plain one.
TEST(CaseFoldRules, LikePatterns)
{
    const struct {
        QString pattern, text;
        bool match;
    } cases[] = {
        {"%", "", true},          {"a%", "ÁB", false},   {"á%", "ÁB", true},  {"%b", "ÁB", true},
        {"_", "É", true},         {"__", "É", false},    {"a%c", "abbbc", true}, {"a%c", "abbbd", false},
        {"100!%", "100%", true},  {"100!%", "1000", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db::likeMatches(c.pattern, c.text, c.pattern.contains('!') ? QChar('!') : QChar()), c.match)
            << c.pattern.toStdString() << " ~ " << c.text.toStdString();
}

// Every pattern of up to four parts over letters of both cases, the two
// wildcards and an escape, against every text of up to four letters: the
// byte matcher gives what the general one gives.
TEST(CaseFoldRules, AsciiLikeMatchesAsTheGeneralLike)
{
    const QByteArray patternChars = "aB%_!", textChars = "abA%";
    // Builds breadth first from the empty string: each entry shorter than longest adds one longer
    // entry for each char, so every string up to that length appears. The loop indexes rather than
    // iterates, so it stays valid while appending.
    const auto all = [](const QByteArray &chars, int longest) {
        QList<QByteArray> out{QByteArray()};
        for (qsizetype from = 0; from < out.size(); ++from)
            if (out[from].size() < longest)
                for (const char c : chars) out.append(out[from] + c);
        return out;
    };
    // 5 pattern chars give 1+5+25+125+625 = 781 patterns and 4 text chars give 341 texts; with two
    // escapes that is 532642 checks.
    const QList<QByteArray> patterns = all(patternChars, 4), texts = all(textChars, 4);
    int checked = 0;
    for (const QByteArray &p : patterns)
        for (const QByteArray &t : texts)
            for (const char escape : {'\0', '!'}) {
                const bool general = db::likeMatches(QString::fromLatin1(p), QString::fromLatin1(t),
                                                     escape ? QChar(escape) : QChar());
                if (db::asciiLikeMatches(p, t, escape) != general) {
                    ADD_FAILURE() << p.constData() << " ~ " << t.constData() << " escape " << int(escape);
                    // Stops at the first disagreement so that one fault doesn't flood the output.
                    return;
                }
                ++checked;
            }
    // A lower count would mean the generation stopped short.
    EXPECT_GT(checked, 500000);
}

}  // namespace
