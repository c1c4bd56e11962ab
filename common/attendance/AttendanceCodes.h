#pragma once

#include <optional>
#include <string>

#include "host/sim/Events.h"
#include "host/sim/Json.h"

namespace vm::common::attendance {

// Colours of the attendance rows.
inline constexpr const char* kGreen = "92cf67";
inline constexpr const char* kRed = "fb5b47";
inline constexpr const char* kLightGrey = "999999";
inline constexpr const char* kDark = "333333";

// The attendance tabs, left to right: the caption and the "type" of their list loads.
struct AttendanceTab {
    const char* caption;
    const char* type;
};
inline constexpr AttendanceTab kAttendanceTabs[] = {
    {"我的考勤", "personal"}, {"员工考勤", "employee"}, {"员工列表", "employeelist"}};

// The sign types 1 to 4, in the chooser's order: their text and their icon.
struct SignTypeLook {
    const char* text;
    const char* icon;
};
inline constexpr SignTypeLook kSignTypeLooks[] = {
    {"上班", "startWork.png"}, {"下班", "overWork.png"}, {"其他", "otherWork.png"}, {"出差", "travelWork.png"}};

// Sign types 1 "上班", 2 "下班", 3 "其他", 4 "出差"; a record's "workType" is compared as text (a
// number is turned into its text first). Nothing for any other value.
std::optional<std::string> signTypeText(const Json& workType);
// The sign type as a number 1 to 4; nothing for any other value.
std::optional<int> signTypeCode(const Json& workType);

// A record status code ("status", "startStatus", "closeStatus"): a whole number, or a text of
// one. Nothing for a missing key, a null or anything else.
std::optional<int> statusCode(const Json& value);
// Codes 0 to 6 rate a sign-in (the status image and the green sign type on iOS).
bool isRatedStatus(const std::optional<int>& code);

// How an employee day summary colours its start and end of work by their status codes.
enum class Tint { Unchanged, Green, Red, Black };
Tint startTint(sim::Os os, const std::optional<int>& startStatus);
Tint endTint(sim::Os os, const std::optional<int>& closeStatus);
// Six hex digits of a tint; empty for Unchanged.
std::string tintHex(Tint tint);

// The moment of a day's start or end of work in whole seconds; nothing for -1 (none), a
// missing key or a value that is not a whole number.
std::optional<long long> momentOf(const Json& value);

// Weekday names of the employee list on Android: "周一" to "周六", Sunday "周日" (0 Sunday).
std::string shortWeekdayName(int weekday);

// A coordinate as decimal text, without needless digits (100.5, 20.25, 31.2304).
std::string coordinateText(double value);

}  // namespace vm::common::attendance
