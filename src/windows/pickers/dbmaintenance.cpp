/*
 * Rebuild window for the item search list. Loading shows the explanation and pages through the
 * whole list; the four options show maintenance runs of the last 30, 90, 180 or 360 days, and
 * openFromMenu selects the 180-day one. The rebuild button runs items::rebuildFindForm with a
 * callback that drives the progress bar, then reports, reloads the list and hides.
 */
#include "pickers/dbmaintenance.h"

#include "core/moneytext.h"
#include "core/session.h"
#include "items/finditems.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QRadioButton>
#include <climits>

NORV_REGISTER_WINDOW(dbmaintenance)

namespace {

const char *const kExplanation =
    "Database Maintenance dimaksudkan untuk menyusun Form Pencarian Barang pada Transaksi Penjualan, Pembelian Barang, Pengeluaran Barang dan Penerimaan Barang. Dikarenakan adanya Konversi Unit, contahnya PCS menjadi DUS, LUSIN, KODI. Misal 1 LUSIN terdiri dari 12 PCS, maka jika ada transaksi 1 LUSIN , otomatis Qty Inventory berkurang 12 PCS sesuai dengan Konversi Unit tersebut.";

// Dates of the history list in "d-MMM-yy".
class MaintenanceDateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        // 5 March 2026 shows as "5-Mar-26".
        return core::usLocale().toString(db::toDate(value), QStringLiteral("d-MMM-yy"));
    }
};

}  // namespace

dbmaintenance::dbmaintenance(QWidget *parent) : Form(parent)
{
    setupUi(this);
    auto *money = new ui::MoneyDelegate(DataGrid1);
    DataGrid1->setItemDelegateForColumn(7, money);
    DataGrid1->setItemDelegateForColumn(8, money);
    DataGrid2->setItemDelegateForColumn(1, new MaintenanceDateDelegate(DataGrid2));
    on(dbmainbtn, &QPushButton::clicked, &dbmaintenance::dbmainbtn_Click);
    on(Command1, &QPushButton::clicked, &dbmaintenance::Command1_Click);
    const int days[4] = {30, 90, 180, 360};
    QRadioButton *options[4] = {Option1, Option2, Option3, Option4};
    for (int i = 0; i < 4; ++i) {
        const int n = days[i];
        // toggled fires for the option turning off as well as the one turning on; the isChecked
        // test runs the query only for the latter.
        onDo(options[i], &QRadioButton::toggled, [this, i, n, options] {
            if (options[i]->isChecked()) showHistory(n);
        });
    }
}

dbmaintenance *dbmaintenance::openFromMenu()
{
    auto *w = dynamic_cast<dbmaintenance *>(ui::openWindow(QStringLiteral("dbmaintenance")));
    // Checking Option3 emits toggled and so loads the 180-day history; if it is already checked no
    // signal comes and the history is not reloaded.
    if (w) w->Option3->setChecked(true);
    return w;
}

void dbmaintenance::Form_Load()
{
    Text1->setPlainText(QString::fromUtf8(kExplanation));
    DisplayGridFindForm();
}

void dbmaintenance::DisplayGridFindForm()
{
    // The list is long: read a page at a time, in a complete order.
    ui::bindPagedGrid(DataGrid1,
                      "select itemid, itemname, itemdesc, type, jenis, qty, unit, cost, retail, comment "
                      "from dummyfindform order by itemname, itemid, nomor, unit");
    const ui::GridColumn columns[10] = {
        {"id", 0, false},   {"Kode Barang", 1740}, {"Nama Barang", 2625},     {"Tipe", 1230},
        {"Kelompok", 1230}, {"Qty Inventory", 1100}, {"Unit", 810},           {"Harga Beli", 1110, false},
        {"Harga Jual", 1065, false}, {"comment", 1000, false},
    };
    auto *model = DataGrid1->model();
    for (int c = 0; c < 10 && c < model->columnCount(); ++c) {
        model->setHeaderData(c, Qt::Horizontal, columns[c].caption);
        DataGrid1->setColumnHidden(c, !columns[c].shown);
        if (columns[c].shown) ui::fitColumn(DataGrid1, c, columns[c].widthTwips);
    }
}

// On 31 March with 30 days the cutoff is 1 March, and runs on 1 March itself fall outside because
// the test is strict.
void dbmaintenance::showHistory(int days)
{
    // Runs after the day N days ago; the id orders the runs of one day, since
    // the time text does not sort.
    ui::bindGrid(DataGrid2,
                 "select id, transdate, timez, empcode, empcode as keterangan from historydatabasemaintenance "
                 "where transdate > ? order by transdate desc, id desc",
                 {db::date(QDate::currentDate().addDays(-days))},
                 {{"ID", 600}, {"Tanggal", 1100}, {"Jam", 1200}, {"Karyawan", 1400}, {"Keterangan", 1400}});
}

void dbmaintenance::dbmainbtn_Click()
{
    ProgressBar1->setValue(0);
    // The first call, with done 0, carries the total and sets the maximum; counts are clamped to
    // int since the bar holds int values.
    items::rebuildFindForm(items::Rebuild::Manual, core::writername(), [this](qint64 done, qint64 total) {
        if (done == 0) {
            ProgressBar1->setMaximum(int(std::min<qint64>(total, INT_MAX)));
            return;
        }
        ProgressBar1->setValue(int(std::min<qint64>(done, INT_MAX)));
        // Painted at once: no events run inside the rebuild's transaction.
        if (done % 500 == 0) ProgressBar1->repaint();
    });
    ui::msgbox(QStringLiteral("Database Maintenance sudah dilakukan"));
    // Reloaded so the list shows the rebuilt rows before the window hides.
    DisplayGridFindForm();
    hideForm();
}

void dbmaintenance::Command1_Click() { hideForm(); }
