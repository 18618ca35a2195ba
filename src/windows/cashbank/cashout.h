#pragma once
// The cash voucher: a receipt into or a payment out of a cash box, spread
// over voucher lines of one account category.
#include "platform/ui/form.h"
#include "ui_cashout.h"

namespace cashbank {
class VoucherLines;
struct CashBox;
}

class cashout : public Form, public Ui::cashout {
    Q_OBJECT
public:
    explicit cashout(QWidget *parent = nullptr);
    // The menu's opening: unloads the window and opens it in its mode, with
    // the workstation's voucher lines emptied.
    static cashout *openAs(bool receipt);
    void Form_Load() override;
    void Combo2_Click();
    void orderdate_Change();
    void add_Click();
    void displayCashOut(const QString &account);
    cashbank::VoucherLines *lines() const { return m_lines; }

private:
    const cashbank::CashBox *chosenBox() const;
    cashbank::VoucherLines *m_lines = nullptr;
};

// Binds the cash voucher's line grid to the workstation's lines.
void DisplayGridBiayaCashOut();
