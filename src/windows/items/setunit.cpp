/*
 * Keeps the unitinv table of unit names: a grid lists them by name, picking a row fills the rename
 * fields, and two buttons add a name or rename the picked one. Both writes upper-case the name
 * first. Adding refuses an empty or already stored name. Renaming needs a picked row and a
 * confirmation, and writes its log entry in the same transaction. After each write the grid is
 * bound again.
 */
#include "items/setunit.h"

#include "core/activitylog.h"
#include "core/session.h"
#include "platform/ui/grid.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QHeaderView>
#include <QItemSelectionModel>

NORV_REGISTER_WINDOW(setunit)

setunit::setunit(QWidget *parent) : Form(parent)
{
    setupUi(this);
    on(add2btn, &QPushButton::clicked, &setunit::add2btn_Click);
    on(updatebtn, &QPushButton::clicked, &setunit::updatebtn_Click);
    on(closebtn, &QPushButton::clicked, &setunit::closebtn_Click);
}

void setunit::Form_Load()
{
    DisplayGridUnitInventory();
    Frameunitinv->show();
    Frame3->show();
}

void setunit::DisplayGridUnitInventory()
{
    // A grid with no model was never bound, so the handlers below are connected on the first call
    // only and not again on each rebind.
    const bool first = !DataGrid2->model();
    QSqlQueryModel *m = ui::bindGrid(DataGrid2, "select id, unit from unitinv order by unit");
    m->setHeaderData(0, Qt::Horizontal, "id");
    m->setHeaderData(1, Qt::Horizontal, "Unit");
    DataGrid2->setColumnHidden(0, true);
    // The names fill the grid; the id column is never seen.
    DataGrid2->horizontalHeader()->setStretchLastSection(true);
    if (first) {
        on(DataGrid2->selectionModel(), &QItemSelectionModel::currentChanged, &setunit::DataGrid2_RowColChange);
        // A refreshed list marks a row without picking it: a click on that row
        // picks it too.
        on(DataGrid2, &QTableView::clicked, &setunit::DataGrid2_RowColChange);
    }
}

void setunit::DataGrid2_RowColChange()
{
    // With no current row, as on an empty list, the fields keep what they held.
    if (ui::currentRow(DataGrid2) < 0) return;
    // saveid carries the picked id to updatebtn_Click, where 0 means nothing is picked.
    saveid->setText(ui::currentValue(DataGrid2, "id").toString());
    masternameedit->setText(ui::currentValue(DataGrid2, "unit").toString());
}

void setunit::add2btn_Click()
{
    if (mastername2->text().isEmpty()) {
        ui::msgbox("Nama Master Unit Inventory tidak boleh kosong");
        return;
    }
    // Names written here are upper-cased, so the check below compares in that form: typing "pcs"
    // when "PCS" is stored is refused.
    const QString name = mastername2->text().toUpper();
    if (db::exists("select id from unitinv where unit = ?", {name})) {
        ui::msgbox("Unit sudah ada, masukan unit yang lain");
        return;
    }
    db::execute("insert into unitinv (unit) values (?)", {name});
    ui::msgbox("Unit telah disimpan");
    DisplayGridUnitInventory();
    mastername2->clear();
}

void setunit::updatebtn_Click()
{
    // Blank or non-numeric text converts to 0, the same as the "0" written after a rename, so a
    // rename without a fresh pick is refused.
    if (saveid->text().trimmed().toLongLong() == 0) {
        ui::msgbox("Pilih Data di tabel");
        return;
    }
    if (masternameedit->text().isEmpty()) {
        ui::msgbox("Isi Nama Unit");
        masternameedit->setFocus();
        return;
    }
    if (!ui::ask("Yakin Rubah?", "Simpan")) return;
    const QString name = masternameedit->text().toUpper();
    {
        // The update and its log line commit together inside this block, before the message and
        // the rebind.
        db::Transaction tx;
        db::execute("update unitinv set unit = ? where id = ?", {name, saveid->text().trimmed().toLongLong()});
        core::insertToLog(core::writername(), "Rubah Data Nama Unit = " + name);
        tx.commit();
    }
    ui::msgbox("Unit telah disimpan");
    DisplayGridUnitInventory();
    masternameedit->clear();
    // Resetting to 0 makes the next rename need a new pick.
    saveid->setText("0");
}

void setunit::closebtn_Click() { hide(); }
