#pragma once
// "Pembayaran Hutang": pays part or all of one purchase's remaining debt in
// cash, by transfer and from the supplier's deposit. Opened only by the
// purchase list in payables mode, which fills the purchase.
#include "platform/ui/form.h"
#include "ui_payment.h"

class payment : public Form, public Ui::payment {
    Q_OBJECT
public:
    explicit payment(QWidget *parent = nullptr);
    void Form_Load() override;
    void Checkcash_Click();
    void CheckTransfer_Click();
    void CheckDP_Click();
    void ComboKas_Click();
    void combobank_Click();
    void amount_Change();
    void UpdateStatusLunasHutang();
    void orderdatePay_Change();
    void savebtn_Click();
    void closebtn_Click();
};
