#include "pickers/DatePicker.h"

#include "pickers/datekeys.h"
#include "pickers/finder.h"
#include "pickers/typeddates.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

NORV_REGISTER_WINDOW(DatePicker)

namespace pickers {

namespace {
QHash<QString, DateKey> &keys()
{
    static QHash<QString, DateKey> k;
    return k;
}
}  // namespace

bool registerDateKey(const QString &key, const DateKey &target)
{
    if (!keys().contains(key)) keys().insert(key, target);
    return true;
}

std::optional<DateKey> dateKey(const QString &key)
{
    const auto it = keys().constFind(key);
    if (it == keys().cend()) return std::nullopt;
    return it.value();
}

QStringList dateKeys() { return keys().keys(); }

void openDatePicker(const QString &key)
{
    auto *picker = ui::form<DatePicker>(QStringLiteral("DatePicker"));
    if (!picker) return;
    picker->buttonid->setText(key);
    ui::showWindow(QStringLiteral("DatePicker"), true);
    picker->activateWindow();
    picker->Calendar1->setFocus(Qt::OtherFocusReason);
    // Offscreen or when the focus is refused, the calendar still opens on today.
    picker->Calendar1_GotFocus();
}

namespace {
const char *const kTypedCaption = "norvTypedDateCaption";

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
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return QDate();
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return d.isValid() && d.year() >= 1900 && d.year() <= 2099 ? d : QDate();
}

void acceptTypedDate(QWidget *window, const QString &key, const QString &caption)
{
    const auto target = dateKey(key);
    if (!window || !target) return;
    auto *display = window->findChild<QLineEdit *>(target->displayBox);
    QPointer<QLineEdit> value = window->findChild<QLineEdit *>(target->valueBox);
    if (!display || !value) return;
    display->setReadOnly(false);
    display->setProperty(kTypedCaption, caption);
    // Only what a person types: the picker's and the openers' writes set both boxes themselves.
    QObject::connect(display, &QLineEdit::textEdited, display, [value](const QString &text) {
        const QDate d = parseTypedDate(text);
        if (value) value->setText(d.isValid() ? valueText(d) : QString());
    });
    QObject::connect(display, &QLineEdit::editingFinished, display, [display] {
        if (display->text().trimmed().isEmpty()) return;
        const QDate d = parseTypedDate(display->text());
        if (!d.isValid()) refuseTypedDate(display);
        else if (display->text() != displayText(d)) display->setText(displayText(d));
    });
}

bool acceptsTypedDate(const QWidget *box) { return box && box->property(kTypedCaption).isValid(); }

bool typedDatesValid(QWidget *window)
{
    if (!window) return true;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!acceptsTypedDate(box) || box->text().trimmed().isEmpty() || parseTypedDate(box->text()).isValid())
            continue;
        refuseTypedDate(box);
        box->setFocus();
        return false;
    }
    return true;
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
            pickers::writeControl(w, target->valueBox, pickers::valueText(day));
            pickers::writeControl(w, target->displayBox, pickers::displayText(day));
        }
    }
    hideForm();
}
