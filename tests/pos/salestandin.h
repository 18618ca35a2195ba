#pragma once
// Stands in for the point-of-sale window, built by another developer: the
// controls the finder and the after-sale window read and write, and a log of
// the discount re-application.
#include "platform/ui/registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>

class SaleWindowStandIn : public QWidget {
    Q_OBJECT
public:
    SaleWindowStandIn()
    {
        for (const char *n : {"subtotal", "subtotalhidden", "GrandTotal", "grandtotalhidden", "qtytotal", "subtotalx",
                              "grandtotalx", "kembali", "displaytotalp", "nofaktur"})
            (new QLabel(this))->setObjectName(QLatin1String(n));
        for (const char *n : {"saveid", "orderdate", "orderdatemask", "nonota"})
            (new QLineEdit(this))->setObjectName(QLatin1String(n));
        (new QTableView(this))->setObjectName("DataGrid1");
        // Writing the date draws a number, as the real window does.
        connect(box("orderdate"), &QLineEdit::textChanged, this,
                [this](const QString &d) { label("nofaktur")->setText("INV/" + d); });
    }
    Q_INVOKABLE void calculateGrandTotal() { ++grandTotals; }
    QLabel *label(const char *n) const { return findChild<QLabel *>(QLatin1String(n)); }
    QLineEdit *box(const char *n) const { return findChild<QLineEdit *>(QLatin1String(n)); }
    int grandTotals = 0;
};

inline ui::Factory &realSaleWindow()
{
    static ui::Factory real;
    return real;
}

// Puts the stand-in in pointsale's place and opens it; restoreSaleWindow
// gives the real window back.
inline SaleWindowStandIn *openSaleStandIn()
{
    ui::Factory previous = ui::replaceWindow("pointsale", [] { return new SaleWindowStandIn; });
    if (!realSaleWindow()) realSaleWindow() = previous;
    ui::unload("pointsale");
    auto *w = dynamic_cast<SaleWindowStandIn *>(ui::window("pointsale"));
    w->show();
    return w;
}

inline void restoreSaleWindow()
{
    ui::unload("pointsale");
    if (realSaleWindow()) ui::replaceWindow("pointsale", realSaleWindow());
}
