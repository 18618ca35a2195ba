// Report key of the activity log: the entries of the log window's date range,
// newest first.
#include "admin/LogSystem.h"
#include "core/identity.h"
#include "core/moneytext.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

namespace {

report::Report &logReport()
{
    // Stay null dates when the log window isn't loaded.
    QDate from, to;
    // The range is read from the log window's text boxes at print time, so it matches what that
    // window shows.
    if (auto *w = ui::loadedForm<LogSystem>(QStringLiteral("LogSystem"))) {
        from = core::parseDateValue(w->startdate->text().trimmed());
        to = core::parseDateValue(w->enddate->text().trimmed());
    }
    report::Report &r = printing::bindLayout(
        "CRLogReport", "select id, empcode, transdate, timez, notes from Log where transdate >= ? and transdate <= ? "
                       "order by id desc",
        {db::date(from), db::date(to)});
    r.setText("Text1", core::getNamaUsaha());
    r.setText("Text2", QStringLiteral("Tabel Log System"));
    return r;
}

}  // namespace

// The print window finds this report under the key "crlog".
NORV_REGISTER_REPORT_KEY("crlog", logReport)
