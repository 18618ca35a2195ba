// Report keys of the staff windows: the pay slips and the employee list.
#include "core/identity.h"
#include "hr/payrollwindows.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

#include <QComboBox>

namespace {

const char *const kSlips =
    "select employee.id as employeeid, employee.empname, employee.title, payroll2.id, payroll2.empid, "
    "payroll2.transdate, payroll2.periodedate, payroll2.periode, payroll2.gajipokok, payroll2.bonus, "
    "payroll2.totalgaji, payroll2.notes, payroll2.terbilang, payroll2.dibuatoleh, payroll2.diterimaoleh "
    "from employee, payroll2 where employee.id = payroll2.empid ";

// Every slip prints the active outlet's name, slogan, address, phone and fax.
[[maybe_unused]] const bool slipHeader =
    report::registerFormatHandler("CRPayrollSlipReport", [](report::FormatEvent &ev) {
        if (ev.section() != QLatin1String("GroupHeaderSection1")) return;
        ev.object("Text1").setText(core::getCompanyInfo("compname"));
        ev.object("Text2").setText(core::getCompanyInfo("compslogan"));
        ev.object("Text3").setText(core::getCompanyInfo("compaddress"));
        ev.object("Text4").setText(core::getCompanyInfo("compphone"));
        ev.object("Text5").setText(core::getCompanyInfo("compother"));
    });

}  // namespace

// Every slip of the employee of the recap's current row, whatever the period.
NORV_REGISTER_REPORT_KEY("crpayrollslip", []() -> report::Report & {
    qint64 emp = 0;
    if (auto *w = ui::loadedForm<historypayroll>("historypayroll"))
        emp = ui::currentValue(w->DataGrid1, "empid").toLongLong();
    report::Report &r = printing::bindLayout(
        "CRPayrollSlipReport", QString::fromLatin1(kSlips) + "and payroll2.empid = ? order by payroll2.periodedate, payroll2.id",
        {emp});
    r.setText("Text1", core::getCompanyInfo("compname"));
    r.setText("Text2", core::getCompanyInfo("compslogan"));
    r.setText("Text3", core::getCompanyInfo("compaddress"));
    return r;
})

// Every slip of the period chosen in the recap, for all employees.
NORV_REGISTER_REPORT_KEY("crpayrollslipall", []() -> report::Report & {
    QString period;
    if (auto *w = ui::loadedForm<historypayroll>("historypayroll")) period = w->Combo1->currentText().trimmed();
    return printing::bindLayout("CRPayrollSlipReport",
                                QString::fromLatin1(kSlips) + "and payroll2.periode = ? order by employee.empname, payroll2.id",
                                {period});
})

// The employees but the built-in user; the password column is never read.
NORV_REGISTER_REPORT_KEY("cremployee", []() -> report::Report & {
    report::Report &r = printing::bindLayout(
        "CREmployeeReport",
        "select id, empname, title, noidentitas, citybirthdate, birthdate, address, city, phone, addressnow, notes, "
        "firstworkdate, aktif, namasdr, alamatsdr, telpsdr, hubungansdr, namasdr2, alamatsdr2, telpsdr2, "
        "hubungansdr2, username, flagsales, bonus from employee where id > 1 order by empname, id");
    r.setText("Text1", core::getNamaUsaha());
    r.setText("Text2", "Daftar Karyawan");
    r.setText("Text3", QString());
    return r;
})

NORV_REGISTER_ENTRY("lapempshort", [] { printing::showPrintWindow("cremployee"); })
