/*
 * Small helpers for the staff windows: reading amounts from boxes, filling employee lists whose
 * entries carry ids, and the shared loading and employee display of the attendance entry windows.
 */
#include "hr/hrwindows.h"

#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"

#include <QComboBox>
#include <cmath>
#include <QLineEdit>
#include <QSignalBlocker>

namespace hr {

bool readAmount(const QLineEdit *box, const QString &boxName, double *amount)
{
    const auto v = ui::readNumber(box->text());
    if (!v) {
        ui::msgbox(ui::onlyNumberKeys(box->text()) ? ui::numberRefusal(boxName) : boxName + " harus angka");
        return false;
    }
    *amount = *v;
    return true;
}

void fillEmployees(QComboBox *list, const QString &sql)
{
    // Signals are blocked while the list is rebuilt, so connected handlers don't run for each
    // cleared or added entry, or for the reset to no choice.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const QSqlRecord &r : db::rows(sql)) list->addItem(r.value("empname").toString(), r.value("id").toLongLong());
    // No entry is chosen afterwards, so chosenEmployee gives 0 until the user picks one.
    list->setCurrentIndex(-1);
}

qint64 chosenEmployee(const QComboBox *list)
{
    if (list->currentIndex() < 0) return 0;
    return list->currentData().toLongLong();
}

}  // namespace hr

#include "core/moneytext.h"
#include "ledger/ledger.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace hr {

void loadAbsenWindow(const AbsenControls &c, const QString &kategori)
{
    c.startdate->setText(core::dateValueText(ledger::today()));
    c.startdatemask->setText(core::formatTanggalMask(c.startdate->text()));
    // Only active employees above id 1 are offered.
    fillEmployees(c.comboemployee, "select id, empname from employee where aktif <> 0 and id > 1 order by empname, id");
    const QSignalBlocker quiet(c.ComboAlasan);
    c.ComboAlasan->clear();
    for (const QSqlRecord &r :
         db::rows("select mastername from masterabsen where kategori = ? order by mastername", {kategori}))
        c.ComboAlasan->addItem(r.value(0).toString());
    // The reason box starts with nothing chosen and no text.
    c.ComboAlasan->setCurrentIndex(-1);
    c.ComboAlasan->setEditText(QString());
    c.empid->setText("0");
}

void showChosenEmployee(const AbsenControls &c)
{
    const qint64 id = chosenEmployee(c.comboemployee);
    const auto rows = db::rows("select id, address, city from employee where id = ?", {id});
    // No row, as when the chosen employee has since been removed, resets empid to 0 and marks the
    // address and city.
    if (rows.isEmpty()) {
        c.empid->setText("0");
        c.address->setPlainText("ERROR");
        c.city->setText("ERROR");
        return;
    }
    c.empid->setText(QString::number(id));
    c.address->setPlainText(rows.first().value("address").toString());
    c.city->setText(rows.first().value("city").toString());
}

}  // namespace hr
