#pragma once
// Backups of the database in use into the folder "Backup" of the program's
// folder. SQLite: an online copy through the engine's backup interface on the
// program's own connection, consistent while other programs write. Server:
// the server's dump tool in its custom format, the password passed in the
// environment. Either way the copy is written under a temporary name and
// renamed into place only when complete, so a failed backup never replaces
// an earlier one.
#include <QString>
#include <QStringList>

namespace admin {

QString backupFolder();
// ".sqlite" on SQLite, ".dump" on the server.
QString backupExtension();
// A name the user may give: not empty, no "/", "\", "..", or control characters.
bool plainBackupName(const QString &name);
// Writes the backup as fileName (a plain name with its extension) into the
// backup folder, made when missing. Throws db::Error with the reason.
void backupDatabase(const QString &fileName);
// Tests: the next backup fails with the reason once its copy is written,
// before it is renamed into place.
void failNextBackup(const QString &reason);
// The backups of the engine in use that lie in the folder, by name.
QStringList listBackups();

}  // namespace admin
