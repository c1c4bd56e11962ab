/*
 * Converts between epoch seconds and local calendar fields, and supplies the current moment.
 * replaceShownPart splits the old moment with toLocal and rebuilds it with fromLocal. Once the
 * clock is set, now stays at that value until set or advance changes it.
 */
#include "host/sim/Clock.h"

#include <cstdio>
#include <ctime>

namespace vm::sim {

LocalTime toLocal(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

long long fromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Minus one lets mktime work out whether daylight saving applies on that date; zero would
    // shift summer times.
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
}

std::string formatLocal(long long seconds, const char* pattern) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[256];
    std::size_t n = std::strftime(buf, sizeof buf, pattern, &tm);
    return std::string(buf, n);
}

long long replaceShownPart(long long seconds, int mode, int year, int month, int day, int hour, int minute) {
    LocalTime now = toLocal(seconds);
    if (mode == 1) return fromLocal(year, month, day, now.hour, now.minute, now.second);
    // From 14:20:35, mode 0 with 9:10 gives 09:10:35 on the same day; the last return would give
    // 09:10:00.
    if (mode == 0) return fromLocal(now.year, now.month, now.day, hour, minute, now.second);
    return fromLocal(year, month, day, hour, minute, 0);
}

bool parseLocalMoment(const std::string& text, int& year, int& month, int& day, int& hour, int& minute) {
    hour = 0;
    minute = 0;
    char tail = 0;
    // The trailing %c is filled only when text is left over, so demanding exactly 5 rejects
    // "2024-05-06 07:30x".
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &year, &month, &day, &hour, &minute, &tail) == 5) {
    } else if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) == 3) {
        hour = minute = 0;
    } else {
        return false;
    }
    // Days are checked against 31 whatever the month: 2024-02-31 passes, and fromLocal would turn
    // it into 2 March.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59;
}

long long Clock::now() const {
    if (isFixed_) return fixed_;
    return static_cast<long long>(std::time(nullptr));
}

}  // namespace vm::sim
