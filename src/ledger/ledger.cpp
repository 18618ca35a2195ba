/*
 * Holds the ledger's current date, which a caller can pin with setToday, and its account entry
 * points, which keep no state: every update does nothing and every query gives zero or an empty
 * string.
 */
#include "ledger/ledger.h"

namespace ledger {

namespace {
QDate g_today;
}

// An invalid date, the default, means nothing is pinned, so setToday(QDate()) goes back to the
// system date.
QDate today() { return g_today.isValid() ? g_today : QDate::currentDate(); }
void setToday(const QDate &date) { g_today = date; }

void updateKasAkun(double, const QString &, const QString &, const QString &) {}
void insertMutasiAkun(const QString &, double, const QString &, const QString &, const QString &, const QString &,
                      const QString &)
{
}
void insertMutasiAkun(const QString &, double, const QString &, const QString &, const QString &, const QString &,
                      const QDate &)
{
}
QString getAcctProperty(const QString &) { return QString(); }
double getSaldoAkhirAkun(const QString &) { return 0; }
double getSaldoAkhirBulan(const QString &, const QDate &) { return 0; }
QString getEndOfMonth(const QDate &) { return QString(); }
void fillKasAkunMonth(const QDate &) {}
void createNeracaSaldo(const QDate &, const QDate &) {}
double createLabaRugi(const QDate &, const QDate &) { return 0; }
void createNeraca(const QDate &, const QDate &) {}

}  // namespace ledger
