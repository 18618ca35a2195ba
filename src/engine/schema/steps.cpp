// Every change of a landed table, in the order a database runs them: the one
// place a new step is added, with the next free number, at the end. A landed
// step never changes and its number is never used again; the step itself
// lives beside its subsystem's tables (<subsystem>/schemasteps.*).
#include "items/schemasteps.h"
#include "ledger/schemasteps.h"
#include "platform/db/database.h"
#include "pos/schemasteps.h"

namespace {

struct Step {
    int number;
    void (*run)();
};

const Step kSteps[] = {
    {1, db::rebuildCaseFoldedIndexes},
    {10, ledger::addMovementYear},
    {20, items::addItemListOrders},
    {30, pos::addReportIndexes},
    {31, pos::addInvoiceIndexes},
    {32, ledger::addMovementDayIndex},
    {33, pos::addInvoiceLineAmounts},
    {34, items::addBalanceQuantities},
    {35, items::addItemSearchIndexes},
};

const bool stepsListed = [] {
    for (const Step &s : kSteps) db::addSchemaStep(s.number, s.run);
    return true;
}();

}  // namespace
