#pragma once
// Helpers shared by the stock list windows and entry windows: the period
// start and the date range of the filter boxes (date cells: stockwindows.h).
#include "stock/stockwindows.h"

#include <QDate>

class QLineEdit;
class QTableView;

namespace stock {

// Today (the postings' today) minus the days of a period option.
QDate periodStart(int days);

// The two m/d/yyyy value boxes of a range; false when either is empty or no date.
bool readRange(const QLineEdit *start, const QLineEdit *end, QDate *from, QDate *to);

}  // namespace stock
