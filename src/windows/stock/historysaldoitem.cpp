/*
 * Shows and edits an item's monthly stock balances for one year. saveid loads the item's header
 * and the year's months from saldoitem. Choosing a row copies its id, month and four figures into
 * the edit boxes. Check2 opens Frame3 only for a user holding the right who types their password.
 * savebtn checks the right again, reads all four figures and writes them back to that row with a
 * log line in one transaction.
 */
#include "stock/historysaldoitem.h"

#include "core/activitylog.h"
#include "core/moneytext.h"
#include "core/passwords.h"
#include "core/session.h"
#include "core/settings.h"
#include "ledger/ledger.h"
#include "pickers/FindInOutForm.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "stock/stockwindows.h"

#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSqlRecord>
#include <cmath>

NORV_REGISTER_WINDOW(historysaldoitem)

namespace {

// A month's stock figures; a stored figure below 0 reads back as shown.
constexpr ui::NumberRule kFigure{ui::kQuantity.decimals, true};

// Shared by Check2_Click and savebtn_Click.
const QString kNoHistoryAccess = QStringLiteral("Anda Tidak Mempunyai Akses");

}  // namespace

historysaldoitem::historysaldoitem(QWidget *parent) : Form(parent)
{
    setupUi(this);
    for (QLineEdit *box : {SaldoAwalText, MutasiDebitText, MutasiKreditText, SaldoAkhirText})
        ui::acceptNumberKeys(box, ui::kQuantity);
    // The year combo accepts up to four digits; chosenYear still rejects values outside 1 to 9999.
    comboyear->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), comboyear));
    // A model is set here so that DataGrid1->selectionModel() exists for the connection made
    // below.
    DataGrid1->setModel(new QSqlQueryModel(DataGrid1));
    // Column 2 is transdate, shown as a month; columns 3 to 6 are the four figures.
    DataGrid1->setItemDelegateForColumn(2, new stock::DateDelegate(QStringLiteral("MMM yyyy"), DataGrid1));
    for (int c = 3; c <= 6; ++c) DataGrid1->setItemDelegateForColumn(c, new ui::QuantityDelegate(DataGrid1));
    on(saveid, &QLineEdit::textChanged, &historysaldoitem::saveid_Change);
    on(YearDetailBtn, &QPushButton::clicked, &historysaldoitem::YearDetailBtn_Click);
    on(DataGrid1->selectionModel(), &QItemSelectionModel::currentChanged, &historysaldoitem::DataGrid1_RowColChange);
    on(DataGrid1, &QTableView::clicked, &historysaldoitem::DataGrid1_RowColChange);
    on(Check2, &QCheckBox::toggled, &historysaldoitem::Check2_Click);
    on(savebtn, &QPushButton::clicked, &historysaldoitem::savebtn_Click);
    on(searchbtn, &QPushButton::clicked, &historysaldoitem::searchbtn_Click);
    on(printbtn, &QPushButton::clicked, &historysaldoitem::printbtn_Click);
    on(saldobtn, &QPushButton::clicked, &historysaldoitem::saldobtn_Click);
    on(recclosebtn, &QPushButton::clicked, &historysaldoitem::recclosebtn_Click);
}

void historysaldoitem::fillYears()
{
    comboyear->clear();
    // Years run from the DBStart year through the current year; if DBStart cannot be read as a
    // date, the combo stays empty.
    const QDate start = core::parseDateValue(core::getDBProperty("DBStart").trimmed());
    const int now = ledger::today().year();
    if (start.isValid())
        for (int y = start.year(); y <= now; ++y) comboyear->addItem(QString::number(y));
    const int i = comboyear->findText(QString::number(now));
    // The current year is chosen if listed, else the first year; an empty combo gets -1.
    comboyear->setCurrentIndex(i >= 0 ? i : (comboyear->count() > 0 ? 0 : -1));
}

int historysaldoitem::chosenYear() const
{
    bool ok = false;
    const int y = comboyear->currentText().trimmed().toInt(&ok);
    // Text that is empty, not a number or outside 1 to 9999 gives 0.
    return ok && y >= 1 && y <= 9999 ? y : 0;
}

void historysaldoitem::DisplayGridHistorySaldoItem(qint64 itemId)
{
    const int year = chosenYear();
    // The year is bound as the range of its days; no year, no rows.
    const QDate from = year ? QDate(year, 1, 1) : QDate(1900, 1, 1);
    const QDate to = year ? QDate(year + 1, 1, 1) : from;
    ui::bindGrid(DataGrid1,
                 "select id, itemid, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir from saldoitem"
                 " where itemid = ? and transdate >= ? and transdate < ? order by transdate, id",
                 {itemId, db::date(from), db::date(to)},
                 {{"id", 0, false}, {"itemid", 0, false}, {"Bulan", 1200}, {"Saldo Awal", 1500},
                  {"Mutasi Debit", 1500}, {"Mutasi Kredit", 1500}, {"Saldo Akhir", 1500}});
}

void historysaldoitem::saveid_Change()
{
    const QSqlRecord r = stock::showItem(this, saveid, saveid->text().trimmed().toLongLong(),
                                         "Rekap Saldo Persediaan Barang - Kode Barang: ");
    if (r.isEmpty()) return;
    // The grid is bound with the id from the found record, and only when a year is shown.
    if (!comboyear->currentText().isEmpty()) DisplayGridHistorySaldoItem(r.value("id").toLongLong());
}

void historysaldoitem::YearDetailBtn_Click()
{
    // Reloading the year drops any chosen row, so the figures and month are cleared too.
    DisplayGridHistorySaldoItem(saveid->text().trimmed().toLongLong());
    clearFigures();
    bulan->clear();
}

void historysaldoitem::clearFigures()
{
    // An id of 0 marks that no row is chosen; savebtn refuses it.
    saldoitemid->setText("0");
    for (QLineEdit *box : {SaldoAwalText, MutasiDebitText, MutasiKreditText, SaldoAkhirText}) box->clear();
}

void historysaldoitem::DataGrid1_RowColChange()
{
    const int row = ui::currentRow(DataGrid1);
    if (row < 0) return;
    auto cell = [&](const char *f) { return db::text(ui::rowValue(DataGrid1, row, QLatin1String(f))); };
    saldoitemid->setText(cell("id"));
    // The month is written in the US locale, for example a March row reads as March and the
    // two-digit year.
    bulan->setText(core::usLocale().toString(db::toDate(ui::rowValue(DataGrid1, row, "transdate")), "MMMM yy"));
    auto figure = [&](const char *f) {
        const QVariant v = ui::rowValue(DataGrid1, row, QLatin1String(f));
        // A null figure leaves its box empty, which savebtn refuses until a number is typed.
        return v.isNull() ? QString() : ui::numberBoxText(v.toDouble(), kFigure.decimals);
    };
    SaldoAwalText->setText(figure("saldoawal"));
    MutasiDebitText->setText(figure("mutasidebit"));
    MutasiKreditText->setText(figure("mutasicredit"));
    SaldoAkhirText->setText(figure("saldoakhir"));
}

// The logged-in user holds the right now (it may be taken away meanwhile).
bool historysaldoitem::mayEdit() const
{
    // The right is read on each call, so a right removed after the frame opened still blocks
    // saving.
    return core::employeeHolds(core::loginid().toInt(), "manageprivateinventory");
}

void historysaldoitem::closeGuard()
{
    // m_inGuard makes the toggled signal from unchecking return early in Check2_Click.
    const QScopedValueRollback<bool> busy(m_inGuard, true);
    Check2->setChecked(false);
    Frame3->hide();
}

void historysaldoitem::Check2_Click()
{
    // Setting Check2 below emits toggled again; the guard stops that from verifying a second time.
    if (m_inGuard) return;
    const QScopedValueRollback<bool> busy(m_inGuard, true);
    // The typed text is verified, exactly as typed, against the stored hash.
    const bool passed = mayEdit() && core::checkEmployeePassword(core::loginid().toInt(), passwdsu2->text());
    // A failed check unchecks the box and hides Frame3 again.
    Check2->setChecked(passed);
    Frame3->setVisible(passed);
    if (!passed) ui::msgbox(kNoHistoryAccess);
}

void historysaldoitem::savebtn_Click()
{
    if (!mayEdit()) {
        // The frame is closed before the message so the edit boxes are no longer offered.
        closeGuard();
        ui::msgbox(kNoHistoryAccess);
        return;
    }
    if (saldoitemid->text().trimmed().toLongLong() == 0) {
        ui::msgbox("Pilih Bulan Saldo di tabel");
        return;
    }
    const struct { QLineEdit *box; const char *empty; const char *name; } boxes[] = {
        {SaldoAwalText, "Masukan Saldo Awal", "Saldo Awal"},
        {MutasiDebitText, "Masukan Mutasi Debit", "Mutasi Debit"},
        {MutasiKreditText, "Masukan Mutasi Kredit", "Mutasi Kredit"},
        {SaldoAkhirText, "Masukan Saldo Akhir", "Saldo Akhir"},
    };
    double figures[4];
    // Boxes are checked in order; the first empty or unreadable one stops the save and takes the
    // focus.
    for (int i = 0; i < 4; ++i) {
        const QString t = boxes[i].box->text();
        if (t.isEmpty()) {
            ui::msgbox(QString::fromLatin1(boxes[i].empty));
            boxes[i].box->setFocus();
            return;
        }
        const auto v = ui::readNumber(t, kFigure);
        figures[i] = v.value_or(0.0);
        if (!v) {
            const QString name = QString::fromLatin1(boxes[i].name);
            ui::msgbox(ui::onlyNumberKeys(t, kFigure) ? ui::numberRefusal(name, kFigure) : name + " harus diisi angka");
            boxes[i].box->setFocus();
            return;
        }
    }
    if (!ui::ask("Yakin rubah Saldo?")) return;
    {
        // The update and its log line are committed together, only after both have run.
        db::Transaction tx;
        db::execute("update saldoitem set saldoawal = ?, mutasidebit = ?, mutasicredit = ?, saldoakhir = ? "
                    "where id = ?",
                    {figures[0], figures[1], figures[2], figures[3], saldoitemid->text().trimmed().toLongLong()});
        core::insertToLog(core::writername(),
                          "Rubah Saldo - Kode Barang = " + itemname->text() + " - Bulan : " + bulan->text());
        tx.commit();
    }
    ui::msgbox("Saldo sudah dirubah");
    // The grid is rebound for the chosen year, and the boxes are cleared because the old row
    // selection is gone.
    DisplayGridHistorySaldoItem(saveid->text().trimmed().toLongLong());
    clearFigures();
}

void historysaldoitem::searchbtn_Click()
{
    // Writing the chosen id into saveid fires saveid_Change.
    if (auto *f = pickers::openFinder<FindInOutForm>(QStringLiteral("saldoitem"), -1))
        f->chosen = {this, [this](const QString &id) { saveid->setText(id); }};
}

void historysaldoitem::printbtn_Click() { printing::showPrintWindow("crsaldoitem"); }

// The inventory report window comes with the reports subsystem.
void historysaldoitem::saldobtn_Click() { ui::openWindow("CRInventory", true); }

void historysaldoitem::recclosebtn_Click() { hideForm(); }

historysaldoitem *historysaldoitem::openForItem(qint64 itemId, const stock::ItemHeader &header)
{
    // The window is unloaded first so it is rebuilt fresh for this item.
    ui::unload("historysaldoitem");
    auto *w = ui::form<historysaldoitem>("historysaldoitem");
    if (!w) return nullptr;
    w->saveid->setText(QString::number(itemId));
    stock::writeHeader(w, header, "Rekap Saldo Persediaan Barang - Kode Barang: ");
    core::insertToLog(core::writername(), "Lihat Rekap Saldo Inventory, Kode = " + header.code);
    ui::showWindow("historysaldoitem");
    // The grid is bound again after fillYears so it shows the year chosen there, whatever
    // saveid_Change found in the combo before.
    w->fillYears();
    w->DisplayGridHistorySaldoItem(itemId);
    return w;
}
