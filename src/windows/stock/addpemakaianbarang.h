#pragma once
// Goods used internally: a batch of lines, one per item, in dummypemakaian +
// login slot, saved under one number.
#include "platform/ui/form.h"
#include "ui_addpemakaianbarang.h"

class addpemakaianbarang : public Form, public Ui::addpemakaianbarang {
    Q_OBJECT
public:
    explicit addpemakaianbarang(QWidget *parent = nullptr);
    void Form_Load() override;
    void comboname_Click();
    void pilihbtn_Click();
    void delitembtn_Click();
    void savebtn_Click();
    void rekapbtn_Click();
    void DisplayGridPemakaian();
};
