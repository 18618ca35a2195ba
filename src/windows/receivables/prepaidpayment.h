#pragma once
// A deposit received from a customer (cash, transfer or both), posted by its
// own updateStoreCredit, then its receipt printed.
#include "platform/ui/form.h"
#include "receivables/receivablestore.h"
#include "ui_prepaidpayment.h"

class prepaidpayment : public Form, public Ui::prepaidpayment {
    Q_OBJECT
public:
    explicit prepaidpayment(QWidget *parent = nullptr);
    void Form_Load() override;
    void custid_Change();
    void ComboOutletID_Change();
    void storecredit_Change();
    void amount_Change();
    void Checkcash_Click();
    void CheckTransfer_Click();
    void combobank_Click();
    void tgltransfer_Change();
    void Receivebtn_Click();
    void closebtn_Click();
    // Posts the deposit the window holds (one transaction) and hides the
    // window; returns the deposit's id.
    qint64 updateStoreCredit(qint64 customerId, double amount);

protected:
    // Every key typed into the cash box list is dropped.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The deposit as the boxes hold it.
    receivables::DepositValues depositValues(qint64 customerId, double amount) const;
};

namespace receivables {
// The deposit this workstation saved last, which "crprepaidload" prints.
qint64 lastSavedDeposit();
}
