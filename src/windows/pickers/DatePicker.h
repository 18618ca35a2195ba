#pragma once
// "Pilih Tanggal": the one calendar of the program. A click on a day writes
// the date into the pair that the key in buttonid names (see datekeys.h),
// value box first, and hides the picker.
#include "platform/ui/form.h"
#include "ui_DatePicker.h"

#include <QDate>

class DatePicker : public Form, public Ui::DatePicker {
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);
    bool isTopLevelForm() const override { return true; }
    // The calendar comes back to today whenever it gets the focus.
    void Calendar1_GotFocus();
    // Click and double-click on a day.
    void Calendar1_Click(const QDate &day);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
