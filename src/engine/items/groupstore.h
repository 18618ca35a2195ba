#pragma once
// Writing the combined-item groups (inventoryGroupName and its members in
// inventoryGroupitem). Each action is one transaction; throws db::Error.
#include <QString>

namespace items {

// A new group with its name as typed; nomor and qty start at the defaults.
qint64 addGroup(const QString &name);
// Whether a group bears the name (letter case ignored).
bool groupNameTaken(const QString &name);
// The item's membership, in any group (an item is in at most one).
bool itemInAnyGroup(qint64 itemId);
// Adds the item to the group unless it joined one meanwhile; false then.
bool addGroupMember(qint64 groupId, qint64 itemId);
void renameGroup(qint64 groupId, const QString &name, int nomor);
// The group quantity set by hand, replacing the stored one.
void setGroupQty(qint64 groupId, double qty);
void removeGroupMember(qint64 memberId);
// The group's members, then the group.
void deleteGroup(qint64 groupId);

}  // namespace items
