/*
 * Lists payment receipts, each joined to its invoice and customer, newest receipt first, all
 * through bindReceipts. conditions adds the outlet and sales-type filters: against salesinfo for
 * the list, and against receivepayment for the cash, transfer and deposit totals. The period
 * filter emits periodChosen. A negative option means the range in the date boxes, and any other
 * option means a preset number of days back from ledger::today. The "Setting" property, read in
 * Form_Load, picks which invoice total is shown and whether the amount columns and Frame4 appear.
 * When it is off, the sales type is fixed to the default type and hidden.
 */
#include "receivables/historyAR.h"

#include "core/moneytext.h"
#include "core/settings.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "receivables/rcvwidgets.h"

#include <QSignalBlocker>
#include <QSqlRecord>

NORV_REGISTER_WINDOW(historyAR)

namespace {

void openHistoryAR()
{
    // Option7 is the 0-day period, so these two entry keys open the window on today's receipts.
    if (auto *w = dynamic_cast<historyAR *>(ui::openWindow(QStringLiteral("historyAR")))) w->Option7->setChecked(true);
}

// Matches the first 14 selected columns by position, including the four extra nonota copies, which
// stay hidden. Columns 10 to 13 are the invoice total and the three receipt amounts formatted as
// money. Address, phone, total and id are selected but not shown.
const QList<ui::GridColumn> kReceivableHistoryColumns{
    {"Tgl Pembayaran", 1000}, {"No Bukti", 1500},  {"No Invoice", 1600}, {"No Nota", 0, false},
    {"nonota", 0, false},     {"nonota", 0, false}, {"nonota", 0, false}, {"nonota", 0, false},
    {"Kode Cust", 1200},      {"Nama", 2200},       {"Grand Total Invoice", 1700}, {"Cash", 1500},
    {"Debit/Transfer", 1500}, {"Uang Muka Yg Sudah Diterima", 1800},
};

// The captions of the period options, in the order the filter is given them.
const char *const kPeriodCaptions[] = {"Hari Ini", "1 Minggu", "2 Minggu", "3 Minggu",
                                       "1 Bulan",  "3 Bulan",  "6 Bulan",  "1 Tahun"};

// Search fields by the position of the chosen Category entry.
const char *const kSearchFields[] = {"receivepayment.nobukti", "salesinfo.nofaktur", "salesinfo.nonota",
                                     "customers.custcode", "salesinfo.nama"};

// Any value other than 1 turns off the normal prices and the amount columns.
bool settingIsNormal() { return core::getDBProperty(QStringLiteral("Setting")).trimmed().toDouble() == 1; }

}  // namespace

NORV_REGISTER_ENTRY("historyarshort", [] { openHistoryAR(); })
NORV_REGISTER_ENTRY("historyarbtn", [] { openHistoryAR(); })

historyAR::historyAR(QWidget *parent) : Form(parent)
{
    setupUi(this);
    receivables::dateColumns(DataGrid1, {0});
    receivables::moneyColumns(DataGrid1, {10, 11, 12, 13});
    // The numbers are days back, so Option7 with 0 is today only and Option6 is 360 days for "1
    // Tahun".
    auto period = ui::PeriodFilter::usualControls(
        this, {{Option7, 0}, {Option1, 7}, {Option2, 14}, {Option8, 21}, {Option3, 30}, {Option4, 90}, {Option5, 180},
                  {Option6, 360}});
    period.today = ledger::today;
    m_period = new ui::PeriodFilter(period, this);
    connect(m_period, &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        // A negative option is the date-box range. Any other option is a preset period.
        if (p.option < 0) listRange(p);
        else this->period(p);
    });
    // activated fires only on a user's choice, so the setCurrentIndex calls in Form_Load do not
    // list.
    on(ComboOutlet, &QComboBox::activated, &historyAR::ComboOutlet_Click);
    on(ComboKategori, &QComboBox::activated, &historyAR::ComboKategori_Click);
    on(SearchText, &QLineEdit::textChanged, &historyAR::SearchText_Change);
    on(printbtn, &QPushButton::clicked, &historyAR::printbtn_Click);
    onDo(Command1, &QPushButton::clicked, [this] { printTable(QStringLiteral("crhistoryarpayment")); });
    onDo(Command3, &QPushButton::clicked, [this] { printTable(QStringLiteral("crhistoryarpaymentgrouptanggal")); });
    onDo(Command2, &QPushButton::clicked, [this] { printTable(QStringLiteral("crhistoryarpaymentgroupemployee")); });
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    onDo(edatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(enddate, enddatemask); });
    onDo(recclosebtn, &QPushButton::clicked, [this] { hideForm(); });
}

void historyAR::Form_Load()
{
    Category->setCurrentIndex(0);
    ComboOutlet->addItem(QStringLiteral("<< SEMUA >>"));
    ComboOutletID->addItem(QStringLiteral("-1"));
    for (const QSqlRecord &r : db::rows("select id, mastername, defaultaktif from masteroutlet order by id")) {
        ComboOutlet->addItem(r.value("mastername").toString());
        ComboOutletID->addItem(r.value("id").toString());
        // When several outlets are marked default, the last one in id order is the one selected.
        if (db::isYes(r.value("defaultaktif"))) {
            ComboOutlet->setCurrentIndex(ComboOutlet->count() - 1);
            ComboOutletID->setCurrentIndex(ComboOutletID->count() - 1);
        }
    }
    ComboKategori->addItem(QStringLiteral("<< SEMUA >>"));
    QString defaultType;
    for (const QSqlRecord &r : db::rows("select namajenissales, defaultaktif from masterjenissales order by namajenissales")) {
        ComboKategori->addItem(r.value("namajenissales").toString());
        if (db::isYes(r.value("defaultaktif"))) defaultType = r.value("namajenissales").toString();
    }
    ComboKategori->setCurrentIndex(0);
    m_normal = settingIsNormal();
    Frame4->setVisible(m_normal);
    if (!m_normal) {
        // Without the normal setting the user cannot choose a type. The list is then held to the
        // default type, or to all types when none is marked.
        if (!defaultType.isEmpty()) ComboKategori->setCurrentIndex(ComboKategori->findText(defaultType));
        ComboKategori->hide();
        Label7->hide();
    }
}

QString historyAR::conditions(const char *table, QVariantList &params) const
{
    QString c;
    if (ComboOutlet->currentIndex() > 0) {
        // The table name qualifies the columns so the same filters serve the joined list and the
        // receipt-only totals. The values are appended outlet first, then type, the same order as
        // their placeholders. The caller's own values must already be in params.
        c += QStringLiteral(" and %1.outletid = ?").arg(QLatin1String(table));
        params << receivables::idOf(ComboOutletID->currentText());
    }
    if (ComboKategori->currentIndex() > 0) {
        c += QStringLiteral(" and %1.jenissales = ?").arg(QLatin1String(table));
        params << ComboKategori->currentText().trimmed();
    }
    return c;
}

void historyAR::bindReceipts(const QString &where, const QVariantList &params, bool filters)
{
    // A copy, because conditions appends to it.
    QVariantList values = params;
    // %1 picks which invoice total goes into the totalsales column, depending on the setting.
    QString sql = QStringLiteral(
        "select receivepayment.transdate, receivepayment.nobukti, receivepayment.nofaktur, salesinfo.nonota, "
        "salesinfo.nonota as nonota1, salesinfo.nonota as nonota2, salesinfo.nonota as nonota3, "
        "salesinfo.nonota as nonota4, customers.custcode, salesinfo.nama, %1 as totalsales, receivepayment.cash, "
        "receivepayment.transfer, receivepayment.dp, salesinfo.alamat, salesinfo.notelp, receivepayment.total, "
        "receivepayment.id from receivepayment, salesinfo, customers "
        "where salesinfo.customerid = customers.id and salesinfo.nofaktur = receivepayment.nofaktur")
                      .arg(m_normal ? QStringLiteral("salesinfo.totalsales") : QStringLiteral("salesinfo.totalsalesx"));
    sql += where;
    // With filters false the outlet and sales-type combos are ignored.
    if (filters) sql += conditions("salesinfo", values);
    receivables::bindList(DataGrid1, sql + QStringLiteral(" order by receivepayment.id desc"), values, kReceivableHistoryColumns);
    // The amounts of each kind are shown with the normal prices only.
    for (int c : {11, 12, 13}) DataGrid1->setColumnHidden(c, !m_normal);
}

void historyAR::DisplayGridHistoryAR(const QDate &start)
{
    // An invalid start lists every receipt, with no date bound.
    if (start.isValid())
        bindReceipts(QStringLiteral(" and receivepayment.transdate >= ?"), {db::date(start)}, true);
    else
        bindReceipts(QString(), {}, true);
    // The totals always end at today.
    DisplayTotalHistoryAR(start, ledger::today());
}

void historyAR::DisplayTotalHistoryAR(const QDate &start, const QDate &end)
{
    QVariantList params;
    // The totals query reads receivepayment alone, so its conditions start with " where" and
    // filter on the receipt's own outlet and type.
    QString where = QStringLiteral(" where receivepayment.transdate <= ?");
    params << db::date(end);
    if (start.isValid()) {
        where += QStringLiteral(" and receivepayment.transdate >= ?");
        params << db::date(start);
    }
    where += conditions("receivepayment", params);
    // An empty part counts 0, so a receipt taken at the counter still adds its cash.
    const auto sums = db::rows("select sum(coalesce(cash, 0)) as c, sum(coalesce(transfer, 0)) as t, "
                               "sum(coalesce(dp, 0)) as d from receivepayment" + where,
                               params);
    const QSqlRecord &r = sums.first();
    const double c = r.value("c").toDouble(), t = r.value("t").toDouble(), d = r.value("d").toDouble();
    cash->setText(core::formatRupiah(c));
    transfer->setText(core::formatRupiah(t));
    dp->setText(core::formatRupiah(d));
    // For example, 100000 cash, 50000 transfer and 0 deposit show a total of 150000.
    total->setText(core::formatRupiah(c + t + d));
}

void historyAR::period(const ui::Period &p)
{
    DisplayGridHistoryAR(p.from);
    // p.option indexes kPeriodCaptions, from 0 to 7 for the eight options.
    periode->setText(QStringLiteral("Periode : ") + QLatin1String(kPeriodCaptions[p.option]));
}

void historyAR::ComboOutlet_Click()
{
    // Keeps the id combo on the same entry, then lists again with the current period.
    ComboOutletID->setCurrentIndex(ComboOutlet->currentIndex());
    ComboKategori_Click();
}

void historyAR::ComboKategori_Click()
{
    const ui::Period p = m_period->chosen();
    // With the date-range option chosen, this lists all receipts rather than the range, and the
    // period caption is left blank.
    if (p.option < 0) {
        DisplayGridHistoryAR(QDate());
        periode->setText(QStringLiteral("Periode : "));
        return;
    }
    period(p);
}

void historyAR::listRange(const ui::Period &p)
{
    // Both ends of the range are included, and the totals use the same range.
    bindReceipts(QStringLiteral(" and receivepayment.transdate >= ? and receivepayment.transdate <= ?"),
                 {db::date(p.from), db::date(p.to)}, true);
    periode->setText("Periode : " + core::formatTanggalMask(startdate->text()) + " - " +
                     core::formatTanggalMask(enddate->text()));
    DisplayTotalHistoryAR(p.from, p.to);
}

void historyAR::SearchText_Change()
{
    const int entry = pickers::chosenEntry(Category);
    if (entry < 0 || entry > 4) {
        // A category typed by hand lists every receipt.
        bindReceipts(QString(), {}, false);
        return;
    }
    // A search keeps the outlet and type filters but has no date bound.
    bindReceipts(QStringLiteral(" and ") + QLatin1String(kSearchFields[entry]) + QStringLiteral(" like ?"),
                 {pickers::containsPattern(SearchText->text())}, true);
}

void historyAR::printbtn_Click()
{
    // Needs a selected row before printing.
    if (ui::currentRow(DataGrid1) < 0) {
        ui::msgbox(QStringLiteral("Data Kosong!"));
        return;
    }
    printing::showPrintWindow(QStringLiteral("crbayarpiutang"));
}

void historyAR::printTable(const QString &key)
{
    ui::Period range;
    // The date boxes must hold a valid range. Otherwise the message is shown and nothing is
    // printed.
    if (!m_period->range(&range)) {
        ui::msgbox(ui::PeriodFilter::kNoRange);
        return;
    }
    printing::showPrintWindow(key);
}
