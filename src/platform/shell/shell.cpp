/*
 * Keeps two process-wide overrides, an open hook and a computer name; openDocument and
 * computerName use them when set, else Qt's desktop services and the machine's host name.
 */
#include "platform/shell/shell.h"

#include <QDesktopServices>
#include <QSysInfo>
#include <QUrl>

namespace shell {

namespace {
std::function<bool(const QString &)> g_openHook;
QString g_computerName;
}  // namespace

bool openDocument(const QString &path)
{
    if (g_openHook) return g_openHook(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setOpenHook(std::function<bool(const QString &)> hook) { g_openHook = std::move(hook); }

QString computerName()
{
    if (!g_computerName.isEmpty()) return g_computerName;
    return QSysInfo::machineHostName();
}

void setComputerName(const QString &name) { g_computerName = name; }

}  // namespace shell
