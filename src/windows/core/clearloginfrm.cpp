/*
 * Lists the login slots that workstations hold and deletes the chosen row's slot after a question.
 * The grid is rebound after each deletion. Closing hides the window and unloads it.
 */
#include "core/clearloginfrm.h"

#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QHeaderView>

NORV_REGISTER_WINDOW(clearloginfrm)

clearloginfrm::clearloginfrm(QWidget *parent) : Form(parent)
{
    setupUi(this);
    on(Command1, &QPushButton::clicked, &clearloginfrm::Command1_Click);
    on(closebtn, &QPushButton::clicked, &clearloginfrm::closebtn_Click);
}

void clearloginfrm::Form_Load() { DisplayGridLogin(); }

void clearloginfrm::DisplayGridLogin()
{
    ui::bindGrid(DataGrid1, "select id, loginid, computername from login order by loginid", {},
                 {{"ID"}, {"Login ID"}, {"Computer Name"}});
    DataGrid1->resizeColumnsToContents();
    DataGrid1->horizontalHeader()->setStretchLastSection(true);
}

void clearloginfrm::Command1_Click()
{
    const bool yes = ui::ask(QStringLiteral("Hapus?"), QStringLiteral("Delete Login"));
    if (ui::currentRow(DataGrid1) < 0) return;
    // The delete is by loginid, so it removes every row with that id, not just the chosen one.
    const int slot = ui::currentValue(DataGrid1, "loginid").toInt();
    if (!yes) return;
    db::execute("delete from login where loginid = ?", {slot});
    ui::msgbox(QStringLiteral("LOGIN %1 TELAH DI HAPUS").arg(slot));
    // Rebinding shows the table as it is after the delete.
    DisplayGridLogin();
}

void clearloginfrm::closebtn_Click()
{
    hide();
    // Unloading after hide means the next opening runs Form_Load again and lists afresh.
    ui::unload(QStringLiteral("clearloginfrm"));
}
