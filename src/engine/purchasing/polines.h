#pragma once
// The lines of the purchase entry (work table dummypoitems + login slot):
// emptying, renumbering and their sum. They take no arguments: the slot comes
// from the login values. Errors are not caught here.
#include <QString>

namespace purchasing {

void deleteDummyPOItems();
// Line numbers 1, 2, 3, ... in the order the lines were added (id order).
void renumberDummyPOItems();
// The sum of the lines' costtotal, to the cent (0 without lines).
double poLinesSubtotal();

// The table name of this workstation's slot (created on first use).
QString poLinesTable();

}  // namespace purchasing
