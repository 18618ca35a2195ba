/*
 * Builds the half-open date ranges the report statements bind, and reads whether the main price
 * set is chosen.
 */
#include "reports/reportqueries.h"

#include "core/settings.h"

#include <QLocale>

namespace reports {

bool mainPriceSet()
{
    bool ok = false;
    // Read with the C locale after trimming, so text that does not parse gives false.
    const double v = QLocale::c().toDouble(core::getDBProperty(QStringLiteral("Setting")).trimmed(), &ok);
    return ok && v == 1;
}

DateRange monthRange(int year, int month)
{
    const QDate from(year, month, 1);
    return {from, from.addMonths(1)};
}

DateRange yearRange(int year) { return {QDate(year, 1, 1), QDate(year + 1, 1, 1)}; }

DateRange dayRange(const QDate &first, const QDate &last)
{
    // An invalid or reversed pair yields an empty range [first, first).
    if (!first.isValid() || !last.isValid() || last < first) return {first, first};
    // Example: 1 Mar to 31 Mar gives [1 Mar, 1 Apr).
    return {first, last.addDays(1)};
}

}  // namespace reports
