#include "pos/codelookup.h"

#include "platform/db/database.h"

namespace pos {

QList<QSqlRecord> findCodeRows(const QString &code)
{
    const QString typed = code.trimmed();
    if (typed.isEmpty()) return {};
    // The rebuild numbers an item's rows base unit first.
    return db::rows(QStringLiteral("select * from dummyfindform where itemname = ? order by itemid, nomor, unit"),
                    {typed});
}

}  // namespace pos
