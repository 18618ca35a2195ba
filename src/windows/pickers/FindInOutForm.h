#pragma once
// "Cari Barang" of stock movements and item history: the goods rows of the
// item search list. By the caller's key a pick adds a line to this
// workstation's goods in/out lines ("masukbarang", "keluarbarang"), or hands
// the item id to the movement history ("mutasiitem") or the balance window
// ("saldoitem"). Open it with pickers::openFinder<FindInOutForm>(key, -1)
// and set the answer the key uses.
#include "pickers/finder.h"
#include "platform/ui/form.h"
#include "ui_FindInOutForm.h"

class FindInOutForm : public Form, public Ui::FindInOutForm {
    Q_OBJECT
public:
    explicit FindInOutForm(QWidget *parent = nullptr);
    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;
    void searchNasabah();
    void ComboUrut_Click();
    void chosebtn_Click();
    void closebtn_Click();
    void SearchText_KeyPress();  // Enter
    void DataGrid1_DblClick();

    // "mutasiitem", "saldoitem": gets the chosen item id before the finder hides.
    pickers::Answer<const QString &> chosen;
    // "masukbarang", "keluarbarang": the lines may have changed; the opener
    // shows its lines and totals afresh.
    pickers::Answer<> linesChanged;

private:
    void addInOutLine(const QString &itemId, const QString &unit);
};
