#pragma once
// The unit names offered as base and conversion units: list, add, rename.
#include "platform/ui/form.h"
#include "ui_setunit.h"

class setunit : public Form, public Ui::setunit {
    Q_OBJECT
public:
    explicit setunit(QWidget *parent = nullptr);
    void Form_Load() override;
    void DisplayGridUnitInventory();
    void add2btn_Click();
    void updatebtn_Click();
    void closebtn_Click();
    void DataGrid2_RowColChange();
};
