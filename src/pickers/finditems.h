#pragma once
// Per-item upkeep of the item search list (table dummyfindform): the base-unit
// row of a goods item and one row per unit of its conversion list.
#include <QString>

namespace pickers {

// Replaces the item's rows (id as text; blanks around it are ignored).
// Services end with no rows.
void insertFindFormItem(const QString &itemId);
// Refreshes stock and prices of the rows the item already has; makes none.
void updateFindFormItem(qint64 itemId);

}  // namespace pickers
