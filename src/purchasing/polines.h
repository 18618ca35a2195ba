#pragma once
// The lines of the purchase entry (work table dummypoitems + login slot):
// emptying, renumbering, binding to the window's line grid and totals. They
// take no arguments: the slot comes from the login values, the results go to
// the controls of the loaded window addeditpo (nothing happens to the window
// when it is not loaded). Errors are not caught here.
#include <QString>

namespace purchasing {

void deleteDummyPOItems();
// Line numbers 1, 2, 3, ... in the order the lines were added (id order).
void renumberDummyPOItems();
// Binds the lines, in id order, to addeditpo.DataGrid2.
void DisplayGridDummyPOItems();
// subtotal / subtotalhidden = sum of costtotal; GrandTotal / grandtotalhidden
// = that sum - discount + shipping cost, so the grand total never drops the
// discount typed before a line change.
void DisplayTotalPOItems();

// The table name of this workstation's slot (created on first use).
QString poLinesTable();

}  // namespace purchasing
