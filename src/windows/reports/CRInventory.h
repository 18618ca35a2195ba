#pragma once
// The inventory report window: the goods list in six layouts, the yearly
// recap of monthly closing balances and the minimum-stock warning, in the
// window's own viewer. Opened at its own size.
#include "platform/ui/form.h"
#include "ui_CRInventory.h"

class CRInventory : public Form, public Ui::CRInventory {
    Q_OBJECT
public:
    explicit CRInventory(QWidget *parent = nullptr);
    void Form_Load() override;

    void printbtn_Click();
    void print2btn_Click();
    void warninginvbtn_Click();
    void Command1_Click();
};
