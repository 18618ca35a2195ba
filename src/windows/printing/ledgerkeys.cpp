// Report keys of the chart of accounts.
#include "printing/reportkeys.h"

// The list of account sub-categories, by code.
NORV_REGISTER_REPORT_KEY("crsetacc", []() -> report::Report & {
    return printing::bindLayout("CRSetAccReport", "SELECT * FROM codeacct ORDER BY code");
})
