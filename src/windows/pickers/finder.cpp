/*
 * Helpers the finders share: the position of a combo box's chosen entry, a contains pattern for
 * LIKE, and centring a window on screen.
 */
#include "pickers/finder.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>

namespace pickers {

int chosenEntry(const QComboBox *box)
{
    const int i = box->currentIndex();
    return i >= 0 && box->currentText() == box->itemText(i) ? i : -1;
}

QString containsPattern(const QString &typed) { return QLatin1Char('%') + typed + QLatin1Char('%'); }

void centreOnScreen(QWidget *w)
{
    // Without a primary screen the window keeps its place.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        w->move(screen->availableGeometry().center() - w->rect().center());
}

}  // namespace pickers
