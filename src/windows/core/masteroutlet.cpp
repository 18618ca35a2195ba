/*
 * Runs the outlet window, which lists outlets, loads one into the editor, and saves or deletes it.
 * Picking a grid row only writes its id into saveid. The text change on saveid then loads that
 * row's fields, the invoice-number examples and three picture frames. addbtn_Click checks the
 * editor and passes it to core::saveOutlet, with editId giving 0 for a new outlet. deletebtn_Click
 * checks refusals, asks for confirmation, and deletes inside a transaction. m_loading stops
 * saveid_Change from running again while it rewrites saveid itself. Frame index i links
 * pictureFrame(i) with kFlagColumns[i] and kPathColumns[i].
 */
#include "core/masteroutlet.h"

#include "core/activitylog.h"
#include "core/numbering.h"
#include "core/outletstore.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QIntValidator>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QScopeGuard>

NORV_REGISTER_WINDOW(masteroutlet)

namespace {

// The only kind this window sets in the editor, and the list filter it goes back to after a save
// or a kind pick.
const QString kOutlet = QStringLiteral("OUTLET");
// ComboJenis2_Click turns this entry into an empty kind, so DisplayGridOutlet drops its where
// clause and lists every outlet.
const QString kAllKinds = QStringLiteral("<< SEMUA >>");
const QString kPictureFilters = QStringLiteral("GIF Files (*.gif *.GIF);;JPG Files (*.jpg *.JPG)");
// Passed as the preselected filter, so the dialog opens showing JPG files.
const QString kJpgFilter = QStringLiteral("JPG Files (*.jpg *.JPG)");

// Column of each picture frame's switch and path, in frame order.
const char *const kFlagColumns[] = {"flaglogo", "flaglogologinform", "flaglogowallpaper"};
// The order must match pictureFrame and pictureRefusals in addbtn_Click, because all three are
// indexed by the same frame number.
const char *const kPathColumns[] = {"pathlogo", "pathlogologinform", "pathlogowallpaper"};

// Reads the file as a picture, whatever its name says; null when it is none.
QImage readPicture(const QString &path)
{
    // A blank or all-space path gives a null image without opening any file.
    if (path.trimmed().isEmpty()) return QImage();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // read() returns a null image when the file can't be decoded, and every caller tests for that.
    return reader.read();
}

// A picture named by a stored row: shown when it loads, otherwise nothing.
void showStoredPicture(QLabel *preview, const QString &path)
{
    const QImage picture = readPicture(path);
    // A missing or unreadable file clears the preview rather than leaving the earlier outlet's
    // picture on view.
    if (picture.isNull()) preview->clear();
    else preview->setPixmap(QPixmap::fromImage(picture));
}

// Shown after a save or delete whenever core reports that it repaired the active outlet.
const QStringList kRepairMessage = {QStringLiteral("Salah Satu Outlet Harus Ada yang AKTIF"),
                                    QStringLiteral("Sistem akan membuat Salah Satu Outlet menjadi Aktif")};

// Invoices keep the outlet they were sold under; removing it would leave
// them, the ledger and the stock out of step.
bool hasInvoices(int outletId)
{
    // Each table is queried only if it exists, so a database without one of them still answers;
    // the first match returns true.
    for (const char *table : {"salesinfo", "sales"}) {
        if (!db::tableExists(table)) continue;
        if (db::exists(QStringLiteral("select outletid from %1 where outletid = ?").arg(table), {outletId}))
            return true;
    }
    return false;
}

QStringList deleteRefusal(int outletId)
{
    // Refusing the last outlet is checked before invoices, so with one outlet left this message
    // wins even if it has sales.
    if (db::scalar("select count(id) from masteroutlet").toInt() == 1)
        return {QStringLiteral("Outlet tidak bisa dihapus semua, harus ada salah satu outlet yang aktif"),
                QStringLiteral("Silahkan dirubah")};
    if (hasInvoices(outletId))
        return {QStringLiteral("Outlet tidak bisa dihapus, masih ada transaksi penjualan di outlet ini")};
    // An empty list means the delete is allowed.
    return {};
}

}  // namespace

// Empty by default, in which case browse opens QFileDialog itself.
masteroutlet::OpenFileFunction masteroutlet::openFileHook;

masteroutlet::masteroutlet(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // Only non-negative integers can be typed, and 0 means a new outlet.
    saveid->setValidator(new QIntValidator(0, INT_MAX, saveid));

    // The model is parented to the grid; gridModel casts it back.
    DataGrid1->setModel(new QSqlQueryModel(DataGrid1));

    on(ComboJenis2, &QComboBox::activated, &masteroutlet::ComboJenis2_Click);
    on(Combojenis, &QComboBox::activated, &masteroutlet::Combojenis_Click);
    // Moving the current cell with the keys loads the row just as a click does.
    on(DataGrid1->selectionModel(), &QItemSelectionModel::currentChanged, &masteroutlet::DataGrid1_RowColChange);
    // The list opens with a row marked but not loaded: a click on that row
    // must load it too.
    on(DataGrid1, &QTableView::clicked, &masteroutlet::DataGrid1_RowColChange);
    on(saveid, &QLineEdit::textChanged, &masteroutlet::saveid_Change);
    on(symbol, &QLineEdit::textChanged, &masteroutlet::symbol_Change);
    on(newbtn, &QPushButton::clicked, &masteroutlet::newbtn_Click);
    on(closebtn, &QPushButton::clicked, &masteroutlet::closebtn_Click);
    on(addbtn, &QPushButton::clicked, &masteroutlet::addbtn_Click);
    on(deletebtn, &QPushButton::clicked, &masteroutlet::deletebtn_Click);
    on(browsebtn, &QPushButton::clicked, &masteroutlet::browsebtn_Click);
    on(browse2btn, &QPushButton::clicked, &masteroutlet::browse2btn_Click);
    on(browse3btn, &QPushButton::clicked, &masteroutlet::browse3btn_Click);
    on(delpicturebtn, &QPushButton::clicked, &masteroutlet::delpicturebtn_Click);
    on(delpicture2btn, &QPushButton::clicked, &masteroutlet::delpicture2btn_Click);
    on(delpicture3btn, &QPushButton::clicked, &masteroutlet::delpicture3btn_Click);
}

// Order matters here: the list is filled first, then each frame is set to its no-picture button
// and the first numbering style is chosen. The stored examples are shown after that.
void masteroutlet::Form_Load()
{
    ComboJenis2->setCurrentText(kOutlet);
    ComboJenis2_Click();
    Option1->setChecked(true);
    Option3->setChecked(true);
    Option5->setChecked(true);
    Opt1->setChecked(true);
    showStoredExamples();
    // With exactly one outlet its id goes into saveid, and the text change loads it; with more,
    // the editor stays empty until a row is picked.
    if (db::scalar("select count(id) from masteroutlet").toInt() == 1)
        saveid->setText(db::scalar("select id from masteroutlet").toString());
}

void masteroutlet::DisplayGridOutlet(const QString &kind)
{
    // Rows with defaultaktif -1 show 'YA' and all others show blank. The id column stays in the
    // model, though hidden, because the row change reads it by name.
    QString sql = QStringLiteral(
        "select id, mastername, symbol, case when defaultaktif = -1 then 'YA' else '' end as defaultaktif, "
        "companyslogan, companyaddress, companycity, companyphone, companyfax, flaglogo, pathlogo "
        "from masteroutlet");
    // The kind is bound as a parameter, and an empty kind adds no filter.
    if (!kind.isEmpty()) sql += QStringLiteral(" where jenis = ?");
    sql += QStringLiteral(" order by mastername");

    ui::bindGrid(DataGrid1, sql, kind.isEmpty() ? QVariantList{} : QVariantList{kind},
                 {{"id", 0, false},
                  {"Nama Outlet", 1740},
                  {"Symbol Transaksi", 780},
                  {"Default Aktif", 795},
                  {"Slogan", 2190},
                  {"Alamat", 5550},
                  {"Kota", 1740},
                  {"Telp.", 1740},
                  {"Fax.", 0, false},
                  {"flaglogo", 0, false},
                  {"pathlogo", 0, false}});
}

void masteroutlet::ComboJenis2_Click()
{
    DisplayGridOutlet(ComboJenis2->currentText() == kAllKinds ? QString() : ComboJenis2->currentText());
}

// Picking a kind in the editor resets the list to OUTLET and refills it, whichever kind was
// picked.
void masteroutlet::Combojenis_Click()
{
    ComboJenis2->setCurrentText(kOutlet);
    ComboJenis2_Click();
}

// Only sets saveid; the actual load happens in saveid_Change through textChanged.
void masteroutlet::DataGrid1_RowColChange()
{
    const QModelIndex current = DataGrid1->currentIndex();
    if (!current.isValid()) return;
    saveid->setText(ui::currentValue(DataGrid1, "id").toString());
}

void masteroutlet::saveid_Change()
{
    // Set while this method rewrites saveid, so the rewrite doesn't start a second load.
    if (m_loading) return;
    bool ok = false;
    const int id = saveid->text().trimmed().toInt(&ok);
    // Text that isn't a number, such as an empty box, leaves the editor untouched.
    if (!ok) return;
    if (id == 0) {
        // Id 0 clears these text boxes and the active mark only. custinfo, the style choice and
        // the picture frames keep their contents.
        for (QLineEdit *box : {mastername, symbol, cslogan, caddress, ccity, cphone, cfax}) box->clear();
        Check1->setChecked(false);
        return;
    }
    const auto found = db::rows("select * from masteroutlet where id = ?", {id});
    // An id with no row leaves the editor as it was.
    if (found.isEmpty()) return;
    const QSqlRecord r = found.first();

    m_loading = true;
    // Clears the flag on every exit from here on.
    const auto done = qScopeGuard([this] { m_loading = false; });
    // Normalises the typed id, for example "007" becomes "7"; the flag keeps this from loading
    // again.
    if (saveid->text() != QString::number(id)) saveid->setText(QString::number(id));
    mastername->setText(db::text(r, "mastername"));
    symbol->setText(db::text(r, "symbol"));
    Check1->setChecked(db::isYes(r.value("defaultaktif")));
    caddress->setText(db::text(r, "companyaddress"));
    ccity->setText(db::text(r, "companycity"));
    cslogan->setText(db::text(r, "companyslogan"));
    cphone->setText(db::text(r, "companyphone"));
    cfax->setText(db::text(r, "companyfax"));
    custinfo->setText(db::text(r, "customerinfo"));
    setStyleChoice(db::isYes(r.value("pilih1")), db::isYes(r.value("pilih2")));
    showExamples(symbol->text());
    // The editor's kind is always forced to OUTLET, whatever kind is stored for the row.
    setKindOutlet();
    for (int i = 0; i < 3; ++i) {
        const PictureFrame f = pictureFrame(i);
        const bool used = db::isYes(r.value(kFlagColumns[i]));
        const QString path = db::text(r, kPathColumns[i]);
        (used ? f.use : f.noUse)->setChecked(true);
        // Another outlet's picture must not stay on view as if it were this one's.
        if (used) showStoredPicture(f.preview, path);
        else f.preview->clear();
        // The path is shown even when the picture is switched off, so a save keeps it.
        f.path->setText(path);
    }
}

void masteroutlet::symbol_Change() { showExamples(symbol->text()); }

void masteroutlet::showExamples(const QString &symbolText)
{
    // An empty symbol falls back to the stored examples; otherwise two samples are built for today
    // with number 1, the first with true and the second with false.
    if (symbolText.isEmpty()) {
        showStoredExamples();
        return;
    }
    const QDate today = QDate::currentDate();
    contohnomorinvoice1->setText(core::nomorFakturText(symbolText, today, 1, true));
    contohnomorinvoice2->setText(core::nomorFakturText(symbolText, today, 1, false));
}

void masteroutlet::showStoredExamples()
{
    // Rows 1 and 2 of masternomorinvoice fill the two example labels; a missing row leaves its
    // label and description unchanged.
    const struct { int id; QLabel *example; QPlainTextEdit *description; } styles[] = {
        {1, contohnomorinvoice1, keterangan1},
        {2, contohnomorinvoice2, keterangan2},
    };
    for (const auto &s : styles) {
        const auto found = db::rows("select contohnomorinvoice, keterangan from masternomorinvoice where id = ?", {s.id});
        if (found.isEmpty()) continue;
        s.example->setText(db::text(found.first(), "contohnomorinvoice"));
        s.description->setPlainText(db::text(found.first(), "keterangan"));
    }
}

void masteroutlet::setStyleChoice(bool style1, bool style2)
{
    // A stored row may choose neither style, which exclusive buttons can't show.
    Opt1->setAutoExclusive(false);
    Opt2->setAutoExclusive(false);
    // Example: (true, true) checks Opt2 only, and (false, false) checks neither button.
    Opt1->setChecked(style1 && !style2);
    Opt2->setChecked(style2);
    // Exclusivity is restored so that user clicks act as a group again.
    Opt1->setAutoExclusive(true);
    Opt2->setAutoExclusive(true);
}

void masteroutlet::setKindOutlet() { Combojenis->setCurrentText(kOutlet); }

int masteroutlet::editId() const
{
    bool ok = false;
    const int id = saveid->text().trimmed().toInt(&ok);
    // Empty or unparsable text counts as 0, the same as a new outlet.
    return ok ? id : 0;
}

masteroutlet::PictureFrame masteroutlet::pictureFrame(int index)
{
    // Each frame is {use, noUse, path box, preview, placeholder}. Any index other than 0 or 1
    // falls to the third frame.
    switch (index) {
    case 0: return {Option2, Option1, pictureloc, Image2, Image1};
    case 1: return {Option4, Option3, pictureloc2, Image4, Image3};
    default: return {Option6, Option5, pictureloc3, Image6, Image5};
    }
}

void masteroutlet::browse(int index)
{
    // Pending events are handled before the modal dialog opens.
    QCoreApplication::processEvents();
    const PictureFrame f = pictureFrame(index);
    const QString folder = db::programFolder();
    QString chosen;
    // Tests set the hook so that no real dialog appears.
    if (openFileHook) {
        chosen = openFileHook(this, folder, kPictureFilters, kJpgFilter);
    } else {
        QString selected = kJpgFilter;
        chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), folder, kPictureFilters, &selected);
    }
    if (!chosen.isEmpty()) {
        const QImage picture = readPicture(chosen);
        // A file that isn't a picture is refused with a message; the earlier path and preview stay
        // as they were.
        if (picture.isNull()) {
            ui::msgbox(QStringLiteral("File yang dipilih bukan gambar"));
        } else {
            f.preview->setPixmap(QPixmap::fromImage(picture));
            // The path is stored absolute, whatever form the dialog returned.
            f.path->setText(QFileInfo(chosen).absoluteFilePath());
        }
    }
    // Runs on every exit, including a cancel or a refusal, so the preview replaces the placeholder
    // anyway.
    f.preview->show();
    f.placeholder->hide();
}

void masteroutlet::deletePicture(int index)
{
    const PictureFrame f = pictureFrame(index);
    // Only the path is cleared and the use button stays as it was. With use still checked,
    // addbtn_Click refuses the save until another picture is chosen.
    f.path->clear();
    f.preview->hide();
    f.placeholder->show();
}

void masteroutlet::hideWindow()
{
    // Inside an MDI area the subwindow frame is hidden; otherwise the widget itself is.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) sub->hide();
    else hide();
}

void masteroutlet::newbtn_Click()
{
    // fresh may be this same window if it is the one registered; if no window is loaded, nothing
    // more happens.
    ui::openWindow(QStringLiteral("masteroutlet"));
    auto *fresh = ui::loadedForm<masteroutlet>(QStringLiteral("masteroutlet"));
    if (!fresh) return;
    fresh->setKindOutlet();
    // Writing "0" runs saveid_Change, which clears the text boxes for a new outlet.
    fresh->saveid->setText(QStringLiteral("0"));
}

void masteroutlet::closebtn_Click() { hideWindow(); }

void masteroutlet::addbtn_Click()
{
    setKindOutlet();
    // The log names the outlet as typed; the table keeps it trimmed.
    const QString typedName = mastername->text();
    const QString name = typedName.trimmed();
    // The checks run in order: name, then symbol, then each picture frame in index order. The
    // first failure shows its message and stops the save.
    if (name.isEmpty()) {
        ui::msgbox(QStringLiteral("Nama Jenis Outlet tidak boleh kosong"));
        mastername->setFocus();
        return;
    }
    const QString symbolText = symbol->text().trimmed();
    if (symbolText.isEmpty()) {
        ui::msgbox(QStringLiteral("Symbol Nota tidak boleh kosong"));
        symbol->setFocus();
        return;
    }
    static const char *const pictureRefusals[] = {
        "Jika Pakai Gambar / LOGO untuk Invoice, maka pilih Gambar",
        "Jika Pakai Gambar / LOGO untuk Form Login dan Form Transaksi, maka pilih Gambar",
        "Jika Pakai Gambar / Foto untuk Background/Wallpaper, maka pilih Gambar",
    };
    for (int i = 0; i < 3; ++i) {
        const PictureFrame f = pictureFrame(i);
        // A frame switched to use must have a path, or the save is refused.
        if (f.use->isChecked() && f.path->text().trimmed().isEmpty()) {
            ui::msgbox(QString::fromUtf8(pictureRefusals[i]));
            return;
        }
    }

    core::OutletValues v;
    v.name = name;
    v.symbol = symbolText;
    v.address = caddress->text().trimmed();
    v.city = ccity->text().trimmed();
    v.phone = cphone->text().trimmed();
    v.fax = cfax->text().trimmed();
    // Unlike the other boxes, customer info and slogan are passed untrimmed.
    v.customerInfo = custinfo->text();
    v.slogan = cslogan->text();
    for (int i = 0; i < 3; ++i) {
        const PictureFrame f = pictureFrame(i);
        v.usePicture[i] = f.use->isChecked();
        v.picturePath[i] = f.path->text();
    }
    v.kind = Combojenis->currentText();
    v.style1 = Opt1->isChecked();
    v.style2 = Opt2->isChecked();
    v.active = Check1->isChecked();

    const int id = editId();
    bool repaired = false;
    // Id 0 inserts a new outlet, and any other id changes that row. saveOutlet reports a clash on
    // name or symbol and sets repaired.
    const core::OutletSaveResult result = core::saveOutlet(id, v, typedName, &repaired);
    if (result == core::OutletSaveResult::NameTaken) {
        ui::msgbox(QStringLiteral("Outlet sudah ada, masukan Jenis Outlet yang lain"));
        mastername->setFocus();
        return;
    }
    if (result == core::OutletSaveResult::SymbolTaken) {
        ui::msgbox(QStringLiteral("Symbol Nota sudah dipakai Outlet lain"));
        symbol->setFocus();
        return;
    }

    // After an insert, saveid stays 0 and only name and symbol are cleared, so the next save is
    // another new outlet.
    if (id == 0) {
        ui::msgbox(QStringLiteral("Outlet telah disimpan"));
        // The list filter follows the grid it refills.
        ComboJenis2->setCurrentText(kOutlet);
        DisplayGridOutlet(Combojenis->currentText());
        mastername->clear();
        symbol->clear();
        return;
    }

    if (repaired) ui::msgbox(kRepairMessage);
    // If the edited outlet is marked active and the login window has been built, the main window
    // and this one are hidden and login is shown. If it hasn't been built, only the message
    // appears.
    if (Check1->isChecked()) {
        ui::msgbox(QStringList{QStringLiteral("Outlet Telah dirubah"),
                               QStringLiteral("Jika merubah Outlet yang menjadi aktif maka harus login ulang")});
        // Every window starts again with the new business identity after the next login.
        if (ui::isBuilt(QStringLiteral("loginform"))) {
            hideWindow();
            if (QWidget *main = ui::loaded(QStringLiteral("MDIForm1"))) main->hide();
            ui::showWindow(QStringLiteral("loginform"));
        }
        return;
    }
    ui::msgbox(QStringLiteral("Data Sudah dirubah"));
    // After a plain change the window is opened again through the registry.
    ui::openWindow(QStringLiteral("masteroutlet"));
}

void masteroutlet::deletebtn_Click()
{
    const int id = editId();
    // Id 0 means no row is picked.
    if (id == 0) {
        ui::msgbox(QStringLiteral("Pilih Data di tabel"));
        return;
    }
    // Refusals are checked before asking, so the question never appears for an outlet that can't
    // go.
    QStringList refusal = deleteRefusal(id);
    if (!refusal.isEmpty()) {
        ui::msgbox(refusal);
        return;
    }
    if (!ui::ask(QStringList{
            QStringLiteral("Jika dihapus, maka semua transaksi yang berhubungan dengan outlet ini juga akan dihapus"),
            QStringLiteral("Yakin Hapus?")}))
        return;

    bool repaired = false;
    {
        // Commit happens only on the path where the delete is still allowed.
        db::Transaction tx;
        // Asked again inside the unit: the answer may have taken a while.
        refusal = deleteRefusal(id);
        if (refusal.isEmpty()) {
            // The name is read before the delete, since the log needs it once the row is gone.
            const QVariant name = db::scalar("select mastername from masteroutlet where id = ?", {id});
            // The log entry is written only when a row was actually removed.
            if (db::execute("delete from masteroutlet where id = ?", {id}) > 0)
                core::insertToLog(core::writername(), QStringLiteral("Hapus Data Outlet = ") + name.toString());
            // Its result decides whether kRepairMessage is shown once the unit is closed.
            repaired = core::repairActiveOutlet();
            tx.commit();
        }
    }
    // A refusal found inside the unit is reported here, after the uncommitted unit has closed.
    if (!refusal.isEmpty()) {
        ui::msgbox(refusal);
        return;
    }
    if (repaired) ui::msgbox(kRepairMessage);
    ui::msgbox(QStringLiteral("Data Master Outlet telah DIHAPUS"));
    ui::openWindow(QStringLiteral("masteroutlet"));
}
