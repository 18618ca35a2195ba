#pragma once
// Moving money between two cash boxes or bank accounts. The window stays
// loaded: "Keluar" and a saved transfer only hide it.
#include "platform/ui/form.h"
#include "ui_transferaccount.h"

class transferaccount : public Form, public Ui::transferaccount {
    Q_OBJECT
public:
    explicit transferaccount(QWidget *parent = nullptr);
    // The menu's opening: the input fields emptied, the rest kept.
    static transferaccount *openKept();
    void Form_Load() override;
    void combosaldofrom_Click();
    void Combosaldoto_Click();
    void amount_Change();
    void transferbtn_Click();
    void receivingreport_Click();
};

// Empties the names, balances, amount and note (loading the window first).
void clearTransferAccount();
