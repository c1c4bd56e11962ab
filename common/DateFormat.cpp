#include "common/DateFormat.h"

#include <cstdio>
#include <cstdlib>

#include "host/sim/Clock.h"
#include "host/sim/Services.h"

namespace vm::common {

std::string zeroPadded(int value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

namespace {
std::string two(int v) { return zeroPadded(v, 2); }
std::string four(int v) { return zeroPadded(v, 4); }
}  // namespace

std::string formatTime(long long seconds, const std::string& pattern) {
    sim::LocalTime t = sim::toLocal(seconds);
    std::string out;
    if (pattern.find('%') != std::string::npos) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] != '%' || i + 1 >= pattern.size()) {
                out += pattern[i];
                continue;
            }
            char c = pattern[++i];
            switch (c) {
                case 'Y': out += four(t.year); break;
                case 'y': out += two(t.year % 100); break;
                case 'm': out += two(t.month); break;
                case 'd': out += two(t.day); break;
                case 'H': out += two(t.hour); break;
                case 'M': out += two(t.minute); break;
                case 'S': out += two(t.second); break;
                case 'w': out += std::to_string(t.weekday); break;
                case '%': out += '%'; break;
                default: out += '%'; out += c; break;
            }
        }
        return out;
    }
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        switch (c) {
            case 'y': out += run >= 4 ? four(t.year) : two(t.year % 100); break;
            case 'M': out += run >= 2 ? two(t.month) : std::to_string(t.month); break;
            case 'd': out += run >= 2 ? two(t.day) : std::to_string(t.day); break;
            case 'H': out += run >= 2 ? two(t.hour) : std::to_string(t.hour); break;
            case 'm': out += run >= 2 ? two(t.minute) : std::to_string(t.minute); break;
            case 's': out += run >= 2 ? two(t.second) : std::to_string(t.second); break;
            default: out.append(pattern, i, run); break;
        }
        i += run;
    }
    return out;
}

long long now() { return sim::Services::current().clock().now(); }

std::string formatNow(const std::string& pattern) { return formatTime(now(), pattern); }

long long localToSeconds(int year, int month, int day, int hour, int minute) {
    return sim::fromLocal(year, month, day, hour, minute, 0);
}

std::optional<long long> secondsOfLocalText(const std::string& text) {
    int y, m, d, h, mi;
    if (!sim::parseLocalMoment(text, y, m, d, h, mi)) return std::nullopt;
    return localToSeconds(y, m, d, h, mi);
}

std::string weekdayName(int weekday, sim::Os os) {
    static const char* names[] = {"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    if (weekday < 0 || weekday > 6) return {};
    if (weekday == 0 && os == sim::Os::Android) return "星期日";
    return names[weekday];
}

int weekdayOf(long long seconds) { return sim::toLocal(seconds).weekday; }

std::string cut(const std::string& text, int from, int count) {
    // Walk UTF-8 characters.
    std::string out;
    int index = 0;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > text.size()) len = 1;
        ++index;
        if (index >= from && index < from + count) out.append(text, i, len);
        i += len;
    }
    return out;
}

}  // namespace vm::common
