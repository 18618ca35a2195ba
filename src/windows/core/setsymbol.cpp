/*
 * Lets the user change one document symbol in tblsymbol at a time. Picking a grid row copies its
 * id into the hidden saveid and its symbol into the symbol box. The update writes the trimmed
 * symbol to that id, refills the grid, and sets saveid back to "0".
 */
#include "core/setsymbol.h"

#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QSqlQueryModel>

NORV_REGISTER_WINDOW(setsymbol)

setsymbol::setsymbol(QWidget *parent) : Form(parent)
{
    setupUi(this);
    saveid->hide();
    on(updatesymbolbtn, &QPushButton::clicked, &setsymbol::updatesymbolbtn_Click);
    on(closesymbolbtn, &QPushButton::clicked, &setsymbol::closesymbolbtn_Click);
    // A row is picked by mouse or by moving the current cell with the keys.
    DataGrid3->setModel(new QSqlQueryModel(DataGrid3));
    on(DataGrid3, &QTableView::clicked, &setsymbol::DataGrid3_RowColChange);
    on(DataGrid3->selectionModel(), &QItemSelectionModel::currentChanged, &setsymbol::DataGrid3_RowColChange);
}

void setsymbol::Form_Load() { DisplayGridMaster(); }

void setsymbol::DisplayGridMaster()
{
    // desc is quoted because it is an SQL keyword. The id and tableid columns stay in the model,
    // hidden.
    ui::bindGrid(DataGrid3, "select id, symbol, tableid, \"desc\" from tblsymbol order by id", {},
                 {{"id", 915, false}, {"Symbol", 945, true}, {"tableid", 1740, false}, {"Dokumen", 2250, true}});
}

void setsymbol::DataGrid3_RowColChange()
{
    if (!DataGrid3->currentIndex().isValid()) return;
    saveid->setText(ui::currentValue(DataGrid3, "id").toString());
    symbol->setText(ui::currentValue(DataGrid3, "symbol").toString());
}

void setsymbol::updatesymbolbtn_Click()
{
    // "0" means no row is picked; it is set again after each update, so every change needs a fresh
    // pick.
    if (saveid->text() == "0") {
        ui::msgbox(QStringLiteral("Pilih Data di tabel"));
        return;
    }
    // A symbol of blanks would number documents without a symbol; it counts as empty.
    if (symbol->text().trimmed().isEmpty()) {
        ui::msgbox(QStringLiteral("Masukan symbol!"));
        symbol->setFocus();
        return;
    }
    // The trimmed text is stored, so leading and trailing blanks never reach the table.
    db::execute("update tblsymbol set symbol = ? where id = ?", {symbol->text().trimmed(), saveid->text().toInt()});
    ui::msgbox(QStringLiteral("Symbol Dokumen telah dirubah!"));
    DisplayGridMaster();
    saveid->setText("0");
    symbol->clear();
}

void setsymbol::closesymbolbtn_Click() { hideForm(); }
