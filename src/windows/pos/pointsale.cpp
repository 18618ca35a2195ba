/*
 * Runs the point-of-sale window. Items enter a cart table three ways: the code box, the item
 * finder, or edits made in the grid. Each change renumbers the cart, rebinds the grid and
 * recomputes, in order, the subtotal, discount, shipping, grand total and change. The cash,
 * transfer and receivable choices switch one another off and colour their frames from the theme
 * read at load. Saving first refuses badly typed amounts, then gathers every field into a
 * SaleValues record for checks. A zero saveid stores a new sale and opens the after-sale window;
 * any other saveid revises the loaded sale.
 */
#include "pos/pointsale.h"

#include "core/bounds.h"
#include "core/inoutlines.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/settings.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "pickers/typeddates.h"
#include "pickers/findForm.h"
#include "pickers/partnerfinders.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "pos/cartlines.h"
#include "pos/pointsaleafter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QSqlRecord>
#include <QTimer>

NORV_REGISTER_WINDOW(pointsale)

namespace {

// Captions for the 13 cart columns, indexed like the grid's columns; columns 3 and 4 are replaced
// by the setting-driven captions in columnCaption.
const QStringList kColumnCaptions = {"id", "itemid", "No.", "Kode Barang", "Nama Barang", "Tipe", "Kelompok", "cost",
                                     "QTY", "Satuan", "Harga Satuan (Rp)", "Total Harga (Rp)", "notes"};
// Column indexes shared by the model, the edit handler and the alignment code; they match the
// quantity, unit price and line total captions above.
constexpr int kQty = 8, kPrice = 10, kTotal = 11;

// A hidden twin's plain amount: empty (or blanks) and text that is no number
// count 0.
double amount(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

// The boxes a person types amounts into, with their names in refusals.
struct TypedBox {
    // A pointer to member, so one static table serves any window; it is read as w->*t.box.
    QLineEdit *pointsale::*box;
    const char *name;
    // The same rule filters keys in the constructor, reads the text for totals and words the
    // refusal on save.
    ui::NumberRule rule;
};
// Order matters on save: the boxes are checked in this order, so the first bad one gets the
// message and the focus.
const TypedBox kTypedBoxes[] = {
    {&pointsale::disc, "Diskon (%)", ui::kPercent},
    {&pointsale::discount, "Diskon", ui::kMoney},
    {&pointsale::shippingcost, "Ongkos Kirim", ui::kMoney},
    {&pointsale::cash, "Jumlah Cash", ui::kMoney},
    {&pointsale::jmlTransfer, "Jumlah Transfer", ui::kMoney},
};

const TypedBox &typedBox(const pointsale *w, const QLineEdit *box)
{
    // Matched by widget pointer against this window's own boxes.
    for (const TypedBox &t : kTypedBoxes)
        if (w->*t.box == box) return t;
    // A box not in the table falls back to the first entry's rule.
    return kTypedBoxes[0];
}

// A typed amount on screen: a text the Indonesian way fits not counts 0 until
// the save refuses it by name.
double typed(const pointsale *w, const QLineEdit *box)
{
    // A text the rule cannot read gives an empty optional, taken as 0 so the totals keep going
    // while the person types.
    return ui::readNumber(box->text(), typedBox(w, box).rule).value_or(0.0);
}

// The plain amount text of a typed box for the sale's store, which reads
// plain texts; a text that fits no number stays as typed.
QString plainTyped(const pointsale *w, const QLineEdit *box)
{
    // An empty box stays empty: the checks that a box is filled read it.
    if (box->text().trimmed().isEmpty()) return box->text();
    // A text the rule reads is rewritten through core::numberText, so the store gets the plain
    // form rather than the screen form.
    const auto v = ui::readNumber(box->text(), typedBox(w, box).rule);
    return v ? core::numberText(*v) : box->text();
}

// A numeric setting compared with a figure; an empty or non-numeric value
// counts as a match, as the settings always read.
bool settingIs(const QString &key, double figure)
{
    bool ok = false;
    const double v = core::getDBProperty(key).trimmed().toDouble(&ok);
    // Worked cases with figure 1: "" or "abc" give true, "1" gives true, "0" or "2" give false.
    return !ok || v == figure;
}

// The cart grid's model: the quantity and (unless locked) the price cells are
// edited in place and the edit goes to the window.
class CartModel : public ui::EditableLinesModel {
public:
    // The editable test asks the window for the price lock on every call rather than capturing it,
    // so the lock set later in applySettings takes effect without rebuilding the model.
    explicit CartModel(pointsale *w)
        : ui::EditableLinesModel(
              w->DataGrid1, [w](int column) { return column == kQty || (column == kPrice && !w->priceLocked()); },
              [w](int row, int column, double value) { w->editCartCell(row, column, value); },
        [](int column, const QString &caption, double v) { return core::lineCellRefusal(column == kQty, caption, v); },
              [](int column) { return column == kQty ? ui::kQuantity : ui::kMoney; }),
          m_window(w)
    {
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // Captions come from the window so columns 3 and 4 follow the goods/services and barcode
        // settings.
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return m_window->columnCaption(section);
        return ui::EditableLinesModel::headerData(section, o, role);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::TextAlignmentRole) {
            if (index.column() == kPrice || index.column() == kTotal) return int(Qt::AlignRight | Qt::AlignVCenter);
            // Column 2 (the line number) and column 9 (the unit) are centred together with the
            // quantity.
            if (index.column() == 2 || index.column() == kQty || index.column() == 9) return int(Qt::AlignCenter);
        }
        if (role == Qt::DisplayRole && (index.column() == kPrice || index.column() == kTotal)) {
            const QVariant v = ui::EditableLinesModel::data(index, role);
            // A null cell stays null so an empty cell shows blank rather than 0.00; any other
            // price or total is shown with two decimals.
            return v.isNull() ? v : QVariant(ui::formatNumber(v.toDouble(), 2));
        }
        if (role == Qt::DisplayRole && index.column() == kQty) {
            const QVariant v = ui::EditableLinesModel::data(index, role);
            // Quantities use the quantity rule's decimals, the same as the number boxes.
            return v.isNull() ? v : QVariant(ui::numberBoxText(v.toDouble(), ui::kQuantity.decimals));
        }
        return ui::EditableLinesModel::data(index, role);
    }

private:
    pointsale *m_window;
};

// Without autoFillBackground the palette's Window colour is not painted behind the widget.
void fill(QWidget *w, const QColor &c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

}  // namespace

pointsale::pointsale(QWidget *parent) : Form(parent)
{
    // Must run first: the model, the key filters and every connection below refer to designer
    // widgets.
    setupUi(this);
    auto *cart = new CartModel(this);
    DataGrid1->setModel(cart);
    // Whoever binds the cart, the grid keeps its designed columns.
    connect(cart, &QAbstractItemModel::modelReset, this, [this] { layoutGrid(); });
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Each typed box accepts only keys fitting its rule: percent for the discount percent, money
    // for the rest.
    for (const TypedBox &t : kTypedBoxes) ui::acceptNumberKeys(this->*t.box, t.rule);
    // ComboKas, ListKas and ListKasCode are parallel lists by index; ComboKas_Click keeps them
    // aligned, and saveValues reads the code list as the cash account.
    ComboKas->addItems({QStringLiteral("Kas Besar"), QStringLiteral("Kas Kecil")});
    // No cash box is chosen until Form_Load picks one.
    ComboKas->setCurrentIndex(-1);
    ListKas->addItems({QStringLiteral("kasbesar"), QStringLiteral("kaskecil"), QStringLiteral("kassementara")});
    ListKasCode->addItems({QStringLiteral("100.001"), QStringLiteral("100.002"), QStringLiteral("100.003")});
    // The transfer frame stays disabled until CheckTransfer is ticked.
    FrameTransfer->setEnabled(false);

    on(itemname, &QLineEdit::textChanged, &pointsale::itemname_Change);
    on(itemname, &QLineEdit::returnPressed, &pointsale::itemname_KeyPress_Enter);
    on(findbtn, &QPushButton::clicked, &pointsale::findbtn_Click);
    on(delbtn, &QPushButton::clicked, &pointsale::delbtn_Click);
    on(discount, &QLineEdit::textChanged, &pointsale::discount_Change);
    on(disc, &QLineEdit::textChanged, &pointsale::disc_Change);
    on(shippingcost, &QLineEdit::textChanged, &pointsale::shippingcost_Change);
    on(OptTanpaDisc, &QRadioButton::clicked, &pointsale::OptTanpaDisc_Click);
    // These radios only move the focus; the discount is recomputed when the focused box's text
    // changes.
    onDo(OptProsen, &QRadioButton::clicked, [this] { disc->setFocus(); });
    onDo(OptRp, &QRadioButton::clicked, [this] { discount->setFocus(); });
    on(custcode, &QLineEdit::textChanged, &pointsale::custcode_Change);
    on(custid, &QLineEdit::textChanged, &pointsale::custid_Change);
    on(searchbtn, &QPushButton::clicked, &pointsale::searchbtn_Click);
    // A new customer is entered apart; the sale keeps its customer until one is picked.
    onDo(Command1, &QPushButton::clicked, [] { ui::openWindow(QStringLiteral("addeditcust")); });
    // ComboOutlet and ComboOutletID are parallel lists, filled in the same order in Form_Load.
    on(ComboOutlet, &QComboBox::currentIndexChanged, &pointsale::ComboOutlet_Click);
    on(orderdate, &QLineEdit::textChanged, &pointsale::orderdate_Change);
    on(orderdatebtn, &QPushButton::clicked, &pointsale::orderdatebtn_Click);
    // Both dates may be typed as well as picked.
    pickers::acceptTypedDate(orderdate, orderdatemask, QStringLiteral("Tgl Invoice"));
    pickers::acceptTypedDate(tgltransfer, tgltransferMask, QStringLiteral("Tanggal Transfer"));
    on(transferdatebtn, &QPushButton::clicked, &pointsale::transferdatebtn_Click);
    on(Checkcash, &QCheckBox::toggled, &pointsale::Checkcash_Click);
    on(CheckTransfer, &QCheckBox::toggled, &pointsale::CheckTransfer_Click);
    on(CheckPiutang, &QCheckBox::toggled, &pointsale::CheckPiutang_Click);
    on(ComboKas, &QComboBox::currentIndexChanged, &pointsale::ComboKas_Click);
    on(combobank, &QComboBox::currentIndexChanged, &pointsale::combobank_Click);
    // Both payment boxes feed amount_Change, which writes bayar; bayar's own change handler then
    // recomputes the change due.
    on(cash, &QLineEdit::textChanged, &pointsale::amount_Change);
    on(jmlTransfer, &QLineEdit::textChanged, &pointsale::amount_Change);
    on(bayar, &QLineEdit::textChanged, &pointsale::bayar_Change);
    on(savebtn, &QPushButton::clicked, &pointsale::savebtn_Click);
    on(closebtn, &QPushButton::clicked, &pointsale::closebtn_Click);

    // A 50 ms timer drives the scrolling header; Form_Load starts it.
    m_scroll = ui::addTimer(this, "tmrScroll", 50);
    connect(m_scroll, &QTimer::timeout, this, [this] { scrollHeader(); });
}

void pointsale::layoutGrid()
{
    // Zero hides a column (id, itemid, cost and notes); any other width goes to fitColumn in the
    // grid's own units.
    static const int widths[] = {0, 0, 500, 1800, 2800, 900, 1000, 0, 800, 900, 1900, 1900, 0};
    // The column count guard covers a bound model with fewer than 13 columns.
    for (int c = 0; c < 13 && c < DataGrid1->model()->columnCount(); ++c) {
        DataGrid1->setColumnHidden(c, widths[c] == 0);
        if (widths[c]) ui::fitColumn(DataGrid1, c, widths[c]);
    }
}

QString pointsale::columnCaption(int column) const
{
    // Both captions are filled by applySettings and stay empty until it runs.
    if (column == 3) return m_caption3;
    if (column == 4) return m_caption4;
    // An index outside the table gives an empty caption.
    return column >= 0 && column < kColumnCaptions.size() ? kColumnCaptions[column] : QString();
}

// ---- opening ----

void pointsale::Form_Load()
{
    // The revision is ended and the dummy invoice cleared before anything reads the cart.
    pos::endRevision();
    // Setting the code fires custcode_Change, which looks up that customer and fills the customer
    // boxes.
    custcode->setText(QStringLiteral("UMUM"));
    pos::clearDummySalesInv();

    // The default-active outlet supplies the header texts; if several rows match, the first is
    // used.
    const auto business = db::rows("select * from masteroutlet where defaultaktif = ?", {db::yesNo(true)});
    if (!business.isEmpty()) {
        const QSqlRecord &r = business.first();
        compname->setText(r.value("mastername").toString());
        compslogan->setText(r.value("companyslogan").toString());
        compaddress->setText(r.value("companyaddress").toString());
        compphone->setText(r.value("companyphone").toString());
    }
    // Names and ids are added in one pass so their indexes match.
    for (const QSqlRecord &r : db::rows("select id, mastername from masteroutlet order by id")) {
        ComboOutlet->addItem(r.value("mastername").toString());
        ComboOutletID->addItem(r.value("id").toString());
    }
    // The active outlet is chosen by its id: two outlets may share a name.
    if (!business.isEmpty()) {
        const int at = ComboOutletID->findText(business.first().value("id").toString());
        if (at >= 0) ComboOutlet->setCurrentIndex(at);
    }
    for (const QSqlRecord &r : db::rows("select namajenissales, defaultaktif from masterjenissales order by id"))
        ComboKategori->addItem(r.value("namajenissales").toString());
    const QVariant defaultType =
        db::scalar("select namajenissales from masterjenissales where defaultaktif = ? order by id", {db::yesNo(true)});
    // If the default name is not in the list, findText gives -1 and the combo shows no choice.
    if (defaultType.isValid()) ComboKategori->setCurrentIndex(ComboKategori->findText(defaultType.toString()));
    combobank->clear();
    listbank->clear();
    // combobank and listbank are parallel by index: names shown, types read on save.
    for (const QSqlRecord &r : db::rows("select name, type from assetlist where code = ? order by name", {101})) {
        combobank->addItem(r.value("name").toString());
        listbank->addItem(r.value("type").toString());
    }
    // No bank is preselected; the person must pick one.
    combobank->setCurrentIndex(-1);
    applyTheme();
    // Index 1 is the second entry; through ComboKas_Click it also selects the matching account
    // code.
    ComboKas->setCurrentIndex(1);
    // The logo is a nicety: a step that fails is skipped without a word.
    try {
        showLogo();
    } catch (const std::exception &) {
    }
    // Settings come after the theme; the order below matters too.
    applySettings();
    // Ticking cash fires Checkcash_Click, which colours FrameCash from themelabel, so this must
    // follow applyTheme.
    Checkcash->setChecked(true);
    // The guard keeps a reload from restarting the timer.
    if (!m_scroll->isActive()) m_scroll->start();
}

void pointsale::applyTheme()
{
    // The first active theme by id; with none, the labels keep their designed colours.
    const QVariant theme = db::scalar("select themesname from themes where status = ? order by id", {db::yesNo(true)});
    if (!theme.isValid()) return;
    const QString name = theme.toString();
    themelabel->setText(name);
    // Worked cases: "Signs" colours the labels green but not the cash frame; an unlisted name
    // keeps this default colour on the labels, and the frame is left alone.
    QColor c(255, 224, 192);
    bool frame = true, change = false;
    if (name == QLatin1String("Bikini")) c = qApp->palette().color(QPalette::Highlight);
    else if (name == QLatin1String("Valentine")) c = QColor(255, 128, 128), change = true;
    else if (name == QLatin1String("Signs")) c = QColor(128, 255, 128), frame = false;
    else if (name == QLatin1String("Trek")) c = QColor(255, 128, 255);
    else if (name != QLatin1String("DZVista Orange") && name != QLatin1String("Peony")) frame = false;
    for (QWidget *w : {static_cast<QWidget *>(GrandTotal), static_cast<QWidget *>(Label15),
                       static_cast<QWidget *>(prosenlabel)})
        fill(w, c);
    // Only the Valentine theme also colours the change label.
    if (change) fill(kembali, c);
    if (frame) fill(FrameCash, c);
}

void pointsale::showLogo()
{
    const auto rows = db::rows("select flaglogologinform, pathlogologinform from masteroutlet where defaultaktif = ?",
                               {db::yesNo(true)});
    // The logo shows only when the default outlet's flag is yes.
    if (rows.isEmpty() || !db::isYes(rows.first().value(0))) return;
    // A path that does not load gives a null pixmap, which clears the image.
    Image1->setPixmap(QPixmap(rows.first().value(1).toString()));
}

void pointsale::applySettings()
{
    // Check2 starts ticked when the setting reads 1, empty or non-numeric.
    Check2->setChecked(settingIs(QStringLiteral("Default Cetak Nota"), 1));
    const bool types = settingIs(QStringLiteral("Jenis Sales"), 1);
    Label2->setVisible(types);
    ComboKategori->setVisible(types);
    bool ok = false;
    // Unlike settingIs, this needs "Setting" to read exactly 1; an empty value hides the sales
    // type. The type is shown only when both settings allow it.
    if (core::getDBProperty(QStringLiteral("Setting")).trimmed().toDouble(&ok) != 1 || !ok) {
        Label2->setVisible(false);
        ComboKategori->setVisible(false);
    }
    m_priceLocked = settingIs(QStringLiteral("Lock Grid Itemprice Transaction Form"), 1);
    const QString kind = core::getDBProperty(QStringLiteral("BarangJasa")).toLower();
    // Unlike settingIs, an empty or non-numeric value counts as off here; any non-zero number
    // counts as on.
    auto barcode = [] {
        bool ok = false;
        const double v = core::getDBProperty(QStringLiteral("Barcode System")).trimmed().toDouble(&ok);
        return ok && v != 0;
    };
    // Any other value leaves the captions and the code box as they were.
    if (kind == QLatin1String("barang")) {
        const bool on = barcode();
        Label20->setText(on ? QStringLiteral("Barcode") : QStringLiteral("Kode Barang"));
        m_caption3 = on ? QStringLiteral("Barcode / Kode Barang") : QStringLiteral("Kode Barang");
        m_caption4 = QStringLiteral("Nama Barang");
        // For goods, the code box is shown only when the barcode system is on.
        Label20->setVisible(on);
        itemname->setVisible(on);
    } else if (kind == QLatin1String("jasa")) {
        // Services leave Label20 and the code box as designed.
        m_caption3 = QStringLiteral("Kode Jasa");
        m_caption4 = QStringLiteral("Nama Jasa");
    } else if (kind == QLatin1String("barangdanjasa")) {
        const bool on = barcode();
        Label20->setText(on ? QStringLiteral("Barcode/Kode Jasa") : QStringLiteral("Kode Barang/Jasa"));
        m_caption3 = on ? QStringLiteral("Barcode/Kode Jasa") : QStringLiteral("Kode Barang/Jasa");
        m_caption4 = on ? QStringLiteral("Nama Barang/Nama Jasa") : QStringLiteral("Nama Barang/Jasa");
        Label20->setVisible(on);
        itemname->setVisible(on);
    }
}

void pointsale::scrollHeader()
{
    // Each label scrolls from its own top, so the name and the slogan may sit at different
    // heights.
    for (auto [label, top] : {std::pair{compname, &m_nameTop}, std::pair{compslogan, &m_sloganTop}}) {
        *top -= 10;
        // Tops run 1920, 1910 … 120, then wrap: 181 positions, about 9 seconds at 50 ms. The run
        // maps 1920 to the frame's bottom edge less the label height, and 120 to the top.
        if (*top < 120) *top = 1920;
        // The header is lower than the designed one: the run is scaled into it.
        label->move(label->x(), int((*top - 120) / 1800.0 * (Frame1->height() - label->height())));
    }
}

pointsale *pointsale::openNewSale(Opener opener)
{
    // Unloading first makes the reopened window run Form_Load afresh.
    ui::unload(QStringLiteral("pointsale"));
    if (opener == Opener::Login) pos::clearDummySalesInv();
    else pos::deleteDummySalesInv();
    // A window that does not open as a pointsale gives null, and nothing more is done.
    auto *w = dynamic_cast<pointsale *>(ui::openWindow(QStringLiteral("pointsale")));
    if (!w) return nullptr;
    // The cart is bound before the date and numbers are written.
    w->DisplayGridDummySalesInv();
    const QDate today = ledger::today();
    const QString day = core::dateValueText(today);
    w->orderdate->setText(day);
    w->orderdatemask->setText(core::formatTanggalMask(day));
    const int outlet = w->ComboOutletID->currentText().toInt();
    w->nofaktur->setText(core::createNomorFaktur(outlet, day));
    const QString note = core::createNomorFaktur(outlet, day);
    // The tool-button opener shows the whole number; any other opener keeps only its last five
    // characters.
    w->nonota->setText(opener == Opener::ToolButton ? note : note.right(5));
    return w;
}

pointsale *pointsale::openForRevision(qint64 invoiceId, int editorId)
{
    // An invoice without its header or its customer leaves the window as it is.
    if (!db::exists("select 1 from salesinfo s join customers c on c.id = s.customerid where s.id = ?", {invoiceId}))
        return nullptr;
    ui::unload(QStringLiteral("pointsale"));
    // Fetched without showing, so the window appears only once it is filled.
    auto *w = ui::form<pointsale>(QStringLiteral("pointsale"));
    if (!w) return nullptr;
    const auto inv = pos::loadSaleForRevision(invoiceId, editorId);
    // A sale that fails to load leaves the window unloaded and unshown.
    if (!inv) return nullptr;
    // A paid invoice still opens, but read-only: the buttons and editable boxes below are hidden
    // or disabled.
    if (inv->statuspaid) ui::msgbox(QStringLiteral("Tidak bisa diubah karena Invoice sudah LUNAS"));
    w->saveid->setText(QString::number(inv->id));
    w->custid->setText(QString::number(inv->customerid));
    w->custname->setText(inv->nama);
    w->custaddress->setText(inv->alamat);
    w->custphone->setText(inv->notelp);
    w->nonota->setText(inv->nonota);
    const QString day = core::dateValueText(inv->transdate);
    w->orderdate->setText(day);
    w->orderdatemask->setText(core::formatTanggalMask(day));
    w->nofaktur->setText(inv->nofaktur);
    // The payment controls are hidden in every revision, paid or not.
    for (QWidget *c : {static_cast<QWidget *>(w->Checkcash), static_cast<QWidget *>(w->CheckPiutang),
                       static_cast<QWidget *>(w->CheckTransfer), static_cast<QWidget *>(w->FrameCash),
                       static_cast<QWidget *>(w->FrameTransfer)})
        c->setVisible(false);
    if (inv->statuspaid) {
        for (QWidget *b : {w->savebtn, w->searchbtn, w->findbtn, w->delbtn, w->orderdatebtn}) b->setVisible(false);
        for (QWidget *c : {static_cast<QWidget *>(w->discount), static_cast<QWidget *>(w->shippingcost),
                           static_cast<QWidget *>(w->ComboOutlet), static_cast<QWidget *>(w->ComboKategori)})
            c->setEnabled(false);
    }
    // Rebinds the cart and recomputes from its lines; the stored totals written after this then
    // replace the computed ones.
    w->afterCartChange();
    w->subtotalhidden->setText(core::numberText(inv->subtotal));
    w->subtotal->setText(core::formatRupiah(inv->subtotal));
    // Setting the discount fires discount_Change, which recomputes the grand total and ticks
    // OptRp, so a revised discount counts as a rupiah amount.
    w->discount->setText(ui::numberBoxText(inv->discount));
    w->shippingcost->setText(ui::numberBoxText(inv->shippingcost));
    // Written after the discount and shipping so the stored total replaces the one their change
    // handlers computed.
    w->GrandTotal->setText(core::formatRupiah(inv->totalsales));
    w->grandtotalhidden->setText(core::numberText(inv->totalsales));
    w->bayar->setText(core::numberText(inv->total));
    w->displaytotalp->setText(core::formatRupiah(inv->total));
    // Keeps the invoice's total as it was before this revision.
    w->grandtotalhiddenold->setText(core::numberText(inv->totalsales));
    // Recomputes the change from the stored paid amount and total.
    w->bayar_Change();
    ui::showWindow(QStringLiteral("pointsale"));
    return w;
}

// ---- cart ----

void pointsale::DisplayGridDummySalesInv()
{
    // The window lays out its columns; the lines come in the order they were added.
    ui::bindGrid(DataGrid1, pos::cartLinesSelect());
}

void pointsale::DisplayTotalPointSale()
{
    const pos::CartTotals t = pos::cartTotals();
    // Both subtotal and grand total show the cart subtotal here; callers then apply discount and
    // shipping through calculateGrandTotal.
    const QString hidden = core::blankSignedText(t.subtotal);
    subtotal->setText(core::formatRupiah(hidden));
    subtotalhidden->setText(hidden);
    GrandTotal->setText(core::formatRupiah(hidden));
    grandtotalhidden->setText(hidden);
    qtytotal->setText(core::numberText(t.qty));
    // The x totals are summed from the retailx prices and shown plain, not as rupiah.
    subtotalx->setText(core::numberText(t.subtotalx));
    grandtotalx->setText(core::numberText(t.subtotalx));
}

void pointsale::afterCartChange()
{
    // Renumbering first puts the "No." column in sequence before the bind reads it.
    pos::renumberDummySalesInv();
    DisplayGridDummySalesInv();
    DisplayTotalPointSale();
    // The discount and shipping stand for the whole cart: a percent is taken
    // again from the new subtotal, and both grand totals keep them.
    if (OptProsen->isChecked())
        discount->setText(ui::numberBoxText(amount(subtotalhidden->text()) * typed(this, disc) / 100));
    calculateGrandTotal();
    // Keeps the focus on the percent box while percent mode is on.
    if (OptProsen->isChecked()) disc->setFocus();
}

void pointsale::addLine(const QSqlRecord &row)
{
    // A non-zero saveid means a revision; lines added then are marked newedit so they can be told
    // from the stored ones.
    const bool revision = saveid->text().toLongLong() != 0;
    // Each new line starts at quantity 1, so both totals equal the unit prices.
    db::execute("insert into " + pos::cartTable() +
                    " (itemid, itemname, itemdesc, type, category, cost, qty, unit, itemprice, totalprice, notes, "
                    "newedit, itempricex, totalpricex) values (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, '', ?, ?, ?)",
                {row.value("itemid"), row.value("itemname"), row.value("itemdesc"), row.value("type"),
                 row.value("category"), row.value("cost").toDouble(), row.value("unit"), row.value("retail").toDouble(),
                 row.value("retail").toDouble(), revision ? QStringLiteral("newedit") : QString(),
                 row.value("retailx").toDouble(), row.value("retailx").toDouble()});
}

void pointsale::itemname_Change()
{
    // Worked case with codes "12" and "123": typing "12" finds "12" but also the longer "123", so
    // it waits; Enter then adds "12". Typing "123" with no longer code adds it at once.
    const QString code = itemname->text().trimmed();
    if (code.isEmpty()) return;
    const auto found = db::rows("select * from dummyfindform where itemname = ? order by nomor", {code});
    if (found.isEmpty()) return;
    // A longer code that begins with this one may still be typing: wait for Enter.
    for (const QSqlRecord &r : db::rows("select itemname from dummyfindform where " + db::caselessLike("itemname") +
                                            " escape '!' and itemname <> ? limit 50",
                                        {db::likeLiteral(code) + '%', code}))
        if (r.value(0).toString().size() > code.size()) return;
    // With several exact matches, the one first by nomor is added.
    addLine(found.first());
    // Clearing fires this handler again with empty text, which returns at once.
    itemname->clear();
    itemname->setFocus();
    afterCartChange();
}

void pointsale::itemname_KeyPress_Enter()
{
    const QString code = itemname->text().trimmed();
    if (code.isEmpty()) return;
    const auto found = db::rows("select * from dummyfindform where itemname = ? order by nomor", {code});
    if (found.isEmpty()) return;
    // Enter adds the exact match even when longer codes begin with it.
    addLine(found.first());
    itemname->clear();
    afterCartChange();
}

void pointsale::findbtn_Click()
{
    // Unloading first gives a fresh finder each time.
    ui::unload(QStringLiteral("findForm"));
    auto *f = dynamic_cast<findForm *>(ui::showWindow(QStringLiteral("findForm"), true));
    if (!f) return;
    f->flag->setText(QStringLiteral("pos"));
    // Both callbacks carry this window as their context, so a pick lands in this cart.
    f->addToCart = {this, [this](const pickers::CartPick &pick) { addPickedLine(pick); }};
    f->cartChanged = {this, [this] { showPickedLines(); }};
    f->SearchText->setFocus();
}

void pointsale::addPickedLine(const pickers::CartPick &pick)
{
    bool ok = false;
    // Read by C locale; an empty, zero or unreadable saveid counts as a new sale.
    const double revised = QLocale::c().toDouble(saveid->text().trimmed(), &ok);
    const bool revising = ok && revised != 0;
    // Values follow the column list; qty and notes are fixed in the statement as 1 and ''.
    QVariantList values{pick.itemId, pick.itemname, pick.itemdesc, pick.type, pick.jenis, pick.category, pick.cost,
                        pick.unit, pick.retail, pick.retail, pick.retailx, pick.retailx};
    QString columns = QStringLiteral("itemid, itemname, itemdesc, type, jenis, category, cost, qty, unit, itemprice, "
                                     "totalprice, notes, itempricex, totalpricex");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, '', ?, ?");
    // The newedit column is named only when revising; otherwise it is left to the table's default.
    if (revising) {
        columns += QStringLiteral(", newedit");
        marks += QStringLiteral(", ?");
        values << QStringLiteral("newedit");
    }
    db::execute(QStringLiteral("insert into %1 (%2) values (%3)").arg(pos::cartTable(), columns, marks), values);
}

void pointsale::showPickedLines()
{
    pos::renumberDummySalesInv();
    DisplayGridDummySalesInv();
    DisplayTotalPointSale();
    // The sale re-applies its discount and shipping to the new subtotal.
    calculateGrandTotal();
}

void pointsale::delbtn_Click()
{
    // Nothing is selected: nothing is removed.
    const int row = ui::currentRow(DataGrid1);
    if (row < 0) return;
    const QVariant id = ui::rowValue(DataGrid1, row, QStringLiteral("id"));
    // Read before the delete, since the row is gone afterwards.
    const QVariant salesid = db::scalar("select salesid from " + pos::cartTable() + " where id = ?", {id});
    db::execute("delete from " + pos::cartTable() + " where id = ?", {id});
    // A revision copy marks its own stored line, not every line of that item.
    if (salesid.isValid() && !salesid.isNull())
        db::execute("update " + pos::cartTwinTable() + " set deleteornew = 'delete' where salesid = ?", {salesid});
    afterCartChange();
}

void pointsale::editCartCell(int row, int column, double value)
{
    // Repeats the model's guard, so a locked price is never written even if the call comes another
    // way.
    if (row < 0 || (column != kQty && column != kPrice) || (column == kPrice && m_priceLocked)) return;
    const QVariant id = ui::rowValue(DataGrid1, row, QStringLiteral("id"));
    if (!id.isValid()) return;
    // The cell not being edited keeps the value already in the grid row.
    const double qty = column == kQty ? value : ui::rowValue(DataGrid1, row, QStringLiteral("qty")).toDouble();
    const double price = column == kPrice ? value : ui::rowValue(DataGrid1, row, QStringLiteral("itemprice")).toDouble();
    // The x price is not shown or edited, so it comes from the table. Example: qty 3, price 1000
    // and x price 900 give totals of 3000 and 2700.
    const double priceX = db::scalar("select itempricex from " + pos::cartTable() + " where id = ?", {id}).toDouble();
    db::execute("update " + pos::cartTable() +
                    " set qty = ?, itemprice = ?, totalprice = ?, totalpricex = ? where id = ?",
                {qty, price, qty * price, qty * priceX, id});
    DisplayGridDummySalesInv();
    // The rebind drops the selection, so the edited row is selected again.
    DataGrid1->selectRow(row);
    DisplayTotalPointSale();
    if (OptProsen->isChecked())
        discount->setText(ui::numberBoxText(amount(subtotalhidden->text()) * typed(this, disc) / 100));
    calculateGrandTotal();
}

void pointsale::calculateGrandTotal()
{
    // Worked case: subtotal 100000, discount 10000 and shipping 5000 give 95000.
    const double d = typed(this, discount), s = typed(this, shippingcost);
    const double grand = amount(subtotalhidden->text()) - d + s;
    grandtotalhidden->setText(core::blankSignedText(grand));
    GrandTotal->setText(core::formatRupiah(grand));
    // The x grand total applies the same discount and shipping to the x subtotal.
    grandtotalx->setText(core::numberText(amount(subtotalx->text()) - d + s));
    // The change always answers the grand total on show.
    bayar_Change();
}

void pointsale::discount_Change()
{
    calculateGrandTotal();
    // Typing a rupiah amount switches the mode to rupiah.
    OptRp->setChecked(true);
    discount->setFocus();
}

void pointsale::disc_Change()
{
    // Worked case: subtotal 200000 at 5 percent gives a discount of 10000.
    discount->setText(ui::numberBoxText(amount(subtotalhidden->text()) * typed(this, disc) / 100));
    calculateGrandTotal();
    // Must come last: setting the discount text above fires discount_Change, which ticks OptRp,
    // and this puts percent mode back.
    OptProsen->setChecked(true);
    disc->setFocus();
}

void pointsale::shippingcost_Change() { calculateGrandTotal(); }

void pointsale::OptTanpaDisc_Click()
{
    // Setting both texts can fire disc_Change and discount_Change, which tick the other radios;
    // ticking OptTanpaDisc afterwards restores this mode.
    disc->setText(QStringLiteral("0"));
    discount->setText(QStringLiteral("0"));
    calculateGrandTotal();
    OptTanpaDisc->setChecked(true);
    shippingcost->setFocus();
}

// ---- customer, invoice, payment ----

void pointsale::custcode_Change()
{
    // An empty code is looked up as "0".
    const QString code = custcode->text().isEmpty() ? QStringLiteral("0") : custcode->text();
    // The customer on show keeps its place when its own code is written back
    // (codes repeat across outlets).
    const qint64 current = custid->text().toLongLong();
    if (current != 0 && db::exists("select 1 from customers where id = ? and custcode = ?", {current, code})) return;
    // With several customers sharing the code, the lowest id wins; no match writes "0".
    const QVariant id = db::scalar("select id from customers where custcode = ? order by id", {code});
    custid->setText(id.isValid() ? id.toString() : QStringLiteral("0"));
}

void pointsale::custid_Change()
{
    const auto rows = db::rows("select * from customers where id = ?", {custid->text().toLongLong()});
    if (rows.isEmpty()) {
        custid->setText(QStringLiteral("0"));
        for (QLineEdit *b : {custcode, custname, custaddress, custphone, custhp, custnotes}) b->clear();
        return;
    }
    const QSqlRecord &r = rows.first();
    // Writing the code back fires custcode_Change, which finds this same id and code and returns,
    // so this customer stays.
    custid->setText(r.value("id").toString());
    custcode->setText(r.value("custcode").toString());
    custname->setText(r.value("custname").toString());
    custaddress->setText(r.value("address").toString());
    custphone->setText(r.value("phone").toString());
    custhp->setText(r.value("hp").toString());
    custnotes->setText(r.value("notes").toString());
    // A null credit leaves the payment choice as it was; a positive credit ticks receivable (which
    // unticks cash and transfer); zero or less ticks cash.
    const QVariant credit = r.value("credit");
    if (credit.isNull()) return;
    if (credit.toDouble() > 0) {
        ui::msgbox(QStringLiteral("Ada Uang Muka / DP Dari : ") + r.value("custcode").toString() + '\r' +
                   QStringLiteral("Sebesar : ") + core::formatRupiah(credit.toDouble()) + '\r' +
                   QStringLiteral("Biarkan simpan transaksi dengan piutang dan untuk pembayaran DP dari Daftar "
                                  "Piutang - klik tombol Pembayaran"));
        CheckPiutang->setChecked(true);
    } else {
        Checkcash->setChecked(true);
    }
}

void pointsale::searchbtn_Click()
{
    // No finder opens: nothing happens. A chosen id is written to custid, whose change handler
    // loads the customer.
    if (auto *f = pickers::openCustomerFinderForSale(ComboOutlet->currentText(), ComboOutletID->currentText()))
        f->chosen = {this, [this](const QString &id) { custid->setText(id); }};
}

// Keeps the hidden id list on the same index as the shown names.
void pointsale::ComboOutlet_Click() { ComboOutletID->setCurrentIndex(ComboOutlet->currentIndex()); }

void pointsale::orderdate_Change()
{
    // An empty date gives no invoice number.
    if (orderdate->text().isEmpty()) return;
    nofaktur->setText(core::createNomorFaktur(ComboOutletID->currentText().toInt(), orderdate->text()));
}

void pointsale::orderdatebtn_Click() { pickers::openDatePicker(orderdate, orderdatemask); }
void pointsale::transferdatebtn_Click() { pickers::openDatePicker(tgltransfer, tgltransferMask); }

// Colour for an enabled payment frame, read from the theme name in themelabel; unlisted names,
// including an empty label, get light green.
QColor pointsale::themeColour() const
{
    const QString t = themelabel->text();
    if (t == QLatin1String("Trek")) return {255, 128, 255};
    if (t == QLatin1String("Bikini")) return qApp->palette().color(QPalette::Highlight);
    if (t == QLatin1String("DZVista Orange") || t == QLatin1String("Peony")) return {255, 224, 192};
    if (t == QLatin1String("Valentine")) return {255, 128, 128};
    return {192, 255, 192};
}

void pointsale::colourFrame(QWidget *frame, bool enabled)
{
    frame->setEnabled(enabled);
    // A disabled frame goes back to the platform button colour.
    fill(frame, enabled ? themeColour() : qApp->palette().color(QPalette::Button));
}

void pointsale::clearTransferDetails()
{
    for (QLineEdit *b : {bankname, noAC, tgltransfer, tgltransferMask}) b->clear();
}

void pointsale::Checkcash_Click()
{
    // Cash and transfer may both be ticked; either one unticks receivable.
    if (Checkcash->isChecked()) {
        CheckPiutang->setChecked(false);
        colourFrame(FrameCash, true);
    } else {
        colourFrame(FrameCash, false);
    }
}

void pointsale::CheckTransfer_Click()
{
    // Transfer details are cleared on every toggle, on or off.
    clearTransferDetails();
    if (CheckTransfer->isChecked()) {
        CheckPiutang->setChecked(false);
        colourFrame(FrameTransfer, true);
    } else {
        colourFrame(FrameTransfer, false);
    }
}

void pointsale::CheckPiutang_Click()
{
    clearTransferDetails();
    // Any change to receivable resets the paid amount on show.
    displaytotalp->setText(QStringLiteral("Rp.0"));
    bayar->clear();
    // Clearing bayar already fires bayar_Change when it had text; the direct call covers a box
    // that was already empty.
    bayar_Change();
    if (CheckPiutang->isChecked()) {
        Checkcash->setChecked(false);
        CheckTransfer->setChecked(false);
    } else {
        // Unticking receivable greys both frames until cash or transfer is ticked again.
        colourFrame(FrameCash, false);
        colourFrame(FrameTransfer, false);
    }
}

// Keeps the account code and the account name lists on the chosen cash box's index.
void pointsale::ComboKas_Click() { ListKasCode->setCurrentIndex(ComboKas->currentIndex()); ListKas->setCurrentIndex(ComboKas->currentIndex()); }
void pointsale::combobank_Click() { listbank->setCurrentIndex(combobank->currentIndex()); }

void pointsale::amount_Change()
{
    // Sums both boxes whether or not their checkboxes are ticked. Example: cash 50000 and transfer
    // 25000 give 75000.
    const double paid = typed(this, cash) + typed(this, jmlTransfer);
    displaytotalp->setText(core::formatRupiah(paid));
    // Writing bayar fires bayar_Change, which recomputes the change.
    bayar->setText(core::numberText(paid));
}

void pointsale::bayar_Change()
{
    const double paid = amount(bayar->text()), grand = amount(grandtotalhidden->text());
    // The change is never negative. With a grand total of 95000, paying 100000 gives 5000 and
    // paying 90000 gives 0.
    if (grand > paid) {
        kembali->setText(core::formatRupiah(0.0));
        kembalihidden->setText(QStringLiteral("0"));
    } else {
        kembali->setText(core::formatRupiah(paid - grand));
        kembalihidden->setText(core::numberText(paid - grand));
    }
}

// ---- save ----

pos::SaleValues pointsale::saleValues() const
{
    pos::SaleValues v;
    // Zero here means a new sale, and it picks the save path.
    v.saveid = saveid->text().toLongLong();
    v.custid = custid->text().toLongLong();
    v.custcode = custcode->text();
    v.custname = custname->text();
    v.custaddress = custaddress->text();
    v.custphone = custphone->text();
    v.orderdate = orderdate->text();
    v.nonota = nonota->text();
    v.nofaktur = nofaktur->text();
    v.outletIndex = ComboOutlet->currentIndex();
    // The outlet id is taken at the shown name's index; no selection gives empty text, read as 0.
    v.outletId = ComboOutletID->itemText(ComboOutlet->currentIndex()).toLongLong();
    v.outletName = ComboOutlet->currentText();
    v.salesTypeIndex = ComboKategori->currentIndex();
    v.salesType = ComboKategori->currentText();
    v.cartHasCurrentRow = ui::currentRow(DataGrid1) >= 0;
    v.checkCash = Checkcash->isChecked();
    v.checkPiutang = CheckPiutang->isChecked();
    v.checkTransfer = CheckTransfer->isChecked();
    v.cash = plainTyped(this, cash);
    v.comboKas = ComboKas->currentText();
    // The cash account follows the entry chosen; typed text chooses none.
    v.kasAccount = ComboKas->findText(ComboKas->currentText()) >= 0
                       ? ListKasCode->itemText(ComboKas->findText(ComboKas->currentText()))
                       : QString();
    v.jmlTransfer = plainTyped(this, jmlTransfer);
    v.tgltransfer = tgltransfer->text();
    // A bank name typed rather than picked gives index -1 and no account.
    v.bankIndex = combobank->findText(combobank->currentText()) >= 0 ? combobank->currentIndex() : -1;
    v.bankAccount = v.bankIndex >= 0 ? listbank->itemText(v.bankIndex) : QString();
    v.bankName = bankname->text();
    v.noAC = noAC->text();
    v.terms = terms->text();
    v.subtotalhidden = subtotalhidden->text();
    v.discount = plainTyped(this, discount);
    v.disc = plainTyped(this, disc);
    // Percent, then rupiah, then no discount, by which radio is ticked.
    v.jenisdisc = OptProsen->isChecked() ? QStringLiteral("persen")
                  : OptRp->isChecked()   ? QStringLiteral("rp")
                                         : QStringLiteral("tanpadisc");
    v.shippingcost = plainTyped(this, shippingcost);
    v.grandtotalhidden = grandtotalhidden->text();
    v.grandtotalCaption = GrandTotal->text();
    v.displaytotalp = displaytotalp->text();
    v.subtotalx = subtotalx->text();
    v.grandtotalx = grandtotalx->text();
    v.notes = notes->text();
    return v;
}

void pointsale::savebtn_Click()
{
    // Badly typed dates stop the save before anything else.
    if (!pickers::typedDatesValid(this)) return;
    // The change is brought up to date before the values are read.
    bayar_Change();
    // A typed amount the Indonesian way fits not is refused by name before
    // anything else: the sale never reads a wrong value.
    for (const TypedBox &t : kTypedBoxes) {
        QLineEdit *box = this->*t.box;
        // Cash is checked only when cash is ticked, and transfer only when transfer is ticked; the
        // discount and shipping boxes are always checked.
        const bool used = (box != cash || Checkcash->isChecked()) && (box != jmlTransfer || CheckTransfer->isChecked());
        if (used && !ui::readNumber(box->text(), t.rule)) {
            ui::msgbox(ui::numberRefusal(QString::fromUtf8(t.name), t.rule));
            box->setFocus();
            return;
        }
    }
    const pos::SaleValues v = saleValues();
    pos::checkSaleRanges(v);  // an out-of-range value is refused before any other message
    const pos::SaleCheck check = pos::checkSale(v);
    if (!check.passed()) {
        for (const QString &m : check.messages) ui::msgbox(m);
        // findChild with an empty name matches any child, so an empty focus name moves the focus
        // nowhere.
        if (QWidget *f = findChild<QWidget *>(check.focus); f && !check.focus.isEmpty()) f->setFocus();
        return;
    }
    // A new sale asks for confirmation with a summary, then stores the sale and opens the
    // after-sale window.
    if (v.saveid == 0) {
        if (!ui::ask(pos::saleSummary(v))) return;
        const qint64 id = pos::saveSale(v);  // throws on failure: nothing stored, the window stays
        showAfterSale(id);
    } else {
        if (!ui::ask(QStringLiteral("Yakin Update Nota?"))) return;
        // A revision asks, stores the changes, reports them and hides the window.
        pos::reviseSale(v);
        ui::msgbox(QStringLiteral("Transaksi Penjualan telah dirubah"));
        hideForm();
    }
}

void pointsale::showAfterSale(qint64 invoiceId)
{
    // It takes the totals from this window, then hides it.
    if (!pointsaleafter::openForInvoice(invoiceId)) hideForm();
}

void pointsale::closebtn_Click() { hideForm(); }
