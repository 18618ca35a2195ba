/*
 * Edits one employee row. loadRecord copies the stored text columns, dates, rights, sales flag,
 * bonus and active flag into the controls, and savebtn_Click reads them back into an
 * hr::EmployeeData for hr::saveEmployee. The hidden saveid box ties the two: it stays empty for a
 * new employee, so the save sees id 0, and loadRecord sets it to the edited id. The employee list
 * calls setEditCaption and then loadRecord right after opening the window.
 */
#include "hr/addeditemp.h"

#include "core/moneytext.h"
#include "hr/hrstore.h"
#include "hr/hrwindows.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "stock/stockwindows.h"

#include <QCheckBox>
#include <QPlainTextEdit>

NORV_REGISTER_WINDOW(addeditemp)

namespace {

// Column -> control, where the control is named otherwise.
QString controlOf(const QString &column)
{
    // Only these two columns differ from their control's object name; every other text column
    // needs a control named exactly like it, or loadRecord and the save skip that column.
    if (column == QLatin1String("empname")) return QStringLiteral("custname");
    if (column == QLatin1String("addressnow")) return QStringLiteral("address2");
    return column;
}

}  // namespace

addeditemp::addeditemp(QWidget *parent) : Form(parent)
{
    setupUi(this);
    saveid->hide();
    datebirth->hide();
    datefirstwork->hide();
    Checksales->hide();
    managemasterservice->hide();
    managesales->hide();
    // Brings the bonus box and its two labels in line with the sales box's starting state; after
    // this the toggled signal keeps them in line, also when loadRecord checks the box.
    Checksales_Click();
    ui::acceptNumberKeys(bonus);
    on(savebtn, &QPushButton::clicked, &addeditemp::savebtn_Click);
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
    on(Checksales, &QCheckBox::toggled, &addeditemp::Checksales_Click);
    on(vendordatebtn, &QPushButton::clicked, &addeditemp::vendordatebtn_Click);
    on(datebirthbtn, &QPushButton::clicked, &addeditemp::datebirthbtn_Click);
    custname->setFocus();
}

// Two right columns map to boxes whose names differ in case, and the rest are looked up by object
// name. findChild gives null for an unknown name, and loadRecord and the save use the result
// unchecked, so each right column needs a box.
QCheckBox *addeditemp::rightBox(const QString &column) const
{
    if (column == QLatin1String("managerekaptransaksiedit")) return managerekaptransaksiEdit;
    if (column == QLatin1String("managerekaptransaksihapus")) return managerekaptransaksiHapus;
    return findChild<QCheckBox *>(column);
}

void addeditemp::setEditCaption() { stock::setCaption(this, QStringLiteral("Edit Karyawan")); }

void addeditemp::Checksales_Click()
{
    const bool on = Checksales->isChecked();
    Label22->setVisible(on);
    bonus->setVisible(on);
    Label23->setVisible(on);
}

// vendordatebtn fills the hidden birth date box and its shown mask; datebirthbtn fills the
// first-work date pair.
void addeditemp::vendordatebtn_Click() { pickers::openDatePicker(datebirth, datebirthmask); }
void addeditemp::datebirthbtn_Click() { pickers::openDatePicker(datefirstwork, datefirstworkmask); }

void addeditemp::loadRecord(qint64 id)
{
    QStringList columns = hr::textColumns() + hr::rightColumns();
    columns << "flagsales" << "aktif" << "bonus" << "birthdate" << "firstworkdate";
    // The id > 1 condition keeps the built-in rows out. When no row comes back, the controls and
    // saveid stay as they are, so a later save goes out with id 0, as for a new employee.
    const auto rows = db::rows("select " + columns.join(',') + " from employee where id = ? and id > 1", {id});
    if (rows.isEmpty()) return;
    const QSqlRecord &r = rows.first();
    saveid->setText(QString::number(id));
    for (const QString &c : hr::textColumns()) {
        // A null column shows as an empty box.
        const QString text = r.value(c).isNull() ? QString() : r.value(c).toString();
        QWidget *w = findChild<QWidget *>(controlOf(c));
        // A control that is neither a line edit nor a plain text edit, or is missing, is skipped.
        if (auto *line = qobject_cast<QLineEdit *>(w)) line->setText(text);
        else if (auto *many = qobject_cast<QPlainTextEdit *>(w)) many->setPlainText(text);
    }
    const auto putDate = [](const QVariant &v, QLineEdit *value, QLineEdit *mask) {
        const QDate d = db::toDate(v);
        // An unreadable date or the database's empty-date value leaves both boxes untouched;
        // otherwise the mask is derived from the value text just set.
        if (!d.isValid() || d == db::emptyDate()) return;
        value->setText(core::dateValueText(d));
        mask->setText(core::formatTanggalMask(value->text()));
    };
    putDate(r.value("birthdate"), datebirth, datebirthmask);
    putDate(r.value("firstworkdate"), datefirstwork, datefirstworkmask);
    password->clear();
    for (const QString &c : hr::rightColumns())
        if (db::isYes(r.value(c))) rightBox(c)->setChecked(true);
    if (db::isYes(r.value("flagsales"))) Checksales->setChecked(true);
    if (!r.value("bonus").isNull()) bonus->setText(ui::numberBoxText(r.value("bonus").toDouble()));
    // A null active flag counts as active; the box is only cleared when a stored value says no.
    if (!r.value("aktif").isNull() && !db::isYes(r.value("aktif"))) Checkaktif->setChecked(false);
}

void addeditemp::savebtn_Click()
{
    const qint64 id = saveid->text().toLongLong();
    if (custname->text().trimmed().isEmpty()) {
        ui::msgbox("Nama Karyawan tidak boleh kosong");
        custname->setFocus();
        return;
    }
    if (username->text().trimmed().isEmpty()) {
        ui::msgbox("Username Karyawan tidak boleh kosong");
        username->setFocus();
        return;
    }
    // A password is only demanded for a new employee, that is, id 0.
    if (id == 0 && password->text().isEmpty()) {
        ui::msgbox("Password Karyawan tidak boleh kosong");
        password->setFocus();
        return;
    }
    // The record's own id goes along with the name being tested.
    if (hr::usernameTaken(username->text(), id)) {
        ui::msgbox("Username sudah dipakai Karyawan lain");
        username->setFocus();
        return;
    }
    hr::EmployeeData e;
    // The bonus is read before the confirmation, so an unreadable amount never reaches the
    // question.
    if (!hr::readAmount(bonus, "Bonus", &e.bonus)) {
        bonus->setFocus();
        return;
    }
    if (!ui::ask("Yakin Simpan?", "Simpan")) return;

    e.id = id;
    static const QStringList trimmed = {"empname", "address", "city", "phone"};
    for (const QString &c : hr::textColumns()) {
        QWidget *w = findChild<QWidget *>(controlOf(c));
        QString text;
        if (auto *line = qobject_cast<QLineEdit *>(w)) text = line->text();
        else if (auto *many = qobject_cast<QPlainTextEdit *>(w)) text = many->toPlainText();
        // Name, address, city and phone are always trimmed, and notes only when editing an
        // existing employee; every other text column is stored as typed.
        if (trimmed.contains(c) || (c == QLatin1String("notes") && id != 0)) text = text.trimmed();
        e.texts.insert(c, text);
    }
    for (const QString &c : hr::rightColumns()) e.flags.insert(c, rightBox(c)->isChecked());
    e.flags.insert("flagsales", Checksales->isChecked());
    e.flags.insert("aktif", Checkaktif->isChecked());
    e.birthdate = core::parseDateValue(datebirth->text());
    e.firstworkdate = core::parseDateValue(datefirstwork->text());
    e.password = password->text();
    hr::saveEmployee(e, custname->text());
    ui::msgbox("Data Karyawan telah disimpan");
    // On success the editor hides itself and opens the employee list.
    hideForm();
    ui::openWindow("employee");
}
