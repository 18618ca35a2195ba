#pragma once
// The check of the windows behind the logged-in user's own password: the
// typed text verified exactly against the user's stored hash, and the
// settings right held by the user at that moment.
#include <QString>

namespace admin {

bool ownPasswordPasses(const QString &typed);
// The logged-in user still holds the settings right (read afresh).
bool loggedInHoldsSettings();

}  // namespace admin
