/*
 * Prepares the database before login and stores the built-in user's first credentials. The
 * registered bootstrap step inserts DBStart with today's date, and ON CONFLICT DO NOTHING keeps an
 * existing start date.
 */
#include "core/startup.h"

#include "core/moneytext.h"
#include "core/passwords.h"
#include "platform/db/database.h"

#include <QDate>

namespace core {

namespace {
// The first date of the books is the day the database was made.
const bool dbStartStep = db::addBootstrapStep([] {
    db::execute("INSERT INTO dbproperties (field, properties, name, flag) VALUES ('DBStart', ?, "
                "'Tanggal awal pembukuan', '1') ON CONFLICT DO NOTHING",
                {dateValueText(QDate::currentDate())});
});
}  // namespace

void startDatabase()
{
    db::ensureDataLink();
    db::bootstrapSchema();
}

bool builtInUserNeedsSetUp() { return builtInNeedsPassword(); }

void storeBuiltInUser(const QString &username, const QString &password)
{
    // Name and hash commit together, so a name never lands without its password.
    db::Transaction tx;
    db::execute("update employee set username = ? where id = 1", {username});
    setEmployeePassword(1, password);
    tx.commit();
}

}  // namespace core
