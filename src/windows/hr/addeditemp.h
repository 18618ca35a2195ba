#pragma once
// The employee editor: personal data, two relatives, the user name, the
// password (kept as a hash) and the 23 rights.
#include "platform/ui/form.h"
#include "ui_addeditemp.h"

class QCheckBox;

class addeditemp : public Form, public Ui::addeditemp {
    Q_OBJECT
public:
    explicit addeditemp(QWidget *parent = nullptr);

    void setEditCaption();
    // Fills the controls from the stored employee; the password box stays
    // empty (left empty, the save keeps the stored password).
    void loadRecord(qint64 id);

    void savebtn_Click();
    void Checksales_Click();
    void vendordatebtn_Click();
    void datebirthbtn_Click();

    // The check box of a right column.
    QCheckBox *rightBox(const QString &column) const;
};
