#pragma once
// "Log System": the activity log by period, employee or date range, newest
// first; single entries deleted, a date range previewed. Entries older than
// 180 days are purged when the window is loaded (not when a hidden one is
// shown again).
#include "platform/ui/form.h"
#include "platform/ui/periodfilter.h"
#include "ui_LogSystem.h"

#include <QDate>

class LogSystem : public Form, public Ui::LogSystem {
    Q_OBJECT
public:
    explicit LogSystem(QWidget *parent = nullptr);
    void Form_Load() override;
    void fillComboEmpcode(const QDate &start);
    void Option5_Click();
    void Option6_Click();
    void Option8_Click();
    void Option1_Click();
    void Combo1_Click();
    void delbtn_Click();
    void clearbtn_Click();
    void recclosebtn_Click();
    // The date the log is purged before at load: 180 days before today.
    static QDate purgeBefore();

private:
    void listFrom(int days);
    void listRange(const ui::Period &p);
    void bindLog(const QString &where, const QVariantList &params);
    ui::PeriodFilter *m_period = nullptr;
};
