#include "core/session.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/db/database.h"

namespace core {

LoginValues &loginValues()
{
    static LoginValues values;
    return values;
}

void resetLoginValues() { loginValues() = LoginValues(); }

QString workTable(const QString &base, const QString &suffix)
{
    return db::workTable(base, loginValues().logintableid.trimmed(), suffix);
}

namespace {
std::function<void()> g_endHook;
}

void endProgram()
{
    if (g_endHook) {
        g_endHook();
        return;
    }
    // Outside the event loop there is nothing to end (and asking would make
    // the next loop return at once).
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void setEndProgramHook(std::function<void()> hook) { g_endHook = std::move(hook); }

}  // namespace core
