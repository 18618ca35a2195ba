/*
 * Display and input helpers for the purchase windows. They include a delegate that shows a paid
 * flag as text, a frame that is switched on and off with a colour, and the reading of amount boxes
 * into non-negative numbers, with a matching message for refused text.
 */
#include "purchasing/polists.h"

namespace purchasing {

QString PaidDelegate::displayText(const QVariant &value, const QLocale &) const
{
    // A null or non-numeric value converts to 0 and shows as "Belum Lunas"; any other number shows
    // as "Lunas".
    return value.toLongLong() != 0 ? QStringLiteral("Lunas") : QStringLiteral("Belum Lunas");
}

}  // namespace purchasing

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
    // A frame that is switched off takes the application's button colour instead of keeping
    // onColour.
    p.setColor(QPalette::Window, on ? onColour : qApp->palette().color(QPalette::Button));
    frame->setPalette(p);
}

bool readAmount(const QLineEdit *box, double *amount)
{
    const QString t = box->text().trimmed();
    *amount = 0;
    // An empty box is valid and counts as 0. Because *amount is zeroed first, a refusal also
    // leaves it at 0.
    if (t.isEmpty()) return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // "abc", "-5" and non-finite values are refused; "12.5" gives 12.5.
    if (!ok || !std::isfinite(v) || v < 0) return false;
    *amount = v;
    return true;
}

double amountOrZero(const QLineEdit *box)
{
    double v = 0;
    // Refused text shows as 0 here, so callers that must report the refusal use readAmount
    // instead.
    return readAmount(box, &v) ? v : 0.0;
}

QString badAmountMessage(const QString &caption)
{
    return caption + QStringLiteral(" harus berupa angka, tidak boleh negatif");
}

}  // namespace purchasing
