#pragma once
// The saved lines of goods issued without a sale, newest first: the one in/out
// list class (stock/inoutlist.h) on this window's .ui.
#include "stock/inoutlist.h"

namespace stock {
extern const InOutKind kHistoryInventoryOut;
}
