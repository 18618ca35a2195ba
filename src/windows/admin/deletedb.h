#pragma once
// "Hapus Database": the reset of transactions, of accounting values and of
// master data, shown only after an employee holding the settings right has
// typed a user name and password; each reset checks that right again.
#include "platform/ui/form.h"
#include "ui_deletedb.h"

class deletedb : public Form, public Ui::deletedb {
    Q_OBJECT
public:
    explicit deletedb(QWidget *parent = nullptr);
    void Check1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // The employee who unlocked the window; 0 while locked.
    int unlockedBy() const { return m_unlockedBy; }

private:
    void showResets(bool shown);
    // The unlocking employee still holds the right; otherwise the window locks.
    bool stillAllowed();
    int m_unlockedBy = 0;
};
