/*
 * Previews the top customers or top items of a date range as a chart or a table, ranked by amount,
 * quantity or number of transactions. Both window classes forward their handlers to the templates
 * below, passing themselves and their RankSubject. setUp and load prepare the controls. preview
 * checks the dates and the count, then reads the chart-or-table choice, the ranking basis and the
 * SalesFilter. From these it picks the layout and the rows through the reports ranking helpers and
 * shows the result in the window's viewer, and fitViewer keeps that viewer filling the form.
 */
#include "reports/rankings.h"

#include "pickers/datekeys.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "reports/reportlists.h"
#include "reports/reportwindow.h"

#include "platform/ui/numbers.h"

// Both twins are registered by their own window names.
NORV_REGISTER_WINDOW(laporangrafikcustomer)
NORV_REGISTER_WINDOW(laporantopinventory)

namespace {

using reports::ChartForm;
using reports::RankBasis;
using reports::RankSubject;

// The twins differ only in their subject, their count message and the count
// box's key filter; everything else runs here on either window.
template <class W>
void setUp(W *w)
{
    // The value boxes and the id list are filled by code and stay hidden.
    w->startdate->hide();
    w->enddate->hide();
    w->ComboOutletID->hide();
    // A chart ranked by amount is the starting choice, the case preview falls back to when neither
    // OptTabel, OptKG nor OptTransaksi is checked.
    w->OptGrafik->setChecked(true);
    w->OptRp->setChecked(true);
    w->CRViewer91->hide();
}

template <class W>
void load(W *w)
{
    reports::fillOutletList(w->ComboOutlet, w->ComboOutletID);
    reports::fillSalesTypeList(w->ComboKategori, w->Frame4);
}

template <class W>
void preview(W *w, RankSubject subject)
{
    // The subject changes only the count message here; rankingLayout and runRanking receive the
    // subject itself.
    const bool items = subject == RankSubject::Items;
    if (w->startdate->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Pilih Tanggal Awal"));
        return;
    }
    if (w->enddate->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Pilih Tanggal Akhir"));
        return;
    }
    // The count must be a whole number above 0 ("0", "2.5" or letters would
    // make no ranking).
    const int count = reports::rankingCount(w->countCustomer->text());
    // A count of 0 or less refuses the run, names the subject in the message and puts the cursor
    // back in the count box.
    if (count <= 0) {
        ui::msgbox(items ? QStringLiteral("Masukan LIMIT Jumlah Inventory yang akan ditampilkan")
                         : QStringLiteral("Masukan LIMIT Jumlah Customer yang akan ditampilkan"));
        w->countCustomer->setFocus();
        return;
    }
    // The hourglass lasts until preview returns.
    const reports::BusyCursor busy;
    w->CRViewer91->closeReport();
    // A table only when OptTabel is checked; any other state gives a chart.
    const ChartForm form = w->OptTabel->isChecked() ? ChartForm::Table : ChartForm::Chart;
    // OptKG is tested first, then OptTransaksi; when neither is checked, the ranking is by amount.
    const RankBasis basis = w->OptKG->isChecked()           ? RankBasis::Quantity
                            : w->OptTransaksi->isChecked() ? RankBasis::Transactions
                                                           : RankBasis::Amount;
    const reports::SalesFilter f =
        reports::filterOf(w->startdate, w->enddate, w->ComboOutlet, w->ComboOutletID, w->ComboKategori);
    // A chart's first text is empty. A table's first text is rankingTitle's text followed by the
    // trimmed count, so a count box holding " 10 " appends "10".
    const QString first = form == ChartForm::Chart
                              ? QString()
                              : reports::rankingTitle(subject, basis) + w->countCustomer->text().trimmed();
    // The layout and the rows both depend on subject, basis and form, and count limits the rows.
    // The three texts become Text1 to Text3.
    report::Report &r = reports::feed(reports::rankingLayout(subject, basis, form),
                                      reports::runRanking(subject, basis, form, count, f),
                                      {first, reports::periodText(f.first, f.last),
                                       QStringLiteral("Outlet : ") + w->ComboOutlet->currentText()});
    reports::show(w->CRViewer91, r);
}

template <class W>
void fitViewer(W *w)
{
    // The viewer spans the width from its own top to the form's bottom, at least 100 tall. With a
    // height of 600 and y 120, it gets 480.
    w->CRViewer91->setGeometry(0, w->CRViewer91->y(), w->width(), std::max(100, w->height() - w->CRViewer91->y()));
}

}  // namespace

laporangrafikcustomer::laporangrafikcustomer(QWidget *parent) : Form(parent)
{
    setupUi(this);
    setUp(this);
    // Only the customer window filters the count box's keys; the item window's count is checked by
    // rankingCount alone.
    ui::acceptNumberKeys(countCustomer, ui::kWhole);
    on(sdatebtn, &QPushButton::clicked, &laporangrafikcustomer::sdatebtn_Click);
    on(edatebtn, &QPushButton::clicked, &laporangrafikcustomer::edatebtn_Click);
    // currentIndexChanged also fires when fillOutletList sets the active outlet, so the id list
    // follows that too.
    on(ComboOutlet, &QComboBox::currentIndexChanged, &laporangrafikcustomer::ComboOutlet_Click);
    on(printbtn, &QPushButton::clicked, &laporangrafikcustomer::printbtn_Click);
    on(recclosebtn, &QPushButton::clicked, &laporangrafikcustomer::recclosebtn_Click);
}

void laporangrafikcustomer::Form_Load() { load(this); }
void laporangrafikcustomer::sdatebtn_Click() { pickers::openDatePicker(startdate, startdatemask); }
void laporangrafikcustomer::edatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }
void laporangrafikcustomer::ComboOutlet_Click() { reports::followOutlet(ComboOutlet, ComboOutletID); }
void laporangrafikcustomer::printbtn_Click() { preview(this, RankSubject::Customers); }
void laporangrafikcustomer::recclosebtn_Click() { hideForm(); }

void laporangrafikcustomer::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    fitViewer(this);
}

laporantopinventory::laporantopinventory(QWidget *parent) : Form(parent)
{
    setupUi(this);
    setUp(this);
    on(sdatebtn, &QPushButton::clicked, &laporantopinventory::sdatebtn_Click);
    on(edatebtn, &QPushButton::clicked, &laporantopinventory::edatebtn_Click);
    on(ComboOutlet, &QComboBox::currentIndexChanged, &laporantopinventory::ComboOutlet_Click);
    on(printbtn, &QPushButton::clicked, &laporantopinventory::printbtn_Click);
    on(recclosebtn, &QPushButton::clicked, &laporantopinventory::recclosebtn_Click);
}

void laporantopinventory::Form_Load() { load(this); }
void laporantopinventory::sdatebtn_Click() { pickers::openDatePicker(startdate, startdatemask); }
void laporantopinventory::edatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }
void laporantopinventory::ComboOutlet_Click() { reports::followOutlet(ComboOutlet, ComboOutletID); }
void laporantopinventory::printbtn_Click() { preview(this, RankSubject::Items); }
void laporantopinventory::recclosebtn_Click() { hideForm(); }

void laporantopinventory::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    fitViewer(this);
}
