#pragma once
// The combined-item groups: create, rename, renumber and delete groups, add
// and remove members, set a group's quantity by hand, print the lists.
#include "platform/ui/form.h"
#include "ui_addinvgroup.h"

class addinvgroup : public Form, public Ui::addinvgroup {
    Q_OBJECT
public:
    explicit addinvgroup(QWidget *parent = nullptr);

    void Form_Load() override;
    void DisplayGridInventoryGroupName();
    void DisplayGridInventoryGroupItem(qint64 groupId);
    void add_Click();
    void add2btn_Click();
    void ComboInventory_Click();
    void ComboInventoryGroupname_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void DataGrid1_RowColChange();
    void delbtn_Click();
    void printbtn_Click();
    void print2btn_Click();
    void closebtn_Click();

private:
    void refillGroupLists();
    void refreshMembers(qint64 groupId);
    qint64 chosenGroupId() const;
};
