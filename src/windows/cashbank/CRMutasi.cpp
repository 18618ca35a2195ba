/*
 * Shows the year's movement lines of the account browsed in masterbuku, in a report viewer that
 * fills the window. openFrom records the caller in the hidden myid field and shows the window.
 * Each activation clicks the hidden Command1, which rebuilds the report from the browser's
 * account, month and year. With no rows, the window unloads itself.
 */
#include "cashbank/CRMutasi.h"

#include "cashbank/masterbuku.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>

NORV_REGISTER_WINDOW(CRMutasi)

CRMutasi::CRMutasi(QWidget *parent) : Form(parent)
{
    setupUi(this);
    myid->hide();
    Command1->hide();
    on(Command1, &QPushButton::clicked, &CRMutasi::Command1_Click);
}

CRMutasi *CRMutasi::openFrom(const QString &caller)
{
    // myid is set before the window is shown, so the report built on activation already sees the
    // caller.
    auto *w = dynamic_cast<CRMutasi *>(ui::window(QStringLiteral("CRMutasi")));
    if (!w) return nullptr;
    w->myid->setText(caller);
    w = dynamic_cast<CRMutasi *>(ui::showWindow(QStringLiteral("CRMutasi")));
    if (w) w->setWindowTitle(QStringLiteral("Laporan Mutasi Kas"));
    return w;
}

// click() runs the handler even though Command1 is hidden.
void CRMutasi::Form_Activate() { Command1->click(); }

void CRMutasi::Command1_Click() { CRMutasiReport(); }

void CRMutasi::CRMutasiReport()
{
    // Only a masterbuku caller has the fields the report reads.
    if (myid->text().trimmed() != QLatin1String("masterbuku")) return;
    // The browser's fields; with the browser gone there is nothing to show.
    auto *b = ui::loadedForm<masterbuku>(QStringLiteral("masterbuku"));
    if (!b) return;
    static const char *const months[] = {"Januari ", "Februari ", "Maret ",   "April ",   "Mei ",      "Juni ",
                                         "Juli ",    "Agustus ",  "September ", "Oktober ", "November ", "Desember "};
    const int m = b->combomonth->currentIndex();
    const int year = b->comboyear->currentText().trimmed().toInt();
    // Index 2 gives "Maret " followed by the year text. An index outside 0 to 11 leaves only the
    // year.
    const QString period = QString::fromLatin1(m >= 0 && m < 12 ? months[m] : "") + b->comboyear->currentText().trimmed();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every return, the early one included.
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Drops the previous report before rebinding the layout.
    CRViewer91->closeReport();
    report::Report &r = printing::bindLayout(QStringLiteral("CRMutasiReport"),
                                             "select * from mutasiakun where codeacct = ? and transdate >= ? and "
                                             "transdate <= ? order by transdate desc, id desc",
                                             {b->account(), db::date(QDate(year, 1, 1)), db::date(QDate(year, 12, 31))});
    if (r.data().count() == 0) {
        // Nothing to show: the window closes itself, without a message.
        QTimer::singleShot(0, [] { ui::unload(QStringLiteral("CRMutasi")); });
        return;
    }
    r.setTitle(QStringLiteral("LAPORAN MUTASI ") + b->norekening2->currentText());
    r.setText(QStringLiteral("Text2"), QStringLiteral("Periode : ") + period);
    CRViewer91->setReportSource(&r);
    CRViewer91->viewReport();
}

void CRMutasi::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    // Keeps the viewer covering the whole window.
    CRViewer91->setGeometry(0, 0, width(), height());
}
