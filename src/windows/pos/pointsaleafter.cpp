/*
 * Once a new sale is saved, openForInvoice hides the point-of-sale window, opens this window and
 * copies the sale's four total labels into it. It also keeps the stored invoice id. Preview prints
 * that id under the saved-invoice key of the configured layout, new starts the next sale the way
 * the tool button does, and close hides both windows. The sale window is looked up by its
 * registered name on each call, so no pointer to it is kept between calls.
 */
#include "pos/pointsaleafter.h"

#include "core/identity.h"
#include "core/moneytext.h"
#include "platform/ui/registry.h"
#include "pos/cartlines.h"
#include "pos/pointsale.h"
#include "printing/invoices.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

NORV_REGISTER_WINDOW(pointsaleafter)

namespace {

const QString kSale = QStringLiteral("pointsale");

pointsale *loadedSale() { return ui::loadedForm<pointsale>(kSale); }

// Uses the Form's own hide when the loaded sale window is a Form and hides any other widget
// plainly; when no sale window is loaded, nothing happens.
void hideSale()
{
    if (auto *f = qobject_cast<Form *>(ui::loaded(kSale))) f->hideForm();
    else if (QWidget *w = ui::loaded(kSale)) w->hide();
}

}  // namespace

pointsaleafter::pointsaleafter(QWidget *parent) : Form(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    on(previewbtn, &QPushButton::clicked, &pointsaleafter::previewbtn_Click);
    on(newbtn, &QPushButton::clicked, &pointsaleafter::newbtn_Click);
    on(closebtn, &QPushButton::clicked, &pointsaleafter::closebtn_Click);
}

pointsaleafter *pointsaleafter::openForInvoice(qint64 salesinfoId)
{
    // Fetched before the sale window is hidden, so its labels can still be read below.
    pointsale *sale = loadedSale();
    hideSale();
    auto *w = dynamic_cast<pointsaleafter *>(ui::openWindow(QStringLiteral("pointsaleafter"), true));
    if (!w) return nullptr;
    w->m_invoiceId = salesinfoId;
    // With no primary screen, the offset counts from (0,0).
    const QPoint screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry().topLeft()
                                                           : QPoint();
    // Twips divided by 15 per pixel with integer division: 4700/15 = 313 and 2500/15 = 166 pixels
    // from the available area's corner.
    w->move(screen + QPoint(4700 / 15, 2500 / 15));
    // With no sale window loaded, the four labels keep their designer text.
    if (sale) {
        w->GrandTotal->setText(sale->GrandTotal->text());
        w->Total->setText(sale->displaytotalp->text());
        w->kembali->setText(sale->kembali->text());
        w->qtytotal->setText(sale->qtytotal->text());
    }
    w->activateWindow();
    w->previewbtn->setFocus();
    return w;
}

void pointsaleafter::previewbtn_Click()
{
    hideSale();
    // The invoice stored by this workstation's save, not the newest of the
    // table: another workstation may have saved one since.
    const QString key = printing::notaKey(core::getSelectNota(), true);
    // notaKey gives an empty key for a layout outside the fifteen, and then nothing prints;
    // printNota keeps m_invoiceId for the key's run to read.
    if (!key.isEmpty()) printing::printNota(m_invoiceId, key);
    // Hidden whether or not anything printed.
    hideForm();
}

void pointsaleafter::newbtn_Click()
{
    hideForm();
    // Exactly what the invoice tool button does.
    pointsale::openNewSale(pointsale::Opener::ToolButton);
}

void pointsaleafter::closebtn_Click()
{
    hideSale();
    hideForm();
}
