/*
 * Tests the core data helpers against the fixture database: login slot allocation, employee
 * lookups with password and right checks, activity and maintenance log lines, identity readers
 * over masteroutlet, and password hashing. Each test changes rows directly through db::execute and
 * then reads them back through the core functions. The tests rely on fixture data: employee 1
 * named admin with password admin, one outlet marked active and a selected formatnota row.
 */
#include "core/activitylog.h"
#include "core/identity.h"
#include "core/loginslots.h"
#include "core/passwords.h"
#include "core/session.h"
#include "fixture.h"
#include "platform/db/database.h"

namespace {

class CoreDataTest : public AppFixture {};

TEST_F(CoreDataTest, FreeSlotIsTheLowestGapBelowTheHighest)
{
    // Slots start at 2 and a free one is the lowest gap: {2, 4} gives 3 and {2, 3, 5, 6} gives 4.
    // With no gap the slot is one past the highest, so {2, 3} gives 4. An empty table, or one
    // whose lowest used slot is above 2 such as {3}, gives 2.
    const struct { QList<int> used; int expected; } cases[] = {
        {{}, 2}, {{2, 3}, 4}, {{2, 4}, 3}, {{3}, 2}, {{2}, 3}, {{2, 3, 5, 6}, 4},
    };
    for (const auto &c : cases) {
        // The table is emptied for each case so that no case sees another case's slots.
        db::execute("delete from login");
        for (int s : c.used) db::execute("insert into login (loginid, computername) values (?, 'X')", {s});
        EXPECT_EQ(core::getFreeLoginTableId(), c.expected);
    }
}

TEST_F(CoreDataTest, TakingASlotRecordsItAndAComputerGetsItsSlotBack)
{
    // The login table starts empty here, so the first two computers get 2 and 3. Freeing PC-A's
    // slot lets the next take reuse 2 instead of going to 4.
    EXPECT_EQ(core::takeLoginSlot("PC-A"), 2);
    EXPECT_EQ(core::takeLoginSlot("PC-B"), 3);
    core::deleteLoginComputer("PC-A");
    EXPECT_EQ(core::takeLoginSlot("PC-A"), 2);
    // Two rows can never share a slot.
    EXPECT_THROW(db::execute("insert into login (loginid, computername) values (3, 'PC-C')"), db::Error);
    // An unknown id reads as an empty name rather than throwing.
    EXPECT_EQ(core::getUsernameById(999), "");
    EXPECT_EQ(core::getUsernameById(1), "admin");
}

TEST_F(CoreDataTest, FormerEmployeePassesNoPasswordOrRightCheck)
{
    // The employee holds only managecustomer, which the later managefinance checks depend on.
    const int id = testsupport::addEmployee("LAMA", "lama", "Rahasia", {"managecustomer"});
    testsupport::loginAs(id);
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active);
        // aktif is -1 for an active employee and 0 for a former one; every lookup must then give
        // the id or 0, or true or false.
        db::execute("update employee set aktif = ? where id = ?", {active ? -1 : 0, id});
        const int found = active ? id : 0;
        EXPECT_EQ(core::findSupervisor("LAMA", "Rahasia", "managecustomer"), found);
        EXPECT_EQ(core::findEmployeeByLogin("lama", "Rahasia"), found);
        EXPECT_EQ(core::checkEmployeePassword(id, "Rahasia"), active);
        EXPECT_EQ(core::employeeHolds(id, "managecustomer"), active);
        EXPECT_EQ(core::employeeActive(id), active);
        if (active) {
            EXPECT_NO_THROW(core::requireOwnRight("managecustomer"));
        } else {
            // A refused right throws db::Error whose text is the message passed in, which the
            // catch compares.
            try {
                core::requireOwnRight("managecustomer", "Ditolak");
                ADD_FAILURE() << "an inactive employee passed";
            } catch (const db::Error &e) {
                EXPECT_EQ(e.text(), "Ditolak");
            }
        }
    }
    // A right the employee never held is refused even while active; a gone
    // employee holds nothing.
    db::execute("update employee set aktif = -1 where id = ?", {id});
    EXPECT_FALSE(core::employeeHolds(id, "managefinance"));
    EXPECT_EQ(core::findSupervisor("lama", "Rahasia", "managefinance"), 0);
    // With a list of rights, the check passes when any one of them is held and fails only when
    // none is.
    EXPECT_THROW(core::requireOwnRight({"managefinance", "managehutang"}), db::Error);
    EXPECT_NO_THROW(core::requireOwnRight({"managefinance", "managecustomer"}));
    // An id with no employee row holds no right.
    EXPECT_FALSE(core::employeeHolds(999, "managecustomer"));
}

TEST_F(CoreDataTest, LogLines)
{
    // The stored note has its ends trimmed and each single quote turned into a space, so "  Hapus
    // 'Barang' X  " becomes "Hapus  Barang  X". The employee code is upper-cased.
    core::insertToLog("administrator", "  Hapus 'Barang' X  ");
    core::insertToLog("nobody", "note");
    // "nobody" and "OTOMATIS" are both stored as OTOMATIS, while Administrator is stored
    // upper-cased.
    core::insertToHistoryDatabaseMaintenance("nobody");
    core::insertToHistoryDatabaseMaintenance("OTOMATIS");
    core::insertToHistoryDatabaseMaintenance("Administrator");
    const auto log = db::rows("select empcode, notes, transdate, timez from Log order by id");
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].value("empcode").toString(), "ADMINISTRATOR");
    EXPECT_EQ(log[0].value("notes").toString(), "Hapus  Barang  X");
    EXPECT_EQ(db::toDate(log[0].value("transdate")), QDate::currentDate());
    // The time is a 12-hour clock with AM or PM and no leading zero on the hour, for example
    // "1:05:09 PM".
    EXPECT_TRUE(log[0].value("timez").toString().contains(QRegularExpression("^\\d{1,2}:\\d\\d:\\d\\d [AP]M$")));
    EXPECT_EQ(log[1].value("empcode").toString(), "");
    const auto hist = db::rows("select empcode from historydatabasemaintenance order by id");
    ASSERT_EQ(hist.size(), 3);
    EXPECT_EQ(hist[0].value(0).toString(), "OTOMATIS");
    EXPECT_EQ(hist[1].value(0).toString(), "OTOMATIS");
    EXPECT_EQ(hist[2].value(0).toString(), "ADMINISTRATOR");
}

TEST_F(CoreDataTest, BusinessIdentityReaders)
{
    // The companyfax column is what the compother key reads.
    db::execute("update masteroutlet set mastername = 'TOKO', companyfax = 'info', flaglogo = 0, pathlogo = '/x.jpg'");
    EXPECT_EQ(core::getNamaUsaha(), "TOKO");
    EXPECT_EQ(core::getCompanyInfo("compother"), "info");
    // A capitalised key or one with a trailing space reads as empty here.
    EXPECT_EQ(core::getCompanyInfo("Compname"), "");
    EXPECT_EQ(core::getCompanyInfo("compname "), "");
    // With flaglogo 0 both readers give empty text, even though pathlogo holds a path; -1 makes
    // them give "pakai" and the path.
    EXPECT_EQ(core::getFlagLogo(), "");
    EXPECT_EQ(core::getPathLogo(), "");
    db::execute("update masteroutlet set flaglogo = -1");
    EXPECT_EQ(core::getFlagLogo(), "pakai");
    EXPECT_EQ(core::getPathLogo(), "/x.jpg");
    EXPECT_EQ(core::getSelectNota(), "Format 1a");
    db::execute("update formatnota set flag = 0");
    EXPECT_EQ(core::getSelectNota(), "");
    // Once no outlet is marked active, every identity reader gives empty text.
    db::execute("update masteroutlet set defaultaktif = 0");
    for (const char *key : {"compname", "compslogan", "compaddress", "compphone", "compcity", "compother"})
        EXPECT_EQ(core::getCompanyInfo(key), "");
    EXPECT_EQ(core::getNamaUsaha(), "");
    EXPECT_EQ(core::getFlagLogo(), "");
}

TEST_F(CoreDataTest, PasswordsAreHashedAndVerifiedExactly)
{
    // The login name has an apostrophe and the password has spaces at both ends, to show that both
    // are kept as given.
    const int id = testsupport::addEmployee("Budi", "o'budi", " Rahasia ");
    const QString stored = db::scalar("select userpassword from employee where id = ?", {id}).toString();
    EXPECT_FALSE(stored.contains("Rahasia"));
    // The login name matches in any letter case, but the password must match exactly, spaces and
    // case included.
    EXPECT_EQ(core::findEmployeeByLogin("O'BUDI", " Rahasia "), id);
    EXPECT_EQ(core::findEmployeeByLogin("o'budi", "Rahasia"), 0);
    EXPECT_EQ(core::findEmployeeByLogin("o'budi", " rahasia "), 0);
    // Letter case is ignored for every letter of a user name, not only A to Z.
    const int andre = testsupport::addEmployee("André", "andré", "x");
    EXPECT_EQ(core::findEmployeeByLogin("ANDRÉ", "x"), andre);
    EXPECT_EQ(core::findEmployeeByLogin("ANDRE", "x"), 0);
    EXPECT_TRUE(core::checkEmployeePassword(1, "admin"));
    // The fixture's built-in account is set up so that it needs no password.
    EXPECT_FALSE(core::builtInNeedsPassword());
}

}  // namespace
