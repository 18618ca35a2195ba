#pragma once
// Attendance of one employee on one day: one row per employee and day, a
// row already stored for the day is loaded and changed.
#include "hr/hrwindows.h"
#include "platform/ui/form.h"
#include "ui_absen.h"
#include "ui_absentidakmasuk.h"

class absen : public Form, public Ui::absen {
    Q_OBJECT
public:
    explicit absen(QWidget *parent = nullptr);
    void Form_Load() override;

    void comboemployee_Click();
    void ComboAlasan_Click();
    void startdate_Change();
    void savebtn_Click();

private:
    // Looks up the day's row of the chosen employee; a day without one starts
    // a new row (fresh reason and times) when resetNew or a row was loaded.
    void lookupDay(bool resetNew);
    hr::AbsenControls controls();
};

class absentidakmasuk : public Form, public Ui::absentidakmasuk {
    Q_OBJECT
public:
    explicit absentidakmasuk(QWidget *parent = nullptr);
    void Form_Load() override;

    void comboemployee_Click();
    void savebtn_Click();

private:
    hr::AbsenControls controls();
};
