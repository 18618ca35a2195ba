#include "stock/stocklists.h"

#include "core/moneytext.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QComboBox>
#include <QLineEdit>

namespace stock {

QDate periodStart(int days) { return ledger::today().addDays(-days); }

bool readRange(const QLineEdit *start, const QLineEdit *end, QDate *from, QDate *to)
{
    if (start->text().isEmpty() || end->text().isEmpty()) return false;
    *from = core::parseDateValue(start->text().trimmed());
    *to = core::parseDateValue(end->text().trimmed());
    return from->isValid() && to->isValid();
}

}  // namespace stock
