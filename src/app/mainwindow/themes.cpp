/*
 * Maps the active row of table themes to a style sheet file and to tool-button picture paths, and
 * switches which row is active. activeThemeName reads the row, skinFile and picturePrefix turn its
 * name into files, applyActiveSkin chains these onto the application, and setActiveTheme rewrites
 * the status column that activeThemeName reads next.
 */
#include "mainwindow/themes.h"

#include "platform/db/database.h"

#include <QApplication>
#include <QFile>

namespace mainwindow {

const QStringList &themeNames()
{
    static const QStringList names = {"DZVista Orange", "Bikini", "Valentine", "Peony", "Signs", "Trek"};
    return names;
}

QString activeThemeName(bool *found)
{
    const QVariant v = db::scalar("select themesname from themes where status <> 0 order by id");
    // A row whose themesname is null still sets found, yet an empty name is returned, which
    // skinFile then rejects.
    if (found) *found = v.isValid();
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

QString picturePrefix(const QString &themesname, const QString &word)
{
    // Compared exactly, with case: "bikini" is not "Bikini".
    if (themesname == QLatin1String("Bikini")) return QStringLiteral("Bikini");
    if (themesname == QLatin1String("Valentine")) return QStringLiteral("Pink");
    // Peony spells its prefix two ways: "transaksi" and "rekaptransaksi" take Pennylane, every
    // other word takes PennyLane.
    if (themesname == QLatin1String("Peony"))
        return word == QLatin1String("transaksi") || word == QLatin1String("rekaptransaksi")
                   ? QStringLiteral("Pennylane")
                   : QStringLiteral("PennyLane");
    if (themesname == QLatin1String("Signs")) return QStringLiteral("Signs");
    if (themesname == QLatin1String("Trek")) return QStringLiteral("Trek");
    return QStringLiteral("DZVistaOrange");
}

QString toolButtonPicturePath(const QString &themesname, const QString &word)
{
    // Example: Valentine with the word transaksi gives the program folder plus
    // /themes/Pinktransaksi_rirorev.jpg.
    return db::programFolder() + QStringLiteral("/themes/") + picturePrefix(themesname, word) + word +
           QStringLiteral("_rirorev.jpg");
}

QString skinFile(const QString &themesname)
{
    // Matched without case, but the file takes the list's spelling: "bikini" gives Bikini.qss.
    for (const QString &name : themeNames())
        if (name.compare(themesname, Qt::CaseInsensitive) == 0) return db::programPath(name + QStringLiteral(".qss"));
    return QString();
}

bool applyActiveSkin()
{
    try {
        bool found = false;
        const QString name = activeThemeName(&found);
        if (!found) return false;
        const QString path = skinFile(name);
        if (path.isEmpty()) return false;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
        const QString sheet = QString::fromUtf8(f.readAll());
        // Re-applying the same sheet would re-polish every widget for nothing.
        if (qApp->styleSheet() != sheet) qApp->setStyleSheet(sheet);
        return true;
    } catch (const db::Error &) {
        return false;
    }
}

void setActiveTheme(const QString &themesname)
{
    // Both updates or neither: never a moment with no active theme.
    db::Transaction tx;
    // A name that matches no row leaves every row inactive, so activeThemeName then reports none
    // found.
    db::execute("update themes set status = ?", {db::yesNo(false)});
    db::execute("update themes set status = ? where themesname = ?", {db::yesNo(true), themesname});
    tx.commit();
}

}  // namespace mainwindow
