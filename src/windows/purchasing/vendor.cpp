/*
 * Keeps the supplier list, which can be searched by code or name, and opens the add, edit, detail,
 * deposit entry and deposit history windows for the chosen row. Deletion goes through two steps.
 * Check1 looks up a user and password holding the managesupplier right, keeps that supervisor's id
 * in m_supervisor and shows delbtn. delbtn_Click checks the right again, refuses the UMUM supplier
 * and any supplier still in use, then deletes in the supervisor's name. m_checking stops
 * Check1_Click from reacting to its own setChecked calls.
 */
#include "purchasing/vendor.h"

#include "core/moneytext.h"
#include "core/passwords.h"
#include "ledger/ledger.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "purchasing/addeditvendor.h"
#include "purchasing/historyuangmukavendor.h"
#include "purchasing/purchasestore.h"
#include "purchasing/vendorcreditfrm.h"
#include "purchasing/vendordetail.h"

#include <QSqlRecord>

NORV_REGISTER_WINDOW(vendor)

namespace {

// The selected columns line up one-to-one with kGrid.
const QString kVendorSelect = QStringLiteral("select id, vendorcode, vendorname, address, city, phone, hp from vendor");
const QList<ui::GridColumn> kGrid{
    {"id", 0, false},   {"Kode", 1200},     {"Nama", 2400},   {"Alamat", 3000},
    {"Kota", 1500},     {"No. Telp", 1500}, {"No. HP", 1500},
};
// Both the tick check and the delete check ask for this same right.
const char kRight[] = "managesupplier";

}  // namespace

vendor::vendor(QWidget *parent) : Form(parent)
{
    setupUi(this);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    on(SearchText, &QLineEdit::textChanged, &vendor::SearchText_Change);
    on(Check1, &QCheckBox::toggled, &vendor::Check1_Click);
    on(delbtn, &QPushButton::clicked, &vendor::delbtn_Click);
    on(addbtn, &QPushButton::clicked, &vendor::addbtn_Click);
    on(modifybtn, &QPushButton::clicked, &vendor::modifybtn_Click);
    on(detailbtn, &QPushButton::clicked, &vendor::detailbtn_Click);
    on(storecreditbtn, &QPushButton::clicked, &vendor::storecreditbtn_Click);
    on(historystorecreditbtn, &QPushButton::clicked, &vendor::historystorecreditbtn_Click);
    on(closebtn, &QPushButton::clicked, &vendor::closebtn_Click);
}

void vendor::Form_Load()
{
    Category->setCurrentIndex(0);
    DisplayGridVendor();
}

// Every listing goes through here, so the columns stay the same for the full list and for a
// search.
void vendor::bind(const QString &sql, const QVariantList &params) { ui::bindGrid(DataGrid1, sql, params, kGrid); }

void vendor::DisplayGridVendor() { bind(kVendorSelect + " order by id"); }

void vendor::SearchText_Change()
{
    const int entry = pickers::chosenEntry(Category);
    const QVariantList pattern{pickers::containsPattern(SearchText->text())};
    // Entry 0 searches the code and entry 1 the name. Any other entry lists every supplier and
    // ignores the typed text.
    if (entry == 0) bind(kVendorSelect + " where vendorcode like ? order by vendorcode, vendorname, id", pattern);
    else if (entry == 1) bind(kVendorSelect + " where vendorname like ? order by vendorname, vendorcode, id", pattern);
    else bind(kVendorSelect + " order by vendorcode, vendorname, id");
}

void vendor::Check1_Click()
{
    // The handler's own tick or untick runs it again: that run does nothing.
    if (m_checking) return;
    m_checking = true;
    const QString typed = passwdsu->text();
    // The password must match as typed; surrounding blanks never do.
    m_supervisor = typed == typed.trimmed() ? core::findSupervisor(userhapus->text().trimmed(), typed, kRight) : 0;
    // The box shows the result, not the click: unticking while the user and password still hold
    // the right ticks it again.
    Check1->setChecked(m_supervisor != 0);
    delbtn->setVisible(m_supervisor != 0);
    m_checking = false;
    // The refusal comes after the guard is cleared.
    if (m_supervisor == 0) ui::msgbox(purchasing::kNoDeleteRight);
}

void vendor::delbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    const qint64 id = ui::currentValue(DataGrid1, "id").toLongLong();
    const QString code = ui::currentValue(DataGrid1, "vendorcode").toString();
    const QString name = ui::currentValue(DataGrid1, "vendorname").toString();
    // The UMUM supplier can never be deleted, whoever holds the right.
    if (code == QLatin1String("UMUM")) {
        ui::msgbox("Supplier UMUM tidak bisa dihapus");
        return;
    }
    // The right may have been taken away since the check.
    if (!core::employeeHolds(m_supervisor, kRight)) {
        // The guard keeps this untick from running the check again.
        m_checking = true;
        Check1->setChecked(false);
        m_checking = false;
        delbtn->hide();
        ui::msgbox(purchasing::kNoDeleteRight);
        return;
    }
    // Any listed reference blocks the delete, and the message names the places that use the
    // supplier.
    const QStringList refs = purchasing::vendorReferences(id);
    if (!refs.isEmpty()) {
        ui::msgbox(purchasing::vendorInUseMessage(refs));
        return;
    }
    if (!ui::ask("Yakin Hapus Data Supplier Ini, Nama : " + name + " ?")) return;
    purchasing::deleteVendor(id, m_supervisor);
    ui::msgbox("Data Supplier ini telah dihapus");
    ui::openWindow(QStringLiteral("vendor"));
}

void vendor::addbtn_Click()
{
    if (QWidget *w = ui::openWindow(QStringLiteral("addeditvendor"))) w->setWindowTitle(QStringLiteral("Tambah Supplier"));
}

void vendor::modifybtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    // The full row is read again by id, so the edit form gets every field rather than only the
    // grid's columns.
    const auto found = db::rows("select * from vendor where id = ?", {ui::currentValue(DataGrid1, "id").toLongLong()});
    if (found.isEmpty()) return;
    auto *w = dynamic_cast<addeditvendor *>(ui::openWindow(QStringLiteral("addeditvendor")));
    if (!w) return;
    const QSqlRecord &r = found.first();
    w->setWindowTitle(QStringLiteral("Rubah Supplier"));
    w->saveid->setText(db::text(r, "id"));
    w->custcode->setText(db::text(r, "vendorcode"));
    w->custname->setText(db::text(r, "vendorname"));
    w->address->setPlainText(db::text(r, "address"));
    w->city->setText(db::text(r, "city"));
    w->phone->setText(db::text(r, "phone"));
    w->hp->setText(db::text(r, "hp"));
    w->notes->setPlainText(db::text(r, "notes"));
    // A null status counts as yes and ticks the box; the same holds for statustitipbarang.
    w->Check1->setChecked(r.value("status").isNull() || db::isYes(r.value("status")));
    w->Checktitipbarang->setChecked(r.value("statustitipbarang").isNull() || db::isYes(r.value("statustitipbarang")));
}

void vendor::detailbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    const qint64 id = ui::currentValue(DataGrid1, "id").toLongLong();
    auto *w = dynamic_cast<vendordetail *>(ui::openWindow(QStringLiteral("vendordetail")));
    if (!w) return;
    w->saveid->setText(QString::number(id));
    // The detail window opens listing from 30 days before today.
    w->listFrom(ledger::today().addDays(-30));
}

void vendor::storecreditbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    // Any loaded deposit form is unloaded first, and every box it uses is then set here.
    ui::unload(QStringLiteral("vendorcreditfrm"));
    auto *w = dynamic_cast<vendorcreditfrm *>(ui::openWindow(QStringLiteral("vendorcreditfrm")));
    if (!w) return;
    w->custid->setText(QString());
    w->lbl_custid->setText(ui::currentValue(DataGrid1, "id").toString());
    w->custid->setText(ui::currentValue(DataGrid1, "vendorcode").toString());
    const QString today = core::dateValueText(ledger::today());
    w->startdate->setText(today);
    w->startdatemask->setText(core::formatTanggalMask(today));
    w->storecredit->setText(QString());
}

void vendor::historystorecreditbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    // customerid is filled before Option3 is ticked, because listSql reads the supplier id from
    // it.
    auto *w = dynamic_cast<historyuangmukavendor *>(ui::openWindow(QStringLiteral("historyuangmukavendor")));
    if (!w) return;
    w->customerid->setText(ui::currentValue(DataGrid1, "id").toString());
    w->customername->setText(ui::currentValue(DataGrid1, "vendorcode").toString());
    w->customerfullname->setText(ui::currentValue(DataGrid1, "vendorname").toString());
    w->Option3->setChecked(true);
}

void vendor::closebtn_Click() { hideForm(); }
