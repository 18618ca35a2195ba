#pragma once
// "Rekap Pembelian Detail": purchase lines by period, date range or search,
// with the purchase value of the period.
#include "stock/periodlist.h"
#include "ui_PoDetail.h"

class PoDetail : public stock::PeriodListForm, public Ui::PoDetail {
    Q_OBJECT
public:
    explicit PoDetail(QWidget *parent = nullptr);
    void Form_Load() override;
    void SearchText_Change();
    void ComboOutlet_Click();
    // The value of the lines of purchases dated from start (through end when valid).
    void DisplayTotalPoDetail(const QDate &start, const QDate &end = QDate());

protected:
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;
};
