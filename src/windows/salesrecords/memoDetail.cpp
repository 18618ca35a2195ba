/*
 * The invoice line list window. It lists the lines of a period (detailList and detailTotals), a
 * range, a search, or one invoice through openForInvoice, which the invoice list reaches through
 * salesrecords::showInvoiceLines. Every list goes through DisplayGridMemoDetail, which hides No
 * Nota and, unless Check2 is ticked, the cost columns. For the "JASA" type it also renames the
 * item columns. m_totalsShown records whether the grid holds a list with totals, so Check2_Click
 * shows the profit labels only beside such a list.
 */
#include "salesrecords/memoDetail.h"

#include "core/moneytext.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "salesrecords/lineview.h"
#include "stock/stockwindows.h"

#include <QRadioButton>

NORV_REGISTER_WINDOW(memoDetail)
NORV_REGISTER_ENTRY("rekaptransaksidetailshort", [] { memoDetail::openToday(); })

namespace {

// Captions and widths by grid position. 0 is the date and 8 is the centred Qty. 10 to 14 are
// money, and 12 to 14 (HPP per Satuan, Total HPP, Total Laba) are the cost columns behind the
// supervisor check.
const QList<salesrecords::Column> kMemoDetailColumns = {
    {"Tanggal", 1035},      {"No. Invoice", 1515},  {"No Nota", 900},         {"Kode Cust", 1005},
    {"Nama Cust.", 1500},   {"Jenis", 900},         {"Kode Barang", 1200},   {"Nama Barang", 2100},
    {"Qty", 450},           {"Unit", 600},          {"Harga Satuan", 1200},  {"Total Harga", 1200},
    {"HPP per Satuan", 1200}, {"Total HPP", 1200},  {"Total Laba", 1200},    {"Outlet", 1050}};

// The cost columns open on the same right as the invoice list's Edit button.
const char *const kCostRight = "managerekaptransaksiedit";

}  // namespace

namespace salesrecords {
void showInvoiceLines(const QString &nofaktur) { memoDetail::openForInvoice(nofaktur); }
}  // namespace salesrecords

memoDetail::memoDetail(QWidget *parent) : Form(parent)
{
    setupUi(this);
    auto period = ui::PeriodFilter::usualControls(
        this, {{Option7, 0}, {Option1, 7}, {Option2, 14}, {Option8, 21}, {Option3, 30}, {Option4, 90}, {Option5, 180},
                  {Option6, 360}});
    period.today = ledger::today;
    m_period = new ui::PeriodFilter(period, this);
    connect(m_period, &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        if (p.option < 0) listRange(p);
        else periodClicked();
    });
    on(ComboOutlet, &QComboBox::currentIndexChanged, &memoDetail::ComboOutlet_Click);
    on(ComboKategori, &QComboBox::currentIndexChanged, &memoDetail::ComboKategori_Click);
    on(sdatebtn, &QAbstractButton::clicked, &memoDetail::sdatebtn_Click);
    on(edatebtn, &QAbstractButton::clicked, &memoDetail::edatebtn_Click);
    on(recclosebtn, &QAbstractButton::clicked, &memoDetail::recclosebtn_Click);
    on(SearchText, &QLineEdit::textChanged, &memoDetail::SearchText_Change);
    on(Check2, &QAbstractButton::clicked, &memoDetail::Check2_Click);

    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->setWordWrap(false);
    DataGrid1->setItemDelegateForColumn(0, new stock::DateDelegate(QStringLiteral("dd-MMM-yy"), DataGrid1));
    DataGrid1->setItemDelegateForColumn(8, new ui::CenterDelegate(DataGrid1));
    // Harga Satuan, Total Harga and the three cost columns are right-aligned money.
    for (int c : {10, 11, 12, 13, 14}) DataGrid1->setItemDelegateForColumn(c, new ui::RightMoneyDelegate(DataGrid1));
}

memoDetail *memoDetail::openToday()
{
    auto *w = dynamic_cast<memoDetail *>(ui::openWindow(QStringLiteral("memoDetail")));
    // Checking Option7 makes the period strip list today's lines.
    if (w) w->Option7->setChecked(true);
    return w;
}

memoDetail *memoDetail::openForInvoice(const QString &nofaktur)
{
    auto *w = dynamic_cast<memoDetail *>(ui::openWindow(QStringLiteral("memoDetail")));
    if (!w) return nullptr;
    // The invoice's lines are bound, then the totals are hidden: one invoice has no totals.
    w->DisplayGridMemoDetail(salesrecords::invoiceLines(nofaktur));
    w->showTotals(false);
    return w;
}

void memoDetail::Form_Load()
{
    m_loading = true;
    Category->setCurrentIndex(0);
    // Profit, margin and their captions stay hidden until a check passes beside a listed period.
    showProfit(false);
    salesrecords::fillOutlets(ComboOutlet, ComboOutletID);
    m_normal = salesrecords::normalAmounts();
    salesrecords::fillSalesTypes(ComboKategori, !m_normal);
    // Nothing is listed until the opener asks.
    m_loading = false;
}

salesrecords::ListFilter memoDetail::filter() const
{
    // Always passes true for allInvoices, unlike the invoice list's mode-dependent value.
    return salesrecords::filterOf(ComboOutlet, ComboOutletID, ComboKategori, true, m_normal);
}

void memoDetail::DisplayGridMemoDetail(const salesrecords::ListStatement &list)
{
    salesrecords::bindList(DataGrid1, list);
    QList<int> hidden = {2};
    // The cost columns are hidden on every rebind unless the check is ticked, so a new list keeps
    // them closed.
    if (!Check2->isChecked()) hidden << 12 << 13 << 14;
    // A copy, so the shared table keeps the goods captions for every other sales type.
    QList<salesrecords::Column> columns = kMemoDetailColumns;
    if (m_jasa) {
        columns[6].caption = "Kode Jasa";
        columns[7].caption = "Nama Jasa";
    }
    salesrecords::layoutColumns(DataGrid1, columns, hidden);
}

void memoDetail::DisplayGridTransaksiDetail(const QDate &start)
{
    DisplayGridMemoDetail(salesrecords::detailList(filter(), start, QDate()));
}

namespace {
void writeTotals(memoDetail *w, const salesrecords::DetailTotals &t)
{
    w->totalhargaLabel->setText(core::formatRupiah(t.sales));
    w->totallabaLabel->setText(core::formatRupiah(t.profit));
    // The margin from the amounts as written, so it agrees with them.
    w->Labelprosen->setText(salesrecords::marginText(salesrecords::marginOf(
        core::moneyValue(w->totalhargaLabel->text()), core::moneyValue(w->totallabaLabel->text()))));
}
}  // namespace

void memoDetail::DisplayTotalTransaksiDetail(const QDate &start)
{
    writeTotals(this, salesrecords::detailTotals(filter(), start, QDate()));
}

void memoDetail::DisplayTotalTransaksiDetailRange(const QString &start, const QString &end)
{
    writeTotals(this, salesrecords::detailTotals(filter(), core::parseDateValue(start.trimmed()),
                                                 core::parseDateValue(end.trimmed())));
}

void memoDetail::showTotals(bool shown)
{
    // Check2_Click reads this flag to decide whether profit may appear.
    m_totalsShown = shown;
    totalhargaLabel->setVisible(shown);
    Label9->setVisible(shown);
}

void memoDetail::showProfit(bool shown)
{
    for (QWidget *w : {static_cast<QWidget *>(totallabaLabel), static_cast<QWidget *>(Labelprosen),
                       static_cast<QWidget *>(Label10), static_cast<QWidget *>(Label11)})
        w->setVisible(shown);
}

void memoDetail::listPeriod(const QDate &start)
{
    DisplayGridTransaksiDetail(start);
    DisplayTotalTransaksiDetail(start);
    showTotals(true);
    // Profit appears only while the supervisor check is ticked.
    showProfit(Check2->isChecked());
    m_period->clearClicked();
}

void memoDetail::periodClicked()
{
    if (m_loading) return;
    listPeriod(m_period->chosen().from);
}

void memoDetail::ComboOutlet_Click()
{
    if (m_loading) return;
    ComboOutletID->setCurrentIndex(ComboOutlet->currentIndex());
    listPeriod(m_period->chosen().from);
}

void memoDetail::ComboKategori_Click()
{
    if (m_loading) return;
    // Exactly "JASA": the item columns are services.
    m_jasa = ComboKategori->currentText() == QLatin1String("JASA");
    listPeriod(m_period->chosen().from);
}

void memoDetail::listRange(const ui::Period &p)
{
    DisplayGridMemoDetail(salesrecords::detailList(filter(), p.from, p.to));
    DisplayTotalTransaksiDetailRange(startdate->text(), enddate->text());
    showTotals(true);
    showProfit(Check2->isChecked());
}

void memoDetail::SearchText_Change()
{
    if (m_loading) return;
    // A typed text that matches no entry gives -1.
    const int entry = Category->findText(Category->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    DisplayGridMemoDetail(salesrecords::detailSearch(filter(), entry, SearchText->text()));
    showTotals(false);
    // A search has no totals, so both totals and profit are hidden and m_totalsShown becomes
    // false.
    showProfit(false);
    m_period->clearClicked();
}

void memoDetail::Check2_Click()
{
    // The check's own button is the cost columns: the label stands in for it.
    const int id = salesrecords::runRightsCheck(Check2, totallabaLabel, userprivate->text(), passwdsu2->text(),
                                                kCostRight, QStringLiteral("Anda Tidak Mempunyai Akses"));
    // runRightsCheck returns 0 on failure, and any other id means the check passed.
    const bool shown = id != 0;
    // The cost columns are opened or closed in place, without listing again.
    for (int c : {12, 13, 14}) DataGrid1->setColumnHidden(c, !shown);
    if (shown) {
        // Widths come from the shared table, because these columns may never have been laid out
        // while hidden.
        for (int c : {12, 13, 14}) ui::fitColumn(DataGrid1, c, kMemoDetailColumns[c].widthTwips);
    }
    // A search or one invoice has no totals: the profit of an earlier list is not shown beside it.
    showProfit(shown && m_totalsShown);
}

void memoDetail::sdatebtn_Click() { pickers::openDatePicker(startdate, startdatemask); }
void memoDetail::edatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }
void memoDetail::recclosebtn_Click() { hideForm(); }
