#pragma once
// The print window: shows the report of the key in `myid`, run afresh every
// time the window becomes the active child window.
#include "platform/ui/form.h"
#include "ui_CRGENERALFORM.h"

class CRGENERALFORM : public Form, public Ui::CRGENERALFORM {
    Q_OBJECT
public:
    explicit CRGENERALFORM(QWidget *parent = nullptr);

    void Form_Activate() override;
    void Form_Resize();
    void cmdREPORT_Click();
    void showReport();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool fillsFrame() const override { return true; }
};
