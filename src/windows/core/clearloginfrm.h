#pragma once
// The workstations holding a login slot, and the removal of a slot that a
// workstation no longer uses.
#include "platform/ui/form.h"
#include "ui_clearloginfrm.h"

#include <QSqlQueryModel>

class clearloginfrm : public Form, public Ui::clearloginfrm {
    Q_OBJECT
public:
    explicit clearloginfrm(QWidget *parent = nullptr);

    void Form_Load() override;
    void Command1_Click();
    void closebtn_Click();
    void DisplayGridLogin();

    QSqlQueryModel *gridModel() const { return qobject_cast<QSqlQueryModel *>(DataGrid1->model()); }
};
