// Stock benchmarks; each part is a function of its own file.
#include "documents.h"
#include "fixture.h"

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchDocuments();
    return 0;
}
