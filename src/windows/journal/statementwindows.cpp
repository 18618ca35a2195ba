/*
 * Builds the four statement preview windows from one class, each driven by a constant kind record
 * that picks its .ui, latest allowed date, period start, row builder, layout and which texts to
 * set. At static initialisation each window name is registered with a factory that constructs a
 * StatementWindow on its kind. Print checks the chosen end date, derives the start, assembles a
 * StatementTexts and passes it with the built rows to showStatement, which fills the named layout
 * and hands it to the window's own viewer. The window holds its kind by reference, so the kind
 * records must live as long as any window; here they are namespace-scope constants.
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
#include "ui_CRBukuBesar.h"
#include "ui_CRLabaRugi.h"
#include "ui_CRNeraca.h"
#include "ui_CRPerubahanModal.h"


namespace journal {

report::Report &showStatement(report::Viewer *viewer, const QString &layout, report::Rows rows,
                              const StatementTexts &texts)
{
    report::Report &r = report::layout(layout);
    // The layout is looked up by name and returned by reference, so whatever rows an earlier
    // preview bound to it are dropped before the new rows go in.
    r.discardSavedData();
    r.setDataSource(std::move(rows));
    if (texts.setTitle) r.setTitle(texts.title);
    if (texts.setBusinessName) r.setText(QStringLiteral("namausaha"), core::getNamaUsaha());
    r.setSubtitle(QStringLiteral("Periode : ") + texts.period);
    // isNull rather than isEmpty: a default QString leaves the layout's own text, while a set but
    // empty string would still overwrite it.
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
    // Parsing runs even on an empty box; both an empty box and unparseable text give the message
    // and an invalid date, which the caller takes as stop.
    const QDate end = core::parseDateValue(enddate->text());
    if (enddate->text().isEmpty() || !end.isValid()) {
        ui::msgbox(QStringLiteral("Pilih Tanggal Akhir Periode"));
        return QDate();
    }
    return end;
}

// Counts months from year zero so months compare across years: December 2025 gives 2025*12+11 =
// 24311, January 2026 gives 24312.
int monthIndex(const QDate &d) { return d.year() * 12 + d.month() - 1; }

}  // namespace

namespace journal {

StatementWindow::StatementWindow(const StatementKind &kind, QWidget *parent) : Form(parent), m_kind(kind)
{
    // Runs the kind's generated Ui class and copies its control pointers into this window through
    // adopt; every control used below stays null until this call.
    kind.setupUi(this);
    // enddate is the value box of the date pair; only its display twin enddatemask is seen.
    enddate->hide();
    on(transferdatebtn, &QPushButton::clicked, &StatementWindow::transferdatebtn_Click);
    on(printbtn, &QPushButton::clicked, &StatementWindow::printbtn_Click);
    on(Command1, &QPushButton::clicked, &StatementWindow::Command1_Click);
}

void StatementWindow::transferdatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }
void StatementWindow::Command1_Click() { hideForm(); }
void StatementWindow::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    ui::fillBelow(CRViewer91);
}

void StatementWindow::printbtn_Click()
{
    const QDate end = chosenEnd(enddate);
    if (!end.isValid()) return;
    // Month rows stored for a later month would be read as current balances.
    const bool tooLate = m_kind.latest == StatementKind::Latest::ThisMonth ? monthIndex(end) > monthIndex(ledger::today())
                         : m_kind.latest == StatementKind::Latest::Today   ? end > ledger::today()
                                                                           : false;
    // ThisMonth compares month indexes, so any day of the current month passes; Today compares
    // days; Any never refuses. With today 15 March and end 31 March, ThisMonth accepts and Today
    // refuses.
    if (tooLate) {
        ui::msgbox(QStringLiteral("Tidak bisa membuat Neraca ditanggal berikutnya"));
        return;
    }
    // Profit kinds start at the profit period that holds today, not the chosen end date; balance
    // kinds start at the bookkeeping period start.
    const QDate start = m_kind.profitPeriod ? journal::profitPeriodStart(ledger::today()) : journal::periodStart();
    StatementTexts t;
    // A null title in the kind turns setTitle off, so the layout keeps its own title.
    t.setTitle = m_kind.title != nullptr;
    if (m_kind.title) t.title = QLatin1String(m_kind.title);
    t.period = journal::periodText(start, end);
    // Only the equity-changes kind has capitalLines set.
    if (m_kind.capitalLines) {
        t.openingCapital = QStringLiteral("Modal Lama  - ") + core::ddMmmYyyy(start);
        t.closingCapital = QStringLiteral("Modal Baru  - ") + core::ddMmmYyyy(end);
    }
    showStatement(CRViewer91, QLatin1String(m_kind.layout), m_kind.rows(start, end), t);
}

namespace {

using Latest = StatementKind::Latest;

// The generated Ui object is local and ends at return; only its widget pointers, created by
// setupUi under the window, are kept through adopt.
template <class UiT>
void setUpStatement(StatementWindow *w)
{
    UiT u;
    u.setupUi(w);
    w->adopt(u);
}

// Trial balance ("Neraca Saldo") as of the chosen date.
const StatementKind kTrialBalance{
    Latest::ThisMonth, false, "CRNeracaReport", "LAPORAN NERACA SALDO", buildTrialBalance, false,
    setUpStatement<Ui::CRBukuBesar>};
// Balance sheet as of the chosen date, today at the latest.
const StatementKind kBalanceSheet{
    Latest::Today, false, "CRNeracaReport", "LAPORAN PERKIRAAN NERACA", buildBalanceSheet, false,
    setUpStatement<Ui::CRNeraca>};
// Profit and loss of the running period.
const StatementKind kProfitAndLoss{
    Latest::Any, true, "CRLabaRugiReport", nullptr, buildProfitAndLoss, false, setUpStatement<Ui::CRLabaRugi>};
// Changes in equity of the running period.
const StatementKind kEquityChanges{
    Latest::Any, true, "CRPerubahanModalReport", nullptr, buildProfitAndLoss, true, setUpStatement<Ui::CRPerubahanModal>};

// The bool exists only to make the lambda run during static initialisation; each factory captures
// a pointer to its constant kind.
[[maybe_unused]] const bool statementWindowsRegistered = [] {
    const std::pair<const char *, const StatementKind *> windows[] = {
        {"CRBukuBesar", &kTrialBalance},
        {"CRNeraca", &kBalanceSheet},
        {"CRLabaRugi", &kProfitAndLoss},
        {"CRPerubahanModal", &kEquityChanges},
    };
    for (const auto &[name, kind] : windows)
        ui::registerWindow(QLatin1String(name), [kind] { return new StatementWindow(*kind); });
    return true;
}();

}  // namespace

}  // namespace journal
