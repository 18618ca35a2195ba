#pragma once
// The twin lists of goods in and goods out lines: period, range, search on
// one column, and the voucher of the document under the cursor.
#include "stock/periodlist.h"

class QComboBox;
class QLineEdit;

namespace stock {

class InOutListForm : public PeriodListForm {
    Q_OBJECT
public:
    using PeriodListForm::PeriodListForm;
    void SearchText_Change();
    void printbtn_Click();
    // The document number of the current row (column 1), trimmed.
    QString currentNumber() const;

protected:
    void setupInOut(bool goodsIn, QComboBox *category, QLineEdit *search, QAbstractButton *printbtn);
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;

private:
    QString base() const;
    bool m_in = true;
    QComboBox *m_category = nullptr;
    QLineEdit *m_search = nullptr;
};

// The columns of a voucher of the table: the list's base statement.
QString inOutBaseSql(bool goodsIn);

}  // namespace stock
