/*
 * A single purchase-entry window: the purchase lines sit in a work table named by
 * purchasing::poLinesTable(), and the grid shows them through bindLines. Editing QTY or unit price
 * writes the row back to that table, then rebinds the grid and recomputes the subtotal and grand
 * total. Three payment kinds (cash, transfer, credit) are linked through their toggle handlers,
 * with m_paymentKinds stopping the credit handler from undoing a cash or transfer tick. Save
 * checks the boxes in a fixed order of messages, then passes purchaseValues() to
 * purchasing::savePurchase and hides the window.
 */
#include "purchasing/addeditpo.h"

#include "ledger/bankaccounts.h"

#include "core/bounds.h"
#include "core/inoutlines.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "pickers/finder.h"
#include "pickers/partnerfinders.h"
#include "purchasing/findPOForm.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "purchasing/polines.h"
#include "purchasing/polists.h"
#include "purchasing/printkeys.h"
#include "purchasing/purchasestore.h"

#include <QApplication>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <cmath>

NORV_REGISTER_WINDOW(addeditpo)
NORV_REGISTER_ENTRY("poaddshort", [] { addeditpo::openNew(); })
NORV_REGISTER_ENTRY("mainemployeebtn", [] { addeditpo::openNew(); })

namespace {

// Column positions follow the select in bindLines: id 0, itemid 1, nomor 2, itemname 3, itemdesc
// 4, type 5, category 6, qty 7, received 8, unit 9, cost 10, costtotal 11.
constexpr int kPoQty = 7;
constexpr int kCost = 10;

// The captions pair with the twelve selected columns by position; an entry with false is hidden,
// and the width is in twips.
const ui::GridColumn kPoLineColumns[] = {
    {"id", 0, false},      {"itemid", 915, false},   {"No.", 375},           {"Kode Barang", 2610},
    {"Nama Barang", 3675}, {"Tipe", 2160},           {"Kelompok", 1575},     {"QTY", 510},
    {"received", 1740, false}, {"Satuan", 660},      {"Harga Satuan (Rp)", 1425}, {"Total Harga (Rp)", 1425},
};

void fillBackground(QWidget *w, const QColor &c)
{
    // Without auto-fill the widget does not paint its Window palette colour, so the colour set
    // below would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// A cell's number; empty or no number counts 0.
double cellNumber(const QVariant &v)
{
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    // A value that parses but is not finite also counts 0. For example, " 12.5" gives 12.5, while
    // "" or "abc" gives 0.
    return ok && std::isfinite(d) ? d : 0.0;
}

}  // namespace

addeditpo::addeditpo(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // QTY and the unit price are edited in place.
    DataGrid2->setModel(new ui::EditableLinesModel(
        DataGrid2, [](int column) { return column == kPoQty || column == kCost; },
        [this](int row, int column, double value) { DataGrid2_AfterColUpdate(row, column, value); },
        [](int column, const QString &caption, double v) { return core::lineCellRefusal(column == kPoQty, caption, v); },
        [](int column) { return column == kPoQty ? ui::kQuantity : ui::kMoney; }));
    // No. (2) and Satuan (9) are centred. The single money delegate serves both the unit price
    // (10) and the line total (11).
    DataGrid2->setItemDelegateForColumn(2, new ui::CenterDelegate(DataGrid2));
    DataGrid2->setItemDelegateForColumn(kPoQty, new ui::CenterQuantityDelegate(DataGrid2));
    DataGrid2->setItemDelegateForColumn(9, new ui::CenterDelegate(DataGrid2));
    auto *money = new ui::RightMoneyDelegate(DataGrid2);
    DataGrid2->setItemDelegateForColumn(kCost, money);
    DataGrid2->setItemDelegateForColumn(11, money);
    // The discount, shipping, cash and transfer boxes accept number keys only.
    for (QLineEdit *box : {discount, ongkir, cash, jmlTransfer}) ui::acceptNumberKeys(box);
    // No cash box starts chosen, so ComboKas_Click shows a balance of 0 until one is picked.
    ComboKas->setCurrentIndex(-1);
    ListKas->setCurrentIndex(-1);
    ListKasCode->setCurrentIndex(-1);
    on(custid, &QLineEdit::textChanged, &addeditpo::custid_Change);
    on(searchbtn, &QPushButton::clicked, &addeditpo::searchbtn_Click);
    on(findbtn, &QPushButton::clicked, &addeditpo::findbtn_Click);
    on(delitembtn, &QPushButton::clicked, &addeditpo::delitembtn_Click);
    // Discount and shipping only change the grand total. Cash and transfer change only the paid
    // amount.
    on(discount, &QLineEdit::textChanged, &addeditpo::RecalcGrandTotalPO);
    on(ongkir, &QLineEdit::textChanged, &addeditpo::RecalcGrandTotalPO);
    on(cash, &QLineEdit::textChanged, &addeditpo::amount_Change);
    on(jmlTransfer, &QLineEdit::textChanged, &addeditpo::amount_Change);
    on(Checkcash, &QCheckBox::toggled, &addeditpo::Checkcash_Click);
    on(CheckTransfer, &QCheckBox::toggled, &addeditpo::CheckTransfer_Click);
    on(CheckHutang, &QCheckBox::toggled, &addeditpo::CheckHutang_Click);
    onDo(ComboOutlet, &QComboBox::activated, [this] { ComboOutlet_Click(); });
    onDo(ComboKas, &QComboBox::activated, [this] { ComboKas_Click(); });
    onDo(combobank, &QComboBox::activated, [this] { combobank_Click(); });
    on(orderdate, &QLineEdit::textChanged, &addeditpo::orderdate_Change);
    onDo(orderdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(orderdate, orderdatemask); });
    onDo(vendordatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(transdatevendor, transdatevendormask); });
    onDo(transferdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(tgltransfer, tgltransferMask); });
    on(savebtn, &QPushButton::clicked, &addeditpo::savebtn_Click);
    on(closebtn, &QPushButton::clicked, &addeditpo::closebtn_Click);
}

addeditpo *addeditpo::openNew()
{
    // Any open copy is unloaded and the work table's dummy lines are deleted before opening, so a
    // new purchase starts with no lines. The cast gives null if the registry returns another type.
    ui::unload(QStringLiteral("addeditpo"));
    purchasing::deleteDummyPOItems();
    auto *w = dynamic_cast<addeditpo *>(ui::openWindow(QStringLiteral("addeditpo")));
    if (!w) return nullptr;
    w->bindLines();
    return w;
}

void addeditpo::Form_Load()
{
    // The two combos are filled in parallel, so a name's index is also the index of its id in
    // ComboOutletID.
    for (const QSqlRecord &r : db::rows("select id, mastername from masteroutlet order by id")) {
        ComboOutlet->addItem(r.value("mastername").toString());
        ComboOutletID->addItem(r.value("id").toString());
    }
    ComboOutlet->setCurrentIndex(-1);
    ComboOutletID->setCurrentIndex(-1);
    // An outlet with defaultaktif -1 is preselected; when several have it, the lowest id wins.
    // ComboOutlet_Click is called by hand because setting the index in code does not emit
    // activated.
    const auto active = db::rows("select mastername from masteroutlet where defaultaktif = -1 order by id");
    if (!active.isEmpty()) {
        ComboOutlet->setCurrentIndex(ComboOutlet->findText(active.first().value("mastername").toString()));
        ComboOutlet_Click();
    }
    // combobank and listbank are filled as a pair; combobank_Click reads the account at the same
    // index in listbank.
    ledger::loadBanks(combobank, listbank);
    const QVariant theme = db::scalar("select themesname from themes where status = -1 order by id");
    // The total boxes are coloured only when an active theme row exists. A theme not named here
    // gets the default peach.
    if (theme.isValid() && !theme.isNull()) {
        themelabel->setText(theme.toString());
        const QString t = theme.toString();
        QColor grand(255, 224, 192);
        if (t == QLatin1String("Bikini")) grand = qApp->palette().color(QPalette::Highlight);
        else if (t == QLatin1String("Signs")) grand = QColor(128, 255, 128);
        else if (t == QLatin1String("Trek")) grand = QColor(255, 128, 255);
        fillBackground(GrandTotal, grand);
        fillBackground(LabelGrand, grand);
    }
    const QString today = core::dateValueText(ledger::today());
    // Setting orderdate fires orderdate_Change, which creates the document number for today.
    orderdate->setText(today);
    orderdatemask->setText(core::formatTanggalMask(today));
    transdatevendor->setText(today);
    transdatevendormask->setText(core::formatTanggalMask(today));
    // Credit is the default. Its toggle runs CheckHutang_Click, which unticks cash and transfer.
    CheckHutang->setChecked(true);
    colourFrame(FrameCash, false);
    colourFrame(FrameTransfer, false);
    bindLines();
}

QColor addeditpo::frameColour() const
{
    // The colour comes from the theme name Form_Load wrote into themelabel. Any other name,
    // including an empty one, gives light green.
    const QString t = themelabel->text();
    if (t == QLatin1String("DZVista Orange") || t == QLatin1String("Peony")) return {255, 224, 192};
    if (t == QLatin1String("Bikini")) return qApp->palette().color(QPalette::Highlight);
    if (t == QLatin1String("Trek")) return {255, 128, 255};
    return {192, 255, 192};
}

void addeditpo::colourFrame(QWidget *frame, bool on) { purchasing::colourFrame(frame, on, frameColour()); }

void addeditpo::bindLines()
{
    // The model set in the constructor is used here as a query model.
    auto *m = static_cast<QSqlQueryModel *>(DataGrid2->model());
    m->setQuery(db::execScrollable("select id, itemid, nomor, itemname, itemdesc, type, category, qty, received, unit, "
                                   "cost, costtotal from " + purchasing::poLinesTable() + " order by id"));
    while (m->canFetchMore()) m->fetchMore();
    // Both bounds keep the loop inside the caption table and inside the query's real column count.
    for (int c = 0; c < 12 && c < m->columnCount(); ++c) {
        m->setHeaderData(c, Qt::Horizontal, kPoLineColumns[c].caption);
        DataGrid2->setColumnHidden(c, !kPoLineColumns[c].shown);
        if (kPoLineColumns[c].shown) ui::fitColumn(DataGrid2, c, kPoLineColumns[c].widthTwips);
    }
    for (int c : {2, 7, 9}) m->setHeaderData(c, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    // Putting the cursor on the first row's No. cell makes currentRow non-negative whenever lines
    // exist. savebtn_Click and delitembtn_Click use that to mean "there are lines".
    if (m->rowCount() > 0 && !DataGrid2->currentIndex().isValid()) DataGrid2->setCurrentIndex(m->index(0, 2));
}

void addeditpo::DisplayTotalPOItems()
{
    // The subtotal is written first, because RecalcGrandTotalPO reads it back from subtotalhidden.
    showSubtotal(purchasing::poLinesSubtotal());
    RecalcGrandTotalPO();
}

void addeditpo::refreshLines()
{
    // Renumbering comes before binding so the No. column shows the new numbers. A failing step is
    // skipped without a message.
    ui::guard([this] {
        purchasing::renumberDummyPOItems();
        bindLines();
        DisplayTotalPOItems();
    });
}

void addeditpo::showSubtotal(double subtotal)
{
    SubTotal->setText(core::formatRupiah(subtotal));
    // The hidden twin holds the plain number that RecalcGrandTotalPO and the save read back with
    // moneyValue.
    subtotalhidden->setText(core::blankSignedText(subtotal));
}

void addeditpo::RecalcGrandTotalPO()
{
    // Example: subtotal 100000, discount 5000 and shipping 2000 give 97000. A discount or shipping
    // box that does not read counts 0.
    const double grand = purchasing::grandTotalOf(core::moneyValue(subtotalhidden->text()),
                                                  purchasing::amountOrZero(discount), purchasing::amountOrZero(ongkir));
    // The plain-number copy is what savebtn_Click compares against the paid amount.
    grandtotalhidden->setText(core::numberText(grand));
    GrandTotal->setText(core::formatRupiah(grand));
}

void addeditpo::amount_Change()
{
    // Cash counts only while "Cash" is ticked.
    const double paid = db::money((Checkcash->isChecked() ? purchasing::amountOrZero(cash) : 0.0) +
                                  purchasing::amountOrZero(jmlTransfer));
    bayar->setText(core::formatRupiah(paid));
    bayarhidden->setText(core::numberText(paid));
}

void addeditpo::Checkcash_Click()
{
    if (Checkcash->isChecked()) {
        // The flag makes CheckHutang_Click return early while credit is unticked. Without it, that
        // handler would untick the cash box that is being ticked.
        m_paymentKinds = true;
        CheckHutang->setChecked(false);
        m_paymentKinds = false;
        colourFrame(FrameCash, true);
    } else {
        // Unticking cash also empties its amount, and clearing a box that held text triggers
        // amount_Change through textChanged.
        cash->clear();
        colourFrame(FrameCash, false);
    }
    amount_Change();
}

void addeditpo::CheckTransfer_Click()
{
    // The transfer fields are emptied on both tick and untick. Clearing jmlTransfer re-runs
    // amount_Change when the box held text.
    for (QLineEdit *b : {jmlTransfer, bankname, tgltransfer, tgltransferMask}) b->clear();
    if (CheckTransfer->isChecked()) {
        m_paymentKinds = true;
        CheckHutang->setChecked(false);
        m_paymentKinds = false;
        colourFrame(FrameTransfer, true);
    } else {
        colourFrame(FrameTransfer, false);
    }
}

void addeditpo::CheckHutang_Click()
{
    // This runs on every toggle of the credit box, ticking or unticking, unless a cash or transfer
    // handler set the flag. Each setChecked(false) below fires its own handler only if that box
    // was ticked.
    if (m_paymentKinds) return;
    Checkcash->setChecked(false);
    CheckTransfer->setChecked(false);
    colourFrame(FrameCash, false);
}

// An index of -1 clears the id combo as well.
void addeditpo::ComboOutlet_Click() { ComboOutletID->setCurrentIndex(ComboOutlet->currentIndex()); }

void addeditpo::ComboKas_Click()
{
    // ListKas and ListKasCode are kept parallel to ComboKas. The balance shown is that of the
    // account code at the same index, and 0 when nothing is chosen.
    const int at = ComboKas->currentIndex();
    ListKas->setCurrentIndex(at);
    ListKasCode->setCurrentIndex(at);
    jmlbalancekas->setText(
        core::formatRupiah(at < 0 ? 0.0 : ledger::getSaldoAkhirAkun(ListKasCode->itemText(at).trimmed())));
}

void addeditpo::combobank_Click()
{
    const int at = combobank->currentIndex();
    listbank->setCurrentIndex(at);
    jmlbalance->setText(core::formatRupiah(at < 0 ? 0.0 : ledger::getSaldoAkhirAkun(listbank->itemText(at).trimmed())));
}

void addeditpo::orderdate_Change()
{
    // A blank date keeps the previous document number.
    if (orderdate->text().trimmed().isEmpty()) return;
    nofaktur->setText(core::createNomorDokumen(QStringLiteral("po"), orderdate->text()));
}

void addeditpo::custid_Change()
{
    // Text that is not a number becomes id 0. When no vendor matches, the six boxes are blanked
    // and the id box becomes "0".
    const auto found = db::rows("select * from vendor where id = ?", {custid->text().trimmed().toLongLong()});
    QStringList values(6);
    QString id = QStringLiteral("0");
    if (!found.isEmpty()) {
        const QSqlRecord &r = found.first();
        auto text = [&r](const char *f) { return r.value(f).isNull() ? QString() : r.value(f).toString(); };
        id = text("id");
        values = {text("vendorcode"), text("vendorname"), text("address"), text("phone"), text("hp"), text("notes")};
    }
    // Writing the id back runs this again with the same id; stop there.
    if (custid->text() != id) custid->setText(id);
    QLineEdit *boxes[] = {custcode, custname, custaddress, custphone, custhp, custnotes};
    for (int i = 0; i < 6; ++i) boxes[i]->setText(values[i]);
}

void addeditpo::searchbtn_Click()
{
    if (auto *f = pickers::openFinder<findvendorinout>(QStringLiteral("po"), 0))
        f->chosen = {this, [this](const QString &id) { custid->setText(id); }};
}

// The goods finder adds lines to the work table itself and refreshes this window when it is
// loaded.
void addeditpo::findbtn_Click() { pickers::openFinder<findPOForm>(QString(), -1); }

void addeditpo::DataGrid2_AfterColUpdate(int row, int column, double value)
{
    // Editing a cell never ends in a message: a failing step is skipped.
    ui::guard([&] {
        if (row < 0 || row >= DataGrid2->model()->rowCount()) return;
        // The edited column takes the new value, and the other column is read from the row.
        // Example: QTY set to 3 with a price of 12500 stores a costtotal of 37500.
        const double qty = column == kPoQty ? value : cellNumber(ui::rowValue(DataGrid2, row, "qty"));
        const double price = db::money(column == kCost ? value : cellNumber(ui::rowValue(DataGrid2, row, "cost")));
        db::execute("update " + purchasing::poLinesTable() + " set qty = ?, cost = ?, costtotal = ? where id = ?",
                    {qty, price, db::money(qty * price), ui::rowValue(DataGrid2, row, "id")});
    });
    // Rebinding and retotalling each have their own guard, so they still run when the update
    // failed.
    ui::guard([this] { bindLines(); });
    ui::guard([this] { DisplayTotalPOItems(); });
}

void addeditpo::delitembtn_Click()
{
    // Lines are deleted at once, without confirmation. Renumbering keeps the No. column
    // consecutive.
    if (ui::currentRow(DataGrid2) < 0) return;
    db::execute("delete from " + purchasing::poLinesTable() + " where id = ?", {ui::currentValue(DataGrid2, "id")});
    purchasing::renumberDummyPOItems();
    bindLines();
    DisplayTotalPOItems();
}

purchasing::Purchase addeditpo::purchaseValues() const
{
    purchasing::Purchase p;
    p.date = core::parseDateValue(orderdate->text().trimmed());
    p.vendorDate = core::parseDateValue(transdatevendor->text().trimmed());
    p.vendorInvoice = ponumbervendor->text();
    p.orderer = writtenby->text();
    p.notes = notes->toPlainText();
    p.vendorId = custid->text().trimmed().toLongLong();
    p.vendorCode = custcode->text();
    // The outlet id is taken at the outlet combo's index; with no outlet chosen, the text is empty
    // and reads as 0.
    p.outletId = ComboOutletID->itemText(ComboOutlet->currentIndex()).toLongLong();
    p.discount = purchasing::amountOrZero(discount);
    p.shipping = purchasing::amountOrZero(ongkir);
    p.hutang = CheckHutang->isChecked();
    p.cash = Checkcash->isChecked();
    // The cash box is stored as its shown name with its account code from the parallel list.
    if (p.cash) p.cashBox = {ComboKas->currentText().trimmed(), ListKasCode->itemText(ComboKas->currentIndex())};
    p.cashAmount = p.cash ? purchasing::amountOrZero(cash) : 0.0;
    p.transfer = CheckTransfer->isChecked();
    if (p.transfer) {
        p.bank.account = listbank->itemText(combobank->currentIndex());
        p.bank.date = core::parseDateValue(tgltransfer->text().trimmed());
        p.bank.bankname = bankname->text();
        p.bank.noac = noAC->text();
        p.bank.amount = purchasing::amountOrZero(jmlTransfer);
    }
    // The shown totals come from the hidden boxes, so they are the values the form last displayed.
    p.shownSubtotal = core::moneyValue(subtotalhidden->text());
    p.shownGrandTotal = core::moneyValue(grandtotalhidden->text());
    return p;
}

void addeditpo::savebtn_Click()
{
    // An out-of-range value is refused before any other message.
    purchasing::checkPurchaseRanges(purchaseValues());
    const QString code = custcode->text().trimmed();
    // A supplier needs a code that is neither blank nor "0", and a non-zero id.
    if (code.isEmpty() || code == QLatin1String("0") || custid->text().trimmed().toLongLong() == 0)
        return ui::msgbox("Pilih Supplier");
    if (ui::currentRow(DataGrid2) < 0) return ui::msgbox("Tidak ada barang yang dibeli");
    if (orderdate->text().isEmpty()) return ui::msgbox("Pilih Tanggal Pembelian");
    const bool byCash = Checkcash->isChecked(), byTransfer = CheckTransfer->isChecked(),
               onCredit = CheckHutang->isChecked();
    if (!byCash && !byTransfer && !onCredit) return ui::msgbox("Pilih Jenis Pembayaran");
    if (byCash && ComboKas->currentIndex() < 0) return ui::msgbox("Pilih Keluar dari Kas");
    if (byCash && cash->text().isEmpty()) return ui::msgbox("Masukan Jumlah Kas");
    // Only the exact text "0" is caught here. Unreadable text is caught by readAmount below.
    if (byCash && cash->text() == QLatin1String("0")) return ui::msgbox("Jumlah Kas tidak boleh 0");
    double cashAmount = 0, transferAmount = 0, discountAmount = 0, shippingAmount = 0;
    if (byCash && !purchasing::readAmount(cash, &cashAmount))
        return ui::msgbox(purchasing::badAmountMessage("Jumlah Kas", cash));
    // A zero subtotal needs confirmation. Continuing shows advice and then goes on with the save.
    if (core::moneyValue(subtotalhidden->text()) == 0) {
        if (!ui::ask("Jumlah Pembelian 0\rLanjutkan?")) return;
        ui::msgbox("Jika Total Pembelian 0, maka disarankan Input dari PENERIMAAN Barang Tanpa Pembelian");
    }
    if (ComboOutlet->currentIndex() < 0) return ui::msgbox("Outlet tidak boleh kosong");
    if (byTransfer) {
        if (jmlTransfer->text().isEmpty()) {
            ui::msgbox("Jumlah Transfer Masih Kosong");
            jmlTransfer->setFocus();
            return;
        }
        if (tgltransfer->text().isEmpty()) return ui::msgbox("Tanggal Transfer Masih Kosong");
        // The typed combo text must equal the item at its index, so text that matches no bank is
        // refused.
        if (combobank->currentIndex() < 0 || combobank->currentText() != combobank->itemText(combobank->currentIndex()))
            return ui::msgbox("Pilih Keluar dari Bank");
        if (!purchasing::readAmount(jmlTransfer, &transferAmount))
            return ui::msgbox(purchasing::badAmountMessage("Jumlah Transfer", jmlTransfer));
    }
    if (!purchasing::readAmount(discount, &discountAmount)) return ui::msgbox(purchasing::badAmountMessage("Discount", discount));
    if (!purchasing::readAmount(ongkir, &shippingAmount))
        return ui::msgbox(purchasing::badAmountMessage("Ongkos Kirim", ongkir));
    // The totals are recomputed from the current boxes before the overpayment check.
    RecalcGrandTotalPO();
    // The comparison is done in whole cents to avoid floating-point drift. Example: paid 97000.004
    // and grand total 97000 both round to 9700000, so the payment is accepted. Unticked payment
    // kinds count 0 here.
    if (std::llround(db::money(cashAmount + transferAmount) * 100) >
        std::llround(core::moneyValue(grandtotalhidden->text()) * 100))
        return ui::msgbox(purchasing::kOverpaid);
    if (!ui::ask(QStringList{"Yakin Simpan Pembelian?", QString(), "Sub Total : " + SubTotal->text(),
                             "Discount : " + core::formatRupiah(discountAmount),
                             "Ongkos Kirim : " + core::formatRupiah(shippingAmount),
                             "GRAND TOTAL : " + GrandTotal->text(), QString(),
                             "Pembelian Otomatis Menambah Jumlah Persediaan Barang"}))
        return;

    // The boxes have all been read above, so their values are the ones checked.
    const purchasing::SavedPurchase saved = purchasing::savePurchase(purchaseValues());
    ui::msgbox("Pembelian telah disimpan");
    // The purchase is printed only when Check2 is ticked, using the id the save returned.
    if (Check2->isChecked()) purchasing::printSavedPurchase(saved.id);
    hideForm();
}

void addeditpo::closebtn_Click() { hideForm(); }
