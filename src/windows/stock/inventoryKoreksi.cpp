/*
 * Corrects one item's stock quantity. An opener fills the window with the item's id, code, name,
 * quantity, unit and cost; the user types a correction and picks add (Option1) or subtract
 * (Option2). qty then holds the resulting quantity and totalcostLabel the correction's cost.
 * koreksibtn_Click checks the figures, asks for confirmation, hands a stock::Correction to
 * stock::saveKoreksi, then hides this window and the loaded "addeditinv" window.
 */
#include "stock/inventoryKoreksi.h"

#include "core/bounds.h"
#include "core/inoutlines.h"
#include "core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "stock/stockdocs.h"

NORV_REGISTER_WINDOW(inventoryKoreksi)

namespace {

// The stock on hand and the counted stock may be below 0; the cost comes
// from the item's price box.
constexpr ui::NumberRule kStock{ui::kQuantity.decimals, true};

// Text that does not read as a number counts as 0, so the running figures can always be shown;
// koreksibtn_Click refuses such text separately.
double numberIn(const QString &text, ui::NumberRule rule = kStock) { return ui::readNumber(text, rule).value_or(0.0); }

// The refusal of a typed quantity that fits no number, or empty.
QString refusalOf(const QString &text, const QString &name, ui::NumberRule rule)
{
    if (ui::readNumber(text, rule)) return {};
    // Text made only of number keys that still fails the rule gets the rule's own refusal; any
    // other character gets the plain "harus berupa angka" message.
    return ui::onlyNumberKeys(text, rule) ? ui::numberRefusal(name, rule) : name + QStringLiteral(" harus berupa angka!");
}

}  // namespace

inventoryKoreksi *inventoryKoreksi::openForItem(const stock::ItemCorrection &item)
{
    auto *w = dynamic_cast<inventoryKoreksi *>(ui::openWindow(QStringLiteral("inventoryKoreksi")));
    // nullptr when the registry gives no window of this class; the registered opening reports that
    // as a failed open.
    if (!w) return nullptr;
    w->partid->setText(item.id);
    w->partno->setText(item.code);
    w->namabarang->setText(item.name);
    w->qtyinfo->setText(item.qty);
    // qty starts as a copy of qtyinfo, so a window saved without a correction is stopped by the
    // equality check in koreksibtn_Click.
    w->qty->setText(item.qty);
    w->unitinfo->setText(item.unit);
    w->unitinfo2->setText(item.unit);
    w->costLabel->setText(item.cost);
    w->totalcostLabel->setText(QStringLiteral("0"));
    w->setFocus();
    return w;
}

inventoryKoreksi::inventoryKoreksi(QWidget *parent) : Form(parent)
{
    setupUi(this);
    ui::acceptNumberKeys(qtykoreksi, ui::kQuantity);
    on(qtykoreksi, &QLineEdit::textChanged, &inventoryKoreksi::qtykoreksi_Change);
    // Selecting an option runs its click, whether the user or the window selects it.
    onDo(Option1, &QRadioButton::toggled, [this] { if (Option1->isChecked()) Option1_Click(); });
    onDo(Option2, &QRadioButton::toggled, [this] { if (Option2->isChecked()) Option2_Click(); });
    on(koreksibtn, &QPushButton::clicked, &inventoryKoreksi::koreksibtn_Click);
    on(tutupbtn, &QPushButton::clicked, &inventoryKoreksi::tutupbtn_Click);
}

void inventoryKoreksi::qtykoreksi_Change()
{
    // Checking Option1 here fires its toggled handler, which writes qty; the line below then
    // writes the same value again.
    if (!Option1->isChecked() && !Option2->isChecked()) Option1->setChecked(true);
    const double current = numberIn(qtyinfo->text());
    const double k = numberIn(qtykoreksi->text(), ui::kQuantity);
    // Example: stock 10 with 3 typed gives 13 under Option1 and 7 under Option2; at a cost of
    // 2500, the total cost is 7500 in both cases.
    const double result = Option1->isChecked() ? current + k : current - k;
    totalcostLabel->setText(ui::numberBoxText(numberIn(costLabel->text(), ui::kMoney) * k));
    qty->setText(ui::numberBoxText(result, kStock.decimals));
}

void inventoryKoreksi::Option1_Click()
{
    // Switching the direction recomputes only qty, because the total cost does not depend on the
    // direction.
    qty->setText(ui::numberBoxText(numberIn(qtykoreksi->text(), ui::kQuantity) + numberIn(qtyinfo->text()),
                                   kStock.decimals));
}

void inventoryKoreksi::Option2_Click()
{
    qty->setText(ui::numberBoxText(numberIn(qtyinfo->text()) - numberIn(qtykoreksi->text(), ui::kQuantity),
                                   kStock.decimals));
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
    if (qty->text() == qtyinfo->text()) {
        ui::msgbox("QTY Persediaan dan QTY Koreksi tidak boleh sama!");
        return;
    }
    // "Jml Sebenarnya" can be typed; text that is no number is refused, not read as 0.
    if (const QString r = refusalOf(qty->text(), QStringLiteral("Jml Sebenarnya"), kStock); !r.isEmpty()) {
        ui::msgbox(r);
        return;
    }
    if (const QString r = refusalOf(qtykoreksi->text(), QStringLiteral("Jml Koreksi"), ui::kQuantity); !r.isEmpty()) {
        ui::msgbox(r);
        return;
    }
    // The resulting quantity also goes through core::stockRefusal, and its message is shown as it
    // is.
    if (const QString refusal = core::stockRefusal(QStringLiteral("Jml Sebenarnya"), numberIn(qty->text()));
        !refusal.isEmpty()) {
        ui::msgbox(refusal);
        return;
    }
    if (!ui::ask("Yakin Koreksi?")) return;

    stock::Correction c;
    c.itemId = partid->text().trimmed().toLongLong();
    c.code = partno->text();
    c.unit = unitinfo->text();
    c.note = keterangan->toPlainText();
    c.author = core::writername();
    // Both quantities are read with kStock, so values below 0 are kept; the cost is read with the
    // money rule.
    c.prev = numberIn(qtyinfo->text());
    c.now = numberIn(qty->text());
    c.costPerUnit = numberIn(costLabel->text(), ui::kMoney);
    stock::saveKoreksi(c);

    ui::msgbox("Inventory Koreksi Telah disimpan");
    hideForm();
    // The item editor window is hidden as well when it is loaded.
    if (auto *editor = dynamic_cast<Form *>(ui::loaded(QStringLiteral("addeditinv")))) editor->hideForm();
}

void inventoryKoreksi::tutupbtn_Click() { hideForm(); }
