/*
 * Drives a period strip built from a window's own controls. Triggering an option button emits
 * periodChosen with a start counted back from the configured today and an open end. The Filter
 * button reads the two value boxes and either emits a closed range or shows kNoRange.
 * readDateValue parses those boxes by hand in m/d/yyyy or yyyy-mm-dd form. Every handler runs
 * through guard.
 */
#include "platform/ui/periodfilter.h"

#include "platform/ui/form.h"
#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace ui {

namespace {
// A run of ASCII digits as a number; -1 when empty or not all digits.
int digitsValue(QStringView v)
{
    // More than four characters is refused, which also keeps n far from int overflow.
    if (v.isEmpty() || v.size() > 4) return -1;
    int n = 0;
    for (QChar c : v) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}
}  // namespace

QDate readDateValue(const QString &text)
{
    // Read by hand: dates are parsed for every posting and the locale-aware parser is slow.
    const QStringView t = QStringView(text).trimmed();
    const qsizetype a = t.indexOf(u'/');
    const qsizetype b = a < 0 ? -1 : t.indexOf(u'/', a + 1);
    // The slash form needs a month of 1 to 2 characters, a day of 1 to 2, and exactly four after
    // the second slash. For "m/dd/yyyy", a is 1, b is 4 and the size minus b is 5.
    if (a >= 1 && a <= 2 && b - a >= 2 && b - a <= 3 && t.size() - b == 5) {
        const int month = digitsValue(t.left(a)), day = digitsValue(t.mid(a + 1, b - a - 1));
        const int year = digitsValue(t.mid(b + 1));
        // A value out of range, such as month 13, reaches QDate, which yields an invalid date.
        if (month > 0 && day > 0 && year > 0) return QDate(year, month, day);
        return QDate();
    }
    // In the dash form only the first ten characters are read; anything after them is ignored.
    if (t.size() >= 10 && t[4] == u'-' && t[7] == u'-') {
        const int year = digitsValue(t.left(4)), month = digitsValue(t.mid(5, 2)), day = digitsValue(t.mid(8, 2));
        if (month > 0 && day > 0 && year > 0) return QDate(year, month, day);
    }
    return QDate();
}

PeriodFilter::PeriodFilter(const Controls &controls, QObject *parent) : QObject(parent), m_c(controls)
{
    // optionPeriod calls today each time, so with the system clock the start moves as the date
    // changes.
    if (!m_c.today) m_c.today = [] { return QDate::currentDate(); };
    for (int i = 0; i < m_c.options.size(); ++i) {
        QAbstractButton *b = m_c.options[i].button;
        if (m_c.trigger == Trigger::Clicked)
            connect(b, &QAbstractButton::clicked, this, [this, i] { choose(i); });
        else
            connect(b, &QAbstractButton::toggled, this, [this, i, b] {
                // toggled also fires when a button turns off; only turning on chooses the option.
                if (b->isChecked()) choose(i);
            });
    }
    // A database error in the window's listing ends the click with one message.
    if (m_c.filter) connect(m_c.filter, &QAbstractButton::clicked, this, [this] { guard([this] { filterClicked(); }); });
    if (m_c.clear) connect(m_c.clear, &QAbstractButton::clicked, this, [this] { guard([this] { clearClicked(); }); });
}

Period PeriodFilter::optionPeriod(int index) const
{
    Period p;
    p.option = index;
    p.days = m_c.options[index].days;
    // With days 7, from is seven days before today, and to stays invalid to mark an open end.
    p.from = m_c.today().addDays(-p.days);
    return p;
}

void PeriodFilter::choose(int index)
{
    guard([&] { emit periodChosen(optionPeriod(index)); });
}

Period PeriodFilter::chosen() const
{
    for (int i = 0; i < m_c.options.size(); ++i)
        if (m_c.options[i].button->isChecked()) return optionPeriod(i);
    return Period();
}

bool PeriodFilter::range(Period *period) const
{
    // An empty box and an unreadable one both return false and leave *period untouched.
    if (m_c.start->text().isEmpty() || m_c.end->text().isEmpty()) return false;
    const QDate from = readDateValue(m_c.start->text()), to = readDateValue(m_c.end->text());
    if (!from.isValid() || !to.isValid()) return false;
    *period = Period{from, to, -1, 0};
    return true;
}

void PeriodFilter::filterClicked()
{
    Period p;
    if (!range(&p)) {
        msgbox(kNoRange);
        return;
    }
    emit periodChosen(p);
}

void PeriodFilter::clearClicked()
{
    // Any of the four boxes left null is skipped.
    for (QLineEdit *box : {m_c.startShown, m_c.endShown, m_c.start, m_c.end})
        if (box) box->clear();
    emit cleared();
}

}  // namespace ui
