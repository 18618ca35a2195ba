#include "pos/pointsaleafter.h"

#include "core/identity.h"
#include "core/moneytext.h"
#include "pickers/finder.h"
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

// The text of a label or text box of a window; empty when it has none.
QString controlText(QWidget *w, const QString &name)
{
    QWidget *c = w ? w->findChild<QWidget *>(name) : nullptr;
    if (auto *l = qobject_cast<QLabel *>(c)) return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(c)) return e->text();
    return {};
}

void hideSale()
{
    if (auto *f = qobject_cast<Form *>(pickers::openTarget(kSale))) f->hideForm();
    else if (QWidget *w = pickers::openTarget(kSale)) w->hide();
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
    QWidget *sale = pickers::openTarget(kSale);
    hideSale();
    auto *w = dynamic_cast<pointsaleafter *>(ui::openWindow(QStringLiteral("pointsaleafter"), true));
    if (!w) return nullptr;
    w->m_invoiceId = salesinfoId;
    const QPoint screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry().topLeft()
                                                           : QPoint();
    w->move(screen + QPoint(4700 / 15, 2500 / 15));
    if (sale) {
        w->GrandTotal->setText(controlText(sale, QStringLiteral("GrandTotal")));
        w->Total->setText(controlText(sale, QStringLiteral("displaytotalp")));
        w->kembali->setText(controlText(sale, QStringLiteral("kembali")));
        w->qtytotal->setText(controlText(sale, QStringLiteral("qtytotal")));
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
    if (!key.isEmpty()) printing::printNota(m_invoiceId, key);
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
