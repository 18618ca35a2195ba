#pragma once
// What the program asks of the desktop: open a file with its associated
// program, and the computer's name.
#include <QString>
#include <functional>

namespace shell {

// Opens the file with the program the desktop associates with it; the result
// is ignored, as a failed opening leaves nothing to undo.
void openDocument(const QString &path);
// Tests replace the desktop with a recorder.
void setOpenHook(std::function<void(const QString &)> hook);

QString computerName();
void setComputerName(const QString &name);  // tests: several workstations

}  // namespace shell
