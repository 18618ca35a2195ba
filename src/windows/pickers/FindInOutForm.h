#pragma once
// "Cari Barang" of stock movements and item history: the goods rows of the
// item search list. By the caller's key a pick adds a line to this
// workstation's goods in/out lines ("masukbarang", "keluarbarang"), or hands
// the item id to the movement history ("mutasiitem") or the balance window
// ("saldoitem"). Open it with pickers::openFinder("FindInOutForm", key, -1).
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

    // Asks the goods in/out window, when it is open, to show its lines and
    // totals afresh (its invokable refreshLines).
    static void refreshInOutWindow();

private:
    void addInOutLine(const QString &itemId, const QString &unit);
};
