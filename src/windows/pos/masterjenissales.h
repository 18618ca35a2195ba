#pragma once
// The sales types window: list, add, rename, set the default, delete.
#include "platform/ui/form.h"
#include "ui_masterjenissales.h"

class masterjenissales : public Form, public Ui::masterjenissales {
    Q_OBJECT
public:
    explicit masterjenissales(QWidget *parent = nullptr);
    void Form_Load() override;
    void DisplayGridParfum();
    void DataGrid1_RowColChange();
    void addbtn_Click();
    void modifybtn_Click();
    void deletebtn_Click();
    void closebtn_Click();
};
