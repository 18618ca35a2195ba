#pragma once
// "Set DB Properties": the free list of listed settings keys, edited one at a
// time, and the option panel of the six switches, saved together.
#include "platform/ui/form.h"
#include "ui_setdbproperties.h"

class setdbproperties : public Form, public Ui::setdbproperties {
    Q_OBJECT
public:
    explicit setdbproperties(QWidget *parent = nullptr);
    void Form_Load() override;
    void displayList();
    void List1_Click();
    void List2_Click();
    void rekambtn_Click();
    void updatebtn_Click();
    void keluarbtn_Click();
};
