#pragma once
// The login values every window reads: the workstation's login slot, the
// user's employee id and name. The main window mirrors them in its hidden
// labels logintableid, loginid and writername.
#include <QString>
#include <functional>

namespace core {

struct LoginValues {
    QString logintableid = QStringLiteral("2");
    QString loginid = QStringLiteral("0");
    QString writername;
};

LoginValues &loginValues();
inline QString logintableid() { return loginValues().logintableid; }
inline QString loginid() { return loginValues().loginid; }
inline QString writername() { return loginValues().writername; }
void resetLoginValues();

// Name of a work table for this workstation (base + slot), created from its
// template on first use.
QString workTable(const QString &base, const QString &suffix = QString());

// Ends the program at once, without any clean-up. Tests replace it.
void endProgram();
void setEndProgramHook(std::function<void()> hook);

}  // namespace core
