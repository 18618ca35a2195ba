/*
 * Holds the one shared calendar window and the typed-date support for date display boxes.
 * openDatePicker fetches the picker, stores the target pair with answerInto, shows it and puts the
 * calendar on today; a click or activation on a day writes the value box as m/d/yyyy, then the
 * display box as d/m/yyyy, and hides the picker. The pair is held through QPointer, so a box
 * destroyed meanwhile is skipped. acceptTypedDate makes a display box editable, mirrors each edit
 * into its value box and normalises or refuses the text when editing ends, and typedDatesValid
 * checks every marked box of a window.
 */
#include "pickers/DatePicker.h"

#include "pickers/datekeys.h"
#include "pickers/finder.h"
#include "pickers/typeddates.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

NORV_REGISTER_WINDOW(DatePicker)

namespace pickers {

void openDatePicker(QLineEdit *value, QLineEdit *display)
{
    auto *picker = ui::form<DatePicker>(QStringLiteral("DatePicker"));
    if (!picker) return;
    // The pair must be in place before a pick can arrive; a later opener replaces it.
    picker->answerInto(value, display);
    ui::showWindow(QStringLiteral("DatePicker"), true);
    picker->activateWindow();
    picker->Calendar1->setFocus(Qt::OtherFocusReason);
    // Offscreen or when the focus is refused, the calendar still opens on today.
    picker->Calendar1_GotFocus();
}

namespace {
// Property name that both marks a display box as accepting typed dates and holds its caption for
// messages.
const char *const kTypedCaption = "norvTypedDateCaption";

// 14 December 2026 gives value "12/14/2026" and display "14/12/2026"; no zero padding, so 5 March
// 2026 gives "3/5/2026" and "5/3/2026".
QString valueText(const QDate &d) { return QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year()); }
QString displayText(const QDate &d) { return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year()); }

void refuseTypedDate(QLineEdit *box)
{
    ui::msgbox(QStringList{box->property(kTypedCaption).toString() + QStringLiteral(" tidak valid: ") + box->text().trimmed(),
                           QStringLiteral("Ketik tanggal sebagai hari/bulan/tahun, misalnya 14/12/2026.")});
}
}  // namespace

QDate parseTypedDate(const QString &text)
{
    // Day first, one or two digits for day and month, four for the year, spaces allowed around;
    // "5/3/26" does not match.
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return QDate();
    // QDate takes year, month, day; "31/02/2026" matches the pattern but yields an invalid date,
    // and years outside 1900 to 2099 are refused too.
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return d.isValid() && d.year() >= 1900 && d.year() <= 2099 ? d : QDate();
}

void acceptTypedDate(QLineEdit *valueBox, QLineEdit *display, const QString &caption)
{
    // Guarded so the edit handler never writes into a value box already destroyed.
    QPointer<QLineEdit> value = valueBox;
    if (!display || !value) return;
    display->setReadOnly(false);
    display->setProperty(kTypedCaption, caption);
    // Only what a person types: the picker's and the openers' writes set both boxes themselves.
    QObject::connect(display, &QLineEdit::textEdited, display, [value](const QString &text) {
        const QDate d = parseTypedDate(text);
        // Text that does not parse empties the value box, so a half-typed date leaves no value.
        if (value) value->setText(d.isValid() ? valueText(d) : QString());
    });
    QObject::connect(display, &QLineEdit::editingFinished, display, [display] {
        // An empty display is accepted when editing ends; only non-empty text is checked.
        if (display->text().trimmed().isEmpty()) return;
        const QDate d = parseTypedDate(display->text());
        // Valid text is rewritten in its normal form: " 05/03/2026 " becomes "5/3/2026".
        if (!d.isValid()) refuseTypedDate(display);
        else if (display->text() != displayText(d)) display->setText(displayText(d));
    });
}

bool acceptsTypedDate(const QWidget *box) { return box && box->property(kTypedCaption).isValid(); }

bool typedDatesValid(QWidget *window)
{
    if (!window) return true;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        // Unmarked, empty and valid boxes are skipped; the first bad box is reported and focused
        // and the check stops there.
        if (!acceptsTypedDate(box) || box->text().trimmed().isEmpty() || parseTypedDate(box->text()).isValid())
            continue;
        refuseTypedDate(box);
        box->setFocus();
        return false;
    }
    return true;
}

}  // namespace pickers

DatePicker::DatePicker(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // A fixed dialog of its own: a close button, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    // Fixed at the size the .ui gives.
    setFixedSize(size());
    Calendar1->installEventFilter(this);
    // The calendar passes its focus to an inner view, so that view is watched as well.
    if (QWidget *view = Calendar1->focusProxy()) view->installEventFilter(this);
    connect(Calendar1, &QCalendarWidget::clicked, this,
            [this](const QDate &d) { ui::guard([&] { Calendar1_Click(d); }); });
    connect(Calendar1, &QCalendarWidget::activated, this,
            [this](const QDate &d) { ui::guard([&] { Calendar1_Click(d); }); });
    pickers::centreOnScreen(this);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // A click that brings the focus must keep the day it clicked.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
        Calendar1_GotFocus();
    // The event is still passed on; the filter never consumes it.
    return Form::eventFilter(watched, event);
}

// Uses the computer's clock date.
void DatePicker::Calendar1_GotFocus() { Calendar1->setSelectedDate(QDate::currentDate()); }

void DatePicker::answerInto(QLineEdit *value, QLineEdit *display)
{
    m_value = value;
    m_display = display;
}

void DatePicker::Calendar1_Click(const QDate &day)
{
    // A window closed meanwhile took its boxes with it: no date.
    if (m_value) m_value->setText(pickers::valueText(day));
    if (m_display) m_display->setText(pickers::displayText(day));
    hideForm();
}
