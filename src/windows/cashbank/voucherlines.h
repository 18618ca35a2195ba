#pragma once
// The voucher line controls the cash and the bank voucher share: category
// and account lists, note, amount, "Tambah " and "Hapus", the line grid and
// the total. Each window hands its own controls over.
#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class Form;

namespace cashbank {

struct LineControls {
    QComboBox *Combocategory = nullptr, *Combo1 = nullptr;
    QListWidget *Listtypehidden = nullptr, *Listcodehidden = nullptr;
    QPlainTextEdit *notes = nullptr;
    QLineEdit *totalexpense = nullptr;
    QPushButton *Addexpbtn = nullptr, *deletebtn = nullptr;
    QTableView *DataGrid1 = nullptr;
    QLabel *subtotal = nullptr;
};

// Lists the account's latest credit movements, transfers out left aside.
void bindLatestOut(QTableView *grid, const QString &account);

class VoucherLines : public QObject {
    Q_OBJECT
public:
    VoucherLines(Form *window, const LineControls &c);
    // Binds the grid to the workstation's lines.
    void bindGrid();
    void DisplayTotalBiaya();
    void Combocategory_Click();
    void Combo1_Click();
    void Addexpbtn_Click();
    void deletebtn_Click();
    // The opener's presets: the category list and the account caption.
    void preset(const QStringList &categories);
    // Sub-category code of the chosen account; -1 when none is chosen.
    int chosenSubCategory() const;
    bool hasLines() const;

private:
    LineControls c;
};

}  // namespace cashbank
