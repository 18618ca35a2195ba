#pragma once
// Profit figures of the sales lines: the month or year report with the cash
// spent (work tables dummylostprofit / dummylaporaninout + login slot), the
// profit summary of a date range (the shared row of labarugi) and the
// per-item grid's statements.
//
// Every statement binds its values; a work table's name comes from the login
// slot only. Each run writes its rows in one transaction and reads them back
// inside it, so a failure leaves the previous rows and a workstation never
// reads another's half-written labarugi row.
#include "platform/report/report.h"
#include "reports/reportqueries.h"

#include <QDate>
#include <QString>

namespace reports {

// Markup over cost in percent: (sales - cost) / cost * 100, two decimals, a
// tie going to the even digit; 0 when the sales or the cost are 0.
double profitPercentage(double sales, double cost);

// The choice of the month or year profit window.
struct ProfitPeriod {
    DateRange period;        // the month or the year
    bool monthly = true;     // the purchase note is read for a month only
    qint64 outletId = 0;     // 0: every outlet
    QString salesType;       // empty: every sales type (already trimmed)
};

// The totals row: sales total, cost of goods, gross profit, percentage, cash
// spent out of "Kas Besar" and "Kas Kecil", the month's purchase note.
// The alternative price set (setting "Setting" not 1) is read at each run.
report::Rows runLostProfit(const ProfitPeriod &p);
// The sales row, one row per payment out of each cash box (or one empty row
// for a box without outgoing lines), every row with the summary figures; in
// id order. Always the normal price columns.
report::Rows runLaporanInOut(const ProfitPeriod &p);
// The month's first purchase note by date, then id: its text, one blank and
// the money text of its amount (a missing amount counts as 0); empty when the
// month has none.
QString purchaseNote(const DateRange &month);

// The choice of the profit summary window.
struct SummaryChoice {
    enum Consignment { All, NotConsigned, Consigned };
    DateRange days;         // both picked days included
    Consignment consignment = All;
    qint64 vendorId = 0;    // with Consigned: 0 = every supplier
    qint64 outletId = 0;    // 0: every outlet
    QString salesType;      // empty: every sales type
};
// Rewrites the one row of labarugi (netsales, cogs, labarugi, prosentase) and
// gives it back.
report::Rows runProfitSummary(const SummaryChoice &c);

}  // namespace reports
