#pragma once
// Per-item upkeep of the item search list (table dummyfindform): the base-unit
// row of a goods item and one row per unit of its conversion list.
#include <QString>

namespace pickers {

// The fields of an item its rows are made of, as stored in inventory.
struct FindFormItem {
    QString itemname, itemdesc, type, jenis, category, unit, unitconversion;
    double qty = 0, cost = 0, retail = 0, costx = 0, retailx = 0;
};

// Replaces the item's rows (id as text; blanks around it are ignored).
// Services end with no rows.
void insertFindFormItem(const QString &itemId);
// The rows of an item that has none yet (just saved), from the values the
// save stored; a service gets none. Joins the caller's transaction.
void insertFindFormRows(qint64 id, const FindFormItem &item);
// Refreshes stock and prices of the rows the item already has; makes none.
void updateFindFormItem(qint64 itemId);

}  // namespace pickers
