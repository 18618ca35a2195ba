/*
 * Runs three destructive resets: transactions, accounting values and master data. Check1 unlocks
 * the window only for an employee whose typed name and password carry the "managesetting" right,
 * and that employee's id is kept in m_unlockedBy. Each reset button first calls stillAllowed to
 * check the right again, then asks for confirmation, then calls the admin store. A failed check at
 * any point sets the id back to 0 and hides the reset frames.
 */
#include "admin/deletedb.h"

#include "admin/adminstore.h"
#include "core/passwords.h"
#include "ledger/ledger.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QSignalBlocker>

NORV_REGISTER_WINDOW(deletedb)

namespace {
const QString kNoDeleteAccess = QStringLiteral("Anda Tidak Mempunyai Akses Manager");
}

deletedb::deletedb(QWidget *parent) : Form(parent)
{
    setupUi(this);
    showResets(false);
    on(Check1, &QCheckBox::clicked, &deletedb::Check1_Click);
    on(Command1, &QPushButton::clicked, &deletedb::Command1_Click);
    on(Command2, &QPushButton::clicked, &deletedb::Command2_Click);
    on(Command3, &QPushButton::clicked, &deletedb::Command3_Click);
    on(Command4, &QPushButton::clicked, &deletedb::Command4_Click);
}

void deletedb::showResets(bool shown)
{
    // Blocks Check1's signals while its state is set from code, so no handler of Check1 reacts to
    // the state set here.
    const QSignalBlocker block(Check1);
    Check1->setChecked(shown);
    Frame1->setVisible(shown);
    Frame2->setVisible(shown);
    Frame3->setVisible(shown);
}

void deletedb::Check1_Click()
{
    // A destructive reset needs the settings right, not just any login.
    m_unlockedBy = core::findSupervisor(user->text().trimmed(), passwdsu->text(), "managesetting");
    // findSupervisor gives 0 when the name, password or right doesn't match, which leaves the
    // window locked.
    if (!m_unlockedBy) ui::msgbox(kNoDeleteAccess);
    // On a failed unlock this also unticks Check1, so the next attempt needs the password again.
    showResets(m_unlockedBy != 0);
}

bool deletedb::stillAllowed()
{
    // Checked against the stored rights at each click, not against the state at unlock time.
    if (core::employeeHolds(m_unlockedBy, "managesetting")) return true;
    // Clearing the id and hiding the frames makes the user unlock again before any reset.
    m_unlockedBy = 0;
    ui::msgbox(kNoDeleteAccess);
    showResets(false);
    return false;
}

void deletedb::Command1_Click()
{
    if (!stillAllowed()) return;
    if (!ui::ask(QStringLiteral("Hapus DATABASE?"), QStringLiteral("Delete Database"))) return;
    // The reset is passed the ledger's date, not the system clock.
    admin::resetTransactions(ledger::today());
    ui::msgbox(QStringLiteral("DB Telah Di Hapus"));
    // The user logs in again; the main window goes with every window in it.
    hideForm();
    ui::unload(QStringLiteral("MDIForm1"));
    // showWindow may give null, so the login window is activated only when it exists.
    if (QWidget *login = ui::showWindow(QStringLiteral("loginform"))) login->activateWindow();
}

void deletedb::Command2_Click() { hideForm(); }

void deletedb::Command3_Click()
{
    if (!stillAllowed()) return;
    if (!ui::ask(QStringLiteral("RESET Nilai Akuntansi?"), QStringLiteral("Reset Akuntansi"))) return;
    admin::resetAccounting();
    ui::msgbox(QStringLiteral("Nilai Akuntansi telah direset"));
}

void deletedb::Command4_Click()
{
    if (!stillAllowed()) return;
    // Clears master data as well as transactions, so it gets its own confirmation.
    if (!ui::ask(QStringLiteral("Hapus Data Master?"), QStringLiteral("Hapus Data"))) return;
    admin::resetMasterData(ledger::today());
    ui::msgbox(QStringLiteral("Data Master dan Hapus Database telah dilakukan"));
}
