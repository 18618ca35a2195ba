/*
 * Lets a window's date field be filled from a calendar dialog. Keys registered at start-up map a
 * name to a target window and two of its controls. openDatePicker stores the key in the dialog's
 * buttonid field, shows the dialog and selects today. A click or activation on the calendar looks
 * the key up again, writes the day in two formats into the target window if it is still open, and
 * hides the dialog.
 */
#include "pickers/DatePicker.h"

#include "pickers/datekeys.h"
#include "pickers/finder.h"
#include "platform/ui/registry.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QHash>

NORV_REGISTER_WINDOW(DatePicker)

namespace pickers {

namespace {
QHash<QString, DateKey> &keys()
{
    // A function-local static is built on first use, so it exists even when registrations run
    // during the static initialisation of other files.
    static QHash<QString, DateKey> k;
    return k;
}
}  // namespace

bool registerDateKey(const QString &key, const DateKey &target)
{
    // The first registration of a key wins; a later one with the same key is ignored. The result
    // is always true.
    if (!keys().contains(key)) keys().insert(key, target);
    return true;
}

std::optional<DateKey> dateKey(const QString &key)
{
    const auto it = keys().constFind(key);
    if (it == keys().cend()) return std::nullopt;
    return it.value();
}

void openDatePicker(const QString &key)
{
    auto *picker = ui::form<DatePicker>(QStringLiteral("DatePicker"));
    if (!picker) return;
    // Calendar1_Click reads the key back from this field, so it must be set before any click.
    picker->buttonid->setText(key);
    ui::showWindow(QStringLiteral("DatePicker"), true);
    picker->activateWindow();
    picker->Calendar1->setFocus(Qt::OtherFocusReason);
    // Offscreen or when the focus is refused, the calendar still opens on today.
    picker->Calendar1_GotFocus();
}

}  // namespace pickers

// The stock windows' dates.
NORV_REGISTER_DATE_KEY("startdatehistoryitem", "historyitem", "startdate", "startdatemask")
NORV_REGISTER_DATE_KEY("enddatehistoryitem", "historyitem", "enddate", "enddatemask")
NORV_REGISTER_DATE_KEY("startdatehistoryinventoryin", "historyinventoryin", "startdate", "startdatemask")
NORV_REGISTER_DATE_KEY("enddatehistoryinventoryin", "historyinventoryin", "enddate", "enddatemask")
NORV_REGISTER_DATE_KEY("startdatehistoryinventoryout", "historyinventoryout", "startdate", "startdatemask")
NORV_REGISTER_DATE_KEY("enddatehistoryinventoryout", "historyinventoryout", "enddate", "enddatemask")
NORV_REGISTER_DATE_KEY("startdatehistorykoreksi", "historyKoreksi", "startdatehistorykoreksi",
                       "startdatehistorykoreksimask")
NORV_REGISTER_DATE_KEY("enddatehistorykoreksi", "historyKoreksi", "enddatehistorykoreksi", "enddatehistorykoreksimask")
NORV_REGISTER_DATE_KEY("dateinoutinv", "addinoutinventory", "orderdate", "orderdatemask")
NORV_REGISTER_DATE_KEY("startdatehistorypemakaianbarang", "historyPemakaianBarang", "startdate", "startdatemask")
NORV_REGISTER_DATE_KEY("enddatehistorypemakaianbarang", "historyPemakaianBarang", "enddate", "enddatemask")

DatePicker::DatePicker(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // A fixed dialog of its own: a close button, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(size());
    Calendar1->installEventFilter(this);
    // The filter also goes on the focus proxy, since focus may land on the calendar's inner view
    // rather than on the widget itself.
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
    return Form::eventFilter(watched, event);
}

void DatePicker::Calendar1_GotFocus() { Calendar1->setSelectedDate(QDate::currentDate()); }

void DatePicker::Calendar1_Click(const QDate &day)
{
    // Exact key: no trimming, no case folding.
    if (const auto target = pickers::dateKey(buttonid->text())) {
        // A window closed meanwhile takes no date.
        if (QWidget *w = pickers::openTarget(target->window)) {
            // The value box gets month/day/year and the display box gets day/month/year, with no
            // zero padding: the 7th of month 11 gives 11/7/Y and 7/11/Y.
            pickers::writeControl(w, target->valueBox,
                                  QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year()));
            pickers::writeControl(w, target->displayBox,
                                  QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year()));
        }
    }
    // The dialog hides whether or not a date was written.
    hideForm();
}
