#pragma once
// What the program does before the login window: the data-link file, the
// database with its tables and rows, and the built-in user's password.
#include <QString>

namespace core {

// Writes the default data-link file when missing, creates the database file
// and every missing table and configuration row.
void startDatabase();
// First start: asks for the built-in user's name and password (typed twice) in
// one dialog and stores the hash. Returns false when the user gives up.
bool setUpBuiltInUser();

}  // namespace core
