#pragma once
// The payment of one unpaid invoice by cash, transfer and the customer's
// deposit; opened from the invoice list in its unpaid-invoice mode.
#include "platform/ui/form.h"
#include "ui_receiveable2.h"

class receiveable2 : public Form, public Ui::receiveable2 {
    Q_OBJECT
public:
    explicit receiveable2(QWidget *parent = nullptr);
    void Form_Load() override;
    void Checkcash_Click();
    void CheckTransfer_Click();
    void CheckDP_Click();
    void ComboKas_Click();
    void combobank_Click();
    void amount_Change();
    void UpdateStatusLunas();
    void orderdateRec_Change();
    void savebtn_Click();
    void closebtn_Click();

    // The hand-over of the invoice list: opens the window for the invoice
    // (number as the list shows it) and fills it; nullptr when the invoice
    // or its customer is not found (nothing is shown then).
    static receiveable2 *openForInvoice(const QString &nofaktur);
};

namespace receivables {
// The lines of the invoice into the payment window's line grid.
void DisplayGridMasterService2(const QString &nofaktur);
}
