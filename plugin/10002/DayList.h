#pragma once

#include <string>

#include "common/DateFormat.h"
#include "host/sim/Events.h"

namespace plugin_10002 {

// The day list's texts and images, the same on both front-ends but for the blanks and words
// the table gives each.
struct ReminderLook {
    const char* ios;       // the leading blanks lie under the reminder icon
    const char* android;
};
inline constexpr ReminderLook kReminders[] = {
    {"    :按时提醒", ":按时提醒"},
    {"    :前10分钟", ":提前10分钟"},
    {"    :前30分钟", ":提前30分钟"},
    {"    :前60分钟", ":提前60分钟"},
};
inline constexpr const char* kPriorityImages[] = {"normal.png", "important.png", "urgent.png"};
inline constexpr int kDaySeconds = 86400;

// The header's label: the date of the moment, a line break and its weekday name.
inline std::string dayLabel(long long moment, vm::sim::Os os) {
    return vm::common::formatTime(moment, "%Y-%m-%d") + "\n" +
           vm::common::weekdayName(vm::common::weekdayOf(moment), os);
}

// The reminder text of a code; empty for a code outside the table.
inline std::string reminderText(long long code, vm::sim::Os os) {
    if (code < 0 || code > 3) return {};
    const ReminderLook& look = kReminders[code];
    return os == vm::sim::Os::Ios ? look.ios : look.android;
}

}  // namespace plugin_10002
