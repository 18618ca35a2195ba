#pragma once
// The saved quantity corrections with their items, by period or date range.
#include "stock/periodlist.h"
#include "ui_historyKoreksi.h"

class historyKoreksi : public stock::PeriodListForm, public Ui::historyKoreksi {
    Q_OBJECT
public:
    explicit historyKoreksi(QWidget *parent = nullptr);
    void DisplayGridInventoryKoreksi(const QString &sql, const QVariantList &params) { bind(sql, params); }

protected:
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;
};
