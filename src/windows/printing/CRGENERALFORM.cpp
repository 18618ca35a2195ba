#include "printing/CRGENERALFORM.h"

#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

#include <QApplication>
#include <QScopeGuard>

NORV_REGISTER_WINDOW(CRGENERALFORM)

CRGENERALFORM::CRGENERALFORM(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // The print window shows any report: "Cetak" names none of them.
    CRViewer91->setWindowNamesReport(false);
    myid->hide();
    cmdREPORT->hide();
    on(cmdREPORT, &QPushButton::clicked, &CRGENERALFORM::cmdREPORT_Click);
}

void CRGENERALFORM::Form_Activate() { cmdREPORT->click(); }

void CRGENERALFORM::cmdREPORT_Click() { showReport(); }

void CRGENERALFORM::showReport()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        // The run's connection: a database that can't be opened ends the run here.
        db::connection();
        const printing::ReportKey run = printing::reportKey(myid->text());
        if (!run) return;
        CRViewer91->closeReport();
        report::Report &r = run();
        CRViewer91->setReportSource(&r);
        CRViewer91->viewReport();
    } catch (const std::exception &e) {
        restore.dismiss();
        QApplication::restoreOverrideCursor();
        // An empty viewer rather than a report that is half filled or out of date.
        CRViewer91->setReportSource(nullptr);
        CRViewer91->setDocument(report::Document());
        ui::msgbox(QStringLiteral("Laporan tidak dapat ditampilkan.\n") + QString::fromUtf8(e.what()));
    }
}

void CRGENERALFORM::Form_Resize() { CRViewer91->setGeometry(0, 0, width(), height()); }

void CRGENERALFORM::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    Form_Resize();
}
