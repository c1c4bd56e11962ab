/*
 * Turns digit texts and JSON numbers into long long, giving nullopt where the value does not fit.
 * wholeNumber picks the path by JSON type.
 */
#include "common/WholeNumber.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/Text.h"

namespace vm::common {

namespace {
// The size from which a float is no whole number here.
constexpr double kFloatLimit = 1e15;
}  // namespace

std::optional<long long> digitsValue(const std::string& text) {
    if (!isInteger(text)) return std::nullopt;
    // strtoll sets errno on overflow but does not clear it, so a stale ERANGE would reject a good
    // number.
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return std::nullopt;
    return v;
}

std::optional<long long> wholeJsonNumber(const Json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<unsigned long long>();
        // Tested before the cast, which would turn 9223372036854775808 negative.
        if (v > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(v);
    }
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_number_float()) {
        double d = value.get<double>();
        // The size test comes before the cast, which is undefined for a double out of range.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < kFloatLimit) return static_cast<long long>(d);
    }
    return std::nullopt;
}

std::optional<long long> wholeNumber(const Json& value) {
    if (value.is_string()) return digitsValue(value.get_ref<const std::string&>());
    return wholeJsonNumber(value);
}

}  // namespace vm::common
