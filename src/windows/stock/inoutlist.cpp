/*
 * Builds the goods in and goods out lists on top of PeriodListForm, with the InOutKind given at
 * construction choosing the table (inventoryin or inventoryout), its party table and the voucher
 * report. adopt packs the kind's controls into a Setup for setupList, then connects the search box
 * and the print button. A chosen period reaches listSql through the period filter, while each
 * keystroke in the search box binds a statement of its own on one column. Both statements start
 * from base() and list the newest lines first.
 */
#include "stock/inoutlist.h"

#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "printing/reportkeys.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

namespace stock {

// Both branches return thirteen columns in the same order, so adopt's twelve captions fit either
// kind by position; the thirteenth, the line's id, has no caption, and bind hides it.
QString inOutBaseSql(bool in)
{
    return in ? QStringLiteral(
                    "select inventoryin.transdate, inventoryin.nobukti, vendor.vendorcode, inventoryin.vendornamez, "
                    "inventory.itemname, inventory.itemdesc, inventory.type, inventory.jenis, inventoryin.qty, "
                    "inventoryin.unit, inventoryin.notes, inventoryin.empname, inventoryin.id "
                    "from inventoryin, inventory, vendor "
                    "where inventoryin.itemid = inventory.id and inventoryin.vendorid = vendor.id")
              : QStringLiteral(
                    "select inventoryout.transdate, inventoryout.nobukti, customers.custcode, inventoryout.custnamez, "
                    "inventory.itemname, inventory.itemdesc, inventory.type, inventory.jenis, inventoryout.qty, "
                    "inventoryout.unit, inventoryout.notes, inventoryout.empname, inventoryout.id "
                    "from inventoryout, inventory, customers "
                    "where inventoryout.itemid = inventory.id and inventoryout.customerid = customers.id");
}

// The kind is kept by reference in m_kind, so it must outlive the window.
InOutListForm::InOutListForm(const InOutKind &kind, QWidget *parent) : PeriodListForm(parent), m_kind(kind)
{
    kind.setupUi(this);
}

void InOutListForm::adopt(const Controls &c)
{
    Setup s;
    s.grid = c.grid;
    s.options = c.options;
    // The day counts pair with the options by index, so Option3 is the 30-day option that
    // chooseDays(30) selects.
    s.days = {7, 14, 30, 90, 180, 360};
    s.start = c.dates[0];
    s.end = c.dates[1];
    s.startMask = c.dates[2];
    s.endMask = c.dates[3];
    s.sdatebtn = c.buttons[0];
    s.edatebtn = c.buttons[1];
    s.filterbtn = c.buttons[2];
    s.clearbtn = c.buttons[3];
    s.closebtn = c.buttons[4];
    // Widths are in twips and bind fits them; "Keterangan" is listed with shown false, so bind
    // hides it.
    s.columns = {{"Tanggal", 930},      {"No. Bukti", 1275},  {QLatin1String(m_kind.partyCaption), 1320},
                 {"Nama", 1740},        {"Kode Barang", 1440}, {"Nama Barang", 1740}, {"Tipe", 945},
                 {"Kelompok", 1200},    {"Qty", 450},          {"Satuan", 630},       {"Keterangan", 0, false},
                 {"Karyawan", 1740}};
    s.dateColumns = {0};
    s.datePattern = QStringLiteral("M/d/yyyy");
    // Columns 8 and 9 (Qty and Satuan) get centred headers.
    s.centred = {8, 9};
    setupList(s);
    m_category = c.category;
    m_search = c.search;
    on(c.search, &QLineEdit::textChanged, &InOutListForm::SearchText_Change);
    on(c.buttons[5], &QAbstractButton::clicked, &InOutListForm::printbtn_Click);
    // The search starts on the first entry, the document number; Form_Load sets it back there as
    // well.
    c.category->setCurrentIndex(0);
}

void InOutListForm::Form_Load() { m_category->setCurrentIndex(0); }

QString InOutListForm::base() const { return inOutBaseSql(m_kind.goodsIn); }

// `from` is always bound and `to` only when it is valid, so listFrom's invalid end date gives one
// parameter and an open-ended range; ties on the same date are ordered by id, newest first.
QString InOutListForm::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    const QString t = m_kind.goodsIn ? QStringLiteral("inventoryin") : QStringLiteral("inventoryout");
    QString sql = base() + " and " + t + ".transdate >= ?";
    params << db::date(from);
    if (to.isValid()) {
        sql += " and " + t + ".transdate <= ?";
        params << db::date(to);
    }
    return sql + " order by " + t + ".transdate desc, " + t + ".id desc";
}

void InOutListForm::SearchText_Change()
{
    const QString t = m_kind.goodsIn ? QStringLiteral("inventoryin") : QStringLiteral("inventoryout");
    // Search columns by the position of the chosen entry, from this fixed list.
    const QString columns[] = {
        t + ".nobukti",
        m_kind.goodsIn ? QStringLiteral("vendor.vendorcode") : QStringLiteral("customers.custcode"),
        m_kind.goodsIn ? QStringLiteral("inventoryin.vendornamez") : QStringLiteral("inventoryout.custnamez"),
        QStringLiteral("inventory.itemname"),
        QStringLiteral("inventory.itemdesc"),
        QStringLiteral("inventory.type"),
        QStringLiteral("inventory.jenis"),
    };
    // An index outside 0..6, such as -1 from an empty box, falls back to the document number
    // column.
    const int at = m_category->currentIndex();
    const QString column = at >= 0 && at < 7 ? columns[at] : columns[0];
    // "%" and "_" typed keep their pattern meaning; the text is bound.
    bind(base() + " and " + column + " like ? order by " + t + ".transdate desc, " + t + ".id desc",
         {QStringLiteral("%") + m_search->text() + QStringLiteral("%")});
}

// Reads the "nobukti" field by name, not by column position.
QString InOutListForm::currentNumber() const { return ui::currentValue(m_list.grid, "nobukti").toString().trimmed(); }

void InOutListForm::printbtn_Click()
{
    // With no current row, a message is shown and nothing is printed.
    if (ui::currentRow(m_list.grid) < 0) {
        ui::msgbox("Data Kosong!");
        return;
    }
    printing::showPrintWindow(m_kind.goodsIn ? QStringLiteral("crbuktiinventoryin") : QStringLiteral("crbuktiinventoryout"));
}

}  // namespace stock
