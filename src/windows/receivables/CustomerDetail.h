#pragma once
// One customer's invoices over a period back from today or a date range.
#include "platform/ui/form.h"
#include "platform/ui/periodfilter.h"
#include "ui_CustomerDetail.h"

#include <QDate>

class CustomerDetail : public Form, public Ui::CustomerDetail {
    Q_OBJECT
public:
    explicit CustomerDetail(QWidget *parent = nullptr);
    void Form_Load() override;
    void custid_Change();
    void searchbtn_Click();
    // Lists the customer's invoices dated from `from` (up to `to` when valid)
    // in the order given; normalPrices shows subtotal and totalsales whatever
    // the setting says.
    void bindInvoices(const QDate &from, const QDate &to, const QString &order, bool normalPrices);

private:
    ui::PeriodFilter *m_period = nullptr;
    bool m_normal = true;
};
