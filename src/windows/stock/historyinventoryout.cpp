/*
 * Defines the goods-out kind for the shared InOutListForm: its flag is false, its code column
 * caption is Kode Pelanggan, and its setup builds this window's .ui and hands the widgets over
 * through adopt. The window is registered under its name when the program starts.
 */
#include "stock/historyinventoryout.h"

#include "platform/ui/registry.h"
#include "ui_historyinventoryout.h"

namespace stock {
const InOutKind kHistoryInventoryOut{false, "Kode Pelanggan",
                                   [](InOutListForm *w) {
                                       Ui::historyinventoryout u;
                                       u.setupUi(w);
                                       w->adopt(u);
                                   }};
}

namespace {
[[maybe_unused]] const bool historyinventoryout_registered = ui::registerWindow(
    QStringLiteral("historyinventoryout"), [] { return new stock::InOutListForm(stock::kHistoryInventoryOut); });
}
