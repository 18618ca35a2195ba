#pragma once
// Passwords are kept as argon2id hashes; every comparison goes through here.
#include <QString>

namespace core {

QString hashPassword(const QString &password);
// Tests hash with the smallest cost so that thousands of logins stay fast.
void setLightHashing(bool light);
// True when the typed text is exactly the password behind the stored hash.
bool verifyPassword(const QString &typed, const QString &storedHash);
// Stores a new password for an employee.
void setEmployeePassword(int employeeId, const QString &password);
// The employee whose user name matches (letter case ignored) and whose
// password is exactly the typed one; 0 when none.
int findEmployeeByLogin(const QString &username, const QString &typed);
// The supervisor check of the windows behind a right: the first employee
// whose user name matches (letter case ignored; the caller trims it as its
// window does), who holds the right (<> 0) and whose password is exactly the
// typed one; 0 when none. `right` is an employee column named by the code,
// never by typed text.
int findSupervisor(const QString &username, const QString &typed, const char *right);
// Whether the employee still holds the right (read afresh; false when gone).
bool employeeHolds(int employeeId, const char *right);
// Whether the employee's stored password is the typed one.
bool checkEmployeePassword(int employeeId, const QString &typed);
// The built-in employee has no password yet (first start).
bool builtInNeedsPassword();

}  // namespace core
