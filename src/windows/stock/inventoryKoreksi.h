#pragma once
// The quantity correction of one item, opened filled by the item editor.
#include "platform/ui/form.h"
#include "stock/stockwindows.h"
#include "ui_inventoryKoreksi.h"

class inventoryKoreksi : public Form, public Ui::inventoryKoreksi {
    Q_OBJECT
public:
    explicit inventoryKoreksi(QWidget *parent = nullptr);

    // Opens the window filled with the item editor's item, nothing corrected yet.
    static inventoryKoreksi *openForItem(const stock::ItemCorrection &item);

    void qtykoreksi_Change();
    void Option1_Click();
    void Option2_Click();
    void koreksibtn_Click();
    void tutupbtn_Click();
};
