#pragma once
// What the report windows of this folder share: the hourglass while a
// preview runs, the filter read from a window's boxes and lists, and feeding
// a layout to the window's own viewer.
#include "platform/report/viewer.h"
#include "reports/salesreports.h"

#include <QStringList>

class QComboBox;
class QLineEdit;

namespace reports {

// The hourglass for one preview; given back however the preview ends.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// The days of a date pair (m/d/yyyy value boxes) and the list choices.
SalesFilter filterOf(const QLineEdit *startdate, const QLineEdit *enddate, const QComboBox *outlets,
                     const QComboBox *outletIds, const QComboBox *types);

// Discards the layout's saved data, binds the rows and sets the texts in
// order ("Text1", "Text2", ...).
report::Report &feed(const QString &layout, report::Rows rows, const QStringList &texts);
// Makes the layout the viewer's report and shows it.
void show(report::Viewer *viewer, report::Report &r);

}  // namespace reports
