/*
 * Declares three payroll windows, one for basic salaries, one for pay slips and one for the recap.
 * Each joins the shared Form base with its designer-built Ui class and overrides Form_Load. The
 * basic-salary and pay-slip windows each keep their own picked row, which starts at -1. The
 * recap's grid display takes an optional where clause with bound parameters, and both default to
 * empty.
 */
#pragma once
// Basic salaries, pay slips and the payroll recap.
#include "platform/ui/form.h"
#include "ui_historypayroll.h"
#include "ui_masterpayroll.h"
#include "ui_payroll.h"

class masterpayroll : public Form, public Ui::masterpayroll {
    Q_OBJECT
public:
    explicit masterpayroll(QWidget *parent = nullptr);
    void Form_Load() override;

    void DisplayEmployeesWithoutPayroll();
    void DisplayGridEmployeeNoPayroll(const QString &sql);
    void DataGrid1_RowColChange();
    void gajipokok_Change();
    void add_Click();

private:
    int m_pickedRow = -1;
};

class payroll : public Form, public Ui::payroll {
    Q_OBJECT
public:
    explicit payroll(QWidget *parent = nullptr);
    void Form_Load() override;

    void combomonth_Click();
    void DataGrid1_RowColChange();
    void bonus_Change();
    void savebtn_Click();

private:
    int m_pickedRow = -1;
};

class historypayroll : public Form, public Ui::historypayroll {
    Q_OBJECT
public:
    explicit historypayroll(QWidget *parent = nullptr);
    void Form_Load() override;

    // Both arguments default to empty, so a plain call passes no where clause and no parameters.
    void DisplayGridHistoryPayroll(const QString &where = QString(), const QVariantList &params = {});
    void printpayrollbtn_Click();
    void printpayrollallbtn_Click();
};
