#pragma once
// The lists every sales and profit report window shares (outlets with their
// ids, sales types, years); the date ranges their statements bind come from
// reportqueries.h.
#include "reports/reportqueries.h"

#include <QDate>
#include <QString>

class QComboBox;
class QWidget;

namespace reports {

// The first entry of the outlet and sales-type lists: no filter.
QString allEntry();  // "<< SEMUA >>"

// Outlet pair: names gets "<< SEMUA >>" then every outlet's mastername in the
// table's order, ids gets "-1" then each outlet's id. The active outlet is
// chosen by its name (the first entry of that name), else entry 0; both lists
// stand at the same index.
void fillOutletList(QComboBox *names, QComboBox *ids);
// Moves ids to the index of names (the window's ComboOutlet_Click).
void followOutlet(QComboBox *names, QComboBox *ids);
// The chosen outlet's id; 0 for "<< SEMUA >>" or no choice.
qint64 chosenOutletId(const QComboBox *names, const QComboBox *ids);

// "<< SEMUA >>" then every sales type by name, entry 0 chosen. When the
// setting "Setting" is not 1 the default sales type is chosen (when there is
// one) and frame is hidden, so every report keeps to that type.
void fillSalesTypeList(QComboBox *types, QWidget *frame);
// The chosen sales type trimmed; empty for "<< SEMUA >>" or no choice.
QString chosenSalesType(const QComboBox *types);

// Every year from the year of the setting "DBStart" to this year as
// four-digit texts, this year chosen. An empty or invalid "DBStart", or one
// after this year, gives this year alone.
void fillYearList(QComboBox *years);
// The twelve month entries "1" to "12", none chosen.
void fillMonthList(QComboBox *months);
// The month (1-12) of the chosen entry; 0 when no entry is chosen or the box's
// text is not that entry (a typed text is no choice).
int chosenMonth(const QComboBox *months);
// The year of the chosen entry when it is a four-digit year; 0 otherwise.
int chosenYear(const QComboBox *years);
// "JANUARI - " .. "DESEMBER - " for 1-12; empty otherwise.
QString monthPeriodName(int month);

}  // namespace reports
