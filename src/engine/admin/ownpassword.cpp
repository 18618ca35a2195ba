/*
 * Password check: a positive login id, the typed text matching that employee's stored password,
 * and the settings right held at this moment.
 */
#include "admin/ownpassword.h"

#include "core/passwords.h"
#include "core/session.h"

namespace admin {

bool loggedInHoldsSettings() { return core::employeeHolds(core::loginid().trimmed().toInt(), "managesetting"); }

bool ownPasswordPasses(const QString &typed)
{
    const int id = core::loginid().trimmed().toInt();
    return id > 0 && core::checkEmployeePassword(id, typed) && loggedInHoldsSettings();
}

}  // namespace admin
