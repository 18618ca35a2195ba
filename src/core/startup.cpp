/*
 * Prepares the database before login and, on the first start, the built-in user. A bootstrap step
 * registered when the file loads seeds the DBStart row.
 */
#include "core/startup.h"

#include "core/firstadmindialog.h"
#include "core/moneytext.h"
#include "core/passwords.h"
#include "platform/db/database.h"

#include <QDate>

namespace core {

namespace {
// The first date of the books is the day the database was made.
const bool dbStartStep = db::addBootstrapStep([] {
    // ON CONFLICT DO NOTHING keeps an existing start date, so later starts never move it.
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

bool setUpBuiltInUser()
{
    if (!builtInNeedsPassword()) return true;
    FirstAdminDialog dialog;
    if (!dialog.run()) return false;
    // The user name and the password hash are stored together or not at all.
    db::Transaction tx;
    db::execute("update employee set username = ? where id = 1", {dialog.username()});
    setEmployeePassword(1, dialog.password());
    tx.commit();
    return true;
}

}  // namespace core
