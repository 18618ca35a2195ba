#pragma once
// "Database Maintenance": the item search list as it stands, the manual full
// rebuild with its progress, and the runs of a chosen period.
#include "platform/ui/form.h"
#include "ui_dbmaintenance.h"

class dbmaintenance : public Form, public Ui::dbmaintenance {
    Q_OBJECT
public:
    explicit dbmaintenance(QWidget *parent = nullptr);
    void Form_Load() override;
    void DisplayGridFindForm();
    void dbmainbtn_Click();
    void Command1_Click();
    // The history list of the last days (30, 90, 180 or 360).
    void showHistory(int days);

    // The main window's menu entry: opens the window on the last six months.
    static dbmaintenance *openFromMenu();
};
