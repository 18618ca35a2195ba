#pragma once
// The names of the windows the registry can open (see registry.h).
#include <QStringList>

namespace ui {

// Every registered window's name, as it was registered, in name order.
QStringList builtWindows();

}  // namespace ui
