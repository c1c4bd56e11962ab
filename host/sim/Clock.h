#pragma once

#include <string>

namespace vm::sim {

// Local time of the process's time zone (TZ).
struct LocalTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 Sunday .. 6 Saturday
};

LocalTime toLocal(long long seconds);
// Seconds of a local date and time; a day or month past its end rolls over as mktime does.
long long fromLocal(int year, int month, int day, int hour, int minute, int second = 0);
// strftime with the process's time zone.
std::string formatLocal(long long seconds, const char* pattern);

// A date picker's choice: mode 1 (date) replaces the date and keeps the time of day,
// mode 0 (time) replaces hours and minutes and keeps the date, any other mode both.
long long replaceShownPart(long long seconds, int mode, int year, int month, int day, int hour, int minute);

// Parses "yyyy-MM-dd HH:mm" (or "yyyy-MM-dd"); false when it is not such a text.
bool parseLocalMoment(const std::string& text, int& year, int& month, int& day, int& hour, int& minute);

// The host's clock: settable, so tests and scenarios run at a moment of their choice.
class Clock {
public:
    long long now() const;
    void set(long long seconds) { fixed_ = seconds; isFixed_ = true; }
    void advance(long long seconds) { fixed_ += seconds; }
    bool isFixed() const { return isFixed_; }

private:
    long long fixed_ = 0;
    bool isFixed_ = false;
};

}  // namespace vm::sim
