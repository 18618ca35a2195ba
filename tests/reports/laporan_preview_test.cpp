#include "fixture.h"
#include "platform/report/viewer.h"
#include "platform/ui/registry.h"
#include "reports/laporan.h"

#include <QRadioButton>

namespace {

class LaporanPreviewTest : public AppFixture {};

// Every report of the window previews on a database without sales: the
// layouts hold every object their runs address.
TEST_F(LaporanPreviewTest, EveryVariantPreviewsWithoutSales)
{
    testsupport::loginAs(1, 2);
    auto *w = dynamic_cast<laporan *>(ui::openWindow("laporan"));
    ASSERT_NE(w, nullptr);
    w->startdate->setText("1/1/2024");
    w->enddate->setText("1/31/2024");
    // The customer and outlet groupings are no report of their own here.
    const QStringList noReport{"Opttransaksigroupcustomer", "Opttransaksigroupkodecustomer", "OpttransaksigroupOutlet"};
    for (QRadioButton *o : w->findChildren<QRadioButton *>()) {
        messages->clear();
        o->click();
        w->printbtn->click();
        if (noReport.contains(o->objectName())) continue;
        EXPECT_EQ(messages->texts(), QStringList{}) << o->objectName().toStdString();
        EXPECT_GE(w->CRViewer91->pageCount(), 1) << o->objectName().toStdString();
    }
}

}  // namespace
