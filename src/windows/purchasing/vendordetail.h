#pragma once
// One supplier's purchases, paid and unpaid, with what is left to pay.
#include "stock/periodlist.h"
#include "ui_vendordetail.h"

class vendordetail : public stock::PeriodListForm, public Ui::vendordetail {
    Q_OBJECT
public:
    explicit vendordetail(QWidget *parent = nullptr);
    void saveid_Change();

protected:
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;
};
