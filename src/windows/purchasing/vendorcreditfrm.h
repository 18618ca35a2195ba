#pragma once
// "Titipan Uang Muka Ke Supplier": a deposit paid in advance to the supplier
// the supplier list handed over, in cash, by transfer or both.
#include "platform/ui/form.h"
#include "purchasing/purchasestore.h"
#include "ui_vendorcreditfrm.h"

class vendorcreditfrm : public Form, public Ui::vendorcreditfrm {
    Q_OBJECT
public:
    explicit vendorcreditfrm(QWidget *parent = nullptr);
    void Form_Load() override;
    void custid_Change();
    void Checkcash_Click();
    void CheckTransfer_Click();
    void Combo1_Click();
    void combobank_Click();
    void amount_Change();
    void storecredit_Change();
    void tgltransfer_Change();
    void Receivebtn_Click();
    void closebtn_Click();
    // Posts the deposit (the posting reads the rest of this window) and
    // returns the deposit row's id.
    qint64 updateStoreCredit(qint64 vendorId, double amount);

private:
    // The deposit as the boxes hold it (a box that does not read counts 0).
    purchasing::VendorDeposit depositValues(qint64 vendorId, double amount) const;
};
