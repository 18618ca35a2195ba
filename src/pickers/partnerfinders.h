#pragma once
// The customer and supplier finders of goods issued and received (and of the
// deposit list and the purchase entry): a list of active partners searched by
// one column, answering with the chosen partner's id. Open them with
// pickers::openFinder("findcustomerinout" / "findvendorinout", key).
#include "platform/ui/form.h"
#include "ui_findcustomerinout.h"
#include "ui_findvendorinout.h"

class findcustomerinout : public Form, public Ui::findcustomerinout {
    Q_OBJECT
public:
    explicit findcustomerinout(QWidget *parent = nullptr);
    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;
    void searchVendor();
    void chosebtn_Click();
    void closebtn_Click();
};

class findvendorinout : public Form, public Ui::findvendorinout {
    Q_OBJECT
public:
    explicit findvendorinout(QWidget *parent = nullptr);
    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;
    void searchVendor();
    void chosebtn_Click();
    void closebtn_Click();
};
