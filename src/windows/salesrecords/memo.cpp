/*
 * The invoice list window. The period strip, the outlet and sales-type boxes and the search box
 * each rebuild the grid from a salesrecords statement through filter() and bind(). Period and
 * range lists also write the total label. openList sets the mode in viewmode before it chooses a
 * period option, so filter() already reads the new mode. m_loading silences the box handlers while
 * Form_Load fills the boxes. Two supervisor checks unlock delete and edit, and the user id each
 * one returns is checked again when its button is clicked.
 */
#include "salesrecords/memo.h"

#include "core/identity.h"
#include "core/moneytext.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "printing/invoices.h"
#include "salesrecords/lineview.h"
#include "stock/stockwindows.h"

#include <QRadioButton>

NORV_REGISTER_WINDOW(memo)

namespace {

const QString &kNoDeleteRight = salesrecords::kNoDeleteRight;
const QString kNoEditRight = QStringLiteral("Anda Tidak Mempunyai Akses");
// The right names are given to runRightsCheck when the box is ticked and to stillHolds at the
// button's click, so each pair must name the same right.
const char *const kDeleteRight = "managerekaptransaksihapus";
const char *const kEditRight = "managerekaptransaksiedit";

// Captions and widths by grid position. The constructor's delegates and bind()'s hidden list
// address these columns by number: 0 is ID, 8 to 16 are money, 9 is Disc % and 17 is Lunas.
// Inserting an entry shifts all of them.
const QList<salesrecords::Column> kMemoColumns = {
    {"ID", 915},           {"Tgl Invoice", 915},   {"No Invoice", 1515}, {"No Nota", 930},     {"Kode Customer", 1185},
    {"Nama Customer", 1635}, {"Alamat", 15},       {"Nama", 15},         {"Sub Total", 1545},  {"Disc %", 420},
    {"Discount", 1035},    {"Ongkos Kirim", 1035}, {"Grand Total", 1035}, {"Bayar", 1035},     {"Kembali", 1035},
    {"Dibayar", 1035},     {"Sisa", 1035},         {"Lunas ?", 1005},    {"Karyawan", 825},    {"Outlet", 1050},
    {"Jenis Penjualan", 915}};

}  // namespace

// The main window's openers of the list.
NORV_REGISTER_ENTRY("rekaptransaksishort", [] { memo::openList(QStringLiteral("sales"), &memo::Option7); })
NORV_REGISTER_ENTRY("memobtn", [] { memo::openList(QStringLiteral("sales"), &memo::Option7); })
NORV_REGISTER_ENTRY("memopiutangshort", [] { memo::openList(QStringLiteral("piutang"), &memo::Option3); })
NORV_REGISTER_ENTRY("receivepaymentbtn", [] { memo::openList(QStringLiteral("piutang"), &memo::Option7); })

memo::memo(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // Pairs each period option button with its number, from 0 for Option7 up to 360 for Option6.
    auto period = ui::PeriodFilter::usualControls(
        this, {{Option7, 0}, {Option1, 7}, {Option2, 14}, {Option8, 21}, {Option3, 30}, {Option4, 90}, {Option5, 180},
                  {Option6, 360}});
    // The strip takes its current date from ledger::today.
    period.today = ledger::today;
    m_period = new ui::PeriodFilter(period, this);
    connect(m_period, &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        // A negative option is the Filter button's range, listed from p.from to p.to. Any option
        // button lists from its start date only.
        if (p.option < 0) listRange(p);
        else periodClicked();
    });
    // Changing the outlet name also moves the id box to the same entry (see ComboOutlet_Click).
    on(ComboOutlet, &QComboBox::currentIndexChanged, &memo::ComboOutlet_Click);
    on(ComboKategori, &QComboBox::currentIndexChanged, &memo::ComboKategori_Click);
    on(sdatebtn, &QAbstractButton::clicked, &memo::sdatebtn_Click);
    on(edatebtn, &QAbstractButton::clicked, &memo::edatebtn_Click);
    on(recclosebtn, &QAbstractButton::clicked, &memo::recclosebtn_Click);
    on(SearchText, &QLineEdit::textChanged, &memo::SearchText_Change);
    on(printfaturbtn, &QAbstractButton::clicked, &memo::printfaturbtn_Click);
    on(printfatur2btn, &QAbstractButton::clicked, &memo::printfatur2btn_Click);
    on(previewdetailbtn, &QAbstractButton::clicked, &memo::previewdetailbtn_Click);
    on(bayarbtn, &QAbstractButton::clicked, &memo::bayarbtn_Click);
    on(Check1, &QAbstractButton::clicked, &memo::Check1_Click);
    on(delbtn, &QAbstractButton::clicked, &memo::delbtn_Click);
    on(Check2, &QAbstractButton::clicked, &memo::Check2_Click);
    on(modifybtn, &QAbstractButton::clicked, &memo::modifybtn_Click);

    // The grid is read-only and selects one whole row, so currentRow and currentValue always refer
    // to a single invoice.
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->setWordWrap(false);
    DataGrid1->setItemDelegateForColumn(1, new stock::DateDelegate(QStringLiteral("dd MMM yy"), DataGrid1));
    // Sub Total, Discount, Ongkos Kirim, Grand Total, Bayar, Kembali, Dibayar and Sisa are
    // right-aligned money.
    for (int c : {8, 10, 11, 12, 13, 14, 15, 16})
        DataGrid1->setItemDelegateForColumn(c, new ui::RightMoneyDelegate(DataGrid1));
    DataGrid1->setItemDelegateForColumn(9, new ui::CenterDelegate(DataGrid1));
    DataGrid1->setItemDelegateForColumn(17, new salesrecords::PaidCells(DataGrid1));
    // Hapus and Edit stay hidden until their supervisor check passes.
    modifybtn->setVisible(false);
    delbtn->setVisible(false);
}

memo *memo::openList(const QString &mode, PeriodOption option)
{
    auto *w = dynamic_cast<memo *>(ui::openWindow(QStringLiteral("memo")));
    if (!w) return nullptr;
    // The mode first, so the list the option brings up is already in it.
    w->viewmode->setText(mode);
    // Picks the option's radio button through the member pointer. If it is already checked,
    // setChecked(true) would not toggle it, so the list is rebuilt directly in the new mode. A
    // null button lists nothing.
    if (QRadioButton *o = w->*option) {
        if (o->isChecked()) w->periodClicked();
        else o->setChecked(true);
    }
    // This test is case-sensitive, while filter() ignores case when it reads the same text.
    const bool sales = mode == QLatin1String("sales");
    w->Framepiutang->setVisible(!sales);
    w->Framesales->setVisible(sales);
    return w;
}

void memo::Form_Load()
{
    // Filling the boxes fires currentIndexChanged, and m_loading makes those handlers return
    // without listing.
    m_loading = true;
    Category->setCurrentIndex(0);
    salesrecords::fillOutlets(ComboOutlet, ComboOutletID);
    // When the amounts are not normal, the default sales type is chosen and bind() hides Dibayar
    // and Sisa.
    m_normal = salesrecords::normalAmounts();
    salesrecords::fillSalesTypes(ComboKategori, !m_normal);
    m_loading = false;
}

salesrecords::ListFilter memo::filter() const
{
    // Every invoice only when viewmode reads "sales" in any case. Any other mode passes false for
    // allInvoices.
    return salesrecords::filterOf(ComboOutlet, ComboOutletID, ComboKategori,
                                  viewmode->text().compare(QLatin1String("sales"), Qt::CaseInsensitive) == 0,
                                  m_normal);
}

void memo::bind(const salesrecords::ListStatement &list)
{
    salesrecords::bindList(DataGrid1, list);
    // The ID column is always hidden, because it is read only through currentValue("id").
    QList<int> hidden = {0};
    if (!m_normal) hidden << 15 << 16;
    salesrecords::layoutColumns(DataGrid1, kMemoColumns, hidden);
}

void memo::DisplayGridMemo(const QDate &start)
{
    // Passes a null end date. listRange passes the range's end instead.
    bind(salesrecords::memoList(filter(), start, QDate()));
}

void memo::DisplayTotalMemo(const QDate &start)
{
    totalhargaLabel->setText(core::formatRupiah(salesrecords::memoTotal(filter(), start, QDate())));
}

void memo::DisplayTotalMemoRange(const QString &start, const QString &end)
{
    // The range total parses the date boxes' texts, while the range grid uses the strip's p.from
    // and p.to.
    totalhargaLabel->setText(core::formatRupiah(
        salesrecords::memoTotal(filter(), core::parseDateValue(start.trimmed()), core::parseDateValue(end.trimmed()))));
}

void memo::listFrom(const QDate &start)
{
    DisplayGridMemo(start);
    DisplayTotalMemo(start);
    // Shown again, because a search hides the total label.
    totalhargaLabel->setVisible(true);
}

void memo::periodClicked()
{
    if (m_loading) return;
    listFrom(m_period->chosen().from);
}

void memo::ComboOutlet_Click()
{
    if (m_loading) return;
    // Keeps the id box on the same entry, so filterOf reads the id that belongs to the chosen
    // outlet.
    ComboOutletID->setCurrentIndex(ComboOutlet->currentIndex());
    listFrom(m_period->chosen().from);
}

void memo::ComboKategori_Click()
{
    if (m_loading) return;
    listFrom(m_period->chosen().from);
}

void memo::sdatebtn_Click() { pickers::openDatePicker(startdate, startdatemask); }
void memo::edatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }

void memo::listRange(const ui::Period &p)
{
    bind(salesrecords::memoList(filter(), p.from, p.to));
    DisplayTotalMemoRange(startdate->text(), enddate->text());
    totalhargaLabel->setVisible(true);
}

void memo::recclosebtn_Click() { hideForm(); }

void memo::SearchText_Change()
{
    if (m_loading) return;
    // A text typed into the category box picks no entry.
    const int entry = Category->findText(Category->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The second argument is true when the outlet box is on its first entry, "<< SEMUA >>", or has
    // no entry (-1).
    const QString column = salesrecords::memoSearchColumn(entry, ComboOutlet->currentIndex() <= 0);
    bind(salesrecords::memoSearch(filter(), column, SearchText->text()));
    // A search list has no total, so the label from an earlier list is hidden.
    totalhargaLabel->setVisible(false);
}

void memo::printfaturbtn_Click()
{
    // With no current row, only the message "Data Kosong" is shown.
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox(QStringLiteral("Data Kosong"));
        return;
    }
    const QString key = printing::notaKey(core::getSelectNota(), false);
    // An empty key prints nothing.
    if (key.isEmpty()) return;
    // The list keys read this grid's current row; the invoice saved last on
    // this workstation stays the one the saved-invoice keys print.
    printing::printNota(printing::notaInvoiceId(), key);
}

void memo::previewdetailbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox(QStringLiteral("Data Kosong"));
        return;
    }
    // Opens the line list window on this invoice's lines (memoDetail::openForInvoice).
    salesrecords::showInvoiceLines(ui::currentValue(DataGrid1, QStringLiteral("nofaktur")).toString().trimmed());
}

void memo::bayarbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox(QStringLiteral("Data Kosong"));
        return;
    }
    // A paid invoice is refused before the payment window opens.
    if (db::isYes(ui::currentValue(DataGrid1, QStringLiteral("statuspaid")))) {
        ui::msgbox(QStringLiteral("Piutang ini sudah LUNAS"));
        return;
    }
    // The payment window loads the invoice and its lines (DisplayGridMasterService2).
    ui::openWith<QString>(QStringLiteral("receiveable2"),
                          ui::currentValue(DataGrid1, QStringLiteral("nofaktur")).toString().trimmed());
}

void memo::Check1_Click()
{
    // Stores the checked user's id, or 0 on failure. delbtn_Click tests it again with stillHolds.
    m_deleter = salesrecords::runRightsCheck(Check1, delbtn, userhapus->text(), passwdsu->text(), kDeleteRight,
                                             kNoDeleteRight);
}

void memo::Check2_Click()
{
    m_editor = salesrecords::runRightsCheck(Check2, modifybtn, useredit->text(), pass->text(), kEditRight, kNoEditRight);
}

void memo::delbtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox(QStringLiteral("Tabel Kosong"));
        return;
    }
    // The right is checked again at the click, so a check that has since lost the right unticks
    // the box and hides the button.
    if (!salesrecords::stillHolds(m_deleter, kDeleteRight, Check1, delbtn, kNoDeleteRight)) return;
    const QString nofaktur = ui::currentValue(DataGrid1, QStringLiteral("nofaktur")).toString();
    const QString nama = ui::currentValue(DataGrid1, QStringLiteral("nama")).toString();
    // The listed total is only shown in the question. deleteInvoice gets the trimmed invoice
    // number, the outlet text and the deleting user.
    const double listed = ui::currentValue(DataGrid1, QStringLiteral("totalsales")).toDouble();
    QString question = QStringLiteral("Yakin Hapus Data Transaksi No Invoice : ") + nofaktur + QStringLiteral(" ?\r") +
                       QStringLiteral("Nama Cust : ") + nama + QStringLiteral("\r") + QStringLiteral("Total Invoice : ") +
                       core::formatRupiah(listed);
    // The money already received goes back too: the user sees from where.
    for (const QString &line : salesrecords::reversalLines(nofaktur.trimmed())) question += QStringLiteral("\r") + line;
    // The lines of the question are joined with "\r".
    if (!ui::ask(question)) return;
    // A false result stops here with no message of this window's own.
    if (!salesrecords::deleteInvoice(nofaktur.trimmed(), ComboOutlet->currentText(), m_deleter)) return;
    ui::msgbox(QStringLiteral("Data Transaksi telah dihapus"));
    // This window is replaced: nothing of it is touched after this.
    openList(QStringLiteral("sales"), &memo::Option3);
}

void memo::modifybtn_Click()
{
    if (ui::currentRow(DataGrid1) < 0) return;
    if (!salesrecords::stillHolds(m_editor, kEditRight, Check2, modifybtn, kNoEditRight)) return;
    const qint64 id = ui::currentValue(DataGrid1, QStringLiteral("id")).toLongLong();
    // Hands the point of sale the invoice id and the editing user. If opening fails, this window
    // stays as it is.
    if (!ui::openWith<qint64, int>(QStringLiteral("pointsale"), id, m_editor)) return;
    // The list stays loaded with its filters behind the point of sale.
    hideForm();
    ui::showWindow(QStringLiteral("pointsale"));
}
