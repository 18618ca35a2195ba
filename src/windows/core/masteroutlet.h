#pragma once
// The outlet window: the outlets, the business identity they carry, their
// pictures and the layout of their sales invoice numbers.
#include "platform/ui/form.h"
#include "ui_masteroutlet.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QSqlQueryModel;

class masteroutlet : public Form, public Ui::masteroutlet {
    Q_OBJECT
public:
    explicit masteroutlet(QWidget *parent = nullptr);

    // Chooses a picture file: (parent, start folder, filters, preselected
    // filter) -> path, empty when cancelled. Tests replace it.
    using OpenFileFunction =
        std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    static OpenFileFunction openFileHook;

    void Form_Load() override;

    // Fills the grid with the outlets of a kind, every outlet for an empty kind.
    void DisplayGridOutlet(const QString &kind);
    void ComboJenis2_Click();
    void Combojenis_Click();
    void DataGrid1_RowColChange();
    void saveid_Change();
    void symbol_Change();
    void newbtn_Click();
    void closebtn_Click();
    void addbtn_Click();
    void deletebtn_Click();
    void browsebtn_Click() { browse(0); }
    void browse2btn_Click() { browse(1); }
    void browse3btn_Click() { browse(2); }
    void delpicturebtn_Click() { deletePicture(0); }
    void delpicture2btn_Click() { deletePicture(1); }
    void delpicture3btn_Click() { deletePicture(2); }

    QSqlQueryModel *gridModel() const { return qobject_cast<QSqlQueryModel *>(DataGrid1->model()); }

private:
    struct PictureFrame {
        QRadioButton *use;
        QRadioButton *noUse;
        QLineEdit *path;
        QLabel *preview;
        QLabel *placeholder;
    };
    PictureFrame pictureFrame(int index);
    void browse(int index);
    void deletePicture(int index);
    void showStoredExamples();
    void showExamples(const QString &symbolText);
    void setStyleChoice(bool style1, bool style2);
    void setKindOutlet();
    void hideWindow();
    // The outlet in the editor: 0 for a new one.
    int editId() const;

    bool m_loading = false;
};
