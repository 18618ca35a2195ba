#pragma once
// The invoice layout window: choose one of the fifteen invoice layouts, see
// the newest invoice in it, store the choice.
#include "platform/ui/form.h"
#include "ui_setformatnota.h"

class QButtonGroup;
class QRadioButton;

class setformatnota : public Form, public Ui::setformatnota {
    Q_OBJECT
public:
    explicit setformatnota(QWidget *parent = nullptr);
    void Form_Load() override;
    void previewFormatNota();
    void savebtn_Click();
    void closebtn_Click();

    // The fifteen options in the order of the layouts.
    QList<QRadioButton *> options() const;
    // The layout name of the selected option; empty when none is selected.
    QString selectedLayout() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool fillsFrame() const override { return true; }

private:
    QButtonGroup *m_group;
};
