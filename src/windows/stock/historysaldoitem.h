#pragma once
// The monthly stock balances of one item for one year, their print, and
// behind the manager's own password the hand edit of one month's figures.
#include "platform/ui/form.h"
#include "stock/stockwindows.h"
#include "ui_historysaldoitem.h"

class historysaldoitem : public Form, public Ui::historysaldoitem {
    Q_OBJECT
public:
    explicit historysaldoitem(QWidget *parent = nullptr);

    // Opens the window afresh for a stored item with the opener's header and
    // this year's rows, and logs the opening.
    static historysaldoitem *openForItem(qint64 itemId, const stock::ItemHeader &header);

    // Fills the year list from the year of "DBStart" to this year, this
    // year chosen (the first entry when it is missing).
    void fillYears();
    // The item's month rows of the year in the year box; a box that holds no
    // year lists nothing.
    void DisplayGridHistorySaldoItem(qint64 itemId);
    // The year in the year box; 0 when it holds none.
    int chosenYear() const;

    void saveid_Change();
    void YearDetailBtn_Click();
    void DataGrid1_RowColChange();
    void Check2_Click();
    void savebtn_Click();
    void searchbtn_Click();
    void printbtn_Click();
    void saldobtn_Click();
    void recclosebtn_Click();

private:
    bool mayEdit() const;
    void closeGuard();
    void clearFigures();
    bool m_inGuard = false;
};
