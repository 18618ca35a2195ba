// The main window's stock entries that open their window preset: a new goods
// in or out document, and the lists on their one-month option.
#include "platform/ui/registry.h"
#include "stock/addinoutinventory.h"
#include "stock/historyKoreksi.h"
#include "stock/historyinventoryin.h"
#include "stock/historyinventoryout.h"

namespace {

template <class List>
void openOnOneMonth(const char *window)
{
    if (auto *w = dynamic_cast<List *>(ui::openWindow(QLatin1String(window)))) w->Option3->setChecked(true);
}

}  // namespace

NORV_REGISTER_ENTRY("tambahpenerimaanbarangtanpapembelianshort", [] { addinoutinventory::openNew(true); })
NORV_REGISTER_ENTRY("tambahpengeluaranbarangtanpapembelianshort", [] { addinoutinventory::openNew(false); })
NORV_REGISTER_ENTRY("historykoreksishort", [] { openOnOneMonth<historyKoreksi>("historyKoreksi"); })
NORV_REGISTER_ENTRY("rekappenerimaanbarangtanpapembelianshort",
                    [] { openOnOneMonth<historyinventoryin>("historyinventoryin"); })
NORV_REGISTER_ENTRY("rekappengeluaranbarangtanpapembelianshort",
                    [] { openOnOneMonth<historyinventoryout>("historyinventoryout"); })
