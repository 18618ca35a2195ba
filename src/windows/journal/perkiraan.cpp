/*
 * Shows archived closing statements for a period chosen from historytutupbuku: two balance reports
 * read from their archive tables, and the profit-and-loss and capital-change layouts built from
 * journal's archived figures. Each button checks the choice, shows a wait cursor that a scope
 * guard restores on any return, hides the viewer while the rows load, and shows it again before
 * passing rows and texts to journal::showStatement. The archive entry unloads the window before
 * fetching it and hides the viewer until a statement is asked for.
 */
#include "journal/perkiraan.h"

#include "journal/statements.h"
#include "journal/statementwindows.h"
#include "platform/db/database.h"
#include "platform/report/viewer.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <QScopeGuard>

NORV_REGISTER_WINDOW(perkiraan)
NORV_REGISTER_ENTRY("historytutupbukushort", [] { perkiraan::openArchive(); })

perkiraan::perkiraan(QWidget *parent) : Form(parent)
{
    setupUi(this);
    on(neracasaldobtn, &QPushButton::clicked, &perkiraan::neracasaldobtn_Click);
    on(neracabtn, &QPushButton::clicked, &perkiraan::neracabtn_Click);
    on(labarugibtn, &QPushButton::clicked, &perkiraan::labarugibtn_Click);
    on(perubahanmodalbtn, &QPushButton::clicked, &perkiraan::perubahanmodalbtn_Click);
    on(closebtn, &QPushButton::clicked, &perkiraan::closebtn_Click);
}

void perkiraan::openArchive()
{
    // The window is unloaded before it is fetched, so the one shown is fetched again rather than
    // kept as it was left.
    ui::unload(QStringLiteral("perkiraan"));
    auto *w = ui::form<perkiraan>(QStringLiteral("perkiraan"));
    if (!w) return;
    // The viewer stays hidden until a statement is asked for.
    w->CRViewer91->hide();
    ui::showWindow(QStringLiteral("perkiraan"));
    w->setWindowTitle(QStringLiteral("Perkiraan Neraca,Biaya - Pendapatan, dan Laba/Rugi per Periode"));
    w->setFocus();
}

void perkiraan::Form_Load()
{
    periodecombo->clear();
    // The newest period comes first, by id descending.
    for (const QSqlRecord &r : db::rows("select keteranganperiode from historytutupbuku order by id desc"))
        periodecombo->addItem(r.value(0).toString());
    // No entry is picked and the edit text is emptied, so a press before a choice is refused by
    // chosenPeriod.
    periodecombo->setCurrentIndex(-1);
    periodecombo->setEditText(QString());
}

void perkiraan::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    // On each resize the viewer is laid out again to fill the space below.
    ui::fillBelow(CRViewer91);
}

QString perkiraan::chosenPeriod()
{
    const int at = periodecombo->currentIndex();
    // Typed text that is no entry of the list is no choice.
    if (at < 0 || periodecombo->currentText() != periodecombo->itemText(at)) {
        ui::msgbox(QStringLiteral("Pilih Periode"));
        // An empty result makes the caller stop; the message has already been shown.
        return QString();
    }
    return periodecombo->itemText(at);
}

void perkiraan::showBalance(const QString &archive, const QString &title)
{
    const QString period = chosenPeriod();
    if (period.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out of this method, the early ones included.
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    CRViewer91->hide();
    report::Rows rows =
        report::query(QStringLiteral("select * from %1 where keteranganperiode = ? order by id").arg(archive), {period});
    journal::StatementTexts t;
    t.title = title;
    // The title is set from the argument and the business name is left as the layout has it.
    t.setBusinessName = false;
    t.period = period;
    CRViewer91->show();
    journal::showStatement(CRViewer91, QStringLiteral("CRNeracaReport"), std::move(rows), t);
}

void perkiraan::showProfit(const QString &layout, bool capitalTexts)
{
    const QString period = chosenPeriod();
    if (period.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    CRViewer91->hide();
    report::Rows rows = journal::archivedProfitAndLoss(period);
    journal::StatementTexts t;
    // The profit layouts keep their own title; only the period and, for capital, the two labels
    // are set.
    t.setTitle = false;
    t.setBusinessName = false;
    t.period = period;
    if (capitalTexts) {
        // The period is split at " - ": "A - B" labels the opening capital with A and the closing
        // with B; without the separator, value(1) gives an empty string.
        const QStringList halves = period.split(QStringLiteral(" - "));
        t.openingCapital = QStringLiteral("Modal Lama  - ") + halves.value(0);
        t.closingCapital = QStringLiteral("Modal Baru  - ") + halves.value(1);
    }
    CRViewer91->show();
    journal::showStatement(CRViewer91, layout, std::move(rows), t);
}

void perkiraan::neracasaldobtn_Click() { showBalance(QStringLiteral("neracasaldoarchive"), QStringLiteral("LAPORAN NERACA SALDO")); }
void perkiraan::neracabtn_Click() { showBalance(QStringLiteral("neracaarchive"), QStringLiteral("LAPORAN NERACA")); }
void perkiraan::labarugibtn_Click() { showProfit(QStringLiteral("CRLabaRugiReport"), false); }
void perkiraan::perubahanmodalbtn_Click() { showProfit(QStringLiteral("CRPerubahanModalReport"), true); }
void perkiraan::closebtn_Click() { hideForm(); }
