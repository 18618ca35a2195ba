// Report keys of the goods in and goods out vouchers: every line of the
// document under the cursor of its list.
#include "platform/db/database.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "stock/inoutlist.h"

namespace {

report::Report &voucher(bool in)
{
    const QVariant name = db::scalar("select mastername from masteroutlet where defaultaktif = -1");
    auto *list = dynamic_cast<stock::InOutListForm *>(
        ui::loaded(in ? QStringLiteral("historyinventoryin") : QStringLiteral("historyinventoryout")));
    const QString number = list ? list->currentNumber() : QString();
    const QString t = in ? QStringLiteral("inventoryin") : QStringLiteral("inventoryout");
    QString sql = stock::inOutBaseSql(in);
    // The item's group is printed under the name "category".
    sql.replace(QStringLiteral("inventory.jenis,"), QStringLiteral("inventory.jenis as category,"));
    report::Report &r = printing::bindLayout(in ? "CRBuktiInventoryInReport" : "CRBuktiInventoryOutReport",
                                             sql + " and " + t + ".nobukti = ? order by " + t + ".id", {number});
    r.setText("Text1", name.isValid() && !name.isNull() ? name.toString() : QString());
    return r;
}

}  // namespace

NORV_REGISTER_REPORT_KEY("crbuktiinventoryin", []() -> report::Report & { return voucher(true); })
NORV_REGISTER_REPORT_KEY("crbuktiinventoryout", []() -> report::Report & { return voucher(false); })
