/*
 * Adds or changes one customer, who belongs to an outlet. saveid holds the customer's id, with 0
 * for a new one; while it is 0, typing a code lists up to 20 customers whose code starts with it,
 * so codes already in use can be seen. savebtn_Click checks the outlet, code, name, the code's
 * uniqueness within the outlet and the discount, then asks and hands the values to
 * receivables::saveCustomer. A Refused from the save is shown and keeps the window open; success
 * hides this window and the customer list.
 */
#include "receivables/addeditcust.h"

#include "core/session.h"
#include "ledger/ledger.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "receivables/rcvwidgets.h"
#include "receivables/receivablestore.h"

#include <QSqlRecord>

NORV_REGISTER_WINDOW(addeditcust)

namespace {
// The five entries match the five columns DisplayGridCustomerCode selects, in order.
const QList<ui::GridColumn> kCodeGrid{
    {QStringLiteral("id"), 0, false},
    {QStringLiteral("Kode Pelanggan"), 1500},
    {QStringLiteral("Nama Pelanggan"), 2600},
    {QStringLiteral("address"), 0, false},
    {QStringLiteral("Nama Outlet"), 2000},
};
}  // namespace

addeditcust::addeditcust(QWidget *parent) : Form(parent)
{
    setupUi(this);
    ui::acceptNumberKeys(disc);
    on(ComboOutlet, &QComboBox::currentIndexChanged, &addeditcust::ComboOutlet_Click);
    on(custcode, &QLineEdit::textChanged, &addeditcust::custcode_Change);
    on(savebtn, &QPushButton::clicked, &addeditcust::savebtn_Click);
    on(closebtn, &QPushButton::clicked, &addeditcust::closebtn_Click);
}

void addeditcust::Form_Load()
{
    // ComboOutletID and ComboOutlet are filled in step, so an index in one names the same outlet
    // in the other.
    for (const QSqlRecord &r : db::rows("select id, mastername from masteroutlet order by mastername, id")) {
        ComboOutletID->addItem(r.value("id").toString());
        ComboOutlet->addItem(r.value("mastername").toString());
    }
    if (ComboOutlet->count() > 0) ComboOutlet->setCurrentIndex(0);
    DisplayGridCustomerCode();
}

void addeditcust::ComboOutlet_Click()
{
    ComboOutletID->setCurrentIndex(ComboOutlet->currentIndex());
    DisplayGridCustomerCode();
}

void addeditcust::custcode_Change()
{
    // The matching-codes grid is refreshed only while a new customer is being entered.
    if (receivables::idOf(saveid->text()) == 0) DisplayGridCustomerCode();
}

void addeditcust::DisplayGridCustomerCode()
{
    // "%" and "_" typed in the code keep their pattern meaning; the text is bound.
    const QString code = custcode->text();
    // An empty code always filters by the outlet and leaves the caption blank; a code alone
    // searches every outlet; a code with an outlet does both, e.g. "AB" and outlet "Barat" bind
    // 'AB%' and that outlet's id and caption "… : AB - Outlet : Barat".
    const bool outlet = ComboOutlet->currentIndex() >= 0 && !ComboOutlet->currentText().isEmpty();
    QString where;
    QVariantList params;
    QString caption;
    if (!code.isEmpty()) {
        where += QStringLiteral(" and c.custcode like ?");
        params << code + QLatin1Char('%');
        caption = "Tampil 20 Huruf Depan Kode Customer : " + code;
    }
    if (outlet || code.isEmpty()) {
        where += QStringLiteral(" and c.outletid = ?");
        params << receivables::idOf(ComboOutletID->currentText());
        if (!code.isEmpty()) caption += " - Outlet : " + ComboOutlet->currentText();
    }
    ui::bindGrid(DataGrid2,
                 "select c.id, c.custcode, c.custname, c.address, o.mastername from customers c, masteroutlet o "
                 "where c.outletid = o.id" + where + " order by c.custcode, c.custname, o.mastername, c.id limit 20",
                 params, kCodeGrid);
    gridcaption->setText(caption);
    DataGrid2->setWindowTitle(caption);
}

void addeditcust::savebtn_Click()
{
    if (ComboOutlet->currentText().isEmpty()) {
        ui::msgbox(QStringLiteral("Outlet tidak boleh kosong"));
        return;
    }
    // A code or name of blanks is as empty as none.
    if (custcode->text().trimmed().isEmpty()) {
        ui::msgbox(receivables::kEmptyCode);
        custcode->setFocus();
        return;
    }
    if (custname->text().trimmed().isEmpty()) {
        ui::msgbox(QStringLiteral("Nama Customer tidak boleh kosong"));
        custname->setFocus();
        return;
    }
    receivables::CustomerValues v;
    v.saveid = receivables::idOf(saveid->text());
    v.outletId = receivables::idOf(ComboOutletID->currentText());
    // Only a new customer's code is checked against the outlet's codes here; an edit keeps its
    // own.
    if (v.saveid == 0 && receivables::customerCodeTaken(custcode->text(), v.outletId)) {
        ui::msgbox(receivables::duplicateCodeMessage(custcode->text()));
        custcode->setFocus();
        return;
    }
    // A missing value from typedAmount means the box did not read, and typedAmountRefusal words
    // the refusal.
    const auto discount = receivables::typedAmount(disc);
    if (!discount) {
        ui::msgbox(receivables::typedAmountRefusal(disc, QStringLiteral("Discount")));
        disc->setFocus();
        return;
    }
    if (!ui::ask(QStringLiteral("Yakin Simpan?"), QStringLiteral("Simpan"))) return;
    v.custcode = custcode->text();
    v.custname = custname->text();
    v.address = address->toPlainText();
    v.city = city->text();
    v.phone = phone->text();
    v.hp = hp->text();
    v.notes = notes->toPlainText();
    v.active = Check1->isChecked();
    v.discount = *discount;
    // saveCustomer can still refuse with Refused; its lines are shown, and focus goes to custcode
    // when that is the field it names.
    try {
        receivables::saveCustomer(v, core::writername(), ledger::today());
    } catch (const receivables::Refused &r) {
        ui::msgbox(r.lines());
        if (r.focus() == QLatin1String("custcode")) custcode->setFocus();
        return;
    }
    ui::msgbox(v.saveid != 0 ? QStringLiteral("Data Customer telah dirubah") : QStringLiteral("Data Customer telah disimpan"));
    hideForm();
    // The customer list is hidden only when it is loaded and is a Form; otherwise the cast gives
    // null and nothing happens.
    if (auto *list = dynamic_cast<Form *>(ui::loaded(QStringLiteral("customer")))) list->hideForm();
}

void addeditcust::closebtn_Click() { hideForm(); }
