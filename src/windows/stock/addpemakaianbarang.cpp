/*
 * Records goods used internally as one batch of lines kept in a work table. Form_Load empties that
 * table and fills two paired combos from stock above zero. Picking a name copies the item's unit,
 * cost, description and stock into the form. pilihbtn adds a line per item, or tops up the
 * existing one, checking against the shown stock. delitembtn drops the selected line, and savebtn
 * hands the batch to stock::savePemakaian. The combos stay index-aligned: comboname holds names
 * and comboitemid holds the ids at the same positions.
 */
#include "stock/addpemakaianbarang.h"

#include "core/moneytext.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "stock/historyPemakaianBarang.h"
#include "stock/stockdocs.h"

#include <QSqlRecord>

NORV_REGISTER_WINDOW(addpemakaianbarang)

namespace {

// The work table's name is built on each call, so every query here uses the same table as
// stock::savePemakaian's caller sees it.
QString lines() { return core::workTable(QStringLiteral("dummypemakaian")); }

// The stock on hand as shown (below 0 when oversold).
double num(const QString &t) { return ui::readNumber(t, {ui::kQuantity.decimals, true}).value_or(0.0); }

}  // namespace

addpemakaianbarang::addpemakaianbarang(QWidget *parent) : Form(parent)
{
    setupUi(this);
    ui::acceptNumberKeys(itemjml, ui::kQuantity);
    onDo(comboname, &QComboBox::activated, [this] { comboname_Click(); });
    on(pilihbtn, &QPushButton::clicked, &addpemakaianbarang::pilihbtn_Click);
    on(delitembtn, &QPushButton::clicked, &addpemakaianbarang::delitembtn_Click);
    on(savebtn, &QPushButton::clicked, &addpemakaianbarang::savebtn_Click);
    on(rekapbtn, &QPushButton::clicked, &addpemakaianbarang::rekapbtn_Click);
    onDo(closebtn, &QPushButton::clicked, [this] { hideForm(); });
}

void addpemakaianbarang::Form_Load()
{
    // Each load starts an empty batch; lines left by an earlier unsaved batch are dropped.
    db::execute("delete from " + lines());
    DisplayGridPemakaian();
    comboname->clear();
    comboitemid->clear();
    // Both combos get one entry per row in the same order, so index i in one matches index i in
    // the other; items with no stock are not offered.
    for (const QSqlRecord &r : db::rows("select id, itemname from inventory where qty > 0 order by itemname")) {
        comboname->addItem(r.value("itemname").toString());
        comboitemid->addItem(r.value("id").toString());
    }
    // With no item chosen, pilihbtn refuses until a name is picked.
    comboname->setCurrentIndex(-1);
    comboitemid->setCurrentIndex(-1);
}

void addpemakaianbarang::DisplayGridPemakaian()
{
    // The itemid column stays in the grid's query because delitembtn reads it from the current
    // row.
    ui::bindGrid(DataGrid1,
                 "select itemid, itemname, itemdesc, qty, unit, cost, costtotal, notes from " + lines() + " order by id",
                 {},
                 {{"itemid", 0, false}, {"Kode Bahan", 1500}, {"Nama Bahan", 3000}, {"Jumlah", 900},
                  {"Satuan", 800}, {"Harga Satuan", 1500}, {"Total Harga", 1500}, {"Keterangan", 2500}});
    // Columns 5 and 6 are cost and costtotal, shown as money.
    for (int c : {5, 6}) DataGrid1->setItemDelegateForColumn(c, new ui::MoneyDelegate(DataGrid1));
}

void addpemakaianbarang::comboname_Click()
{
    // The id combo follows the name combo's index, since only the name combo is shown to the user.
    comboitemid->setCurrentIndex(comboname->currentIndex());
    const QString id = comboitemid->currentText();
    // An empty id or a missing item leaves the fields of the previous choice untouched.
    if (id.trimmed().isEmpty()) return;
    const auto r = db::rows("select unit, cost, itemdesc, qty from inventory where id = ?", {id.trimmed().toLongLong()});
    if (r.isEmpty()) return;
    // The typed quantity is cleared so an amount meant for the previous item is not reused.
    itemjml->clear();
    unitlbl->setText(r.first().value("unit").toString());
    unit->setText(r.first().value("unit").toString());
    // pilihbtn reads the cost back from this label with core::moneyValue, so a line's cost is the
    // value as formatted here.
    avgcostlbl->setText(core::formatRupiah(db::money(r.first().value("cost").toDouble())));
    keteranganbarang->setText(r.first().value("itemdesc").toString());
    qtyInInventory->setText(ui::numberBoxText(r.first().value("qty").toDouble(), ui::kQuantity.decimals));
}

void addpemakaianbarang::pilihbtn_Click()
{
    if (comboname->currentIndex() < 0) {
        ui::msgbox("Silahkan Pilih Bahan pemakaian");
        return;
    }
    if (itemjml->text().isEmpty()) {
        ui::msgbox("Silahkan Isi Jumlah Pemakaian");
        itemjml->setFocus();
        return;
    }
    const auto typed = ui::readNumber(itemjml->text(), ui::kQuantity);
    // A text that fits no quantity is refused, not read as 0.
    if (!typed) {
        // Text made only of number keys that still breaks the quantity rule gets the rule's own
        // refusal; any other text is told it is not a number.
        ui::msgbox(ui::onlyNumberKeys(itemjml->text(), ui::kQuantity)
                       ? ui::numberRefusal(QStringLiteral("Jumlah"), ui::kQuantity)
                       : QStringLiteral("Jumlah harus berupa angka!"));
        itemjml->setFocus();
        return;
    }
    const double q = *typed;
    // The check uses the stock shown when the item was picked, not a fresh read of inventory.
    const double stockShown = num(qtyInInventory->text());
    if (stockShown < q) {
        ui::msgbox("Jumlah melebihi Persediaan Barang");
        return;
    }
    // The id is taken at the name's index, which comboname_Click keeps equal to comboitemid's
    // index.
    const qint64 id = comboitemid->itemText(comboname->currentIndex()).toLongLong();
    const double cost = core::moneyValue(avgcostlbl->text());
    const auto existing = db::rows("select qty from " + lines() + " where itemid = ?", {id});
    if (existing.isEmpty()) {
        // The line id is the item id, so there is one line per item and the grid's order by id
        // follows item ids.
        db::execute("insert into " + lines() +
                        " (id, itemid, itemname, itemdesc, qty, unit, cost, costtotal) values (?, ?, ?, ?, ?, ?, ?, ?)",
                    {id, id, comboname->currentText(), keteranganbarang->text(), q, unitlbl->text(), cost,
                     db::money(cost * q)});
    } else {
        // The sum is checked again: with 3 already listed, 4 typed and 5 shown in stock, the total
        // of 7 is refused and the line stays at 3.
        const double total = existing.first().value("qty").toDouble() + q;
        if (stockShown < total) {
            ui::msgbox("Jumlah melebihi Persediaan Barang");
            return;
        }
        // costtotal is recomputed from the new total at the current cost, not added to the old
        // total.
        db::execute("update " + lines() + " set qty = ?, costtotal = ? where itemid = ?",
                    {total, db::money(total * cost), id});
    }
    ui::msgbox("Data Ditambah");
    DisplayGridPemakaian();
}

void addpemakaianbarang::delitembtn_Click()
{
    // With no current row nothing is deleted.
    if (ui::currentRow(DataGrid1) < 0) return;
    db::execute("delete from " + lines() + " where itemid = ?", {ui::currentValue(DataGrid1, "itemid")});
    DisplayGridPemakaian();
}

void addpemakaianbarang::savebtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox("Tidak ada barang yang dipakai");
        return;
    }
    // stock::savePemakaian receives no arguments from the form; the window hides after the
    // message.
    stock::savePemakaian();
    ui::msgbox("Pemakaian Barang Telah disimpan");
    hideForm();
}

// Option 3 is the 30-day option in historyPemakaianBarang's list.
void addpemakaianbarang::rekapbtn_Click() { historyPemakaianBarang::openWithPeriod(3); }
