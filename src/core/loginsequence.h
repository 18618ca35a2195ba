#pragma once
// What a login does to the main window besides the login values: the
// user's rights, the menus shown by the settings, and the windows that open
// at once. Also the end of the program.
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <functional>

class MDIForm1;

namespace core {

struct LoginRight {
    const char *column;      // employee rights column
    QStringList controls;    // main-window controls disabled without it
};
// In the order they are applied.
const QList<LoginRight> &loginRights();

// Disables the controls of every right the employee lacks.
void applyLoginRights(MDIForm1 *main, const QSqlRecord &employee);
// "Finance" and "Akunting" by the setting "Setting", then the business-name
// prompt while "Set Nama Usaha" is 0.
void openFirstWindows(MDIForm1 *main, const QSqlRecord &employee);

// Ends the program at once, without any clean-up. Tests replace it.
void endProgram();
void setEndProgramHook(std::function<void()> hook);

}  // namespace core
