/*
 * Shows the movement history of one item. A change to saveid loads the item's header through
 * stock::showItem and runs the 30-day preset. Each preset or date range rebuilds the work tables
 * with stock::createHistoryItem, then binds the paged list and the totals grid from them. The
 * three print buttons are enabled only after a date range and disabled again by any preset.
 */
#include "stock/historyitem.h"

#include "core/activitylog.h"
#include "core/moneytext.h"
#include "core/session.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "pickers/FindInOutForm.h"
#include "pickers/finder.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/periodfilter.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "stock/history.h"
#include "stock/stockwindows.h"

#include <QSqlRecord>

NORV_REGISTER_WINDOW(historyitem)

historyitem::historyitem(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // Column 1 is transdate.
    DataGrid1->setItemDelegateForColumn(1, new stock::DateDelegate(QStringLiteral("dd MMM yy"), DataGrid1));
    on(saveid, &QLineEdit::textChanged, &historyitem::saveid_Change);
    auto period = ui::PeriodFilter::usualControls(
        this, {{Option6, 0}, {Option1, 7}, {Option2, 14}, {Option3, 30}, {Option4, 90}});
    // A click on the option already chosen builds the history again.
    period.trigger = ui::PeriodFilter::Trigger::Clicked;
    period.today = ledger::today;
    // p.option is the position in the list passed to usualControls, so presets must keep that
    // order; a negative option means a typed date range.
    connect(new ui::PeriodFilter(period, this), &ui::PeriodFilter::periodChosen, this, [this](const ui::Period &p) {
        using Preset = void (historyitem::*)();
        const Preset presets[] = {&historyitem::Option6_Click, &historyitem::Option1_Click, &historyitem::Option2_Click,
                                  &historyitem::Option3_Click, &historyitem::Option4_Click};
        // For example, p.option 3 is Option3 and runs the 30-day preset.
        if (p.option >= 0) (this->*presets[p.option])();
        else listRange(p);
    });
    on(sdatebtn, &QPushButton::clicked, &historyitem::sdatebtn_Click);
    on(edatebtn, &QPushButton::clicked, &historyitem::edatebtn_Click);
    on(searchbtn, &QPushButton::clicked, &historyitem::searchbtn_Click);
    on(printmutasibtn, &QPushButton::clicked, &historyitem::printmutasibtn_Click);
    on(printmutasitanggalbtn, &QPushButton::clicked, &historyitem::printmutasitanggalbtn_Click);
    on(printmutasijenisbtn, &QPushButton::clicked, &historyitem::printmutasijenisbtn_Click);
    on(recclosebtn, &QPushButton::clicked, &historyitem::recclosebtn_Click);
}

qint64 historyitem::itemId() const { return saveid->text().trimmed().toLongLong(); }

void historyitem::saveid_Change()
{
    // An empty record means no such item, and the list is left as it was.
    if (stock::showItem(this, saveid, itemId(), "Rekap Mutasi Persediaan Barang - Kode Barang: ").isEmpty()) return;
    // setChecked emits no click, so the 30-day preset is run directly.
    Option3->setChecked(true);
    Option3_Click();
}

void historyitem::preset(int days, const char *caption)
{
    const QDate today = ledger::today();
    // The range ends today: 0 days lists today only, 7 lists from a week ago through today.
    stock::createHistoryItem(itemId(), today.addDays(-days), today);
    DisplayGridHistoryItem();
    DataGrid2Caption->setText(QStringLiteral("Periode : ") + QLatin1String(caption));
    DisplayGridHistoryItemAkumulasi();
    setPrintable(false);
}

void historyitem::listRange(const ui::Period &p)
{
    stock::createHistoryItem(itemId(), p.from, p.to);
    DisplayGridHistoryItem();
    // The caption is taken from the mask boxes, not from p's dates.
    DataGrid2Caption->setText("Periode:" + startdatemask->text() + " sd " + enddatemask->text());
    DisplayGridHistoryItemAkumulasi();
    setPrintable(true);
}

void historyitem::setPrintable(bool on)
{
    for (QPushButton *b : {printmutasibtn, printmutasitanggalbtn, printmutasijenisbtn}) b->setEnabled(on);
}

void historyitem::sdatebtn_Click()
{
    pickers::openDatePicker(startdate, startdatemask);
}

void historyitem::edatebtn_Click()
{
    pickers::openDatePicker(enddate, enddatemask);
}

void historyitem::searchbtn_Click()
{
    // Writing the chosen id into saveid fires saveid_Change, which lists 30 days; the date boxes
    // are cleared after that.
    if (auto *f = pickers::openFinder<FindInOutForm>(QStringLiteral("mutasiitem"), -1))
        f->chosen = {this, [this](const QString &id) {
                         saveid->setText(id);
                         for (QLineEdit *box : {startdate, startdatemask, enddate, enddatemask}) box->setText(QString());
                     }};
}

void historyitem::printmutasibtn_Click() { printing::showPrintWindow("crinventorymutasi"); }
void historyitem::printmutasitanggalbtn_Click() { printing::showPrintWindow("crinventorymutasitanggal"); }
void historyitem::printmutasijenisbtn_Click() { printing::showPrintWindow("crinventorymutasijenis"); }
void historyitem::recclosebtn_Click() { hideForm(); }

void historyitem::DisplayGridHistoryItem()
{
    const QString list = core::workTable("dummyhistoryitem");
    // The id settles rows of one day, so every page reads the same order.
    ui::bindPagedGrid(DataGrid1,
                      "select id, transdate, nobukti, type, qty, unit, customersupplier from " + list +
                          " order by transdate desc, id");
    const struct { const char *caption; int twips; } cols[] = {
        {"id", 0}, {"Tanggal", 1200}, {"No. Bukti", 2200}, {"Jenis", 1500},
        {"Qty", 900}, {"Satuan", 900}, {"Customer / Supplier", 3000}};
    // Seven captions match the seven selected columns; only column 0, the id, is hidden and left
    // unfitted.
    for (int c = 0; c < 7; ++c) {
        DataGrid1->model()->setHeaderData(c, Qt::Horizontal, QString::fromLatin1(cols[c].caption));
        DataGrid1->setColumnHidden(c, c == 0);
        if (c > 0) ui::fitColumn(DataGrid1, c, cols[c].twips);
    }
}

void historyitem::DisplayGridHistoryItemAkumulasi()
{
    const QString totals = core::workTable("dummyhistoryitemakumulasi");
    ui::bindGrid(DataGrid2,
                 "select beli, jual, masuk, keluar, koreksiplus, koreksiminus from " + totals,
                 {},
                 {{"BELI", 1100}, {"JUAL", 1100}, {"MASUK", 1100}, {"KELUAR", 1100},
                  {"KOREKSI (+)", 1300}, {"KOREKSI (-)", 1300}});
}

historyitem *historyitem::openForItem(qint64 itemId, const stock::ItemHeader &header)
{
    // The window is unloaded first so it is rebuilt fresh for this item.
    ui::unload("historyitem");
    auto *w = ui::form<historyitem>("historyitem");
    if (!w) return nullptr;
    // A fresh saveid gets new text, so textChanged fires saveid_Change, which lists the last 30
    // days when showItem finds the item; writeHeader then writes the opener's header.
    w->saveid->setText(QString::number(itemId));
    stock::writeHeader(w, header, "Rekap Mutasi Persediaan Barang - Kode Barang: ");
    core::insertToLog(core::writername(), "Lihat Rekap Mutasi Inventory, Kode = " + header.code);
    ui::showWindow("historyitem");
    // This only marks the radio; the list was already built through saveid_Change.
    w->Option3->setChecked(true);
    return w;
}
