#pragma once
// Themes: the active row of table themes decides the style sheet laid over
// the windows and the pictures of the main window's tool buttons.
#include <QString>
#include <QStringList>

namespace mainwindow {

// The six themes, in the order the pictures compare them.
const QStringList &themeNames();
// themesname of the first active row; empty with *found false when none.
QString activeThemeName(bool *found = nullptr);
// Picture-file prefix of a theme for a button word; a name that is not
// exactly one of the six gives the first theme's prefix.
QString picturePrefix(const QString &themesname, const QString &word);
// Program folder + "/themes/" + prefix + word + "_rirorev.jpg".
QString toolButtonPicturePath(const QString &themesname, const QString &word);
// The style sheet file of a theme beside the program; empty when the name
// is none of the six (so no typed text ever becomes a path).
QString skinFile(const QString &themesname);
// Lays the active theme's style sheet over the application. Any failure
// keeps the current look; returns whether a sheet was applied.
bool applyActiveSkin();
// Makes the named theme the only active row.
void setActiveTheme(const QString &themesname);

}  // namespace mainwindow
