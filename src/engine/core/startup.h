#pragma once
// What the program does before the login window: the data-link file, the
// database with its tables and rows, and the built-in user's password.
#include <QString>

namespace core {

// Writes the default data-link file when missing, creates the database file
// and every missing table and configuration row.
void startDatabase();
// Whether the built-in user still waits for its first name and password.
bool builtInUserNeedsSetUp();
// Stores the built-in user's name and the hash of its password, together.
void storeBuiltInUser(const QString &username, const QString &password);

}  // namespace core
