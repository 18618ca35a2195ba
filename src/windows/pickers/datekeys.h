#pragma once
// The date picker's key table. A key names one window and its date pair: the
// value box (m/d/yyyy) and its display twin (d/m/yyyy). Keys are exact and
// case-sensitive. Each subsystem registers the keys of its windows:
//
//   NORV_REGISTER_DATE_KEY("startdatepo", "po", "startdate", "startdatemask")
//
// and a window's "Date" button calls pickers::openDatePicker("startdatepo").
#include <QString>
#include <optional>

namespace pickers {

struct DateKey {
    QString window;
    QString valueBox;
    QString displayBox;
};

// A key registered twice keeps its first target.
bool registerDateKey(const QString &key, const DateKey &target);
std::optional<DateKey> dateKey(const QString &key);

// What a "Date" button does: writes its key into the picker and shows it
// (created on first use) with the focus, its calendar on today.
void openDatePicker(const QString &key);

}  // namespace pickers

#define NORV_REGISTER_DATE_KEY_CAT2(a, b) a##b
#define NORV_REGISTER_DATE_KEY_CAT(a, b) NORV_REGISTER_DATE_KEY_CAT2(a, b)
#define NORV_REGISTER_DATE_KEY(key, window, value, display)                                                  \
    namespace {                                                                                              \
    [[maybe_unused]] const bool NORV_REGISTER_DATE_KEY_CAT(dateKeyRegistered_, __COUNTER__) =                 \
        pickers::registerDateKey(QStringLiteral(key), {QStringLiteral(window), QStringLiteral(value),        \
                                                       QStringLiteral(display)});                            \
    }
