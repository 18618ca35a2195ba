#pragma once
// Saving an outlet: the row, the active mark, the business-named setting and
// the log line land in one transaction. The save first checks, inside that
// transaction, that the logged-in user is active and still holds the
// settings right (db::Error with core::kNoRight otherwise), so a right taken
// away on another workstation counts at once.
#include <QString>

namespace core {

// An outlet as its window edits it. Name and symbol come trimmed.
struct OutletValues {
    QString name, symbol, address, city, phone, fax, customerInfo, slogan, kind;
    // Invoice logo, login logo, wallpaper: whether each is used and its file
    // (stored only when used).
    bool usePicture[3] = {false, false, false};
    QString picturePath[3];
    bool style1 = false, style2 = false;  // the invoice number layout
    bool active = false;                  // an edit only: the outlet becomes the active one
};

enum class OutletSaveResult { Saved, NameTaken, SymbolTaken };
// Inserts (id 0, not active) or updates the outlet. A name or symbol another
// outlet holds (trimmed, letter case ignored) writes nothing. An edit marks
// the business as named and, when no outlet is active afterwards, gives the
// mark to the lowest id (*repaired tells). logName is the name as typed.
// Throws db::Error for an edited outlet that is gone.
OutletSaveResult saveOutlet(int id, const OutletValues &v, const QString &logName, bool *repaired);

// Without an active outlet the business has no identity: the lowest id takes
// the mark. True when a mark was given. Runs in the caller's transaction.
bool repairActiveOutlet();

}  // namespace core
