/*
 * The fifteen invoice layouts appear as radio options in the same order as printing::notaLayouts,
 * so an option's index is its layout's index. Loading checks the configured layout and previews
 * it. Each click reruns runNota in preview mode on the newest salesinfo row and shows the result
 * in the viewer. Save asks for confirmation, then flags the chosen layout's row in formatnota.
 */
#include "printing/setformatnota.h"

#include "core/identity.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "printing/invoices.h"

#include <QButtonGroup>

NORV_REGISTER_WINDOW(setformatnota)

setformatnota::setformatnota(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // A sample of a small paper is read at the width of the window.
    CRViewer91->setZoom(report::Viewer::PageWidth);
    // The options sit in three frames but form one group.
    m_group = new QButtonGroup(this);
    for (QRadioButton *o : options()) {
        m_group->addButton(o);
        // Any option's click renders the preview again.
        on(o, &QRadioButton::clicked, &setformatnota::previewFormatNota);
    }
    on(savebtn, &QPushButton::clicked, &setformatnota::savebtn_Click);
    on(closebtn, &QPushButton::clicked, &setformatnota::closebtn_Click);
}

QList<QRadioButton *> setformatnota::options() const
{
    return {Option1a, Option1b, Option1c, Option1d, Option2a, Option2b, Option2c, Option2d,
            Option3a, Option3b, Option3c, Option3d, Option4,  Option5,  Option6};
}

QString setformatnota::selectedLayout() const
{
    const QList<QRadioButton *> o = options();
    for (int i = 0; i < o.size(); ++i)
        if (o[i]->isChecked()) return printing::notaLayouts()[i];
    return {};
}

void setformatnota::Form_Load()
{
    const int i = printing::notaLayouts().indexOf(core::getSelectNota());
    // When the configured layout is unknown, no option is checked and there is no preview until a
    // click.
    if (i < 0) return;
    options()[i]->setChecked(true);
    previewFormatNota();
}

void setformatnota::previewFormatNota()
{
    const QString layout = selectedLayout();
    if (layout.isEmpty()) return;
    // Newest by id; with no invoice, the number is empty and the layout shows without rows.
    const QVariant newest = db::scalar("select nofaktur from salesinfo order by id desc");
    report::Report &r =
        printing::runNota(layout, newest.isValid() && !newest.isNull() ? newest.toString() : QString(), true);
    CRViewer91->setReportSource(&r);
    CRViewer91->viewReport();
}

void setformatnota::savebtn_Click()
{
    if (!ui::ask(QStringLiteral("Yakin Rubah Format Invoice?"))) return;
    const QString layout = selectedLayout();
    if (!layout.isEmpty()) {
        // One statement: exactly one flagged row, whatever the rows held before.
        db::execute("update formatnota set flag = case when selectnota = ? then -1 else 0 end", {layout});
    }
    // Shown, and the window hidden, even when no option was selected and nothing was written.
    ui::msgbox(QStringLiteral("Format Nota telah disimpan"));
    hideForm();
}

void setformatnota::closebtn_Click() { hideForm(); }

void setformatnota::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    // The preview fills the window below the options.
    const QRect g = CRViewer91->geometry();
    // Kept at least 200 by 150 pixels: a 800x600 window with the viewer at (10,120) gives 780x470.
    CRViewer91->setGeometry(g.left(), g.top(), qMax(200, width() - 2 * g.left()), qMax(150, height() - g.top() - 10));
}
