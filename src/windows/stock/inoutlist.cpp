#include "stock/inoutlist.h"

#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "printing/reportkeys.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

namespace stock {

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

void InOutListForm::setupInOut(bool goodsIn, QComboBox *category, QLineEdit *search, QAbstractButton *printbtn)
{
    m_in = goodsIn;
    m_category = category;
    m_search = search;
    on(search, &QLineEdit::textChanged, &InOutListForm::SearchText_Change);
    on(printbtn, &QAbstractButton::clicked, &InOutListForm::printbtn_Click);
    category->setCurrentIndex(0);
}

QString InOutListForm::base() const { return inOutBaseSql(m_in); }

QString InOutListForm::listSql(const QDate &from, const QDate &to, QVariantList &params) const
{
    const QString t = m_in ? QStringLiteral("inventoryin") : QStringLiteral("inventoryout");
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
    const QString t = m_in ? QStringLiteral("inventoryin") : QStringLiteral("inventoryout");
    // Search columns by the position of the chosen entry, from this fixed list.
    const QString columns[] = {
        t + ".nobukti",
        m_in ? QStringLiteral("vendor.vendorcode") : QStringLiteral("customers.custcode"),
        m_in ? QStringLiteral("inventoryin.vendornamez") : QStringLiteral("inventoryout.custnamez"),
        QStringLiteral("inventory.itemname"),
        QStringLiteral("inventory.itemdesc"),
        QStringLiteral("inventory.type"),
        QStringLiteral("inventory.jenis"),
    };
    const int at = m_category->currentIndex();
    const QString column = at >= 0 && at < 7 ? columns[at] : columns[0];
    // "%" and "_" typed keep their pattern meaning; the text is bound.
    bind(base() + " and " + column + " like ? order by " + t + ".transdate desc, " + t + ".id desc",
         {QStringLiteral("%") + m_search->text() + QStringLiteral("%")});
}

QString InOutListForm::currentNumber() const { return ui::currentValue(m_list.grid, "nobukti").toString().trimmed(); }

void InOutListForm::printbtn_Click()
{
    if (ui::currentRow(m_list.grid) < 0) {
        ui::msgbox("Data Kosong!");
        return;
    }
    printing::showPrintWindow(m_in ? QStringLiteral("crbuktiinventoryin") : QStringLiteral("crbuktiinventoryout"));
}

}  // namespace stock
