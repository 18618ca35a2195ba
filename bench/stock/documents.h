#pragma once
// Goods in and out documents against the same writes through SQLite's C API.
#include "../benchsupport.h"

bench::Pair benchDocuments(const bench::Place &place, bool busy);
