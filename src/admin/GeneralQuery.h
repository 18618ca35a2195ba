#pragma once
// "General Query": a statement typed in the dialect of the engine in use, run
// behind the user's own password. A "select" fills a read-only grid; any other
// statement runs after a warning in one transaction, so a failing one leaves
// nothing behind.
#include "platform/ui/form.h"
#include "ui_GeneralQuery.h"

class GeneralQuery : public Form, public Ui::GeneralQuery {
    Q_OBJECT
public:
    explicit GeneralQuery(QWidget *parent = nullptr);
    void Check1_Click();
    void KorrinButton1_Click();
    void KorrinButton2_Click();

private:
    void lock(bool unlocked);
    bool runSelect(const QString &sql);
    bool runChange(const QString &sql);
};
