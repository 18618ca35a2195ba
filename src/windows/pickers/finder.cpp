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

bool writeControl(QWidget *window, const QString &control, const QString &text)
{
    if (!window) return false;
    QWidget *c = window->findChild<QWidget *>(control);
    if (auto *e = qobject_cast<QLineEdit *>(c)) e->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(c)) l->setText(text);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(c)) p->setPlainText(text);
    else if (auto *b = qobject_cast<QComboBox *>(c)) b->setCurrentText(text);
    else return false;
    return true;
}

bool selectOption(QWidget *window, const QString &control)
{
    auto *o = window ? window->findChild<QRadioButton *>(control) : nullptr;
    if (!o) return false;
    o->setChecked(true);
    return true;
}

void centreOnScreen(QWidget *w)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        w->move(screen->availableGeometry().center() - w->rect().center());
}

}  // namespace pickers
