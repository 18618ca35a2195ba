// The main window's stock entries that open their window preset: a new goods
// in or out document, and the lists on their one-month option.
#include "platform/ui/registry.h"
#include "stock/addinoutinventory.h"
#include "stock/periodlist.h"

namespace {

// The lists' "1 Bulan" option.
void openOnOneMonth(const char *window)
{
    if (auto *w = dynamic_cast<stock::PeriodListForm *>(ui::openWindow(QLatin1String(window)))) w->chooseDays(30);
}

}  // namespace

NORV_REGISTER_ENTRY("tambahpenerimaanbarangtanpapembelianshort", [] { addinoutinventory::openNew(true); })
NORV_REGISTER_ENTRY("tambahpengeluaranbarangtanpapembelianshort", [] { addinoutinventory::openNew(false); })
NORV_REGISTER_ENTRY("historykoreksishort", [] { openOnOneMonth("historyKoreksi"); })
NORV_REGISTER_ENTRY("rekappenerimaanbarangtanpapembelianshort",
                    [] { openOnOneMonth("historyinventoryin"); })
NORV_REGISTER_ENTRY("rekappengeluaranbarangtanpapembelianshort",
                    [] { openOnOneMonth("historyinventoryout"); })
