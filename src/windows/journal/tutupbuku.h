#pragma once
// "Tutup Buku": the month-end closing, unlocked by the user's own password,
// run on the month's last day; the program ends after it.
#include "platform/ui/form.h"
#include "ui_tutupbuku.h"

#include <QDate>

class tutupbuku : public Form, public Ui::tutupbuku {
    Q_OBJECT
public:
    explicit tutupbuku(QWidget *parent = nullptr);
    void Check1_Click();
    void tutupbukuBulanbtn_Click();
    void closebtn_Click();
    // Records the period; false (after its message) when it is recorded already.
    bool insertToHistoryTutupBuku(const QDate &start, const QDate &end);

    // The menu's opening: the period to close written into periodecap.
    static void openClosing();

private:
    void lock();
    bool m_unlocked = false;
};
