#pragma once
// The item list: one kind at a time, searched, sorted and valued, with the
// guarded edit, deletion and cost columns.
#include "platform/ui/form.h"
#include "ui_inventory.h"

class inventory : public Form, public Ui::inventory {
    Q_OBJECT
public:
    explicit inventory(QWidget *parent = nullptr);

    void Form_Load() override;
    void kelompok_Click();
    void ComboUrut_Click();
    // Typing restarts a short wait; the search runs when the typing pauses.
    void SearchText_Change();
    void searchTimer_Timer();
    // Runs a search still waiting for the pause at once; false when none waits.
    bool runPendingSearch();
    void addbtn_Click();
    void closebtn_Click();
    void modifybtn_Click();
    void delbtn_Click();
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void historyitemdetailbtn_Click();
    void historysaldoitembtn_Click();
    void lostprofitbtn_Click();

    // Rebuilds the list and the stock value from the kind, search and sort.
    void reloadList();
    void DisplayNilaiInventory(const QString &fromPart, const QVariantList &params);
    // The rows of "select ... from inventory" under the condition, ordered by
    // the column and then by id.
    void DisplayGridInventory(const QString &select, const QString &where, const QVariantList &params,
                              const QString &order);

    // The employee whose check opened each guard (0: closed).
    int editVerifiedBy() const { return m_verified[Edit]; }

private:
    enum GuardKind { Edit, Delete, Private };
    void runGuard(GuardKind kind);
    void showGuarded(GuardKind kind, bool shown);
    bool stillAllowed(GuardKind kind);
    void applyColumns();
    void applyKind();

    QTimer *m_searchTimer = nullptr;

    int m_verified[3] = {0, 0, 0};
    bool m_inGuard = false;
    // The edit guard was filled for the logged-in user at load.
    bool m_editPrefilled = false;
    QString m_captions[10];
    bool m_hidden[10] = {};
};
