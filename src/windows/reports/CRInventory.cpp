/*
 * Builds the inventory reports in the window's own viewer. printbtn_Click picks one of six layouts
 * from the grouping option and the price option, print2btn_Click checks the typed year before the
 * yearly balance recap, and warninginvbtn_Click shows the low-stock list. Each print closes the
 * previous report first and holds a busy cursor while the rows are fed to the layout with the
 * business name and a title.
 */
#include "reports/CRInventory.h"

#include "core/identity.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "reports/reportlists.h"
#include "reports/reportwindow.h"

NORV_REGISTER_WINDOW(CRInventory)

CRInventory::CRInventory(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // Optkode matches neither grouping test in printbtn_Click, so the default print takes the last
    // branch and its plain inventory layout.
    Optkode->setChecked(true);
    Opttanpahargabelijual->setChecked(true);
    on(printbtn, &QPushButton::clicked, &CRInventory::printbtn_Click);
    on(print2btn, &QPushButton::clicked, &CRInventory::print2btn_Click);
    on(warninginvbtn, &QPushButton::clicked, &CRInventory::warninginvbtn_Click);
    on(Command1, &QPushButton::clicked, &CRInventory::Command1_Click);
}

void CRInventory::Form_Load() { reports::fillYearList(comboyear); }

void CRInventory::printbtn_Click()
{
    const reports::BusyCursor busy;
    CRViewer91->closeReport();
    // Only this option switches each grouping to its buy-and-sell-price layout; for example, group
    // type with prices gives CRInventoryGroupTypeHargaBeliJualReport.
    const bool prices = Opthargabelijual->isChecked();
    QString layout, title;
    if (Optgrouptype->isChecked()) {
        layout = prices ? QStringLiteral("CRInventoryGroupTypeHargaBeliJualReport")
                        : QStringLiteral("CRinventoryGroupTypeReport");
        title = QStringLiteral("Tabel Inventory Group Tipe");
    } else if (Optgroupcategory->isChecked()) {
        layout = prices ? QStringLiteral("CRInventoryGroupCategoryHargaBeliJualReport")
                        : QStringLiteral("CRInventoryGroupCategoryReport");
        title = QStringLiteral("Tabel Inventory Group Kategori");
    } else {
        layout = prices ? QStringLiteral("CRinventoryHargaBeliJualReport") : QStringLiteral("CRinventoryReport");
        title = QStringLiteral("Tabel Inventory");
    }
    reports::show(CRViewer91, reports::feed(layout, reports::goodsList(), {core::getNamaUsaha(), title}));
}

void CRInventory::print2btn_Click()
{
    // The year goes into a date range, so it has to be one.
    bool ok = false;
    const QString text = comboyear->currentText().trimmed();
    const int year = text.toInt(&ok);
    // Rejects "99" for its length, "abcd" because toInt fails, and "0999" because it parses to
    // 999, which is below 1000.
    if (!ok || text.size() != 4 || year < 1000) {
        ui::msgbox(QStringLiteral("Tahun : harus diisi tahun 4 angka"));
        comboyear->setFocus();
        return;
    }
    const reports::BusyCursor busy;
    // Closes the old report before the recap is built, as the other prints do.
    CRViewer91->closeReport();
    reports::show(CRViewer91, reports::feed(QStringLiteral("CRRekapSaldoReport"), reports::stockRecap(year),
                                            {core::getNamaUsaha(), QStringLiteral("Rekap Saldo Inventory")}));
}

void CRInventory::warninginvbtn_Click()
{
    const reports::BusyCursor busy;
    CRViewer91->closeReport();
    reports::show(CRViewer91, reports::feed(QStringLiteral("CRinventoryWarningReport"), reports::stockWarning(),
                                            {core::getNamaUsaha(), QStringLiteral("Tabel Inventory Stok Kurang")}));
}

// Only hides the window, so its choices stay for the next time it is shown.
void CRInventory::Command1_Click() { hideForm(); }
