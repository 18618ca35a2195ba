/*
 * Edits one inventory item, either goods or a service, and saves it through the item store.
 * openForNewItem and openForEdit each open the window and set it up; the edit opener also fills
 * every box from the stored row. The kind combo switches captions and hides the stock widgets. The
 * base unit combo drives which units can be added, and each conversion is set as a unit and factor
 * pair kept in two parallel lists. Prices, the consignment share percentages and their amounts,
 * and the picture complete the form. add_Click checks the fields, reads every figure through
 * readNumbers, asks for confirmation, then inserts or updates the item. m_openedWith remembers the
 * text each figure box opened with, so an unchanged stored figure always reads back.
 */
#include "items/addeditinv.h"

#include "core/activitylog.h"
#include "core/identity.h"
#include "core/moneytext.h"
#include "core/session.h"
#include "core/settings.h"
#include "items/itemstore.h"
#include "items/unitconversion.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "stock/stocklists.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QSqlRecord>

NORV_REGISTER_WINDOW(addeditinv)

namespace {

// The chooser returns this when the dialog is cancelled, and browsebtn_Click takes it to mean that
// no file was picked.
const QString kFileStart = QStringLiteral("*.jpg;*.gif");
// Prefix of the two share captions; the vendor code or the business name is appended to it.
const QString kShareCaption = QStringLiteral("% dari Harga Jual untuk ");

// What the figures shown while typing read: any number the Indonesian way.
constexpr ui::NumberRule kAnyFigure{3, true};

// Number of a box; 0 when empty or not a number.
double num(const QLineEdit *box) { return ui::readNumber(box->text(), kAnyFigure).value_or(0.0); }

// A computed number as the boxes show it ("-0,5", "1.500").
QString numberText(double v) { return ui::numberBoxText(v, kAnyFigure.decimals); }

// The setting is trimmed and parsed as an int; anything that is not a number gives 0 with ok
// false, so a caller can tell a real 0 from a missing value. For example " 0 " gives 0 with ok
// true, and "abc" gives 0 with ok false.
int settingNumber(const QString &key, bool *ok = nullptr)
{
    bool good = false;
    const int v = core::getDBProperty(key).trimmed().toInt(&good);
    if (ok) *ok = good;
    return good ? v : 0;
}

}  // namespace

// Every figure readNumbers takes from the boxes, ready to copy into the item values; the sup and
// our pairs are the supplier and own share percentages and amounts.
struct ItemNumbers {
    double cost, retail, costx, retailx, qty, qtymin, qtymax, persensup, hargasup, persenour, hargaour;
};

// It returns a non-const reference to a function-local static, so the file picker can be swapped
// for the whole program. The default dialog starts in the program folder with the JPG filter
// preselected.
std::function<QString(QWidget *)> &addeditinv::pictureChooser()
{
    static std::function<QString(QWidget *)> chooser = [](QWidget *parent) {
        QString selected = QStringLiteral("JPG Files (*.JPG)");
        const QString f = QFileDialog::getOpenFileName(parent, QString(), db::programFolder(),
                                                       QStringLiteral("GIF Files (*.GIF);;JPG Files (*.JPG)"),
                                                       &selected);
        return f.isEmpty() ? kFileStart : f;
    };
    return chooser;
}

// Sets up key filters, a digits-only validator and signal wiring. The base unit combo reacts to a
// pick through Combo2_Click and to typing through Combo2_Change, which also empties the conversion
// lists.
addeditinv::addeditinv(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // No kind is selected until an opener calls chooseKind.
    kelompok->setCurrentIndex(-1);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setCurrentIndex(-1);
    for (QLineEdit *box : {cost, costx, retail, retailx}) ui::acceptNumberKeys(box, ui::kMoney);
    for (QLineEdit *box : {qty, qtyMin, qtyMax}) ui::acceptNumberKeys(box, ui::kQuantity);
    // The unit box takes a conversion factor, and only digits are accepted there, so it has no
    // sign and no decimals.
    unit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), unit));

    onDo(kelompok, &QComboBox::activated, [this] { kelompok_Click(); });
    onDo(Combo2, &QComboBox::activated, [this] { Combo2_Click(); });
    on(Combo2->lineEdit(), &QLineEdit::textEdited, &addeditinv::Combo2_Change);
    on(setbtn, &QPushButton::clicked, &addeditinv::setbtn_Click);
    on(cost, &QLineEdit::textChanged, &addeditinv::DisplayProsenLaba);
    on(retail, &QLineEdit::textChanged, &addeditinv::DisplayProsenLaba);
    on(iname, &QLineEdit::textChanged, &addeditinv::DisplayGridExistingItemCode);
    on(Checktitipan, &QCheckBox::clicked, &addeditinv::Checktitipan_Click);
    onDo(ComboVendorCode, &QComboBox::activated, [this] { ComboVendorCode_Click(); });
    on(Textpersensup, &QLineEdit::textChanged, &addeditinv::Textpersensup_Change);
    on(Textpersenour, &QLineEdit::textChanged, &addeditinv::Textpersenour_Change);
    on(browsebtn, &QPushButton::clicked, &addeditinv::browsebtn_Click);
    on(delpicturebtn, &QPushButton::clicked, &addeditinv::delpicturebtn_Click);
    // The name is qualified so that it means the designer's close button and not QWidget::close.
    on(Ui::addeditinv::close, &QPushButton::clicked, &addeditinv::close_Click);
    on(add, &QPushButton::clicked, &addeditinv::add_Click);
    on(Koreksibtn, &QPushButton::clicked, &addeditinv::Koreksibtn_Click);
    on(historyitemdetailbtn, &QPushButton::clicked, &addeditinv::historyitemdetailbtn_Click);
    on(historysaldoitembtn, &QPushButton::clicked, &addeditinv::historysaldoitembtn_Click);
    on(lostprofitbtn, &QPushButton::clicked, &addeditinv::lostprofitbtn_Click);
}

// Locks the kind combo when the business deals only in goods or only in services. It adds the
// default outlet name to the supplier caption and shows the alternative prices only when that
// setting holds a real 0.
void addeditinv::Form_Load()
{
    const QString bj = core::getDBProperty("BarangJasa");
    if (bj == QLatin1String("barang") || bj == QLatin1String("jasa")) kelompok->setEnabled(false);
    else if (bj == QLatin1String("barangdanjasa")) kelompok->setEnabled(true);
    const QVariant outlet = db::scalar("select mastername from masteroutlet where defaultaktif = -1");
    if (outlet.isValid()) Label1->setText(db::text(outlet) + " / Supplier");
    bool ok = false;
    // ok is checked as well, so a missing or non-numeric "Setting" hides the alternative price
    // boxes, while "0" shows them.
    const bool alternative = settingNumber("Setting", &ok) == 0 && ok;
    for (QWidget *w : {static_cast<QWidget *>(costx), static_cast<QWidget *>(costxLabel),
                       static_cast<QWidget *>(retailx), static_cast<QWidget *>(retailxLabel)})
        w->setVisible(alternative);
    Label18->setText(settingNumber("Barcode System") != 0 ? "Barcode" : "Kode Barang");
}

// Returns null if the window cannot be opened as this type. The info frame is hidden and the
// existing-code grid shown, so the user can see which codes are taken while typing.
addeditinv *addeditinv::openForNewItem()
{
    auto *w = dynamic_cast<addeditinv *>(ui::openWindow("addeditinv"));
    if (!w) return nullptr;
    w->FrameInfo->hide();
    w->DataGrid2->show();
    w->DataGrid2Caption->show();
    w->showShares(false);
    // The unit list is filled before the kind is preset, so a service keeps
    // the base unit "PCS" the kind gives it.
    w->fillUnitChoices();
    const QString bj = core::getDBProperty("BarangJasa");
    if (bj == QLatin1String("barang")) {
        // Goods keep the unit widgets; with the barcode setting on, the code caption also mentions
        // barcodes.
        w->chooseKind(0);
        w->Label18->setText(settingNumber("Barcode System") != 0 ? "Kode Barang / Barcode :" : "Kode Barang");
    } else if (bj == QLatin1String("jasa")) {
        w->chooseKind(1);
    } else if (bj == QLatin1String("barangdanjasa")) {
        w->chooseKind(0);
    }
    // Conversion controls stay disabled until a base unit is picked; Combo2_Click enables them
    // again.
    w->List1->clear();
    w->List2->clear();
    w->Combo1->setEnabled(false);
    w->unit->setEnabled(false);
    w->setbtn->setEnabled(false);
    w->unit->clear();
    w->Combo1->clear();
    w->Combo2->setEnabled(true);
    w->Label7->show();
    w->SSTab1->setCurrentIndex(0);
    // The inventory list window, if it is loaded, is hidden while a new item is being entered.
    if (QWidget *list = ui::loaded("inventory")) list->hide();
    return w;
}

// Returns null if the window cannot be opened. When no row has this id, the boxes stay blank, but
// the permission, conversion and quantity-lock setup below still runs.
addeditinv *addeditinv::openForEdit(qint64 itemId)
{
    auto *w = dynamic_cast<addeditinv *>(ui::openWindow("addeditinv"));
    if (!w) return nullptr;
    w->FrameInfo->show();
    w->DataGrid2->hide();
    w->DataGrid2Caption->hide();
    w->qty->setEnabled(false);
    w->fillUnitChoices();
    w->ComboVendorID->clear();
    w->ComboVendorCode->clear();
    // The ID and code combos are filled in the same order, so index i in one matches index i in
    // the other; ComboVendorCode_Click relies on this. Only vendors whose statustitipbarang is not
    // 0 are listed.
    if (db::tableExists("vendor")) {
        for (const QSqlRecord &r :
             db::rows("select id, vendorcode from vendor where statustitipbarang <> 0 order by vendorcode")) {
            w->ComboVendorID->addItem(db::text(r.value("id")));
            w->ComboVendorCode->addItem(db::text(r.value("vendorcode")));
        }
    }
    w->ComboVendorID->setCurrentIndex(-1);
    w->ComboVendorCode->setCurrentIndex(-1);

    const auto found = db::rows("select * from inventory where id = ?", {itemId});
    if (!found.isEmpty()) {
        const QSqlRecord r = found.first();
        const QString code = db::text(r.value("itemname"));
        w->setWindowTitle("Edit Persediaan Barang - Kode Barang: " + code);
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget())) sub->setWindowTitle(w->windowTitle());
        w->iname->setText(code);
        w->saveid->setText(db::text(r.value("id")));
        w->idesc->setText(db::text(r.value("itemdesc")));
        w->stype->setText(db::text(r.value("type")));
        const QString category = db::text(r.value("category"));
        if (!category.isEmpty()) {
            // Any category other than "BARANG" counts as a service, and once a category is stored
            // the kind can no longer be changed.
            w->chooseKind(category == QLatin1String("BARANG") ? 0 : 1);
            w->kelompok->setEnabled(false);
        }
        w->jenis->setText(db::text(r.value("jenis")));
        // Stored figures are written as the boxes read them back.
        auto shown = [](const QVariant &v, ui::NumberRule rule) {
            // A null column stays empty rather than showing 0.
            return v.isNull() ? QString() : ui::numberBoxText(v.toDouble(), rule.decimals);
        };
        w->cost->setText(shown(r.value("cost"), ui::kMoney));
        w->retail->setText(shown(r.value("retail"), ui::kMoney));
        w->costx->setText(shown(r.value("costx"), ui::kMoney));
        w->retailx->setText(shown(r.value("retailx"), ui::kMoney));
        w->qty->setText(shown(r.value("qty"), ui::kQuantity));
        w->qtyMin->setText(shown(r.value("qtymin"), ui::kQuantity));
        w->qtyMax->setText(shown(r.value("qtymax"), ui::kQuantity));
        w->comment->setText(db::text(r.value("comment")));
        // readNumbers accepts this exact text even when it is negative, so a stored figure saves
        // unchanged while a new negative entry is refused.
        for (const QLineEdit *box : {w->cost, w->retail, w->costx, w->retailx, w->qty, w->qtyMin, w->qtyMax})
            w->m_openedWith.insert(box, box->text());
        // This comes after chooseKind, so the stored unit replaces the "PCS" that a service sets.
        // It also clears the conversion lists, which is why they are filled only further down.
        w->setBaseUnitText(db::text(r.value("unit")));
        w->Checktitipan->setChecked(db::isYes(r.value("flagtitipan")));
        // setChecked does not emit clicked, so the visibility and amount update is run here by
        // hand.
        w->Checktitipan_Click();
        // The share captions follow the stored flag as well.
        w->showShares(w->Checktitipan->isChecked());
        // Share figures that are null show as "0" so that they read back as numbers.
        auto orZero = [](const QVariant &v) { return v.isNull() ? QStringLiteral("0") : numberText(v.toDouble()); };
        w->Textpersensup->setText(orZero(r.value("bagipersensup")));
        w->Labelbagihasilsup->setText(orZero(r.value("bagihargasup")));
        w->Textpersenour->setText(orZero(r.value("bagipersenour")));
        w->Labelbagihasilour->setText(orZero(r.value("bagihargaour")));
        // Value on hand is stored qty times stored cost, for example 12 × 1500 = 18000, shown as
        // rupiah.
        w->infoonhand->setText(core::formatRupiah(r.value("qty").toDouble() * r.value("cost").toDouble()));
        const QVariant vendorId = r.value("vendorid");
        if (!vendorId.isNull() && db::tableExists("vendor")) {
            const auto vendor = db::rows("select id, vendorcode from vendor where id = ?", {vendorId});
            if (!vendor.isEmpty()) {
                // findText gives -1 when the stored vendor is not among the listed vendors, which
                // leaves both combos blank.
                w->ComboVendorID->setCurrentIndex(w->ComboVendorID->findText(db::text(vendor.first().value("id"))));
                w->ComboVendorCode->setCurrentIndex(
                    w->ComboVendorCode->findText(db::text(vendor.first().value("vendorcode"))));
            }
        }
        w->List1->clear();
        w->List2->clear();
        const QString list = db::text(r.value("unitconversion"));
        if (!list.isEmpty()) {
            // The stored text is split into units in List1 and factors in List2, at matching
            // indexes.
            for (const items::UnitFactor &e : items::parseUnitConversion(list)) {
                w->List1->addItem(e.unit);
                w->List2->addItem(e.factorText);
            }
        }
        // From here on a failing step is skipped: these are extras.
        ui::guard([&] {
            const QString picture = db::text(r.value("picture"));
            if (!picture.isEmpty()) {
                w->Image2->show();
                w->pictureloc->setText(picture);
                w->Image1->hide();
                w->Image2->setPixmap(QPixmap(picture));
            } else {
                w->Image2->hide();
                w->pictureloc->clear();
                w->Image1->show();
            }
        });
        // Sales are sorted newest first, so the single value taken is the latest sale date.
        QString lastSale = QStringLiteral("Belum Pernah Terjual");
        if (db::tableExists("sales")) {
            const QVariant d =
                db::scalar("select transdate from sales where itemid = ? order by transdate desc", {itemId});
            if (d.isValid() && !d.isNull())
                lastSale = core::formatTanggalMask(core::dateValueText(db::toDate(d)));
        }
        w->invlastdate->setText(lastSale);
    }
    // The purchase price is the logged-in user's to see, by their own right.
    const auto me = db::rows("select manageeditinventory from employee where id = ?", {core::loginid().toLongLong()});
    if (!me.isEmpty() && !db::isYes(me.first().value(0))) {
        w->LabelHargaBeli->hide();
        w->cost->hide();
    }
    // The choices are by name and leave out the base unit and every unit already in the list.
    w->refillConversionChoices(true);
    w->Combo1->setCurrentIndex(-1);
    w->add->show();
    w->Combo1->setEnabled(true);
    w->unit->setEnabled(true);
    w->setbtn->setEnabled(true);
    w->unit->clear();
    w->Combo1->setCurrentIndex(-1);
    bool ok = false;
    // A missing or non-numeric setting locks quantity editing, and so does 1; only some other
    // number leaves the box editable.
    const double lock = core::getDBProperty("Lock Qty Edit Inventory").trimmed().toDouble(&ok);
    if (!ok || lock == 1) w->qty->setReadOnly(true);
    w->Frame2->show();
    w->FrameInfo->show();
    w->SSTab1->setCurrentIndex(0);
    w->Label7->hide();
    return w;
}

// Fills the base unit choices from the unit table with nothing selected.
void addeditinv::fillUnitChoices()
{
    Combo2->clear();
    for (const QSqlRecord &r : db::rows("select unit from unitinv order by unit")) Combo2->addItem(db::text(r.value(0)));
    Combo2->setCurrentIndex(-1);
}

// The units that may still be added: not the base unit, not one already set.
// The edit opener offers them by name; "Set" in the table's own order.
void addeditinv::refillConversionChoices(bool byName)
{
    Combo1->clear();
    const QString base = Combo2->currentText().trimmed();
    QStringList set;
    for (int i = 0; i < List1->count(); ++i) set << List1->item(i)->text().trimmed();
    QStringList offered;
    for (const QSqlRecord &r : db::rows(byName ? QStringLiteral("select unit from unitinv order by unit")
                                               : QStringLiteral("select unit from unitinv order by id"))) {
        const QString u = db::text(r.value(0));
        // The base unit and the listed units are compared trimmed, and offered stops a unit that
        // appears twice in the table from being listed twice.
        if (u.trimmed() == base || set.contains(u.trimmed()) || offered.contains(u)) continue;
        offered << u;
        Combo1->addItem(u);
    }
    Combo1->setCurrentIndex(-1);
}

// Setting the index in code does not emit activated, so the kind handler is called directly.
void addeditinv::chooseKind(int index)
{
    kelompok->setCurrentIndex(index);
    kelompok_Click();
}

// The index becomes -1 when the text is not in the list, yet the text is still shown.
// Combo2_Change then disables the conversion controls for an unknown unit and always clears the
// conversion lists.
void addeditinv::setBaseUnitText(const QString &text)
{
    Combo2->setCurrentIndex(Combo2->findText(text, Qt::MatchExactly));
    Combo2->setEditText(text);
    Combo2_Change();
}

// Goods show the quantity and unit widgets and the second tab; services hide them and force the
// base unit "PCS".
void addeditinv::kelompok_Click()
{
    const bool goods = kelompok->currentIndex() == 0;
    for (QWidget *w : std::initializer_list<QWidget *>{Label11, qty, Label27, Combo2, Label4, qtyMin, Label5, qtyMax})
        w->setVisible(goods);
    if (goods) {
        Label18->setText("Kode Barang");
        Label21->setText("Nama Barang");
        LabelHargaBeli->setText("Harga Beli:");
        Label2->setText("Harga Jual:");
        labl->setText("Tipe Barang :");
    } else {
        // Going through setBaseUnitText also empties any conversions, since a service keeps none.
        setBaseUnitText("PCS");
        Label18->setText("Kode Jasa");
        Label21->setText("Nama Jasa");
        LabelHargaBeli->setText("Harga Modal Jasa:");
        Label2->setText("Harga Jasa:");
        labl->setText("Tipe Jasa :");
    }
    SSTab1->setCurrentIndex(0);
    // Moving to tab 0 first means a hidden tab 1 is never left as the current tab.
    SSTab1->setTabVisible(1, goods);
}

// The base unit must match a list entry exactly. Otherwise every conversion control is disabled
// and cleared. When it matches, every other unit is offered in table order, compared without
// trimming.
void addeditinv::Combo2_Click()
{
    const QString text = Combo2->currentText();
    if (text.isEmpty() || Combo2->findText(text, Qt::MatchExactly) < 0) {
        Combo1->setEnabled(false);
        unit->setEnabled(false);
        setbtn->setEnabled(false);
        unit->clear();
        Combo1->clear();
        List1->clear();
        List2->clear();
        return;
    }
    Combo1->clear();
    for (const QSqlRecord &r : db::rows("select unit from unitinv order by id")) {
        const QString u = db::text(r.value(0));
        if (u != text) Combo1->addItem(u);
    }
    Combo1->setCurrentIndex(-1);
    Labelunit->setText(text);
    Combo1->setEnabled(true);
    unit->setEnabled(true);
    setbtn->setEnabled(true);
}

void addeditinv::Combo2_Change()
{
    // A typed or written base unit starts the conversion list afresh.
    Combo2_Click();
    List1->clear();
    List2->clear();
}

// Both the unit and its factor must be filled before a conversion is added.
void addeditinv::setbtn_Click()
{
    if (Combo1->currentText().isEmpty() || unit->text().isEmpty()) {
        ui::msgbox("Satuan tidak boleh kosong!");
        return;
    }
    setUnitConversion();
    // The choices are rebuilt in table order, so the unit just set is no longer offered.
    refillConversionChoices(false);
    Combo1->setCurrentIndex(-1);
    unit->clear();
}

// Replaces the conversion rather than adding a duplicate. Every entry with this unit name is
// removed from both lists at the same index, then the new pair is appended. i is not advanced
// after a removal because the next item moves into that slot. For example, BOX:12 and LUSIN:12
// with LUSIN set to 10 becomes BOX:12 and LUSIN:10.
void addeditinv::setUnitConversion()
{
    const QString name = Combo1->currentText();
    for (int i = 0; i < List1->count();) {
        if (List1->item(i)->text() == name) {
            delete List1->takeItem(i);
            if (i < List2->count()) delete List2->takeItem(i);
        } else {
            ++i;
        }
    }
    List1->addItem(name);
    List2->addItem(unit->text());
}

// Shows the margin on cost as (retail − cost) / cost × 100, rounded half-even to 2 places. For
// example, cost 1000 and retail 1250 give 25. If either figure is 0 the margin is hidden, which
// also avoids dividing by zero.
void addeditinv::DisplayProsenLaba()
{
    const double c = num(cost), r = num(retail);
    if (c == 0 || r == 0) {
        prosenlabalabel->hide();
        prosenlaba->hide();
        prosenlabel->hide();
        return;
    }
    const double p = db::roundHalfEven((r - c) / c * 100.0, 2);
    prosenlabalabel->show();
    prosenlaba->show();
    prosenlabel->show();
    // Only a margin of -1 or below shows "RUGI"; cost 1000 with retail 995 shows "-0,5". add_Click
    // looks for "RUGI" before asking to continue.
    if (p > -1) {
        prosenlaba->setText(numberText(p));
        prosenlaba->setStyleSheet(QString());
    } else {
        prosenlaba->setText("RUGI");
        prosenlaba->setStyleSheet("color: red");
    }
}

// Runs only for a new item, whose saveid is "0". It lists up to 20 stored codes that start with
// the typed text, ignoring case.
void addeditinv::DisplayGridExistingItemCode()
{
    if (saveid->text() != QLatin1String("0")) return;
    const QString code = iname->text();
    QSqlQueryModel *m;
    if (!code.isEmpty()) {
        DataGrid2Caption->setText("Tampil 20 Huruf Depan Kode Barang Yang Sudah Ada : " + code);
        m = ui::bindGrid(DataGrid2,
                            "select itemname, itemdesc, type, category from inventory where " +
                                db::caselessLike("itemname") + " order by itemname limit 20",
                            {code + "%"});
    } else {
        DataGrid2Caption->clear();
        // Id -1 matches no row, which leaves an empty grid that still has its headers.
        m = ui::bindGrid(DataGrid2, "select itemname, itemdesc, type, category from inventory where id = -1");
    }
    const char *captions[] = {"Kode Barang", "Nama Barang", "Tipe", "Kategori"};
    for (int i = 0; i < 4; ++i) m->setHeaderData(i, Qt::Horizontal, captions[i]);
}

QString addeditinv::businessName() const { return core::getNamaUsaha(); }

// Shows or hides all six share widgets together, the percentage captions included.
void addeditinv::showShares(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Labelsup, Labelour, Textpersensup, Textpersenour,
                                                       Labelpersensup, Labelpersenour})
        w->setVisible(visible);
}

// Toggles only four widgets, so the percentage captions keep their current visibility. Each amount
// is percent / 100 × retail, for example 10 and 50000 give 5000. The business name is added to the
// own caption only while the box is checked.
void addeditinv::Checktitipan_Click()
{
    const bool on = Checktitipan->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Labelsup, Labelour, Textpersensup, Textpersenour})
        w->setVisible(on);
    Labelbagihasilour->setText(numberText(num(Textpersenour) / 100.0 * num(retail)));
    Labelbagihasilsup->setText(numberText(num(retail) * num(Textpersensup) / 100.0));
    Labelpersensup->setText(kShareCaption + ComboVendorCode->currentText());
    Labelpersenour->setText(on ? kShareCaption + businessName() : kShareCaption);
}

// Keeps the ID combo on the same index as the code combo. Each caption is then written twice, and
// the final version ends with the recomputed share amount.
void addeditinv::ComboVendorCode_Click()
{
    ComboVendorID->setCurrentIndex(ComboVendorCode->currentIndex());
    const QString vendor = ComboVendorCode->currentText();
    Labelpersensup->setText(kShareCaption + vendor);
    Labelpersenour->setText(kShareCaption + businessName());
    showShares(Checktitipan->isChecked());
    Labelbagihasilour->setText(numberText(num(Textpersenour) / 100.0 * num(retail)));
    Labelbagihasilsup->setText(numberText(num(retail) * num(Textpersensup) / 100.0));
    Labelpersensup->setText(kShareCaption + vendor + " " + Labelbagihasilsup->text());
    Labelpersenour->setText(kShareCaption + businessName() + " " + Labelbagihasilour->text());
}

// Recomputes the supplier amount from the percentage and the retail price; the caption loses any
// amount appended earlier.
void addeditinv::Textpersensup_Change()
{
    Labelbagihasilsup->setText(numberText(num(Textpersensup) / 100.0 * num(retail)));
    Labelpersensup->setText(kShareCaption + ComboVendorCode->currentText());
}

// Same as for the supplier share, for the own share.
void addeditinv::Textpersenour_Change()
{
    Labelbagihasilour->setText(numberText(num(Textpersenour) / 100.0 * num(retail)));
    Labelpersenour->setText(kShareCaption + businessName());
}

// On cancel the previous picture and path stay, but the picture view is shown anyway.
void addeditinv::browsebtn_Click()
{
    const QString file = pictureChooser()(this);
    if (file != kFileStart) {
        Image2->setPixmap(QPixmap(file));
        pictureloc->setText(file);
    }
    Image2->show();
    Image1->hide();
}

// Clearing the path is enough to store no picture, since add_Click saves pictureloc as it stands.
void addeditinv::delpicturebtn_Click()
{
    pictureloc->clear();
    Image2->hide();
    Image1->show();
}

// The window is only hidden, so it keeps its state.
void addeditinv::close_Click() { hide(); }

// Builds "unit:factor" pairs joined by commas, for example "BOX:12,LUSIN:12"; a unit with no
// factor at its index gets an empty part after the colon.
QString addeditinv::unitConversionText() const
{
    QStringList parts;
    for (int i = 0; i < List1->count(); ++i)
        parts << List1->item(i)->text() + ':' + (i < List2->count() ? List2->item(i)->text() : QString());
    return parts.join(',');
}

void addeditinv::saveUnitConversion(const QString &itemId)
{
    items::writeUnitConversion(itemId.trimmed().toLongLong(), unitConversionText());
}

// Reads all eleven figures into n, setting each to 0 first. It stops at the first box in use that
// is refused, shows a message, focuses that box if it is visible and returns false.
bool addeditinv::readNumbers(ItemNumbers &n)
{
    // The kind is judged by the combo text "JASA", and a service skips the three quantity boxes.
    const bool service = kelompok->currentText().trimmed() == QLatin1String("JASA");
    // A box with a key filter reads by its rule; the others take any figure.
    struct Box { QLineEdit *box; QString name; double *out; bool used; ui::NumberRule rule; };
    auto caption = [](const QLabel *l) { return l->text().remove(':').trimmed(); };
    const Box boxes[] = {
        {qty, caption(Label11), &n.qty, !service, ui::kQuantity},
        {qtyMin, caption(Label4), &n.qtymin, !service, ui::kQuantity},
        {qtyMax, caption(Label5), &n.qtymax, !service, ui::kQuantity},
        {cost, caption(LabelHargaBeli), &n.cost, true, ui::kMoney},
        {retail, caption(Label2), &n.retail, true, ui::kMoney},
        {costx, caption(costxLabel), &n.costx, true, ui::kMoney},
        {retailx, caption(retailxLabel), &n.retailx, true, ui::kMoney},
        {Textpersensup, QStringLiteral("Persen Pembagian Supplier"), &n.persensup, true, kAnyFigure},
        {Labelbagihasilsup, QStringLiteral("Bagi Hasil Supplier"), &n.hargasup, true, kAnyFigure},
        {Textpersenour, QStringLiteral("Persen Pembagian Sendiri"), &n.persenour, true, kAnyFigure},
        {Labelbagihasilour, QStringLiteral("Bagi Hasil Sendiri"), &n.hargaour, true, kAnyFigure},
    };
    for (const Box &b : boxes) {
        *b.out = 0;
        // A paste passes no key filter, so a minus sign is refused here (it
        // would store a negative price or stock), unless the box still shows
        // the stored figure it opened with.
        ui::NumberRule rule = b.rule;
        if (b.box->text() == m_openedWith.value(b.box)) rule.negative = true;
        const auto v = ui::readNumber(b.box->text(), rule);
        if (!v) {
            // For a service, a refused quantity is skipped silently and stays 0.
            if (!b.used) continue;
            // Text made only of allowed keys but refused by the rule, such as a minus sign or too
            // many decimals, gets the rule's own message; anything else gets the plain "must be a
            // number".
            ui::msgbox(ui::onlyNumberKeys(b.box->text(), rule) ? ui::numberRefusal(b.name, rule)
                                                               : b.name + " harus berupa angka!");
            if (b.box->isVisible()) b.box->setFocus();
            return false;
        }
        *b.out = *v;
    }
    return true;
}

// Checks the code, the description, code uniqueness and the base unit in that order, before any
// figure is read. An id of 0 means a new item.
void addeditinv::add_Click()
{
    const qint64 id = saveid->text().trimmed().toLongLong();
    const bool isNew = id == 0;
    const QString code = iname->text().trimmed();
    if (code.isEmpty()) {
        ui::msgbox(items::kEmptyCode);
        iname->setFocus();
        return;
    }
    if (idesc->text().isEmpty()) {
        ui::msgbox("Nama Barang tidak boleh kosong!");
        idesc->setFocus();
        return;
    }
    // Uniqueness is checked only for a new item, so an edit may keep its own code.
    if (isNew && db::exists("select id from inventory where itemname = ?", {code})) {
        ui::msgbox(items::kDuplicateCode);
        return;
    }
    if (isNew && Combo2->currentText().isEmpty()) {
        ui::msgbox("Satuan tidak boleh kosong!");
        return;
    }
    ItemNumbers n{};
    if (!readNumbers(n)) return;
    items::ItemValues v;
    v.itemname = iname->text();
    v.itemdesc = idesc->text();
    v.type = stype->text();
    v.jenis = jenis->text();
    v.category = kelompok->currentText();
    v.unit = Combo2->currentText();
    v.comment = comment->text();
    v.picture = pictureloc->text();
    v.cost = n.cost;
    v.retail = n.retail;
    v.costx = n.costx;
    v.retailx = n.retailx;
    v.qty = n.qty;
    v.qtymin = n.qtymin;
    v.qtymax = n.qtymax;
    v.bagipersensup = n.persensup;
    v.bagihargasup = n.hargasup;
    v.bagipersenour = n.persenour;
    v.bagihargaour = n.hargaour;
    v.unitconversion = unitConversionText();
    // A value out of range is refused before the questions, as the store would.
    items::checkItemValues(v, isNew);
    // A loss margin needs its own confirmation, then the general save question follows.
    if (prosenlaba->text() == QLatin1String("RUGI") &&
        !ui::ask(QStringList{"Perbandingan Harga Beli dan Harga Jual = RUGI!", "Lanjutkan?"}))
        return;
    if (!ui::ask("Yakin Simpan ?")) return;

    unit->setText(Combo2->currentText());
    // After an edit the inventory list is opened again; after an insert it is not.
    if (!isNew) {
        items::updateItem(id, v, core::writername());
        ui::msgbox("Data Persediaan Barang telah dirubah");
        ui::openWindow("inventory");
    } else {
        items::insertItem(v, core::writername());
        ui::msgbox("Data Persediaan Barang telah ditambah");
    }
    hide();
}

// Only works for a stored item, and passes the box texts as they stand.
void addeditinv::Koreksibtn_Click()
{
    if (saveid->text() == QLatin1String("0")) return;
    ui::openWith<stock::ItemCorrection>(QStringLiteral("inventoryKoreksi"),
                                        {.id = saveid->text(),
                                         .code = iname->text(),
                                         .name = idesc->text(),
                                         .qty = qty->text(),
                                         .unit = Combo2->currentText(),
                                         .cost = cost->text()});
}

namespace {

// The edited item as the history and balance windows show it from the
// editor: the boxes as they stand, the value from the stored row. False,
// with "Data Kosong", when the item was deleted meanwhile.
bool editedItem(const addeditinv *w, const QString &windowName, qint64 *id, stock::ItemHeader *h)
{
    // Any open window with that name is unloaded first so it opens fresh for this item. The value
    // is the stored qty × cost, not what the boxes show.
    ui::unload(windowName);
    const auto found = db::rows("select id, qty, cost from inventory where id = ?", {w->saveid->text().trimmed().toLongLong()});
    if (found.isEmpty()) {
        ui::msgbox("Data Kosong");
        return false;
    }
    *id = found.first().value("id").toLongLong();
    *h = {w->iname->text(), w->idesc->text(), w->kelompok->currentText(), w->stype->text(), w->qty->text(),
          w->Combo2->currentText(), found.first().value("qty").toDouble() * found.first().value("cost").toDouble()};
    return true;
}

}  // namespace

void addeditinv::historyitemdetailbtn_Click()
{
    qint64 id = 0;
    stock::ItemHeader h;
    // Opens the item history only if the item still exists.
    if (editedItem(this, "historyitem", &id, &h))
        ui::openWith<qint64, stock::ItemHeader>(QStringLiteral("historyitem"), id, h);
}

void addeditinv::historysaldoitembtn_Click()
{
    qint64 id = 0;
    stock::ItemHeader h;
    // Same as the history button, for the balance history window.
    if (editedItem(this, "historysaldoitem", &id, &h))
        ui::openWith<qint64, stock::ItemHeader>(QStringLiteral("historysaldoitem"), id, h);
}

// Opens the profit view without checking that the item exists, and logs the view with the item
// code.
void addeditinv::lostprofitbtn_Click()
{
    ui::openWith<qint64>(QStringLiteral("inventorylabarugiitem"), saveid->text().trimmed().toLongLong());
    core::insertToLog(core::writername(), QStringLiteral("Lihat Laba/Rugi Saldo Inventory, Kode = ") + iname->text());
}
