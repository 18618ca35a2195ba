/*
 * Reads and writes the key/value rows of dbproperties. Values are trimmed before storing unless
 * trimming leaves nothing, in which case the text is kept as given. setDBProperty runs its
 * existence check and its insert or update in one transaction.
 */
#include "core/settings.h"

#include "platform/db/database.h"

namespace core {

QString getConString() { return db::getConString(); }

QString escapeQuote(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Whitespace-only text comes back as given, undoubled. " it's " becomes "it''s".
    if (trimmed.isEmpty()) return text;
    QString out = trimmed;
    out.replace("'", "''");
    return out;
}

QString storedSettingValue(const QString &value)
{
    // With bound values nothing needs doubling; only the trimming remains.
    const QString trimmed = value.trimmed();
    return trimmed.isEmpty() ? value : trimmed;
}

QString getDBProperty(const QString &key)
{
    const QVariant v = db::scalar("select properties from dbproperties where field = ?", {key});
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

double settingNumber(const QString &key, double fallback)
{
    bool ok = false;
    const double v = getDBProperty(key).trimmed().toDouble(&ok);
    // Example: " 12.5 " gives 12.5, while a missing key or "abc" gives fallback.
    return ok ? v : fallback;
}

void setDBProperty(const QString &key, const QString &value)
{
    const QString stored = storedSettingValue(value);
    db::Transaction tx;
    if (db::exists("select field from dbproperties where field = ?", {key}))
        db::execute("update dbproperties set properties = ? where field = ?", {stored, key});
    else
        db::execute("insert into dbproperties (field, properties) values (?, ?)", {key, stored});
    tx.commit();
}

}  // namespace core
