#pragma once
// The profit summary of a date range: sales, cost of goods, gross profit and
// markup of the sold lines for the chosen outlet, sales type and
// consignment choice, previewed in the window's own viewer.
#include "platform/ui/form.h"
#include "ui_CRLabaRugiItem.h"

class CRLabaRugiItem : public Form, public Ui::CRLabaRugiItem {
    Q_OBJECT
public:
    explicit CRLabaRugiItem(QWidget *parent = nullptr);
    void Form_Load() override;

    void ComboOutlet_Click();
    void ComboVendorCode_Click();
    void sdatebtn_Click();
    void edatebtn_Click();
    void printbtn_Click();
    void Command1_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool fillsFrame() const override { return true; }
};
