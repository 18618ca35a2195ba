#pragma once
// The consignment sales of one supplier over a period, for one outlet or all
// and one sales type or all, in the window's own viewer. No menu entry shows
// it; it opens by its name.
#include "platform/ui/form.h"
#include "ui_laporankonsinyasi.h"

class laporankonsinyasi : public Form, public Ui::laporankonsinyasi {
    Q_OBJECT
public:
    explicit laporankonsinyasi(QWidget *parent = nullptr);
    void Form_Load() override;

    void ComboOutlet_Click();
    void sdatebtn_Click();
    void edatebtn_Click();
    void searchbtn_Click();
    void custid_Change();
    void printbtn_Click();
    void closebtn_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool fillsFrame() const override { return true; }
};
