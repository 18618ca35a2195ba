#pragma once
// Workstation login slots (table login) and the employee lookups beside them.
#include <QString>

namespace core {

QString getComputerName();
void deleteLoginComputer(const QString &computerName);
// Lowest free slot from 2 below the highest in use, else the highest + 1.
int getFreeLoginTableId();
// Chooses the slot and records it for the computer in one transaction, so two
// workstations never share a slot. Returns the slot.
int takeLoginSlot(const QString &computerName);
QString getUsernameById(int employeeId);

}  // namespace core
