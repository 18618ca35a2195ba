#pragma once
// The twin lists of goods in and goods out lines, one class for both: period,
// range, search on one column, and the voucher of the document under the cursor.
#include "stock/periodlist.h"

class QComboBox;
class QLineEdit;

namespace stock {

// What tells the goods in list from the goods out list: its table, the caption of its party code column and
// its .ui (set up on the window by setupUi).
struct InOutKind {
    bool goodsIn;
    const char *partyCaption;
    void (*setupUi)(class InOutListForm *window);
};

// The goods in or goods out list ("historyinventoryin", "historyinventoryout").
class InOutListForm : public PeriodListForm {
    Q_OBJECT
public:
    explicit InOutListForm(const InOutKind &kind, QWidget *parent = nullptr);
    void Form_Load() override;
    void SearchText_Change();
    void printbtn_Click();
    // The document number of the current row (column 1), trimmed.
    QString currentNumber() const;

    // Adopts the controls of the kind's .ui, set up on this window.
    template <class UiT>
    void adopt(UiT &u)
    {
        adopt({u.DataGrid1,
               {u.Option1, u.Option2, u.Option3, u.Option4, u.Option5, u.Option6},
               {u.startdate, u.enddate, u.startdatemask, u.enddatemask},
               {u.sdatebtn, u.edatebtn, u.Filterbtn, u.clearbtn, u.recclosebtn, u.printbtn},
               u.Category,
               u.SearchText});
    }

protected:
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;

private:
    struct Controls {
        QTableView *grid;
        QList<QAbstractButton *> options;
        QList<QLineEdit *> dates;         // start, end and their display twins
        QList<QAbstractButton *> buttons;  // sdate, edate, filter, clear, close, print
        QComboBox *category;
        QLineEdit *search;
    };
    void adopt(const Controls &c);
    QString base() const;
    const InOutKind &m_kind;
    QComboBox *m_category = nullptr;
    QLineEdit *m_search = nullptr;
};

// The columns of a voucher of the table: the list's base statement.
QString inOutBaseSql(bool goodsIn);

}  // namespace stock
