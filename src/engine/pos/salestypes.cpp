/*
 * Adds, renames and deletes the sales types in masterjenissales. Each change runs in one
 * db::Transaction that commits only after its activity-log line is written, so a thrown db::Error
 * leaves nothing stored. After an update or a delete, restoreDefault gives the default flag to the
 * lowest-id type when no row still holds a nonzero defaultaktif, and its answer is handed back to
 * the caller. A rename also rewrites the jenissales text of every salesinfo header that carried
 * the old name.
 */
#include "pos/salestypes.h"

#include "core/activitylog.h"
#include "platform/db/database.h"

namespace pos {

namespace {

// No default left: the first type (by id) becomes it.
bool restoreDefault()
{
    // Any nonzero defaultaktif counts as a default; this file writes -1 to set it and 0 to clear
    // it.
    if (db::exists("select id from masterjenissales where defaultaktif <> 0")) return false;
    const QVariant first = db::scalar("select id from masterjenissales order by id limit 1");
    // An empty table gives a null id: there is nothing to make default, so false.
    if (first.isNull()) return false;
    db::execute("update masterjenissales set defaultaktif = -1 where id = ?", {first});
    return true;
}

}  // namespace

bool salesTypeExists(const QString &name)
{
    return db::exists("select id from masterjenissales where namajenissales = ?", {name});
}

qint64 addSalesType(const QString &name, const QString &author)
{
    db::Transaction tx;
    // A new type always starts without the flag, and restoreDefault is not run here.
    const qint64 id = db::insert("insert into masterjenissales (namajenissales, defaultaktif) values (?, 0)", {name});
    core::insertToLog(author, QStringLiteral("Simpan Data Baru Master Jenis Penjualan = ") + name);
    tx.commit();
    return id;
}

bool updateSalesType(qint64 id, const QString &name, const QString &oldName, bool isDefault, const QString &logName,
                     const QString &author)
{
    db::Transaction tx;
    if (isDefault) {
        // All other rows are cleared before this one is set, so after a tick this id is the only
        // default.
        db::execute("update masterjenissales set defaultaktif = 0 where id <> ?", {id});
        db::execute("update masterjenissales set defaultaktif = -1 where id = ?", {id});
    } else {
        // Clearing the only default leaves none, and restoreDefault then gives it to the lowest
        // id, which can be this same row: with types 1 and 2, unticking type 1 sets it again and
        // returns true.
        db::execute("update masterjenissales set defaultaktif = 0 where id = ?", {id});
    }
    db::execute("update masterjenissales set namajenissales = ? where id = ?", {name, id});
    // Headers are matched by the old name's exact text; when oldName equals name this changes
    // nothing.
    db::execute("update salesinfo set jenissales = ? where jenissales = ?", {name, oldName});
    const bool restored = restoreDefault();
    core::insertToLog(author, QStringLiteral("Rubah Data Master Jenis Penjualan = ") + logName);
    tx.commit();
    return restored;
}

bool isLastSalesType(qint64 id)
{
    return !db::exists("select id from masterjenissales where id <> ?", {id});
}

bool deleteSalesType(qint64 id, const QString &logName, const QString &author)
{
    db::Transaction tx;
    // Checked inside the transaction, so the count read is the one the delete acts on.
    if (isLastSalesType(id)) throw db::Error(QStringLiteral("Jenis Penjualan terakhir tidak bisa dihapus"));
    db::execute("delete from masterjenissales where id = ?", {id});
    const bool restored = restoreDefault();
    core::insertToLog(author, QStringLiteral("Hapus Data Master Jenis Penjualan = ") + logName);
    tx.commit();
    return restored;
}

}  // namespace pos
