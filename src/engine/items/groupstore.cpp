/*
 * Writes the combined-item groups and their memberships. Every write opens its own db::Transaction
 * and commits only after all of its statements run, while the two lookups read outside any
 * transaction. addGroupMember uses itemInAnyGroup to keep an item in at most one group.
 */
#include "items/groupstore.h"

#include "platform/db/database.h"

namespace items {

qint64 addGroup(const QString &name)
{
    db::Transaction tx;
    const qint64 id = db::insert("insert into inventoryGroupName (itemnamegroup) values (?)", {name});
    tx.commit();
    return id;
}

bool groupNameTaken(const QString &name)
{
    return db::exists("select id from inventoryGroupName where itemnamegroup = ?", {name});
}

bool itemInAnyGroup(qint64 itemId)
{
    return db::exists("select id from inventoryGroupitem where itemid = ?", {itemId});
}

bool addGroupMember(qint64 groupId, qint64 itemId)
{
    // The membership check runs inside this transaction; returning false skips the commit, so
    // nothing is written.
    db::Transaction tx;
    // Checked again inside the save: another workstation may have added it.
    if (itemInAnyGroup(itemId)) return false;
    db::execute("insert into inventoryGroupitem (inventorygroupnameid, itemid) values (?, ?)", {groupId, itemId});
    tx.commit();
    return true;
}

void renameGroup(qint64 groupId, const QString &name, int nomor)
{
    db::Transaction tx;
    db::execute("update inventoryGroupName set itemnamegroup = ?, nomor = ? where id = ?", {name, nomor, groupId});
    tx.commit();
}

void setGroupQty(qint64 groupId, double qty)
{
    db::Transaction tx;
    db::execute("update inventoryGroupName set qty = ? where id = ?", {qty, groupId});
    tx.commit();
}

void removeGroupMember(qint64 memberId)
{
    db::Transaction tx;
    db::execute("delete from inventoryGroupitem where id = ?", {memberId});
    tx.commit();
}

void deleteGroup(qint64 groupId)
{
    db::Transaction tx;
    // Members are deleted first, so no membership row is left pointing at a deleted group.
    db::execute("delete from inventoryGroupitem where inventorygroupnameid = ?", {groupId});
    db::execute("delete from inventoryGroupName where id = ?", {groupId});
    tx.commit();
}

}  // namespace items
