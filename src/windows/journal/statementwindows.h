#pragma once
// The statement previews, each with a date and its own viewer: the trial
// balance, the balance sheet, the profit and loss and the changes in equity.
#include "platform/report/report.h"
#include "platform/ui/form.h"
#include "ui_CRBukuBesar.h"
#include "ui_CRLabaRugi.h"
#include "ui_CRNeraca.h"
#include "ui_CRPerubahanModal.h"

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

// Trial balance ("Neraca Saldo") as of the chosen date.
class CRBukuBesar : public Form, public Ui::CRBukuBesar {
    Q_OBJECT
public:
    explicit CRBukuBesar(QWidget *parent = nullptr);
    void transferdatebtn_Click();
    void printbtn_Click();
    void Command1_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// Balance sheet as of the chosen date, today at the latest.
class CRNeraca : public Form, public Ui::CRNeraca {
    Q_OBJECT
public:
    explicit CRNeraca(QWidget *parent = nullptr);
    void transferdatebtn_Click();
    void printbtn_Click();
    void Command1_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// Profit and loss of the running period.
class CRLabaRugi : public Form, public Ui::CRLabaRugi {
    Q_OBJECT
public:
    explicit CRLabaRugi(QWidget *parent = nullptr);
    void transferdatebtn_Click();
    void printbtn_Click();
    void Command1_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// Changes in equity of the running period.
class CRPerubahanModal : public Form, public Ui::CRPerubahanModal {
    Q_OBJECT
public:
    explicit CRPerubahanModal(QWidget *parent = nullptr);
    void transferdatebtn_Click();
    void printbtn_Click();
    void Command1_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
