#pragma once
// "Jurnal Detail": the lines of one recorded journal, by entry, and its print.
#include "platform/ui/form.h"
#include "ui_loadjurnaldetail.h"

class loadjurnaldetail : public Form, public Ui::loadjurnaldetail {
    Q_OBJECT
public:
    explicit loadjurnaldetail(QWidget *parent = nullptr);
    void Form_Load() override;

    void Combojurnalno_Click();
    void printbtn_Click();
    void close_Click();
    // Every journal number, as the list offers them.
    void fillNumbers();
    // Copies the journal into the slots, with the combo text and date label.
    void fillDummySecondJurnal(const QString &jurnalno);
    void DisplayGridJurnalDetail();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
