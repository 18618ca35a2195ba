#pragma once
// Connection string access and the settings store (table dbproperties).
#include <QString>

namespace core {

QString getConString();
QString getDBProperty(const QString &key);
void setDBProperty(const QString &key, const QString &value);
// A setting read as a number; a missing or unreadable value gives fallback.
double settingNumber(const QString &key, double fallback);
// The value made fit to stand between apostrophes in a statement: trimmed,
// apostrophes doubled; a blank text is returned unchanged.
QString escapeQuote(const QString &text);
// The value setDBProperty stores: what the quoted statement would have stored.
QString storedSettingValue(const QString &value);

}  // namespace core
