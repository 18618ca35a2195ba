#pragma once
// "Rekap Jurnal Umum": the journals of a period, newest first; "Detail" opens one.
#include "platform/ui/form.h"
#include "ui_historyjurnal.h"

#include <QDate>
#include <QVariantList>

class historyjurnal : public Form, public Ui::historyjurnal {
    Q_OBJECT
public:
    explicit historyjurnal(QWidget *parent = nullptr);
    void Form_Load() override;

    void viewbtn_Click();
    void recclosebtn_Click();
    // Binds the list to a statement of jurnalnos and transdate rows.
    void DisplayGridHistoryJurnal(const QString &sql, const QVariantList &params);

    // The menu's opening: shown as it was left, on "1 Bulan".
    static void openList();

private:
    void listPeriod(int days);
};
