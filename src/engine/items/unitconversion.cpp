/*
 * Parses, rebuilds and reads an item's unit conversion list. unitFactor and baseQuantity go
 * through parseUnitConversion, so an unreadable entry counts as factor 1.
 */
#include "items/unitconversion.h"

#include <QStringList>
#include <cmath>

namespace items {

QList<UnitFactor> parseUnitConversion(const QString &list)
{
    QList<UnitFactor> out;
    if (list.isEmpty()) return out;
    // Empty pieces are kept as well: "BOX:12,,PACK" gives BOX valid at 12, then two invalid
    // entries named "" and "PACK".
    for (const QString &piece : list.split(',')) {
        UnitFactor e;
        const int colon = piece.indexOf(':');
        if (colon < 0) {
            e.unit = piece;
        } else {
            e.unit = piece.left(colon);
            e.factorText = piece.mid(colon + 1);
            bool ok = false;
            e.factor = e.factorText.trimmed().toDouble(&ok);
            // The raw factorText lets joinUnitConversion write a factor back unchanged; "0", "inf"
            // and "12x" stay invalid.
            e.valid = ok && std::isfinite(e.factor) && e.factor > 0;
        }
        out.append(e);
    }
    return out;
}

QString joinUnitConversion(const QList<UnitFactor> &entries)
{
    QStringList parts;
    for (const UnitFactor &e : entries) parts << e.unit + ':' + e.factorText;
    return parts.join(',');
}

double unitFactor(const QString &list, const QString &unit)
{
    const QString wanted = unit.trimmed();
    for (const UnitFactor &e : parseUnitConversion(list))
        if (e.unit.trimmed() == wanted) return e.valid ? e.factor : 1.0;
    return 1.0;
}

double baseQuantity(const QString &list, double quantity, const QString &unit)
{
    return quantity * unitFactor(list, unit);
}

}  // namespace items
