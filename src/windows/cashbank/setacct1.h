#pragma once
// The chart of accounts editor: new sub-categories and accounts (with their
// opening values) are queued in lists and stored together; stored ones get
// new names.
#include "platform/ui/form.h"
#include "ui_setacct1.h"

class setacct1 : public Form, public Ui::setacct1 {
    Q_OBJECT
public:
    explicit setacct1(QWidget *parent = nullptr);
    void Form_Load() override;

    void Combocategory_Click();
    void Combocategory_Edited();
    void Combobiaya_Click();
    void Combobiaya_Edited();
    void InsertExp_Click();
    void deletebtn_Click();
    void clearbtn_Click();
    void Command1_Click();
    void Listbiayacur_Click();
    void modifybtn_Click();

    void Combocategory2_Click();
    void Combocategory2_Edited();
    void insertSubBtn_Click();
    void delSubBtn_Click();
    void ClearSubBtn_Click();
    void saveSubBtn_Click();
    void ListsubDB_Click();
    void modifsubbtn_Click();
    void acctbtn_Click();

    // Whether a list entry is chosen (typing into the box un-chooses it).
    bool categoryChosen() const { return m_category >= 0; }
    bool subCategoryChosen() const { return m_subCategory >= 0; }
    bool category2Chosen() const { return m_category2 >= 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearPendingAccounts();
    void clearCurrentAccounts();
    void loadSubCategories(const QString &letter);
    void loadCurrentAccounts();
    void loadStoredSubCategories();
    int m_category = -1, m_subCategory = -1, m_category2 = -1;
};
