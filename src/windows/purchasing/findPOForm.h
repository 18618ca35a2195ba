#pragma once
// "Cari Barang" of the purchase entry: the goods rows of the item search
// list; a pick adds the row as a new purchase line (quantity 1, price 0),
// one line per item whatever its unit.
#include "platform/ui/form.h"
#include "ui_findPOForm.h"

class findPOForm : public Form, public Ui::findPOForm {
    Q_OBJECT
public:
    explicit findPOForm(QWidget *parent = nullptr);
    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;
    void searchNasabah();
    void chosebtn_Click();
    void DataGrid1_DblClick();
    void closebtn_Click();
};
