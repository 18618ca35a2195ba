#pragma once
// What differs between the two engines the program speaks: the few type
// spellings of a table definition, how a connection is prepared, how a write
// unit begins, the catalogue, and what a driver's error means to a user.
#include "platform/db/datalink.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace db {

// The one lock every write unit takes on the server as it begins.
inline constexpr qint64 kServerWriteLock = 7146602001;

// How a silent peer is probed on a server connection, from either end: the
// first probe after this many idle seconds, then one every few seconds, the
// peer given up after the last unanswered one; data unacknowledged this long
// gives it up too.
inline constexpr int kKeepaliveIdleSeconds = 10;
inline constexpr int kKeepaliveIntervalSeconds = 5;
inline constexpr int kKeepaliveCount = 3;
inline constexpr int kUnacknowledgedMs = 30000;

// The statement as the engine takes it. Table definitions are written once,
// in SQLite's spelling; the server reads "INTEGER PRIMARY KEY [AUTOINCREMENT]"
// as an identity, "TEXT COLLATE NOCASE" as case-insensitive text (citext) and
// "REAL" as a double. Other statements are the same text on both engines.
QString forEngine(const QString &sql, ConnectionInfo::Engine engine);
// Settings every new connection gets (journal, busy wait, letter case).
void prepareConnection(QSqlDatabase &db, const ConnectionInfo &info);
QString beginStatement(ConnectionInfo::Engine engine);
// The cause of a failure in words a shop owner understands, or an empty text
// when the error is not one of those (the caller shows the driver's text).
QString describeError(const QSqlError &error, const ConnectionInfo &info);
// A save cut off by a lost connection: certainly not stored, or stored or
// not as nobody can tell yet.
QString lostSaveMessage(const ConnectionInfo &info);
QString unknownSaveMessage(const ConnectionInfo &info);
// True when the server connection is gone and must be opened afresh.
bool connectionLost(const QSqlError &error, const ConnectionInfo &info);

}  // namespace db
