#pragma once
// The About window: the product, the business name, and a small animation
// (the window unrolls, then the name rises into its box).
#include "platform/ui/form.h"
#include "ui_Help.h"

class QTimer;

class Help : public Form, public Ui::Help {
    Q_OBJECT
public:
    explicit Help(QWidget *parent = nullptr);

    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;
    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();

    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    // In twips, as the animation counts.
    int heightTwips() const { return m_height; }
    int gbTop() const { return m_gbTop; }
    void setHeightTwips(int twips);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setGbTop(int twips);
    int m_height = 0;
    int m_gbTop = 480;
};
