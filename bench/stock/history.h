#pragma once
// The movement history build of one item with a busy year of movements.
#include "../benchsupport.h"

bench::Pair benchHistory(const bench::Place &place, bool busy);
