// Event code of the fifteen invoice layouts: the business header of the
// active outlet, the logo, the footer captions and the field settings, set as
// each section is formatted. Everything is read anew at every formatting.
#include "core/identity.h"
#include "core/settings.h"
#include "platform/report/report.h"

#include <cmath>

namespace {

struct Member {
    const char *layout;
    int family;  // 1..4; 5 for the receipts
    QStringList lineFields;
    QStringList totals;
};

const QStringList kTwoLines = {"FieldItemPrice", "FieldLineTotal"};
const QStringList kOneLine = {"FieldLineTotal"};
const QStringList kA = {"FieldSubtotal", "FieldDiscount", "FieldShipping", "FieldGrandTotal"};
const QStringList kB = {"FieldSubtotal", "FieldDiscount", "FieldGrandTotal"};
const QStringList kC = {"FieldSubtotal", "FieldShipping", "FieldGrandTotal"};
const QStringList kD = {"FieldGrandTotal"};

const QStringList kBusinessTexts = {"TextName", "TextSlogan", "TextAddress", "TextPhone", "TextOther"};
const char *const kBusinessKeys[] = {"compname", "compslogan", "compaddress", "compphone", "compother"};

// A step of the logo that fails is passed over without a message.
template <typename Fn>
void passOver(Fn fn)
{
    try {
        fn();
    } catch (...) {
    }
}

QString flagLogo()
{
    QString flag;
    passOver([&] { flag = core::getFlagLogo(); });
    return flag;
}

QString pathLogo()
{
    QString path;
    passOver([&] { path = core::getPathLogo().trimmed(); });
    return path;
}

// Sizes follow the layout's own size of the picture, never an enlarged one;
// halves go to the even neighbour.
void loadLogo(report::FormatEvent &ev, const QString &path, double heightFactor, double widthFactor)
{
    passOver([&] { ev.object("Logo").setPicture(path); });
    passOver([&] {
        report::ReportObject &logo = ev.object("Logo");
        logo.height = int(std::nearbyint(logo.design.height() * heightFactor));
        logo.width = int(std::nearbyint(logo.design.width() * widthFactor));
    });
}

void pageHeader(const Member &m, report::FormatEvent &ev)
{
    if (m.family == 5) {
        // Receipts print no logo; the picture is still prepared, hidden.
        passOver([&] { ev.setSuppressed("Logo", true); });
        if (flagLogo() != QLatin1String("pakai")) return;
        const QString path = pathLogo();
        if (!path.isEmpty()) loadLogo(ev, path, 3.8, 4.7);
        return;
    }
    const int texts = m.family == 2 ? 4 : 5;
    for (int i = 0; i < texts; ++i) ev.object(kBusinessTexts[i]).setText(core::getCompanyInfo(kBusinessKeys[i]));
    if (m.family != 3) return;

    if (flagLogo() != QLatin1String("pakai")) {
        passOver([&] { ev.setSuppressed("Logo", true); });
        for (const QString &t : kBusinessTexts) passOver([&] { ev.object(t).left = 480; });
        return;
    }
    passOver([&] { ev.setSuppressed("Logo", false); });
    const QString path = pathLogo();
    if (path.isEmpty()) return;
    loadLogo(ev, path, 4.6, 5.5);
    for (int i = 1; i < kBusinessTexts.size(); ++i) passOver([&] { ev.object(kBusinessTexts[i]).left = 2500; });
}

void handle(const Member &m, report::FormatEvent &ev)
{
    const QString &s = ev.section();
    if (s.compare(QLatin1String("DetailSection1"), Qt::CaseInsensitive) == 0) {
        for (const QString &f : m.lineFields) ev.object(f).fieldSetting = 0;
    } else if (s.compare(QLatin1String("PageHeaderSection1"), Qt::CaseInsensitive) == 0) {
        pageHeader(m, ev);
    } else if (s.compare(QLatin1String("ReportFooterSection1"), Qt::CaseInsensitive) == 0) {
        for (const QString &f : m.totals) ev.object(f).fieldSetting = 0;
        if (m.family == 5) return;
        ev.object("TextEmployeeCaption").setText(core::getDBProperty("Employee Invoice Caption"));
        ev.object("TextCustomerCaption").setText(core::getDBProperty("Customer Invoice Caption"));
    }
}

const bool kHandlers = [] {
    static const Member members[] = {
        // Format 1a's shipping cost is given the setting as well, like every total it prints.
        {"CRMemo1aReport", 1, kTwoLines, kA}, {"CRMemo1bReport", 1, kTwoLines, kB},
        {"CRMemo1cReport", 1, kTwoLines, kC}, {"CRMemo1dReport", 1, kTwoLines, kD},
        {"CRMemo2aReport", 2, kTwoLines, kA}, {"CRMemo2bReport", 2, kTwoLines, kB},
        {"CRMemo2cReport", 2, kTwoLines, kC}, {"CRMemo2dReport", 2, kTwoLines, kD},
        {"CRMemo3aReport", 3, kOneLine, kA},  {"CRMemo3bReport", 3, kOneLine, kB},
        {"CRMemo3cReport", 3, kOneLine, kC},  {"CRMemo3dReport", 3, kOneLine, kD},
        {"CRMemo4Report", 4, kTwoLines, kB},  {"CRMemo5Report", 5, kOneLine, kD},
        {"CRMemo6Report", 5, kOneLine, kD},
    };
    for (const Member &m : members)
        report::registerFormatHandler(QLatin1String(m.layout), [&m](report::FormatEvent &ev) { handle(m, ev); });
    return true;
}();

}  // namespace
