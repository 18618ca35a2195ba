/*
 * Tests the employee list window with its supervisor unlock and delete, the add and edit window,
 * the hr store functions and the employee list print. Each test drives the widgets or calls the
 * store, then reads the employee table directly and compares what the messages double recorded.
 * The built-in user with id 1 comes back in several tests: left out of lists and the print,
 * unchanged by any store call, and still holding every right for the unlock. The last test starts
 * a separate worker program to save the same user name while this program's question box is open.
 */
#include "hrtest.h"

#include "core/passwords.h"
#include "hr/addeditemp.h"
#include "hr/employee.h"
#include "hr/hrstore.h"
#include "printing/reportkeys.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProcess>

namespace {

class EmployeeTest : public HrTest {};

TEST_F(EmployeeTest, ListsInIdOrderAndSearchesByNameOrCityWithoutTheBuiltInUser)
{
    addEmp("Yanto", "Bandung");
    addEmp("Ani", "Surabaya");
    addEmp("Budi", "Bandung");
    // The built-in user is renamed and moved to Bandung so it would match the "bu" and Bandung
    // searches if it were listed; the results show it never is.
    db::execute("update employee set empname = 'ADMIN Budi', city = 'Bandung' where id = 1");
    auto *w = open<employee>("employee");
    ASSERT_TRUE(w);
    // Unfiltered, the list is in id order; every search result below comes back sorted by name
    // instead.
    EXPECT_EQ(column(w->DataGrid1, "empname"), (QStringList{"Yanto", "Ani", "Budi"}));
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(0));

    struct Case {
        QString category, search;
        QStringList names;
    } cases[] = {
        {"Nama", "bu", {"Budi"}},
        {"Nama", "", {"Ani", "Budi", "Yanto"}},
        {"Kota", "BANDUNG", {"Budi", "Yanto"}},
        {"Kota", "sura", {"Ani"}},
        {"Apa saja", "zzz", {"Ani", "Budi", "Yanto"}},  // a typed category lists everyone by name
        {"Nama", "'", {}},
    };
    for (const Case &c : cases) {
        w->Category->setEditText(c.category);
        // Setting a different text first makes sure the change signal fires even when the search
        // equals the box's current text, such as the empty string.
        w->SearchText->setText(c.search + "x");
        w->SearchText->setText(c.search);
        EXPECT_EQ(column(w->DataGrid1, "empname"), c.names) << c.category.toStdString() << "/" << c.search.toStdString();
    }
    // The password is never part of the list.
    EXPECT_EQ(ui::currentValue(w->DataGrid1, "userpassword"), QVariant());
}

TEST_F(EmployeeTest, SupervisorCheckNeedsTheRightAndTheExactPassword)
{
    testsupport::addEmployee("Boss", "boss", "Rahasia", {"managekaryawan"});
    testsupport::addEmployee("Staff", "staff", "Rahasia");
    const int former = testsupport::addEmployee("Lama", "lama", "Rahasia", {"managekaryawan"});
    db::execute("update employee set aktif = 0 where id = ?", {former});
    struct Case {
        QString user, pass;
        bool passes;
    } cases[] = {
        {"boss", "Rahasia", true},
        {"  BOSS ", "Rahasia", true},  // the user name: outer blanks and case ignored
        {"admin", "admin", true},      // the built-in user has every right
        {"boss", "rahasia", false},
        {"boss", " Rahasia", false},
        {"boss", "Rahasia ", false},
        {"staff", "Rahasia", false},   // no employee right
        {"lama", "Rahasia", false},    // holds the right but no longer works here
        {"x' or '1'='1", "Rahasia", false},
        {"boss", "x' or '1'='1", false},
        {"", "", false},
    };
    auto *w = open<employee>("employee");
    for (const Case &c : cases) {
        messages->clear();
        w->userhapus->setText(c.user);
        w->passwdsu->setText(c.pass);
        // Clicking the box runs the check against the user and password boxes; the delete button
        // is shown only when the check passes, and a failure says so once.
        w->Check1->click();
        EXPECT_EQ(w->Check1->isChecked(), c.passes) << c.user.toStdString() << "/" << c.pass.toStdString();
        EXPECT_EQ(w->delbtn->isHidden(), !c.passes);
        EXPECT_EQ(messages->texts(), c.passes ? QStringList() : QStringList{"Anda Tidak Mempunyai Akses ini"});
    }
    // A ticked box clicked again with the same credentials stays ticked.
    w->userhapus->setText("boss");
    w->passwdsu->setText("Rahasia");
    w->Check1->click();
    // The second click on a ticked box runs the check again and keeps it ticked instead of
    // clearing it.
    w->Check1->click();
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->delbtn->isHidden());
}

TEST_F(EmployeeTest, DeleteRefusesEmployeesWithDataAndRechecksTheRight)
{
    const int boss = testsupport::addEmployee("Boss", "boss", "pw", {"managekaryawan"});
    const qint64 absent = addEmp("Absen"), paid = addEmp("Gaji"), slip = addEmp("Slip"), free = addEmp("Bebas");
    // One row in each of absen, payroll and payroll2 is enough to block the delete of that
    // employee.
    db::insert("insert into absen (empid, transdate, kategori) values (?, ?, 'Masuk')", {absent, db::date(QDate(2024, 3, 1))});
    db::insert("insert into payroll (empid, gajipokok) values (?, 100)", {paid});
    db::insert("insert into payroll2 (empid, periode) values (?, 'MARET 2024')", {slip});

    auto *w = open<employee>("employee");
    w->userhapus->setText("boss");
    w->passwdsu->setText("pw");
    // The box is unlocked once here and stays unlocked through the refusals below.
    w->Check1->click();
    for (qint64 id : {absent, paid, slip}) {
        messages->clear();
        pick(w->DataGrid1, rowOf(w->DataGrid1, "id", id));
        w->delbtn->click();
        EXPECT_EQ(messages->texts().last(), "Karyawan ini tidak dapat dihapus, masih ada data Absen / Gaji");
        EXPECT_TRUE(db::exists("select 1 from employee where id = ?", {id}));
    }

    // No to the question leaves everything, still unlocked.
    messages->clear();
    messages->answers = {false};
    pick(w->DataGrid1, rowOf(w->DataGrid1, "id", free));
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Yakin Hapus Data Karyawan Ini, Nama : Bebas ?"});
    EXPECT_TRUE(db::exists("select 1 from employee where id = ?", {free}));

    // Gone meanwhile: said so, the list is read again.
    db::execute("delete from employee where id = ?", {free});
    messages->clear();
    w->delbtn->click();
    // The window reports the row as gone and reads the list again, so the row is no longer shown.
    EXPECT_EQ(messages->last(), "Data Karyawan ini sudah tidak ada");
    EXPECT_EQ(rowOf(w->DataGrid1, "id", free), -1);

    // The right taken away after the check: refused and locked.
    const qint64 other = addEmp("Lain");
    w->DataGrid1->model()->rowCount();
    // The list is read again so the newly added employee can be picked.
    w->DisplayGridEmployee();
    pick(w->DataGrid1, rowOf(w->DataGrid1, "id", other));
    // The right is taken from the database after the unlock, and the delete checks it again at the
    // click, refuses and hides the button.
    db::execute("update employee set managekaryawan = 0 where id = ?", {boss});
    messages->clear();
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Anda Tidak Mempunyai Akses ini"});
    EXPECT_TRUE(w->delbtn->isHidden());
    EXPECT_TRUE(db::exists("select 1 from employee where id = ?", {other}));

    // Deleted: reported, the window reopened locked.
    db::execute("update employee set managekaryawan = -1 where id = ?", {boss});
    w->Check1->click();
    pick(w->DataGrid1, rowOf(w->DataGrid1, "id", other));
    messages->clear();
    w->delbtn->click();
    EXPECT_EQ(messages->last(), "Data Karyawan ini telah dihapus");
    EXPECT_FALSE(db::exists("select 1 from employee where id = ?", {other}));
    // The list window is opened again through the event loop, so events are processed before
    // looking up the new, locked window.
    testsupport::processEvents();
    auto *again = ui::loadedForm<employee>("employee");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->delbtn->isHidden());
    EXPECT_FALSE(again->Check1->isChecked());
}

// The built-in user is never edited or deleted through the store, whatever a
// caller hands it: it keeps every right, its name, its password and stays active.
TEST_F(EmployeeTest, StoreNeverEditsOrDeletesTheBuiltInUser)
{
    const int boss = testsupport::addEmployee("Boss", "boss", "pw", {"managekaryawan"});
    const QSqlRecord before = db::rows("select * from employee where id = 1").value(0);
    ASSERT_FALSE(before.isEmpty());
    const int logs = db::scalar("select count(*) from Log").toInt();

    hr::EmployeeData e;
    e.id = 1;
    e.texts.insert("empname", "Diambil Alih");
    e.texts.insert("username", "admin2");
    // Every right and the active flag are set to false, so any change that got through would show
    // in the column comparison below.
    for (const QString &right : hr::rightColumns()) e.flags.insert(right, false);
    e.flags.insert("aktif", false);
    e.password = "baru";
    QString refusal;
    try {
        hr::saveEmployee(e, "Diambil Alih");
    } catch (const db::Error &err) {
        refusal = err.text();
    }
    // The store answers for id 1 as it would for a row that does not exist.
    EXPECT_EQ(refusal, "Data Karyawan ini sudah tidak ada");
    EXPECT_EQ(hr::deleteEmployee(1, boss), hr::DeleteResult::Gone);

    const QSqlRecord after = db::rows("select * from employee where id = 1").value(0);
    ASSERT_EQ(after.count(), before.count());
    // Every column of the built-in user's row is compared, and no log line was written.
    for (int c = 0; c < before.count(); ++c) EXPECT_EQ(after.value(c), before.value(c)) << before.fieldName(c).toStdString();
    EXPECT_EQ(db::scalar("select count(*) from Log").toInt(), logs);
    // The built-in user's login still resolves to id 1.
    EXPECT_EQ(core::findEmployeeByLogin("admin", "admin"), 1);
}

class EditorTest : public HrTest {
protected:
    // Each call opens a fresh editor, so no case starts with text left over from the case before.
    addeditemp *newEditor() { return open<addeditemp>("addeditemp"); }
    QSqlRecord stored(qint64 id)
    {
        // The whole row is read, an empty record if the id does not exist.
        return db::rows("select * from employee where id = ?", {id}).value(0);
    }
};

TEST_F(EditorTest, RefusesInOrderAndWritesNothing)
{
    // The user name is used to trip the duplicate check, which ignores letter case.
    addEmp("Ada");  // user name "ada"
    struct Case {
        QString name, user, pass, bonus, message;
    } cases[] = {
        {"", "u", "p", "", "Nama Karyawan tidak boleh kosong"},
        {"   ", "u", "p", "", "Nama Karyawan tidak boleh kosong"},
        {"Nama", "  ", "p", "", "Username Karyawan tidak boleh kosong"},
        {"Nama", "u", "", "", "Password Karyawan tidak boleh kosong"},
        {"Nama", "ADA", "p", "", "Username sudah dipakai Karyawan lain"},
        {"Nama", "u", "p", "1.2.3", "Bonus harus diisi angka dengan titik pemisah ribuan dan koma desimal, paling banyak 2 angka di belakang koma, contoh 1.250.000,50"},
    };
    const int before = db::scalar("select count(*) from employee").toInt();
    for (const Case &c : cases) {
        auto *w = newEditor();
        w->custname->setText(c.name);
        w->username->setText(c.user);
        w->password->setText(c.pass);
        w->bonus->setValidator(nullptr);  // a pasted text
        w->bonus->setText(c.bonus);
        messages->clear();
        w->savebtn->click();
        EXPECT_EQ(messages->texts(), QStringList{c.message});
    }
    EXPECT_EQ(db::scalar("select count(*) from employee").toInt(), before);
}

TEST_F(EditorTest, NewEmployeeGetsDefaultsAndHashedPasswordThenEditKeepsIt)
{
    auto *w = newEditor();
    // The name is trimmed on save, while the user name keeps its leading blank and the notes keep
    // their trailing blanks.
    w->custname->setText("  Siti  ");
    w->username->setText(" siti");
    w->password->setText("Pass Word");
    w->notes->setPlainText("catatan  ");
    w->managekaryawan->setChecked(true);
    w->managerekaptransaksiEdit->setChecked(true);
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan?", "Data Karyawan telah disimpan"}));
    EXPECT_EQ(messages->messages.first().title, "Simpan");
    const qint64 id = db::scalar("select max(id) from employee").toLongLong();
    QSqlRecord r = stored(id);
    EXPECT_EQ(r.value("empname").toString(), "Siti");
    EXPECT_EQ(r.value("username").toString(), " siti");
    EXPECT_EQ(r.value("notes").toString(), "catatan  ");
    // Unset dates are stored as 1 January 1900; aktif defaults to -1 and every unticked right and
    // the salesperson flag to 0.
    EXPECT_EQ(db::toDate(r.value("birthdate")), QDate(1900, 1, 1));
    EXPECT_EQ(db::toDate(r.value("firstworkdate")), QDate(1900, 1, 1));
    EXPECT_EQ(r.value("aktif").toInt(), -1);
    EXPECT_EQ(r.value("flagsales").toInt(), 0);
    EXPECT_EQ(r.value("bonus").toDouble(), 0);
    EXPECT_EQ(r.value("managekaryawan").toInt(), -1);
    EXPECT_EQ(r.value("managerekaptransaksiedit").toInt(), -1);
    EXPECT_EQ(r.value("managetransaksi").toInt(), 0);
    // Only an argon2 hash is stored, never the typed password.
    EXPECT_TRUE(r.value("userpassword").toString().startsWith("$argon2"));
    EXPECT_TRUE(core::verifyPassword("Pass Word", r.value("userpassword").toString()));
    EXPECT_EQ(logLines("Input Karyawan, Nama =   Siti"), 1);
    // After the save the list is open.
    EXPECT_TRUE(ui::loadedForm<employee>("employee"));

    // Opened for an edit: the password box is empty, the rights ticked.
    auto *list = ui::loadedForm<employee>("employee");
    pick(list->DataGrid1, rowOf(list->DataGrid1, "id", id));
    list->modifybtn->click();
    auto *e = ui::loadedForm<addeditemp>("addeditemp");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), "Edit Karyawan");
    EXPECT_EQ(e->saveid->text(), QString::number(id));
    // The password box is left empty on edit, and saving with it empty keeps the stored hash, as
    // the verification below shows.
    EXPECT_TRUE(e->password->text().isEmpty());
    EXPECT_TRUE(e->managekaryawan->isChecked());
    EXPECT_TRUE(e->managerekaptransaksiEdit->isChecked());
    EXPECT_FALSE(e->managetransaksi->isChecked());
    EXPECT_TRUE(e->Checkaktif->isChecked());
    // A stored 1900-01-01 birthdate shows as an empty mask.
    EXPECT_TRUE(e->datebirthmask->text().isEmpty());
    e->Checkaktif->setChecked(false);
    // The leap day is accepted, and on the next edit it shows in the day-first mask as 29/2/2000.
    e->datebirth->setText("2/29/2000");
    messages->clear();
    e->savebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan?", "Data Karyawan telah disimpan"}));
    r = stored(id);
    EXPECT_TRUE(core::verifyPassword("Pass Word", r.value("userpassword").toString()));
    EXPECT_EQ(r.value("notes").toString(), "catatan");  // trimmed on an edit
    EXPECT_EQ(r.value("aktif").toInt(), 0);
    EXPECT_EQ(db::toDate(r.value("birthdate")), QDate(2000, 2, 29));
    EXPECT_EQ(logLines("Rubah Karyawan, Nama = Siti"), 1);

    // A new password on an edit replaces the hash; while the employee is not
    // active, the login still finds no one.
    list = ui::loadedForm<employee>("employee");
    pick(list->DataGrid1, rowOf(list->DataGrid1, "id", id));
    list->modifybtn->click();
    e = ui::loadedForm<addeditemp>("addeditemp");
    EXPECT_EQ(e->datebirthmask->text(), "29/2/2000");
    EXPECT_FALSE(e->Checkaktif->isChecked());
    e->password->setText("baru");
    e->savebtn->click();
    EXPECT_TRUE(core::verifyPassword("baru", stored(id).value("userpassword").toString()));
    // The new hash verifies, but an inactive employee's login still finds no one and returns 0.
    EXPECT_EQ(core::findEmployeeByLogin(" siti", "baru"), 0);
}

TEST_F(EditorTest, SalespersonShowsItsBonusAndAFailedSaveSaysSo)
{
    const qint64 id = addEmp("Sales");
    // The salesperson flag is what shows the bonus box; the stored 2.5 is shown with a decimal
    // comma.
    db::execute("update employee set flagsales = -1, bonus = 2.5, managesales = -1 where id = ?", {id});
    auto *list = open<employee>("employee");
    pick(list->DataGrid1, rowOf(list->DataGrid1, "id", id));
    list->modifybtn->click();
    auto *e = ui::loadedForm<addeditemp>("addeditemp");
    EXPECT_FALSE(e->bonus->isHidden());
    EXPECT_EQ(e->bonus->text(), "2,5");
    EXPECT_TRUE(e->managesales->isChecked());
    e->bonus->setText("3,75");
    // Updates to the employee table now fail with this text, so the save shows its question and
    // then an error carrying the database's text, and no log line is written.
    testsupport::refuseUpdates("employee", "disk penuh");
    messages->clear();
    e->savebtn->click();
    EXPECT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(messages->last().contains("disk penuh"));
    EXPECT_EQ(logLines("Rubah Karyawan, Nama = Sales"), 0);
}

TEST_F(EmployeeTest, EmployeeListPrintHasNoPasswords)
{
    addEmp("Zaki", "Solo");
    addEmp("Ani", "Medan");
    // A password is set on an employee first, so a missing password column in the print cannot be
    // put down to an empty one.
    core::setEmployeePassword(2, "rahasia");
    report::Report &r = printing::reportKey("cremployee")();
    // Two rows, so the built-in user is left out, and sorted by name, so Ani comes first though
    // added second.
    EXPECT_EQ(r.data().count(), 2);
    EXPECT_EQ(r.data().value(0, "empname").toString(), "Ani");
    EXPECT_EQ(r.data().column("userpassword"), -1);
    EXPECT_EQ(r.object("Text2").text, "Daftar Karyawan");
    EXPECT_TRUE(r.object("Text3").text.isEmpty());
}

TEST_F(EditorTest, TwoWorkstationsSavingOneUserNameAtOnceStoreOneEmployee)
{
    auto *w = newEditor();
    testsupport::typeText(w->custname, "Budi");
    testsupport::typeText(w->username, "BUDI");
    testsupport::typeText(w->password, "rahasia");
    // While this user reads "Yakin Simpan?", a second workstation saves an
    // employee with the same user name (letter case aside).
    int workerExit = -1;
    QString workerError;
    // The callback runs while the question is on screen, between the first checks and the write,
    // and the worker stores an employee named WORKER with the user name budi.
    messages->onQuestion = [&](const QString &) {
        QProcess worker;
        worker.start(QStringLiteral(NORV_WORKER), {program->folder(), "employee", "budi"});
        worker.waitForFinished(120000);
        workerExit = worker.exitCode();
        workerError = QString::fromLocal8Bit(worker.readAllStandardError());
    };
    messages->clear();
    testsupport::click(w->savebtn);
    messages->onQuestion = nullptr;
    ASSERT_EQ(workerExit, 0) << workerError.toStdString();
    // The save is still refused as a duplicate after the question, so the user name is checked
    // again at write time, and only the worker's row exists.
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan?", "Username sudah dipakai Karyawan lain"}));
    QStringList names;
    for (const QSqlRecord &r : db::rows("select empname from employee where lower(username) = 'budi'"))
        names << r.value("empname").toString();
    EXPECT_EQ(names, QStringList{"WORKER"});
}

}  // namespace
