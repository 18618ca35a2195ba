#pragma once
// The customer editor: a new customer (saveid "0") or the one being edited,
// with a grid of the outlet's codes that begin with what is typed.
#include "platform/ui/form.h"
#include "ui_addeditcust.h"

class addeditcust : public Form, public Ui::addeditcust {
    Q_OBJECT
public:
    explicit addeditcust(QWidget *parent = nullptr);
    void Form_Load() override;
    void ComboOutlet_Click();
    void custcode_Change();
    void DisplayGridCustomerCode();
    void savebtn_Click();
    void closebtn_Click();
};
