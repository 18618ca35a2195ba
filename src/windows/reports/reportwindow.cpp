/*
 * Helpers that the report windows call in order around a preview. BusyCursor holds the wait cursor
 * for one scope, filterOf reads a window's boxes into a SalesFilter, feed binds rows and texts to
 * a layout, and show hands that layout to the window's viewer.
 */
#include "reports/reportwindow.h"

#include "core/moneytext.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace reports {

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
// Restores what the constructor set, so every return after a BusyCursor is built gives the cursor
// back.
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

SalesFilter filterOf(const QLineEdit *startdate, const QLineEdit *enddate, const QComboBox *outlets,
                     const QComboBox *outletIds, const QComboBox *types)
{
    SalesFilter f;
    f.first = core::parseDateValue(startdate->text().trimmed());
    f.last = core::parseDateValue(enddate->text().trimmed());
    f.outletId = chosenOutletId(outlets, outletIds);
    f.outletText = outlets->currentText();
    f.salesType = chosenSalesType(types);
    f.salesTypeText = types->currentText();
    return f;
}

report::Report &feed(const QString &layout, report::Rows rows, const QStringList &texts)
{
    report::Report &r = report::layout(layout);
    r.discardSavedData();
    r.setDataSource(std::move(rows));
    // texts[0] goes to Text1, texts[1] to Text2, and so on; with two texts, Text3 and any later
    // texts keep their old values.
    for (int i = 0; i < texts.size(); ++i) r.setText(QStringLiteral("Text%1").arg(i + 1), texts[i]);
    return r;
}

void show(report::Viewer *viewer, report::Report &r)
{
    viewer->show();
    viewer->setReportSource(&r);
    viewer->viewReport();
}

}  // namespace reports
