#include "core/firstadmindialog.h"
#include "core/startup.h"
#include "platform/ui/form.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("NORV POS");
    ui::applyDesktopFont();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/windowicon.png")));
    // The program ends only by the login window's "Keluar" or closing, or by
    // the main window's close box; hiding windows in between never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    bool ready = false;
    ui::guard([&] {
        core::startDatabase();
        ready = core::setUpBuiltInUser();
    });
    if (!ready) return 1;
    if (!ui::openWindow("loginform")) return 0;
    return app.exec();
}
