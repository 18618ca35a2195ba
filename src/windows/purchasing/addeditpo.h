#pragma once
// "Tambah PO": one purchase of goods received at once. Its lines live in the
// workstation's dummypoitems until "Simpan" hands them to the purchase save.
#include "platform/ui/form.h"
#include "purchasing/purchasestore.h"
#include "ui_addeditpo.h"

#include <QColor>

class addeditpo : public Form, public Ui::addeditpo {
    Q_OBJECT
public:
    explicit addeditpo(QWidget *parent = nullptr);
    void Form_Load() override;

    // The main window's openings: an empty purchase.
    static addeditpo *openNew();

    void custid_Change();
    void searchbtn_Click();
    void findbtn_Click();
    void DataGrid2_AfterColUpdate(int row, int column, double value);
    void delitembtn_Click();
    void RecalcGrandTotalPO();
    void amount_Change();
    void Checkcash_Click();
    void CheckTransfer_Click();
    void CheckHutang_Click();
    void ComboOutlet_Click();
    void ComboKas_Click();
    void combobank_Click();
    void orderdate_Change();
    void savebtn_Click();
    void closebtn_Click();

    // Binds the work table's lines with the grid's designed columns.
    void bindLines();
    // Writes the subtotal and its hidden twin.
    void showSubtotal(double subtotal);
    // subtotal / subtotalhidden = sum of the lines; GrandTotal /
    // grandtotalhidden = that sum - discount + shipping cost, so the grand
    // total never drops the discount typed before a line change.
    void DisplayTotalPOItems();
    QColor frameColour() const;

public slots:
    // After the goods finder added a line: renumber, bind, total.
    void refreshLines();

private:
    // The purchase as the boxes hold it (a box that does not read counts 0).
    purchasing::Purchase purchaseValues() const;
    void colourFrame(QWidget *frame, bool on);
    bool m_paymentKinds = false;  // a payment-kind handler is changing the boxes
};
