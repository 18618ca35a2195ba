#pragma once
// The deposits paid to one supplier (fixed by the supplier list), by period
// or date range, latest deposit date first; prints the chosen deposit.
#include "stock/periodlist.h"
#include "ui_historyuangmukavendor.h"

class historyuangmukavendor : public stock::PeriodListForm, public Ui::historyuangmukavendor {
    Q_OBJECT
public:
    explicit historyuangmukavendor(QWidget *parent = nullptr);
    // Shows exactly the rows of the statement, in its order.
    void DisplayGridHistoryUangMukaVendor(const QString &sql, const QVariantList &params);
    void Command1_Click();

protected:
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;
};
