#pragma once
// The archived statements of a closed period, shown in the window's viewer.
#include "platform/ui/form.h"
#include "ui_perkiraan.h"

class perkiraan : public Form, public Ui::perkiraan {
    Q_OBJECT
public:
    explicit perkiraan(QWidget *parent = nullptr);
    void Form_Load() override;
    void neracasaldobtn_Click();
    void neracabtn_Click();
    void labarugibtn_Click();
    void perubahanmodalbtn_Click();
    void closebtn_Click();

    // The menu's opening: fresh list, viewer hidden, its own caption.
    static void openArchive();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The chosen period text; empty (after "Pilih Periode") when none is chosen.
    QString chosenPeriod();
    void showBalance(const QString &archive, const QString &title);
    void showProfit(const QString &layout, bool capitalTexts);
};
