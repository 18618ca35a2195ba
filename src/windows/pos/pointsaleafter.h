#pragma once
// "Transaksi Berhasil Disimpan": shown after a new sale is stored, with its
// grand total, amount paid, change and quantity; prints that invoice, starts
// the next sale or closes both windows. Writes nothing to the database.
#include "platform/ui/form.h"
#include "ui_pointsaleafter.h"

class pointsaleafter : public Form, public Ui::pointsaleafter {
    Q_OBJECT
public:
    explicit pointsaleafter(QWidget *parent = nullptr);
    bool isTopLevelForm() const override { return true; }

    // What the save of a new sale calls once it has committed, with the id of
    // the salesinfo row it stored: hides pointsale, opens this window afresh
    // at its place, copies the four values from pointsale's GrandTotal,
    // displaytotalp, kembali and qtytotal, and keeps the id for "Preview".
    static pointsaleafter *openForInvoice(qint64 salesinfoId);

    void previewbtn_Click();  // "Preview"
    void newbtn_Click();      // "Transaksi Lagi"
    void closebtn_Click();    // "Tutup"

    qint64 invoiceId() const { return m_invoiceId; }

private:
    qint64 m_invoiceId = 0;
};
