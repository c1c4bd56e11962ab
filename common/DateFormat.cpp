/*
 * Turns whole seconds into local date text and local dates back into seconds, and cuts characters
 * out of such text. formatTime breaks the moment into local fields once, then walks the pattern
 * and writes each field through appendPadded into a single string. formatNow is the same path
 * started from the host's clock, while secondsOfLocalText parses first and hands its fields to
 * localToSeconds.
 */
#include "common/DateFormat.h"

#include <cstdlib>

#include "host/sim/Clock.h"
#include "host/sim/Services.h"

namespace vm::common {

namespace {
// Appends the value as "%0*d" prints it: at least `width` characters, the sign included, with
// zeros after the sign. Rows format several moments each, so no temporary text is made.
void appendPadded(std::string& out, long long value, int width) {
    // Room enough for the 20 digits of the largest 64-bit value.
    char digits[24];
    int n = 0;
    bool negative = value < 0;
    // Subtracting in unsigned arithmetic keeps the most negative value defined, where negating it
    // as signed would overflow.
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // Digits come out lowest first, so they are copied backwards below; testing at the end gives
    // zero its one digit.
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (negative) out += '-';
    // The sign uses up one place of the width: -5 at width 4 gives "-005".
    for (int pad = width - n - (negative ? 1 : 0); pad > 0; --pad) out += '0';
    while (n > 0) out += digits[--n];
}
}  // namespace

std::string zeroPadded(int value, int width) {
    std::string out;
    appendPadded(out, value, width);
    return out;
}

std::string formatTime(long long seconds, std::string_view pattern) {
    sim::LocalTime t = sim::toLocal(seconds);
    std::string out;
    out.reserve(pattern.size() + 8);
    // A single '%' anywhere makes the whole pattern a percent pattern, so its plain letters are
    // copied as they are.
    if (pattern.find('%') != std::string_view::npos) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            // A '%' that ends the pattern has no letter after it and is copied like ordinary text.
            if (pattern[i] != '%' || i + 1 >= pattern.size()) {
                out += pattern[i];
                continue;
            }
            char c = pattern[++i];
            switch (c) {
                case 'Y': appendPadded(out, t.year, 4); break;
                case 'y': appendPadded(out, t.year % 100, 2); break;
                case 'm': appendPadded(out, t.month, 2); break;
                case 'd': appendPadded(out, t.day, 2); break;
                case 'H': appendPadded(out, t.hour, 2); break;
                case 'M': appendPadded(out, t.minute, 2); break;
                case 'S': appendPadded(out, t.second, 2); break;
                case 'w': appendPadded(out, t.weekday, 1); break;
                case '%': out += '%'; break;
                default: out += '%'; out += c; break;
            }
        }
        return out;
    }
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        // Equal characters are taken as one run, so "yyyy-MM" is read as four y, one dash and two
        // M.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        // A lone letter leaves the number unpadded: in March "M" gives "3" and "MM" gives "03".
        int width = run >= 2 ? 2 : 1;
        switch (c) {
            case 'y':
                if (run >= 4) appendPadded(out, t.year, 4);
                else appendPadded(out, t.year % 100, 2);
                break;
            case 'M': appendPadded(out, t.month, width); break;
            case 'd': appendPadded(out, t.day, width); break;
            case 'H': appendPadded(out, t.hour, width); break;
            case 'm': appendPadded(out, t.minute, width); break;
            case 's': appendPadded(out, t.second, width); break;
            default: out.append(pattern.substr(i, run)); break;
        }
        i += run;
    }
    return out;
}

long long now() { return sim::Services::current().clock().now(); }

std::string formatNow(std::string_view pattern) { return formatTime(now(), pattern); }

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
    // Walk UTF-8 characters to the bytes of the first and past the last character wanted.
    std::size_t begin = text.size(), end = text.size();
    int index = 0;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length; a byte that can't lead a character counts
        // as one by itself.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > text.size()) len = 1;
        ++index;
        // The second condition serves a `from` below 1: cut(text, 0, 3) starts at the first
        // character and gives two.
        if (index == from || (index > from && begin == text.size() && index < from + count)) begin = i;
        // For "2015-03-09", from 6 and count 2, begin is byte 5 and end is byte 7, giving "03"; a
        // text that runs out first keeps end at its size.
        if (index >= from + count) {
            end = i;
            break;
        }
        i += len;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string();
}

}  // namespace vm::common
