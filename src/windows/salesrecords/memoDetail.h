#pragma once
// The invoice line list: lines of a period, range, search or one invoice,
// with total sales, profit and margin; cost and profit only after a
// supervisor check.
#include "platform/ui/form.h"
#include "platform/ui/periodfilter.h"
#include "salesrecords/listwindows.h"
#include "ui_memoDetail.h"

class memoDetail : public Form, public Ui::memoDetail {
    Q_OBJECT
public:
    explicit memoDetail(QWidget *parent = nullptr);

    // The main window's opening: afresh, on "Hari Ini".
    static memoDetail *openToday();
    // The invoice list's line view: afresh, the invoice's lines, no totals.
    static memoDetail *openForInvoice(const QString &nofaktur);

    void Form_Load() override;

    void periodClicked();
    void ComboOutlet_Click();
    void ComboKategori_Click();
    void SearchText_Change();
    void Check2_Click();
    void sdatebtn_Click();
    void edatebtn_Click();
    void recclosebtn_Click();

    // Binds a line statement delivering the sixteen columns to the grid.
    void DisplayGridMemoDetail(const salesrecords::ListStatement &list);
    void DisplayGridTransaksiDetail(const QDate &start);
    void DisplayTotalTransaksiDetail(const QDate &start);
    void DisplayTotalTransaksiDetailRange(const QString &start, const QString &end);

    salesrecords::ListFilter filter() const;

private:
    // The range of the Filter button: listed with its totals.
    void listRange(const ui::Period &p);
    void listPeriod(const QDate &start);
    void showTotals(bool shown);
    void showProfit(bool shown);

    ui::PeriodFilter *m_period = nullptr;
    bool m_loading = false;
    bool m_normal = true;
    bool m_jasa = false;
    bool m_totalsShown = false;  // the grid shows a period or range list with its totals  // the sales type "JASA" is chosen
};
