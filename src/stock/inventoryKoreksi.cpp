/*
 * Stock correction dialog. It shows the current quantity (qtyinfo), the correction typed in
 * qtykoreksi, and the resulting quantity in qty: Option1 adds the correction and Option2 subtracts
 * it. Each edit of the correction recomputes the result and its total cost. The save button checks
 * the fields, asks for confirmation, and passes a stock::Correction to stock::saveKoreksi. It then
 * hides this window and, when loaded, the addeditinv window.
 */
#include "stock/inventoryKoreksi.h"

#include "core/bounds.h"
#include "core/inoutlines.h"
#include "core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "stock/stockdocs.h"

#include <QRegularExpressionValidator>

NORV_REGISTER_WINDOW(inventoryKoreksi)

namespace {

double numberIn(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // Empty or unparsable text reads as 0, so "" or "abc" counts as no quantity.
    return ok ? v : 0.0;
}

bool isNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    // This is kept apart from numberIn so that a real 0 can be told from text that is no number.
    return ok;
}

}  // namespace

inventoryKoreksi::inventoryKoreksi(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // Digits and one point, not a point first.
    qtykoreksi->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("([0-9]+(\\.[0-9]*)?)?")), qtykoreksi));
    // The validator allows no sign, so a decrease can only be chosen with Option2.
    on(qtykoreksi, &QLineEdit::textChanged, &inventoryKoreksi::qtykoreksi_Change);
    // Selecting an option runs its click, whether the user or the window selects it.
    onDo(Option1, &QRadioButton::toggled, [this] { if (Option1->isChecked()) Option1_Click(); });
    onDo(Option2, &QRadioButton::toggled, [this] { if (Option2->isChecked()) Option2_Click(); });
    on(koreksibtn, &QPushButton::clicked, &inventoryKoreksi::koreksibtn_Click);
    on(tutupbtn, &QPushButton::clicked, &inventoryKoreksi::tutupbtn_Click);
}

void inventoryKoreksi::qtykoreksi_Change()
{
    // Checking Option1 here fires its toggled handler, which writes qty before the recomputation
    // below.
    if (!Option1->isChecked() && !Option2->isChecked()) Option1->setChecked(true);
    const double current = numberIn(qtyinfo->text());
    const double k = numberIn(qtykoreksi->text());
    // With qtyinfo 10 and a correction of 3, Option1 gives 13 and Option2 gives 7.
    const double result = Option1->isChecked() ? current + k : current - k;
    // The total cost uses the correction amount, not the resulting quantity: a cost of 2500 times
    // 3 gives 7500.
    totalcostLabel->setText(core::numberText(numberIn(costLabel->text()) * k));
    qty->setText(core::numberText(result));
}

void inventoryKoreksi::Option1_Click()
{
    qty->setText(core::numberText(numberIn(qtykoreksi->text()) + numberIn(qtyinfo->text())));
}

void inventoryKoreksi::Option2_Click()
{
    qty->setText(core::numberText(numberIn(qtyinfo->text()) - numberIn(qtykoreksi->text())));
}

void inventoryKoreksi::koreksibtn_Click()
{
    if (partid->text().isEmpty()) {
        ui::msgbox("Barang yg dikoreksi tidak boleh kosong!");
        return;
    }
    if (qty->text().isEmpty()) {
        ui::msgbox("QTY Koreksi tidak boleh kosong!");
        return;
    }
    // The comparison is on text, so "10" and "10.0" count as different and pass this check.
    if (qty->text() == qtyinfo->text()) {
        ui::msgbox("QTY Persediaan dan QTY Koreksi tidak boleh sama!");
        return;
    }
    // "Jml Sebenarnya" can be typed; text that is no number is refused, not read as 0.
    if (!isNumber(qty->text())) {
        ui::msgbox("Jml Sebenarnya harus berupa angka!");
        return;
    }
    // An empty correction is allowed, because qty itself can be typed.
    if (!qtykoreksi->text().trimmed().isEmpty() && !isNumber(qtykoreksi->text())) {
        ui::msgbox("Jml Koreksi harus berupa angka!");
        return;
    }
    // An empty refusal text means the quantity is accepted.
    if (const QString refusal = core::stockRefusal(QStringLiteral("Jml Sebenarnya"), numberIn(qty->text()));
        !refusal.isEmpty()) {
        ui::msgbox(refusal);
        return;
    }
    if (!ui::ask("Yakin Koreksi?")) return;

    stock::Correction c;
    // partid has already been checked as non-empty; text that is no number would become 0 here.
    c.itemId = partid->text().trimmed().toLongLong();
    c.code = partno->text();
    c.unit = unitinfo->text();
    c.note = keterangan->toPlainText();
    c.author = core::writername();
    c.prev = numberIn(qtyinfo->text());
    c.now = numberIn(qty->text());
    c.costPerUnit = numberIn(costLabel->text());
    stock::saveKoreksi(c);

    ui::msgbox("Inventory Koreksi Telah disimpan");
    hideForm();
    // dynamic_cast gives null when addeditinv is not loaded, so nothing else is hidden.
    if (auto *editor = dynamic_cast<Form *>(ui::loaded(QStringLiteral("addeditinv")))) editor->hideForm();
}

void inventoryKoreksi::tutupbtn_Click() { hideForm(); }
