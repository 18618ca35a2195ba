#pragma once
// The movement history build of one item with a busy year of movements.
void benchHistory();
