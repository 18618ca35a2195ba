/*
 * Tests the settings helpers: the connection string read from conString.udl in the program folder,
 * quote escaping, and the key-value store in dbproperties.
 */
#include "core/settings.h"
#include "fixture.h"
#include "platform/db/database.h"

#include <QFile>

namespace {

void writeUdl(const QString &folder, const QByteArray &content)
{
    QFile f(folder + "/conString.udl");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

class SettingsTest : public AppFixture {};

// The last line counts even when it is empty. One trailing newline is ignored, but a blank last
// line gives an empty string, as does an empty file.
TEST_F(SettingsTest, ConStringIsTheLastLineOfTheDataLinkFile)
{
    const struct { QByteArray content; QString expected; } cases[] = {
        {"[oledb]\n; header\nProvider=SQLite;Data Source=a.sqlite\n", "Provider=SQLite;Data Source=a.sqlite"},
        {"[oledb]\nProvider=SQLite;Data Source=a.sqlite", "Provider=SQLite;Data Source=a.sqlite"},
        {"[oledb]\nProvider=SQLite;Data Source=a.sqlite\n\n", ""},
        {"", ""},
    };
    db::closeConnection();
    for (const auto &c : cases) {
        writeUdl(program->folder(), c.content);
        EXPECT_EQ(core::getConString(), c.expected) << c.content.constData();
    }
}

// Outer spaces are trimmed, then each quote is doubled; a string of only spaces comes back
// untouched.
TEST_F(SettingsTest, EscapeQuote)
{
    const struct { QString in, out; } cases[] = {
        {"  it's 'x'  ", "it''s ''x''"}, {"  plain ", "plain"}, {"   ", "   "}, {"'", "''"},
        {"a''b", "a''''b"}, {"'start", "''start"}, {"", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(core::escapeQuote(c.in), c.out) << c.in.toStdString();
}

// Keys match without regard to case, so the second set updates the one New Key row. Values are
// trimmed, and a missing key gives an empty string. Setting and Set Nama Usaha are present in the
// new database.
TEST_F(SettingsTest, SetAndGetProperty)
{
    EXPECT_EQ(core::getDBProperty("No Such Key"), "");
    core::setDBProperty("New Key", "  O'Brien  ");
    EXPECT_EQ(core::getDBProperty("New Key"), "O'Brien");
    EXPECT_EQ(db::scalar("select count(*) from dbproperties where field = 'New Key' and name is null and flag is null").toInt(), 1);
    core::setDBProperty("new key", "2");
    EXPECT_EQ(core::getDBProperty("NEW KEY"), "2");
    EXPECT_EQ(db::scalar("select count(*) from dbproperties where field = 'New Key'").toInt(), 1);
    EXPECT_EQ(core::getDBProperty("Setting"), "1");
    EXPECT_EQ(core::getDBProperty("Set Nama Usaha"), "0");
}

}  // namespace
