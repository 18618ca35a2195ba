#pragma once
// The saved lines of goods received without a purchase, newest first.
#include "stock/inoutlist.h"
#include "ui_historyinventoryin.h"

class historyinventoryin : public stock::InOutListForm, public Ui::historyinventoryin {
    Q_OBJECT
public:
    explicit historyinventoryin(QWidget *parent = nullptr);
    void Form_Load() override;
    void DisplayGridHistoryInventoryIn(const QDate &start) { listFrom(start); }
};
