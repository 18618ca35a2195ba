#pragma once
// One document of goods received without a purchase ("masukbarang") or
// issued without a sale ("keluarbarang"); its lines live in dummyinoutitem +
// login slot, added by the goods finder.
#include "platform/ui/form.h"
#include "ui_addinoutinventory.h"

class addinoutinventory : public Form, public Ui::addinoutinventory {
    Q_OBJECT
public:
    explicit addinoutinventory(QWidget *parent = nullptr);

    // The main window's "Tambah" entries: a new document in the mode, with
    // today's date, the next number and an empty line list.
    static addinoutinventory *openNew(bool goodsIn);

    // The lines in the grid, in the order they were added.
    void DisplayGridDummyInOutItem();
    // totalqtylabel = sum of qty (blank-signed), subtotalhidden = sum of costtotal.
    void DisplayTotalInOutItem();

    void searchbtn_Click();
    void custid_Change();
    void findbtn_Click();
    void DataGrid2_AfterColUpdate(int row, double quantity);
    void delitembtn_Click();
    void orderdatebtn_Click();
    void savebtn_Click();
    void closebtn_Click();
    bool goodsIn() const { return flag->text() == QLatin1String("masukbarang"); }

public slots:
    // After the goods finder added a line: renumber, bind, total.
    void refreshLines();

private:
    void layOutGrid();
};
