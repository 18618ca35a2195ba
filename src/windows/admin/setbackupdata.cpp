/*
 * Backs up the database into the admin store's backup folder. The user can give a name, which is
 * checked, prefixed with "ba" and given the backup extension. Command1 instead writes a backup
 * named "db". Form_Load shows the folder, lists the existing backups and suggests a name built
 * from today's ledger date.
 */
#include "admin/setbackupdata.h"

#include "admin/backup.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QDir>
#include <QLocale>

NORV_REGISTER_WINDOW(setbackupdata)

setbackupdata::setbackupdata(QWidget *parent) : Form(parent)
{
    setupUi(this);
    on(backupbtn, &QPushButton::clicked, &setbackupdata::backupbtn_Click);
    on(Command1, &QPushButton::clicked, &setbackupdata::Command1_Click);
    on(closebackupbtn, &QPushButton::clicked, &setbackupdata::closebackupbtn_Click);
}

QString setbackupdata::defaultName(const QDate &day)
{
    // A fixed English locale keeps the month abbreviation the same on any system language. "d"
    // gives single-digit days no leading zero, and "yy" gives two digits.
    return QStringLiteral("DatabaseRIROREV_") + QLocale(QLocale::English, QLocale::UnitedStates).toString(day, "dMMMyy");
}

void setbackupdata::Form_Load()
{
    // Native separators show the path as the platform writes it.
    Frame2->setTitle(QStringLiteral("Path -> ") + QDir::toNativeSeparators(admin::backupFolder()));
    fillFileList();
    backupText->setText(defaultName(ledger::today()));
}

void setbackupdata::fillFileList()
{
    File1->clear();
    File1->addItems(admin::listBackups());
}

void setbackupdata::backupbtn_Click()
{
    if (backupText->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Nama file backup harus diisi!"));
        backupText->setFocus();
        return;
    }
    // plainBackupName rejects names that could leave the backup folder.
    if (!admin::plainBackupName(backupText->text())) {
        ui::msgbox(QStringLiteral("Nama file backup tidak boleh memuat / \\ .. atau karakter kontrol!"));
        backupText->setFocus();
        return;
    }
    if (!ui::ask(QStringLiteral("Yakin Backup Database?"))) return;
    // The file name is "ba", then the typed name, then the store's extension.
    admin::backupDatabase(QStringLiteral("ba") + backupText->text() + admin::backupExtension());
    ui::msgbox(QStringList{QStringLiteral("Backup Database telah dilakukan"),
                           QStringLiteral("Database Path : ") + QDir::toNativeSeparators(admin::backupFolder())});
    // Unloads rather than hides, so the next opening runs Form_Load and suggests a fresh name.
    ui::unload(QStringLiteral("setbackupdata"));
}

void setbackupdata::Command1_Click()
{
    ui::msgbox(QStringLiteral("F"));
    admin::backupDatabase(QStringLiteral("db") + admin::backupExtension());
    // The list is refilled so the new file shows at once.
    fillFileList();
    ui::msgbox(QStringLiteral(" Backup!"), QString());
}

void setbackupdata::closebackupbtn_Click() { hideForm(); }
