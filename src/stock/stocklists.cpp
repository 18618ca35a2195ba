#include "stock/stocklists.h"
