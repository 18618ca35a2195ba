#pragma once
// The first start's dialog: the built-in administrator's user name and
// password, typed twice. It checks the entry and stays open after a refusal;
// setUpBuiltInUser shows it and stores what was typed.
#include "ui_firstadmindialog.h"

#include <QDialog>
#include <functional>

namespace core {

// First start: asks for the built-in user's name and password (typed twice) in
// one dialog and stores the hash. Returns false when the user gives up.
bool setUpBuiltInUser();

class FirstAdminDialog : public QDialog, public Ui::FirstAdminDialog {
    Q_OBJECT
public:
    explicit FirstAdminDialog(QWidget *parent = nullptr);

    // Shows the dialog until OK with a good entry (true) or Batal (false).
    bool run();
    QString username() const;  // without surrounding blanks
    QString password() const;

    // OK: refuses an empty user name, an empty password or two different
    // passwords with a message, and keeps the dialog open.
    void accept() override;
};

// Tests answer the dialog while a script lives: run() shows the dialog without
// a modal loop and calls the script, which fills the boxes and presses the
// buttons; a dialog still open when the script returns counts as cancelled.
class FirstAdminScript {
public:
    explicit FirstAdminScript(std::function<void(FirstAdminDialog &)> answer);
    ~FirstAdminScript();
    std::function<void(FirstAdminDialog &)> answer;
    int runs = 0;
};

}  // namespace core
