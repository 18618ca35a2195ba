#pragma once
// The saved lines of goods issued without a sale, newest first.
#include "stock/inoutlist.h"
#include "ui_historyinventoryout.h"

class historyinventoryout : public stock::InOutListForm, public Ui::historyinventoryout {
    Q_OBJECT
public:
    explicit historyinventoryout(QWidget *parent = nullptr);
    void Form_Load() override;
    void DisplayGridHistoryInventoryOut(const QDate &start) { listFrom(start); }
};
