#pragma once
// The item search list (table dummyfindform): for every item, goods and
// services alike, its base-unit row and one row per unit of its conversion
// list (entries whose factor is a number above 0). The item store keeps it
// with every save; the finders read it.
#include <QString>
#include <functional>

namespace items {

// The fields of an item its rows are made of, as stored in inventory.
struct FindFormItem {
    QString itemname, itemdesc, type, jenis, category, unit, unitconversion;
    double qty = 0, cost = 0, retail = 0, costx = 0, retailx = 0;
};

// Replaces the item's rows (id as text; blanks around it are ignored).
void insertFindFormItem(const QString &itemId);
// The rows of an item that has none yet (just saved), from the values the
// save stored. Joins the caller's transaction.
void insertFindFormRows(qint64 id, const FindFormItem &item);
// Refreshes stock and prices of the rows the item already has; makes none.
void updateFindFormItem(qint64 itemId);
// The number of rows the items should have: each item's base unit plus each
// valid entry of its conversion list.
qint64 findFormRowsDue();

// The full rebuild: empties the list and writes it again from every item,
// goods and services, in item-code order, numbered from 1 across the list;
// then records the run under the employee's name ("OTOMATIS" for a name no
// employee has) and, for a manual run, the log line. All of it is one
// transaction (joining the caller's), so no workstation ever reads a
// half-built list and a failure leaves the old list whole. progress, when
// given, is called once with the number of items (0) and then before each item.
enum class Rebuild { Automatic, Manual };
void rebuildFindForm(Rebuild kind, const QString &employeeName,
                     const std::function<void(qint64 done, qint64 total)> &progress = {});

}  // namespace items
