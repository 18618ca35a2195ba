#pragma once
// The period strip of the list windows: option buttons counted back from
// today, a from/to range written by the date picker into value boxes (with
// their display twins), and the Filter and Clear buttons. The filter adopts
// the window's own controls, so each .ui keeps its controls and names, and
// tells the window one thing: the period chosen. The date buttons next to the
// range stay the window's own.
#include <QDate>
#include <QList>
#include <QObject>
#include <functional>

class QAbstractButton;
class QLineEdit;

namespace ui {

// The m/d/yyyy date a value box holds (blanks around ignored; "yyyy-mm-dd"
// read too); invalid when the text is no such date.
QDate readDateValue(const QString &text);

// A period chosen: an option from its days back up to no end, or the range
// of the Filter button, both ends given.
struct Period {
    QDate from;
    QDate to;         // invalid: open end (an option)
    int option = -1;  // the option's position in the list given; -1: the range
    int days = 0;     // the option's days back
};

class PeriodFilter : public QObject {
    Q_OBJECT
public:
    struct Option {
        QAbstractButton *button;
        int days;
    };
    // What makes an option list: its button turning on (a click, or code
    // setting it), or a click on it, also on the option already chosen.
    enum class Trigger { Toggled, Clicked };
    struct Controls {
        QList<Option> options;
        QLineEdit *start = nullptr, *end = nullptr;            // value boxes (m/d/yyyy)
        QLineEdit *startShown = nullptr, *endShown = nullptr;  // display twins
        QAbstractButton *filter = nullptr, *clear = nullptr;   // either may be absent
        Trigger trigger = Trigger::Toggled;
        // Where the options count back from; the clock when not given.
        std::function<QDate()> today;
    };
    PeriodFilter(const Controls &controls, QObject *parent);

    // The controls of a window whose form names them the usual way: startdate
    // and enddate, their "mask" display twins, Filterbtn and clearbtn.
    template <class Window>
    static Controls usualControls(Window *w, QList<Option> options)
    {
        Controls c;
        c.options = std::move(options);
        c.start = w->startdate;
        c.end = w->enddate;
        c.startShown = w->startdatemask;
        c.endShown = w->enddatemask;
        c.filter = w->Filterbtn;
        c.clear = w->clearbtn;
        return c;
    }

    // The period of the option chosen now; from is invalid when none is.
    Period chosen() const;
    // The range in the value boxes, when both hold a date.
    bool range(Period *period) const;

    // What the Filter button does: the range, or the message when either box
    // is empty or no date.
    void filterClicked();
    // What the Clear button does: the four boxes emptied, display twins first.
    void clearClicked();

    inline static const QString kNoRange = QStringLiteral("Tanggal awal dan akhir tidak boleh kosong");

signals:
    void periodChosen(const ui::Period &period);
    // After Clear has emptied the boxes.
    void cleared();

private:
    Period optionPeriod(int index) const;
    void choose(int index);

    Controls m_c;
};

}  // namespace ui
