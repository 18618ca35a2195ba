#pragma once
// The account movement report in a viewer of its own: the browsed account's
// movement lines of the browsed year, newest first, rebuilt each time the
// window becomes active.
#include "platform/ui/form.h"
#include "ui_CRMutasi.h"

class CRMutasi : public Form, public Ui::CRMutasi {
    Q_OBJECT
public:
    explicit CRMutasi(QWidget *parent = nullptr);
    static CRMutasi *openFrom(const QString &caller);
    void Form_Activate() override;
    void Command1_Click();
    void CRMutasiReport();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool fillsFrame() const override { return true; }
};
