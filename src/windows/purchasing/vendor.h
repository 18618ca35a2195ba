#pragma once
// The supplier list: search, hand-overs to the editor, the supplier's
// purchases, deposit and deposit recap, and the delete behind a supervisor
// check.
#include "platform/ui/form.h"
#include "ui_vendor.h"

class vendor : public Form, public Ui::vendor {
    Q_OBJECT
public:
    explicit vendor(QWidget *parent = nullptr);
    void Form_Load() override;
    void DisplayGridVendor();
    void SearchText_Change();
    void Check1_Click();
    void delbtn_Click();
    void addbtn_Click();
    void modifybtn_Click();
    void detailbtn_Click();
    void storecreditbtn_Click();
    void historystorecreditbtn_Click();
    void closebtn_Click();

private:
    void bind(const QString &sql, const QVariantList &params = {});
    bool m_checking = false;
    int m_supervisor = 0;
};
