/*
 * Checks amounts, quantities and document dates against the bounds in bounds.h and builds the
 * refusal text the user sees. Each check comes in two forms. A ...Refusal function returns the
 * message, or an empty text when the value is in range, for windows to show before a save. A
 * require... function hands that same text to raise, which throws db::Error, so a save stops at
 * its first value out of range.
 */
#include "core/bounds.h"

#include "platform/db/database.h"

namespace core {

namespace {

// The bounds kMaxAmount and kMaxQuantity written out with dot grouping, so every message shows the
// full limit.
const QString kAmountText = QStringLiteral("1.000.000.000.000");
const QString kQuantityText = QStringLiteral("1.000.000.000");

void raise(const QString &refusal)
{
    // An empty text means the value passed, so nothing is thrown.
    if (!refusal.isEmpty()) throw db::Error(refusal);
}

}  // namespace

// The comparisons are written so that NaN fails them.
QString amountRefusal(const QString &name, double value)
{
    if (value >= 0 && value <= kMaxAmount) return {};
    return QStringLiteral("%1 harus diisi angka 0 sampai %2").arg(name, kAmountText);
}

QString signedAmountRefusal(const QString &name, double value)
{
    // Both ends use the one bound text, so -2e12 gives "Jumlah harus diisi angka
    // -1.000.000.000.000 sampai 1.000.000.000.000".
    if (value >= -kMaxAmount && value <= kMaxAmount) return {};
    return QStringLiteral("%1 harus diisi angka -%2 sampai %2").arg(name, kAmountText);
}

QString quantityRefusal(const QString &name, double value)
{
    if (value > 0 && value <= kMaxQuantity) return {};
    return QStringLiteral("%1 harus diisi angka lebih dari 0 sampai %2").arg(name, kQuantityText);
}

QString stockRefusal(const QString &name, double value)
{
    if (value >= 0 && value <= kMaxQuantity) return {};
    return QStringLiteral("%1 harus diisi angka 0 sampai %2").arg(name, kQuantityText);
}

QString positiveAmountRefusal(const QString &name, double value)
{
    if (value > 0 && value <= kMaxAmount) return {};
    return QStringLiteral("%1 harus diisi angka lebih dari 0 sampai %2").arg(name, kAmountText);
}

QString dateRefusal(const QString &name, const QDate &date)
{
    if (date.isValid() && date >= kFirstDocumentDate && date <= kLastDocumentDate) return {};
    return QStringLiteral("%1 harus di antara 1/1/1900 dan 31/12/2099").arg(name);
}

QString lineCellRefusal(bool quantityColumn, const QString &caption, double value)
{
    // The column caption gets the prefix "Kolom ", so a refusal names the grid column.
    const QString name = QStringLiteral("Kolom ") + caption;
    return quantityColumn ? quantityRefusal(name, value) : amountRefusal(name, value);
}

void requireAmount(const QString &name, double value) { raise(amountRefusal(name, value)); }
void requireSignedAmount(const QString &name, double value) { raise(signedAmountRefusal(name, value)); }
void requireQuantity(const QString &name, double value) { raise(quantityRefusal(name, value)); }
void requireStock(const QString &name, double value) { raise(stockRefusal(name, value)); }
void requirePositiveAmount(const QString &name, double value) { raise(positiveAmountRefusal(name, value)); }
void requireDocumentDate(const QString &name, const QDate &date) { raise(dateRefusal(name, date)); }

}  // namespace core
