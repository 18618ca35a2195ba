#pragma once
// "Backup Database": a backup of the database in use under a name the user
// gives, or as "db", into the folder "Backup" of the program's folder.
#include "platform/ui/form.h"
#include "ui_setbackupdata.h"

#include <QDate>

class setbackupdata : public Form, public Ui::setbackupdata {
    Q_OBJECT
public:
    explicit setbackupdata(QWidget *parent = nullptr);
    void Form_Load() override;
    void backupbtn_Click();
    void Command1_Click();
    void closebackupbtn_Click();
    // "DatabaseRIROREV_" + day, English month abbreviation, two-digit year.
    static QString defaultName(const QDate &day);

private:
    void fillFileList();
};
