#pragma once
// Changes to the ledger's landed tables.
// Each step is listed, with its number, in engine/schema/steps.cpp.

namespace ledger {

void addMovementYear();
void addMovementDayIndex();

}  // namespace ledger
