// Event code and formulas of the profit layouts: the amounts these fields
// print are shown without decimals.
#include "platform/report/report.h"

namespace {

// Each name is looked up through ev.object in the section now being formatted; the decimal setting
// changes nothing else.
void noDecimals(report::FormatEvent &ev, std::initializer_list<const char *> fields)
{
    for (const char *f : fields) ev.object(QLatin1String(f)).fieldSetting = 0;
}

// What is left of the gross profit after the cash paid out of both boxes.
QVariant netProfit(const report::Rows &rows, int row, const char *gross, const char *kasBesar, const char *kasKecil)
{
    // A row outside the data gives an invalid QVariant, so the formula prints nothing instead of
    // reading a missing row.
    if (row < 0 || row >= rows.count()) return QVariant();
    // Missing columns read as 0. For example, a gross profit of 200,000 with 50,000 out of Kas
    // Besar and 30,000 out of Kas Kecil gives 120,000.
    return rows.value(row, QLatin1String(gross)).toDouble() - rows.value(row, QLatin1String(kasBesar)).toDouble() -
           rows.value(row, QLatin1String(kasKecil)).toDouble();
}

const bool profitLayoutsRegistered = [] {
    report::registerFormatHandler(QStringLiteral("CRLostProfitReport"), [](report::FormatEvent &ev) {
        if (ev.section() == QLatin1String("PageHeaderSection1")) noDecimals(ev, {"FieldOmset"});
    });
    report::registerFormatHandler(QStringLiteral("CRLaporanInOutReport"), [](report::FormatEvent &ev) {
        if (ev.section() == QLatin1String("DetailSection1")) noDecimals(ev, {"Field2"});
        else if (ev.section() == QLatin1String("GroupFooterSection1")) noDecimals(ev, {"GroupSum"});
        else if (ev.section() == QLatin1String("ReportFooterSection1"))
            noDecimals(ev, {"FSum1", "FSum2", "FSum3", "FSum5", "FSum6"});
    });
    report::registerFormula(QStringLiteral("CRLostProfitReport"), QStringLiteral("labaBersih"),
                            [](const report::Rows &rows, int row) {
                                return netProfit(rows, row, "brutosales", "totalkasbesar", "totalkaskecil");
                            });
    // Every in-out row carries the same summary figures, so this gives the same net profit on
    // whichever row it is evaluated.
    report::registerFormula(QStringLiteral("CRLaporanInOutReport"), QStringLiteral("labaBersih"),
                            [](const report::Rows &rows, int row) {
                                return netProfit(rows, row, "sumbrutosales", "sumamountkasbesar", "sumamountkaskecil");
                            });
    return true;
}();

}  // namespace
