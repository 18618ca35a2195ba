#pragma once
// The customer and supplier finders of goods issued and received (and of the
// deposit list and the purchase entry): a list of active partners searched by
// one column, answering with the chosen partner's id. Open them with
// pickers::openFinder<findcustomerinout>(key) (or findvendorinout) and set
// chosen to write the id into the opener's own box.
#include "pickers/finder.h"
#include "platform/ui/form.h"
#include "ui_findcustomer.h"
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
    // Gets the chosen partner's id before the finder hides.
    pickers::Answer<const QString &> chosen;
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
    // Gets the chosen partner's id before the finder hides.
    pickers::Answer<const QString &> chosen;
};

// The customer finder of the point of sale ("fran": the sale's customers
// only, within its outlet) and of the customer detail window. Open it from the
// sale with pickers::openCustomerFinderForSale.
class findcustomer : public Form, public Ui::findcustomer {
    Q_OBJECT
public:
    explicit findcustomer(QWidget *parent = nullptr);
    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;
    void searchNasabah();
    void SearchText_Change();
    void Check1_Click();
    void chosebtn_Click();
    void closebtn_Click();
    // Lists the active customers of the sale's outlet (the opening list).
    void listOutlet();
    // Gets the chosen customer's id before the finder hides.
    pickers::Answer<const QString &> chosen;

private:
    void bind(const QString &where, const QVariantList &params, const QString &order);
    void setCaption();
};

namespace pickers {
// Opens findcustomer for the point of sale on the customers of its outlet.
findcustomer *openCustomerFinderForSale(const QString &outletName, const QString &outletId);
}
