#pragma once
// What the finder windows and the date picker share: how a caller opens them,
// which search column a list entry means, and how an answer reaches a control
// of another window. A window that is not built or not open takes no answer.
#include <QString>

class QComboBox;
class QWidget;

namespace pickers {

// The caller's steps: unload the finder, show it centred and focused, choose
// the search column (categoryPosition; -1 leaves the finder's own choice),
// focus the search box, then write the key into flag. Returns the finder, or
// nullptr while it is not built.
QWidget *openFinder(const QString &finder, const QString &key, int categoryPosition = 0);

// The position of the entry the box shows, or -1 when its text was typed by
// hand or nothing is chosen.
int chosenEntry(const QComboBox *box);

// A LIKE pattern that finds the typed text anywhere; "%" and "_" typed by the
// user keep their pattern meaning. The text is always bound, never pasted.
QString containsPattern(const QString &typed);

// The open instance of a window; nullptr when it is not built or not open.
QWidget *openTarget(const QString &window);
// Writes a text into a text box or label of a window, as typing would (its
// change handler runs). False when the window has no such control.
bool writeControl(QWidget *window, const QString &control, const QString &text);
// Selects an option button of a window (its click handler runs).
bool selectOption(QWidget *window, const QString &control);

// Places a top-level window in the middle of the screen.
void centreOnScreen(QWidget *w);

}  // namespace pickers
