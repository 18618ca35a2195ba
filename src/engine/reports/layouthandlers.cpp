// Event code of the sales and ranking layouts: while a section is formatted,
// fixed amount fields get field setting 0 (no decimals shown) and, on the
// counted values, second field setting 0 (rounded to whole units). The
// settings are written on the pass's own copy, so formatting again gives the
// same document. Also the line amounts the line layouts print.
#include "platform/report/report.h"

#include <QStringList>
#include <initializer_list>

namespace {

struct Setting {
    const char *section;
    QStringList fields;
    bool wholeUnits;  // second field setting too
};

void give(const char *layout, std::initializer_list<Setting> settings)
{
    const QList<Setting> list(settings.begin(), settings.end());
    report::registerFormatHandler(QLatin1String(layout), [list](report::FormatEvent &e) {
        for (const Setting &s : list) {
            if (e.section() != QLatin1String(s.section)) continue;
            for (const QString &name : s.fields) {
                report::ReportObject &o = e.object(name);
                o.fieldSetting = 0;
                if (s.wholeUnits) o.secondFieldSetting = 0;
            }
        }
    });
}

double number(const report::Rows &rows, int row, const char *column)
{
    return rows.value(row, QLatin1String(column)).toDouble();
}

const bool layoutHandlersRegistered = [] {
    give("CRMemoTblReport", {{"DetailSection1", {"Fieldtotalsales"}, false}});
    give("CRMemoAkumulasiTblReport",
         {{"DetailSection1", {"Fieldtotalsales", "Fieldtotal", "Fieldtotalreceivepayment"}, false},
          {"ReportFooterSection1", {"SumFieldtotalsales", "SumFieldtotal", "SumFieldtotalreceivepayment"}, false}});
    give("CRMemoDetailAkumulasiTblReport",
         {{"DetailSection1", {"Fieldtotalsales"}, false}, {"ReportFooterSection1", {"SumFieldtotalsales"}, false}});
    give("CRTopCustomerKGReport", {{"DetailSection1", {"Fieldtotalsales"}, false}});
    give("CRTopCustomerTransaksiReport", {{"DetailSection1", {"Fieldcounttransaksi"}, true}});
    give("CRTopInventoryReport", {{"DetailSection1", {"Fieldtotalsales"}, false}});
    give("CRTopInventoryQtyReport", {{"DetailSection1", {"Fieldtotalqty"}, true}});
    give("CRTopInventoryTransaksiReport", {{"DetailSection1", {"Fieldcounttransaksi"}, true}});

    // Line amounts: quantity x unit price, quantity x unit cost, and their difference.
    for (const char *layout : {"CRMemoDetailTblReport", "CRMemoDetailperTanggalTblReport",
                               "CRMemoDetailperBarangTblReport", "CRMemoDetailperKategoriBarangTblReport",
                               "CRMemoDetailItemReport", "CRMemoLabaRugiItemReport"})
        report::registerFormula(QLatin1String(layout), QStringLiteral("jumlah"), [](const report::Rows &r, int i) {
            return QVariant(number(r, i, "qty") * number(r, i, "itemprice"));
        });
    report::registerFormula(QStringLiteral("CRMemoLabaRugiItemReport"), QStringLiteral("totalhpp"),
                            [](const report::Rows &r, int i) {
                                return QVariant(number(r, i, "qty") * number(r, i, "itemcost"));
                            });
    report::registerFormula(QStringLiteral("CRMemoLabaRugiItemReport"), QStringLiteral("laba"),
                            [](const report::Rows &r, int i) {
                                return QVariant(number(r, i, "qty") * (number(r, i, "itemprice") -
                                                                       number(r, i, "itemcost")));
                            });
    return true;
}();

}  // namespace
