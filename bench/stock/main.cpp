// Stock benchmarks.
#include "core/settings.h"
#include "fixture.h"
#include "history.h"

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TempProgram program;
    testsupport::loginAs(1);
    benchHistory();
    return 0;
}
