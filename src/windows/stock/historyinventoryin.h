#pragma once
// The saved lines of goods received without a purchase, newest first: the one in/out
// list class (stock/inoutlist.h) on this window's .ui.
#include "stock/inoutlist.h"

namespace stock {
extern const InOutKind kHistoryInventoryIn;
}
