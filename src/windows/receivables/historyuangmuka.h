#pragma once
// The deposits received from customers, newest first: of all customers or
// one, over a period back from today or a date range.
#include "platform/ui/form.h"
#include "platform/ui/periodfilter.h"
#include "ui_historyuangmuka.h"

#include <QDate>

class historyuangmuka : public Form, public Ui::historyuangmuka {
    Q_OBJECT
public:
    explicit historyuangmuka(QWidget *parent = nullptr);
    void OptAll_Click();
    void OptperPelanggan_Click();
    void custid_Change();
    void searchbtn_Click();
    void Command1_Click();
    // Lists the deposits from `from` (no bound when invalid) up to `to` (when
    // valid), of the chosen customer when "Per Pelanggan" is selected.
    void DisplayGridHistoryUangMuka(const QDate &from, const QDate &to, bool oneCustomer);

private:
    ui::PeriodFilter *m_period = nullptr;
};
