#pragma once
// "Update Database": gives older receipts the outlet and the sales type of
// the invoices they pay, behind the user's own password.
#include "platform/ui/form.h"
#include "ui_updateDB.h"

class updateDB : public Form, public Ui::updateDB {
    Q_OBJECT
public:
    explicit updateDB(QWidget *parent = nullptr);
    void Check1_Click();
    void Command2_Click();
    void closebtn_Click();

private:
    void lock(bool unlocked);
};
