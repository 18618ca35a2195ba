#pragma once
// The list of employees (the users): search, the editor's openings and the
// delete behind a supervisor check with the employee right.
#include "platform/ui/form.h"
#include "ui_employee.h"

class employee : public Form, public Ui::employee {
    Q_OBJECT
public:
    explicit employee(QWidget *parent = nullptr);
    void Form_Load() override;

    void DisplayGridEmployee();
    void SearchText_Change();
    void addbtn_Click();
    void modifybtn_Click();
    void Check1_Click();
    void delbtn_Click();

private:
    void bindList(const QString &where, const QString &order, const QVariantList &params);
    void lock();
    qint64 m_supervisor = 0;  // the employee whose check unlocked deleting
};
