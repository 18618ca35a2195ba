#pragma once
// The account browser: one account at a time with its month and year
// figures, its movement lines of a month or balance rows of a year, the
// prints, and the supervisor check that unlocks the correction.
#include "platform/ui/form.h"
#include "ui_masterbuku.h"

class masterbuku : public Form, public Ui::masterbuku {
    Q_OBJECT
public:
    explicit masterbuku(QWidget *parent = nullptr);
    // The menu's opening: afresh, on "100.001", the current month and year.
    static masterbuku *openPreset();
    void Form_Load() override;

    // The account the window works on: the account box, trimmed.
    QString account() const;
    void DisplaySaldoMasterBuku(const QString &account, const QDate &date);
    void DisplayGridMasterAkunperBulan(const QString &sql, const QVariantList &params);
    void DisplayGridMasterAkunperTahun(const QString &sql, const QVariantList &params);

    void norekening2_Click();
    void norekening_Click();
    void combomonth_Click();
    void comboyear_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void printtablebtn_Click();
    void mutasimonthbtn_Click();
    void mutasimonthdetail_Click();
    void mutasimonthtblbtn_Click();
    void yearcetakbtn_Click();
    void Check1_Click();
    void Koreksibtn_Click();
    // The supervisor who passed the check; 0 when none.
    int supervisor() const { return m_supervisor; }

private:
    bool periodChosen(QDate *first) const;
    void listMonth(const QDate &first, const QString &order, const QString &search = QString(), bool filter = false);
    void listYear(int year);
    int m_supervisor = 0;
};
