/*
 * Shows sales per day of a month, or per month of a year, as a chart or a table for the chosen
 * outlet and sales type. OptMonth and OptYear show or hide the month list. printbtn_Click checks
 * that the month and year it needs are chosen, then picks one of four layouts and feeds it the
 * rows with outlet, title and period headings.
 */
#include "reports/laporan2.h"

#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "reports/reportlists.h"
#include "reports/reportwindow.h"

NORV_REGISTER_WINDOW(laporan2)

laporan2::laporan2(QWidget *parent) : Form(parent)
{
    setupUi(this);
    ComboOutletID->hide();
    OptGrafik->setChecked(true);
    OptMonth->setChecked(true);
    reports::fillMonthList(combomonth);
    CRViewer91->hide();
    // Follows any index change, not only a user's pick.
    on(ComboOutlet, &QComboBox::currentIndexChanged, &laporan2::ComboOutlet_Click);
    on(OptMonth, &QRadioButton::clicked, &laporan2::OptMonth_Click);
    on(OptYear, &QRadioButton::clicked, &laporan2::OptYear_Click);
    on(printbtn, &QPushButton::clicked, &laporan2::printbtn_Click);
    on(recclosebtn, &QPushButton::clicked, &laporan2::recclosebtn_Click);
}

void laporan2::Form_Load()
{
    reports::fillYearList(comboyear);
    reports::fillOutletList(ComboOutlet, ComboOutletID);
    reports::fillSalesTypeList(ComboKategori, Frame5);
}

void laporan2::ComboOutlet_Click() { reports::followOutlet(ComboOutlet, ComboOutletID); }

void laporan2::OptMonth_Click()
{
    combomonth->show();
    Labelbln->show();
}

void laporan2::OptYear_Click()
{
    combomonth->hide();
    Labelbln->hide();
}

void laporan2::recclosebtn_Click() { hideForm(); }

QString laporan2::getPeriodeBulan() const
{
    bool ok = false;
    const int month = combomonth->currentText().trimmed().toInt(&ok);
    // A month that does not parse, or that monthPeriodName gives no name for, leaves only "Periode
    // ".
    const QString name = ok ? reports::monthPeriodName(month) : QString();
    if (name.isEmpty()) return QStringLiteral("Periode ");
    // The year text follows the month name with nothing added between them.
    return QStringLiteral("Periode ") + name + comboyear->currentText();
}

void laporan2::printbtn_Click()
{
    const bool perMonth = OptMonth->isChecked();
    const int month = reports::chosenMonth(combomonth);
    const int year = reports::chosenYear(comboyear);
    // A zero month or year counts as not chosen; the month is needed only per month.
    if (perMonth && (!month || !year)) {
        ui::msgbox(QStringLiteral("Bulan dan Tahun Tidak Boleh Kosong!"));
        return;
    }
    if (!perMonth && !year) {
        ui::msgbox(QStringLiteral("Tahun Tidak Boleh Kosong!"));
        return;
    }
    const reports::BusyCursor busy;
    CRViewer91->closeReport();
    reports::SalesFilter f;
    f.outletId = reports::chosenOutletId(ComboOutlet, ComboOutletID);
    f.salesType = reports::chosenSalesType(ComboKategori);
    const QString outletText = QStringLiteral("Outlet : ") + ComboOutlet->currentText();
    const QString yearText = QStringLiteral("TAHUN : ") + comboyear->currentText();
    report::Report *r = nullptr;
    if (OptGrafik->isChecked()) {
        // The year chart reuses salesPerDay with month 0, while the year table uses salesPerMonth.
        r = &reports::feed(perMonth ? QStringLiteral("CRGrafikSalesReport") : QStringLiteral("CRGrafikSalesYearReport"),
                           reports::salesPerDay(year, perMonth ? month : 0, f), {outletText, yearText});
    } else if (perMonth) {
        r = &reports::feed(QStringLiteral("CRTabelSalesReport"), reports::salesPerDay(year, month, f),
                           {outletText, QStringLiteral("Laporan Penjualan Tabel per Bulan"), getPeriodeBulan()});
    } else {
        r = &reports::feed(QStringLiteral("CRTabelSalesYearReport"), reports::salesPerMonth(year, f),
                           {outletText, QStringLiteral("Laporan Penjualan Tabel per Tahun"), yearText});
    }
    reports::show(CRViewer91, *r);
}

void laporan2::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    // Same fill as the other report windows: full width, the height below the viewer's top, never
    // less than 100.
    CRViewer91->setGeometry(0, CRViewer91->y(), width(), std::max(100, height() - CRViewer91->y()));
}
