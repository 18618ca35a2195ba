#pragma once
// The print window's key table. A key names a report; its run queries the
// rows (values bound as parameters, read from the caller's window), binds them
// to the key's layout, sets the layout's texts and returns the layout, which
// the print window shows. Each subsystem registers the keys it prints:
//
//   // in src/<sub>/<something>keys.cpp
//   NORV_REGISTER_REPORT_KEY("crvendor", [] () -> report::Report & {
//       report::Report &r = printing::bindLayout("CRVendorReport",
//                                                "select * from vendor order by id");
//       r.setText("Text2", ...);
//       return r;
//   });
//
// and a caller opens it with printing::showPrintWindow("crvendor").
#include "platform/report/report.h"

#include <QString>
#include <QVariantList>
#include <functional>

namespace printing {

using ReportKey = std::function<report::Report &()>;

bool registerReportKey(const QString &key, ReportKey run);
// The run of a key; empty when the key is unknown. Keys are exact and
// case-sensitive: "CRSETACC" is no key.
ReportKey reportKey(const QString &key);

// The common steps of a run: runs the statement with its values bound,
// discards the layout's saved data and binds the rows; returns the layout so
// the caller can set its texts.
report::Report &bindLayout(const QString &layoutName, const QString &sql, const QVariantList &params = {});

// Hands a key to the print window: the window shown before is unloaded (with
// its report), the new one gets the key and runs it as it becomes active.
// maximise = false keeps the window's own size.
void showPrintWindow(const QString &key, bool maximise = true);

}  // namespace printing

#define NORV_REGISTER_REPORT_KEY_CAT2(a, b) a##b
#define NORV_REGISTER_REPORT_KEY_CAT(a, b) NORV_REGISTER_REPORT_KEY_CAT2(a, b)
#define NORV_REGISTER_REPORT_KEY(key, fn)                                                                    \
    namespace {                                                                                              \
    [[maybe_unused]] const bool NORV_REGISTER_REPORT_KEY_CAT(reportKeyRegistered_, __COUNTER__) =             \
        printing::registerReportKey(QStringLiteral(key), fn);                                                \
    }
