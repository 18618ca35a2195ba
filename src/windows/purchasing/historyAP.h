#pragma once
// "Rekap Pembayaran Hutang": payments of purchases by period or date range
// with the period's sums, and the payment voucher of a purchase.
#include "stock/periodlist.h"
#include "ui_historyAP.h"

class historyAP : public stock::PeriodListForm, public Ui::historyAP {
    Q_OBJECT
public:
    explicit historyAP(QWidget *parent = nullptr);
    // The sums of the payments dated from start through end, both included.
    void DisplayTotalHistoryAP(const QDate &start, const QDate &end);
    void printbtn_Click();

protected:
    // A period lists the payments dated after its first day; a range both ends.
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;
};
