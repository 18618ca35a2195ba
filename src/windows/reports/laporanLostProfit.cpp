/*
 * Previews the profit of a month or a year, for one outlet or all and one sales type or all, in
 * the window's own viewer. Form_Load fills the lists and picks the monthly option. Each print
 * button hands run a layout name and a flag, and the flag picks both the row query and the texts.
 * run checks the period, reads the filter into a ProfitPeriod, binds the rows to the named layout,
 * sets its outlet and period texts and shows it.
 */
#include "reports/laporanLostProfit.h"

#include "core/identity.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "reports/reportlists.h"

#include <QGuiApplication>
#include <QScopeGuard>

NORV_REGISTER_WINDOW(laporanLostProfit)

laporanLostProfit::laporanLostProfit(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // activated fires only on a user's choice, so the indices that fillOutletList sets do not call
    // ComboOutlet_Click.
    on(ComboOutlet, &QComboBox::activated, &laporanLostProfit::ComboOutlet_Click);
    on(printbtn, &QPushButton::clicked, &laporanLostProfit::printbtn_Click);
    on(print2btn, &QPushButton::clicked, &laporanLostProfit::print2btn_Click);
    on(recclosebtn, &QPushButton::clicked, &laporanLostProfit::recclosebtn_Click);
}

void laporanLostProfit::Form_Load()
{
    reports::fillYearList(comboyear);
    reports::fillOutletList(ComboOutlet, ComboOutletID);
    reports::fillSalesTypeList(ComboKategori, Frame4);
    reports::fillMonthList(combomonth);
    // Monthly is the starting mode, so run asks for a month and a year until the year option is
    // checked.
    OptMonth->setChecked(true);
    // The viewer stays hidden until the first run shows it.
    CRViewer91->hide();
}

void laporanLostProfit::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    ui::fillBelow(CRViewer91);
}

// Keeps the id list at the name list's index, so chosenOutletId reads the id that belongs to the
// shown name.
void laporanLostProfit::ComboOutlet_Click() { reports::followOutlet(ComboOutlet, ComboOutletID); }

QString laporanLostProfit::monthlyPeriodText() const
{
    // The month's name text followed by the year text; when monthPeriodName gives empty for the
    // month, the year text stands alone.
    return reports::monthPeriodName(reports::chosenMonth(combomonth)) + comboyear->currentText();
}

void laporanLostProfit::setPeriodeLostProfitReport()
{
    report::layout(QStringLiteral("CRLostProfitReport")).setText(QStringLiteral("TextPeriode"), monthlyPeriodText());
}

void laporanLostProfit::setPeriodeInOutReport()
{
    report::layout(QStringLiteral("CRLaporanInOutReport")).setText(QStringLiteral("TextPeriode"), monthlyPeriodText());
}

void laporanLostProfit::run(const QString &layout, bool expenseLines)
{
    // The monthly run needs both a month and a year. The yearly run needs only the year, and
    // chosenYear gives 0 for any text that is not a four-digit year.
    const bool monthly = OptMonth->isChecked();
    const int year = reports::chosenYear(comboyear);
    const int month = reports::chosenMonth(combomonth);
    if (monthly && (month == 0 || year == 0)) {
        ui::msgbox(QStringLiteral("Bulan dan Tahun Tidak Boleh Kosong!"));
        return;
    }
    if (!monthly && year == 0) {
        ui::msgbox(QStringLiteral("Tahun Tidak Boleh Kosong!"));
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out of run from here on, the early returns above
    // having set none.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    CRViewer91->show();

    reports::ProfitPeriod p;
    p.monthly = monthly;
    // Either the chosen month's range or the whole year's range; p.monthly tells the query which
    // one it got.
    p.period = monthly ? reports::monthRange(year, month) : reports::yearRange(year);
    // 0 stands for "<< SEMUA >>", that is, no outlet filter; an empty sales type is likewise no
    // filter.
    p.outletId = reports::chosenOutletId(ComboOutlet, ComboOutletID);
    p.salesType = reports::chosenSalesType(ComboKategori);
    // The viewer drops its current report before the query runs and the layout's data is replaced
    // below.
    CRViewer91->closeReport();
    report::Rows rows = expenseLines ? reports::runLaporanInOut(p) : reports::runLostProfit(p);

    report::Report &r = report::layout(layout);
    r.discardSavedData();
    r.setDataSource(std::move(rows));
    // The in/out report is headed by the business name, the totals report by "Outlet : " and the
    // chosen outlet's name.
    r.setText(QStringLiteral("TextOutlet"), expenseLines ? core::getNamaUsaha()
                                                          : QStringLiteral("Outlet : ") + ComboOutlet->currentText());
    // A yearly run writes its period here. A monthly run goes to the setter of its own layout,
    // which writes the month name and year into that layout's TextPeriode.
    if (!monthly) r.setText(QStringLiteral("TextPeriode"), QStringLiteral("PERIODE TAHUN ") + comboyear->currentText());
    else if (expenseLines) setPeriodeInOutReport();
    else setPeriodeLostProfitReport();
    CRViewer91->setReportSource(&r);
    CRViewer91->viewReport();
}

void laporanLostProfit::printbtn_Click() { run(QStringLiteral("CRLostProfitReport"), false); }

void laporanLostProfit::print2btn_Click() { run(QStringLiteral("CRLaporanInOutReport"), true); }

void laporanLostProfit::recclosebtn_Click() { hideForm(); }
