#pragma once
// Changes to the item tables already landed.
// Each step is listed, with its number, in engine/schema/steps.cpp.

namespace items {

void addItemListOrders();
void addItemSearchIndexes();
void addBalanceQuantities();

}  // namespace items
