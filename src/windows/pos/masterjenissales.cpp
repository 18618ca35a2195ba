/*
 * Maintains the list of sales types. The grid lists them with a default-active marker; choosing a
 * row copies it into the edit boxes. Add, modify and delete go through the pos functions, and the
 * grid is rebound after each. saveid holds the chosen id, 0 meaning none; update and delete report
 * when another type was made active, and the user is told so.
 */
#include "pos/masterjenissales.h"

#include "core/session.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "pos/salestypes.h"

#include <QItemSelectionModel>

NORV_REGISTER_WINDOW(masterjenissales)

namespace {
// Shown after a change or delete when the pos call reports that a type was made active again.
const QString kRestored = QStringLiteral("Salah Satu Jenis Harus Ada yang AKTIF\r"
                                         "Sistem akan membuat Salah Satu Jenis Penjualan menjadi Aktif");
}

masterjenissales::masterjenissales(QWidget *parent) : Form(parent)
{
    setupUi(this);
    on(addbtn, &QPushButton::clicked, &masterjenissales::addbtn_Click);
    on(modifybtn, &QPushButton::clicked, &masterjenissales::modifybtn_Click);
    on(deletebtn, &QPushButton::clicked, &masterjenissales::deletebtn_Click);
    on(closebtn, &QPushButton::clicked, &masterjenissales::closebtn_Click);
    on(DataGrid1, &QTableView::clicked, &masterjenissales::DataGrid1_RowColChange);
}

void masterjenissales::Form_Load() { DisplayGridParfum(); }

void masterjenissales::DisplayGridParfum()
{
    // The active flag becomes the text Aktif or empty; DataGrid1_RowColChange reads it back by
    // that text to set Check1.
    ui::bindGrid(DataGrid1,
                 "select id, namajenissales, case when defaultaktif <> 0 then 'Aktif' else '' end as defaultaktif "
                 "from masterjenissales order by namajenissales, id",
                 {}, {{"id", 0, false}, {"Nama Jenis Penjualan", 3000}, {"Default Aktif", 1300}});
    // The model is kept across bindings, so its selection model is too.
    disconnect(DataGrid1->selectionModel(), nullptr, this, nullptr);
    // Connected once per binding, because the disconnect above removed the earlier connection.
    on(DataGrid1->selectionModel(), &QItemSelectionModel::currentChanged, &masterjenissales::DataGrid1_RowColChange);
}

void masterjenissales::DataGrid1_RowColChange()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    saveid->setText(ui::currentValue(DataGrid1, "id").toString());
    const QString name = ui::currentValue(DataGrid1, "namajenissales").toString();
    masternameedit->setText(name);
    // masternameold keeps the name as loaded, so updateSalesType gets both the old and the new
    // name.
    masternameold->setText(name);
    Check1->setChecked(ui::currentValue(DataGrid1, "defaultaktif").toString() == QLatin1String("Aktif"));
}

void masterjenissales::addbtn_Click()
{
    const QString name = mastername->text();
    if (name.isEmpty()) {
        ui::msgbox(QStringLiteral("Nama Jenis Penjualan tidak boleh kosong"));
        return;
    }
    // Duplicate names are refused before anything is written.
    if (pos::salesTypeExists(name)) {
        ui::msgbox(QStringLiteral("Nama Jenis Penjualan sudah ada, masukan yang lain"));
        return;
    }
    pos::addSalesType(name, core::writername());
    ui::msgbox(QStringLiteral("Jenis Penjualan telah disimpan"));
    DisplayGridParfum();
    mastername->clear();
}

void masterjenissales::modifybtn_Click()
{
    // saveid 0 means no row chosen, as after the reset at the end of a change or delete.
    if (saveid->text().toLongLong() == 0) {
        ui::msgbox(QStringLiteral("Pilih Data di tabel"));
        return;
    }
    if (masternameedit->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Isi Nama Jenis Penjualan"));
        masternameedit->setFocus();
        return;
    }
    if (!ui::ask(QStringLiteral("Yakin Rubah?"), QStringLiteral("Simpan"))) return;
    // The new name is passed both trimmed and as typed, next to the trimmed old name.
    const bool restored =
        pos::updateSalesType(saveid->text().toLongLong(), masternameedit->text().trimmed(),
                             masternameold->text().trimmed(), Check1->isChecked(), masternameedit->text(),
                             core::writername());
    if (restored) ui::msgbox(kRestored);
    ui::msgbox(QStringLiteral("Data Master Jenis Penjualan telah dirubah"));
    DisplayGridParfum();
    Check1->setChecked(false);
    masternameedit->clear();
    masternameold->clear();
    // Back to no selection, so a further change or delete needs a row chosen again.
    saveid->setText(QStringLiteral("0"));
}

void masterjenissales::deletebtn_Click()
{
    const qint64 id = saveid->text().toLongLong();
    if (id == 0) {
        ui::msgbox(QStringLiteral("Pilih Data di tabel"));
        return;
    }
    // The point of sale needs a type to preselect.
    if (pos::isLastSalesType(id)) {
        ui::msgbox(QStringLiteral("Jenis Penjualan tidak bisa dihapus semua, harus ada salah satu Jenis Penjualan"));
        return;
    }
    // Asked only after the last-type check, so the user is never asked about a delete that would
    // be refused.
    if (!ui::ask(QStringLiteral("Yakin hapus?"))) return;
    const bool restored = pos::deleteSalesType(id, masternameedit->text(), core::writername());
    if (restored) ui::msgbox(kRestored);
    ui::msgbox(QStringLiteral("Data Master Jenis Penjualan telah DIHAPUS"));
    DisplayGridParfum();
    masternameedit->clear();
    saveid->setText(QStringLiteral("0"));
}

void masterjenissales::closebtn_Click() { hideForm(); }
