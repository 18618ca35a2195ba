#pragma once
// The lines of the goods in and out window (work table dummyinoutitem + login
// slot): emptying, renumbering, binding to the window's line grid and totals.
// They take no arguments: the slot comes from the login values, the results go
// to the controls of the loaded window addinoutinventory (nothing happens to
// the window when it is not loaded).
#include <QString>

namespace core {

void deleteDummyInOutItem();
// Line numbers 1, 2, 3, ... in the order the lines were added (id order).
void renumberDummyInOutItem();
// Binds the lines, in id order, to addinoutinventory.DataGrid2.
void DisplayGridDummyInOutItem();
// totalqtylabel = sum of qty (blank-signed), subtotalhidden = sum of costtotal.
void DisplayTotalInOutItem();

// " 2.5", " .5", " 0", "-.5": a blank before a number of 0 or more, no 0
// before the point, no grouping, up to 15 significant digits.
QString blankSignedText(double v);
// "2.5", "0.5", "0", "-0.5".
QString numberText(double v);

}  // namespace core
