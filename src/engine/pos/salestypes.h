#pragma once
// The sales types. Invoices store a type's name, never its id; exactly one
// type is the default the point of sale preselects. Every change runs in one
// transaction and leaves a default while the table has rows; the last type
// is never deleted. Names are stored verbatim (a new one as typed, a renamed
// one trimmed, as the window gives them).
#include <QString>

namespace pos {

bool salesTypeExists(const QString &name);
qint64 addSalesType(const QString &name, const QString &author);
// Renames the type (the invoice headers of the old name follow) and sets or
// clears its default flag. True when no default was left and the first type
// was made the default.
bool updateSalesType(qint64 id, const QString &name, const QString &oldName, bool isDefault,
                     const QString &logName, const QString &author);
// True when the last remaining type would go.
bool isLastSalesType(qint64 id);
// Deletes the type; true when a new default had to be made.
bool deleteSalesType(qint64 id, const QString &logName, const QString &author);

}  // namespace pos
