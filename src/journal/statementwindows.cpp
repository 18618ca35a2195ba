/*
 * Four report windows: trial balance, balance sheet, profit and loss, and change in capital. Each
 * takes an end date that the picker writes into a hidden box, and chosenEnd checks it. Each works
 * out its period start, builds rows with the journal builders, and passes them to showStatement.
 * showStatement loads the named layout, sets its texts and shows it in the window's viewer. The
 * trial balance and the balance sheet use the same layout with different titles and rows.
 */
#include "journal/statementwindows.h"

#include "core/identity.h"
#include "core/moneytext.h"
#include "journal/statements.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/report/viewer.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

NORV_REGISTER_WINDOW(CRBukuBesar)
NORV_REGISTER_WINDOW(CRNeraca)
NORV_REGISTER_WINDOW(CRLabaRugi)
NORV_REGISTER_WINDOW(CRPerubahanModal)

namespace journal {

// Saved data is discarded before the new rows are set. The title and business name are set only
// when their flags ask for it, the subtitle is always "Periode : " followed by the period, and the
// capital texts are set only when non-null. Returns the layout's report.
report::Report &showStatement(report::Viewer *viewer, const QString &layout, report::Rows rows,
                              const StatementTexts &texts)
{
    report::Report &r = report::layout(layout);
    r.discardSavedData();
    r.setDataSource(std::move(rows));
    if (texts.setTitle) r.setTitle(texts.title);
    if (texts.setBusinessName) r.setText(QStringLiteral("namausaha"), core::getNamaUsaha());
    r.setSubtitle(QStringLiteral("Periode : ") + texts.period);
    if (!texts.openingCapital.isNull()) r.setText(QStringLiteral("modallama"), texts.openingCapital);
    if (!texts.closingCapital.isNull()) r.setText(QStringLiteral("modalbaru"), texts.closingCapital);
    viewer->setReportSource(&r);
    viewer->viewReport();
    return r;
}

}  // namespace journal

namespace {

// The chosen date; invalid (after the message) when none is chosen.
QDate chosenEnd(QLineEdit *enddate)
{
    const QDate end = core::parseDateValue(enddate->text());
    if (enddate->text().isEmpty() || !end.isValid()) {
        ui::msgbox(QStringLiteral("Pilih Tanggal Akhir Periode"));
        return QDate();
    }
    return end;
}

// Gives year × 12 + month − 1, so December of one year and January of the next differ by exactly
// 1.
int monthIndex(const QDate &d) { return d.year() * 12 + d.month() - 1; }

}  // namespace

CRBukuBesar::CRBukuBesar(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // The picker fills this hidden box together with its visible mask box.
    enddate->hide();
    on(transferdatebtn, &QPushButton::clicked, &CRBukuBesar::transferdatebtn_Click);
    on(printbtn, &QPushButton::clicked, &CRBukuBesar::printbtn_Click);
    on(Command1, &QPushButton::clicked, &CRBukuBesar::Command1_Click);
}

void CRBukuBesar::transferdatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }
void CRBukuBesar::Command1_Click() { hideForm(); }
// After each resize, the viewer is stretched to fill the space below the controls.
void CRBukuBesar::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    ui::fillBelow(CRViewer91);
}

void CRBukuBesar::printbtn_Click()
{
    const QDate end = chosenEnd(enddate);
    if (!end.isValid()) return;
    // Month rows stored for a later month would be read as current balances.
    if (monthIndex(end) > monthIndex(ledger::today())) {
        ui::msgbox(QStringLiteral("Tidak bisa membuat Neraca ditanggal berikutnya"));
        return;
    }
    // Both the trial balance and the balance sheet start at journal::periodStart().
    const QDate start = journal::periodStart();
    journal::StatementTexts t;
    t.title = QStringLiteral("LAPORAN NERACA SALDO");
    t.period = journal::periodText(start, end);
    journal::showStatement(CRViewer91, QStringLiteral("CRNeracaReport"), journal::buildTrialBalance(start, end), t);
}

CRNeraca::CRNeraca(QWidget *parent) : Form(parent)
{
    setupUi(this);
    enddate->hide();
    on(transferdatebtn, &QPushButton::clicked, &CRNeraca::transferdatebtn_Click);
    on(printbtn, &QPushButton::clicked, &CRNeraca::printbtn_Click);
    on(Command1, &QPushButton::clicked, &CRNeraca::Command1_Click);
}

void CRNeraca::transferdatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }
void CRNeraca::Command1_Click() { hideForm(); }
void CRNeraca::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    ui::fillBelow(CRViewer91);
}

void CRNeraca::printbtn_Click()
{
    const QDate end = chosenEnd(enddate);
    if (!end.isValid()) return;
    if (end > ledger::today()) {
        ui::msgbox(QStringLiteral("Tidak bisa membuat Neraca ditanggal berikutnya"));
        return;
    }
    const QDate start = journal::periodStart();
    journal::StatementTexts t;
    t.title = QStringLiteral("LAPORAN PERKIRAAN NERACA");
    t.period = journal::periodText(start, end);
    journal::showStatement(CRViewer91, QStringLiteral("CRNeracaReport"), journal::buildBalanceSheet(start, end), t);
}

CRLabaRugi::CRLabaRugi(QWidget *parent) : Form(parent)
{
    setupUi(this);
    enddate->hide();
    on(transferdatebtn, &QPushButton::clicked, &CRLabaRugi::transferdatebtn_Click);
    on(printbtn, &QPushButton::clicked, &CRLabaRugi::printbtn_Click);
    on(Command1, &QPushButton::clicked, &CRLabaRugi::Command1_Click);
}

void CRLabaRugi::transferdatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }
void CRLabaRugi::Command1_Click() { hideForm(); }
void CRLabaRugi::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    ui::fillBelow(CRViewer91);
}

void CRLabaRugi::printbtn_Click()
{
    const QDate end = chosenEnd(enddate);
    if (!end.isValid()) return;
    // The start is worked out from today, not from the chosen end date.
    const QDate start = journal::profitPeriodStart(ledger::today());
    journal::StatementTexts t;
    // With setTitle false, the layout keeps its own title.
    t.setTitle = false;
    t.period = journal::periodText(start, end);
    journal::showStatement(CRViewer91, QStringLiteral("CRLabaRugiReport"), journal::buildProfitAndLoss(start, end), t);
}

CRPerubahanModal::CRPerubahanModal(QWidget *parent) : Form(parent)
{
    setupUi(this);
    enddate->hide();
    on(transferdatebtn, &QPushButton::clicked, &CRPerubahanModal::transferdatebtn_Click);
    on(printbtn, &QPushButton::clicked, &CRPerubahanModal::printbtn_Click);
    on(Command1, &QPushButton::clicked, &CRPerubahanModal::Command1_Click);
}

void CRPerubahanModal::transferdatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }
void CRPerubahanModal::Command1_Click() { hideForm(); }
void CRPerubahanModal::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    ui::fillBelow(CRViewer91);
}

void CRPerubahanModal::printbtn_Click()
{
    const QDate end = chosenEnd(enddate);
    if (!end.isValid()) return;
    // Uses the same profit and loss rows as CRLabaRugi, shown in the capital-change layout.
    const QDate start = journal::profitPeriodStart(ledger::today());
    journal::StatementTexts t;
    t.setTitle = false;
    t.period = journal::periodText(start, end);
    // The opening and closing capital labels carry the period's start and end dates.
    t.openingCapital = QStringLiteral("Modal Lama  - ") + core::ddMmmYyyy(start);
    t.closingCapital = QStringLiteral("Modal Baru  - ") + core::ddMmmYyyy(end);
    journal::showStatement(CRViewer91, QStringLiteral("CRPerubahanModalReport"),
                           journal::buildProfitAndLoss(start, end), t);
}
