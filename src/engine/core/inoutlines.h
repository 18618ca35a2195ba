#pragma once
// The lines of the goods in and out window (work table dummyinoutitem + login
// slot): emptying, renumbering, the statement and sums the window shows. They
// take no arguments: the slot comes from the login values.
#include <QString>

namespace core {

void deleteDummyInOutItem();
// Line numbers 1, 2, 3, ... in the order the lines were added (id order).
void renumberDummyInOutItem();
// The lines in id order, with the fields at the window grid's column positions.
QString inOutLinesSelect();
// Sums of the lines' qty and costtotal (0 without lines).
double inOutLinesQty();
double inOutLinesCost();

// " 2.5", " .5", " 0", "-.5": a blank before a number of 0 or more, no 0
// before the point, no grouping, up to 15 significant digits.
QString blankSignedText(double v);
// "2.5", "0.5", "0", "-0.5".
QString numberText(double v);

}  // namespace core
