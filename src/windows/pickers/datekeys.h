#pragma once
// How a window's "Date" button opens the date picker: it hands the picker its
// own date pair, the value box (m/d/yyyy) and its display twin (d/m/yyyy):
//
//   pickers::openDatePicker(startdate, startdatemask);
//
// The picker answers into that pair only, the last one handed to it.
class QLineEdit;

namespace pickers {

// Shows the picker (created on first use) with the focus, its calendar on
// today. A day picked then writes the value box first, then the display box,
// as typing would (their change handlers run); a pair whose window was closed
// meanwhile takes no date.
void openDatePicker(QLineEdit *value, QLineEdit *display);

}  // namespace pickers
