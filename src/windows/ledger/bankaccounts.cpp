/*
 * Fills both lists row by row from one query, so index i in each names the same bank, then leaves
 * index -1 so nothing is chosen.
 */
#include "ledger/bankaccounts.h"

#include "platform/db/database.h"

#include <QComboBox>
#include <QSqlRecord>

namespace ledger {

void loadBanks(QComboBox *names, QComboBox *accounts)
{
    names->clear();
    accounts->clear();
    for (const QSqlRecord &r : db::rows("select name, type from assetlist where code = ? order by name", {101})) {
        names->addItem(r.value("name").toString());
        accounts->addItem(r.value("type").toString());
    }
    names->setCurrentIndex(-1);
    accounts->setCurrentIndex(-1);
}

}  // namespace ledger
