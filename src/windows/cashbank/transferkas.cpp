/*
 * Shows every cash and bank transfer, newest date first, and opens the voucher print for the
 * chosen row. The grid is read-only and selects whole rows; "refresh" rebinds it, and the print
 * button or a double-click prints. "Keluar" only hides the window, and openKept focuses the print
 * button when the window shows.
 */
#include "cashbank/transferkas.h"

#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"
#include "stock/stockwindows.h"

NORV_REGISTER_WINDOW(transferkas)
NORV_REGISTER_ENTRY("historytransferkasshort", [] { transferkas::openKept(); })

namespace {
// Puts "Rp " before the right-aligned money text.
class RupiahRightDelegate : public ui::RightMoneyDelegate {
public:
    using RightMoneyDelegate::RightMoneyDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return QStringLiteral("Rp ") + RightMoneyDelegate::displayText(value, locale);
    }
};
}  // namespace

transferkas::transferkas(QWidget *parent) : Form(parent)
{
    setupUi(this);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Column indexes follow the select list: 2 is transdate and 5 is amount.
    DataGrid1->setItemDelegateForColumn(2, new stock::DateDelegate(QStringLiteral("d-MMM-yy"), DataGrid1));
    DataGrid1->setItemDelegateForColumn(5, new RupiahRightDelegate(DataGrid1));
    on(cetakbtn, &QPushButton::clicked, &transferkas::cetakbtn_Click);
    on(DataGrid1, &QTableView::doubleClicked, &transferkas::cetakbtn_Click);
    on(refresh, &QPushButton::clicked, &transferkas::DisplayGridTransferkas);
    onDo(keluarbtn, &QPushButton::clicked, [this] { hideForm(); });
}

// When showWindow yields no transferkas, there is no focus and null is returned.
transferkas *transferkas::openKept()
{
    auto *w = dynamic_cast<transferkas *>(ui::showWindow(QStringLiteral("transferkas")));
    if (w) w->cetakbtn->setFocus();
    return w;
}

void transferkas::Form_Load() { DisplayGridTransferkas(); }

void transferkas::DisplayGridTransferkas()
{
    const QString amountCaption = QString(26, QLatin1Char(' ')) + QStringLiteral("Jumlah");
    // Transfers on the same date list by descending id, and the id column stays hidden.
    ui::bindGrid(DataGrid1,
                 "select id, nomutasi, transdate, mutasidari, mutasike, amount, notes from transferkas "
                 "order by transdate desc, id desc",
                 {},
                 {{"id", 600, false}, {"No Mutasi", 1800}, {"Tanggal", 1800}, {"Pemindahan Dari", 1800},
                  {"Pemindahan Ke", 1800}, {amountCaption, 1800}, {"Catatan", 4500}});
}

void transferkas::cetakbtn_Click()
{
    // Without a current row the print window is not opened.
    if (ui::currentRow(DataGrid1) < 0) return ui::msgbox(QStringLiteral("Data Kosong"));
    printing::showPrintWindow(QStringLiteral("crbuktitransferkas"), false);
}
