/*
 * Saves an outlet's settings into masteroutlet and looks after the active-outlet mark,
 * defaultaktif = -1. saveOutlet first checks the user's right, then checks the name and symbol
 * against the other outlets. It then inserts or updates the row, moves the mark, calls
 * repairActiveOutlet when no outlet is left marked, and logs the change. All of this runs in one
 * transaction that commits only when the save succeeds.
 */
#include "core/outletstore.h"

#include "core/activitylog.h"
#include "core/passwords.h"
#include "core/session.h"
#include "platform/db/database.h"

#include <QSqlRecord>

namespace core {

namespace {

// Another outlet holding the value in the column, compared as the database
// compares text (trimmed, any letter case).
bool usedByAnother(const QString &column, const QString &value, int ownId)
{
    // The column name goes straight into the SQL text; saveOutlet passes only mastername and
    // symbol. ownId skips the outlet being edited.
    const auto rows = db::rows(QStringLiteral("select id, %1 from masteroutlet").arg(column));
    for (const QSqlRecord &r : rows) {
        if (r.value(0).toInt() == ownId) continue;
        if (r.value(1).toString().trimmed().compare(value, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace

bool repairActiveOutlet()
{
    if (db::exists("select id from masteroutlet where defaultaktif = -1")) return false;
    // With no mark anywhere, the outlet with the lowest id receives it. An empty table, or one
    // that already has a mark, is left as it is and gives false.
    const QVariant first = db::scalar("select min(id) from masteroutlet");
    if (!first.isValid() || first.isNull()) return false;
    db::execute("update masteroutlet set defaultaktif = -1 where id = ?", {first});
    return true;
}

OutletSaveResult saveOutlet(int id, const OutletValues &v, const QString &logName, bool *repaired)
{
    if (repaired) *repaired = false;
    QVariantList values = {v.name, v.symbol, v.address, v.city, v.phone, v.fax, v.customerInfo, v.slogan};
    // Three flag and path pairs follow the eight texts, in the column order of both statements. A
    // path is stored blank while its picture is switched off.
    for (int i = 0; i < 3; ++i) values << db::yesNo(v.usePicture[i]) << (v.usePicture[i] ? v.picturePath[i] : QString());
    values << v.kind << 0 << db::yesNo(v.style1) << db::yesNo(v.style2);

    db::Transaction tx;
    // The outlet window is a settings window.
    requireOwnRight("managesetting");
    // Checked inside the unit so a second workstation can't slip a twin in.
    if (usedByAnother(QStringLiteral("mastername"), v.name, id)) return OutletSaveResult::NameTaken;
    // Two outlets with one symbol would draw identical invoice numbers.
    if (usedByAnother(QStringLiteral("symbol"), v.symbol, id)) return OutletSaveResult::SymbolTaken;
    if (id == 0) {
        // A new outlet is stored unmarked (defaultaktif 0); only an update moves the mark.
        db::insert("insert into masteroutlet (mastername, symbol, companyaddress, companycity, companyphone, "
                   "companyfax, customerinfo, companyslogan, flaglogo, pathlogo, flaglogologinform, "
                   "pathlogologinform, flaglogowallpaper, pathlogowallpaper, jenis, agenprosen, pilih1, pilih2, "
                   "defaultaktif) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                   values);
        insertToLog(writername(), QStringLiteral("Simpan Data Baru Outlet = ") + logName);
        tx.commit();
        return OutletSaveResult::Saved;
    }
    if (v.active) {
        // Clearing every mark first leaves this outlet as the only marked one.
        db::execute("update masteroutlet set defaultaktif = 0");
        db::execute("update masteroutlet set defaultaktif = -1 where id = ?", {id});
    } else {
        db::execute("update masteroutlet set defaultaktif = 0 where id = ?", {id});
    }
    // The only outlet stays active whatever the box says.
    if (db::scalar("select count(id) from masteroutlet").toInt() == 1)
        db::execute("update masteroutlet set defaultaktif = -1");
    // The id fills the last placeholder, the one in the where clause.
    values << id;
    const int changed = db::execute(
        "update masteroutlet set mastername = ?, symbol = ?, companyaddress = ?, companycity = ?, "
        "companyphone = ?, companyfax = ?, customerinfo = ?, companyslogan = ?, flaglogo = ?, pathlogo = ?, "
        "flaglogologinform = ?, pathlogologinform = ?, flaglogowallpaper = ?, pathlogowallpaper = ?, "
        "jenis = ?, agenprosen = ?, pilih1 = ?, pilih2 = ? where id = ?",
        values);
    // An id that matches no row throws before commit.
    if (changed == 0) throw db::Error(QStringLiteral("Data Outlet tidak ditemukan"));
    db::execute("update dbproperties set properties = '1' where field = 'Set Nama Usaha'");
    const bool gaveMark = repairActiveOutlet();
    insertToLog(writername(), QStringLiteral("Rubah Data Outlet = ") + logName);
    tx.commit();
    // Set only after the commit, so a caller sees true only for a save that was kept.
    if (repaired) *repaired = gaveMark;
    return OutletSaveResult::Saved;
}

}  // namespace core
