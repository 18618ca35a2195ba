#include "core/session.h"

#include "platform/db/database.h"

namespace core {

LoginValues &loginValues()
{
    static LoginValues values;
    return values;
}

void resetLoginValues() { loginValues() = LoginValues(); }

QString workTable(const QString &base) { return db::workTable(base, loginValues().logintableid.trimmed()); }

}  // namespace core
