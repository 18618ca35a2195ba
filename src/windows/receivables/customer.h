#pragma once
// The customer list: outlet filter, search, sort, the "Customer Care" lists,
// the hand-overs to the customer's windows, the prints and, behind a
// supervisor check, the delete of a customer no document refers to.
#include "platform/ui/form.h"
#include "ui_customer.h"

class customer : public Form, public Ui::customer {
    Q_OBJECT
public:
    explicit customer(QWidget *parent = nullptr);
    void Form_Load() override;
    void DisplayGridCustomer();
    void ComboOutlet_Click();
    void SearchText_Change();
    void sortbtn_Click() { sort(true); }
    void sortDscBtn_Click() { sort(false); }
    // Customers whose last sale lies the days back or earlier.
    void customerCare(int days);
    void Check1_Click();
    void delbtn_Click();
    void addbtn_Click();
    void modifybtn_Click();
    void detailbtn_Click();
    void storecreditbtn_Click();
    void historystorecreditbtn_Click();
    void closebtn_Click();

private:
    void list(const QString &filter, const QVariantList &params, const QString &order);
    QString outletFilter(QVariantList &params) const;
    void sort(bool ascending);
    void clearCare();
    int m_supervisor = 0;  // the employee the check passed for
};
