#pragma once
// "Simbol Dokumen": lists the document symbols and changes one at a time.
#include "platform/ui/form.h"
#include "ui_setsymbol.h"

class setsymbol : public Form, public Ui::setsymbol {
    Q_OBJECT
public:
    explicit setsymbol(QWidget *parent = nullptr);
    void Form_Load() override;
    void DisplayGridMaster();
    void DataGrid3_RowColChange();
    void updatesymbolbtn_Click();
    void closesymbolbtn_Click();
};
