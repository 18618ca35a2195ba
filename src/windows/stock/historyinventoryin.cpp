/*
 * Defines the goods-in kind for the shared InOutListForm: its flag is true, its code column
 * caption is Kode Supplier, and its setup builds this window's .ui and hands the widgets over
 * through adopt. The window is registered under its name when the program starts.
 */
#include "stock/historyinventoryin.h"

#include "platform/ui/registry.h"
#include "ui_historyinventoryin.h"

namespace stock {
const InOutKind kHistoryInventoryIn{true, "Kode Supplier",
                                   [](InOutListForm *w) {
                                       Ui::historyinventoryin u;
                                       u.setupUi(w);
                                       w->adopt(u);
                                   }};
}

namespace {
[[maybe_unused]] const bool historyinventoryin_registered = ui::registerWindow(
    QStringLiteral("historyinventoryin"), [] { return new stock::InOutListForm(stock::kHistoryInventoryIn); });
}
