/*
 * Translates raw record values into what the attendance rows show: sign type texts, tints,
 * moments, weekday names and coordinates. Json values are first narrowed to an optional number,
 * and the tint and rating lookups take that optional. A missing or unknown value therefore ends as
 * nothing, Unchanged or false, and callers need no check of their own before a lookup.
 */
#include "common/attendance/AttendanceCodes.h"

#include <cmath>
#include <cstdio>

#include "common/WholeNumber.h"

namespace vm::common::attendance {

namespace {

// One row per status code of the employee list: iOS start, iOS end, Android start, Android end.
struct StatusLook {
    int code;
    Tint iosStart, iosEnd, androidStart, androidEnd;
};
constexpr Tint U = Tint::Unchanged, G = Tint::Green, R = Tint::Red, B = Tint::Black;
// Code 2, for example, gives a green start and a red end on iOS, but on Android a green start and
// an end left as it is. Codes without a row are treated like a missing code.
const StatusLook kStatusLooks[] = {
    {-1, U, U, B, B},
    {0, G, G, G, G},
    {1, G, G, U, U},
    {2, G, R, G, U},
    {3, G, R, U, G},
    {4, G, R, U, U},
    {5, G, R, U, U},
    {6, G, G, U, U},
};

const StatusLook* lookOf(const std::optional<int>& code) {
    if (!code) return nullptr;
    for (const auto& look : kStatusLooks)
        if (look.code == *code) return &look;
    return nullptr;
}

}  // namespace

std::optional<int> signTypeCode(const Json& workType) {
    std::string text;
    if (workType.is_string()) text = workType.get<std::string>();
    else if (workType.is_number_integer()) text = std::to_string(workType.get<long long>());
    else return std::nullopt;
    // The whole text has to match, so "2" gives 2 while "02" or "2.0" gives nothing.
    for (int code = 1; code <= 4; ++code)
        if (text == std::to_string(code)) return code;
    return std::nullopt;
}

std::optional<std::string> signTypeText(const Json& workType) {
    auto code = signTypeCode(workType);
    if (!code) return std::nullopt;
    // Codes start at 1 and the table at 0, so type 4 reads entry 3; the table's order must follow
    // the codes.
    return std::string(kSignTypeLooks[*code - 1].text);
}

std::optional<int> statusCode(const Json& value) {
    auto n = wholeNumber(value);
    // The limits make the cast to int below lossless; 3000000000, for instance, would not fit a
    // 32-bit int.
    if (!n || *n < -1000000 || *n > 1000000) return std::nullopt;
    return static_cast<int>(*n);
}

// Narrower than the tint table, which also has a row for -1.
bool isRatedStatus(const std::optional<int>& code) { return code && *code >= 0 && *code <= 6; }

Tint startTint(sim::Os os, const std::optional<int>& startStatus) {
    const StatusLook* look = lookOf(startStatus);
    if (!look) return Tint::Unchanged;
    return os == sim::Os::Ios ? look->iosStart : look->androidStart;
}

Tint endTint(sim::Os os, const std::optional<int>& closeStatus) {
    const StatusLook* look = lookOf(closeStatus);
    if (!look) return Tint::Unchanged;
    return os == sim::Os::Ios ? look->iosEnd : look->androidEnd;
}

std::string tintHex(Tint tint) {
    switch (tint) {
        case Tint::Green: return kGreen;
        case Tint::Red: return kRed;
        case Tint::Black: return "000000";
        case Tint::Unchanged: break;
    }
    // Reached for Unchanged. The empty text is no colour, so a caller has to test for it before
    // parsing.
    return {};
}

std::optional<long long> momentOf(const Json& value) {
    auto n = wholeNumber(value);
    if (!n || *n == -1) return std::nullopt;
    return n;
}

std::string shortWeekdayName(int weekday) {
    static const char* const names[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    if (weekday < 0 || weekday > 6) return {};
    return names[weekday];
}

std::string coordinateText(double value) {
    // Infinity and NaN would otherwise be printed as words such as "inf" or "nan".
    if (!std::isfinite(value)) return {};
    char buf[64];
    // Fifteen significant digits are what a double reliably holds, so 31.2304 prints as such,
    // without the stray digits that seventeen could show; %g also drops trailing zeros.
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

}  // namespace vm::common::attendance
