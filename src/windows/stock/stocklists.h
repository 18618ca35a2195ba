#pragma once
// Helpers shared by the stock list windows and entry windows (date cells:
// stockwindows.h); the period strip of the lists is ui::PeriodFilter.
#include "stock/stockwindows.h"
