#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/sim/Events.h"

namespace vm::common {

// The date formatter: whole seconds since 1970-01-01 UTC in the process's local time.
// Percent patterns ("%Y-%m-%d", "%H:%M", "%w", "%y/%m/%d", "%m月%d日") and letter patterns
// ("yyyy-MM-dd HH:mm", "MM月dd日 HH:mm", "yy/MM/dd") both work; "%w" gives the weekday digit,
// "0" for Sunday. Month, day, hour, minute and second are two digits wide, hours 00 to 23.
std::string formatTime(long long seconds, std::string_view pattern);
// The present, by the host's clock.
std::string formatNow(std::string_view pattern);
long long now();

// Seconds of a local date and time, second 0.
long long localToSeconds(int year, int month, int day, int hour, int minute);
// "yyyy-MM-dd HH:mm" split at the blank, then at "-" and ":"; nullopt when it is not such a text.
std::optional<long long> secondsOfLocalText(const std::string& text);

// The weekday name of weekday w (0 Sunday): "星期一" to "星期六"; Sunday "星期天" on iOS and
// "星期日" on Android.
std::string weekdayName(int weekday, sim::Os os);
int weekdayOf(long long seconds);

// A number with leading zeros to the width ("05", "2015").
std::string zeroPadded(int value, int width);

// Characters [from, from + count) of a text, counted from 1 in characters (not bytes), as
// screens cut fixed positions out of a formatted date.
std::string cut(const std::string& text, int from, int count);

}  // namespace vm::common
