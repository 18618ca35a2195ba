#pragma once
// The bank payment voucher: a payment out of a bank account of sub-category
// 101, spread over voucher lines of one account category, dated today.
#include "platform/ui/form.h"
#include "ui_bankout.h"

namespace cashbank {
class VoucherLines;
}

class bankout : public Form, public Ui::bankout {
    Q_OBJECT
public:
    explicit bankout(QWidget *parent = nullptr);
    static bankout *openPreset();
    void Form_Load() override;
    void combobank_Click();
    void add_Click();
    void displayCashOut(const QString &account);
    cashbank::VoucherLines *lines() const { return m_lines; }

private:
    QString chosenBank() const;
    cashbank::VoucherLines *m_lines = nullptr;
};

void DisplayGridBiayaBankOut();
