#pragma once
// "Pilih Tanggal": the one calendar of the program. A click on a day writes
// the date into the pair its opener handed over (see datekeys.h), value box
// first, and hides the picker.
#include "platform/ui/form.h"
#include "ui_DatePicker.h"

#include <QDate>
#include <QPointer>

class QLineEdit;

class DatePicker : public Form, public Ui::DatePicker {
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);
    bool isTopLevelForm() const override { return true; }
    // The calendar comes back to today whenever it gets the focus.
    void Calendar1_GotFocus();
    // Click and double-click on a day.
    void Calendar1_Click(const QDate &day);
    // The pair a pick writes; null once its boxes are gone.
    void answerInto(QLineEdit *value, QLineEdit *display);
    QLineEdit *valueBox() const { return m_value; }
    QLineEdit *displayBox() const { return m_display; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QLineEdit> m_value, m_display;
};
