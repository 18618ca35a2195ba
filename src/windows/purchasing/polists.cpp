/*
 * Shared helpers for the purchasing windows: the text of the paid-flag cell, and the colouring,
 * reading and refusal message of a payment way's amount box.
 */
#include "purchasing/polists.h"

namespace purchasing {

QString PaidDelegate::displayText(const QVariant &value, const QLocale &) const
{
    // Any non-zero flag, -1 included, reads "Lunas". A value that does not convert to a number
    // gives 0 and reads "Belum Lunas".
    return value.toLongLong() != 0 ? QStringLiteral("Lunas") : QStringLiteral("Belum Lunas");
}

}  // namespace purchasing

#include "platform/ui/numbers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <cmath>

namespace purchasing {

void colourFrame(QWidget *frame, bool on, const QColor &onColour)
{
    frame->setEnabled(on);
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    // An off frame takes the application's button colour.
    p.setColor(QPalette::Window, on ? onColour : qApp->palette().color(QPalette::Button));
    frame->setPalette(p);
}

bool readAmount(const QLineEdit *box, double *amount)
{
    const auto v = ui::readNumber(box->text(), ui::kMoney);
    *amount = v.value_or(0.0);
    return v.has_value();
}

double amountOrZero(const QLineEdit *box)
{
    double v = 0;
    return readAmount(box, &v) ? v : 0.0;
}

QString badAmountMessage(const QString &caption, const QLineEdit *box)
{
    // A text made only of number keys gets the number rule's own refusal; any other text gets the
    // general message.
    if (ui::onlyNumberKeys(box->text(), ui::kMoney)) return ui::numberRefusal(caption, ui::kMoney);
    return caption + QStringLiteral(" harus berupa angka, tidak boleh negatif");
}

}  // namespace purchasing
