/*
 * Holds the login values in one function-local static and names the per-login work tables from the
 * trimmed logintableid.
 */
#include "core/session.h"

#include "platform/db/database.h"

namespace core {

LoginValues &loginValues()
{
    static LoginValues values;
    return values;
}

void resetLoginValues() { loginValues() = LoginValues(); }

QString workTable(const QString &base, const QString &suffix)
{
    return db::workTable(base, loginValues().logintableid.trimmed(), suffix);
}

}  // namespace core
