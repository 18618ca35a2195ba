#pragma once
// An item's unit conversion list ("BOX:12,PACK:6": base units in one unit of
// each name) and the rule that turns a quantity in any unit into base units.
#include <QList>
#include <QString>

namespace items {

struct UnitFactor {
    QString unit;    // as written in the list
    QString factorText;
    double factor = 0;
    bool valid = false;  // the factor reads as a number above 0
};

// Every entry of the list in its order; pieces without ":" are kept as
// invalid entries so callers can skip them.
QList<UnitFactor> parseUnitConversion(const QString &list);
// The list text of the entries (names and factors joined by ":" and ",").
QString joinUnitConversion(const QList<UnitFactor> &entries);

// Base units in one unit of the name (blanks around the names ignored, letter
// case counts); 1 when the list has no such entry or its factor is invalid.
double unitFactor(const QString &list, const QString &unit);
double baseQuantity(const QString &list, double quantity, const QString &unit);

}  // namespace items
