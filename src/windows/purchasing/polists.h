#pragma once
// What the purchase, payment and deposit lists share: the "Lunas ?" cell, the
// period list base of the stock lists, and the purchase row of the lists.
#include "stock/periodlist.h"

#include <QColor>
#include <QStyledItemDelegate>

namespace purchasing {

// "Lunas" for a paid flag other than 0, "Belum Lunas" for 0.
class PaidDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
};

// The purchases joined with their supplier; a purchase whose supplier row is
// gone is never listed.
inline const QString kPoFrom = QStringLiteral(" from po, vendor where po.vendorid = vendor.id");

}  // namespace purchasing

class QWidget;
class QLineEdit;

namespace purchasing {
// A payment-way frame switched on (its colour) or off (button face).
void colourFrame(QWidget *frame, bool on, const QColor &onColour);
// The amount typed in a box, read the Indonesian way: 0 when blank; false
// when it fits no number or is negative (the caller refuses it naming the box).
bool readAmount(const QLineEdit *box, double *amount);
// The same for the running sums: anything but a number counts 0.
double amountOrZero(const QLineEdit *box);
// The refusal of a box readAmount refused: "<caption> harus berupa angka,
// tidak boleh negatif" for a text that is no number at all, the Indonesian
// way of writing one for a text typed with number keys.
QString badAmountMessage(const QString &caption, const QLineEdit *box);
}  // namespace purchasing
