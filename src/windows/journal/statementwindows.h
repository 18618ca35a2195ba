#pragma once
// The statement previews, one window class on four .ui files, each with a
// date and its own viewer: the trial balance, the balance sheet, the profit
// and loss and the changes in equity.
#include "platform/report/report.h"
#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace report {
class Viewer;
}

namespace journal {
// Texts a statement layout receives; a text whose flag is off is left as the
// layout holds it.
struct StatementTexts {
    QString title;
    bool setTitle = true;
    bool setBusinessName = true;
    QString period;
    QString openingCapital;
    QString closingCapital;
};
// Discards the shared layout's data, binds the rows, sets the texts and shows
// it in the viewer.
report::Report &showStatement(report::Viewer *viewer, const QString &layout, report::Rows rows,
                              const StatementTexts &texts);
}  // namespace journal

namespace journal {

// What tells one statement window from another: the latest date it takes, where its period starts, its rows and texts, and its
// .ui (set up on the window by setupUi).
struct StatementKind {
    enum class Latest { Any, ThisMonth, Today } latest;
    bool profitPeriod;  // the running profit period; else the bookkeeping period
    const char *layout;
    const char *title;  // none: the layout's own
    report::Rows (*rows)(const QDate &start, const QDate &end);
    bool capitalLines;  // the opening and closing capital lines
    void (*setupUi)(class StatementWindow *window);
};

// A statement preview ("CRBukuBesar" trial balance, "CRNeraca" balance sheet,
// "CRLabaRugi" profit and loss, "CRPerubahanModal" changes in equity): a
// date, Print and Close, and its own viewer.
class StatementWindow : public Form {
    Q_OBJECT
public:
    StatementWindow(const StatementKind &kind, QWidget *parent = nullptr);
    void transferdatebtn_Click();
    void printbtn_Click();
    void Command1_Click();

    // The controls of the window's .ui.
    QLabel *Label1 = nullptr;
    QLineEdit *enddatemask = nullptr, *enddate = nullptr;
    QPushButton *transferdatebtn = nullptr, *printbtn = nullptr, *Command1 = nullptr;
    report::Viewer *CRViewer91 = nullptr;

    template <class UiT>
    void adopt(UiT &u)
    {
        Label1 = u.Label1;
        enddatemask = u.enddatemask;
        enddate = u.enddate;
        transferdatebtn = u.transferdatebtn;
        printbtn = u.printbtn;
        Command1 = u.Command1;
        CRViewer91 = u.CRViewer91;
    }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const StatementKind &m_kind;
};

}  // namespace journal
