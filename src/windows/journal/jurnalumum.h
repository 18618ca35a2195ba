#pragma once
// "Jurnal Umum": lines gathered in the temporary journal, balanced entries
// moved into the batch, and "Rekam" recording the batch as one journal.
#include "platform/ui/form.h"
#include "ui_jurnalumum.h"

class jurnalumum : public Form, public Ui::jurnalumum {
    Q_OBJECT
public:
    explicit jurnalumum(QWidget *parent = nullptr);
    void Form_Load() override;

    void orderdate_Change();
    void orderdatebtn_Click();
    void Combocategory_Click();
    void Combo1_Click();
    void Addexpbtn_Click();
    void deletebtn_Click();
    void Command1_Click();
    void Command2_Click();
    void add_Click();
    void close_Click();

    void DisplayGridDummyJurnal();
    void DisplayBalanceJurnal();
    void deleteAllRowJurnal();
    void deleteSelRowJurnal(int index);
    void shiftRowJurnal(int index);
    void deleteAllRowJurnal2();
    void deleteSelRowJurnal2(int k);
    void shiftRowJurnal2(int k);
    void DisplayGridDummySecondJurnal();

    // The menu's new journal: opened afresh, dated today with its number.
    static void openNew();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listEntries();
};
