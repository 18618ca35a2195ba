/*
 * Runs the admin store's update of older receipts, which copies outlet and sales type from the
 * invoices they pay. The window stays locked until the logged-in user's own password passes. The
 * button then checks the settings right again before running.
 */
#include "admin/updateDB.h"

#include "admin/adminstore.h"
#include "admin/ownpassword.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QSignalBlocker>

NORV_REGISTER_WINDOW(updateDB)

namespace {
const QString kNoUpdateAccess = QStringLiteral("Anda Tidak Mempunyai Akses ");
}

updateDB::updateDB(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // Starts locked: Check1 unticked and Frame1 hidden.
    lock(false);
    on(Check1, &QCheckBox::clicked, &updateDB::Check1_Click);
    on(Command2, &QPushButton::clicked, &updateDB::Command2_Click);
    on(closebtn, &QPushButton::clicked, &updateDB::closebtn_Click);
}

void updateDB::lock(bool unlocked)
{
    const QSignalBlocker block(Check1);
    Check1->setChecked(unlocked);
    Frame1->setVisible(unlocked);
}

void updateDB::Check1_Click()
{
    const bool pass = admin::ownPasswordPasses(passwdsu->text());
    if (!pass) ui::msgbox(kNoUpdateAccess);
    // A wrong password also unticks Check1.
    lock(pass);
}

void updateDB::Command2_Click()
{
    // The right may have been taken away since the window was unlocked.
    if (!admin::loggedInHoldsSettings()) {
        ui::msgbox(kNoUpdateAccess);
        lock(false);
        return;
    }
    // Runs only when the settings right still holds at the moment of the click.
    admin::updateOlderReceipts();
    ui::msgbox(QStringLiteral(" berhasil"));
}

void updateDB::closebtn_Click() { hideForm(); }
