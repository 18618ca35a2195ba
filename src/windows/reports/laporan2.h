#pragma once
// The sales chart and table of one month or one year, for one outlet or all
// and one sales type or all, previewed in the window's own viewer.
#include "platform/ui/form.h"
#include "ui_laporan2.h"

class laporan2 : public Form, public Ui::laporan2 {
    Q_OBJECT
public:
    explicit laporan2(QWidget *parent = nullptr);
    void Form_Load() override;

    void ComboOutlet_Click();
    void OptMonth_Click();
    void OptYear_Click();
    void printbtn_Click();
    void recclosebtn_Click();

    // "Periode " + the month's name + " - " + the year text; "Periode " alone
    // when the month box holds no month.
    QString getPeriodeBulan() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool fillsFrame() const override { return true; }
};
