#include "items/inventory.h"

#include "core/activitylog.h"
#include "core/loginslots.h"
#include "core/moneytext.h"
#include "core/passwords.h"
#include "core/session.h"
#include "core/settings.h"
#include "items/addeditinv.h"
#include "platform/ui/grid.h"
#include "items/itemstore.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "stock/stockwindows.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>

NORV_REGISTER_WINDOW(inventory)

namespace {

const int kWidths[10] = {915, 2310, 3660, 1500, 960, 435, 465, 1005, 915, 1230};
// A search over a long list waits for a pause in the typing.
const int kSearchPauseMs = 300;

struct GuardSpec {
    const char *right;
    const char *message;
};
const GuardSpec kGuards[3] = {
    {"manageeditinventory", "Anda Tidak Mempunyai Akses Untuk Merubah Inventory"},
    {"managedeleteinventory", "Anda Tidak Mempunyai Akses Untuk Menghapus Inventory"},
    {"manageprivateinventory", "Anda Tidak Mempunyai Akses"},
};

// An entry counts as chosen while the box shows its text; typed text leaves
// the list with none chosen.
int chosen(const QComboBox *box)
{
    const int i = box->currentIndex();
    return i >= 0 && box->currentText() == box->itemText(i) ? i : -1;
}

// A former employee holds no right, whatever its columns say.
bool hasRight(int employeeId, const char *right) { return core::employeeHolds(employeeId, right); }

int propertyNumber(const QString &key)
{
    return core::getDBProperty(key).trimmed().toInt();
}

}  // namespace

inventory::inventory(QWidget *parent) : Form(parent)
{
    setupUi(this);
    kelompok->setCurrentIndex(-1);
    Category->setCurrentIndex(-1);
    ComboUrut->setCurrentIndex(-1);
    const char *captions[10] = {"id", "Kode Barang", "Nama Barang", "Tipe", "Kelompok", "Qty", "Unit",
                                "Harga Pokok", "Harga Jual", "Nilai Persediaan"};
    for (int i = 0; i < 10; ++i) m_captions[i] = QString::fromLatin1(captions[i]);
    m_hidden[0] = true;
    auto *money = new ui::RightMoneyDelegate(DataGrid1);
    for (int c : {7, 8, 9}) DataGrid1->setItemDelegateForColumn(c, money);
    DataGrid1->setItemDelegateForColumn(5, new ui::CenterQuantityDelegate(DataGrid1));

    onDo(kelompok, &QComboBox::activated, [this] { kelompok_Click(); });
    onDo(ComboUrut, &QComboBox::activated, [this] { ComboUrut_Click(); });
    on(SearchText, &QLineEdit::textChanged, &inventory::SearchText_Change);
    m_searchTimer = ui::addTimer(this, "searchTimer", kSearchPauseMs);
    m_searchTimer->setSingleShot(true);
    on(m_searchTimer, &QTimer::timeout, &inventory::searchTimer_Timer);
    on(addbtn, &QPushButton::clicked, &inventory::addbtn_Click);
    on(closebtn, &QPushButton::clicked, &inventory::closebtn_Click);
    on(modifybtn, &QPushButton::clicked, &inventory::modifybtn_Click);
    on(delbtn, &QPushButton::clicked, &inventory::delbtn_Click);
    on(Check1, &QCheckBox::toggled, &inventory::Check1_Click);
    on(Check2, &QCheckBox::toggled, &inventory::Check2_Click);
    on(Check3, &QCheckBox::toggled, &inventory::Check3_Click);
    // The guard passwords show "*" for each character.
    for (QLineEdit *box : {passedit, passwdsu, passwdsu2})
        box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    // Typing into the edit guard replaces the logged-in user's prefill.
    onDo(useredit, &QLineEdit::textEdited, [this] { m_editPrefilled = false; });
    onDo(passedit, &QLineEdit::textEdited, [this] { m_editPrefilled = false; });
    on(historyitemdetailbtn, &QPushButton::clicked, &inventory::historyitemdetailbtn_Click);
    on(historysaldoitembtn, &QPushButton::clicked, &inventory::historysaldoitembtn_Click);
    on(lostprofitbtn, &QPushButton::clicked, &inventory::lostprofitbtn_Click);
}

void inventory::Form_Load()
{
    Category->setCurrentIndex(0);
    const QString bj = core::getDBProperty("BarangJasa");
    // The kind's captions are set here and the list is read once, at the end.
    if (bj == QLatin1String("barang")) {
        kelompok->setCurrentIndex(0);
        applyKind();
        kelompok->setEnabled(false);
        m_captions[1] = propertyNumber("Barcode System") != 0 ? "Barcode / Kode Barang" : "Kode Barang";
    } else if (bj == QLatin1String("jasa")) {
        kelompok->setCurrentIndex(1);
        applyKind();
        kelompok->setEnabled(false);
    } else if (bj == QLatin1String("barangdanjasa")) {
        kelompok->setCurrentIndex(0);
        applyKind();
        kelompok->setEnabled(true);
    } else {
        kelompok->setCurrentIndex(-1);
        kelompok->setEnabled(true);
    }
    if (propertyNumber("Setting") != 1) {
        historysaldoitembtn->hide();
        historyitemdetailbtn->hide();
        lostprofitbtn->hide();
    }
    m_hidden[7] = m_hidden[9] = true;
    ComboUrut->setCurrentIndex(0);
    ComboUrut_Click();

    // The edit guard opens by itself for a user holding the edit right; the
    // stored password is never read back into the box.
    const int me = core::loginid().toInt();
    if (hasRight(me, kGuards[Edit].right)) {
        useredit->setText(core::getUsernameById(me));
        passedit->clear();
        m_editPrefilled = true;
        Check3->setChecked(true);
    } else {
        useredit->clear();
        passedit->clear();
    }
}

void inventory::kelompok_Click()
{
    applyKind();
    reloadList();
}

void inventory::applyKind()
{
    const bool goods = chosen(kelompok) == 0;
    m_captions[1] = goods ? "Kode Barang" : "Kode Jasa";
    m_captions[2] = goods ? "Nama Barang" : "Nama Jasa";
    m_captions[8] = goods ? "Harga Jual" : "Harga Jasa";
    m_hidden[5] = m_hidden[6] = !goods;
}

void inventory::ComboUrut_Click() { reloadList(); }
void inventory::SearchText_Change() { m_searchTimer->start(); }
void inventory::searchTimer_Timer() { reloadList(); }

bool inventory::runPendingSearch()
{
    if (!m_searchTimer->isActive()) return false;
    m_searchTimer->stop();
    ui::guard([this] { reloadList(); });
    return true;
}

void inventory::reloadList()
{
    // Every reload reads the search text as it stands: a waiting search is done.
    m_searchTimer->stop();
    const QString kind = chosen(kelompok) == 0 ? QStringLiteral("BARANG") : QStringLiteral("JASA");
    const bool normal = propertyNumber("Setting") == 1;
    const QString select =
        normal ? QStringLiteral("select inventory.id, itemname, itemdesc, type, jenis, qty, unit, cost, retail, "
                                "(qty * cost) as nilai")
               : QStringLiteral("select inventory.id, itemname, itemdesc, type, jenis, qty, unit, costx as cost, "
                                "retailx as retail, (qty * costx) as nilai");
    static const char *const orders[] = {"itemname", "itemdesc", "type", "jenis"};
    const int sort = chosen(ComboUrut);
    const QString order = QLatin1String(sort < 0 ? "itemname" : orders[sort]);
    static const char *const fields[] = {"itemname", "itemdesc", "inventory.type", "inventory.jenis"};
    const int field = chosen(Category);
    if (field < 0) {
        DisplayNilaiInventory("from inventory", {});
        DisplayGridInventory(select + " from inventory", "category = ?", {kind}, "itemname");
        return;
    }
    // An empty search matches every item with the field filled in: said so,
    // the engine skips matching a pattern against every row.
    const QString typed = SearchText->text();
    const QString column = QLatin1String(fields[field]);
    const QString where = typed.isEmpty() ? column + QStringLiteral(" is not null") : db::caselessLike(column);
    const QVariantList pattern = typed.isEmpty() ? QVariantList{} : QVariantList{'%' + typed + '%'};
    if (field < 2) {
        DisplayNilaiInventory("from inventory where " + where, pattern);
    } else if (db::tableExists("vendor")) {
        DisplayNilaiInventory("from inventory, vendor where inventory.vendorid = vendor.id and " + where, pattern);
    } else {
        nilaipersediaan->setText(core::formatRupiah(0.0));
    }
    DisplayGridInventory(select + " from inventory", "category = ? and " + where, QVariantList{kind} + pattern,
                         order);
}

void inventory::DisplayNilaiInventory(const QString &fromPart, const QVariantList &params)
{
    const QString head = propertyNumber("Setting") == 1 ? QStringLiteral("select sum(qty * cost) as nilai ")
                                                       : QStringLiteral("select sum(qty * costx) as nilai ");
    const QVariant v = db::scalar(head + fromPart, params);
    nilaipersediaan->setText(core::formatRupiah(v.isNull() || !v.isValid() ? 0.0 : v.toDouble()));
}

void inventory::DisplayGridInventory(const QString &select, const QString &where, const QVariantList &params,
                                     const QString &order)
{
    // A long list is read a page at a time as the grid scrolls, each page
    // continuing after the last row read (the id settles ties).
    ui::bindKeysetGrid(DataGrid1, select, where, params, {order, QStringLiteral("inventory.id"), {}});
    applyColumns();
}

void inventory::applyColumns()
{
    auto *model = DataGrid1->model();
    for (int i = 0; i < 10 && i < model->columnCount(); ++i) {
        model->setHeaderData(i, Qt::Horizontal, m_captions[i]);
        DataGrid1->setColumnHidden(i, m_hidden[i]);
        if (!m_hidden[i]) ui::fitColumn(DataGrid1, i, kWidths[i]);
    }
}

void inventory::addbtn_Click() { addeditinv::openForNewItem(); }

void inventory::closebtn_Click() { hide(); }

void inventory::Check1_Click() { runGuard(Delete); }
void inventory::Check2_Click() { runGuard(Private); }
void inventory::Check3_Click() { runGuard(Edit); }

void inventory::runGuard(GuardKind kind)
{
    if (m_inGuard) return;
    // Cleared however the check ends: a database error must not leave the
    // guards deaf to every later click.
    const QScopedValueRollback<bool> busy(m_inGuard, true);
    QLineEdit *user = kind == Edit ? useredit : kind == Delete ? userhapus : userprivate;
    QLineEdit *pass = kind == Edit ? passedit : kind == Delete ? passwdsu : passwdsu2;
    QCheckBox *box = kind == Edit ? Check3 : kind == Delete ? Check1 : Check2;
    int employee = 0;
    if (kind == Edit && m_editPrefilled) {
        employee = core::loginid().toInt();
    } else {
        // The typed password is verified exactly as typed against the hash.
        employee = core::findEmployeeByLogin(user->text().trimmed(), pass->text());
    }
    const bool passed = hasRight(employee, kGuards[kind].right);
    if (passed) {
        box->setChecked(true);
        m_verified[kind] = employee;
        showGuarded(kind, true);
    } else {
        ui::msgbox(QString::fromUtf8(kGuards[kind].message));
        box->setChecked(false);
        m_verified[kind] = 0;
        showGuarded(kind, false);
    }
}

void inventory::showGuarded(GuardKind kind, bool shown)
{
    if (kind == Edit) modifybtn->setVisible(shown);
    else if (kind == Delete) delbtn->setVisible(shown);
    else {
        m_hidden[7] = m_hidden[9] = !shown;
        applyColumns();
    }
}

// A guarded button checks again that the user who opened it still holds the
// right; a right taken away meanwhile closes the guard.
bool inventory::stillAllowed(GuardKind kind)
{
    if (hasRight(m_verified[kind], kGuards[kind].right)) return true;
    ui::msgbox(QString::fromUtf8(kGuards[kind].message));
    {
        const QScopedValueRollback<bool> busy(m_inGuard, true);
        (kind == Edit ? Check3 : Check1)->setChecked(false);
    }
    m_verified[kind] = 0;
    showGuarded(kind, false);
    return false;
}

void inventory::modifybtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    if (!stillAllowed(Edit)) return;
    addeditinv::openForEdit(ui::currentValue(DataGrid1, "id").toLongLong());
}

void inventory::delbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox("Data Kosong");
        return;
    }
    if (!stillAllowed(Delete)) return;
    const qint64 id = ui::currentValue(DataGrid1, "id").toLongLong();
    const QString code = ui::currentValue(DataGrid1, "itemname").toString();
    // Deleting the lines of documents would leave invoices, purchases and the
    // ledger out of step, so an item in use stays.
    const QStringList refs = items::itemReferences(id);
    if (!refs.isEmpty()) {
        ui::msgbox(items::itemInUseLines(code, refs));
        return;
    }
    if (!ui::ask(QStringList{"Yakin Hapus Data Inventory ini?", "Kode Barang : " + code,
                             "Jika menghapus Inventory ini maka transaksi yang berhubungan dengan Inventory ini",
                             "(Penjualan, Pembelian, Pengeluaran Barang, Penerimaan Barang) juga akan terhapus"}))
        return;
    items::deleteItem(id, code, core::writername(), m_verified[Delete]);
    ui::msgbox(QStringList{"DATA INVENTORY Kode Barang : " + code, "TELAH DIHAPUS"});
    reloadList();
}

namespace {

// The item of the list's current row as the history and balance windows
// show it from the list (its group beside "Kelompok :"). False, with the
// message given, when the list is empty, the item was deleted meanwhile or
// it is a service.
bool listedItem(QTableView *grid, const QString &windowName, const char *serviceMessage, qint64 *id,
                stock::ItemHeader *h)
{
    if (ui::currentRow(grid) < 0) {
        ui::msgbox("Tabel Kosong!");
        return false;
    }
    ui::unload(windowName);
    const auto found = db::rows("select * from inventory where id = ?", {ui::currentValue(grid, "id")});
    if (found.isEmpty()) {
        ui::msgbox("Data Kosong");
        return false;
    }
    const QSqlRecord r = found.first();
    if (r.value("category").toString().compare("JASA", Qt::CaseInsensitive) == 0) {
        ui::msgbox(QString::fromUtf8(serviceMessage));
        return false;
    }
    *id = r.value("id").toLongLong();
    *h = stock::headerOf(r, "jenis");
    return true;
}

}  // namespace

void inventory::historyitemdetailbtn_Click()
{
    qint64 id = 0;
    stock::ItemHeader h;
    if (listedItem(DataGrid1, "historyitem", "Jasa Tidak Ada Rekap Mutasi", &id, &h))
        ui::openWith<qint64, stock::ItemHeader>(QStringLiteral("historyitem"), id, h);
}

void inventory::lostprofitbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox("Tabel Kosong!");
        return;
    }
    // Services are opened like goods; an item gone meanwhile opens empty, unlogged.
    const qint64 id = ui::currentValue(DataGrid1, "id").toLongLong();
    if (!ui::openWith<qint64>(QStringLiteral("inventorylabarugiitem"), id)) return;
    const QVariant code = db::scalar("select itemname from inventory where id = ?", {id});
    core::insertToLog(core::writername(), QStringLiteral("Lihat Laba/Rugi Inventory, Kode = ") + code.toString());
}

void inventory::historysaldoitembtn_Click()
{
    qint64 id = 0;
    stock::ItemHeader h;
    if (listedItem(DataGrid1, "historysaldoitem", "Jasa Tidak Ada Rekap Saldo", &id, &h))
        ui::openWith<qint64, stock::ItemHeader>(QStringLiteral("historysaldoitem"), id, h);
}
