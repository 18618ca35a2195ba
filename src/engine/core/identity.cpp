/*
 * Reads the business identity from the active outlet, which is the masteroutlet row marked
 * defaultaktif = -1, and reads the invoice layout from formatnota. Every reader queries the
 * database again through activeOutlet. With no active outlet, each text reader returns an empty
 * text and activeOutletId returns 0.
 */
#include "core/identity.h"

#include "platform/db/database.h"

namespace core {

namespace {
QSqlRecord activeOutlet(bool *found)
{
    // If several rows carry the mark, the lowest id wins, here and in activeOutletId.
    const auto rows = db::rows("select * from masteroutlet where defaultaktif = -1 order by id");
    *found = !rows.isEmpty();
    return *found ? rows.first() : QSqlRecord();
}

}  // namespace

QString getNamaUsaha()
{
    bool found = false;
    const QSqlRecord r = activeOutlet(&found);
    return found ? db::text(r, "mastername") : QString();
}

QString getCompanyInfo(const QString &key)
{
    bool found = false;
    const QSqlRecord r = activeOutlet(&found);
    if (!found) return QString();
    // Maps the callers' keys to outlet columns. "compother" reads the fax column, and a key not in
    // the list gives an empty text.
    static const QList<QPair<QString, const char *>> columns = {
        {"compname", "mastername"},       {"compslogan", "companyslogan"}, {"compaddress", "companyaddress"},
        {"compphone", "companyphone"},    {"compcity", "companycity"},     {"compother", "companyfax"}};
    for (const auto &c : columns)
        if (c.first == key) return db::text(r, c.second);
    return QString();
}

QString getSelectNota()
{
    // Takes the first formatnota row with a nonzero flag, in id order; returns empty when there is
    // none or its value is null.
    const QVariant v = db::scalar("select selectnota from formatnota where flag <> 0 order by id");
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

QString getFlagLogo()
{
    bool found = false;
    const QSqlRecord r = activeOutlet(&found);
    return found && db::isYes(r.value("flaglogo")) ? QStringLiteral("pakai") : QString();
}

QString getPathLogo()
{
    bool found = false;
    const QSqlRecord r = activeOutlet(&found);
    return found && db::isYes(r.value("flaglogo")) ? db::text(r, "pathlogo") : QString();
}

QString activeOutletPicture(const QString &kind)
{
    // Only the two picture kinds of the outlet can name a column here.
    if (kind != QLatin1String("logologinform") && kind != QLatin1String("logowallpaper")) return QString();
    bool found = false;
    const QSqlRecord r = activeOutlet(&found);
    // Column names are built from the kind: "logowallpaper" reads flaglogowallpaper and then
    // pathlogowallpaper.
    if (!found || !db::isYes(r.value(QStringLiteral("flag") + kind))) return QString();
    return r.value(QStringLiteral("path") + kind).toString();
}

int activeOutletId()
{
    const QVariant v = db::scalar("select id from masteroutlet where defaultaktif = -1 order by id");
    return v.isValid() ? v.toInt() : 0;
}

}  // namespace core
