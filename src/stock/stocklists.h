#pragma once
// Helpers shared by the stock list windows and entry windows: the period
// start, date cells in the screens' formats, the date range of the filter
// boxes, and the hand-over to the date picker and the partner finders.
#include <QDate>
#include <QStyledItemDelegate>

class QLineEdit;
class QTableView;
class QWidget;

namespace stock {

// Today (the postings' today) minus the days of a period option.
QDate periodStart(int days);

// Date cells shown in a fixed English pattern ("d MMM yy").
class DateDelegate : public QStyledItemDelegate {
public:
    DateDelegate(const QString &pattern, QObject *parent) : QStyledItemDelegate(parent), m_pattern(pattern) {}
    QString displayText(const QVariant &value, const QLocale &locale) const override;

private:
    QString m_pattern;
};

// The two m/d/yyyy value boxes of a range; false when either is empty or no date.
bool readRange(const QLineEdit *start, const QLineEdit *end, QDate *from, QDate *to);

// Opens the date picker (when it exists) for the key written into its buttonid.
void openDatePicker(const QString &key);
// Opens a partner finder by name with its first category chosen, the focus in
// its search box and its flag set.
void openPartnerFinder(const QString &window, const QString &flag);

// Writes a text into a named control of a window (a label or a box).
void setControlText(QWidget *window, const char *control, const QString &text);

}  // namespace stock
