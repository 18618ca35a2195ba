#pragma once
// The account correction: sets one account's balance to a typed value,
// opened from the account browser after its supervisor check.
#include "platform/ui/form.h"
#include "ui_koreksiother.h"

class koreksiother : public Form, public Ui::koreksiother {
    Q_OBJECT
public:
    explicit koreksiother(QWidget *parent = nullptr);
    // Shows the window as it was left, for the supervisor, with the
    // category of the letter and the sub-category of the name chosen.
    static koreksiother *openFor(int supervisor, const QString &letter, const QString &subCategoryName);
    void Combocategory_Click();
    void Combobiaya_Click();
    void Listbiayacur_Click();
    void newamount_Change();
    void modifybtn_Click();

private:
    void clearAccounts();
    int m_supervisor = 0;
};
