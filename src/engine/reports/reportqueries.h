#pragma once
// What the statements of the sales and profit reports share, apart from the
// windows that choose them: the date ranges they bind and the price set they
// read. Every date condition is a half-open range [from, to) made here, so a
// statement reads "transdate >= ? and transdate < ?" on both engines.
#include <QDate>

namespace reports {

// True when the setting "Setting" read as a number is 1 (the main price set).
bool mainPriceSet();

// Half-open date range [from, to).
struct DateRange {
    QDate from;
    QDate to;
};
DateRange monthRange(int year, int month);
DateRange yearRange(int year);
// The days first to last, both included (empty when last is before first).
DateRange dayRange(const QDate &first, const QDate &last);

}  // namespace reports
