#pragma once
// "Rekap Penghapusan Data Transaksi": the deleted invoices of a preset period,
// newest deletion first, with their customers.
#include "platform/ui/form.h"
#include "ui_historydeletetransaction.h"

#include <QDate>
#include <QVariantList>

class historydeletetransaction : public Form, public Ui::historydeletetransaction {
    Q_OBJECT
public:
    explicit historydeletetransaction(QWidget *parent = nullptr);
    void DisplayGridDeleteTransaction(const QString &sql, const QVariantList &params);
    // The statement of a preset: deletions from `from` on.
    static QString presetSql(const QDate &from, QVariantList &params);
    void recclosebtn_Click();
    // The menu's opening: afresh, on "1 Minggu".
    static void openFromMenu();

private:
    void listDays(int days);
};
