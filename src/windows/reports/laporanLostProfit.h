#pragma once
// The profit of one month or one year, for one outlet or all and one sales
// type or all: the totals report and the report with the cash expenses
// itemised, both shown in the window's own viewer.
#include "platform/ui/form.h"
#include "reports/profit.h"
#include "ui_laporanLostProfit.h"

class laporanLostProfit : public Form, public Ui::laporanLostProfit {
    Q_OBJECT
public:
    explicit laporanLostProfit(QWidget *parent = nullptr);
    void Form_Load() override;

    void ComboOutlet_Click();
    void printbtn_Click();
    void print2btn_Click();
    void recclosebtn_Click();
    // The monthly period texts of the two layouts.
    void setPeriodeLostProfitReport();
    void setPeriodeInOutReport();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool fillsFrame() const override { return true; }

private:
    // The checks, then the report's own rows, texts and the viewer.
    void run(const QString &layout, bool expenseLines);
    QString monthlyPeriodText() const;
};
