#pragma once
// Code and barcode lookups over the item search list of the shop already
// filled, through the code entry's statement against the plain one.
#include <QString>

// items: the number of goods items whose codes are B000000, B000001, ...
void benchCodeLookup(int items, int lookups = 10000);
