#pragma once
// The saved goods usage lines, by period or date range, newest first.
#include "stock/periodlist.h"
#include "ui_historyPemakaianBarang.h"

class historyPemakaianBarang : public stock::PeriodListForm, public Ui::historyPemakaianBarang {
    Q_OBJECT
public:
    explicit historyPemakaianBarang(QWidget *parent = nullptr);
    void DisplayGridPemakaianBarang(const QString &sql, const QVariantList &params) { bind(sql, params); }
    // Opens the list fresh with the option of the given number of days.
    static historyPemakaianBarang *openWithPeriod(int option);

protected:
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;
};
