#include "host/sim/Json.h"

#include <cmath>
#include <limits>

namespace vm {

namespace {
// Records, rows and replies nest a few levels; text nested deeper than this is not taken as
// JSON, because copying or printing such a value would exhaust the stack.
constexpr int kMaxDepth = 256;
}  // namespace

std::string valueText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float()) {
        double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
        return value.dump();
    }
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_null() || value.is_discarded()) return "";
    return value.dump();
}

Json parseJson(const std::string& text) {
    bool tooDeep = false;
    Json j = Json::parse(
        text,
        [&](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep) return Json(Json::value_t::discarded);
    return j;
}

long long wholeNumber(double value) {
    if (!std::isfinite(value)) return 0;
    // 2^63 is exact as a double; every double below it converts without overflow.
    if (value >= 9223372036854775808.0) return std::numeric_limits<long long>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

}  // namespace vm
