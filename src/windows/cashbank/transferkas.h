#pragma once
// Every transfer between cash and bank accounts, newest date first, with
// the voucher of the current row. Stays loaded: "Keluar" only hides it.
#include "platform/ui/form.h"
#include "ui_transferkas.h"

class transferkas : public Form, public Ui::transferkas {
    Q_OBJECT
public:
    explicit transferkas(QWidget *parent = nullptr);
    static transferkas *openKept();
    void Form_Load() override;
    void DisplayGridTransferkas();
    void cetakbtn_Click();
};
