/*
 * Customer and supplier finders. findcustomerinout and findvendorinout share the search and pick
 * templates: search builds one query for customers or vendor from the chosen Category entry and
 * binds the typed text as a contains pattern; pick hands the current row's id to chosen and hides
 * the window. findvendorinout lists only for its known keys and adds an owner-of-consigned-item
 * condition for konsinyasi. findcustomer builds its own query through bind, which adds an outlet
 * condition when the flag is fran, and has a checkbox that narrows the list to codes containing
 * UMUM.
 */
#include "pickers/partnerfinders.h"

#include "pickers/finder.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

NORV_REGISTER_WINDOW(findcustomerinout)
NORV_REGISTER_WINDOW(findvendorinout)

namespace {

// Search columns by the position of the chosen Category entry; a text typed
// by hand searches the code column.
const char *const kCustomerFinderColumns[] = {"custcode", "custname", "address", "city"};
const char *const kVendorFinderColumns[] = {"vendor.vendorcode", "vendor.vendorname", "vendor.address", "vendor.city"};

// Width 0 and not shown: the id is fetched for pick but never displayed.
const ui::GridColumn kHiddenId{QStringLiteral("id"), 0, false};
// The vendor finder uses this grid too, so the captions are shared; the seven entries match the
// seven selected columns.
const QList<ui::GridColumn> kCustomerGrid{
    kHiddenId,          {"Kode", 1170},     {"Nama", 1665},     {"Alamat", 2250},
    {"Kota", 1440},     {"No. Telp", 1350}, {"No. HP", 1500},
};

// For table vendor and entry 1 the query reads select vendor.id as id, vendor.vendorcode,
// vendor.vendorname, vendor.address, ... from vendor where vendor.status = -1 and
// vendor.vendorname like ? order by vendor.vendorname, vendor.id. extra goes right before the
// search condition, so it must start with and and end with a blank, as the konsinyasi condition
// does.
template <class W>
void search(W *w, const char *table, const char *const (&columns)[4], const char *idColumn,
            const QString &extra = QString())
{
    const int entry = pickers::chosenEntry(w->Category);
    // Only a column name is pasted in, and it comes from the fixed table; typed or out of range
    // entries use the code column.
    const QString column = QLatin1String(columns[entry < 0 || entry > 3 ? 0 : entry]);
    // The id settles ties, so equal values keep one order.
    ui::bindGrid(w->DataGrid1,
                 QStringLiteral("select %1 as id, %2code, %2name, %3.address, %3.city, %3.phone, %3.hp from %3 "
                                "where %3.status = -1 %5and %4 like ? order by %4, %1")
                     .arg(QLatin1String(idColumn),
                          QLatin1String(table) == QLatin1String("vendor") ? QStringLiteral("vendor.vendor")
                                                                           : QStringLiteral("customers.cust"),
                          QLatin1String(table), column, extra),
                 {pickers::containsPattern(w->SearchText->text())}, kCustomerGrid);
}

// The pick: the id of the current row to the opener, then hide.
template <class W>
void pick(W *w)
{
    if (ui::currentRow(w->DataGrid1) < 0) {
        ui::msgbox(QStringLiteral("Data Kosong"));
        return;
    }
    // The id reaches the opener as text; chosen does nothing once the opener has closed.
    w->chosen(ui::currentValue(w->DataGrid1, QStringLiteral("id")).toString());
    w->hideForm();
}

}  // namespace

findcustomerinout::findcustomerinout(QWidget *parent) : Form(parent)
{
    setupUi(this);
    setWindowFlag(Qt::Window);
    // No entry chosen and an empty text: chosenEntry gives -1, so searches use the code column
    // until the user picks an entry.
    Category->setCurrentIndex(-1);
    Category->setEditText(QString());
    // Every keystroke reruns the query.
    on(SearchText, &QLineEdit::textChanged, &findcustomerinout::searchVendor);
    on(Search, &QPushButton::clicked, &findcustomerinout::searchVendor);
    on(chosebtn, &QPushButton::clicked, &findcustomerinout::chosebtn_Click);
    on(closebtn, &QPushButton::clicked, &findcustomerinout::closebtn_Click);
    pickers::centreOnScreen(this);
}

// An empty search box gives the pattern %%, which matches any non-null value of the search column.
void findcustomerinout::Form_Load() { searchVendor(); }
void findcustomerinout::searchVendor() { search(this, "customers", kCustomerFinderColumns, "customers.id"); }
void findcustomerinout::chosebtn_Click() { pick(this); }
void findcustomerinout::closebtn_Click() { hideForm(); }

findvendorinout::findvendorinout(QWidget *parent) : Form(parent)
{
    setupUi(this);
    setWindowFlag(Qt::Window);
    Category->setCurrentIndex(-1);
    Category->setEditText(QString());
    on(SearchText, &QLineEdit::textChanged, &findvendorinout::searchVendor);
    on(Search, &QPushButton::clicked, &findvendorinout::searchVendor);
    on(chosebtn, &QPushButton::clicked, &findvendorinout::chosebtn_Click);
    on(closebtn, &QPushButton::clicked, &findvendorinout::closebtn_Click);
    pickers::centreOnScreen(this);
}

void findvendorinout::Form_Load() { searchVendor(); }

void findvendorinout::searchVendor()
{
    // Only the keys of the supplier's callers list anything.
    const QString key = flag->text();
    // The consignment report: the suppliers that own a consigned item.
    if (key == QLatin1String("konsinyasi")) {
        search(this, "vendor", kVendorFinderColumns, "vendor.id",
               QStringLiteral("and exists (select 1 from inventory where inventory.vendorid = vendor.id and "
                              "inventory.flagtitipan <> 0) "));
        return;
    }
    // For any other key the grid is not rebound at all.
    if (key != QLatin1String("keluarbarang") && key != QLatin1String("masukbarang") && key != QLatin1String("po"))
        return;
    search(this, "vendor", kVendorFinderColumns, "vendor.id");
}

void findvendorinout::chosebtn_Click() { pick(this); }
void findvendorinout::closebtn_Click() { hideForm(); }

NORV_REGISTER_WINDOW(findcustomer)

namespace {
// Five search columns, entry 4 being the phone; typed or out of range entries fall back to
// custname.
const char *const kFindCustomerColumns[] = {"custcode", "custname", "address", "city", "phone"};
// Twelve grid columns, one for each column bind selects, in the same order.
const QList<ui::GridColumn> kFindCustomerGrid{
    {QStringLiteral("id"), 0, false},
    {"Kode Customer", 1695},
    {"Nama", 2340},
    {"Alamat", 1800},
    {"Kota", 1005},
    {"Telp", 1335},
    {"HP", 1260},
    {"Catatan", 3720},
    {"Tgl Terakhir Transaksi", 960},
    {"Tanggal Input", 810},
    {"Tgl Pakai Terakhir Promo 2", 1410},
    {"Nama Outlet", 1755},
};
// fran is the key openCustomerFinderForSale writes; it turns on the outlet condition in bind.
bool forSale(const findcustomer *w) { return w->flag->text() == QLatin1String("fran"); }
}  // namespace

findcustomer::findcustomer(QWidget *parent) : Form(parent)
{
    setupUi(this);
    setWindowFlag(Qt::Window);
    on(SearchText, &QLineEdit::textChanged, &findcustomer::SearchText_Change);
    on(SearchText, &QLineEdit::returnPressed, &findcustomer::chosebtn_Click);
    on(Search, &QPushButton::clicked, &findcustomer::searchNasabah);
    on(Check1, &QCheckBox::clicked, &findcustomer::Check1_Click);
    on(chosebtn, &QPushButton::clicked, &findcustomer::chosebtn_Click);
    on(closebtn, &QPushButton::clicked, &findcustomer::closebtn_Click);
    onDo(DataGrid1, &QTableView::doubleClicked, [this] {
        if (ui::currentRow(DataGrid1) >= 0) chosebtn_Click();
    });
    pickers::centreOnScreen(this);
}

void findcustomer::bind(const QString &where, const QVariantList &params, const QString &order)
{
    // The sale's searches stay within its outlet, so it never takes another outlet's customer.
    QString condition = where;
    QVariantList values = params;
    // The outlet value is appended after the caller's values, matching the placeholder order: a
    // name search for ab with outlet id 12 binds {%ab%, 12} to and c.custname like ? and
    // c.outletid = ?. An outletid text that is no number binds 0.
    if (forSale(this)) {
        condition += QStringLiteral(" and c.outletid = ?");
        values << outletid->text().toInt();
    }
    // The dates read "dd mmm yy"; the outlet name column comes from the outlet itself.
    ui::bindGrid(DataGrid1,
                 QStringLiteral("select c.id, c.custcode, c.custname, c.address, c.city, c.phone, c.hp, c.notes, "
                                "c.lastdatetransaction, c.firstdate, c.lastdatepromo2, o.mastername "
                                "from customers c left join masteroutlet o on o.id = c.outletid "
                                "where c.status = -1%1 order by %2, c.id")
                     .arg(condition, order),
                 values, kFindCustomerGrid);
}

void findcustomer::setCaption()
{
    // Titles the grid with the outlet name the sale wrote into mastername.
    DataGrid1->setWindowTitle(QStringLiteral("Daftar Customer Outlet ") + mastername->text());
}

void findcustomer::Form_Load()
{
    // Lists the active customers by code; setting Category afterwards does not requery, since no
    // Category signal is connected here.
    bind(QString(), {}, QStringLiteral("c.custcode"));
    Category->setCurrentIndex(1);
}

void findcustomer::listOutlet()
{
    bind(QString(), {}, QStringLiteral("c.custcode"));
    setCaption();
}

void findcustomer::searchNasabah()
{
    const int entry = pickers::chosenEntry(Category);
    // The columns come from the fixed list above, never from input.
    const QString column = QStringLiteral("c.") + QLatin1String(kFindCustomerColumns[entry < 0 || entry > 4 ? 1 : entry]);
    // The results sort by the searched column, then by id.
    bind(QStringLiteral(" and ") + column + QStringLiteral(" like ?"), {pickers::containsPattern(SearchText->text())},
         column);
    setCaption();
}

void findcustomer::SearchText_Change()
{
    // Typing withdraws the UMUM filter: Check1_Click rebinds on the typed code, then searchNasabah
    // rebinds on the chosen column, and the later binding is what stays.
    if (Check1->isChecked()) {
        Check1->setChecked(false);
        Check1_Click();
    }
    searchNasabah();
}

void findcustomer::Check1_Click()
{
    // Checked: codes containing UMUM; unchecked: codes containing the typed text.
    const QString code = Check1->isChecked() ? QStringLiteral("UMUM") : SearchText->text();
    bind(QStringLiteral(" and c.custcode like ?"), {pickers::containsPattern(code)}, QStringLiteral("c.custcode"));
    setCaption();
}

void findcustomer::chosebtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox(QStringLiteral("Data Kosong"));
        return;
    }
    chosen(ui::currentValue(DataGrid1, QStringLiteral("id")).toString());
    hideForm();
}

void findcustomer::closebtn_Click() { hideForm(); }

namespace pickers {

findcustomer *openCustomerFinderForSale(const QString &outletName, const QString &outletId)
{
    auto *w = dynamic_cast<findcustomer *>(ui::openWindow(QStringLiteral("findcustomer"), true));
    if (!w) return nullptr;
    w->activateWindow();
    // flag and outletid are written before listOutlet, so its bind already carries the outlet
    // condition.
    w->flag->setText(QStringLiteral("fran"));
    w->mastername->setText(outletName);
    w->outletid->setText(outletId);
    w->listOutlet();
    w->Category->setCurrentIndex(1);
    w->SearchText->setFocus();
    return w;
}

}  // namespace pickers
