/*
 * A supplier editor. Save refuses a blank code, asks for confirmation, builds a purchasing::Vendor
 * from the boxes and hands it to purchasing::saveVendor. The id in saveid decides the outcome: 0
 * saves a new supplier, and any other value changes that supplier and then opens the supplier
 * list.
 */
#include "purchasing/addeditvendor.h"

#include "core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "purchasing/purchasestore.h"

NORV_REGISTER_WINDOW(addeditvendor)

addeditvendor::addeditvendor(QWidget *parent) : Form(parent)
{
    setupUi(this);
    on(savebtn, &QPushButton::clicked, &addeditvendor::savebtn_Click);
    on(closebtn, &QPushButton::clicked, &addeditvendor::closebtn_Click);
}

void addeditvendor::savebtn_Click()
{
    // A code of blanks is no code.
    if (custcode->text().trimmed().isEmpty()) {
        ui::msgbox(purchasing::kEmptyVendorCode);
        custcode->setFocus();
        return;
    }
    if (!ui::ask("Yakin Simpan?", "Simpan")) return;
    purchasing::Vendor v;
    // Text that is not a number reads as 0 and is handled as a new supplier.
    v.id = saveid->text().trimmed().toLongLong();
    v.code = custcode->text();
    // Both the stored code and the typed code are taken untrimmed from the same box.
    v.typedCode = custcode->text();
    v.name = custname->text();
    v.address = address->toPlainText();
    v.city = city->text();
    v.phone = phone->text();
    v.hp = hp->text();
    v.notes = notes->toPlainText();
    v.active = Check1->isChecked();
    v.consignment = Checktitipbarang->isChecked();
    v.author = core::writername();
    purchasing::saveVendor(v);
    if (v.id != 0) {
        ui::msgbox("Data Supplier telah dirubah");
        ui::openWindow(QStringLiteral("vendor"));
    } else {
        ui::msgbox("Data Supplier telah disimpan");
    }
    hideForm();
}

void addeditvendor::closebtn_Click() { hideForm(); }
