#include "printing/reportkeys.h"

#include "printing/CRGENERALFORM.h"
#include "platform/ui/registry.h"

#include <QHash>
#include <QLabel>

namespace printing {

namespace {
QHash<QString, ReportKey> &keys()
{
    static QHash<QString, ReportKey> k;
    return k;
}
}  // namespace

bool registerReportKey(const QString &key, ReportKey run)
{
    keys().insert(key, std::move(run));
    return true;
}

ReportKey reportKey(const QString &key) { return keys().value(key); }

report::Report &bindLayout(const QString &layoutName, const QString &sql, const QVariantList &params)
{
    // The old rows go before the new ones are read.
    report::Report &r = report::layout(layoutName);
    r.discardSavedData();
    r.setDataSource(report::query(sql, params));
    return r;
}

void showPrintWindow(const QString &key, bool maximise)
{
    const QString name = QStringLiteral("CRGENERALFORM");
    ui::unload(name);
    auto *w = ui::form<CRGENERALFORM>(name);
    if (!w) return;
    // The key is in place before the window becomes active, which runs it.
    w->myid->setText(key);
    ui::showWindow(name, !maximise);
}

}  // namespace printing
