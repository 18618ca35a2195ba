#pragma once
// "Tabel Pembelian": every purchase (mode "po") or the unpaid ones (mode
// "hutang"), by period, date range or search; prints a purchase or opens the
// payment of an unpaid one.
#include "stock/periodlist.h"
#include "ui_po.h"

class po : public stock::PeriodListForm, public Ui::po {
    Q_OBJECT
public:
    explicit po(QWidget *parent = nullptr);
    void Form_Load() override;
    void SearchText_Change();
    void bayarbtn_Click();
    void printfaturbtn_Click();
    // The lines of a purchase into the payment window's grid.
    static void DisplayGridPOItems(const QString &poNumber);
    // The menu's openings: the mode, then "1 Bulan", then the frames.
    static po *openInMode(const QString &mode);
    bool payablesMode() const { return viewmode->text() != QLatin1String("po"); }

protected:
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;

private:
    QString tail() const;
};
