#pragma once
// The login window: the first window of the program and the way back into
// it. Checks the user, gives the workstation its slot and builds the main
// window for that user.
#include "platform/ui/form.h"
#include "ui_loginform.h"

#include <QLocale>
#include <optional>

class QTimer;

class loginform : public Form, public Ui::loginform {
    Q_OBJECT
public:
    explicit loginform(QWidget *parent = nullptr);

    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    void loginbtn_Click();
    void password_KeyPress();  // Enter
    void setdtbasebtn_Click();
    void Command1_Click();
    void Timer1_Timer();
    void Timer2_Timer() { animateLogo(); }

    bool theme();
    void cekRegionalSetting();
    void animateLogo();

    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    // Positions in twips, as the animations count them.
    int label3Left() const { return m_label3Left; }
    int image2Top() const { return m_image2Top; }
    void setImage2Top(int twips);

    // The locale whose weekday names the regional check reads; tests set one.
    static std::optional<QLocale> regionalLocale;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setBoxColour(QWidget *box, bool focused);
    void showLoginLogo();
    int m_label3Left = 3600;
    int m_image2Top = 2880;
};
