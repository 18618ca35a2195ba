#pragma once
// What the program asks of the desktop: open a file with its associated
// program, and the computer's name.
#include <QString>
#include <functional>

namespace shell {

// Opens the file with the program the desktop associates with it. False when
// the desktop could not (no launcher, nothing associated): the caller then
// shows the file itself or says where it is.
bool openDocument(const QString &path);
// Tests replace the desktop with a recorder that answers whether it opened.
void setOpenHook(std::function<bool(const QString &)> hook);

QString computerName();
void setComputerName(const QString &name);  // tests: several workstations

}  // namespace shell
