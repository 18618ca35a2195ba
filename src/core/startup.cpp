#include "core/startup.h"

#include "core/moneytext.h"
#include "core/passwords.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"

#include <QDate>

namespace core {

namespace {
// The first date of the books is the day the database was made.
const bool dbStartStep = db::addBootstrapStep([] {
    db::execute("INSERT INTO dbproperties (field, properties, name, flag) VALUES ('DBStart', ?, "
                "'Tanggal awal pembukuan', '1') ON CONFLICT DO NOTHING",
                {dateValueText(QDate::currentDate())});
});
}  // namespace

void startDatabase()
{
    db::ensureDataLink();
    db::bootstrapSchema();
}

bool setUpBuiltInUser()
{
    while (builtInNeedsPassword()) {
        bool ok = false;
        const QString user =
            ui::prompt(QStringLiteral("Pertama kali dijalankan. Username administrator:"), false, &ok).trimmed();
        if (!ok) return false;
        if (user.isEmpty()) {
            ui::msgbox(QStringLiteral("Username tidak boleh kosong"));
            continue;
        }
        const QString pass1 = ui::prompt(QStringLiteral("Password:"), true, &ok);
        if (!ok) return false;
        const QString pass2 = ui::prompt(QStringLiteral("Ulangi Password:"), true, &ok);
        if (!ok) return false;
        if (pass1.isEmpty()) {
            ui::msgbox(QStringLiteral("Password tidak boleh kosong"));
            continue;
        }
        if (pass1 != pass2) {
            ui::msgbox(QStringLiteral("Password tidak sama"));
            continue;
        }
        db::Transaction tx;
        db::execute("update employee set username = ? where id = 1", {user});
        setEmployeePassword(1, pass1);
        tx.commit();
    }
    return true;
}

}  // namespace core
