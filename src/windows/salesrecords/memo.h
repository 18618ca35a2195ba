#pragma once
// The invoice list: every invoice ("sales") or only the unpaid ones, by
// period, range or search, with reprint, line view, payment, revision and
// deletion of the current invoice.
#include "platform/ui/form.h"
#include "platform/ui/periodfilter.h"
#include "salesrecords/listwindows.h"
#include "ui_memo.h"

class memo : public Form, public Ui::memo {
    Q_OBJECT
public:
    explicit memo(QWidget *parent = nullptr);

    // One of the list's period option buttons (&memo::Option7 ...).
    using PeriodOption = QRadioButton *Ui::memo::*;
    // Opens the list afresh in a mode ("sales" or "piutang"), with a period
    // option chosen and the mode's frame shown.
    static memo *openList(const QString &mode, PeriodOption option);

    void Form_Load() override;

    void periodClicked();
    void ComboOutlet_Click();
    void ComboKategori_Click();
    void sdatebtn_Click();
    void edatebtn_Click();
    void recclosebtn_Click();
    void SearchText_Change();

    void DisplayGridMemo(const QDate &start);
    void DisplayTotalMemo(const QDate &start);
    void DisplayTotalMemoRange(const QString &start, const QString &end);

    void printfaturbtn_Click();
    void printfatur2btn_Click() { printfaturbtn_Click(); }
    void previewdetailbtn_Click();
    // "Pembayaran": hands the current unpaid invoice to the receivable
    // payment window.
    void bayarbtn_Click();

    void Check1_Click();
    void delbtn_Click();
    void Check2_Click();
    void modifybtn_Click();

    // The filters the boxes and the mode hold now.
    salesrecords::ListFilter filter() const;

private:
    // The range of the Filter button: listed with its totals.
    void listRange(const ui::Period &p);
    void bind(const salesrecords::ListStatement &list);
    void listFrom(const QDate &start);

    ui::PeriodFilter *m_period = nullptr;
    bool m_loading = false;
    bool m_normal = true;
    int m_deleter = 0;  // the user whose check unlocked "Hapus"
    int m_editor = 0;   // the user whose check unlocked "Edit"
};
