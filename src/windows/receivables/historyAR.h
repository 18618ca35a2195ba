#pragma once
// The receipts of invoice payments with their invoice and customer: a period
// back from today, a date range or a search, by outlet and sales type, with
// the cash, transfer and deposit totals of the period and the prints.
#include "platform/ui/form.h"
#include "platform/ui/periodfilter.h"
#include "ui_historyAR.h"

#include <QDate>

class historyAR : public Form, public Ui::historyAR {
    Q_OBJECT
public:
    explicit historyAR(QWidget *parent = nullptr);
    void Form_Load() override;
    // Lists the receipts from the start date on (no bound when invalid) and
    // totals them up to today.
    void DisplayGridHistoryAR(const QDate &start);
    void DisplayTotalHistoryAR(const QDate &start, const QDate &end);
    void ComboOutlet_Click();
    void ComboKategori_Click();
    void SearchText_Change();
    void printbtn_Click();
    // The three table prints: both dates needed.
    void printTable(const QString &key);
    // The period strip: its options and the range of its boxes.
    const ui::PeriodFilter *periodFilter() const { return m_period; }

private:
    void period(const ui::Period &p);
    void listRange(const ui::Period &p);
    QString conditions(const char *table, QVariantList &params) const;
    void bindReceipts(const QString &where, const QVariantList &params, bool filters);
    bool m_normal = true;
    ui::PeriodFilter *m_period = nullptr;
};
