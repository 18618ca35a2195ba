#pragma once
// The movement history of one item over a period: its header, the period
// presets and range, the list newest first, the totals of each kind and the
// three prints of the list.
#include "platform/ui/form.h"
#include "platform/ui/periodfilter.h"
#include "stock/stockwindows.h"
#include "ui_historyitem.h"

class historyitem : public Form, public Ui::historyitem {
    Q_OBJECT
public:
    explicit historyitem(QWidget *parent = nullptr);

    // Opens the window afresh for a stored item with the opener's header,
    // its last 30 days shown, and logs the opening.
    static historyitem *openForItem(qint64 itemId, const stock::ItemHeader &header);

    // Loads the item named by saveid and shows its last 30 days.
    void saveid_Change();
    void Option6_Click() { preset(0, "Hari Ini"); }
    void Option1_Click() { preset(7, "1 Minggu"); }
    void Option2_Click() { preset(14, "2 Minggu"); }
    void Option3_Click() { preset(30, "1 Bulan"); }
    void Option4_Click() { preset(90, "3 Bulan"); }
    void sdatebtn_Click();
    void edatebtn_Click();
    void searchbtn_Click();
    void printmutasibtn_Click();
    void printmutasitanggalbtn_Click();
    void printmutasijenisbtn_Click();
    void recclosebtn_Click();

    void DisplayGridHistoryItem();
    void DisplayGridHistoryItemAkumulasi();

private:
    void preset(int days, const char *caption);
    void listRange(const ui::Period &p);
    void setPrintable(bool on);
    qint64 itemId() const;
};
