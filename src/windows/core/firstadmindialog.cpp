/*
 * Sets up the built-in administrator on first start. setUpBuiltInUser shows FirstAdminDialog only
 * when the user still needs setting up. accept() keeps the dialog open until the entry is good.
 * run() either runs the dialog modally or, while a FirstAdminScript lives, shows it and lets the
 * script answer.
 */
#include "core/firstadmindialog.h"

#include "core/startup.h"

#include "platform/ui/messages.h"

namespace core {

namespace {
FirstAdminScript *g_script = nullptr;
}

bool setUpBuiltInUser()
{
    // When the built-in user is already set up, this returns true without asking.
    if (!builtInUserNeedsSetUp()) return true;
    FirstAdminDialog dialog;
    // A cancel stores nothing and gives false.
    if (!dialog.run()) return false;
    storeBuiltInUser(dialog.username(), dialog.password());
    return true;
}

FirstAdminScript::FirstAdminScript(std::function<void(FirstAdminDialog &)> a) : answer(std::move(a))
{
    // The newest script takes over; the destructor clears the pointer only while it still points
    // at that script.
    g_script = this;
}

FirstAdminScript::~FirstAdminScript()
{
    if (g_script == this) g_script = nullptr;
}

FirstAdminDialog::FirstAdminDialog(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    connect(okbtn, &QPushButton::clicked, this, &FirstAdminDialog::accept);
    connect(cancelbtn, &QPushButton::clicked, this, &FirstAdminDialog::reject);
}

QString FirstAdminDialog::username() const { return usernameBox->text().trimmed(); }
QString FirstAdminDialog::password() const { return passwordBox->text(); }

void FirstAdminDialog::accept()
{
    QLineEdit *wrong = nullptr;
    if (username().isEmpty()) {
        ui::msgbox(QStringLiteral("Username tidak boleh kosong"));
        wrong = usernameBox;
    } else if (password().isEmpty()) {
        ui::msgbox(QStringLiteral("Password tidak boleh kosong"));
        wrong = passwordBox;
    } else if (password() != repeatBox->text()) {
        ui::msgbox(QStringLiteral("Password tidak sama"));
        // Both are typed again: which of the two is wrong can't be seen.
        passwordBox->clear();
        repeatBox->clear();
        wrong = passwordBox;
    }
    if (wrong) {
        wrong->setFocus();
        wrong->selectAll();
        return;
    }
    QDialog::accept();
}

bool FirstAdminDialog::run()
{
    if (!g_script) return exec() == QDialog::Accepted;
    // Starts as Rejected, so a script that presses no button gives false.
    setResult(QDialog::Rejected);
    show();
    ++g_script->runs;
    g_script->answer(*this);
    // The entry counts only when the dialog was closed with Accepted; a refusal in accept() leaves
    // it visible, so this gives false.
    const bool accepted = !isVisible() && result() == QDialog::Accepted;
    hide();
    return accepted;
}

}  // namespace core
