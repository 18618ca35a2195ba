#pragma once
// Letter case ignored for every letter on SQLite, as on the server engine:
// the NOCASE collation, LIKE, lower() and upper() of a connection are replaced
// by ones that fold the whole of Unicode, not only A to Z.
#include <QByteArrayView>
#include <QSqlDatabase>

namespace db {

// Installs the folding functions on an open SQLite connection.
void installCaseFolding(QSqlDatabase &connection);
// The comparison the NOCASE collation makes: <0, 0 or >0.
int compareIgnoringCase(const QString &a, const QString &b);
// The LIKE of the program: "%" any text, "_" one character, letter case
// ignored for every letter, an optional escape character.
bool likeMatches(const QString &pattern, const QString &text, QChar escape = QChar());
// The same LIKE for a pattern and a text of ASCII bytes alone (escape: 0 for
// none), matched without making a string of either: a search reads every
// row of a table through it.
bool asciiLikeMatches(QByteArrayView pattern, QByteArrayView text, char escape = 0);

}  // namespace db
