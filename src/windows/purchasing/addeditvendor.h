#pragma once
// The supplier editor: a new supplier (saveid "0") or the one the supplier
// list handed over.
#include "platform/ui/form.h"
#include "ui_addeditvendor.h"

class addeditvendor : public Form, public Ui::addeditvendor {
    Q_OBJECT
public:
    explicit addeditvendor(QWidget *parent = nullptr);
    void savebtn_Click();
    void closebtn_Click();
};
