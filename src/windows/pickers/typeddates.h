#pragma once
// Date boxes a person may type into. A date pair (see datekeys.h) is filled
// by the picker; where a window lets its display box be typed into as well,
// a typed date must count exactly as a picked one. Every other display box is
// for the picker only and stays read-only.
#include <QDate>
#include <QString>

class QLineEdit;
class QWidget;

namespace pickers {

// Lets the display box of a date pair be typed into. A valid date typed there,
// day/month/year as the box shows it, counts as a pick: the value box gets it
// as m/d/yyyy (its change handler runs) and the display box its picked form.
// Text that is no date from 1900 to 2099 empties the value box and is
// refused, naming the box by its caption, when the box is left.
void acceptTypedDate(QLineEdit *value, QLineEdit *display, const QString &caption);
// True when the box was set up by acceptTypedDate.
bool acceptsTypedDate(const QWidget *box);
// A save's first check: false, after the refusal and with the focus in the
// box, while a typed date box of the window holds text that is no date.
bool typedDatesValid(QWidget *window);
// The date of a day/month/year text; invalid unless it is a whole date from
// 1900 to 2099 (blanks around it ignored).
QDate parseTypedDate(const QString &text);

}  // namespace pickers
