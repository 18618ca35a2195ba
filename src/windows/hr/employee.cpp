/*
 * Lists employees from kSelect, which leaves out ids 1 and below and never reads the password;
 * bindList narrows it with a where fragment and sorts it. Search rebinds by the chosen category,
 * and modify opens the editor on the current row. Deleting is unlocked by Check1_Click, which
 * stores in m_supervisor the employee found by the typed user name and password and holding
 * managekaryawan. delbtn_Click tests that right again before hr::deleteEmployee, and lock() undoes
 * the unlock.
 */
#include "hr/employee.h"

#include "core/passwords.h"
#include "hr/addeditemp.h"
#include "hr/hrstore.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

NORV_REGISTER_WINDOW(employee)

namespace {

// The list's columns; the password is never read into it.
const QList<ui::GridColumn> kEmployeeColumns = {
    {"id", 0, false},          {"Nama", 2610},           {"Alamat", 4605},
    {"Kota", 2235},            {"No. Telp / No. HP", 2835}, {"title", 1515, false},
    {"notes", 1515, false},    {"username", 1515, false}, {"managetransaksi", 1515, false},
    {"managerekaptransaksi", 1515, false}, {"managepiutang", 1515, false}, {"managehistoryar", 1515, false},
    {"managemasterservice", 1515, false},  {"managecustomer", 1515, false}, {"managekaryawan", 1515, false},
    {"managelaporan", 1515, false}};

// The statement ends inside its where clause, so each fragment bindList adds must start with "
// and". The grid columns above pair with its fields by position.
const char *const kSelect =
    "select id, empname, address, city, phone, title, notes, username, managetransaksi, managerekaptransaksi, "
    "managepiutang, managehistoryar, managemasterservice, managecustomer, managekaryawan, managelaporan "
    "from employee where id > 1";

}  // namespace

employee::employee(QWidget *parent) : Form(parent)
{
    setupUi(this);
    delbtn->hide();
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    on(SearchText, &QLineEdit::textChanged, &employee::SearchText_Change);
    on(addbtn, &QPushButton::clicked, &employee::addbtn_Click);
    on(modifybtn, &QPushButton::clicked, &employee::modifybtn_Click);
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
    on(Check1, &QCheckBox::clicked, &employee::Check1_Click);
    on(delbtn, &QPushButton::clicked, &employee::delbtn_Click);
}

void employee::Form_Load()
{
    Category->setCurrentIndex(0);
    DisplayGridEmployee();
}

void employee::bindList(const QString &where, const QString &order, const QVariantList &params)
{
    ui::bindGrid(DataGrid1, QString::fromLatin1(kSelect) + where + " order by " + order, params, kEmployeeColumns);
}

// Unfiltered and in id order, while searches sort by name.
void employee::DisplayGridEmployee() { bindList(QString(), "id", {}); }

void employee::SearchText_Change()
{
    // A category typed instead of chosen lists everyone by name.
    const QString typed = Category->currentText();
    // The typed text is wrapped for a contains match: "ban" becomes "%ban%", and an empty box
    // matches every row.
    const QString pattern = '%' + SearchText->text() + '%';
    if (typed == QLatin1String("Nama"))
        bindList(" and empname like ?", "empname, id", {pattern});
    else if (typed == QLatin1String("Kota"))
        bindList(" and city like ?", "city, empname, id", {pattern});
    else
        bindList(QString(), "empname, id", {});
}

void employee::addbtn_Click() { ui::openWindow("addeditemp"); }

void employee::modifybtn_Click()
{
    const QVariant id = ui::currentValue(DataGrid1, "id");
    if (!id.isValid()) return;
    // The row may have been deleted since the list was bound; in that case nothing opens.
    if (!db::exists("select 1 from employee where id = ? and id > 1", {id.toLongLong()})) return;
    // dynamic_cast gives null if the opened window is not an editor, and the load is then skipped.
    auto *editor = dynamic_cast<addeditemp *>(ui::openWindow("addeditemp"));
    if (!editor) return;
    // The caption is set first, then the record's values are loaded.
    editor->setEditCaption();
    editor->loadRecord(id.toLongLong());
}

void employee::lock()
{
    m_supervisor = 0;
    Check1->setChecked(false);
    delbtn->hide();
}

void employee::Check1_Click()
{
    const QString typed = passwdsu->text();
    // The password counts exactly as typed; outer blanks never match.
    const qint64 id = typed == typed.trimmed()
                          ? core::findSupervisor(userhapus->text().trimmed(), typed, "managekaryawan")
                          : 0;
    // A failed lookup, including a password with outer blanks such as "abc ", also clears any
    // earlier unlock. The check box ends up set by the result, not by the click.
    if (id == 0) {
        lock();
        ui::msgbox(hr::kNoDeleteRight);
        return;
    }
    m_supervisor = id;
    Check1->setChecked(true);
    delbtn->show();
}

void employee::delbtn_Click()
{
    const QVariant id = ui::currentValue(DataGrid1, "id");
    if (!id.isValid()) return;
    // The right may have been taken away since the check.
    if (!core::employeeHolds(int(m_supervisor), "managekaryawan")) {
        lock();
        ui::msgbox(hr::kNoDeleteRight);
        return;
    }
    const QString name = ui::currentValue(DataGrid1, "empname").toString();
    // The name is read from the grid only for the question.
    if (!ui::ask("Yakin Hapus Data Karyawan Ini, Nama : " + name + " ?")) return;
    // Each result ends the handler. On HasData nothing changes, and on Gone the list is rebound to
    // drop the stale row.
    switch (hr::deleteEmployee(id.toLongLong(), int(m_supervisor))) {
    case hr::DeleteResult::HasData:
        ui::msgbox("Karyawan ini tidak dapat dihapus, masih ada data Absen / Gaji");
        return;
    case hr::DeleteResult::Gone:
        ui::msgbox("Data Karyawan ini sudah tidak ada");
        DisplayGridEmployee();
        return;
    case hr::DeleteResult::Deleted:
        ui::msgbox("Data Karyawan ini telah dihapus");
        ui::openWindow("employee");  // this instance is unloaded: nothing after this
        return;
    }
}
