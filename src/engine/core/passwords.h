#pragma once
// Passwords are kept as argon2id hashes; every comparison goes through here.
#include <QString>
#include <initializer_list>

namespace core {

QString hashPassword(const QString &password);
// Tests hash with the smallest cost so that thousands of logins stay fast.
void setLightHashing(bool light);
// True when the typed text is exactly the password behind the stored hash.
bool verifyPassword(const QString &typed, const QString &storedHash);
// Stores a new password for an employee.
void setEmployeePassword(int employeeId, const QString &password);
// The active employee whose user name matches (letter case ignored) and
// whose password is exactly the typed one; 0 when none.
int findEmployeeByLogin(const QString &username, const QString &typed);
// The supervisor check of the windows behind a right: the first active
// employee whose user name matches (letter case ignored; the caller trims it
// as its window does), who holds the right (<> 0) and whose password is
// exactly the typed one; 0 when none. `right` is an employee column named by
// the code, never by typed text. A former employee (aktif No) never passes.
int findSupervisor(const QString &username, const QString &typed, const char *right);
// Whether the employee is still active and still holds the right (read
// afresh; false when gone).
bool employeeHolds(int employeeId, const char *right);
// Whether the employee is still active (false when gone).
bool employeeActive(int employeeId);
// Whether the employee is active and its stored password is the typed one.
bool checkEmployeePassword(int employeeId, const QString &typed);

inline const QString kNoRight = QStringLiteral("Anda Tidak Mempunyai Akses");
// Called inside a save's transaction, so a right taken away (or an employee
// made inactive) on another workstation takes effect at once: throws
// db::Error(refusal) unless the employee is active and holds the right.
void requireRight(int employeeId, const char *right, const QString &refusal = kNoRight);
// The same for the logged-in user.
void requireOwnRight(const char *right, const QString &refusal = kNoRight);
// The logged-in user holds at least one of the rights (a window two menus open).
void requireOwnRight(std::initializer_list<const char *> rights, const QString &refusal = kNoRight);
// The built-in employee has no password yet (first start).
bool builtInNeedsPassword();

}  // namespace core
