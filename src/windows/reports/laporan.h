#pragma once
// The transaction report window: a period, an outlet, a sales type and one
// of twelve report variants, previewed in the window's own viewer.
#include "platform/ui/form.h"
#include "reports/salesreports.h"
#include "ui_laporan.h"

#include <optional>

class laporan : public Form, public Ui::laporan {
    Q_OBJECT
public:
    explicit laporan(QWidget *parent = nullptr);
    void Form_Load() override;

    void sdatebtn_Click();
    void edatebtn_Click();
    void ComboOutlet_Click();
    void printbtn_Click();
    void closebtn_Click();

    // The chosen option's variant, in the order the options are tested.
    std::optional<reports::Variant> chosenVariant() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool fillsFrame() const override { return true; }
};
