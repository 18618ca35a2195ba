/*
 * Hands out workstation login slots in table login and looks up an employee's username by id.
 */
#include "core/loginslots.h"

#include "platform/db/database.h"
#include "platform/shell/shell.h"

namespace core {

QString getComputerName() { return shell::computerName(); }

void deleteLoginComputer(const QString &computerName)
{
    db::execute("delete from login where computername = ?", {computerName});
}

int getFreeLoginTableId()
{
    const QVariant max = db::scalar("select max(loginid) as mymax from login");
    // With no slots taken, the first slot handed out is 2.
    if (!max.isValid() || max.isNull()) return 2;
    const int highest = max.toInt();
    // Gaps from 2 upward are reused. With slots 2, 3 and 5 taken, 4 is returned; with 2, 3 and 4
    // taken, none is free below 4, so 5 is returned.
    for (int n = 2; n < highest; ++n)
        if (!db::exists("select loginid from login where loginid = ?", {n})) return n;
    return highest + 1;
}

int takeLoginSlot(const QString &computerName)
{
    db::Transaction tx;
    const int slot = getFreeLoginTableId();
    db::execute("insert into login (loginid, computername) values (?, ?)", {slot, computerName});
    tx.commit();
    return slot;
}

QString getUsernameById(int employeeId)
{
    const QVariant v = db::scalar("select username from employee where id = ?", {employeeId});
    // An unknown id or a null username gives an empty text.
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

}  // namespace core
