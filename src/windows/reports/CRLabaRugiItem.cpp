/*
 * Runs the profit summary report for a date range. Form_Load fills the outlet, supplier and sales
 * type lists. printbtn_Click checks the dates and the supplier pick, builds a SummaryChoice, and
 * feeds the rows of runProfitSummary to the CRLabaRugiItemReport layout in the window's viewer.
 * The supplier code combo and the ID combo are filled in step, so an index in one names the same
 * row in the other.
 */
#include "reports/CRLabaRugiItem.h"

#include "core/identity.h"
#include "core/moneytext.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "reports/profit.h"
#include "reports/reportlists.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QSqlRecord>

NORV_REGISTER_WINDOW(CRLabaRugiItem)

CRLabaRugiItem::CRLabaRugiItem(QWidget *parent) : Form(parent)
{
    setupUi(this);
    on(ComboOutlet, &QComboBox::activated, &CRLabaRugiItem::ComboOutlet_Click);
    on(ComboVendorCode, &QComboBox::activated, &CRLabaRugiItem::ComboVendorCode_Click);
    on(sdatebtn, &QPushButton::clicked, &CRLabaRugiItem::sdatebtn_Click);
    on(edatebtn, &QPushButton::clicked, &CRLabaRugiItem::edatebtn_Click);
    on(printbtn, &QPushButton::clicked, &CRLabaRugiItem::printbtn_Click);
    on(Command1, &QPushButton::clicked, &CRLabaRugiItem::Command1_Click);
}

void CRLabaRugiItem::Form_Load()
{
    reports::fillOutletList(ComboOutlet, ComboOutletID);
    ComboVendorCode->clear();
    ComboVendorID->clear();
    // Row 0 is the "all" entry with ID -1, so the supplier rows start at index 1 in both combos
    // and line up with their IDs.
    ComboVendorCode->addItem(reports::allEntry());
    ComboVendorID->addItem(QStringLiteral("-1"));
    // Only vendors whose statustitipbarang is nonzero are offered.
    for (const QSqlRecord &r : db::rows("select id, vendorcode from vendor where statustitipbarang <> 0 "
                                        "order by vendorcode, id")) {
        ComboVendorCode->addItem(r.value("vendorcode").toString());
        ComboVendorID->addItem(r.value("id").toString());
    }
    // Starts with no supplier chosen; printbtn_Click treats index -1 as no pick.
    ComboVendorCode->setCurrentIndex(-1);
    ComboVendorID->setCurrentIndex(-1);
    reports::fillSalesTypeList(ComboKategori, Frame4);
    Optionsemua->setChecked(true);
}

void CRLabaRugiItem::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    ui::fillBelow(CRViewer91);
}

void CRLabaRugiItem::ComboOutlet_Click() { reports::followOutlet(ComboOutlet, ComboOutletID); }

// Keeps the ID combo on the same index as the code combo so printbtn_Click can read the ID by
// index.
void CRLabaRugiItem::ComboVendorCode_Click() { ComboVendorID->setCurrentIndex(ComboVendorCode->currentIndex()); }

void CRLabaRugiItem::sdatebtn_Click() { pickers::openDatePicker(startdate, startdatemask); }

void CRLabaRugiItem::edatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }

void CRLabaRugiItem::printbtn_Click()
{
    const QDate start = core::parseDateValue(startdate->text().trimmed());
    const QDate end = core::parseDateValue(enddate->text().trimmed());
    if (!start.isValid()) {
        ui::msgbox(QStringLiteral("Pilih Tanggal Awal"));
        return;
    }
    if (!end.isValid()) {
        ui::msgbox(QStringLiteral("Pilih Tanggal Akhir"));
        return;
    }
    // A typed supplier code is no choice: only a picked entry names a supplier.
    const int vendor = ComboVendorCode->currentIndex();
    // For example, index 2 with item text "V01" but edited text "V0" gives false.
    const bool vendorPicked = vendor >= 0 && ComboVendorCode->currentText() == ComboVendorCode->itemText(vendor);
    if (Optiontitipan->isChecked() && !vendorPicked) {
        ui::msgbox(QStringLiteral("Jika Titipan, maka pilihan harus dipilih"));
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every exit from the method after this point.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });

    reports::SummaryChoice c;
    c.days = reports::dayRange(start, end);
    c.consignment = Optiontitipan->isChecked()        ? reports::SummaryChoice::Consigned
                    : Optionbukantitipan->isChecked() ? reports::SummaryChoice::NotConsigned
                                                      : reports::SummaryChoice::All;
    // vendor > 0 skips the "all" entry and its -1, so picking "all" with consignment sets no
    // supplier ID.
    if (c.consignment == reports::SummaryChoice::Consigned && vendor > 0)
        c.vendorId = ComboVendorID->itemText(vendor).toLongLong();
    c.outletId = reports::chosenOutletId(ComboOutlet, ComboOutletID);
    c.salesType = reports::chosenSalesType(ComboKategori);
    CRViewer91->closeReport();
    report::Rows rows = reports::runProfitSummary(c);

    report::Report &r = report::layout(QStringLiteral("CRLabaRugiItemReport"));
    // Drops any data the layout kept from an earlier run before the new rows are set.
    r.discardSavedData();
    r.setDataSource(std::move(rows));
    r.setText(QStringLiteral("TextNamaUsaha"), core::getNamaUsaha());
    // The subtitle shows both ends as formatted by ddMmmYyyy.
    r.setSubtitle(QStringLiteral("Periode : ") + core::ddMmmYyyy(start) + QStringLiteral(" - ") + core::ddMmmYyyy(end));
    CRViewer91->setReportSource(&r);
    CRViewer91->viewReport();
}

// Only hides the window, so the dates and choices stay for the next time it is shown.
void CRLabaRugiItem::Command1_Click() { hideForm(); }
