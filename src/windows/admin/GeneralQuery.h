#pragma once
// "General Query": a statement typed in the dialect of the engine in use, run
// behind the user's own password. The engine decides what the text is: a
// statement that only reads fills a read-only grid; one that writes runs after
// a warning in one transaction, so a failing one leaves nothing behind.
#include "platform/db/database.h"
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
    // Fills the grid when the text reads; tells otherwise (nothing written).
    db::FreeRead runRead(const QString &sql);
};
