/*
 * The window for goods received without a purchase or issued without a sale. openNew sets the
 * flag, captions and document number for the chosen direction. The lines live in the work table
 * dummyinoutitem: openNew runs deleteDummyInOutItem first, FindInOutForm adds lines and calls back
 * refreshLines, a quantity edit updates its row, and Hapus removes one. After each change the grid
 * is rebound, its columns laid out again and the totals rewritten. savebtn_Click builds a
 * stock::InOutDocument from the partner, date and notes, checks it and saves it with
 * stock::saveInOut.
 */
#include "stock/addinoutinventory.h"

#include "core/bounds.h"
#include "core/inoutlines.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/session.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "pickers/FindInOutForm.h"
#include "pickers/finder.h"
#include "pickers/partnerfinders.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "stock/stockdocs.h"
#include "stock/stocklists.h"

#include <QHeaderView>
#include <QSqlRecord>

NORV_REGISTER_WINDOW(addinoutinventory)

namespace {

// The QTY column, the only cell edited in place.
constexpr int kInOutQty = 7;

}  // namespace

addinoutinventory::addinoutinventory(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // The quantity is the one cell edited in place.
    DataGrid2->setModel(new ui::EditableLinesModel(
        DataGrid2, [](int column) { return column == kInOutQty; },
        [this](int row, int, double value) { DataGrid2_AfterColUpdate(row, value); },
        [](int column, const QString &caption, double v) { return core::lineCellRefusal(column == kInOutQty, caption, v); },
        [](int column) { return column == kInOutQty ? ui::kQuantity : ui::kMoney; }));
    DataGrid2->setItemDelegateForColumn(kInOutQty, new ui::QuantityDelegate(DataGrid2));
    auto *money = new ui::RightMoneyDelegate(DataGrid2);
    // Both money columns share one delegate, which the grid does not take ownership of.
    for (int c : {10, 11}) DataGrid2->setItemDelegateForColumn(c, money);
    on(searchbtn, &QPushButton::clicked, &addinoutinventory::searchbtn_Click);
    on(custid, &QLineEdit::textChanged, &addinoutinventory::custid_Change);
    on(findbtn, &QPushButton::clicked, &addinoutinventory::findbtn_Click);
    on(delitembtn, &QPushButton::clicked, &addinoutinventory::delitembtn_Click);
    on(orderdatebtn, &QPushButton::clicked, &addinoutinventory::orderdatebtn_Click);
    on(savebtn, &QPushButton::clicked, &addinoutinventory::savebtn_Click);
    on(closebtn, &QPushButton::clicked, &addinoutinventory::closebtn_Click);
}

void addinoutinventory::layOutGrid()
{
    // Twelve columns by position. Entries marked false (id, itemid, received and both price
    // columns) are hidden.
    static const ui::GridColumn columns[] = {
        {"id", 0, false},        {"itemid", 915, false},         {"No.", 375},
        {"Kode Barang", 2610},   {"Nama Barang", 3675},          {"Tipe", 2160},
        {"Kelompok", 1575},      {"QTY", 510},                   {"received", 1740, false},
        {"Satuan", 660},         {"Harga Satuan (Rp)", 1425, false}, {"Total Harga (Rp)", 1425, false},
    };
    auto *m = DataGrid2->model();
    // Bounded by both twelve and the model's column count, so a narrower select never reads past
    // either.
    for (int c = 0; c < 12 && c < m->columnCount(); ++c) {
        m->setHeaderData(c, Qt::Horizontal, columns[c].caption);
        DataGrid2->setColumnHidden(c, !columns[c].shown);
        if (columns[c].shown) ui::fitColumn(DataGrid2, c, columns[c].widthTwips);
    }
    // No., QTY and Satuan have centred headers.
    for (int c : {2, 7, 9})
        m->setHeaderData(c, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
}

addinoutinventory *addinoutinventory::openNew(bool goodsIn)
{
    // The earlier window is unloaded and deleteDummyInOutItem runs before the new window binds the
    // lines.
    ui::unload(QStringLiteral("addinoutinventory"));
    core::deleteDummyInOutItem();
    auto *w = dynamic_cast<addinoutinventory *>(ui::openWindow(QStringLiteral("addinoutinventory")));
    if (!w) return nullptr;
    w->DisplayGridDummyInOutItem();
    w->layOutGrid();
    const QDate today = ledger::today();
    const QString todayText = core::dateValueText(today);
    w->flag->setText(goodsIn ? QStringLiteral("masukbarang") : QStringLiteral("keluarbarang"));
    w->orderdate->setText(todayText);
    w->orderdatemask->setText(core::formatTanggalMask(todayText));
    // The document number comes from the direction's name and today's date text.
    w->nofaktur->setText(core::createNomorDokumen(goodsIn ? QStringLiteral("inventoryin") : QStringLiteral("inventoryout"),
                                                  todayText));
    w->Label1->setText(goodsIn ? QStringLiteral("PENERIMAAN BARANG TANPA PEMBELIAN")
                               : QStringLiteral("PENGELUARAN BARANG TANPA PENJUALAN"));
    w->Frame2->setTitle(goodsIn ? QStringLiteral("Supplier") : QStringLiteral("Customer"));
    return w;
}

void addinoutinventory::refreshLines()
{
    ui::guard([this] {
        // renumberDummyInOutItem runs before the rebind, so the grid shows its result.
        core::renumberDummyInOutItem();
        DisplayGridDummyInOutItem();
        layOutGrid();
        DisplayTotalInOutItem();
    });
}

void addinoutinventory::DisplayGridDummyInOutItem()
{
    // The window lays out its columns; the lines come in the order they were added.
    ui::bindGrid(DataGrid2, core::inOutLinesSelect());
}

void addinoutinventory::DisplayTotalInOutItem()
{
    // The cost total goes to the hidden subtotal label, and only the quantity total is shown.
    totalqtylabel->setText(core::blankSignedText(core::inOutLinesQty()));
    subtotalhidden->setText(core::numberText(core::inOutLinesCost()));
}

void addinoutinventory::searchbtn_Click()
{
    // The finder's choice is written into custid, which runs custid_Change.
    const auto answer = [this](const QString &id) { custid->setText(id); };
    if (goodsIn()) {
        if (auto *f = pickers::openFinder<findvendorinout>(QStringLiteral("masukbarang"))) f->chosen = {this, answer};
    } else if (auto *f = pickers::openFinder<findcustomerinout>(QStringLiteral("keluarbarang"))) {
        f->chosen = {this, answer};
    }
}

void addinoutinventory::custid_Change()
{
    // Text that is not a number gives 0, which matches no row.
    const qint64 id = custid->text().trimmed().toLongLong();
    const bool vendor = goodsIn();
    const QString table = vendor ? QStringLiteral("vendor") : QStringLiteral("customers");
    // The table name is one of the two fixed names above.
    const auto found = db::rows("select * from " + table + " where id = ?", {id});
    // Six empty values, so a partner that is not found clears every field and sets the id to "0".
    QStringList values(6);
    QString newId = QStringLiteral("0");
    if (!found.isEmpty()) {
        const QSqlRecord &r = found.first();
        newId = db::text(r, "id");
        values = {db::text(r, vendor ? "vendorcode" : "custcode"), db::text(r, vendor ? "vendorname" : "custname"),
                  db::text(r, "address"), db::text(r, "phone"), db::text(r, "hp"), db::text(r, "notes")};
    }
    // Writing the id back runs this again with the same id; stop there.
    if (custid->text() != newId) custid->setText(newId);
    custcode->setText(values[0]);
    custname->setText(values[1]);
    custaddress->setText(values[2]);
    custphone->setText(values[3]);
    custhp->setText(values[4]);
    custnotes->setText(values[5]);
}

void addinoutinventory::findbtn_Click()
{
    // FindInOutForm is given the direction's flag and -1, and every change to the lines refreshes
    // this window.
    if (auto *f = pickers::openFinder<FindInOutForm>(flag->text(), -1)) f->linesChanged = {this, [this] { refreshLines(); }};
}

void addinoutinventory::DataGrid2_AfterColUpdate(int row, double quantity)
{
    // A row outside the grid is ignored.
    if (row < 0 || row >= DataGrid2->model()->rowCount()) return;
    const double price = ui::rowValue(DataGrid2, row, "cost").toDouble();
    const QVariant id = ui::rowValue(DataGrid2, row, "id");
    // Writes the new quantity and its cost, for example 3 at 2500 gives a costtotal of 7500.
    db::execute("update " + core::workTable("dummyinoutitem") + " set qty = ?, costtotal = ? where id = ?",
                {quantity, quantity * price, id});
    // Rebinds without renumbering, because an edit keeps the rows in place.
    DisplayGridDummyInOutItem();
    layOutGrid();
    DisplayTotalInOutItem();
}

void addinoutinventory::delitembtn_Click()
{
    // With no current row, nothing is deleted.
    if (ui::currentRow(DataGrid2) < 0) return;
    db::execute("delete from " + core::workTable("dummyinoutitem") + " where id = ?",
                {ui::currentValue(DataGrid2, "id")});
    refreshLines();
}

void addinoutinventory::orderdatebtn_Click() { pickers::openDatePicker(orderdate, orderdatemask); }

void addinoutinventory::savebtn_Click()
{
    const bool in = goodsIn();
    stock::InOutDocument d;
    d.goodsIn = in;
    d.partnerId = custid->text().trimmed().toLongLong();
    d.partnerCode = custcode->text();
    d.partnerName = custname->text();
    d.notes = notes->toPlainText();
    d.author = core::writername();
    d.date = core::parseDateValue(orderdate->text().trimmed());
    // An out-of-range value is refused before any other message.
    stock::checkInOutRanges(d);
    // A partner id of 0 means nothing was found or chosen.
    if (custid->text().trimmed().toLongLong() == 0) {
        ui::msgbox(in ? "Pilih Supplier" : "Pilih Customer");
        return;
    }
    if (orderdate->text().isEmpty()) {
        ui::msgbox("Pilih Tanggal");
        return;
    }
    // With no current row, the document is refused as having no goods.
    if (ui::currentRow(DataGrid2) < 0) {
        ui::msgbox("Barang Masih Kosong");
        return;
    }
    if (!ui::ask(in ? "Yakin Simpan PEMASUKAN BARANG ?" : "Yakin Simpan PENGELUARAN BARANG ?")) return;
    // The date's validity is checked only after the user confirms.
    if (!d.date.isValid()) {
        ui::msgbox("Pilih Tanggal");
        return;
    }
    stock::saveInOut(d);
    // The window is hidden before the saved message is shown.
    hideForm();
    ui::msgbox("Data telah disimpan");
}

void addinoutinventory::closebtn_Click() { hideForm(); }
