/*
 * Shows the customer list, each customer joined to its outlet, in DataGrid1. Every listing goes
 * through list(), which joins the base query, a filter, its bound values and an order. The filter
 * can come from the outlet combo, a search in the chosen category, a sort on a clicked header, or
 * the "Customer Care" cut-off of days since the last sale. outletFilter appends its value to the
 * same params list as the SQL piece it returns, so the placeholders stay in order. A delete needs
 * the Check1 supervisor check to pass, and the right is checked again at delete time. The other
 * buttons open the editor, detail, deposit and deposit history windows, filled from the selected
 * row.
 */
#include "receivables/customer.h"

#include "core/moneytext.h"
#include "core/passwords.h"
#include "ledger/ledger.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "receivables/CustomerDetail.h"
#include "receivables/addeditcust.h"
#include "receivables/historyuangmuka.h"
#include "receivables/prepaidpayment.h"
#include "receivables/rcvwidgets.h"
#include "receivables/receivablestore.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QSqlRecord>

NORV_REGISTER_WINDOW(customer)

namespace {

// Every filter piece added later begins with " and", so it extends this where clause. The selected
// columns match kCustomerColumns one for one, by position.
const QString kCustomerList = QStringLiteral(
    "select customers.id, customers.custcode, customers.custname, customers.address, customers.city, customers.phone, "
    "customers.hp, customers.notes, customers.paketid, customers.deposit, customers.depositunit, customers.discount, "
    "customers.lastdatetransaction, customers.firstdate, customers.lastdatepromo2, customers.flagfranchise, "
    "customers.flagagen, customers.agenid, customers.tgllahir, customers.outletid, masteroutlet.mastername "
    "from customers, masteroutlet where customers.outletid = masteroutlet.id");
const QString kStandardOrder = QStringLiteral(" order by masteroutlet.mastername, customers.custcode, customers.custname");

// Entries with false are kept in the grid but not shown, so currentValue can still read "id",
// "custcode" and "outletid". Counting from 0, entries 12, 13 and 14 are the three dates that the
// constructor formats as dates.
const QList<ui::GridColumn> kCustomerColumns{
    {"id", 0, false},         {"Kode Customer", 1305}, {"Nama", 1875},       {"Alamat", 15},
    {"Kota", 1005},           {"Telp", 1335},          {"HP", 1260},         {"Catatan", 3720},
    {"paketid", 0, false},    {"deposit", 0, false},   {"depositunit", 0, false}, {"discount", 0, false},
    {"Tgl Terakhir Transaksi", 960}, {"Tanggal Input", 810}, {"Tgl Pakai Terakhir Promo 2", 1410},
    {"flagfranchise", 0, false}, {"flagagen", 0, false}, {"agenid", 0, false}, {"tgllahir", 0, false},
    {"outletid", 0, false},   {"Nama Outlet", 1755},
};

// Search columns by the position of the chosen Category entry.
const char *const kCustomerSearchColumns[] = {"customers.custcode", "customers.custname", "customers.phone", "customers.hp"};

}  // namespace

customer::customer(QWidget *parent) : Form(parent)
{
    setupUi(this);
    receivables::dateColumns(DataGrid1, {12, 13, 14});
    delbtn->hide();
    on(ComboOutlet, &QComboBox::currentIndexChanged, &customer::ComboOutlet_Click);
    on(SearchText, &QLineEdit::textChanged, &customer::SearchText_Change);
    on(sortbtn, &QPushButton::clicked, &customer::sortbtn_Click);
    on(sortDscBtn, &QPushButton::clicked, &customer::sortDscBtn_Click);
    // The numbers are the days for customerCare. The order is not the option numbering: Option3 is
    // 30 days and Option2 is 90.
    const std::pair<QRadioButton *, int> care[] = {{Option1, 7}, {Option3, 30}, {Option2, 90}, {Option4, 180}};
    for (const auto &[option, days] : care) {
        QRadioButton *o = option;
        const int d = days;
        // toggled fires on both the check and the uncheck. The isChecked test makes only the newly
        // selected button list.
        onDo(o, &QRadioButton::toggled, [this, o, d] {
            if (o->isChecked()) customerCare(d);
        });
    }
    on(Check1, &QCheckBox::toggled, &customer::Check1_Click);
    on(delbtn, &QPushButton::clicked, &customer::delbtn_Click);
    on(addbtn, &QPushButton::clicked, &customer::addbtn_Click);
    on(modifybtn, &QPushButton::clicked, &customer::modifybtn_Click);
    on(detailbtn, &QPushButton::clicked, &customer::detailbtn_Click);
    on(storecreditbtn, &QPushButton::clicked, &customer::storecreditbtn_Click);
    on(historystorecreditbtn, &QPushButton::clicked, &customer::historystorecreditbtn_Click);
    on(closebtn, &QPushButton::clicked, &customer::closebtn_Click);
    onDo(printcustbtn, &QPushButton::clicked, [] { printing::showPrintWindow(QStringLiteral("crcustomer")); });
    onDo(printcustgroupbtn, &QPushButton::clicked,
         [] { printing::showPrintWindow(QStringLiteral("crcustomergroupoutlet")); });
    onDo(DataGrid1, &QTableView::doubleClicked, [this] { detailbtn_Click(); });
    // Clicking a header only stores its section number in colSort. The list is sorted only when a
    // sort button is pressed.
    connect(DataGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { colSort->setText(QString::number(section)); });
}

void customer::Form_Load()
{
    // Presets the search to the second Category entry.
    Category->setCurrentIndex(1);
    // The blocker lasts until the end of Form_Load. Filling and resetting the combo therefore
    // never runs ComboOutlet_Click, and DisplayGridCustomer below gives the single listing.
    QSignalBlocker quiet(ComboOutlet);
    ComboOutlet->addItem(QStringLiteral("<< SEMUA >>"));
    // ComboOutletID runs parallel to ComboOutlet, index for index. The "-1" pairs with "<< SEMUA
    // >>".
    ComboOutletID->addItem(QStringLiteral("-1"));
    for (const QSqlRecord &r : db::rows("select id, mastername from masteroutlet order by id")) {
        ComboOutlet->addItem(r.value("mastername").toString());
        ComboOutletID->addItem(r.value("id").toString());
    }
    ComboOutlet->setCurrentIndex(0);
    ComboOutletID->setCurrentIndex(0);
    // The placeholder date of an unknown day shows as no date.
    const QVariant empty = db::date(db::emptyDate());
    // This writes to the database on every load. The column name is put into the text because a
    // placeholder cannot stand for a column, and arg fills both %1 with it. Only the date is
    // bound.
    for (const char *column : {"lastdatetransaction", "lastdatepromo1", "lastdatepromo2"})
        db::execute(QStringLiteral("update customers set %1 = null where %1 = ?").arg(QLatin1String(column)), {empty});
    DisplayGridCustomer();
}

void customer::list(const QString &filter, const QVariantList &params, const QString &order)
{
    // The id settles ties, so paging never repeats or skips a row.
    receivables::bindList(DataGrid1, kCustomerList + filter + order + QStringLiteral(", customers.id"), params, kCustomerColumns);
}

QString customer::outletFilter(QVariantList &params) const
{
    // Index 0 is "all outlets", so no condition and no value are added.
    if (ComboOutlet->currentIndex() <= 0) return QString();
    params << receivables::idOf(ComboOutletID->currentText());
    return QStringLiteral(" and customers.outletid = ?");
}

// Lists every outlet, whatever the outlet combo shows.
void customer::DisplayGridCustomer() { list(QString(), {}, kStandardOrder); }

void customer::ComboOutlet_Click()
{
    // Keeps the id combo on the same entry, so outletFilter reads the id of the chosen outlet.
    ComboOutletID->setCurrentIndex(ComboOutlet->currentIndex());
    QVariantList params;
    const QString filter = outletFilter(params);
    list(filter, params, kStandardOrder);
}

void customer::clearCare()
{
    // In an auto-exclusive group the checked button cannot be unchecked by setChecked(false).
    // Turning exclusivity off for the call lets it go off, and the blocker keeps customerCare from
    // running.
    for (QRadioButton *o : {Option1, Option2, Option3, Option4}) {
        QSignalBlocker b(o);
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void customer::SearchText_Change()
{
    // A search replaces a Customer Care list, so no care option stays shown as chosen.
    clearCare();
    QVariantList params;
    QString filter = outletFilter(params);
    const int entry = pickers::chosenEntry(Category);
    // Entries 0 to 3 search code, name, phone or mobile. Any other entry lists by outlet only,
    // without a search.
    if (entry >= 0 && entry < 4) {
        filter += QStringLiteral(" and ") + QLatin1String(kCustomerSearchColumns[entry]) + QStringLiteral(" like ?");
        params << pickers::containsPattern(SearchText->text());
    }
    list(filter, params, kStandardOrder);
}

void customer::sort(bool ascending)
{
    static const char *const kSortColumns[] = {"customers.custcode", "customers.custcode", "customers.custname",
                                               "customers.address", "customers.city", "customers.phone"};
    // colSort is empty until a header is clicked, and toInt then gives 0. Sections 1 to 5 pick
    // code, name, address, city or phone, and anything else sorts by code. For example, clicking
    // "Kota" gives section 4, which is customers.city.
    const int at = colSort->text().trimmed().toInt();
    const QString column = QLatin1String(kSortColumns[at >= 1 && at <= 5 ? at : 0]);
    QVariantList params;
    // A sort keeps the outlet filter but drops any search text. The id tie-break that list() adds
    // always runs ascending.
    const QString filter = outletFilter(params);
    list(filter, params, " order by " + column + (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC")));
}

void customer::customerCare(int days)
{
    // The bound includes the cut-off day, so with 7 a last sale exactly a week ago is listed. A
    // null last date never compares true, so such customers never appear. The outlet filter and
    // search are not applied.
    list(QStringLiteral(" and customers.lastdatetransaction <= ?"), {db::date(ledger::today().addDays(-days))},
         kStandardOrder);
}

void customer::Check1_Click()
{
    // Ticking or unticking runs the check; its own outcome changes the box
    // without running it again, so a failure is reported once.
    m_supervisor = core::findSupervisor(userhapus->text().trimmed(), passwdsu->text(), "managecustomer");
    QSignalBlocker b(Check1);
    Check1->setChecked(m_supervisor != 0);
    delbtn->setVisible(m_supervisor != 0);
    if (m_supervisor == 0) ui::msgbox(receivables::kNoDeleteRight);
}

void customer::delbtn_Click()
{
    // The checks run in order: a selected row, the right still held, not UMUM, no documents
    // referring to the customer, then the user's confirmation.
    if (ui::currentRow(DataGrid1) < 0) return;
    // The right may have been taken away since the check passed.
    if (!core::employeeHolds(m_supervisor, "managecustomer")) {
        m_supervisor = 0;
        delbtn->hide();
        QSignalBlocker b(Check1);
        Check1->setChecked(false);
        ui::msgbox(receivables::kNoDeleteRight);
        return;
    }
    const qint64 id = ui::currentValue(DataGrid1, QStringLiteral("id")).toLongLong();
    const QString code = ui::currentValue(DataGrid1, QStringLiteral("custcode")).toString();
    const QString name = ui::currentValue(DataGrid1, QStringLiteral("custname")).toString();
    if (code == QLatin1String("UMUM")) {
        ui::msgbox(QStringLiteral("Pelanggan UMUM tidak bisa dihapus"));
        return;
    }
    // Documents keep their customer: one that any refers to stays.
    const QStringList refs = receivables::customerReferences(id);
    if (!refs.isEmpty()) {
        ui::msgbox(receivables::referencesMessage(refs));
        return;
    }
    if (!ui::ask("Yakin Hapus Data Customer Ini, Nama : " + name + " ?")) return;
    try {
        // Refused carries the lines to show when the store will not delete. Nothing after the
        // message runs.
        receivables::deleteCustomer(id, m_supervisor);
    } catch (const receivables::Refused &r) {
        ui::msgbox(r.lines());
        return;
    }
    ui::msgbox(QStringLiteral("Data Customer ini telah dihapus"));
    ui::openWindow(QStringLiteral("customer"));  // this window is gone from here on
}

void customer::addbtn_Click()
{
    // A new customer gets the grid of existing codes. modifybtn_Click hides that grid.
    if (auto *w = dynamic_cast<addeditcust *>(ui::openWindow(QStringLiteral("addeditcust")))) w->DataGrid2->show();
}

void customer::modifybtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    // Reads the row again from the table, which also gives fields the grid lacks, such as credit
    // and status.
    const auto rows = db::rows("select * from customers where id = ?",
                               {ui::currentValue(DataGrid1, QStringLiteral("id")).toLongLong()});
    if (rows.isEmpty()) return;
    const QSqlRecord r = rows.first();
    auto *w = dynamic_cast<addeditcust *>(ui::openWindow(QStringLiteral("addeditcust")));
    if (!w) return;
    w->setWindowTitle(QStringLiteral("Edit Customer"));
    if (w->parentWidget()) w->parentWidget()->setWindowTitle(QStringLiteral("Edit Customer"));
    w->saveid->setText(r.value("id").toString());
    w->custcode->setText(r.value("custcode").toString());
    // The code of the UMUM customer cannot be changed.
    w->custcode->setEnabled(r.value("custcode").toString() != QLatin1String("UMUM"));
    w->custname->setText(r.value("custname").toString());
    w->address->setPlainText(r.value("address").toString());
    w->city->setText(r.value("city").toString());
    w->phone->setText(r.value("phone").toString());
    w->dpcust->setText(core::formatRupiah(r.value("credit").toDouble()));
    // The deposit balance is shown only when an existing customer is edited.
    w->dpcust->show();
    w->dpcustLabel->show();
    w->hp->setText(r.value("hp").toString());
    w->notes->setPlainText(r.value("notes").toString());
    // A null discount leaves the box empty instead of showing 0.
    w->disc->setText(r.value("discount").isNull() ? QString() : ui::numberBoxText(r.value("discount").toDouble()));
    // A null status counts as active, the same as a yes value.
    w->Check1->setChecked(r.value("status").isNull() || db::isYes(r.value("status")));
    // An outlet id missing from the combo gives -1, which leaves both combos with no entry.
    const int at = w->ComboOutletID->findText(r.value("outletid").toString());
    {
        // Blocking the signal keeps the editor's own outlet handler from running while its combos
        // are set.
        QSignalBlocker b(w->ComboOutlet);
        w->ComboOutlet->setCurrentIndex(at);
        w->ComboOutletID->setCurrentIndex(at);
    }
    w->DataGrid2->hide();
    w->gridcaption->hide();
}

void customer::detailbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    const QString id = ui::currentValue(DataGrid1, QStringLiteral("id")).toString();
    auto *w = dynamic_cast<CustomerDetail *>(ui::openWindow(QStringLiteral("CustomerDetail")));
    if (!w) return;
    w->custid->setText(id);
    // The most recently saved first, with the normal amounts whatever the setting.
    w->bindInvoices(ledger::today().addDays(-30), QDate(), QStringLiteral(" order by salesinfo.id desc"), true);
}

void customer::storecreditbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    const QString id = ui::currentValue(DataGrid1, QStringLiteral("id")).toString();
    const QString code = ui::currentValue(DataGrid1, QStringLiteral("custcode")).toString();
    const QString outlet = ui::currentValue(DataGrid1, QStringLiteral("outletid")).toString();
    auto *w = dynamic_cast<prepaidpayment *>(ui::openWindow(QStringLiteral("prepaidpayment")));
    if (!w) return;
    w->lbl_custid->setText(id);
    w->custid->setText(code);
    // Called directly because setting the same text again raises no textChanged signal.
    w->custid_Change();  // the same code may already stand in the box
    w->startdate->setText(core::dateValueText(ledger::today()));
    w->startdatemask->setText(core::formatTanggalMask(w->startdate->text()));
    w->storecredit->clear();
    // The outlet id goes in as edit text, not as a chosen entry.
    w->ComboOutletID->setEditText(outlet);
}

void customer::historystorecreditbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    const QString id = ui::currentValue(DataGrid1, QStringLiteral("id")).toString();
    auto *w = dynamic_cast<historyuangmuka *>(ui::openWindow(QStringLiteral("historyuangmuka")));
    if (!w) return;
    // Per-customer mode is set first. Setting the id then loads that customer and lists their
    // deposits. Option3 comes last, so the 30-day list is already limited to this customer.
    w->OptperPelanggan->setChecked(true);
    w->custid->setText(id);
    w->Option3->setChecked(true);
}

// Only hides the window.
void customer::closebtn_Click() { hideForm(); }
