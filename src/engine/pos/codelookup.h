#pragma once
// The lookup of a typed or scanned code in the item search list, as the code
// entry of the point of sale runs it.
#include <QList>
#include <QSqlRecord>
#include <QString>

namespace pos {

// Every search-list row (all columns) whose code is the given text with its
// outer blanks removed, letter case ignored; an item's base-unit row before
// its conversion-unit rows. Empty for an empty code. The code is bound.
QList<QSqlRecord> findCodeRows(const QString &code);

}  // namespace pos
