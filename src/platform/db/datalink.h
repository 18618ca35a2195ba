#pragma once
// The data-link file "conString.udl" in the program folder: its last line is
// the connection string, which names the database provider.
#include <QString>

namespace db {

// What a connection string names. Keys are the ones a data-link file uses.
struct ConnectionInfo {
    enum class Engine { SQLite, PostgreSQL };
    Engine engine = Engine::SQLite;
    QString dataSource;   // SQLite: the file, absolute; PostgreSQL: host
    int port = 0;         // PostgreSQL; 0 = the client library's default
    QString catalog;      // PostgreSQL database
    QString user;
    QString password;     // empty: the client library's own password file
    // The longest a save waits for another workstation's save before it says
    // the database is busy ("Lock Timeout", seconds), on either engine.
    int lockWaitSeconds = 30;
    // The server ends the session of a workstation that stays inside a
    // transaction without a word for this long ("Idle Transaction Timeout",
    // seconds), so one that vanished mid-save frees the write lock.
    int idleTransactionSeconds = 60;
};

// Last line of the data-link file. The file is read again only when it
// changed on disk (size, time or identity), so reading it "on every operation"
// costs one stat. Throws Error when the file can't be read or is not text.
QString getConString();
// Writes the data-link file with the default SQLite string when it is
// missing: written whole to a temporary file and renamed into place, so a
// crash or a second program starting at the same moment never leaves a
// half-written file.
void ensureDataLink();
QString defaultConString();
// Reads a connection string; throws Error with a message for the shop owner
// when it names no provider the program speaks or lacks a value it needs.
ConnectionInfo parseConString(const QString &conString);
// The text with the password of the current data link, and any
// "Password=..." value, blanked: no message or log shows a password.
QString withoutPassword(const QString &text, const QString &password = {});

}  // namespace db
