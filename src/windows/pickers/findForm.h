#pragma once
// "Cari Barang" of the point of sale: goods or services rows of the item
// search list. With the key "pos" a pick hands the sale the row for a new
// cart line of quantity 1; with any other key it hands the item id to its
// opener (the per-item profit window). A supervisor holding
// manageprivateinventory may reveal the cost and type the cost the new cart
// line carries.
//
// The supervisor state (cost column, chosen-item frame, typed cost, typed
// password) is cleared every time the window is shown and at log-off.
#include "pickers/finder.h"
#include "platform/ui/form.h"
#include "ui_findForm.h"

namespace pickers {
// The row a pick adds to the sale's cart, as the list holds it at the pick;
// cost is the supervisor's typed cost while that still counts.
struct CartPick {
    qint64 itemId = 0;
    QString itemname, itemdesc, type, jenis, category, unit;
    double cost = 0, retail = 0, retailx = 0;
};
}  // namespace pickers

class findForm : public Form, public Ui::findForm {
    Q_OBJECT
public:
    explicit findForm(QWidget *parent = nullptr);
    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;
    void searchNasabah();
    void kelompok_Click();
    void ComboUrut_Click();
    void Check1_Click();
    void DataGrid1_RowColChange();
    void chosebtn_Click();
    void closebtn_Click();
    void SearchText_KeyPress();  // Enter
    void DataGrid1_DblClick();

    // Drops the supervisor's access and what it revealed or typed.
    void clearSupervisor();
    // The verified supervisor still holds the right (read afresh).
    bool supervisorHolds() const;

    // "pos": the sale adds the picked row to its cart (before the finder hides).
    pickers::Answer<const pickers::CartPick &> addToCart;
    // "pos": after a pick the sale shows its cart and totals afresh.
    pickers::Answer<> cartChanged;
    // Any other key: gets the chosen item id before the finder hides.
    pickers::Answer<qint64> chosen;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyColumns();
    void addCartLine(qint64 itemId, const QString &unit);
    // The cost typed by a supervisor; throws db::Error naming the box when it
    // fits no amount.
    double manualCost() const;

    QString m_captions[10];
    bool m_goods = true;
    bool m_supervisorShown = false;
    int m_supervisor = 0;     // employee id of the verified supervisor
    QString m_supervisorLogin;  // the login under which it was verified
};
