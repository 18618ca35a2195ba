#pragma once
// The two ranking windows, twins with the same controls: top customers and
// top items of a period by amount, quantity or number of transactions, as a
// chart or a table, in the window's own viewer.
#include "platform/ui/form.h"
#include "reports/salesreports.h"
#include "ui_laporangrafikcustomer.h"
#include "ui_laporantopinventory.h"

class laporangrafikcustomer : public Form, public Ui::laporangrafikcustomer {
    Q_OBJECT
public:
    explicit laporangrafikcustomer(QWidget *parent = nullptr);
    void Form_Load() override;
    void sdatebtn_Click();
    void edatebtn_Click();
    void ComboOutlet_Click();
    void printbtn_Click();
    void recclosebtn_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool fillsFrame() const override { return true; }
};

class laporantopinventory : public Form, public Ui::laporantopinventory {
    Q_OBJECT
public:
    explicit laporantopinventory(QWidget *parent = nullptr);
    void Form_Load() override;
    void sdatebtn_Click();
    void edatebtn_Click();
    void ComboOutlet_Click();
    void printbtn_Click();
    void recclosebtn_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool fillsFrame() const override { return true; }
};
